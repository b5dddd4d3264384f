-- Marker database 000.dat: holds nothing; users stand in its lock file while connected.
CREATE TABLE tabMarker (Id INTEGER);
INSERT INTO tabMarker VALUES (1);
