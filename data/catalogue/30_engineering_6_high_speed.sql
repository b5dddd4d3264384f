-- Engineering steels, part 6: high-speed steels to EN ISO 4957 with their former and national
-- designations and equivalent steels of other countries. Ids 36000-36999.

-- 1.3343 HS6-5-2C (EN ISO 4957)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (36000, 16, 1033, 36000),
 (36001, 30, 11004, 36000),  -- HS6-5-2C
 (36002, 7, 11004, 36000),  -- M2
 (36003, 8, 11004, 36000),  -- SKH51
 (36004, 9, 11004, 36000),  -- W6Mo5Cr4V2
 (36005, 10, 11004, 36000);  -- Р6М5
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (36000, 36000, '1.3343', 'W', NULL),
 (36001, 36000, 'HS6-5-2C', 'K', NULL),
 (36002, 36000, 'S6-5-2', 'K', NULL),
 (36003, 36000, 'Z85WDCV06-05-04-02', 'K', NULL),
 (36004, 36000, 'BM2', 'K', NULL),
 (36005, 36000, '2722', 'K', NULL),
 (36006, 36001, 'HS6-5-2C', 'K', NULL),
 (36007, 36002, 'M2', 'K', NULL),
 (36008, 36002, 'T11302', 'W', NULL),
 (36009, 36003, 'SKH51', 'K', NULL),
 (36010, 36004, 'W6Mo5Cr4V2', 'K', NULL),
 (36011, 36005, 'Р6М5', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (36000, 36000, 16, 10, 1),  -- 1.3343, EN ISO 4957
 (36001, 36000, 1, 10, 2),  -- 1.3343, EN ISO 4957
 (36002, 36000, 2, 10, 3),  -- 1.3343, EN ISO 4957
 (36003, 36000, 3, 10, 4),  -- 1.3343, EN ISO 4957
 (36004, 36000, 4, 10, 4),  -- 1.3343, EN ISO 4957
 (36005, 36000, 5, 10, 4),  -- 1.3343, EN ISO 4957
 (36006, 36000, 6, 10, 4),  -- 1.3343, EN ISO 4957
 (36007, 36001, 16, 10, 1),  -- HS6-5-2C, EN ISO 4957
 (36008, 36001, 1, 10, 2),  -- HS6-5-2C, EN ISO 4957
 (36009, 36001, 2, 10, 3),  -- HS6-5-2C, EN ISO 4957
 (36010, 36001, 3, 10, 4),  -- HS6-5-2C, EN ISO 4957
 (36011, 36001, 4, 10, 4),  -- HS6-5-2C, EN ISO 4957
 (36012, 36001, 5, 10, 4),  -- HS6-5-2C, EN ISO 4957
 (36013, 36001, 6, 10, 4),  -- HS6-5-2C, EN ISO 4957
 (36014, 36002, 1, 30018, 6),  -- S6-5-2, DIN 17350
 (36015, 36003, 2, 30023, 6),  -- Z85WDCV06-05-04-02, NF A35-590
 (36016, 36004, 3, 30025, 6),  -- BM2, BS 4659
 (36017, 36005, 6, 30029, 6),  -- 2722, SS 14
 (36018, 36006, 30, 30012, 6),  -- HS6-5-2C, ISO 4957
 (36019, 36007, 7, 30033, 5),  -- M2, ASTM A600
 (36020, 36008, 7, 30033, 5),  -- T11302, ASTM A600
 (36021, 36009, 8, 30038, 5),  -- SKH51, JIS G 4403
 (36022, 36010, 9, 30041, 5),  -- W6Mo5Cr4V2, GB/T 9943
 (36023, 36011, 10, 30049, 5);  -- Р6М5, GOST 19265
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (36002, 'Frühere Bezeichnung nach DIN 17350 (zurückgezogen).', 'Ancienne désignation selon DIN 17350 (annulée).', 'Former designation according to DIN 17350 (withdrawn).'),
 (36003, 'Frühere Bezeichnung nach NF A35-590 (zurückgezogen).', 'Ancienne désignation selon NF A35-590 (annulée).', 'Former designation according to NF A35-590 (withdrawn).'),
 (36004, 'Frühere Bezeichnung nach BS 4659 (zurückgezogen).', 'Ancienne désignation selon BS 4659 (annulée).', 'Former designation according to BS 4659 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (36000, 16, 10, 1),  -- EN ISO 4957
 (36001, 30, 30012, 1),  -- ISO 4957
 (36002, 7, 30033, 1),  -- ASTM A600
 (36003, 8, 30038, 1),  -- JIS G 4403
 (36004, 9, 30041, 1),  -- GB/T 9943
 (36005, 10, 30049, 1);  -- GOST 19265
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (36000, 36000, 16, 36001, 10, 'HS6-5-2C (EN ISO 4957)', 1),
 (36001, 36001, 30, 36006, 30012, 'HS6-5-2C (ISO 4957)', 1),
 (36002, 36002, 7, 36007, 30033, 'M2 (ASTM A600)', 1),
 (36003, 36003, 8, 36009, 30038, 'SKH51 (JIS G 4403)', 1),
 (36004, 36004, 9, 36010, 30041, 'W6Mo5Cr4V2 (GB/T 9943)', 1),
 (36005, 36005, 10, 36011, 30049, 'Р6М5 (GOST 19265)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (36000, 'C', 0.86, 0.94, NULL, 0, 0, 0),
 (36000, 'Si', NULL, 0.45, NULL, 0, 0, 0),
 (36000, 'Mn', NULL, 0.4, NULL, 0, 0, 0),
 (36000, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (36000, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (36000, 'Cr', 3.8, 4.5, NULL, 0, 0, 0),
 (36000, 'Mo', 4.7, 5.2, NULL, 0, 0, 0),
 (36000, 'V', 1.7, 2.1, NULL, 0, 0, 0),
 (36000, 'W', 5.9, 6.7, NULL, 0, 0, 0),
 (36001, 'C', 0.86, 0.94, NULL, 0, 0, 0),
 (36001, 'Si', NULL, 0.45, NULL, 0, 0, 0),
 (36001, 'Mn', NULL, 0.4, NULL, 0, 0, 0),
 (36001, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (36001, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (36001, 'Cr', 3.8, 4.5, NULL, 0, 0, 0),
 (36001, 'Mo', 4.7, 5.2, NULL, 0, 0, 0),
 (36001, 'V', 1.7, 2.1, NULL, 0, 0, 0),
 (36001, 'W', 5.9, 6.7, NULL, 0, 0, 0),
 (36002, 'C', 0.78, 0.88, NULL, 0, 0, 0),
 (36002, 'Cr', 3.75, 4.5, NULL, 0, 0, 0),
 (36002, 'Mo', 4.5, 5.5, NULL, 0, 0, 0),
 (36002, 'V', 1.75, 2.2, NULL, 0, 0, 0),
 (36002, 'W', 5.5, 6.75, NULL, 0, 0, 0),
 (36003, 'C', 0.8, 0.88, NULL, 0, 0, 0),
 (36003, 'Cr', 3.8, 4.5, NULL, 0, 0, 0),
 (36003, 'Mo', 4.7, 5.2, NULL, 0, 0, 0),
 (36003, 'V', 1.7, 2.1, NULL, 0, 0, 0),
 (36003, 'W', 5.9, 6.7, NULL, 0, 0, 0),
 (36004, 'C', 0.8, 0.9, NULL, 0, 0, 0),
 (36004, 'Cr', 3.8, 4.4, NULL, 0, 0, 0),
 (36004, 'Mo', 4.5, 5.5, NULL, 0, 0, 0),
 (36004, 'V', 1.75, 2.2, NULL, 0, 0, 0),
 (36004, 'W', 5.5, 6.75, NULL, 0, 0, 0),
 (36005, 'C', 0.82, 0.9, NULL, 0, 0, 0),
 (36005, 'Cr', 3.8, 4.4, NULL, 0, 0, 0),
 (36005, 'Mo', 4.8, 5.3, NULL, 0, 0, 0),
 (36005, 'V', 1.7, 2.1, NULL, 0, 0, 0),
 (36005, 'W', 5.5, 6.5, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (36000, 10, 0, 0, 1),  -- HS6-5-2C, EN ISO 4957
 (36001, 90, 0, 0, 1);  -- HS6-5-2C, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (36000, 36000, 36007, 16),
 (36001, 36000, 36007, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (36000, 36000, 8, 4, NULL, NULL, NULL, NULL, 269, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 1),  -- HB +A
 (36001, 36000, 32, NULL, NULL, NULL, NULL, 1200, 1220, NULL, NULL, NULL, NULL, NULL, NULL, 7, 4, 2),  -- hardening
 (36002, 36000, 33, NULL, NULL, NULL, NULL, 550, 570, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 3),  -- tempering
 (36003, 36000, 9, 6, NULL, NULL, NULL, 64, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4),  -- HRC hardened and tempered
 (36004, 36001, 34, NULL, NULL, NULL, NULL, 770, 840, NULL, NULL, NULL, NULL, NULL, NULL, 4, 4, 1),  -- soft annealing
 (36005, 36001, 20, NULL, NULL, NULL, NULL, 8.1, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2);  -- density
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (36000, 30008, 'a'),
 (36000, 4, 'b'),
 (36001, 30006, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (36001, 30008),
 (36002, 30008),
 (36003, 4),
 (36004, 30006),
 (36005, 30006);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (36000, 5, 'Spiralbohrer, Fräser, Gewindebohrer, Räumnadeln, Sägen, Reibahlen, Kaltfließpressstempel.', 'Forets hélicoïdaux, fraises, tarauds, broches, scies, alésoirs, poinçons d''extrusion à froid.', 'Twist drills, milling cutters, taps, broaches, saws, reamers, cold extrusion punches.'),
 (36000, 6, 'Meistverwendeter Schnellarbeitsstahl mit ausgewogener Zähigkeit, Verschleißfestigkeit und Warmhärte.', 'Acier rapide le plus utilisé, équilibre entre ténacité, résistance à l''usure et dureté à chaud.', 'The most widely used high-speed steel, balancing toughness, wear resistance and hot hardness.');

-- 1.3243 HS6-5-2-5 (EN ISO 4957)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (36006, 16, 30032, 36006),
 (36007, 30, 11004, 36006),  -- HS6-5-2-5
 (36008, 7, 11004, 36006),  -- M35
 (36009, 8, 11004, 36006),  -- SKH55
 (36010, 9, 11004, 36006),  -- W6Mo5Cr4V2Co5
 (36011, 10, 11004, 36006);  -- Р6М5К5
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (36012, 36006, '1.3243', 'W', NULL),
 (36013, 36006, 'HS6-5-2-5', 'K', NULL),
 (36014, 36006, 'S6-5-2-5', 'K', NULL),
 (36015, 36006, 'Z85WDKCV06-05-05-04-02', 'K', NULL),
 (36016, 36006, 'BM35', 'K', NULL),
 (36017, 36006, '2723', 'K', NULL),
 (36018, 36007, 'HS6-5-2-5', 'K', NULL),
 (36019, 36008, 'M35', 'K', NULL),
 (36020, 36008, 'T11335', 'W', NULL),
 (36021, 36009, 'SKH55', 'K', NULL),
 (36022, 36010, 'W6Mo5Cr4V2Co5', 'K', NULL),
 (36023, 36011, 'Р6М5К5', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (36024, 36012, 16, 10, 1),  -- 1.3243, EN ISO 4957
 (36025, 36012, 1, 10, 2),  -- 1.3243, EN ISO 4957
 (36026, 36012, 2, 10, 3),  -- 1.3243, EN ISO 4957
 (36027, 36012, 3, 10, 4),  -- 1.3243, EN ISO 4957
 (36028, 36012, 4, 10, 4),  -- 1.3243, EN ISO 4957
 (36029, 36012, 5, 10, 4),  -- 1.3243, EN ISO 4957
 (36030, 36012, 6, 10, 4),  -- 1.3243, EN ISO 4957
 (36031, 36013, 16, 10, 1),  -- HS6-5-2-5, EN ISO 4957
 (36032, 36013, 1, 10, 2),  -- HS6-5-2-5, EN ISO 4957
 (36033, 36013, 2, 10, 3),  -- HS6-5-2-5, EN ISO 4957
 (36034, 36013, 3, 10, 4),  -- HS6-5-2-5, EN ISO 4957
 (36035, 36013, 4, 10, 4),  -- HS6-5-2-5, EN ISO 4957
 (36036, 36013, 5, 10, 4),  -- HS6-5-2-5, EN ISO 4957
 (36037, 36013, 6, 10, 4),  -- HS6-5-2-5, EN ISO 4957
 (36038, 36014, 1, 30018, 6),  -- S6-5-2-5, DIN 17350
 (36039, 36015, 2, 30023, 6),  -- Z85WDKCV06-05-05-04-02, NF A35-590
 (36040, 36016, 3, 30025, 6),  -- BM35, BS 4659
 (36041, 36017, 6, 30029, 6),  -- 2723, SS 14
 (36042, 36018, 30, 30012, 6),  -- HS6-5-2-5, ISO 4957
 (36043, 36019, 7, 30033, 5),  -- M35, ASTM A600
 (36044, 36020, 7, 30033, 5),  -- T11335, ASTM A600
 (36045, 36021, 8, 30038, 5),  -- SKH55, JIS G 4403
 (36046, 36022, 9, 30041, 5),  -- W6Mo5Cr4V2Co5, GB/T 9943
 (36047, 36023, 10, 30049, 5);  -- Р6М5К5, GOST 19265
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (36014, 'Frühere Bezeichnung nach DIN 17350 (zurückgezogen).', 'Ancienne désignation selon DIN 17350 (annulée).', 'Former designation according to DIN 17350 (withdrawn).'),
 (36015, 'Frühere Bezeichnung nach NF A35-590 (zurückgezogen).', 'Ancienne désignation selon NF A35-590 (annulée).', 'Former designation according to NF A35-590 (withdrawn).'),
 (36016, 'Frühere Bezeichnung nach BS 4659 (zurückgezogen).', 'Ancienne désignation selon BS 4659 (annulée).', 'Former designation according to BS 4659 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (36006, 16, 10, 1),  -- EN ISO 4957
 (36007, 30, 30012, 1),  -- ISO 4957
 (36008, 7, 30033, 1),  -- ASTM A600
 (36009, 8, 30038, 1),  -- JIS G 4403
 (36010, 9, 30041, 1),  -- GB/T 9943
 (36011, 10, 30049, 1);  -- GOST 19265
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (36006, 36006, 16, 36013, 10, 'HS6-5-2-5 (EN ISO 4957)', 1),
 (36007, 36007, 30, 36018, 30012, 'HS6-5-2-5 (ISO 4957)', 1),
 (36008, 36009, 8, 36021, 30038, 'SKH55 (JIS G 4403)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (36006, 'C', 0.87, 0.95, NULL, 0, 0, 0),
 (36006, 'Si', NULL, 0.45, NULL, 0, 0, 0),
 (36006, 'Mn', NULL, 0.4, NULL, 0, 0, 0),
 (36006, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (36006, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (36006, 'Cr', 3.8, 4.5, NULL, 0, 0, 0),
 (36006, 'Mo', 4.7, 5.2, NULL, 0, 0, 0),
 (36006, 'V', 1.7, 2.1, NULL, 0, 0, 0),
 (36006, 'W', 5.9, 6.7, NULL, 0, 0, 0),
 (36006, 'Co', 4.5, 5.0, NULL, 0, 0, 0),
 (36007, 'C', 0.87, 0.95, NULL, 0, 0, 0),
 (36007, 'Si', NULL, 0.45, NULL, 0, 0, 0),
 (36007, 'Mn', NULL, 0.4, NULL, 0, 0, 0),
 (36007, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (36007, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (36007, 'Cr', 3.8, 4.5, NULL, 0, 0, 0),
 (36007, 'Mo', 4.7, 5.2, NULL, 0, 0, 0),
 (36007, 'V', 1.7, 2.1, NULL, 0, 0, 0),
 (36007, 'W', 5.9, 6.7, NULL, 0, 0, 0),
 (36007, 'Co', 4.5, 5.0, NULL, 0, 0, 0),
 (36008, 'C', 0.87, 0.95, NULL, 0, 0, 0),
 (36008, 'Cr', 3.8, 4.5, NULL, 0, 0, 0),
 (36008, 'Mo', 4.7, 5.2, NULL, 0, 0, 0),
 (36008, 'V', 1.7, 2.1, NULL, 0, 0, 0),
 (36008, 'W', 5.9, 6.7, NULL, 0, 0, 0),
 (36008, 'Co', 4.5, 5.0, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (36002, 10, 0, 0, 1);  -- HS6-5-2-5, EN ISO 4957
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (36002, 36006, 36031, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (36006, 36002, 8, 4, NULL, NULL, NULL, NULL, 269, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 1),  -- HB +A
 (36007, 36002, 32, NULL, NULL, NULL, NULL, 1200, 1220, NULL, NULL, NULL, NULL, NULL, NULL, 7, 4, 2),  -- hardening
 (36008, 36002, 33, NULL, NULL, NULL, NULL, 550, 570, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 3),  -- tempering
 (36009, 36002, 9, 6, NULL, NULL, NULL, 64, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4);  -- HRC hardened and tempered
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (36002, 30008, 'a'),
 (36002, 4, 'b');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (36007, 30008),
 (36008, 30008),
 (36009, 4);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (36006, 5, 'Hoch beanspruchte Bohrer, Fräser und Gewindebohrer für schwer zerspanbare Werkstoffe; Schruppwerkzeuge.', 'Forets, fraises et tarauds fortement sollicités pour matériaux difficiles à usiner ; outils d''ébauche.', 'Highly stressed drills, milling cutters and taps for difficult-to-machine materials; roughing tools.'),
 (36006, 6, 'Cobaltlegierter Schnellarbeitsstahl mit erhöhter Warmhärte.', 'Acier rapide au cobalt à dureté à chaud accrue.', 'Cobalt-alloyed high-speed steel with increased hot hardness.');

-- 1.3355 HS18-0-1 (EN ISO 4957)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (36012, 16, 1033, 36012),
 (36013, 30, 11004, 36012),  -- HS18-0-1
 (36014, 7, 11004, 36012),  -- T1
 (36015, 8, 11004, 36012),  -- SKH2
 (36016, 9, 11004, 36012),  -- W18Cr4V
 (36017, 10, 11004, 36012);  -- Р18
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (36024, 36012, '1.3355', 'W', NULL),
 (36025, 36012, 'HS18-0-1', 'K', NULL),
 (36026, 36012, 'S18-0-1', 'K', NULL),
 (36027, 36012, 'Z80WCV18-04-01', 'K', NULL),
 (36028, 36012, 'BT1', 'K', NULL),
 (36029, 36013, 'HS18-0-1', 'K', NULL),
 (36030, 36014, 'T1', 'K', NULL),
 (36031, 36014, 'T12001', 'W', NULL),
 (36032, 36015, 'SKH2', 'K', NULL),
 (36033, 36016, 'W18Cr4V', 'K', NULL),
 (36034, 36017, 'Р18', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (36048, 36024, 16, 10, 1),  -- 1.3355, EN ISO 4957
 (36049, 36024, 1, 10, 2),  -- 1.3355, EN ISO 4957
 (36050, 36024, 2, 10, 3),  -- 1.3355, EN ISO 4957
 (36051, 36024, 3, 10, 4),  -- 1.3355, EN ISO 4957
 (36052, 36024, 4, 10, 4),  -- 1.3355, EN ISO 4957
 (36053, 36024, 5, 10, 4),  -- 1.3355, EN ISO 4957
 (36054, 36024, 6, 10, 4),  -- 1.3355, EN ISO 4957
 (36055, 36025, 16, 10, 1),  -- HS18-0-1, EN ISO 4957
 (36056, 36025, 1, 10, 2),  -- HS18-0-1, EN ISO 4957
 (36057, 36025, 2, 10, 3),  -- HS18-0-1, EN ISO 4957
 (36058, 36025, 3, 10, 4),  -- HS18-0-1, EN ISO 4957
 (36059, 36025, 4, 10, 4),  -- HS18-0-1, EN ISO 4957
 (36060, 36025, 5, 10, 4),  -- HS18-0-1, EN ISO 4957
 (36061, 36025, 6, 10, 4),  -- HS18-0-1, EN ISO 4957
 (36062, 36026, 1, 30018, 6),  -- S18-0-1, DIN 17350
 (36063, 36027, 2, 30023, 6),  -- Z80WCV18-04-01, NF A35-590
 (36064, 36028, 3, 30025, 6),  -- BT1, BS 4659
 (36065, 36029, 30, 30012, 6),  -- HS18-0-1, ISO 4957
 (36066, 36030, 7, 30033, 5),  -- T1, ASTM A600
 (36067, 36031, 7, 30033, 5),  -- T12001, ASTM A600
 (36068, 36032, 8, 30038, 5),  -- SKH2, JIS G 4403
 (36069, 36033, 9, 30041, 5),  -- W18Cr4V, GB/T 9943
 (36070, 36034, 10, 30049, 5);  -- Р18, GOST 19265
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (36026, 'Frühere Bezeichnung nach DIN 17350 (zurückgezogen).', 'Ancienne désignation selon DIN 17350 (annulée).', 'Former designation according to DIN 17350 (withdrawn).'),
 (36027, 'Frühere Bezeichnung nach NF A35-590 (zurückgezogen).', 'Ancienne désignation selon NF A35-590 (annulée).', 'Former designation according to NF A35-590 (withdrawn).'),
 (36028, 'Frühere Bezeichnung nach BS 4659 (zurückgezogen).', 'Ancienne désignation selon BS 4659 (annulée).', 'Former designation according to BS 4659 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (36012, 16, 10, 1),  -- EN ISO 4957
 (36013, 30, 30012, 1),  -- ISO 4957
 (36014, 7, 30033, 1),  -- ASTM A600
 (36015, 8, 30038, 1),  -- JIS G 4403
 (36016, 9, 30041, 1),  -- GB/T 9943
 (36017, 10, 30049, 1);  -- GOST 19265
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (36009, 36012, 16, 36025, 10, 'HS18-0-1 (EN ISO 4957)', 1),
 (36010, 36013, 30, 36029, 30012, 'HS18-0-1 (ISO 4957)', 1),
 (36011, 36014, 7, 36030, 30033, 'T1 (ASTM A600)', 1),
 (36012, 36015, 8, 36032, 30038, 'SKH2 (JIS G 4403)', 1),
 (36013, 36016, 9, 36033, 30041, 'W18Cr4V (GB/T 9943)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (36009, 'C', 0.73, 0.83, NULL, 0, 0, 0),
 (36009, 'Si', NULL, 0.45, NULL, 0, 0, 0),
 (36009, 'Mn', NULL, 0.4, NULL, 0, 0, 0),
 (36009, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (36009, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (36009, 'Cr', 3.8, 4.5, NULL, 0, 0, 0),
 (36009, 'V', 1.0, 1.2, NULL, 0, 0, 0),
 (36009, 'W', 17.2, 18.7, NULL, 0, 0, 0),
 (36010, 'C', 0.73, 0.83, NULL, 0, 0, 0),
 (36010, 'Si', NULL, 0.45, NULL, 0, 0, 0),
 (36010, 'Mn', NULL, 0.4, NULL, 0, 0, 0),
 (36010, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (36010, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (36010, 'Cr', 3.8, 4.5, NULL, 0, 0, 0),
 (36010, 'V', 1.0, 1.2, NULL, 0, 0, 0),
 (36010, 'W', 17.2, 18.7, NULL, 0, 0, 0),
 (36011, 'C', 0.65, 0.8, NULL, 0, 0, 0),
 (36011, 'Cr', 3.75, 4.5, NULL, 0, 0, 0),
 (36011, 'V', 0.9, 1.3, NULL, 0, 0, 0),
 (36011, 'W', 17.25, 18.75, NULL, 0, 0, 0),
 (36012, 'C', 0.73, 0.83, NULL, 0, 0, 0),
 (36012, 'Cr', 3.8, 4.5, NULL, 0, 0, 0),
 (36012, 'V', 1.0, 1.2, NULL, 0, 0, 0),
 (36012, 'W', 17.2, 18.7, NULL, 0, 0, 0),
 (36013, 'C', 0.73, 0.83, NULL, 0, 0, 0),
 (36013, 'Cr', 3.8, 4.5, NULL, 0, 0, 0),
 (36013, 'V', 1.0, 1.2, NULL, 0, 0, 0),
 (36013, 'W', 17.2, 18.7, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (36003, 10, 0, 0, 1);  -- HS18-0-1, EN ISO 4957
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (36003, 36012, 36055, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (36010, 36003, 8, 4, NULL, NULL, NULL, NULL, 269, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 1),  -- HB +A
 (36011, 36003, 32, NULL, NULL, NULL, NULL, 1250, 1270, NULL, NULL, NULL, NULL, NULL, NULL, 7, 4, 2),  -- hardening
 (36012, 36003, 33, NULL, NULL, NULL, NULL, 550, 570, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 3),  -- tempering
 (36013, 36003, 9, 6, NULL, NULL, NULL, 63, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4);  -- HRC hardened and tempered
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (36003, 30008, 'a'),
 (36003, 4, 'b');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (36011, 30008),
 (36012, 30008),
 (36013, 4);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (36012, 5, 'Dreh- und Hobelmeißel, Fräser, Räumnadeln, Holzbearbeitungswerkzeuge.', 'Outils de tour et de raboteuse, fraises, broches, outils pour le bois.', 'Turning and planing tools, milling cutters, broaches, woodworking tools.'),
 (36012, 6, 'Klassischer Wolfram-Schnellarbeitsstahl ohne Molybdän.', 'Acier rapide classique au tungstène sans molybdène.', 'Classic tungsten high-speed steel without molybdenum.');

-- 1.3247 HS2-9-1-8 (EN ISO 4957)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (36018, 16, 30032, 36018),
 (36019, 30, 11004, 36018),  -- HS2-9-1-8
 (36020, 7, 11004, 36018),  -- M42
 (36021, 8, 11004, 36018),  -- SKH59
 (36022, 9, 11004, 36018);  -- W2Mo9Cr4VCo8
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (36035, 36018, '1.3247', 'W', NULL),
 (36036, 36018, 'HS2-9-1-8', 'K', NULL),
 (36037, 36018, 'S2-10-1-8', 'K', NULL),
 (36038, 36018, 'Z110DKCWV09-08-04-02-01', 'K', NULL),
 (36039, 36018, 'BM42', 'K', NULL),
 (36040, 36019, 'HS2-9-1-8', 'K', NULL),
 (36041, 36020, 'M42', 'K', NULL),
 (36042, 36020, 'T11342', 'W', NULL),
 (36043, 36021, 'SKH59', 'K', NULL),
 (36044, 36022, 'W2Mo9Cr4VCo8', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (36071, 36035, 16, 10, 1),  -- 1.3247, EN ISO 4957
 (36072, 36035, 1, 10, 2),  -- 1.3247, EN ISO 4957
 (36073, 36035, 2, 10, 3),  -- 1.3247, EN ISO 4957
 (36074, 36035, 3, 10, 4),  -- 1.3247, EN ISO 4957
 (36075, 36035, 4, 10, 4),  -- 1.3247, EN ISO 4957
 (36076, 36035, 5, 10, 4),  -- 1.3247, EN ISO 4957
 (36077, 36035, 6, 10, 4),  -- 1.3247, EN ISO 4957
 (36078, 36036, 16, 10, 1),  -- HS2-9-1-8, EN ISO 4957
 (36079, 36036, 1, 10, 2),  -- HS2-9-1-8, EN ISO 4957
 (36080, 36036, 2, 10, 3),  -- HS2-9-1-8, EN ISO 4957
 (36081, 36036, 3, 10, 4),  -- HS2-9-1-8, EN ISO 4957
 (36082, 36036, 4, 10, 4),  -- HS2-9-1-8, EN ISO 4957
 (36083, 36036, 5, 10, 4),  -- HS2-9-1-8, EN ISO 4957
 (36084, 36036, 6, 10, 4),  -- HS2-9-1-8, EN ISO 4957
 (36085, 36037, 1, 30018, 6),  -- S2-10-1-8, DIN 17350
 (36086, 36038, 2, 30023, 6),  -- Z110DKCWV09-08-04-02-01, NF A35-590
 (36087, 36039, 3, 30025, 6),  -- BM42, BS 4659
 (36088, 36040, 30, 30012, 6),  -- HS2-9-1-8, ISO 4957
 (36089, 36041, 7, 30033, 5),  -- M42, ASTM A600
 (36090, 36042, 7, 30033, 5),  -- T11342, ASTM A600
 (36091, 36043, 8, 30038, 5),  -- SKH59, JIS G 4403
 (36092, 36044, 9, 30041, 5);  -- W2Mo9Cr4VCo8, GB/T 9943
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (36037, 'Frühere Bezeichnung nach DIN 17350 (zurückgezogen).', 'Ancienne désignation selon DIN 17350 (annulée).', 'Former designation according to DIN 17350 (withdrawn).'),
 (36038, 'Frühere Bezeichnung nach NF A35-590 (zurückgezogen).', 'Ancienne désignation selon NF A35-590 (annulée).', 'Former designation according to NF A35-590 (withdrawn).'),
 (36039, 'Frühere Bezeichnung nach BS 4659 (zurückgezogen).', 'Ancienne désignation selon BS 4659 (annulée).', 'Former designation according to BS 4659 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (36018, 16, 10, 1),  -- EN ISO 4957
 (36019, 30, 30012, 1),  -- ISO 4957
 (36020, 7, 30033, 1),  -- ASTM A600
 (36021, 8, 30038, 1),  -- JIS G 4403
 (36022, 9, 30041, 1);  -- GB/T 9943
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (36014, 36018, 16, 36036, 10, 'HS2-9-1-8 (EN ISO 4957)', 1),
 (36015, 36019, 30, 36040, 30012, 'HS2-9-1-8 (ISO 4957)', 1),
 (36016, 36020, 7, 36041, 30033, 'M42 (ASTM A600)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (36014, 'C', 1.05, 1.15, NULL, 0, 0, 0),
 (36014, 'Si', NULL, 0.7, NULL, 0, 0, 0),
 (36014, 'Mn', NULL, 0.4, NULL, 0, 0, 0),
 (36014, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (36014, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (36014, 'Cr', 3.5, 4.5, NULL, 0, 0, 0),
 (36014, 'Mo', 9.0, 10, NULL, 0, 0, 0),
 (36014, 'V', 0.95, 1.35, NULL, 0, 0, 0),
 (36014, 'W', 1.2, 1.9, NULL, 0, 0, 0),
 (36014, 'Co', 7.5, 8.5, NULL, 0, 0, 0),
 (36015, 'C', 1.05, 1.15, NULL, 0, 0, 0),
 (36015, 'Si', NULL, 0.7, NULL, 0, 0, 0),
 (36015, 'Mn', NULL, 0.4, NULL, 0, 0, 0),
 (36015, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (36015, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (36015, 'Cr', 3.5, 4.5, NULL, 0, 0, 0),
 (36015, 'Mo', 9.0, 10, NULL, 0, 0, 0),
 (36015, 'V', 0.95, 1.35, NULL, 0, 0, 0),
 (36015, 'W', 1.2, 1.9, NULL, 0, 0, 0),
 (36015, 'Co', 7.5, 8.5, NULL, 0, 0, 0),
 (36016, 'C', 1.05, 1.15, NULL, 0, 0, 0),
 (36016, 'Cr', 3.5, 4.25, NULL, 0, 0, 0),
 (36016, 'Mo', 9.0, 10, NULL, 0, 0, 0),
 (36016, 'V', 0.95, 1.35, NULL, 0, 0, 0),
 (36016, 'W', 1.15, 1.85, NULL, 0, 0, 0),
 (36016, 'Co', 7.75, 8.75, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (36004, 10, 0, 0, 1);  -- HS2-9-1-8, EN ISO 4957
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (36004, 36018, 36078, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (36014, 36004, 8, 4, NULL, NULL, NULL, NULL, 277, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 1),  -- HB +A
 (36015, 36004, 32, NULL, NULL, NULL, NULL, 1180, 1200, NULL, NULL, NULL, NULL, NULL, NULL, 7, 4, 2),  -- hardening
 (36016, 36004, 33, NULL, NULL, NULL, NULL, 540, 560, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 3),  -- tempering
 (36017, 36004, 9, 6, NULL, NULL, NULL, 66, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4);  -- HRC hardened and tempered
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (36004, 30008, 'a'),
 (36004, 4, 'b');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (36015, 30008),
 (36016, 30008),
 (36017, 4);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (36018, 5, 'Fräser, Schaftfräser, Bohrer und Gewindebohrer für hochfeste Stähle, Titan- und Nickellegierungen.', 'Fraises, fraises à queue, forets et tarauds pour aciers à haute résistance, alliages de titane et de nickel.', 'Milling cutters, end mills, drills and taps for high-strength steels, titanium and nickel alloys.'),
 (36018, 6, 'Hoch cobaltlegierter Molybdän-Schnellarbeitsstahl mit sehr hoher Härte und Warmhärte.', 'Acier rapide au molybdène fortement allié au cobalt, dureté et dureté à chaud très élevées.', 'Highly cobalt-alloyed molybdenum high-speed steel with very high hardness and hot hardness.');
