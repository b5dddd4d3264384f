-- Fourth review (ids 51000-51999). See SOURCES.md, "Fourth review".

-- E295, E335 and E360 (1.0050, 1.0060, 1.0070) are machine steels: Eurocode 3 (EN 1993-1-1, 3.1 and Table 3.1)
-- covers the S grades of EN 10025-2 only. Their physical values are those of the general guide values of the
-- other unalloyed steels: one table of guide values each (pseudo standard "-"), as C45 and C22E have it, in
-- place of the two Eurocode tables.
UPDATE tabEigenschaftswerte SET Id_Eigenschaftswertmatrix = Id_Eigenschaftswertmatrix - 1, Sortierung = Sortierung + 2
 WHERE Id_Eigenschaftswertmatrix IN (31014, 31017, 31020);
UPDATE tabEigenschaftswerte SET Temp_min = 20, Temp_max = 20
 WHERE Id_Eigenschaftswertmatrix IN (31013, 31016, 31019) AND Id_Eigenschaft IN (20, 21) AND Temp_min IS NULL;
DELETE FROM zuoStahl_Eigenschaftsmatrix WHERE Id_Eigenschaftswertmatrix IN (31014, 31017, 31020);
DELETE FROM zuoEigenschaftsmatrix_Bemerkung WHERE Id_Eigenschaftswertmatrix IN (31013, 31014, 31016, 31017, 31019, 31020);
DELETE FROM tabEigenschaftswertmatrix WHERE Id_Eigenschaftswertmatrix IN (31014, 31017, 31020);
UPDATE tabEigenschaftswertmatrix SET ID_Norm = 90, NichtAnzeigen = 1 WHERE Id_Eigenschaftswertmatrix IN (31013, 31016, 31019);
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (31013, 30002, 'a'),  -- 1.0050
 (31016, 30002, 'a'),  -- 1.0060
 (31019, 30002, 'a');  -- 1.0070
UPDATE zuoEigenschaftswert_Bemerkung SET ID_Bemerkung = 30002
 WHERE ID_Bemerkung = 30001 AND ID_Eigenschaftswert IN (SELECT ID_Eigenschaftswert FROM tabEigenschaftswerte
                                                        WHERE Id_Eigenschaftswertmatrix IN (31013, 31016, 31019));

-- S235JR's EN 1993-1-1 table carries the remark of the other EN 1993-1-1 tables.
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES (11, 30001, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung)
  SELECT ID_Eigenschaftswert, 30001 FROM tabEigenschaftswerte WHERE Id_Eigenschaftswertmatrix = 11;

-- The free-cutting steels of EN 10087 are non-alloy steels: the general guide values of that class (density
-- 7.85 kg/dm³, modulus of elasticity 210 GPa at 20 °C), as the other unalloyed steels carry them. EN 10087 gives
-- no physical values. (The bearing, spring and nitriding steels get none: SOURCES.md says why.)
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (51000, 90, 0, 1, 1),  -- 1.0715
 (51001, 90, 0, 1, 1),  -- 1.0718
 (51002, 90, 0, 1, 1),  -- 1.0726
 (51003, 90, 0, 1, 1);  -- 1.0762
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (51000, 34013, 34084, 16), (51000, 34013, 34091, 16),
 (51001, 34017, 34105, 16), (51001, 34017, 34112, 16),
 (51002, 34021, 34125, 16), (51002, 34021, 34132, 16),
 (51003, 34023, 34140, 16), (51003, 34023, 34147, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, Eigenschaft_min, Eigenschaft_max, Temp_min, Temp_max, ID_Klassifizierung, Sortierung) VALUES
 (51000, 51000, 20, 7.85, 7.85, 20, 20, 2, 1), (51001, 51000, 21, 210, 210, 20, 20, 2, 2),
 (51002, 51001, 20, 7.85, 7.85, 20, 20, 2, 1), (51003, 51001, 21, 210, 210, 20, 20, 2, 2),
 (51004, 51002, 20, 7.85, 7.85, 20, 20, 2, 1), (51005, 51002, 21, 210, 210, 20, 20, 2, 2),
 (51006, 51003, 20, 7.85, 7.85, 20, 20, 2, 1), (51007, 51003, 21, 210, 210, 20, 20, 2, 2);
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (51000, 30002, 'a'), (51001, 30002, 'a'), (51002, 30002, 'a'), (51003, 30002, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung)
  SELECT ID_Eigenschaftswert, 30002 FROM tabEigenschaftswerte WHERE ID_Eigenschaftswert BETWEEN 51000 AND 51007;
