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
-- structural steels' design values of EN 1993-1-1 and EN 1993-1-2. (Eurocode 3 covers the S grades; the
-- machine steels E295, E335 and E360 carry the general guide values instead.)
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (2, 16, 30006, 4),  -- 1.0038, EN 1993-1-2
 (2, 1, 30006, 5),
 (31000, 16, 11, 2), (31000, 16, 30006, 3),  -- 1.0117
 (31002, 16, 11, 2), (31002, 16, 30006, 3),  -- 1.0044
 (31003, 16, 11, 2), (31003, 16, 30006, 3),  -- 1.0045
 (31005, 16, 11, 2), (31005, 16, 30006, 3);  -- 1.0577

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

-- EN 10025-2:2004, Table 7: ReH for 150–200 and 200–250 mm and Rm for 150–250 mm of S235J2, S275JR, S355JR and S355J2,
-- where two published reproductions of the table agree (SOURCES.md, "Values completed in the third review").
UPDATE tabEigenschaftswerte SET Sortierung = Sortierung * 10 WHERE Id_Eigenschaftswertmatrix IN (31000, 31003, 31006, 31009);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Klassifizierung, Sortierung) VALUES
 (50010, 31000, 3, 1, 150, 200, 185, NULL, 1, 61),  -- 1.0117 ReH +AR
 (50011, 31000, 3, 1, 200, 250, 175, NULL, 1, 62),
 (50012, 31000, 1, 1, 150, 250, 340, 490, 4, 91),  -- 1.0117 Rm +AR
 (50013, 31006, 3, 1, 150, 200, 285, NULL, 1, 61),  -- 1.0045 ReH +AR
 (50014, 31006, 3, 1, 200, 250, 275, NULL, 1, 62),
 (50015, 31006, 1, 1, 150, 250, 450, 600, 4, 91),  -- 1.0045 Rm +AR
 (50016, 31009, 3, 1, 150, 200, 285, NULL, 1, 61),  -- 1.0577 ReH +AR
 (50017, 31009, 3, 1, 200, 250, 275, NULL, 1, 62),
 (50018, 31009, 1, 1, 150, 250, 450, 600, 4, 91),  -- 1.0577 Rm +AR
 (50021, 31003, 3, 1, 150, 200, 215, NULL, 1, 61),  -- 1.0044 ReH +AR
 (50022, 31003, 3, 1, 200, 250, 205, NULL, 1, 62),
 (50023, 31003, 1, 1, 150, 250, 380, 540, 4, 91);  -- 1.0044 Rm +AR
-- 250–400 mm: flat products only (the table's footnote), given for the J0, J2 and K2 steels.
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Klassifizierung, Sortierung) VALUES
 (50019, 31000, 3, 1, 1, 250, 400, 165, NULL, 1, 63),  -- 1.0117 ReH +AR, flat products
 (50020, 31000, 1, 1, 1, 250, 400, 330, 480, 4, 92);  -- 1.0117 Rm +AR, flat products
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung)
  SELECT ID_Eigenschaftswert, 30007 FROM tabEigenschaftswerte WHERE ID_Eigenschaftswert BETWEEN 50010 AND 50023;

-- What the EN 10025-2 tables hold beyond the catalogue: a remark under each steel's table, so that a design
-- check on a thicker plate is told that the catalogue has no value for it (SOURCES.md, "Left out").
INSERT INTO tabBemerkung (ID_Bemerkung, Bemerkung_D, Bemerkung_F, Bemerkung_E) VALUES
 (50000, 'Für größere Dicken als in dieser Tabelle und für die Bruchdehnung A80 unter 3 mm Dicke enthält dieser Katalog keine Werte; maßgebend ist EN 10025-2.',
         'Pour les épaisseurs au-delà de celles de ce tableau et pour l''allongement A80 au-dessous de 3 mm d''épaisseur, ce catalogue ne contient aucune valeur ; seule la norme EN 10025-2 fait foi.',
         'For thicknesses beyond those of this table and for the elongation A80 below 3 mm thickness this catalogue holds no values; EN 10025-2 applies.');
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (10, 50000, 'g'),  -- 1.0038
 (31000, 50000, 'e'),  -- 1.0117
 (31003, 50000, 'e'),  -- 1.0044
 (31006, 50000, 'e'),  -- 1.0045
 (31009, 50000, 'e'),  -- 1.0577
 (31012, 50000, 'c'),  -- 1.0050
 (31015, 50000, 'c'),  -- 1.0060
 (31018, 50000, 'c');  -- 1.0070
-- The remark row names no thickness: the columns of a table end at different ones (ReH and Rm at 250 or 400 mm,
-- A, KV and CEV at 150 mm).
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, Sortierung) VALUES
 (50000, 10, 40, 1000),
 (50001, 31000, 40, 1000),
 (50002, 31003, 40, 1000),
 (50003, 31006, 40, 1000),
 (50004, 31009, 40, 1000),
 (50005, 31012, 40, 1000),
 (50006, 31015, 40, 1000),
 (50007, 31018, 40, 1000);
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung)
  SELECT ID_Eigenschaftswert, 50000 FROM tabEigenschaftswerte WHERE ID_Eigenschaftswert BETWEEN 50000 AND 50007;
