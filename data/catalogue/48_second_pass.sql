-- Second pass over the values left out for want of certainty (ids 48000-48999). A value is entered only
-- where a published reproduction of the standard's table gives it and a second source agrees; the rest stays
-- listed as left out in SOURCES.md.
--
-- EN 10083-3:2006, Table 8 (+QT): impact energy KV (longitudinal, J min.) of the alloy steels beside 42CrMo4.
-- The table gives no KV for d <= 16 mm. Each column holds for the bar diameter d and for the flat-product
-- thickness t of the same column (16 < d <= 40 / 8 < t <= 20 ... 160 < d <= 250 / 100 < t <= 160 mm), so every
-- value is entered twice, as the other +QT values of these steels (see 40_quenched_tempered_flat.sql).
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (48000, 32012, 7, 3, 5, 16, 40, 35, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 8),  -- 1.7035 41Cr4, KV +QT, d 16-40 mm
 (48001, 32012, 7, 3, 5, 40, 100, 35, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 12),  -- 1.7035 41Cr4, KV +QT, d 40-100 mm
 (48002, 32012, 7, 3, 1, 8, 20, 35, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 508),  -- 1.7035 41Cr4, KV +QT, t 8-20 mm
 (48003, 32012, 7, 3, 1, 20, 60, 35, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 512),  -- 1.7035 41Cr4, KV +QT, t 20-60 mm
 (48004, 32014, 7, 3, 5, 16, 40, 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 8),  -- 1.7218 25CrMo4, KV +QT, d 16-40 mm
 (48005, 32014, 7, 3, 5, 40, 100, 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 12),  -- 1.7218 25CrMo4, KV +QT, d 40-100 mm
 (48006, 32014, 7, 3, 5, 100, 160, 45, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 16),  -- 1.7218 25CrMo4, KV +QT, d 100-160 mm
 (48007, 32014, 7, 3, 1, 8, 20, 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 508),  -- 1.7218 25CrMo4, KV +QT, t 8-20 mm
 (48008, 32014, 7, 3, 1, 20, 60, 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 512),  -- 1.7218 25CrMo4, KV +QT, t 20-60 mm
 (48009, 32014, 7, 3, 1, 60, 100, 45, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 516),  -- 1.7218 25CrMo4, KV +QT, t 60-100 mm
 (48010, 32016, 7, 3, 5, 16, 40, 40, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 8),  -- 1.7220 34CrMo4, KV +QT, d 16-40 mm
 (48011, 32016, 7, 3, 5, 40, 100, 45, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 12),  -- 1.7220 34CrMo4, KV +QT, d 40-100 mm
 (48012, 32016, 7, 3, 5, 100, 160, 45, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 16),  -- 1.7220 34CrMo4, KV +QT, d 100-160 mm
 (48013, 32016, 7, 3, 5, 160, 250, 45, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 20),  -- 1.7220 34CrMo4, KV +QT, d 160-250 mm
 (48014, 32016, 7, 3, 1, 8, 20, 40, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 508),  -- 1.7220 34CrMo4, KV +QT, t 8-20 mm
 (48015, 32016, 7, 3, 1, 20, 60, 45, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 512),  -- 1.7220 34CrMo4, KV +QT, t 20-60 mm
 (48016, 32016, 7, 3, 1, 60, 100, 45, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 516),  -- 1.7220 34CrMo4, KV +QT, t 60-100 mm
 (48017, 32016, 7, 3, 1, 100, 160, 45, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 520),  -- 1.7220 34CrMo4, KV +QT, t 100-160 mm
 (48018, 32020, 7, 3, 5, 16, 40, 30, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 8),  -- 1.6580 30CrNiMo8, KV +QT, d 16-40 mm
 (48019, 32020, 7, 3, 5, 40, 100, 35, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 12),  -- 1.6580 30CrNiMo8, KV +QT, d 40-100 mm
 (48020, 32020, 7, 3, 5, 100, 160, 45, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 16),  -- 1.6580 30CrNiMo8, KV +QT, d 100-160 mm
 (48021, 32020, 7, 3, 5, 160, 250, 45, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 20),  -- 1.6580 30CrNiMo8, KV +QT, d 160-250 mm
 (48022, 32020, 7, 3, 1, 8, 20, 30, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 508),  -- 1.6580 30CrNiMo8, KV +QT, t 8-20 mm
 (48023, 32020, 7, 3, 1, 20, 60, 35, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 512),  -- 1.6580 30CrNiMo8, KV +QT, t 20-60 mm
 (48024, 32020, 7, 3, 1, 60, 100, 45, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 516),  -- 1.6580 30CrNiMo8, KV +QT, t 60-100 mm
 (48025, 32020, 7, 3, 1, 100, 160, 45, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 520);  -- 1.6580 30CrNiMo8, KV +QT, t 100-160 mm

INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung)
  SELECT ID_Eigenschaftswert, CASE ID_Form WHEN 5 THEN 40000 ELSE 40001 END FROM tabEigenschaftswerte
   WHERE ID_Eigenschaftswert BETWEEN 48000 AND 48025;

-- EN 10088-3:2014, martensitic steels, bars: 1.4104 X14CrMoS17 (it had no property table). Annealed (+A):
-- hardness for information only; quenched and tempered (+QT650): longitudinal test pieces, up to 60 mm and
-- from 60 to 160 mm. The maximum tensile strength of the annealed condition stays left out.
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (48000, 4, 0, 0, 110);  -- 1.4104, EN 10088-3

INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (48000, 21019, 21085, 16);

INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (48000, 45000, 'a');

INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (48100, 48000, 8, 8, 5, NULL, 160, NULL, 220, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 1),  -- HB +A
 (48101, 48000, 2, 20000, 5, NULL, 60, 500, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, 1, 2),  -- Rp0.2 +QT650
 (48102, 48000, 1, 20000, 5, NULL, 60, 650, 850, 1, NULL, NULL, NULL, NULL, NULL, NULL, 4, 3),  -- Rm +QT650
 (48103, 48000, 5, 20000, 5, NULL, 60, 12, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4),  -- A +QT650
 (48104, 48000, 2, 20000, 5, 60, 160, 500, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, 1, 5),
 (48105, 48000, 1, 20000, 5, 60, 160, 650, 850, 1, NULL, NULL, NULL, NULL, NULL, NULL, 4, 6),
 (48106, 48000, 5, 20000, 5, 60, 160, 10, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, 1, 7);

INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (48100, 45000);

-- EN 10085:2001: 34CrAlNi7-10 (1.8550) quenched and tempered (+QT) by diameter, beside its soft annealed hardness;
-- the table has no +QT values up to 16 mm.
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (45501, 40000, 'a');

INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (48200, 45501, 2, 3, 5, 16, 40, 680, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 2),  -- Rp0.2 +QT
 (48201, 45501, 1, 3, 5, 16, 40, 900, 1100, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 3),  -- Rm +QT
 (48202, 45501, 5, 3, 5, 16, 40, 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4),  -- A +QT
 (48203, 45501, 7, 3, 5, 16, 40, 30, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 5),  -- KV +QT
 (48204, 45501, 2, 3, 5, 40, 100, 650, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 6),  -- Rp0.2 +QT
 (48205, 45501, 1, 3, 5, 40, 100, 850, 1050, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 7),  -- Rm +QT
 (48206, 45501, 5, 3, 5, 40, 100, 12, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 8),  -- A +QT
 (48207, 45501, 7, 3, 5, 40, 100, 30, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 9),  -- KV +QT
 (48208, 45501, 2, 3, 5, 100, 160, 600, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 10),  -- Rp0.2 +QT
 (48209, 45501, 1, 3, 5, 100, 160, 800, 1000, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 11),  -- Rm +QT
 (48210, 45501, 5, 3, 5, 100, 160, 13, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 12),  -- A +QT
 (48211, 45501, 7, 3, 5, 100, 160, 35, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 13),  -- KV +QT
 (48212, 45501, 2, 3, 5, 160, 250, 600, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 14),  -- Rp0.2 +QT
 (48213, 45501, 1, 3, 5, 160, 250, 800, 1000, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 15),  -- Rm +QT
 (48214, 45501, 5, 3, 5, 160, 250, 13, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 16),  -- A +QT
 (48215, 45501, 7, 3, 5, 160, 250, 35, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 17);  -- KV +QT

INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung)
  SELECT ID_Eigenschaftswert, 40000 FROM tabEigenschaftswerte WHERE ID_Eigenschaftswert BETWEEN 48200 AND 48215;

-- EN 10083-3:2006, Table 8: impact energy KV of 51CrV4 (1.8159), +QT, bars and flat products as above.
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (48300, 32024, 7, 3, 5, 16, 40, 30, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 8),  -- d 16-40 mm
 (48301, 32024, 7, 3, 5, 40, 100, 30, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 12),  -- d 40-100 mm
 (48302, 32024, 7, 3, 5, 100, 160, 30, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 16),  -- d 100-160 mm
 (48303, 32024, 7, 3, 5, 160, 250, 30, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 20),  -- d 160-250 mm
 (48304, 32024, 7, 3, 1, 8, 20, 30, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 508),  -- t 8-20 mm
 (48305, 32024, 7, 3, 1, 20, 60, 30, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 512),  -- t 20-60 mm
 (48306, 32024, 7, 3, 1, 60, 100, 30, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 516),  -- t 60-100 mm
 (48307, 32024, 7, 3, 1, 100, 160, 30, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 520);  -- t 100-160 mm

INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung)
  SELECT ID_Eigenschaftswert, CASE ID_Form WHEN 5 THEN 40000 ELSE 40001 END FROM tabEigenschaftswerte
   WHERE ID_Eigenschaftswert BETWEEN 48300 AND 48307;
