-- Values completed after the second review (ids 49000-49999). Only values that are certain are entered;
-- the values still missing are listed in SOURCES.md ("Physical properties left out", "Heat treatment left out").

-- S235JR (1.0038): the structural set of EN 1993-1-2 (3.4.1) that the other structural steels carry:
-- density, thermal conductivity 54 - 0.0333 θ and specific heat c(θ) evaluated at 20, 100, 200 and 400 °C.
-- C45 (1.0503) and 42CrMo4 (1.7225): the density guide value beside their modulus, with the remark of the
-- guide values of the other unalloyed and low-alloy steels (EN 10083-2/-3 give no physical values).
-- 1.4521 X2CrMoTi18-2: EN 10088-1:2014 physical properties.
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (49000, 30006, 0, 0, 3),  -- 1.0038, EN 1993-1-2
 (49001, 2, 0, 0, 70);  -- 1.4521, EN 10088-1

INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (49000, 2, 8, 16),
 (49001, 21028, 21137, 16);

INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (49000, 30001, 'a'),
 (21, 30002, 'a'),
 (41, 30002, 'a');

INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (49000, 49000, 20, NULL, NULL, NULL, NULL, 7.85, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2, 1),  -- density
 (49001, 49000, 22, NULL, NULL, NULL, NULL, 53.3, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2),  -- thermal conductivity
 (49002, 49000, 22, NULL, NULL, NULL, NULL, 50.7, NULL, NULL, 100, 100, NULL, NULL, NULL, NULL, 2, 3),
 (49003, 49000, 22, NULL, NULL, NULL, NULL, 47.3, NULL, NULL, 200, 200, NULL, NULL, NULL, NULL, 2, 4),
 (49004, 49000, 22, NULL, NULL, NULL, NULL, 40.7, NULL, NULL, 400, 400, NULL, NULL, NULL, NULL, 2, 5),
 (49005, 49000, 23, NULL, NULL, NULL, NULL, 440, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 6),  -- specific heat
 (49006, 49000, 23, NULL, NULL, NULL, NULL, 488, NULL, NULL, 100, 100, NULL, NULL, NULL, NULL, 2, 7),
 (49007, 49000, 23, NULL, NULL, NULL, NULL, 530, NULL, NULL, 200, 200, NULL, NULL, NULL, NULL, 2, 8),
 (49008, 49000, 23, NULL, NULL, NULL, NULL, 606, NULL, NULL, 400, 400, NULL, NULL, NULL, NULL, 2, 9),
 (49010, 21, 20, NULL, NULL, NULL, NULL, 7.85, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 0),  -- 42CrMo4 density
 (49011, 41, 20, NULL, NULL, NULL, NULL, 7.85, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 0),  -- C45 density
 (49020, 49001, 20, NULL, NULL, NULL, NULL, 7.7, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 1),  -- density
 (49021, 49001, 21, NULL, NULL, NULL, NULL, 220, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2),  -- modulus
 (49022, 49001, 21, NULL, NULL, NULL, NULL, 215, NULL, NULL, 100, 100, NULL, NULL, NULL, NULL, 2, 3),
 (49023, 49001, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, 200, 200, NULL, NULL, NULL, NULL, 2, 4),
 (49024, 49001, 21, NULL, NULL, NULL, NULL, 205, NULL, NULL, 300, 300, NULL, NULL, NULL, NULL, 2, 5),
 (49025, 49001, 21, NULL, NULL, NULL, NULL, 195, NULL, NULL, 400, 400, NULL, NULL, NULL, NULL, 2, 6),
 (49026, 49001, 25, NULL, NULL, NULL, NULL, 10.4, NULL, NULL, 100, 100, NULL, NULL, NULL, NULL, 2, 7),  -- expansion 20 °C to T
 (49027, 49001, 25, NULL, NULL, NULL, NULL, 10.8, NULL, NULL, 200, 200, NULL, NULL, NULL, NULL, 2, 8),
 (49028, 49001, 25, NULL, NULL, NULL, NULL, 11.2, NULL, NULL, 300, 300, NULL, NULL, NULL, NULL, 2, 9),
 (49029, 49001, 25, NULL, NULL, NULL, NULL, 11.6, NULL, NULL, 400, 400, NULL, NULL, NULL, NULL, 2, 10),
 (49030, 49001, 25, NULL, NULL, NULL, NULL, 11.9, NULL, NULL, 500, 500, NULL, NULL, NULL, NULL, 2, 11),
 (49031, 49001, 22, NULL, NULL, NULL, NULL, 23, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 12),  -- thermal conductivity
 (49032, 49001, 23, NULL, NULL, NULL, NULL, 430, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 13),  -- specific heat
 (49033, 49001, 24, NULL, NULL, NULL, NULL, 0.8, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 14);  -- resistivity

INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung)
  SELECT ID_Eigenschaftswert, 30001 FROM tabEigenschaftswerte WHERE ID_Eigenschaftswert BETWEEN 49000 AND 49008;
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (49010, 30002),
 (140, 30002),
 (49011, 30002),
 (190, 30002);
