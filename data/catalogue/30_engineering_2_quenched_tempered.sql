-- Engineering steels, part 2: steels for quenching and tempering to EN 10083-2 and EN 10083-3 with their
-- former and national designations and equivalent steels of other countries. Ids 32000-32999.

-- 1.1151 C22E (EN 10083-2)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (32000, 16, 1011, 32000),
 (32001, 30, 11002, 32000),  -- C22E
 (32002, 7, 11002, 32000),  -- 1020
 (32003, 8, 11002, 32000),  -- S20C
 (32004, 9, 11002, 32000),  -- 20
 (32005, 10, 11002, 32000);  -- 20
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (32000, 32000, '1.1151', 'W', NULL),
 (32001, 32000, 'C22E', 'K', NULL),
 (32002, 32000, 'Ck 22', 'K', NULL),
 (32003, 32001, 'C22E', 'K', NULL),
 (32004, 32002, '1020', 'K', NULL),
 (32005, 32002, 'G10200', 'W', NULL),
 (32006, 32003, 'S20C', 'K', NULL),
 (32007, 32004, '20', 'K', NULL),
 (32008, 32005, '20', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (32000, 32000, 16, 8, 1),  -- 1.1151, EN 10083-2
 (32001, 32000, 1, 8, 2),  -- 1.1151, EN 10083-2
 (32002, 32000, 2, 8, 3),  -- 1.1151, EN 10083-2
 (32003, 32000, 3, 8, 4),  -- 1.1151, EN 10083-2
 (32004, 32000, 4, 8, 4),  -- 1.1151, EN 10083-2
 (32005, 32000, 5, 8, 4),  -- 1.1151, EN 10083-2
 (32006, 32000, 6, 8, 4),  -- 1.1151, EN 10083-2
 (32007, 32001, 16, 8, 1),  -- C22E, EN 10083-2
 (32008, 32001, 1, 8, 2),  -- C22E, EN 10083-2
 (32009, 32001, 2, 8, 3),  -- C22E, EN 10083-2
 (32010, 32001, 3, 8, 4),  -- C22E, EN 10083-2
 (32011, 32001, 4, 8, 4),  -- C22E, EN 10083-2
 (32012, 32001, 5, 8, 4),  -- C22E, EN 10083-2
 (32013, 32001, 6, 8, 4),  -- C22E, EN 10083-2
 (32014, 32002, 1, 30013, 6),  -- Ck 22, DIN 17200
 (32015, 32003, 30, 30007, 6),  -- C22E, ISO 683-1
 (32016, 32004, 7, 23, 5),  -- 1020, SAE J403
 (32017, 32005, 7, 23, 5),  -- G10200, SAE J403
 (32018, 32006, 8, 33, 5),  -- S20C, JIS G 4051
 (32019, 32007, 9, 43, 5),  -- 20, GB/T 699
 (32020, 32008, 10, 30043, 5);  -- 20, GOST 1050
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (32002, 'Frühere Bezeichnung nach DIN 17200 (zurückgezogen).', 'Ancienne désignation selon DIN 17200 (annulée).', 'Former designation according to DIN 17200 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (32000, 16, 8, 1),  -- EN 10083-2
 (32001, 30, 30007, 1),  -- ISO 683-1
 (32002, 7, 23, 1),  -- SAE J403
 (32003, 8, 33, 1),  -- JIS G 4051
 (32004, 9, 43, 1),  -- GB/T 699
 (32005, 10, 30043, 1);  -- GOST 1050
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (32000, 32000, 16, 32001, 8, 'C22E (EN 10083-2)', 1),
 (32001, 32002, 7, 32004, 23, '1020 (SAE J403)', 1),
 (32002, 32003, 8, 32006, 33, 'S20C (JIS G 4051)', 1),
 (32003, 32004, 9, 32007, 43, '20 (GB/T 699)', 1),
 (32004, 32005, 10, 32008, 30043, '20 (GOST 1050)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (32000, 'C', 0.17, 0.24, NULL, 0, 0, 0),
 (32000, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (32000, 'Mn', 0.4, 0.7, NULL, 0, 0, 0),
 (32000, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (32000, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (32000, 'Cr', NULL, 0.4, NULL, 0, 0, 0),
 (32000, 'Mo', NULL, 0.1, NULL, 0, 0, 0),
 (32000, 'Ni', NULL, 0.4, NULL, 0, 0, 0),
 (32001, 'C', 0.18, 0.23, NULL, 0, 0, 0),
 (32001, 'Mn', 0.3, 0.6, NULL, 0, 0, 0),
 (32001, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (32001, 'S', NULL, 0.05, NULL, 0, 0, 0),
 (32002, 'C', 0.18, 0.23, NULL, 0, 0, 0),
 (32002, 'Si', 0.15, 0.35, NULL, 0, 0, 0),
 (32002, 'Mn', 0.3, 0.6, NULL, 0, 0, 0),
 (32002, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (32002, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (32003, 'C', 0.17, 0.23, NULL, 0, 0, 0),
 (32003, 'Si', 0.17, 0.37, NULL, 0, 0, 0),
 (32003, 'Mn', 0.35, 0.65, NULL, 0, 0, 0),
 (32003, 'P', NULL, 0.035, NULL, 0, 0, 0),
 (32003, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (32004, 'C', 0.17, 0.24, NULL, 0, 0, 0),
 (32004, 'Si', 0.17, 0.37, NULL, 0, 0, 0),
 (32004, 'Mn', 0.35, 0.65, NULL, 0, 0, 0);
INSERT INTO tabAnalyseFussnote (ID_AnalyseFussnote, ID_Analyse, ID_Element, Zeichen, Fussnote_D, Fussnote_F, Fussnote_E, Sortierung) VALUES
 (32000, 32000, 'Cr', 'a', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0.63 %.', 1),
 (32001, 32000, 'Mo', 'a', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0.63 %.', 2),
 (32002, 32000, 'Ni', 'a', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0.63 %.', 3);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (32000, 8, 0, 0, 1),  -- C22E, EN 10083-2
 (32001, 90, 0, 1, 1);  -- C22E, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (32000, 32000, 32007, 16),
 (32001, 32000, 32007, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (32000, 32000, 3, 2, 5, NULL, 16, 240, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 1),  -- ReH +N
 (32001, 32000, 1, 2, 5, NULL, 16, 430, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 2),  -- Rm +N
 (32002, 32000, 5, 2, 5, NULL, 16, 24, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 3),  -- A +N
 (32003, 32000, 3, 2, 5, 16, 100, 210, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4),  -- ReH +N
 (32004, 32000, 1, 2, 5, 16, 100, 410, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 5),  -- Rm +N
 (32005, 32000, 5, 2, 5, 16, 100, 25, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 6),  -- A +N
 (32006, 32000, 3, 2, 5, 100, 250, 210, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 7),  -- ReH +N
 (32007, 32000, 1, 2, 5, 100, 250, 400, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 8),  -- Rm +N
 (32008, 32000, 5, 2, 5, 100, 250, 25, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 9),  -- A +N
 (32009, 32000, 2, 3, 5, NULL, 16, 340, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 10),  -- Rp0.2 +QT
 (32010, 32000, 1, 3, 5, NULL, 16, 500, 650, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 11),  -- Rm +QT
 (32011, 32000, 5, 3, 5, NULL, 16, 20, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 12),  -- A +QT
 (32012, 32000, 6, 3, 5, NULL, 16, 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 13),  -- Z +QT
 (32013, 32000, 2, 3, 5, 16, 40, 290, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 14),  -- Rp0.2 +QT
 (32014, 32000, 1, 3, 5, 16, 40, 470, 620, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 15),  -- Rm +QT
 (32015, 32000, 5, 3, 5, 16, 40, 22, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 16),  -- A +QT
 (32016, 32000, 6, 3, 5, 16, 40, 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 17),  -- Z +QT
 (32017, 32000, 31, NULL, NULL, NULL, NULL, 880, 920, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4, 18),  -- normalizing
 (32018, 32000, 32, NULL, NULL, NULL, NULL, 860, 900, NULL, NULL, NULL, NULL, NULL, NULL, 2, 4, 19),  -- hardening
 (32019, 32000, 33, NULL, NULL, NULL, NULL, 550, 660, NULL, NULL, NULL, 60, NULL, 2, NULL, 4, 20),  -- tempering
 (32020, 32001, 20, NULL, NULL, NULL, NULL, 7.85, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 1),  -- density
 (32021, 32001, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2);  -- E
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (32000, 3, 'a'),
 (32000, 30000, 'b'),
 (32001, 30002, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (32000, 3),
 (32001, 3),
 (32002, 3),
 (32003, 3),
 (32004, 3),
 (32005, 3),
 (32006, 3),
 (32007, 3),
 (32008, 3),
 (32009, 3),
 (32010, 3),
 (32011, 3),
 (32012, 3),
 (32013, 3),
 (32014, 3),
 (32015, 3),
 (32016, 3),
 (32017, 30000),
 (32018, 30000),
 (32019, 30000),
 (32020, 30002),
 (32021, 30002);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (32000, 5, 'Teile geringer Festigkeit im Fahrzeug- und Maschinenbau, auch Schweißteile und einsatzgehärtete Teile.', 'Pièces peu sollicitées en construction automobile et mécanique, aussi pièces soudées et pièces cémentées.', 'Lightly stressed parts in vehicle and mechanical engineering, also welded and case-hardened parts.'),
 (32000, 6, 'Unlegierter Vergütungsstahl mit niedrigem Kohlenstoffgehalt und eingeschränktem Schwefelgehalt; gut schweißbar.', 'Acier non allié pour trempe et revenu à faible teneur en carbone et à teneur en soufre restreinte ; bonne soudabilité.', 'Low-carbon unalloyed quenching and tempering steel with restricted sulphur content; good weldability.');

-- 1.1181 C35E (EN 10083-2)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (32006, 16, 1011, 32006),
 (32007, 30, 11002, 32006),  -- C35E
 (32008, 7, 11002, 32006),  -- 1035
 (32009, 8, 11002, 32006),  -- S35C
 (32010, 9, 11002, 32006),  -- 35
 (32011, 10, 11002, 32006);  -- 35
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (32009, 32006, '1.1181', 'W', NULL),
 (32010, 32006, 'C35E', 'K', NULL),
 (32011, 32006, 'Ck 35', 'K', NULL),
 (32012, 32006, 'XC38H1', 'K', NULL),
 (32013, 32006, '1572', 'K', NULL),
 (32014, 32007, 'C35E', 'K', NULL),
 (32015, 32008, '1035', 'K', NULL),
 (32016, 32008, 'G10350', 'W', NULL),
 (32017, 32009, 'S35C', 'K', NULL),
 (32018, 32010, '35', 'K', NULL),
 (32019, 32011, '35', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (32021, 32009, 16, 8, 1),  -- 1.1181, EN 10083-2
 (32022, 32009, 1, 8, 2),  -- 1.1181, EN 10083-2
 (32023, 32009, 2, 8, 3),  -- 1.1181, EN 10083-2
 (32024, 32009, 3, 8, 4),  -- 1.1181, EN 10083-2
 (32025, 32009, 4, 8, 4),  -- 1.1181, EN 10083-2
 (32026, 32009, 5, 8, 4),  -- 1.1181, EN 10083-2
 (32027, 32009, 6, 8, 4),  -- 1.1181, EN 10083-2
 (32028, 32010, 16, 8, 1),  -- C35E, EN 10083-2
 (32029, 32010, 1, 8, 2),  -- C35E, EN 10083-2
 (32030, 32010, 2, 8, 3),  -- C35E, EN 10083-2
 (32031, 32010, 3, 8, 4),  -- C35E, EN 10083-2
 (32032, 32010, 4, 8, 4),  -- C35E, EN 10083-2
 (32033, 32010, 5, 8, 4),  -- C35E, EN 10083-2
 (32034, 32010, 6, 8, 4),  -- C35E, EN 10083-2
 (32035, 32011, 1, 30013, 6),  -- Ck 35, DIN 17200
 (32036, 32012, 2, 30022, 6),  -- XC38H1, NF A35-552
 (32037, 32013, 6, 30029, 6),  -- 1572, SS 14
 (32038, 32014, 30, 30007, 6),  -- C35E, ISO 683-1
 (32039, 32015, 7, 23, 5),  -- 1035, SAE J403
 (32040, 32016, 7, 23, 5),  -- G10350, SAE J403
 (32041, 32017, 8, 33, 5),  -- S35C, JIS G 4051
 (32042, 32018, 9, 43, 5),  -- 35, GB/T 699
 (32043, 32019, 10, 30043, 5);  -- 35, GOST 1050
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (32011, 'Frühere Bezeichnung nach DIN 17200 (zurückgezogen).', 'Ancienne désignation selon DIN 17200 (annulée).', 'Former designation according to DIN 17200 (withdrawn).'),
 (32012, 'Frühere Bezeichnung nach NF A35-552 (zurückgezogen).', 'Ancienne désignation selon NF A35-552 (annulée).', 'Former designation according to NF A35-552 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (32006, 16, 8, 1),  -- EN 10083-2
 (32007, 30, 30007, 1),  -- ISO 683-1
 (32008, 7, 23, 1),  -- SAE J403
 (32009, 8, 33, 1),  -- JIS G 4051
 (32010, 9, 43, 1),  -- GB/T 699
 (32011, 10, 30043, 1);  -- GOST 1050
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (32005, 32006, 16, 32010, 8, 'C35E (EN 10083-2)', 1),
 (32006, 32008, 7, 32015, 23, '1035 (SAE J403)', 1),
 (32007, 32009, 8, 32017, 33, 'S35C (JIS G 4051)', 1),
 (32008, 32010, 9, 32018, 43, '35 (GB/T 699)', 1),
 (32009, 32011, 10, 32019, 30043, '35 (GOST 1050)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (32005, 'C', 0.32, 0.39, NULL, 0, 0, 0),
 (32005, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (32005, 'Mn', 0.5, 0.8, NULL, 0, 0, 0),
 (32005, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (32005, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (32005, 'Cr', NULL, 0.4, NULL, 0, 0, 0),
 (32005, 'Mo', NULL, 0.1, NULL, 0, 0, 0),
 (32005, 'Ni', NULL, 0.4, NULL, 0, 0, 0),
 (32006, 'C', 0.32, 0.38, NULL, 0, 0, 0),
 (32006, 'Mn', 0.6, 0.9, NULL, 0, 0, 0),
 (32006, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (32006, 'S', NULL, 0.05, NULL, 0, 0, 0),
 (32007, 'C', 0.32, 0.38, NULL, 0, 0, 0),
 (32007, 'Si', 0.15, 0.35, NULL, 0, 0, 0),
 (32007, 'Mn', 0.6, 0.9, NULL, 0, 0, 0),
 (32007, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (32007, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (32008, 'C', 0.32, 0.39, NULL, 0, 0, 0),
 (32008, 'Si', 0.17, 0.37, NULL, 0, 0, 0),
 (32008, 'Mn', 0.5, 0.8, NULL, 0, 0, 0),
 (32008, 'P', NULL, 0.035, NULL, 0, 0, 0),
 (32008, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (32009, 'C', 0.32, 0.4, NULL, 0, 0, 0),
 (32009, 'Si', 0.17, 0.37, NULL, 0, 0, 0),
 (32009, 'Mn', 0.5, 0.8, NULL, 0, 0, 0);
INSERT INTO tabAnalyseFussnote (ID_AnalyseFussnote, ID_Analyse, ID_Element, Zeichen, Fussnote_D, Fussnote_F, Fussnote_E, Sortierung) VALUES
 (32003, 32005, 'Cr', 'a', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0.63 %.', 1),
 (32004, 32005, 'Mo', 'a', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0.63 %.', 2),
 (32005, 32005, 'Ni', 'a', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0.63 %.', 3);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (32002, 8, 0, 0, 1),  -- C35E, EN 10083-2
 (32003, 90, 0, 1, 1);  -- C35E, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (32002, 32006, 32028, 16),
 (32003, 32006, 32028, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (32022, 32002, 3, 2, 5, NULL, 16, 300, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 1),  -- ReH +N
 (32023, 32002, 1, 2, 5, NULL, 16, 550, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 2),  -- Rm +N
 (32024, 32002, 5, 2, 5, NULL, 16, 18, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 3),  -- A +N
 (32025, 32002, 3, 2, 5, 16, 100, 270, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4),  -- ReH +N
 (32026, 32002, 1, 2, 5, 16, 100, 520, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 5),  -- Rm +N
 (32027, 32002, 5, 2, 5, 16, 100, 19, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 6),  -- A +N
 (32028, 32002, 3, 2, 5, 100, 250, 245, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 7),  -- ReH +N
 (32029, 32002, 1, 2, 5, 100, 250, 500, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 8),  -- Rm +N
 (32030, 32002, 5, 2, 5, 100, 250, 19, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 9),  -- A +N
 (32031, 32002, 2, 3, 5, NULL, 16, 430, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 10),  -- Rp0.2 +QT
 (32032, 32002, 1, 3, 5, NULL, 16, 630, 780, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 11),  -- Rm +QT
 (32033, 32002, 5, 3, 5, NULL, 16, 17, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 12),  -- A +QT
 (32034, 32002, 6, 3, 5, NULL, 16, 40, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 13),  -- Z +QT
 (32035, 32002, 2, 3, 5, 16, 40, 380, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 14),  -- Rp0.2 +QT
 (32036, 32002, 1, 3, 5, 16, 40, 600, 750, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 15),  -- Rm +QT
 (32037, 32002, 5, 3, 5, 16, 40, 19, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 16),  -- A +QT
 (32038, 32002, 6, 3, 5, 16, 40, 45, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 17),  -- Z +QT
 (32039, 32002, 2, 3, 5, 40, 100, 320, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 18),  -- Rp0.2 +QT
 (32040, 32002, 1, 3, 5, 40, 100, 550, 700, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 19),  -- Rm +QT
 (32041, 32002, 5, 3, 5, 40, 100, 20, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 20),  -- A +QT
 (32042, 32002, 6, 3, 5, 40, 100, 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 21),  -- Z +QT
 (32043, 32002, 31, NULL, NULL, NULL, NULL, 860, 900, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4, 22),  -- normalizing
 (32044, 32002, 32, NULL, NULL, NULL, NULL, 840, 880, NULL, NULL, NULL, NULL, NULL, NULL, 6, 4, 23),  -- hardening
 (32045, 32002, 33, NULL, NULL, NULL, NULL, 550, 660, NULL, NULL, NULL, 60, NULL, 2, NULL, 4, 24),  -- tempering
 (32046, 32003, 20, NULL, NULL, NULL, NULL, 7.85, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 1),  -- density
 (32047, 32003, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2);  -- E
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (32002, 3, 'a'),
 (32002, 30000, 'b'),
 (32003, 30002, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (32022, 3),
 (32023, 3),
 (32024, 3),
 (32025, 3),
 (32026, 3),
 (32027, 3),
 (32028, 3),
 (32029, 3),
 (32030, 3),
 (32031, 3),
 (32032, 3),
 (32033, 3),
 (32034, 3),
 (32035, 3),
 (32036, 3),
 (32037, 3),
 (32038, 3),
 (32039, 3),
 (32040, 3),
 (32041, 3),
 (32042, 3),
 (32043, 30000),
 (32044, 30000),
 (32045, 30000),
 (32046, 30002),
 (32047, 30002);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (32006, 5, 'Mittel beanspruchte Teile im Fahrzeug- und Maschinenbau: Wellen, Achsen, Bolzen, Schmiedeteile.', 'Pièces moyennement sollicitées en construction automobile et mécanique : arbres, axes, boulons, pièces forgées.', 'Medium-stressed parts in vehicle and mechanical engineering: shafts, axles, bolts, forgings.');

-- 1.1191 C45E (EN 10083-2)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (32012, 16, 1011, 32012),
 (32013, 30, 11002, 32012);  -- C45E
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (32020, 32012, '1.1191', 'W', NULL),
 (32021, 32012, 'C45E', 'K', NULL),
 (32022, 32012, 'Ck 45', 'K', NULL),
 (32023, 32012, '080M46', 'K', NULL),
 (32024, 32012, '1672', 'K', NULL),
 (32025, 32013, 'C45E', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (32044, 32020, 16, 8, 1),  -- 1.1191, EN 10083-2
 (32045, 32020, 1, 8, 2),  -- 1.1191, EN 10083-2
 (32046, 32020, 2, 8, 3),  -- 1.1191, EN 10083-2
 (32047, 32020, 3, 8, 4),  -- 1.1191, EN 10083-2
 (32048, 32020, 4, 8, 4),  -- 1.1191, EN 10083-2
 (32049, 32020, 5, 8, 4),  -- 1.1191, EN 10083-2
 (32050, 32020, 6, 8, 4),  -- 1.1191, EN 10083-2
 (32051, 32021, 16, 8, 1),  -- C45E, EN 10083-2
 (32052, 32021, 1, 8, 2),  -- C45E, EN 10083-2
 (32053, 32021, 2, 8, 3),  -- C45E, EN 10083-2
 (32054, 32021, 3, 8, 4),  -- C45E, EN 10083-2
 (32055, 32021, 4, 8, 4),  -- C45E, EN 10083-2
 (32056, 32021, 5, 8, 4),  -- C45E, EN 10083-2
 (32057, 32021, 6, 8, 4),  -- C45E, EN 10083-2
 (32058, 32022, 1, 30013, 6),  -- Ck 45, DIN 17200
 (32059, 32023, 3, 30024, 6),  -- 080M46, BS 970-1
 (32060, 32024, 6, 30029, 6),  -- 1672, SS 14
 (32061, 32025, 30, 30007, 6);  -- C45E, ISO 683-1
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (32022, 'Frühere Bezeichnung nach DIN 17200 (zurückgezogen).', 'Ancienne désignation selon DIN 17200 (annulée).', 'Former designation according to DIN 17200 (withdrawn).'),
 (32023, 'Frühere Bezeichnung nach BS 970-1 (zurückgezogen).', 'Ancienne désignation selon BS 970-1 (annulée).', 'Former designation according to BS 970-1 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (32012, 16, 8, 1),  -- EN 10083-2
 (32013, 30, 30007, 1);  -- ISO 683-1
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (32010, 32012, 16, 32021, 8, 'C45E (EN 10083-2)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (32010, 'C', 0.42, 0.5, NULL, 0, 0, 0),
 (32010, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (32010, 'Mn', 0.5, 0.8, NULL, 0, 0, 0),
 (32010, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (32010, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (32010, 'Cr', NULL, 0.4, NULL, 0, 0, 0),
 (32010, 'Mo', NULL, 0.1, NULL, 0, 0, 0),
 (32010, 'Ni', NULL, 0.4, NULL, 0, 0, 0);
INSERT INTO tabAnalyseFussnote (ID_AnalyseFussnote, ID_Analyse, ID_Element, Zeichen, Fussnote_D, Fussnote_F, Fussnote_E, Sortierung) VALUES
 (32006, 32010, 'Cr', 'a', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0.63 %.', 1),
 (32007, 32010, 'Mo', 'a', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0.63 %.', 2),
 (32008, 32010, 'Ni', 'a', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0.63 %.', 3);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (32004, 8, 0, 0, 1),  -- C45E, EN 10083-2
 (32005, 90, 0, 1, 1);  -- C45E, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (32004, 32012, 32051, 16),
 (32005, 32012, 32051, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (32048, 32004, 3, 2, 5, NULL, 16, 340, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 1),  -- ReH +N
 (32049, 32004, 1, 2, 5, NULL, 16, 620, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 2),  -- Rm +N
 (32050, 32004, 5, 2, 5, NULL, 16, 14, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 3),  -- A +N
 (32051, 32004, 3, 2, 5, 16, 100, 305, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4),  -- ReH +N
 (32052, 32004, 1, 2, 5, 16, 100, 580, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 5),  -- Rm +N
 (32053, 32004, 5, 2, 5, 16, 100, 16, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 6),  -- A +N
 (32054, 32004, 3, 2, 5, 100, 250, 275, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 7),  -- ReH +N
 (32055, 32004, 1, 2, 5, 100, 250, 560, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 8),  -- Rm +N
 (32056, 32004, 5, 2, 5, 100, 250, 16, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 9),  -- A +N
 (32057, 32004, 2, 3, 5, NULL, 16, 490, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 10),  -- Rp0.2 +QT
 (32058, 32004, 1, 3, 5, NULL, 16, 700, 850, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 11),  -- Rm +QT
 (32059, 32004, 5, 3, 5, NULL, 16, 14, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 12),  -- A +QT
 (32060, 32004, 6, 3, 5, NULL, 16, 35, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 13),  -- Z +QT
 (32061, 32004, 2, 3, 5, 16, 40, 430, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 14),  -- Rp0.2 +QT
 (32062, 32004, 1, 3, 5, 16, 40, 650, 800, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 15),  -- Rm +QT
 (32063, 32004, 5, 3, 5, 16, 40, 16, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 16),  -- A +QT
 (32064, 32004, 6, 3, 5, 16, 40, 40, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 17),  -- Z +QT
 (32065, 32004, 2, 3, 5, 40, 100, 370, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 18),  -- Rp0.2 +QT
 (32066, 32004, 1, 3, 5, 40, 100, 630, 780, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 19),  -- Rm +QT
 (32067, 32004, 5, 3, 5, 40, 100, 17, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 20),  -- A +QT
 (32068, 32004, 6, 3, 5, 40, 100, 45, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 21),  -- Z +QT
 (32069, 32004, 8, 4, NULL, NULL, NULL, NULL, 207, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 22),  -- HB +A
 (32070, 32004, 31, NULL, NULL, NULL, NULL, 840, 880, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4, 23),  -- normalizing
 (32071, 32004, 32, NULL, NULL, NULL, NULL, 820, 860, NULL, NULL, NULL, NULL, NULL, NULL, 6, 4, 24),  -- hardening
 (32072, 32004, 33, NULL, NULL, NULL, NULL, 550, 660, NULL, NULL, NULL, 60, NULL, 2, NULL, 4, 25),  -- tempering
 (32073, 32005, 20, NULL, NULL, NULL, NULL, 7.85, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 1),  -- density
 (32074, 32005, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2);  -- E
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (32004, 3, 'a'),
 (32004, 30000, 'b'),
 (32005, 30002, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (32048, 3),
 (32049, 3),
 (32050, 3),
 (32051, 3),
 (32052, 3),
 (32053, 3),
 (32054, 3),
 (32055, 3),
 (32056, 3),
 (32057, 3),
 (32058, 3),
 (32059, 3),
 (32060, 3),
 (32061, 3),
 (32062, 3),
 (32063, 3),
 (32064, 3),
 (32065, 3),
 (32066, 3),
 (32067, 3),
 (32068, 3),
 (32070, 30000),
 (32071, 30000),
 (32072, 30000),
 (32073, 30002),
 (32074, 30002);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (32012, 5, 'Wellen, Achsen, Zahnräder, Kurbeln, Spindeln und Schmiedeteile mittlerer Beanspruchung.', 'Arbres, axes, engrenages, manivelles, broches et pièces forgées moyennement sollicités.', 'Shafts, axles, gears, cranks, spindles and forgings of medium stress.'),
 (32012, 6, 'Edelstahl-Variante des C45 mit eingeschränktem Schwefelgehalt; flamm- und induktionshärtbar.', 'Variante acier spécial du C45 à teneur en soufre restreinte ; apte à la trempe à la flamme et par induction.', 'Special-steel variant of C45 with restricted sulphur content; suitable for flame and induction hardening.');

-- 1.1221 C60E (EN 10083-2)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (32014, 16, 30012, 32014),
 (32015, 30, 11002, 32014),  -- C60E
 (32016, 7, 11002, 32014),  -- 1060
 (32017, 8, 11002, 32014),  -- S58C
 (32018, 9, 11002, 32014),  -- 60
 (32019, 10, 11002, 32014);  -- 60
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (32026, 32014, '1.1221', 'W', NULL),
 (32027, 32014, 'C60E', 'K', NULL),
 (32028, 32014, 'Ck 60', 'K', NULL),
 (32029, 32015, 'C60E', 'K', NULL),
 (32030, 32016, '1060', 'K', NULL),
 (32031, 32016, 'G10600', 'W', NULL),
 (32032, 32017, 'S58C', 'K', NULL),
 (32033, 32018, '60', 'K', NULL),
 (32034, 32019, '60', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (32062, 32026, 16, 8, 1),  -- 1.1221, EN 10083-2
 (32063, 32026, 1, 8, 2),  -- 1.1221, EN 10083-2
 (32064, 32026, 2, 8, 3),  -- 1.1221, EN 10083-2
 (32065, 32026, 3, 8, 4),  -- 1.1221, EN 10083-2
 (32066, 32026, 4, 8, 4),  -- 1.1221, EN 10083-2
 (32067, 32026, 5, 8, 4),  -- 1.1221, EN 10083-2
 (32068, 32026, 6, 8, 4),  -- 1.1221, EN 10083-2
 (32069, 32027, 16, 8, 1),  -- C60E, EN 10083-2
 (32070, 32027, 1, 8, 2),  -- C60E, EN 10083-2
 (32071, 32027, 2, 8, 3),  -- C60E, EN 10083-2
 (32072, 32027, 3, 8, 4),  -- C60E, EN 10083-2
 (32073, 32027, 4, 8, 4),  -- C60E, EN 10083-2
 (32074, 32027, 5, 8, 4),  -- C60E, EN 10083-2
 (32075, 32027, 6, 8, 4),  -- C60E, EN 10083-2
 (32076, 32028, 1, 30013, 6),  -- Ck 60, DIN 17200
 (32077, 32029, 30, 30007, 6),  -- C60E, ISO 683-1
 (32078, 32030, 7, 23, 5),  -- 1060, SAE J403
 (32079, 32031, 7, 23, 5),  -- G10600, SAE J403
 (32080, 32032, 8, 33, 5),  -- S58C, JIS G 4051
 (32081, 32033, 9, 43, 5),  -- 60, GB/T 699
 (32082, 32034, 10, 30043, 5);  -- 60, GOST 1050
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (32028, 'Frühere Bezeichnung nach DIN 17200 (zurückgezogen).', 'Ancienne désignation selon DIN 17200 (annulée).', 'Former designation according to DIN 17200 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (32014, 16, 8, 1),  -- EN 10083-2
 (32015, 30, 30007, 1),  -- ISO 683-1
 (32016, 7, 23, 1),  -- SAE J403
 (32017, 8, 33, 1),  -- JIS G 4051
 (32018, 9, 43, 1),  -- GB/T 699
 (32019, 10, 30043, 1);  -- GOST 1050
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (32011, 32014, 16, 32027, 8, 'C60E (EN 10083-2)', 1),
 (32012, 32016, 7, 32030, 23, '1060 (SAE J403)', 1),
 (32013, 32017, 8, 32032, 33, 'S58C (JIS G 4051)', 1),
 (32014, 32018, 9, 32033, 43, '60 (GB/T 699)', 1),
 (32015, 32019, 10, 32034, 30043, '60 (GOST 1050)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (32011, 'C', 0.57, 0.65, NULL, 0, 0, 0),
 (32011, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (32011, 'Mn', 0.6, 0.9, NULL, 0, 0, 0),
 (32011, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (32011, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (32011, 'Cr', NULL, 0.4, NULL, 0, 0, 0),
 (32011, 'Mo', NULL, 0.1, NULL, 0, 0, 0),
 (32011, 'Ni', NULL, 0.4, NULL, 0, 0, 0),
 (32012, 'C', 0.55, 0.65, NULL, 0, 0, 0),
 (32012, 'Mn', 0.6, 0.9, NULL, 0, 0, 0),
 (32012, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (32012, 'S', NULL, 0.05, NULL, 0, 0, 0),
 (32013, 'C', 0.55, 0.61, NULL, 0, 0, 0),
 (32013, 'Si', 0.15, 0.35, NULL, 0, 0, 0),
 (32013, 'Mn', 0.6, 0.9, NULL, 0, 0, 0),
 (32013, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (32013, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (32014, 'C', 0.57, 0.65, NULL, 0, 0, 0),
 (32014, 'Si', 0.17, 0.37, NULL, 0, 0, 0),
 (32014, 'Mn', 0.5, 0.8, NULL, 0, 0, 0),
 (32014, 'P', NULL, 0.035, NULL, 0, 0, 0),
 (32014, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (32015, 'C', 0.57, 0.65, NULL, 0, 0, 0),
 (32015, 'Si', 0.17, 0.37, NULL, 0, 0, 0),
 (32015, 'Mn', 0.5, 0.8, NULL, 0, 0, 0);
INSERT INTO tabAnalyseFussnote (ID_AnalyseFussnote, ID_Analyse, ID_Element, Zeichen, Fussnote_D, Fussnote_F, Fussnote_E, Sortierung) VALUES
 (32009, 32011, 'Cr', 'a', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0.63 %.', 1),
 (32010, 32011, 'Mo', 'a', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0.63 %.', 2),
 (32011, 32011, 'Ni', 'a', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0.63 %.', 3);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (32006, 8, 0, 0, 1),  -- C60E, EN 10083-2
 (32007, 90, 0, 1, 1);  -- C60E, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (32006, 32014, 32069, 16),
 (32007, 32014, 32069, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (32075, 32006, 3, 2, 5, NULL, 16, 380, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 1),  -- ReH +N
 (32076, 32006, 1, 2, 5, NULL, 16, 710, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 2),  -- Rm +N
 (32077, 32006, 5, 2, 5, NULL, 16, 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 3),  -- A +N
 (32078, 32006, 3, 2, 5, 16, 100, 340, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4),  -- ReH +N
 (32079, 32006, 1, 2, 5, 16, 100, 670, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 5),  -- Rm +N
 (32080, 32006, 5, 2, 5, 16, 100, 11, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 6),  -- A +N
 (32081, 32006, 3, 2, 5, 100, 250, 310, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 7),  -- ReH +N
 (32082, 32006, 1, 2, 5, 100, 250, 650, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 8),  -- Rm +N
 (32083, 32006, 5, 2, 5, 100, 250, 11, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 9),  -- A +N
 (32084, 32006, 2, 3, 5, NULL, 16, 580, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 10),  -- Rp0.2 +QT
 (32085, 32006, 1, 3, 5, NULL, 16, 850, 1000, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 11),  -- Rm +QT
 (32086, 32006, 5, 3, 5, NULL, 16, 11, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 12),  -- A +QT
 (32087, 32006, 6, 3, 5, NULL, 16, 25, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 13),  -- Z +QT
 (32088, 32006, 2, 3, 5, 16, 40, 520, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 14),  -- Rp0.2 +QT
 (32089, 32006, 1, 3, 5, 16, 40, 800, 950, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 15),  -- Rm +QT
 (32090, 32006, 5, 3, 5, 16, 40, 13, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 16),  -- A +QT
 (32091, 32006, 6, 3, 5, 16, 40, 30, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 17),  -- Z +QT
 (32092, 32006, 2, 3, 5, 40, 100, 450, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 18),  -- Rp0.2 +QT
 (32093, 32006, 1, 3, 5, 40, 100, 750, 900, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 19),  -- Rm +QT
 (32094, 32006, 5, 3, 5, 40, 100, 14, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 20),  -- A +QT
 (32095, 32006, 6, 3, 5, 40, 100, 35, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 21),  -- Z +QT
 (32096, 32006, 8, 4, NULL, NULL, NULL, NULL, 241, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 22),  -- HB +A
 (32097, 32006, 31, NULL, NULL, NULL, NULL, 820, 860, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4, 23),  -- normalizing
 (32098, 32006, 32, NULL, NULL, NULL, NULL, 800, 840, NULL, NULL, NULL, NULL, NULL, NULL, 6, 4, 24),  -- hardening
 (32099, 32006, 33, NULL, NULL, NULL, NULL, 550, 660, NULL, NULL, NULL, 60, NULL, 2, NULL, 4, 25),  -- tempering
 (32100, 32007, 20, NULL, NULL, NULL, NULL, 7.85, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 1),  -- density
 (32101, 32007, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2);  -- E
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (32006, 3, 'a'),
 (32006, 30000, 'b'),
 (32007, 30002, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (32075, 3),
 (32076, 3),
 (32077, 3),
 (32078, 3),
 (32079, 3),
 (32080, 3),
 (32081, 3),
 (32082, 3),
 (32083, 3),
 (32084, 3),
 (32085, 3),
 (32086, 3),
 (32087, 3),
 (32088, 3),
 (32089, 3),
 (32090, 3),
 (32091, 3),
 (32092, 3),
 (32093, 3),
 (32094, 3),
 (32095, 3),
 (32097, 30000),
 (32098, 30000),
 (32099, 30000),
 (32100, 30002),
 (32101, 30002);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (32014, 5, 'Verschleißbeanspruchte Teile: Zahnräder, Nocken, Kupplungsteile, einfache Federn, landwirtschaftliche Geräte.', 'Pièces soumises à l''usure : engrenages, cames, pièces d''accouplement, ressorts simples, machines agricoles.', 'Wear-stressed parts: gears, cams, coupling parts, simple springs, agricultural implements.');

-- 1.1170 28Mn6 (EN 10083-2)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (32020, 16, 1011, 32020),
 (32021, 30, 11002, 32020),  -- 28Mn6
 (32022, 7, 11002, 32020);  -- 1330
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (32035, 32020, '1.1170', 'W', NULL),
 (32036, 32020, '28Mn6', 'K', NULL),
 (32037, 32021, '28Mn6', 'K', NULL),
 (32038, 32022, '1330', 'K', NULL),
 (32039, 32022, 'G13300', 'W', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (32083, 32035, 16, 8, 1),  -- 1.1170, EN 10083-2
 (32084, 32035, 1, 8, 2),  -- 1.1170, EN 10083-2
 (32085, 32035, 2, 8, 3),  -- 1.1170, EN 10083-2
 (32086, 32035, 3, 8, 4),  -- 1.1170, EN 10083-2
 (32087, 32035, 4, 8, 4),  -- 1.1170, EN 10083-2
 (32088, 32035, 5, 8, 4),  -- 1.1170, EN 10083-2
 (32089, 32035, 6, 8, 4),  -- 1.1170, EN 10083-2
 (32090, 32036, 16, 8, 1),  -- 28Mn6, EN 10083-2
 (32091, 32036, 1, 8, 2),  -- 28Mn6, EN 10083-2
 (32092, 32036, 2, 8, 3),  -- 28Mn6, EN 10083-2
 (32093, 32036, 3, 8, 4),  -- 28Mn6, EN 10083-2
 (32094, 32036, 4, 8, 4),  -- 28Mn6, EN 10083-2
 (32095, 32036, 5, 8, 4),  -- 28Mn6, EN 10083-2
 (32096, 32036, 6, 8, 4),  -- 28Mn6, EN 10083-2
 (32097, 32037, 30, 30007, 6),  -- 28Mn6, ISO 683-1
 (32098, 32038, 7, 24, 5),  -- 1330, SAE J404
 (32099, 32039, 7, 24, 5);  -- G13300, SAE J404
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (32020, 16, 8, 1),  -- EN 10083-2
 (32021, 30, 30007, 1),  -- ISO 683-1
 (32022, 7, 24, 1);  -- SAE J404
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (32016, 32020, 16, 32036, 8, '28Mn6 (EN 10083-2)', 1),
 (32017, 32022, 7, 32038, 24, '1330 (SAE J404)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (32016, 'C', 0.25, 0.32, NULL, 0, 0, 0),
 (32016, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (32016, 'Mn', 1.3, 1.65, NULL, 0, 0, 0),
 (32016, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (32016, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (32016, 'Cr', NULL, 0.4, NULL, 0, 0, 0),
 (32016, 'Mo', NULL, 0.1, NULL, 0, 0, 0),
 (32016, 'Ni', NULL, 0.4, NULL, 0, 0, 0),
 (32017, 'C', 0.28, 0.33, NULL, 0, 0, 0),
 (32017, 'Mn', 1.6, 1.9, NULL, 0, 0, 0),
 (32017, 'Si', 0.15, 0.35, NULL, 0, 0, 0),
 (32017, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (32017, 'S', NULL, 0.04, NULL, 0, 0, 0);
INSERT INTO tabAnalyseFussnote (ID_AnalyseFussnote, ID_Analyse, ID_Element, Zeichen, Fussnote_D, Fussnote_F, Fussnote_E, Sortierung) VALUES
 (32012, 32016, 'Cr', 'a', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0.63 %.', 1),
 (32013, 32016, 'Mo', 'a', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0.63 %.', 2),
 (32014, 32016, 'Ni', 'a', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0,63 %.', 'Cr + Mo + Ni ≤ 0.63 %.', 3);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (32008, 8, 0, 0, 1),  -- 28Mn6, EN 10083-2
 (32009, 90, 0, 1, 1);  -- 28Mn6, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (32008, 32020, 32090, 16),
 (32009, 32020, 32090, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (32102, 32008, 3, 2, 5, NULL, 16, 345, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 1),  -- ReH +N
 (32103, 32008, 1, 2, 5, NULL, 16, 630, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 2),  -- Rm +N
 (32104, 32008, 5, 2, 5, NULL, 16, 17, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 3),  -- A +N
 (32105, 32008, 3, 2, 5, 16, 100, 310, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4),  -- ReH +N
 (32106, 32008, 1, 2, 5, 16, 100, 600, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 5),  -- Rm +N
 (32107, 32008, 5, 2, 5, 16, 100, 18, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 6),  -- A +N
 (32108, 32008, 3, 2, 5, 100, 250, 290, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 7),  -- ReH +N
 (32109, 32008, 1, 2, 5, 100, 250, 590, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 8),  -- Rm +N
 (32110, 32008, 5, 2, 5, 100, 250, 18, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 9),  -- A +N
 (32111, 32008, 2, 3, 5, NULL, 16, 590, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 10),  -- Rp0.2 +QT
 (32112, 32008, 1, 3, 5, NULL, 16, 800, 950, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 11),  -- Rm +QT
 (32113, 32008, 5, 3, 5, NULL, 16, 13, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 12),  -- A +QT
 (32114, 32008, 6, 3, 5, NULL, 16, 40, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 13),  -- Z +QT
 (32115, 32008, 2, 3, 5, 16, 40, 490, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 14),  -- Rp0.2 +QT
 (32116, 32008, 1, 3, 5, 16, 40, 700, 850, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 15),  -- Rm +QT
 (32117, 32008, 5, 3, 5, 16, 40, 15, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 16),  -- A +QT
 (32118, 32008, 6, 3, 5, 16, 40, 45, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 17),  -- Z +QT
 (32119, 32008, 2, 3, 5, 40, 100, 440, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 18),  -- Rp0.2 +QT
 (32120, 32008, 1, 3, 5, 40, 100, 650, 800, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 19),  -- Rm +QT
 (32121, 32008, 5, 3, 5, 40, 100, 16, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 20),  -- A +QT
 (32122, 32008, 6, 3, 5, 40, 100, 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 21),  -- Z +QT
 (32123, 32008, 31, NULL, NULL, NULL, NULL, 850, 890, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4, 22),  -- normalizing
 (32124, 32008, 32, NULL, NULL, NULL, NULL, 830, 870, NULL, NULL, NULL, NULL, NULL, NULL, 6, 4, 23),  -- hardening
 (32125, 32008, 33, NULL, NULL, NULL, NULL, 540, 680, NULL, NULL, NULL, 60, NULL, 2, NULL, 4, 24),  -- tempering
 (32126, 32009, 20, NULL, NULL, NULL, NULL, 7.85, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 1),  -- density
 (32127, 32009, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2);  -- E
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (32008, 3, 'a'),
 (32008, 30000, 'b'),
 (32009, 30002, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (32102, 3),
 (32103, 3),
 (32104, 3),
 (32105, 3),
 (32106, 3),
 (32107, 3),
 (32108, 3),
 (32109, 3),
 (32110, 3),
 (32111, 3),
 (32112, 3),
 (32113, 3),
 (32114, 3),
 (32115, 3),
 (32116, 3),
 (32117, 3),
 (32118, 3),
 (32119, 3),
 (32120, 3),
 (32121, 3),
 (32122, 3),
 (32123, 30000),
 (32124, 30000),
 (32125, 30000),
 (32126, 30002),
 (32127, 30002);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (32020, 5, 'Teile mittlerer Festigkeit im Fahrzeugbau: Achsschenkel, Hebel, Schrauben, Schmiedeteile.', 'Pièces de résistance moyenne en construction automobile : fusées d''essieu, leviers, vis, pièces forgées.', 'Medium-strength parts in vehicle construction: stub axles, levers, bolts, forgings.');

-- 1.7033 34Cr4 (EN 10083-3)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (32023, 16, 1070, 32023),
 (32024, 30, 11002, 32023),  -- 34Cr4
 (32025, 7, 11002, 32023),  -- 5132
 (32026, 8, 11002, 32023),  -- SCr430
 (32027, 10, 11002, 32023);  -- 35Х
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (32040, 32023, '1.7033', 'W', NULL),
 (32041, 32023, '34Cr4', 'K', NULL),
 (32042, 32023, '32C4', 'K', NULL),
 (32043, 32023, '530A32', 'K', NULL),
 (32044, 32024, '34Cr4', 'K', NULL),
 (32045, 32025, '5132', 'K', NULL),
 (32046, 32025, 'G51320', 'W', NULL),
 (32047, 32026, 'SCr430', 'K', NULL),
 (32048, 32027, '35Х', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (32100, 32040, 16, 9, 1),  -- 1.7033, EN 10083-3
 (32101, 32040, 1, 9, 2),  -- 1.7033, EN 10083-3
 (32102, 32040, 2, 9, 3),  -- 1.7033, EN 10083-3
 (32103, 32040, 3, 9, 4),  -- 1.7033, EN 10083-3
 (32104, 32040, 4, 9, 4),  -- 1.7033, EN 10083-3
 (32105, 32040, 5, 9, 4),  -- 1.7033, EN 10083-3
 (32106, 32040, 6, 9, 4),  -- 1.7033, EN 10083-3
 (32107, 32041, 16, 9, 1),  -- 34Cr4, EN 10083-3
 (32108, 32041, 1, 9, 2),  -- 34Cr4, EN 10083-3
 (32109, 32041, 2, 9, 3),  -- 34Cr4, EN 10083-3
 (32110, 32041, 3, 9, 4),  -- 34Cr4, EN 10083-3
 (32111, 32041, 4, 9, 4),  -- 34Cr4, EN 10083-3
 (32112, 32041, 5, 9, 4),  -- 34Cr4, EN 10083-3
 (32113, 32041, 6, 9, 4),  -- 34Cr4, EN 10083-3
 (32114, 32042, 2, 30022, 6),  -- 32C4, NF A35-552
 (32115, 32043, 3, 30024, 6),  -- 530A32, BS 970-1
 (32116, 32044, 30, 30008, 6),  -- 34Cr4, ISO 683-2
 (32117, 32045, 7, 24, 5),  -- 5132, SAE J404
 (32118, 32046, 7, 24, 5),  -- G51320, SAE J404
 (32119, 32047, 8, 32, 5),  -- SCr430, JIS G 4053
 (32120, 32048, 10, 30044, 5);  -- 35Х, GOST 4543
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (32042, 'Frühere Bezeichnung nach NF A35-552 (zurückgezogen).', 'Ancienne désignation selon NF A35-552 (annulée).', 'Former designation according to NF A35-552 (withdrawn).'),
 (32043, 'Frühere Bezeichnung nach BS 970-1 (zurückgezogen).', 'Ancienne désignation selon BS 970-1 (annulée).', 'Former designation according to BS 970-1 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (32023, 16, 9, 1),  -- EN 10083-3
 (32024, 30, 30008, 1),  -- ISO 683-2
 (32025, 7, 24, 1),  -- SAE J404
 (32026, 8, 32, 1),  -- JIS G 4053
 (32027, 10, 30044, 1);  -- GOST 4543
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (32018, 32023, 16, 32041, 9, '34Cr4 (EN 10083-3)', 1),
 (32019, 32025, 7, 32045, 24, '5132 (SAE J404)', 1),
 (32020, 32026, 8, 32047, 32, 'SCr430 (JIS G 4053)', 1),
 (32021, 32027, 10, 32048, 30044, '35Х (GOST 4543)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (32018, 'C', 0.3, 0.37, NULL, 0, 0, 0),
 (32018, 'Mn', 0.6, 0.9, NULL, 0, 0, 0),
 (32018, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (32018, 'P', NULL, 0.025, NULL, 0, 0, 0),
 (32018, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (32018, 'Cr', 0.9, 1.2, NULL, 0, 0, 0),
 (32019, 'C', 0.3, 0.35, NULL, 0, 0, 0),
 (32019, 'Mn', 0.6, 0.8, NULL, 0, 0, 0),
 (32019, 'Si', 0.15, 0.35, NULL, 0, 0, 0),
 (32019, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (32019, 'S', NULL, 0.04, NULL, 0, 0, 0),
 (32019, 'Cr', 0.75, 1.0, NULL, 0, 0, 0),
 (32020, 'C', 0.28, 0.33, NULL, 0, 0, 0),
 (32020, 'Si', 0.15, 0.35, NULL, 0, 0, 0),
 (32020, 'Mn', 0.6, 0.9, NULL, 0, 0, 0),
 (32020, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (32020, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (32020, 'Cr', 0.9, 1.2, NULL, 0, 0, 0),
 (32021, 'C', 0.31, 0.39, NULL, 0, 0, 0),
 (32021, 'Si', 0.17, 0.37, NULL, 0, 0, 0),
 (32021, 'Mn', 0.5, 0.8, NULL, 0, 0, 0),
 (32021, 'Cr', 0.8, 1.1, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (32010, 9, 0, 0, 1),  -- 34Cr4, EN 10083-3
 (32011, 90, 0, 1, 1);  -- 34Cr4, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (32010, 32023, 32107, 16),
 (32011, 32023, 32107, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (32128, 32010, 2, 3, 5, NULL, 16, 700, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 1),  -- Rp0.2 +QT
 (32129, 32010, 1, 3, 5, NULL, 16, 900, 1100, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 2),  -- Rm +QT
 (32130, 32010, 5, 3, 5, NULL, 16, 12, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 3),  -- A +QT
 (32131, 32010, 6, 3, 5, NULL, 16, 35, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4),  -- Z +QT
 (32132, 32010, 2, 3, 5, 16, 40, 590, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 5),  -- Rp0.2 +QT
 (32133, 32010, 1, 3, 5, 16, 40, 800, 950, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 6),  -- Rm +QT
 (32134, 32010, 5, 3, 5, 16, 40, 14, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 7),  -- A +QT
 (32135, 32010, 6, 3, 5, 16, 40, 40, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 8),  -- Z +QT
 (32136, 32010, 2, 3, 5, 40, 100, 460, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 9),  -- Rp0.2 +QT
 (32137, 32010, 1, 3, 5, 40, 100, 700, 850, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 10),  -- Rm +QT
 (32138, 32010, 5, 3, 5, 40, 100, 15, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 11),  -- A +QT
 (32139, 32010, 6, 3, 5, 40, 100, 45, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 12),  -- Z +QT
 (32140, 32010, 8, 4, NULL, NULL, NULL, NULL, 223, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 13),  -- HB +A
 (32141, 32010, 32, NULL, NULL, NULL, NULL, 830, 870, NULL, NULL, NULL, NULL, NULL, NULL, 6, 4, 14),  -- hardening
 (32142, 32010, 33, NULL, NULL, NULL, NULL, 540, 680, NULL, NULL, NULL, 60, NULL, 2, NULL, 4, 15),  -- tempering
 (32143, 32011, 20, NULL, NULL, NULL, NULL, 7.85, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 1),  -- density
 (32144, 32011, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2);  -- E
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (32010, 3, 'a'),
 (32010, 30000, 'b'),
 (32011, 30002, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (32128, 3),
 (32129, 3),
 (32130, 3),
 (32131, 3),
 (32132, 3),
 (32133, 3),
 (32134, 3),
 (32135, 3),
 (32136, 3),
 (32137, 3),
 (32138, 3),
 (32139, 3),
 (32141, 30000),
 (32142, 30000),
 (32143, 30002),
 (32144, 30002);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (32023, 5, 'Teile mittlerer Festigkeit im Fahrzeug- und Maschinenbau: Achsen, Wellen, Lenkungsteile, Schrauben.', 'Pièces de résistance moyenne en construction automobile et mécanique : essieux, arbres, pièces de direction, vis.', 'Medium-strength parts in vehicle and mechanical engineering: axles, shafts, steering parts, bolts.');

-- 1.7035 41Cr4 (EN 10083-3)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (32028, 16, 1070, 32028),
 (32029, 30, 11002, 32028),  -- 41Cr4
 (32030, 7, 11002, 32028),  -- 5140
 (32031, 8, 11002, 32028),  -- SCr440
 (32032, 9, 11002, 32028),  -- 40Cr
 (32033, 10, 11002, 32028);  -- 40Х
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (32049, 32028, '1.7035', 'W', NULL),
 (32050, 32028, '41Cr4', 'K', NULL),
 (32051, 32028, '42C4', 'K', NULL),
 (32052, 32028, '530M40', 'K', NULL),
 (32053, 32029, '41Cr4', 'K', NULL),
 (32054, 32030, '5140', 'K', NULL),
 (32055, 32030, 'G51400', 'W', NULL),
 (32056, 32031, 'SCr440', 'K', NULL),
 (32057, 32032, '40Cr', 'K', NULL),
 (32058, 32033, '40Х', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (32121, 32049, 16, 9, 1),  -- 1.7035, EN 10083-3
 (32122, 32049, 1, 9, 2),  -- 1.7035, EN 10083-3
 (32123, 32049, 2, 9, 3),  -- 1.7035, EN 10083-3
 (32124, 32049, 3, 9, 4),  -- 1.7035, EN 10083-3
 (32125, 32049, 4, 9, 4),  -- 1.7035, EN 10083-3
 (32126, 32049, 5, 9, 4),  -- 1.7035, EN 10083-3
 (32127, 32049, 6, 9, 4),  -- 1.7035, EN 10083-3
 (32128, 32050, 16, 9, 1),  -- 41Cr4, EN 10083-3
 (32129, 32050, 1, 9, 2),  -- 41Cr4, EN 10083-3
 (32130, 32050, 2, 9, 3),  -- 41Cr4, EN 10083-3
 (32131, 32050, 3, 9, 4),  -- 41Cr4, EN 10083-3
 (32132, 32050, 4, 9, 4),  -- 41Cr4, EN 10083-3
 (32133, 32050, 5, 9, 4),  -- 41Cr4, EN 10083-3
 (32134, 32050, 6, 9, 4),  -- 41Cr4, EN 10083-3
 (32135, 32051, 2, 30022, 6),  -- 42C4, NF A35-552
 (32136, 32052, 3, 30024, 6),  -- 530M40, BS 970-1
 (32137, 32053, 30, 30008, 6),  -- 41Cr4, ISO 683-2
 (32138, 32054, 7, 24, 5),  -- 5140, SAE J404
 (32139, 32055, 7, 24, 5),  -- G51400, SAE J404
 (32140, 32056, 8, 32, 5),  -- SCr440, JIS G 4053
 (32141, 32057, 9, 42, 5),  -- 40Cr, GB/T 3077
 (32142, 32058, 10, 30044, 5);  -- 40Х, GOST 4543
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (32051, 'Frühere Bezeichnung nach NF A35-552 (zurückgezogen).', 'Ancienne désignation selon NF A35-552 (annulée).', 'Former designation according to NF A35-552 (withdrawn).'),
 (32052, 'Frühere Bezeichnung nach BS 970-1 (zurückgezogen).', 'Ancienne désignation selon BS 970-1 (annulée).', 'Former designation according to BS 970-1 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (32028, 16, 9, 1),  -- EN 10083-3
 (32029, 30, 30008, 1),  -- ISO 683-2
 (32030, 7, 24, 1),  -- SAE J404
 (32031, 8, 32, 1),  -- JIS G 4053
 (32032, 9, 42, 1),  -- GB/T 3077
 (32033, 10, 30044, 1);  -- GOST 4543
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (32022, 32028, 16, 32050, 9, '41Cr4 (EN 10083-3)', 1),
 (32023, 32030, 7, 32054, 24, '5140 (SAE J404)', 1),
 (32024, 32031, 8, 32056, 32, 'SCr440 (JIS G 4053)', 1),
 (32025, 32032, 9, 32057, 42, '40Cr (GB/T 3077)', 1),
 (32026, 32033, 10, 32058, 30044, '40Х (GOST 4543)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (32022, 'C', 0.38, 0.45, NULL, 0, 0, 0),
 (32022, 'Mn', 0.6, 0.9, NULL, 0, 0, 0),
 (32022, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (32022, 'P', NULL, 0.025, NULL, 0, 0, 0),
 (32022, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (32022, 'Cr', 0.9, 1.2, NULL, 0, 0, 0),
 (32023, 'C', 0.38, 0.43, NULL, 0, 0, 0),
 (32023, 'Mn', 0.7, 0.9, NULL, 0, 0, 0),
 (32023, 'Si', 0.15, 0.35, NULL, 0, 0, 0),
 (32023, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (32023, 'S', NULL, 0.04, NULL, 0, 0, 0),
 (32023, 'Cr', 0.7, 0.9, NULL, 0, 0, 0),
 (32024, 'C', 0.38, 0.43, NULL, 0, 0, 0),
 (32024, 'Si', 0.15, 0.35, NULL, 0, 0, 0),
 (32024, 'Mn', 0.6, 0.9, NULL, 0, 0, 0),
 (32024, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (32024, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (32024, 'Cr', 0.9, 1.2, NULL, 0, 0, 0),
 (32025, 'C', 0.37, 0.44, NULL, 0, 0, 0),
 (32025, 'Si', 0.17, 0.37, NULL, 0, 0, 0),
 (32025, 'Mn', 0.5, 0.8, NULL, 0, 0, 0),
 (32025, 'Cr', 0.8, 1.1, NULL, 0, 0, 0),
 (32026, 'C', 0.36, 0.44, NULL, 0, 0, 0),
 (32026, 'Si', 0.17, 0.37, NULL, 0, 0, 0),
 (32026, 'Mn', 0.5, 0.8, NULL, 0, 0, 0),
 (32026, 'Cr', 0.8, 1.1, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (32012, 9, 0, 0, 1),  -- 41Cr4, EN 10083-3
 (32013, 90, 0, 1, 1);  -- 41Cr4, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (32012, 32028, 32128, 16),
 (32013, 32028, 32128, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (32145, 32012, 2, 3, 5, NULL, 16, 800, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 1),  -- Rp0.2 +QT
 (32146, 32012, 1, 3, 5, NULL, 16, 1000, 1200, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 2),  -- Rm +QT
 (32147, 32012, 5, 3, 5, NULL, 16, 11, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 3),  -- A +QT
 (32148, 32012, 6, 3, 5, NULL, 16, 30, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4),  -- Z +QT
 (32149, 32012, 2, 3, 5, 16, 40, 660, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 5),  -- Rp0.2 +QT
 (32150, 32012, 1, 3, 5, 16, 40, 900, 1100, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 6),  -- Rm +QT
 (32151, 32012, 5, 3, 5, 16, 40, 12, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 7),  -- A +QT
 (32152, 32012, 6, 3, 5, 16, 40, 35, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 8),  -- Z +QT
 (32153, 32012, 2, 3, 5, 40, 100, 560, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 9),  -- Rp0.2 +QT
 (32154, 32012, 1, 3, 5, 40, 100, 800, 950, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 10),  -- Rm +QT
 (32155, 32012, 5, 3, 5, 40, 100, 14, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 11),  -- A +QT
 (32156, 32012, 6, 3, 5, 40, 100, 40, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 12),  -- Z +QT
 (32157, 32012, 8, 4, NULL, NULL, NULL, NULL, 241, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 13),  -- HB +A
 (32158, 32012, 32, NULL, NULL, NULL, NULL, 820, 860, NULL, NULL, NULL, NULL, NULL, NULL, 6, 4, 14),  -- hardening
 (32159, 32012, 33, NULL, NULL, NULL, NULL, 540, 680, NULL, NULL, NULL, 60, NULL, 2, NULL, 4, 15),  -- tempering
 (32160, 32013, 20, NULL, NULL, NULL, NULL, 7.85, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 1),  -- density
 (32161, 32013, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2);  -- E
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (32012, 3, 'a'),
 (32012, 30000, 'b'),
 (32013, 30002, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (32145, 3),
 (32146, 3),
 (32147, 3),
 (32148, 3),
 (32149, 3),
 (32150, 3),
 (32151, 3),
 (32152, 3),
 (32153, 3),
 (32154, 3),
 (32155, 3),
 (32156, 3),
 (32158, 30000),
 (32159, 30000),
 (32160, 30002),
 (32161, 30002);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (32028, 5, 'Achsen, Wellen, Zahnräder, Kurbelwellen und Schrauben höherer Festigkeit.', 'Essieux, arbres, engrenages, vilebrequins et vis de résistance plus élevée.', 'Higher-strength axles, shafts, gears, crankshafts and bolts.'),
 (32028, 6, 'Chromlegierter Vergütungsstahl, gut induktionshärtbar.', 'Acier au chrome pour trempe et revenu, bonne aptitude à la trempe par induction.', 'Chromium quenching and tempering steel, well suited to induction hardening.');

-- 1.7218 25CrMo4 (EN 10083-3)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (32034, 16, 1072, 32034),
 (32035, 30, 11002, 32034),  -- 25CrMo4
 (32036, 7, 11002, 32034);  -- 4130
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (32059, 32034, '1.7218', 'W', NULL),
 (32060, 32034, '25CrMo4', 'K', NULL),
 (32061, 32034, '25CD4', 'K', NULL),
 (32062, 32034, '2225', 'K', NULL),
 (32063, 32035, '25CrMo4', 'K', NULL),
 (32064, 32036, '4130', 'K', NULL),
 (32065, 32036, 'G41300', 'W', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (32143, 32059, 16, 9, 1),  -- 1.7218, EN 10083-3
 (32144, 32059, 1, 9, 2),  -- 1.7218, EN 10083-3
 (32145, 32059, 2, 9, 3),  -- 1.7218, EN 10083-3
 (32146, 32059, 3, 9, 4),  -- 1.7218, EN 10083-3
 (32147, 32059, 4, 9, 4),  -- 1.7218, EN 10083-3
 (32148, 32059, 5, 9, 4),  -- 1.7218, EN 10083-3
 (32149, 32059, 6, 9, 4),  -- 1.7218, EN 10083-3
 (32150, 32060, 16, 9, 1),  -- 25CrMo4, EN 10083-3
 (32151, 32060, 1, 9, 2),  -- 25CrMo4, EN 10083-3
 (32152, 32060, 2, 9, 3),  -- 25CrMo4, EN 10083-3
 (32153, 32060, 3, 9, 4),  -- 25CrMo4, EN 10083-3
 (32154, 32060, 4, 9, 4),  -- 25CrMo4, EN 10083-3
 (32155, 32060, 5, 9, 4),  -- 25CrMo4, EN 10083-3
 (32156, 32060, 6, 9, 4),  -- 25CrMo4, EN 10083-3
 (32157, 32061, 2, 30022, 6),  -- 25CD4, NF A35-552
 (32158, 32062, 6, 30029, 6),  -- 2225, SS 14
 (32159, 32063, 30, 30008, 6),  -- 25CrMo4, ISO 683-2
 (32160, 32064, 7, 24, 5),  -- 4130, SAE J404
 (32161, 32065, 7, 24, 5);  -- G41300, SAE J404
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (32061, 'Frühere Bezeichnung nach NF A35-552 (zurückgezogen).', 'Ancienne désignation selon NF A35-552 (annulée).', 'Former designation according to NF A35-552 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (32034, 16, 9, 1),  -- EN 10083-3
 (32035, 30, 30008, 1),  -- ISO 683-2
 (32036, 7, 24, 1);  -- SAE J404
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (32027, 32034, 16, 32060, 9, '25CrMo4 (EN 10083-3)', 1),
 (32028, 32036, 7, 32064, 24, '4130 (SAE J404)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (32027, 'C', 0.22, 0.29, NULL, 0, 0, 0),
 (32027, 'Mn', 0.6, 0.9, NULL, 0, 0, 0),
 (32027, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (32027, 'P', NULL, 0.025, NULL, 0, 0, 0),
 (32027, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (32027, 'Cr', 0.9, 1.2, NULL, 0, 0, 0),
 (32027, 'Mo', 0.15, 0.3, NULL, 0, 0, 0),
 (32028, 'C', 0.28, 0.33, NULL, 0, 0, 0),
 (32028, 'Mn', 0.4, 0.6, NULL, 0, 0, 0),
 (32028, 'Si', 0.15, 0.35, NULL, 0, 0, 0),
 (32028, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (32028, 'S', NULL, 0.04, NULL, 0, 0, 0),
 (32028, 'Cr', 0.8, 1.1, NULL, 0, 0, 0),
 (32028, 'Mo', 0.15, 0.25, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (32014, 9, 0, 0, 1),  -- 25CrMo4, EN 10083-3
 (32015, 90, 0, 1, 1);  -- 25CrMo4, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (32014, 32034, 32150, 16),
 (32015, 32034, 32150, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (32162, 32014, 2, 3, 5, NULL, 16, 700, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 1),  -- Rp0.2 +QT
 (32163, 32014, 1, 3, 5, NULL, 16, 900, 1100, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 2),  -- Rm +QT
 (32164, 32014, 5, 3, 5, NULL, 16, 12, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 3),  -- A +QT
 (32165, 32014, 6, 3, 5, NULL, 16, 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4),  -- Z +QT
 (32166, 32014, 2, 3, 5, 16, 40, 600, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 5),  -- Rp0.2 +QT
 (32167, 32014, 1, 3, 5, 16, 40, 800, 950, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 6),  -- Rm +QT
 (32168, 32014, 5, 3, 5, 16, 40, 14, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 7),  -- A +QT
 (32169, 32014, 6, 3, 5, 16, 40, 55, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 8),  -- Z +QT
 (32170, 32014, 2, 3, 5, 40, 100, 450, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 9),  -- Rp0.2 +QT
 (32171, 32014, 1, 3, 5, 40, 100, 700, 850, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 10),  -- Rm +QT
 (32172, 32014, 5, 3, 5, 40, 100, 15, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 11),  -- A +QT
 (32173, 32014, 6, 3, 5, 40, 100, 60, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 12),  -- Z +QT
 (32174, 32014, 2, 3, 5, 100, 160, 400, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 13),  -- Rp0.2 +QT
 (32175, 32014, 1, 3, 5, 100, 160, 650, 800, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 14),  -- Rm +QT
 (32176, 32014, 5, 3, 5, 100, 160, 16, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 15),  -- A +QT
 (32177, 32014, 6, 3, 5, 100, 160, 60, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 16),  -- Z +QT
 (32178, 32014, 8, 4, NULL, NULL, NULL, NULL, 212, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 17),  -- HB +A
 (32179, 32014, 32, NULL, NULL, NULL, NULL, 840, 880, NULL, NULL, NULL, NULL, NULL, NULL, 6, 4, 18),  -- hardening
 (32180, 32014, 33, NULL, NULL, NULL, NULL, 540, 680, NULL, NULL, NULL, 60, NULL, 2, NULL, 4, 19),  -- tempering
 (32181, 32015, 20, NULL, NULL, NULL, NULL, 7.85, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 1),  -- density
 (32182, 32015, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2);  -- E
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (32014, 3, 'a'),
 (32014, 30000, 'b'),
 (32015, 30002, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (32162, 3),
 (32163, 3),
 (32164, 3),
 (32165, 3),
 (32166, 3),
 (32167, 3),
 (32168, 3),
 (32169, 3),
 (32170, 3),
 (32171, 3),
 (32172, 3),
 (32173, 3),
 (32174, 3),
 (32175, 3),
 (32176, 3),
 (32177, 3),
 (32179, 30000),
 (32180, 30000),
 (32181, 30002),
 (32182, 30002);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (32034, 5, 'Teile im Fahrzeug-, Flugzeug- und Maschinenbau, Rohre, Druckbehälterteile, Schrauben und Muttern.', 'Pièces de construction automobile, aéronautique et mécanique, tubes, pièces d''appareils à pression, vis et écrous.', 'Parts in vehicle, aircraft and mechanical engineering, tubes, pressure vessel parts, bolts and nuts.'),
 (32034, 6, 'Chrom-Molybdän-Vergütungsstahl mit guter Schweißeignung.', 'Acier au chrome-molybdène pour trempe et revenu de bonne soudabilité.', 'Chromium-molybdenum quenching and tempering steel with good weldability.');

-- 1.7220 34CrMo4 (EN 10083-3)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (32037, 16, 1072, 32037),
 (32038, 30, 11002, 32037),  -- 34CrMo4
 (32039, 7, 11002, 32037),  -- 4135
 (32040, 8, 11002, 32037),  -- SCM435
 (32041, 9, 11002, 32037),  -- 35CrMo
 (32042, 10, 11002, 32037);  -- 35ХМ
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (32066, 32037, '1.7220', 'W', NULL),
 (32067, 32037, '34CrMo4', 'K', NULL),
 (32068, 32037, '35CD4', 'K', NULL),
 (32069, 32037, '708A37', 'K', NULL),
 (32070, 32037, '35CrMo4', 'K', NULL),
 (32071, 32037, '2234', 'K', NULL),
 (32072, 32038, '34CrMo4', 'K', NULL),
 (32073, 32039, '4135', 'K', NULL),
 (32074, 32039, 'G41350', 'W', NULL),
 (32075, 32040, 'SCM435', 'K', NULL),
 (32076, 32041, '35CrMo', 'K', NULL),
 (32077, 32042, '35ХМ', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (32162, 32066, 16, 9, 1),  -- 1.7220, EN 10083-3
 (32163, 32066, 1, 9, 2),  -- 1.7220, EN 10083-3
 (32164, 32066, 2, 9, 3),  -- 1.7220, EN 10083-3
 (32165, 32066, 3, 9, 4),  -- 1.7220, EN 10083-3
 (32166, 32066, 4, 9, 4),  -- 1.7220, EN 10083-3
 (32167, 32066, 5, 9, 4),  -- 1.7220, EN 10083-3
 (32168, 32066, 6, 9, 4),  -- 1.7220, EN 10083-3
 (32169, 32067, 16, 9, 1),  -- 34CrMo4, EN 10083-3
 (32170, 32067, 1, 9, 2),  -- 34CrMo4, EN 10083-3
 (32171, 32067, 2, 9, 3),  -- 34CrMo4, EN 10083-3
 (32172, 32067, 3, 9, 4),  -- 34CrMo4, EN 10083-3
 (32173, 32067, 4, 9, 4),  -- 34CrMo4, EN 10083-3
 (32174, 32067, 5, 9, 4),  -- 34CrMo4, EN 10083-3
 (32175, 32067, 6, 9, 4),  -- 34CrMo4, EN 10083-3
 (32176, 32068, 2, 30022, 6),  -- 35CD4, NF A35-552
 (32177, 32069, 3, 30024, 6),  -- 708A37, BS 970-1
 (32178, 32070, 4, 30027, 6),  -- 35CrMo4, UNI 7845
 (32179, 32071, 6, 30029, 6),  -- 2234, SS 14
 (32180, 32072, 30, 30008, 6),  -- 34CrMo4, ISO 683-2
 (32181, 32073, 7, 24, 5),  -- 4135, SAE J404
 (32182, 32074, 7, 24, 5),  -- G41350, SAE J404
 (32183, 32075, 8, 32, 5),  -- SCM435, JIS G 4053
 (32184, 32076, 9, 42, 5),  -- 35CrMo, GB/T 3077
 (32185, 32077, 10, 30044, 5);  -- 35ХМ, GOST 4543
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (32068, 'Frühere Bezeichnung nach NF A35-552 (zurückgezogen).', 'Ancienne désignation selon NF A35-552 (annulée).', 'Former designation according to NF A35-552 (withdrawn).'),
 (32069, 'Frühere Bezeichnung nach BS 970-1 (zurückgezogen).', 'Ancienne désignation selon BS 970-1 (annulée).', 'Former designation according to BS 970-1 (withdrawn).'),
 (32070, 'Frühere Bezeichnung nach UNI 7845 (zurückgezogen).', 'Ancienne désignation selon UNI 7845 (annulée).', 'Former designation according to UNI 7845 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (32037, 16, 9, 1),  -- EN 10083-3
 (32038, 30, 30008, 1),  -- ISO 683-2
 (32039, 7, 24, 1),  -- SAE J404
 (32040, 8, 32, 1),  -- JIS G 4053
 (32041, 9, 42, 1),  -- GB/T 3077
 (32042, 10, 30044, 1);  -- GOST 4543
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (32029, 32037, 16, 32067, 9, '34CrMo4 (EN 10083-3)', 1),
 (32030, 32039, 7, 32073, 24, '4135 (SAE J404)', 1),
 (32031, 32040, 8, 32075, 32, 'SCM435 (JIS G 4053)', 1),
 (32032, 32041, 9, 32076, 42, '35CrMo (GB/T 3077)', 1),
 (32033, 32042, 10, 32077, 30044, '35ХМ (GOST 4543)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (32029, 'C', 0.3, 0.37, NULL, 0, 0, 0),
 (32029, 'Mn', 0.6, 0.9, NULL, 0, 0, 0),
 (32029, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (32029, 'P', NULL, 0.025, NULL, 0, 0, 0),
 (32029, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (32029, 'Cr', 0.9, 1.2, NULL, 0, 0, 0),
 (32029, 'Mo', 0.15, 0.3, NULL, 0, 0, 0),
 (32030, 'C', 0.33, 0.38, NULL, 0, 0, 0),
 (32030, 'Mn', 0.7, 0.9, NULL, 0, 0, 0),
 (32030, 'Si', 0.15, 0.35, NULL, 0, 0, 0),
 (32030, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (32030, 'S', NULL, 0.04, NULL, 0, 0, 0),
 (32030, 'Cr', 0.8, 1.1, NULL, 0, 0, 0),
 (32030, 'Mo', 0.15, 0.25, NULL, 0, 0, 0),
 (32031, 'C', 0.33, 0.38, NULL, 0, 0, 0),
 (32031, 'Si', 0.15, 0.35, NULL, 0, 0, 0),
 (32031, 'Mn', 0.6, 0.9, NULL, 0, 0, 0),
 (32031, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (32031, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (32031, 'Cr', 0.9, 1.2, NULL, 0, 0, 0),
 (32031, 'Mo', 0.15, 0.3, NULL, 0, 0, 0),
 (32032, 'C', 0.32, 0.4, NULL, 0, 0, 0),
 (32032, 'Si', 0.17, 0.37, NULL, 0, 0, 0),
 (32032, 'Mn', 0.4, 0.7, NULL, 0, 0, 0),
 (32032, 'Cr', 0.8, 1.1, NULL, 0, 0, 0),
 (32032, 'Mo', 0.15, 0.25, NULL, 0, 0, 0),
 (32033, 'C', 0.32, 0.4, NULL, 0, 0, 0),
 (32033, 'Si', 0.17, 0.37, NULL, 0, 0, 0),
 (32033, 'Mn', 0.4, 0.7, NULL, 0, 0, 0),
 (32033, 'Cr', 0.8, 1.1, NULL, 0, 0, 0),
 (32033, 'Mo', 0.15, 0.25, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (32016, 9, 0, 0, 1),  -- 34CrMo4, EN 10083-3
 (32017, 90, 0, 1, 1);  -- 34CrMo4, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (32016, 32037, 32169, 16),
 (32017, 32037, 32169, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (32183, 32016, 2, 3, 5, NULL, 16, 800, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 1),  -- Rp0.2 +QT
 (32184, 32016, 1, 3, 5, NULL, 16, 1000, 1200, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 2),  -- Rm +QT
 (32185, 32016, 5, 3, 5, NULL, 16, 11, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 3),  -- A +QT
 (32186, 32016, 6, 3, 5, NULL, 16, 45, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4),  -- Z +QT
 (32187, 32016, 2, 3, 5, 16, 40, 650, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 5),  -- Rp0.2 +QT
 (32188, 32016, 1, 3, 5, 16, 40, 900, 1100, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 6),  -- Rm +QT
 (32189, 32016, 5, 3, 5, 16, 40, 12, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 7),  -- A +QT
 (32190, 32016, 6, 3, 5, 16, 40, 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 8),  -- Z +QT
 (32191, 32016, 2, 3, 5, 40, 100, 550, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 9),  -- Rp0.2 +QT
 (32192, 32016, 1, 3, 5, 40, 100, 800, 950, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 10),  -- Rm +QT
 (32193, 32016, 5, 3, 5, 40, 100, 14, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 11),  -- A +QT
 (32194, 32016, 6, 3, 5, 40, 100, 55, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 12),  -- Z +QT
 (32195, 32016, 2, 3, 5, 100, 160, 500, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 13),  -- Rp0.2 +QT
 (32196, 32016, 1, 3, 5, 100, 160, 750, 900, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 14),  -- Rm +QT
 (32197, 32016, 5, 3, 5, 100, 160, 15, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 15),  -- A +QT
 (32198, 32016, 6, 3, 5, 100, 160, 55, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 16),  -- Z +QT
 (32199, 32016, 2, 3, 5, 160, 250, 450, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 17),  -- Rp0.2 +QT
 (32200, 32016, 1, 3, 5, 160, 250, 700, 850, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 18),  -- Rm +QT
 (32201, 32016, 5, 3, 5, 160, 250, 15, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 19),  -- A +QT
 (32202, 32016, 6, 3, 5, 160, 250, 60, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 20),  -- Z +QT
 (32203, 32016, 8, 4, NULL, NULL, NULL, NULL, 223, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 21),  -- HB +A
 (32204, 32016, 32, NULL, NULL, NULL, NULL, 830, 870, NULL, NULL, NULL, NULL, NULL, NULL, 6, 4, 22),  -- hardening
 (32205, 32016, 33, NULL, NULL, NULL, NULL, 540, 680, NULL, NULL, NULL, 60, NULL, 2, NULL, 4, 23),  -- tempering
 (32206, 32017, 20, NULL, NULL, NULL, NULL, 7.85, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 1),  -- density
 (32207, 32017, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2);  -- E
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (32016, 3, 'a'),
 (32016, 30000, 'b'),
 (32017, 30002, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (32183, 3),
 (32184, 3),
 (32185, 3),
 (32186, 3),
 (32187, 3),
 (32188, 3),
 (32189, 3),
 (32190, 3),
 (32191, 3),
 (32192, 3),
 (32193, 3),
 (32194, 3),
 (32195, 3),
 (32196, 3),
 (32197, 3),
 (32198, 3),
 (32199, 3),
 (32200, 3),
 (32201, 3),
 (32202, 3),
 (32204, 30000),
 (32205, 30000),
 (32206, 30002),
 (32207, 30002);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (32037, 5, 'Hoch beanspruchte Teile größerer Querschnitte: Wellen, Achsen, Zahnräder, Turbinen- und Verdichterteile, Druckgasflaschen.', 'Pièces fortement sollicitées de sections moyennes : arbres, essieux, engrenages, pièces de turbines et de compresseurs, bouteilles à gaz.', 'Highly stressed parts of larger sections: shafts, axles, gears, turbine and compressor parts, gas cylinders.');

-- 1.6582 34CrNiMo6 (EN 10083-3)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (32043, 16, 1065, 32043),
 (32044, 30, 11002, 32043),  -- 34CrNiMo6
 (32045, 7, 11002, 32043),  -- 4340
 (32046, 8, 11002, 32043);  -- SNCM447
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (32078, 32043, '1.6582', 'W', NULL),
 (32079, 32043, '34CrNiMo6', 'K', NULL),
 (32080, 32043, '35NCD6', 'K', NULL),
 (32081, 32043, '817M40', 'K', NULL),
 (32082, 32043, '2541', 'K', NULL),
 (32083, 32044, '34CrNiMo6', 'K', NULL),
 (32084, 32045, '4340', 'K', NULL),
 (32085, 32045, 'G43400', 'W', NULL),
 (32086, 32046, 'SNCM447', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (32186, 32078, 16, 9, 1),  -- 1.6582, EN 10083-3
 (32187, 32078, 1, 9, 2),  -- 1.6582, EN 10083-3
 (32188, 32078, 2, 9, 3),  -- 1.6582, EN 10083-3
 (32189, 32078, 3, 9, 4),  -- 1.6582, EN 10083-3
 (32190, 32078, 4, 9, 4),  -- 1.6582, EN 10083-3
 (32191, 32078, 5, 9, 4),  -- 1.6582, EN 10083-3
 (32192, 32078, 6, 9, 4),  -- 1.6582, EN 10083-3
 (32193, 32079, 16, 9, 1),  -- 34CrNiMo6, EN 10083-3
 (32194, 32079, 1, 9, 2),  -- 34CrNiMo6, EN 10083-3
 (32195, 32079, 2, 9, 3),  -- 34CrNiMo6, EN 10083-3
 (32196, 32079, 3, 9, 4),  -- 34CrNiMo6, EN 10083-3
 (32197, 32079, 4, 9, 4),  -- 34CrNiMo6, EN 10083-3
 (32198, 32079, 5, 9, 4),  -- 34CrNiMo6, EN 10083-3
 (32199, 32079, 6, 9, 4),  -- 34CrNiMo6, EN 10083-3
 (32200, 32080, 2, 30022, 6),  -- 35NCD6, NF A35-552
 (32201, 32081, 3, 30024, 6),  -- 817M40, BS 970-1
 (32202, 32082, 6, 30029, 6),  -- 2541, SS 14
 (32203, 32083, 30, 30008, 6),  -- 34CrNiMo6, ISO 683-2
 (32204, 32084, 7, 24, 5),  -- 4340, SAE J404
 (32205, 32085, 7, 24, 5),  -- G43400, SAE J404
 (32206, 32086, 8, 32, 5);  -- SNCM447, JIS G 4053
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (32080, 'Frühere Bezeichnung nach NF A35-552 (zurückgezogen).', 'Ancienne désignation selon NF A35-552 (annulée).', 'Former designation according to NF A35-552 (withdrawn).'),
 (32081, 'Frühere Bezeichnung nach BS 970-1 (zurückgezogen).', 'Ancienne désignation selon BS 970-1 (annulée).', 'Former designation according to BS 970-1 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (32043, 16, 9, 1),  -- EN 10083-3
 (32044, 30, 30008, 1),  -- ISO 683-2
 (32045, 7, 24, 1),  -- SAE J404
 (32046, 8, 32, 1);  -- JIS G 4053
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (32034, 32043, 16, 32079, 9, '34CrNiMo6 (EN 10083-3)', 1),
 (32035, 32045, 7, 32084, 24, '4340 (SAE J404)', 1),
 (32036, 32046, 8, 32086, 32, 'SNCM447 (JIS G 4053)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (32034, 'C', 0.3, 0.38, NULL, 0, 0, 0),
 (32034, 'Mn', 0.5, 0.8, NULL, 0, 0, 0),
 (32034, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (32034, 'P', NULL, 0.025, NULL, 0, 0, 0),
 (32034, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (32034, 'Cr', 1.3, 1.7, NULL, 0, 0, 0),
 (32034, 'Mo', 0.15, 0.3, NULL, 0, 0, 0),
 (32034, 'Ni', 1.3, 1.7, NULL, 0, 0, 0),
 (32035, 'C', 0.38, 0.43, NULL, 0, 0, 0),
 (32035, 'Mn', 0.6, 0.8, NULL, 0, 0, 0),
 (32035, 'Si', 0.15, 0.35, NULL, 0, 0, 0),
 (32035, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (32035, 'S', NULL, 0.04, NULL, 0, 0, 0),
 (32035, 'Cr', 0.7, 0.9, NULL, 0, 0, 0),
 (32035, 'Mo', 0.2, 0.3, NULL, 0, 0, 0),
 (32035, 'Ni', 1.65, 2.0, NULL, 0, 0, 0),
 (32036, 'C', 0.44, 0.5, NULL, 0, 0, 0),
 (32036, 'Si', 0.15, 0.35, NULL, 0, 0, 0),
 (32036, 'Mn', 0.6, 0.9, NULL, 0, 0, 0),
 (32036, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (32036, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (32036, 'Cr', 0.6, 1.0, NULL, 0, 0, 0),
 (32036, 'Mo', 0.15, 0.3, NULL, 0, 0, 0),
 (32036, 'Ni', 1.6, 2.0, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (32018, 9, 0, 0, 1),  -- 34CrNiMo6, EN 10083-3
 (32019, 90, 0, 1, 1);  -- 34CrNiMo6, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (32018, 32043, 32193, 16),
 (32019, 32043, 32193, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (32208, 32018, 2, 3, 5, NULL, 16, 1000, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 1),  -- Rp0.2 +QT
 (32209, 32018, 1, 3, 5, NULL, 16, 1200, 1400, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 2),  -- Rm +QT
 (32210, 32018, 5, 3, 5, NULL, 16, 9, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 3),  -- A +QT
 (32211, 32018, 6, 3, 5, NULL, 16, 40, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4),  -- Z +QT
 (32212, 32018, 2, 3, 5, 16, 40, 900, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 5),  -- Rp0.2 +QT
 (32213, 32018, 1, 3, 5, 16, 40, 1100, 1300, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 6),  -- Rm +QT
 (32214, 32018, 5, 3, 5, 16, 40, 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 7),  -- A +QT
 (32215, 32018, 6, 3, 5, 16, 40, 45, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 8),  -- Z +QT
 (32216, 32018, 2, 3, 5, 40, 100, 800, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 9),  -- Rp0.2 +QT
 (32217, 32018, 1, 3, 5, 40, 100, 1000, 1200, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 10),  -- Rm +QT
 (32218, 32018, 5, 3, 5, 40, 100, 11, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 11),  -- A +QT
 (32219, 32018, 6, 3, 5, 40, 100, 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 12),  -- Z +QT
 (32220, 32018, 2, 3, 5, 100, 160, 700, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 13),  -- Rp0.2 +QT
 (32221, 32018, 1, 3, 5, 100, 160, 900, 1100, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 14),  -- Rm +QT
 (32222, 32018, 5, 3, 5, 100, 160, 12, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 15),  -- A +QT
 (32223, 32018, 6, 3, 5, 100, 160, 55, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 16),  -- Z +QT
 (32224, 32018, 2, 3, 5, 160, 250, 600, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 17),  -- Rp0.2 +QT
 (32225, 32018, 1, 3, 5, 160, 250, 800, 950, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 18),  -- Rm +QT
 (32226, 32018, 5, 3, 5, 160, 250, 13, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 19),  -- A +QT
 (32227, 32018, 6, 3, 5, 160, 250, 55, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 20),  -- Z +QT
 (32228, 32018, 8, 4, NULL, NULL, NULL, NULL, 248, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 21),  -- HB +A
 (32229, 32018, 32, NULL, NULL, NULL, NULL, 830, 860, NULL, NULL, NULL, NULL, NULL, NULL, 3, 4, 22),  -- hardening
 (32230, 32018, 33, NULL, NULL, NULL, NULL, 540, 660, NULL, NULL, NULL, 60, NULL, 2, NULL, 4, 23),  -- tempering
 (32231, 32019, 20, NULL, NULL, NULL, NULL, 7.85, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 1),  -- density
 (32232, 32019, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2);  -- E
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (32018, 3, 'a'),
 (32018, 30000, 'b'),
 (32019, 30002, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (32208, 3),
 (32209, 3),
 (32210, 3),
 (32211, 3),
 (32212, 3),
 (32213, 3),
 (32214, 3),
 (32215, 3),
 (32216, 3),
 (32217, 3),
 (32218, 3),
 (32219, 3),
 (32220, 3),
 (32221, 3),
 (32222, 3),
 (32223, 3),
 (32224, 3),
 (32225, 3),
 (32226, 3),
 (32227, 3),
 (32229, 30000),
 (32230, 30000),
 (32231, 30002),
 (32232, 30002);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (32043, 5, 'Höchstbeanspruchte Teile großer Querschnitte: Kurbelwellen, Getriebewellen, Turbinenläufer, Schmiedeteile des Schwermaschinenbaus.', 'Pièces très fortement sollicitées de grandes sections : vilebrequins, arbres de transmission, rotors de turbines, pièces forgées de machines lourdes.', 'The most highly stressed parts of large sections: crankshafts, gear shafts, turbine rotors, heavy machinery forgings.'),
 (32043, 6, 'Chrom-Nickel-Molybdän-Vergütungsstahl hoher Zähigkeit und guter Durchvergütbarkeit.', 'Acier au chrome-nickel-molybdène pour trempe et revenu à haute ténacité et bonne trempabilité à cœur.', 'Chromium-nickel-molybdenum quenching and tempering steel of high toughness and good through-hardenability.');

-- 1.6580 30CrNiMo8 (EN 10083-3)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (32047, 16, 1065, 32047),
 (32048, 30, 11002, 32047);  -- 30CrNiMo8
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (32087, 32047, '1.6580', 'W', NULL),
 (32088, 32047, '30CrNiMo8', 'K', NULL),
 (32089, 32047, '30CND8', 'K', NULL),
 (32090, 32048, '30CrNiMo8', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (32207, 32087, 16, 9, 1),  -- 1.6580, EN 10083-3
 (32208, 32087, 1, 9, 2),  -- 1.6580, EN 10083-3
 (32209, 32087, 2, 9, 3),  -- 1.6580, EN 10083-3
 (32210, 32087, 3, 9, 4),  -- 1.6580, EN 10083-3
 (32211, 32087, 4, 9, 4),  -- 1.6580, EN 10083-3
 (32212, 32087, 5, 9, 4),  -- 1.6580, EN 10083-3
 (32213, 32087, 6, 9, 4),  -- 1.6580, EN 10083-3
 (32214, 32088, 16, 9, 1),  -- 30CrNiMo8, EN 10083-3
 (32215, 32088, 1, 9, 2),  -- 30CrNiMo8, EN 10083-3
 (32216, 32088, 2, 9, 3),  -- 30CrNiMo8, EN 10083-3
 (32217, 32088, 3, 9, 4),  -- 30CrNiMo8, EN 10083-3
 (32218, 32088, 4, 9, 4),  -- 30CrNiMo8, EN 10083-3
 (32219, 32088, 5, 9, 4),  -- 30CrNiMo8, EN 10083-3
 (32220, 32088, 6, 9, 4),  -- 30CrNiMo8, EN 10083-3
 (32221, 32089, 2, 30022, 6),  -- 30CND8, NF A35-552
 (32222, 32090, 30, 30008, 6);  -- 30CrNiMo8, ISO 683-2
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (32089, 'Frühere Bezeichnung nach NF A35-552 (zurückgezogen).', 'Ancienne désignation selon NF A35-552 (annulée).', 'Former designation according to NF A35-552 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (32047, 16, 9, 1),  -- EN 10083-3
 (32048, 30, 30008, 1);  -- ISO 683-2
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (32037, 32047, 16, 32088, 9, '30CrNiMo8 (EN 10083-3)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (32037, 'C', 0.26, 0.34, NULL, 0, 0, 0),
 (32037, 'Mn', 0.5, 0.8, NULL, 0, 0, 0),
 (32037, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (32037, 'P', NULL, 0.025, NULL, 0, 0, 0),
 (32037, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (32037, 'Cr', 1.8, 2.2, NULL, 0, 0, 0),
 (32037, 'Mo', 0.3, 0.5, NULL, 0, 0, 0),
 (32037, 'Ni', 1.8, 2.2, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (32020, 9, 0, 0, 1),  -- 30CrNiMo8, EN 10083-3
 (32021, 90, 0, 1, 1);  -- 30CrNiMo8, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (32020, 32047, 32214, 16),
 (32021, 32047, 32214, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (32233, 32020, 2, 3, 5, NULL, 16, 1050, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 1),  -- Rp0.2 +QT
 (32234, 32020, 1, 3, 5, NULL, 16, 1250, 1450, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 2),  -- Rm +QT
 (32235, 32020, 5, 3, 5, NULL, 16, 9, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 3),  -- A +QT
 (32236, 32020, 6, 3, 5, NULL, 16, 40, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4),  -- Z +QT
 (32237, 32020, 2, 3, 5, 16, 40, 1050, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 5),  -- Rp0.2 +QT
 (32238, 32020, 1, 3, 5, 16, 40, 1250, 1450, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 6),  -- Rm +QT
 (32239, 32020, 5, 3, 5, 16, 40, 9, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 7),  -- A +QT
 (32240, 32020, 6, 3, 5, 16, 40, 40, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 8),  -- Z +QT
 (32241, 32020, 2, 3, 5, 40, 100, 900, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 9),  -- Rp0.2 +QT
 (32242, 32020, 1, 3, 5, 40, 100, 1100, 1300, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 10),  -- Rm +QT
 (32243, 32020, 5, 3, 5, 40, 100, 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 11),  -- A +QT
 (32244, 32020, 6, 3, 5, 40, 100, 45, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 12),  -- Z +QT
 (32245, 32020, 2, 3, 5, 100, 160, 800, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 13),  -- Rp0.2 +QT
 (32246, 32020, 1, 3, 5, 100, 160, 1000, 1200, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 14),  -- Rm +QT
 (32247, 32020, 5, 3, 5, 100, 160, 11, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 15),  -- A +QT
 (32248, 32020, 6, 3, 5, 100, 160, 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 16),  -- Z +QT
 (32249, 32020, 2, 3, 5, 160, 250, 700, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 17),  -- Rp0.2 +QT
 (32250, 32020, 1, 3, 5, 160, 250, 900, 1100, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 18),  -- Rm +QT
 (32251, 32020, 5, 3, 5, 160, 250, 12, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 19),  -- A +QT
 (32252, 32020, 6, 3, 5, 160, 250, 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 20),  -- Z +QT
 (32253, 32020, 8, 4, NULL, NULL, NULL, NULL, 248, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 21),  -- HB +A
 (32254, 32020, 32, NULL, NULL, NULL, NULL, 830, 860, NULL, NULL, NULL, NULL, NULL, NULL, 3, 4, 22),  -- hardening
 (32255, 32020, 33, NULL, NULL, NULL, NULL, 540, 660, NULL, NULL, NULL, 60, NULL, 2, NULL, 4, 23),  -- tempering
 (32256, 32021, 20, NULL, NULL, NULL, NULL, 7.85, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 1),  -- density
 (32257, 32021, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2);  -- E
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (32020, 3, 'a'),
 (32020, 30000, 'b'),
 (32021, 30002, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (32233, 3),
 (32234, 3),
 (32235, 3),
 (32236, 3),
 (32237, 3),
 (32238, 3),
 (32239, 3),
 (32240, 3),
 (32241, 3),
 (32242, 3),
 (32243, 3),
 (32244, 3),
 (32245, 3),
 (32246, 3),
 (32247, 3),
 (32248, 3),
 (32249, 3),
 (32250, 3),
 (32251, 3),
 (32252, 3),
 (32254, 30000),
 (32255, 30000),
 (32256, 30002),
 (32257, 30002);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (32047, 5, 'Teile größter Querschnitte mit hohen Anforderungen an Festigkeit und Zähigkeit: schwere Wellen, Zahnräder, Teile des Flugzeug- und Schwermaschinenbaus.', 'Pièces de très grandes sections exigeant résistance et ténacité élevées : arbres lourds, engrenages, pièces de construction aéronautique et de machines lourdes.', 'Parts of the largest sections demanding high strength and toughness: heavy shafts, gears, parts for aircraft and heavy machinery.');

-- 1.6511 36CrNiMo4 (EN 10083-1:1991+A1:1996, withdrawn; EN 10083-3:2006 does not hold it)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (32049, 16, 1065, 32049),
 (32050, 30, 11002, 32049);  -- 36CrNiMo4
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (32091, 32049, '1.6511', 'W', NULL),
 (32092, 32049, '36CrNiMo4', 'K', NULL),
 (32093, 32049, '816M40', 'K', NULL),
 (32094, 32050, '36CrNiMo4', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (32223, 32091, 16, 30050, 1),  -- 1.6511, EN 10083-1:1991
 (32224, 32091, 1, 30050, 2),  -- 1.6511, EN 10083-1:1991
 (32225, 32091, 2, 30050, 3),  -- 1.6511, EN 10083-1:1991
 (32226, 32091, 3, 30050, 4),  -- 1.6511, EN 10083-1:1991
 (32227, 32091, 4, 30050, 4),  -- 1.6511, EN 10083-1:1991
 (32228, 32091, 5, 30050, 4),  -- 1.6511, EN 10083-1:1991
 (32229, 32091, 6, 30050, 4),  -- 1.6511, EN 10083-1:1991
 (32230, 32092, 16, 30050, 1),  -- 36CrNiMo4, EN 10083-1:1991
 (32231, 32092, 1, 30050, 2),  -- 36CrNiMo4, EN 10083-1:1991
 (32232, 32092, 2, 30050, 3),  -- 36CrNiMo4, EN 10083-1:1991
 (32233, 32092, 3, 30050, 4),  -- 36CrNiMo4, EN 10083-1:1991
 (32234, 32092, 4, 30050, 4),  -- 36CrNiMo4, EN 10083-1:1991
 (32235, 32092, 5, 30050, 4),  -- 36CrNiMo4, EN 10083-1:1991
 (32236, 32092, 6, 30050, 4),  -- 36CrNiMo4, EN 10083-1:1991
 (32237, 32093, 3, 30024, 6),  -- 816M40, BS 970-1
 (32238, 32094, 30, 30008, 6);  -- 36CrNiMo4, ISO 683-2
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (32093, 'Frühere Bezeichnung nach BS 970-1 (zurückgezogen).', 'Ancienne désignation selon BS 970-1 (annulée).', 'Former designation according to BS 970-1 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (32049, 16, 30050, 1),  -- EN 10083-1:1991
 (32050, 30, 30008, 1);  -- ISO 683-2
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (32038, 32049, 16, 32092, 30050, '36CrNiMo4 (EN 10083-1:1991)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (32038, 'C', 0.32, 0.4, NULL, 0, 0, 0),
 (32038, 'Mn', 0.5, 0.8, NULL, 0, 0, 0),
 (32038, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (32038, 'P', NULL, 0.035, NULL, 0, 0, 0),
 (32038, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (32038, 'Cr', 0.9, 1.2, NULL, 0, 0, 0),
 (32038, 'Mo', 0.15, 0.3, NULL, 0, 0, 0),
 (32038, 'Ni', 0.9, 1.2, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (32022, 30050, 0, 0, 1),  -- 36CrNiMo4, EN 10083-1:1991
 (32023, 90, 0, 1, 1);  -- 36CrNiMo4, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (32022, 32049, 32230, 16),
 (32023, 32049, 32230, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (32258, 32022, 2, 3, 5, NULL, 16, 900, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 1),  -- Rp0.2 +QT
 (32259, 32022, 1, 3, 5, NULL, 16, 1100, 1300, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 2),  -- Rm +QT
 (32260, 32022, 5, 3, 5, NULL, 16, 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 3),  -- A +QT
 (32261, 32022, 6, 3, 5, NULL, 16, 45, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4),  -- Z +QT
 (32262, 32022, 2, 3, 5, 16, 40, 800, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 5),  -- Rp0.2 +QT
 (32263, 32022, 1, 3, 5, 16, 40, 1000, 1200, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 6),  -- Rm +QT
 (32264, 32022, 5, 3, 5, 16, 40, 11, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 7),  -- A +QT
 (32265, 32022, 6, 3, 5, 16, 40, 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 8),  -- Z +QT
 (32266, 32022, 2, 3, 5, 40, 100, 700, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 9),  -- Rp0.2 +QT
 (32267, 32022, 1, 3, 5, 40, 100, 900, 1100, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 10),  -- Rm +QT
 (32268, 32022, 5, 3, 5, 40, 100, 12, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 11),  -- A +QT
 (32269, 32022, 6, 3, 5, 40, 100, 55, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 12),  -- Z +QT
 (32270, 32022, 2, 3, 5, 100, 160, 600, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 13),  -- Rp0.2 +QT
 (32271, 32022, 1, 3, 5, 100, 160, 800, 950, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 14),  -- Rm +QT
 (32272, 32022, 5, 3, 5, 100, 160, 13, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 15),  -- A +QT
 (32273, 32022, 6, 3, 5, 100, 160, 60, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 16),  -- Z +QT
 (32274, 32022, 2, 3, 5, 160, 250, 550, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 17),  -- Rp0.2 +QT
 (32275, 32022, 1, 3, 5, 160, 250, 750, 900, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 18),  -- Rm +QT
 (32276, 32022, 5, 3, 5, 160, 250, 14, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 19),  -- A +QT
 (32277, 32022, 6, 3, 5, 160, 250, 60, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 20),  -- Z +QT
 (32278, 32022, 8, 4, NULL, NULL, NULL, NULL, 248, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 21),  -- HB +A
 (32279, 32022, 32, NULL, NULL, NULL, NULL, 820, 850, NULL, NULL, NULL, NULL, NULL, NULL, 6, 4, 22),  -- hardening
 (32280, 32022, 33, NULL, NULL, NULL, NULL, 540, 680, NULL, NULL, NULL, 60, NULL, 2, NULL, 4, 23),  -- tempering
 (32281, 32023, 20, NULL, NULL, NULL, NULL, 7.85, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 1),  -- density
 (32282, 32023, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2);  -- E
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (32022, 3, 'a'),
 (32022, 30000, 'b'),
 (32023, 30002, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (32258, 3),
 (32259, 3),
 (32260, 3),
 (32261, 3),
 (32262, 3),
 (32263, 3),
 (32264, 3),
 (32265, 3),
 (32266, 3),
 (32267, 3),
 (32268, 3),
 (32269, 3),
 (32270, 3),
 (32271, 3),
 (32272, 3),
 (32273, 3),
 (32274, 3),
 (32275, 3),
 (32276, 3),
 (32277, 3),
 (32279, 30000),
 (32280, 30000),
 (32281, 30002),
 (32282, 30002);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (32049, 5, 'Hoch beanspruchte Teile mittlerer Querschnitte im Fahrzeug- und Maschinenbau: Achsen, Wellen, Zahnräder, Schrauben.', 'Pièces fortement sollicitées de sections moyennes en construction automobile et mécanique : essieux, arbres, engrenages, vis.', 'Highly stressed parts of medium sections in vehicle and mechanical engineering: axles, shafts, gears, bolts.');

-- 1.8159 51CrV4 (EN 10083-3)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (32051, 16, 30081, 32051),
 (32052, 30, 11002, 32051),  -- 51CrV4
 (32053, 7, 11002, 32051),  -- 6150
 (32054, 8, 11006, 32051),  -- SUP10
 (32055, 10, 11006, 32051);  -- 50ХФА
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (32095, 32051, '1.8159', 'W', NULL),
 (32096, 32051, '51CrV4', 'K', NULL),
 (32097, 32051, '50CrV4', 'K', NULL),
 (32098, 32051, '50CV4', 'K', NULL),
 (32099, 32051, '735A51', 'K', NULL),
 (32100, 32051, '2230', 'K', NULL),
 (32101, 32052, '51CrV4', 'K', NULL),
 (32102, 32053, '6150', 'K', NULL),
 (32103, 32053, 'G61500', 'W', NULL),
 (32104, 32054, 'SUP10', 'K', NULL),
 (32105, 32055, '50ХФА', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (32239, 32095, 16, 9, 1),  -- 1.8159, EN 10083-3
 (32240, 32095, 1, 9, 2),  -- 1.8159, EN 10083-3
 (32241, 32095, 2, 9, 3),  -- 1.8159, EN 10083-3
 (32242, 32095, 3, 9, 4),  -- 1.8159, EN 10083-3
 (32243, 32095, 4, 9, 4),  -- 1.8159, EN 10083-3
 (32244, 32095, 5, 9, 4),  -- 1.8159, EN 10083-3
 (32245, 32095, 6, 9, 4),  -- 1.8159, EN 10083-3
 (32246, 32096, 16, 9, 1),  -- 51CrV4, EN 10083-3
 (32247, 32096, 1, 9, 2),  -- 51CrV4, EN 10083-3
 (32248, 32096, 2, 9, 3),  -- 51CrV4, EN 10083-3
 (32249, 32096, 3, 9, 4),  -- 51CrV4, EN 10083-3
 (32250, 32096, 4, 9, 4),  -- 51CrV4, EN 10083-3
 (32251, 32096, 5, 9, 4),  -- 51CrV4, EN 10083-3
 (32252, 32096, 6, 9, 4),  -- 51CrV4, EN 10083-3
 (32253, 32097, 1, 30013, 6),  -- 50CrV4, DIN 17200
 (32254, 32098, 2, 30022, 6),  -- 50CV4, NF A35-552
 (32255, 32099, 3, 30024, 6),  -- 735A51, BS 970-1
 (32256, 32100, 6, 30029, 6),  -- 2230, SS 14
 (32257, 32101, 30, 30008, 6),  -- 51CrV4, ISO 683-2
 (32258, 32102, 7, 24, 5),  -- 6150, SAE J404
 (32259, 32103, 7, 24, 5),  -- G61500, SAE J404
 (32260, 32104, 8, 30034, 5),  -- SUP10, JIS G 4801
 (32261, 32105, 10, 30045, 5);  -- 50ХФА, GOST 14959
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (32097, 'Frühere Bezeichnung nach DIN 17200 und DIN 17221 (zurückgezogen).', 'Ancienne désignation selon DIN 17200 et DIN 17221 (annulées).', 'Former designation according to DIN 17200 and DIN 17221 (withdrawn).'),
 (32098, 'Frühere Bezeichnung nach NF A35-552 (zurückgezogen).', 'Ancienne désignation selon NF A35-552 (annulée).', 'Former designation according to NF A35-552 (withdrawn).'),
 (32099, 'Frühere Bezeichnung nach BS 970-1 (zurückgezogen).', 'Ancienne désignation selon BS 970-1 (annulée).', 'Former designation according to BS 970-1 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (32051, 16, 9, 1),  -- EN 10083-3
 (32051, 16, 30003, 2),  -- EN 10089
 (32052, 30, 30008, 1),  -- ISO 683-2
 (32053, 7, 24, 1),  -- SAE J404
 (32054, 8, 30034, 1),  -- JIS G 4801
 (32055, 10, 30045, 1);  -- GOST 14959
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (32039, 32051, 16, 32096, 9, '51CrV4 (EN 10083-3)', 1),
 (32040, 32053, 7, 32102, 24, '6150 (SAE J404)', 1),
 (32041, 32054, 8, 32104, 30034, 'SUP10 (JIS G 4801)', 1),
 (32042, 32055, 10, 32105, 30045, '50ХФА (GOST 14959)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (32039, 'C', 0.47, 0.55, NULL, 0, 0, 0),
 (32039, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (32039, 'Mn', 0.7, 1.1, NULL, 0, 0, 0),
 (32039, 'P', NULL, 0.025, NULL, 0, 0, 0),
 (32039, 'S', NULL, 0.025, NULL, 0, 0, 0),
 (32039, 'Cr', 0.9, 1.2, NULL, 0, 0, 0),
 (32039, 'V', 0.1, 0.25, NULL, 0, 0, 0),
 (32040, 'C', 0.48, 0.53, NULL, 0, 0, 0),
 (32040, 'Mn', 0.7, 0.9, NULL, 0, 0, 0),
 (32040, 'Si', 0.15, 0.35, NULL, 0, 0, 0),
 (32040, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (32040, 'S', NULL, 0.04, NULL, 0, 0, 0),
 (32040, 'Cr', 0.8, 1.1, NULL, 0, 0, 0),
 (32040, 'V', 0.15, NULL, NULL, 0, 0, 0),
 (32041, 'C', 0.47, 0.55, NULL, 0, 0, 0),
 (32041, 'Si', 0.15, 0.35, NULL, 0, 0, 0),
 (32041, 'Mn', 0.65, 0.95, NULL, 0, 0, 0),
 (32041, 'Cr', 0.8, 1.1, NULL, 0, 0, 0),
 (32041, 'V', 0.15, 0.25, NULL, 0, 0, 0),
 (32042, 'C', 0.46, 0.54, NULL, 0, 0, 0),
 (32042, 'Si', 0.17, 0.37, NULL, 0, 0, 0),
 (32042, 'Mn', 0.5, 0.8, NULL, 0, 0, 0),
 (32042, 'Cr', 0.8, 1.1, NULL, 0, 0, 0),
 (32042, 'V', 0.1, 0.2, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (32024, 9, 0, 0, 1),  -- 51CrV4, EN 10083-3
 (32025, 90, 0, 1, 1);  -- 51CrV4, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (32024, 32051, 32246, 16),
 (32025, 32051, 32246, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (32283, 32024, 2, 3, 5, NULL, 16, 900, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 1),  -- Rp0.2 +QT
 (32284, 32024, 1, 3, 5, NULL, 16, 1100, 1300, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 2),  -- Rm +QT
 (32285, 32024, 5, 3, 5, NULL, 16, 9, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 3),  -- A +QT
 (32286, 32024, 6, 3, 5, NULL, 16, 40, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4),  -- Z +QT
 (32287, 32024, 2, 3, 5, 16, 40, 800, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 5),  -- Rp0.2 +QT
 (32288, 32024, 1, 3, 5, 16, 40, 1000, 1200, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 6),  -- Rm +QT
 (32289, 32024, 5, 3, 5, 16, 40, 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 7),  -- A +QT
 (32290, 32024, 6, 3, 5, 16, 40, 45, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 8),  -- Z +QT
 (32291, 32024, 2, 3, 5, 40, 100, 700, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 9),  -- Rp0.2 +QT
 (32292, 32024, 1, 3, 5, 40, 100, 900, 1100, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 10),  -- Rm +QT
 (32293, 32024, 5, 3, 5, 40, 100, 12, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 11),  -- A +QT
 (32294, 32024, 6, 3, 5, 40, 100, 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 12),  -- Z +QT
 (32295, 32024, 2, 3, 5, 100, 160, 650, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 13),  -- Rp0.2 +QT
 (32296, 32024, 1, 3, 5, 100, 160, 850, 1000, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 14),  -- Rm +QT
 (32297, 32024, 5, 3, 5, 100, 160, 13, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 15),  -- A +QT
 (32298, 32024, 6, 3, 5, 100, 160, 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 16),  -- Z +QT
 (32299, 32024, 2, 3, 5, 160, 250, 600, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 17),  -- Rp0.2 +QT
 (32300, 32024, 1, 3, 5, 160, 250, 800, 950, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 18),  -- Rm +QT
 (32301, 32024, 5, 3, 5, 160, 250, 13, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 19),  -- A +QT
 (32302, 32024, 6, 3, 5, 160, 250, 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 20),  -- Z +QT
 (32303, 32024, 8, 4, NULL, NULL, NULL, NULL, 248, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 21),  -- HB +A
 (32304, 32024, 32, NULL, NULL, NULL, NULL, 820, 860, NULL, NULL, NULL, NULL, NULL, NULL, 3, 4, 22),  -- hardening
 (32305, 32024, 33, NULL, NULL, NULL, NULL, 540, 680, NULL, NULL, NULL, 60, NULL, 2, NULL, 4, 23),  -- tempering
 (32306, 32025, 20, NULL, NULL, NULL, NULL, 7.85, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 1),  -- density
 (32307, 32025, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2);  -- E
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (32024, 3, 'a'),
 (32024, 30000, 'b'),
 (32025, 30002, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (32283, 3),
 (32284, 3),
 (32285, 3),
 (32286, 3),
 (32287, 3),
 (32288, 3),
 (32289, 3),
 (32290, 3),
 (32291, 3),
 (32292, 3),
 (32293, 3),
 (32294, 3),
 (32295, 3),
 (32296, 3),
 (32297, 3),
 (32298, 3),
 (32299, 3),
 (32300, 3),
 (32301, 3),
 (32302, 3),
 (32304, 30000),
 (32305, 30000),
 (32306, 30002),
 (32307, 30002);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (32051, 5, 'Hoch beanspruchte Federn, Drehstäbe, Stabilisatoren, Zahnräder und Wellen.', 'Ressorts fortement sollicités, barres de torsion, stabilisateurs, engrenages et arbres.', 'Highly stressed springs, torsion bars, stabilisers, gears and shafts.'),
 (32051, 6, 'Chrom-Vanadium-Stahl, als Vergütungs- und als Federstahl genormt.', 'Acier au chrome-vanadium, normalisé comme acier pour trempe et revenu et comme acier à ressorts.', 'Chromium-vanadium steel, standardised both for quenching and tempering and as a spring steel.');
