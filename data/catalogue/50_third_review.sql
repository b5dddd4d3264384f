-- Third review (ids 50000-50999).

-- Former material numbers filed under the designations that had them, so that the standard comparison
-- pairs each former designation with its own number: the comparison shows, for a designation, the steel's
-- material number of the same standard in that country, and the first one there only when the standard has
-- none. DIN 17100:1980 and EN 10025:1990+A1:1993: St 37-2 and S235JR 1.0037 (RSt 37-2 was 1.0038),
-- St 37-3 N and S235J2G3 1.0116, St 52-3 N and S355J2G3 1.0570.
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (50000, 31000, '1.0116', 'W', NULL),
 (50001, 31005, '1.0570', 'W', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (50000, 21, 1, 7, 6),  -- 1.0037, DIN 17100
 (50001, 50000, 16, 6, 6),  -- 1.0116, EN 10025
 (50002, 50000, 1, 7, 6),  -- 1.0116, DIN 17100
 (50003, 50001, 16, 6, 6),  -- 1.0570, EN 10025
 (50004, 50001, 1, 7, 6);  -- 1.0570, DIN 17100
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (50000, 'Werkstoffnummer von St 37-3 N nach DIN 17100:1980 und von S235J2G3 nach EN 10025:1990+A1:1993; nach EN 10025-2:2004 gilt 1.0117.',
         'Numéro de matériau de St 37-3 N selon DIN 17100:1980 et de S235J2G3 selon EN 10025:1990+A1:1993 ; selon EN 10025-2:2004 : 1.0117.',
         'Material number of St 37-3 N according to DIN 17100:1980 and of S235J2G3 according to EN 10025:1990+A1:1993; EN 10025-2:2004 gives 1.0117.'),
 (50001, 'Werkstoffnummer von St 52-3 N nach DIN 17100:1980 und von S355J2G3 nach EN 10025:1990+A1:1993; nach EN 10025-2:2004 gilt 1.0577.',
         'Numéro de matériau de St 52-3 N selon DIN 17100:1980 et de S355J2G3 selon EN 10025:1990+A1:1993 ; selon EN 10025-2:2004 : 1.0577.',
         'Material number of St 52-3 N according to DIN 17100:1980 and of S355J2G3 according to EN 10025:1990+A1:1993; EN 10025-2:2004 gives 1.0577.');

-- The standards whose tables a steel's property pages and data sheet show are standards of the steel: the
-- structural steels' design values of EN 1993-1-1 and EN 1993-1-2.
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (2, 16, 30006, 4),  -- 1.0038, EN 1993-1-2
 (2, 1, 30006, 5),
 (31000, 16, 11, 2), (31000, 16, 30006, 3),  -- 1.0117
 (31002, 16, 11, 2), (31002, 16, 30006, 3),  -- 1.0044
 (31003, 16, 11, 2), (31003, 16, 30006, 3),  -- 1.0045
 (31005, 16, 11, 2), (31005, 16, 30006, 3),  -- 1.0577
 (31007, 16, 11, 2), (31007, 16, 30006, 3),  -- 1.0050
 (31010, 16, 11, 2), (31010, 16, 30006, 3),  -- 1.0060
 (31012, 16, 11, 2), (31012, 16, 30006, 3);  -- 1.0070

-- Nitrogen limits with the decimals of the standards: two (N ≤ 0.10, 0.12–0.22), three where the standard
-- writes three: EN 10025-2 N ≤ 0.012, EN 10088-2 N ≤ 0.030 (1.4003, 1.4521), ASTM A240 N ≤ 0.035 (type 444).
UPDATE tabElement SET Anzahl_NK = 2 WHERE ID_Element = 'N';
UPDATE tabAnalyseElement SET Anzahl_NK = 3
 WHERE ID_Element = 'N' AND ID_Analyse IN (10, 31002, 31003, 31007, 31009, 31010, 21002, 21012, 21013);

-- Equal tables carry equal remarks: the solution annealing of 1.4301 (EN 10088-2) the cooling and guide-value
-- remarks of the other steels of EN 10088-2, the heat treatment of C45 and 42CrMo4 the remark of the other steels of
-- EN 10083-2/-3 (temperatures for guidance), that of X153CrMoV12 the one of the other steels of EN ISO 4957
-- (temperature ± 10 °C), the CEV of S235JR the formula and the nominal thickness like the other steels of
-- EN 10025-2.
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (1, 24001, 'b'),  -- 1.4301, EN 10088-2
 (1, 24002, 'c'),
 (40, 30000, 'd'),  -- 1.0503, EN 10083-2
 (20, 30000, 'c'),  -- 1.7225, EN 10083-3
 (30, 30008, 'b'),  -- 1.2379, EN ISO 4957
 (10, 30003, 'e'),  -- 1.0038, EN 10025-2
 (10, 30007, 'f');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (25, 24001), (25, 24002),  -- 1.4301 solution annealing
 (182, 30000), (183, 30000), (184, 30000),  -- 1.0503 normalizing, hardening, tempering
 (135, 30000), (136, 30000),  -- 1.7225 hardening, tempering
 (152, 30008), (153, 30008),  -- 1.2379 hardening, tempering
 (88, 30003), (89, 30003), (90, 30003),  -- 1.0038 CEV
 (88, 30007), (89, 30007), (90, 30007);

