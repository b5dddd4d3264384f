-- a comment
INSERT INTO t VALUES (1, 'x'); -- after

  SELECT * FROM t;