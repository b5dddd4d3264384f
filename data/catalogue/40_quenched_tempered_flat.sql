-- Steels for quenching and tempering (EN 10083-2:2006 and EN 10083-3:2006, table of the +QT
-- properties): each column of the table holds for a bar diameter d and for a flat-product thickness t,
--   d <= 16 / t <= 8, 16 < d <= 40 / 8 < t <= 20, 40 < d <= 100 / 20 < t <= 60,
--   100 < d <= 160 / 60 < t <= 100, 160 < d <= 250 / 100 < t <= 160 (mm),
-- so a flat product must not be looked up by its thickness in the diameter bands. The +QT values of
-- the bars (remark 3 "d = diameter; for flat products the thickness") keep their values for the
-- diameter only, and every one of them is repeated for flat products with its thickness band.
-- The +N values keep remark 3: their table has a single dimension column.
-- Only the tables of the 2006 editions (EN 10083-2, EN 10083-3) get the flat-product bands; a steel filed
-- under another standard (36CrNiMo4, EN 10083-1:1991) keeps its bar values with "d = diameter" alone.

INSERT INTO tabBemerkung (ID_Bemerkung, Bemerkung_D, Bemerkung_F, Bemerkung_E) VALUES
 (40000, 'd = Durchmesser.', 'd = diamètre.', 'd = diameter.'),
 (40001, 't = Dicke der Flacherzeugnisse.', 't = épaisseur des produits plats.', 't = thickness of flat products.');

CREATE TEMP TABLE qtBar AS
  SELECT w.ID_Eigenschaftswert AS Id, w.Id_Eigenschaftswertmatrix AS Matrix, m.ID_Norm IN (8, 9) AS Flat
    FROM tabEigenschaftswerte w
    JOIN tabEigenschaftswertmatrix m ON m.Id_Eigenschaftswertmatrix = w.Id_Eigenschaftswertmatrix
    JOIN zuoEigenschaftswert_Bemerkung b ON b.ID_Eigenschaftswert = w.ID_Eigenschaftswert
   WHERE b.ID_Bemerkung = 3 AND w.ID_Zustand = 3 AND w.ID_Form = 5;

INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form,
  Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max,
  ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung)
SELECT 40000 + (SELECT count(*) FROM qtBar q2 WHERE q2.Flat AND q2.Id < q.Id), w.Id_Eigenschaftswertmatrix, w.Id_Eigenschaft,
       w.ID_Zustand, 1,
       CASE w.Abmasse_min WHEN 16 THEN 8 WHEN 40 THEN 20 WHEN 100 THEN 60 WHEN 160 THEN 100 END,
       CASE w.Abmasse_max WHEN 16 THEN 8 WHEN 40 THEN 20 WHEN 100 THEN 60 WHEN 160 THEN 100 WHEN 250 THEN 160 END,
       w.Eigenschaft_min, w.Eigenschaft_max, w.ID_Probenlage, w.Temp_min, w.Temp_max, w.Dauer_min, w.Dauer_max,
       w.ID_Dauer, w.ID_Abkuehlung, w.ID_Klassifizierung, w.Sortierung + 500
  FROM qtBar q JOIN tabEigenschaftswerte w ON w.ID_Eigenschaftswert = q.Id
 WHERE q.Flat;

UPDATE zuoEigenschaftswert_Bemerkung SET ID_Bemerkung = 40000
 WHERE ID_Bemerkung = 3 AND ID_Eigenschaftswert IN (SELECT Id FROM qtBar);
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung)
  SELECT ID_Eigenschaftswert, 40001 FROM tabEigenschaftswerte WHERE ID_Eigenschaftswert BETWEEN 40000 AND 40999;

-- Footnote symbols: where remark 3 is no longer used in a matrix, "d = diameter" takes over its letter;
-- otherwise the new remarks take the next free letters.
UPDATE zuoEigenschaftsmatrix_Bemerkung SET ID_Bemerkung = 40000
 WHERE ID_Bemerkung = 3
   AND Id_Eigenschaftswertmatrix IN (SELECT Matrix FROM qtBar)
   AND NOT EXISTS (SELECT 1 FROM zuoEigenschaftswert_Bemerkung b
                     JOIN tabEigenschaftswerte w ON w.ID_Eigenschaftswert = b.ID_Eigenschaftswert
                    WHERE b.ID_Bemerkung = 3
                      AND w.Id_Eigenschaftswertmatrix = zuoEigenschaftsmatrix_Bemerkung.Id_Eigenschaftswertmatrix);
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen)
  SELECT DISTINCT q.Matrix, 40000,
         (SELECT char(unicode(max(z.Zeichen)) + 1) FROM zuoEigenschaftsmatrix_Bemerkung z
           WHERE z.Id_Eigenschaftswertmatrix = q.Matrix)
    FROM qtBar q
   WHERE NOT EXISTS (SELECT 1 FROM zuoEigenschaftsmatrix_Bemerkung z
                      WHERE z.Id_Eigenschaftswertmatrix = q.Matrix AND z.ID_Bemerkung = 40000);
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen)
  SELECT DISTINCT q.Matrix, 40001,
         (SELECT char(unicode(max(z.Zeichen)) + 1) FROM zuoEigenschaftsmatrix_Bemerkung z
           WHERE z.Id_Eigenschaftswertmatrix = q.Matrix)
    FROM qtBar q
   WHERE q.Flat;

DROP TABLE qtBar;
