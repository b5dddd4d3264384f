-- The seed steels (10_seed.sql) in every European country, as the other EN steels: their material
-- numbers and symbols occur in Great Britain, Italy, Spain and Sweden too; their former national
-- designations, ISO symbols and Russian equivalents; the further EN standards of 1.4301.
-- Ids 46000-46999. Sources: data/SOURCES.md.

INSERT INTO tabNorm (ID_Norm, Id_Land, Id_Normtyp, Name, NameKurz, Dokument, Stand, Titel_D, Titel_F, Titel_E, Uebereinstimmung, Vorgaengerdokument, Nachfolgedokument, Sortierung) VALUES
 (46000, 3, 2, 'BS 4360', 'BS 4360', 'BS 4360:1990', '1990', 'Schweißgeeignete Baustähle', 'Aciers de construction soudables', 'Specification for weldable structural steels', NULL, NULL, 'BS EN 10025', 46000);

-- Material numbers and symbols of the seed steels in the other member countries.
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (46000, 10, 3, 2, 4), (46001, 10, 4, 2, 4), (46002, 10, 5, 2, 4), (46003, 10, 6, 2, 4),  -- 1.4301, EN 10088-1
 (46004, 11, 3, 3, 4), (46005, 11, 4, 3, 4), (46006, 11, 5, 3, 4), (46007, 11, 6, 3, 4),  -- X5CrNi18-10, EN 10088-2
 (46008, 20, 3, 5, 4), (46009, 20, 4, 5, 4), (46010, 20, 5, 5, 4), (46011, 20, 6, 5, 4),  -- 1.0038, EN 10025-2
 (46012, 22, 3, 5, 4), (46013, 22, 4, 5, 4), (46014, 22, 5, 5, 4), (46015, 22, 6, 5, 4),  -- S235JR, EN 10025-2
 (46016, 30, 3, 9, 4), (46017, 30, 4, 9, 4), (46018, 30, 5, 9, 4), (46019, 30, 6, 9, 4),  -- 1.7225, EN 10083-3
 (46020, 31, 3, 9, 4), (46021, 31, 4, 9, 4), (46022, 31, 5, 9, 4), (46023, 31, 6, 9, 4),  -- 42CrMo4, EN 10083-3
 (46024, 40, 3, 10, 4), (46025, 40, 4, 10, 4), (46026, 40, 5, 10, 4), (46027, 40, 6, 10, 4),  -- 1.2379, EN ISO 4957
 (46028, 41, 3, 10, 4), (46029, 41, 4, 10, 4), (46030, 41, 5, 10, 4), (46031, 41, 6, 10, 4),  -- X153CrMoV12, EN ISO 4957
 (46032, 50, 3, 8, 4), (46033, 50, 4, 8, 4), (46034, 50, 5, 8, 4), (46035, 50, 6, 8, 4),  -- 1.0503, EN 10083-2
 (46036, 51, 3, 8, 4), (46037, 51, 4, 8, 4), (46038, 51, 5, 8, 4), (46039, 51, 6, 8, 4);  -- C45, EN 10083-2

-- Steels of their own: ISO symbols and Russian equivalents.
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (46000, 10, 11003, 1),  -- 08Х18Н10
 (46001, 10, 11001, 2),  -- Ст3сп
 (46002, 30, 11002, 3),  -- 42CrMo4 (ISO)
 (46003, 30, 11004, 4),  -- X153CrMoV12 (ISO)
 (46004, 10, 11004, 4),  -- Х12МФ
 (46005, 30, 11002, 5),  -- C45 (ISO)
 (46006, 10, 11002, 5);  -- 45

INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (46000, 1, 'X5CrNi18 10', 'K', NULL),
 (46001, 1, 'Z7CN18-09', 'K', NULL),
 (46002, 1, 'Z6CN18-09', 'K', NULL),
 (46003, 1, '304S31', 'K', NULL),
 (46004, 1, 'X5CrNi18 10', 'K', NULL),
 (46005, 1, '2333', 'K', NULL),
 (46006, 2, 'E 24-2', 'K', NULL),
 (46007, 2, '40B', 'K', NULL),
 (46008, 2, 'Fe 360 B', 'K', NULL),
 (46009, 3, '42CD4', 'K', NULL),
 (46010, 3, '708M40', 'K', NULL),
 (46011, 3, '2244', 'K', NULL),
 (46012, 4, 'X155CrVMo12 1', 'K', NULL),
 (46013, 4, 'Z160CDV12', 'K', NULL),
 (46014, 4, 'BD2', 'K', NULL),
 (46015, 4, 'X155CrVMo121KU', 'K', NULL),
 (46016, 5, 'C 45', 'K', NULL),
 (46017, 46000, '08Х18Н10', 'K', NULL),
 (46018, 46001, 'Ст3сп', 'K', NULL),
 (46019, 46002, '42CrMo4', 'K', NULL),
 (46020, 46003, 'X153CrMoV12', 'K', NULL),
 (46021, 46004, 'Х12МФ', 'K', NULL),
 (46022, 46005, 'C45', 'K', NULL),
 (46023, 46006, '45', 'K', NULL);

INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (46040, 46000, 1, 20004, 6),  -- X5CrNi18 10, DIN 17440
 (46041, 46001, 2, NULL, 6),  -- Z7CN18-09, AFNOR
 (46042, 46002, 2, NULL, 6),  -- Z6CN18-09, AFNOR
 (46043, 46003, 3, 30024, 6),  -- 304S31, BS 970-1
 (46044, 46004, 4, 20009, 6),  -- X5CrNi18 10, UNI 6900
 (46045, 46005, 6, 30029, 6),  -- 2333, SS 14
 (46046, 46006, 2, 30020, 6),  -- E 24-2, NF A35-501
 (46047, 46007, 3, 46000, 6),  -- 40B, BS 4360
 (46048, 46008, 4, 30026, 6),  -- Fe 360 B, UNI 7070
 (46049, 46009, 2, 30022, 6),  -- 42CD4, NF A35-552
 (46050, 46010, 3, 30024, 6),  -- 708M40, BS 970-1
 (46051, 46011, 6, 30029, 6),  -- 2244, SS 14
 (46052, 46012, 1, 30018, 6),  -- X155CrVMo12 1, DIN 17350
 (46053, 46013, 2, 30023, 6),  -- Z160CDV12, NF A35-590
 (46054, 46014, 3, 30025, 6),  -- BD2, BS 4659
 (46055, 46015, 4, 30028, 6),  -- X155CrVMo121KU, UNI 2955
 (46056, 46016, 1, 30013, 6),  -- C 45, DIN 17200
 (46057, 46017, 10, 20020, 5),  -- 08Х18Н10, GOST 5632
 (46058, 46018, 10, 30042, 5),  -- Ст3сп, GOST 380
 (46059, 46019, 30, 30008, 6),  -- 42CrMo4, ISO 683-2
 (46060, 46020, 30, 30012, 6),  -- X153CrMoV12, ISO 4957
 (46061, 46021, 10, 30048, 5),  -- Х12МФ, GOST 5950
 (46062, 46022, 30, 30007, 6),  -- C45, ISO 683-1
 (46063, 46023, 10, 30043, 5);  -- 45, GOST 1050

INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (46000, 'Frühere Bezeichnung nach DIN 17440 (zurückgezogen).', 'Ancienne désignation selon DIN 17440 (annulée).', 'Former designation according to DIN 17440 (withdrawn).'),
 (46001, 'Frühere französische Bezeichnung (AFNOR).', 'Ancienne désignation AFNOR.', 'Former French (AFNOR) designation.'),
 (46002, 'Frühere französische Bezeichnung (AFNOR).', 'Ancienne désignation AFNOR.', 'Former French (AFNOR) designation.'),
 (46003, 'Frühere britische Bezeichnung nach BS 970-1 (zurückgezogen).', 'Ancienne désignation britannique selon BS 970-1 (annulée).', 'Former British designation according to BS 970-1 (withdrawn).'),
 (46004, 'Frühere italienische Bezeichnung nach UNI 6900.', 'Ancienne désignation italienne selon UNI 6900.', 'Former Italian designation according to UNI 6900.'),
 (46006, 'Frühere Bezeichnung nach NF A35-501 (zurückgezogen).', 'Ancienne désignation selon NF A35-501 (annulée).', 'Former designation according to NF A35-501 (withdrawn).'),
 (46007, 'Frühere Bezeichnung nach BS 4360 (zurückgezogen).', 'Ancienne désignation selon BS 4360 (annulée).', 'Former designation according to BS 4360 (withdrawn).'),
 (46008, 'Frühere Bezeichnung nach UNI 7070 (zurückgezogen).', 'Ancienne désignation selon UNI 7070 (annulée).', 'Former designation according to UNI 7070 (withdrawn).'),
 (46009, 'Frühere Bezeichnung nach NF A35-552 (zurückgezogen).', 'Ancienne désignation selon NF A35-552 (annulée).', 'Former designation according to NF A35-552 (withdrawn).'),
 (46010, 'Frühere Bezeichnung nach BS 970-1 (zurückgezogen).', 'Ancienne désignation selon BS 970-1 (annulée).', 'Former designation according to BS 970-1 (withdrawn).'),
 (46012, 'Frühere Bezeichnung nach DIN 17350 (zurückgezogen).', 'Ancienne désignation selon DIN 17350 (annulée).', 'Former designation according to DIN 17350 (withdrawn).'),
 (46013, 'Frühere Bezeichnung nach NF A35-590 (zurückgezogen).', 'Ancienne désignation selon NF A35-590 (annulée).', 'Former designation according to NF A35-590 (withdrawn).'),
 (46014, 'Frühere Bezeichnung nach BS 4659 (zurückgezogen).', 'Ancienne désignation selon BS 4659 (annulée).', 'Former designation according to BS 4659 (withdrawn).'),
 (46015, 'Frühere Bezeichnung nach UNI 2955 (zurückgezogen).', 'Ancienne désignation selon UNI 2955 (annulée).', 'Former designation according to UNI 2955 (withdrawn).'),
 (46016, 'Frühere Bezeichnung nach DIN 17200 (zurückgezogen).', 'Ancienne désignation selon DIN 17200 (annulée).', 'Former designation according to DIN 17200 (withdrawn).');

-- Standards. 1.4301: also EN 10088-4 (construction) and EN 10028-7 (flat products for pressure
-- purposes); the countries with a former national standard have their own list.
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (1, 16, 20000, 4), (1, 16, 20002, 5),
 (1, 1, 2, 1), (1, 1, 3, 2), (1, 1, 4, 3), (1, 1, 20000, 4), (1, 1, 20002, 5), (1, 1, 20004, 6),
 (1, 3, 2, 1), (1, 3, 3, 2), (1, 3, 4, 3), (1, 3, 20000, 4), (1, 3, 20002, 5), (1, 3, 30024, 6),
 (1, 4, 2, 1), (1, 4, 3, 2), (1, 4, 4, 3), (1, 4, 20000, 4), (1, 4, 20002, 5), (1, 4, 20009, 6),
 (1, 6, 2, 1), (1, 6, 3, 2), (1, 6, 4, 3), (1, 6, 20000, 4), (1, 6, 20002, 5), (1, 6, 30029, 6),
 (46000, 10, 20020, 1),  -- GOST 5632
 (46001, 10, 30042, 1),  -- GOST 380
 (46002, 30, 30008, 1),  -- ISO 683-2
 (46003, 30, 30012, 1),  -- ISO 4957
 (46004, 10, 30048, 1),  -- GOST 5950
 (46005, 30, 30007, 1),  -- ISO 683-1
 (46006, 10, 30043, 1);  -- GOST 1050

-- Analyses of the Russian equivalents (main elements).
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (46000, 46000, 10, 46017, 20020, '08Х18Н10 (GOST 5632)', 1),
 (46001, 46001, 10, 46018, 30042, 'Ст3сп (GOST 380)', 1),
 (46002, 46006, 10, 46023, 30043, '45 (GOST 1050)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (46000, 'C', NULL, 0.08, NULL, 0, 0, 0),
 (46000, 'Cr', 17.0, 19.0, NULL, 0, 0, 0),
 (46000, 'Ni', 9.0, 11.0, NULL, 0, 0, 0),
 (46001, 'C', 0.14, 0.22, NULL, 0, 0, 0),
 (46001, 'Si', 0.15, 0.30, NULL, 0, 0, 0),
 (46001, 'Mn', 0.40, 0.65, NULL, 0, 0, 0),
 (46002, 'C', 0.42, 0.50, NULL, 0, 0, 0),
 (46002, 'Si', 0.17, 0.37, NULL, 0, 0, 0),
 (46002, 'Mn', 0.50, 0.80, NULL, 0, 0, 0);
