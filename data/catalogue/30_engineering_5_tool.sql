-- Engineering steels, part 5: cold work and hot work tool steels to EN ISO 4957 with their former and
-- national designations and equivalent steels of other countries. Ids 35000-35999.

-- Cold work tool steels

-- 1.1730 C45U (EN ISO 4957)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (35000, 16, 30017, 35000),
 (35001, 30, 11004, 35000);  -- C45U
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (35000, 35000, '1.1730', 'W', NULL),
 (35001, 35000, 'C45U', 'K', NULL),
 (35002, 35000, 'C45W', 'K', NULL),
 (35003, 35001, 'C45U', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (35000, 35000, 16, 10, 1),  -- 1.1730, EN ISO 4957
 (35001, 35000, 1, 10, 2),  -- 1.1730, EN ISO 4957
 (35002, 35000, 2, 10, 3),  -- 1.1730, EN ISO 4957
 (35003, 35000, 3, 10, 4),  -- 1.1730, EN ISO 4957
 (35004, 35000, 4, 10, 4),  -- 1.1730, EN ISO 4957
 (35005, 35000, 5, 10, 4),  -- 1.1730, EN ISO 4957
 (35006, 35000, 6, 10, 4),  -- 1.1730, EN ISO 4957
 (35007, 35001, 16, 10, 1),  -- C45U, EN ISO 4957
 (35008, 35001, 1, 10, 2),  -- C45U, EN ISO 4957
 (35009, 35001, 2, 10, 3),  -- C45U, EN ISO 4957
 (35010, 35001, 3, 10, 4),  -- C45U, EN ISO 4957
 (35011, 35001, 4, 10, 4),  -- C45U, EN ISO 4957
 (35012, 35001, 5, 10, 4),  -- C45U, EN ISO 4957
 (35013, 35001, 6, 10, 4),  -- C45U, EN ISO 4957
 (35014, 35002, 1, 30018, 6),  -- C45W, DIN 17350
 (35015, 35003, 30, 30012, 6);  -- C45U, ISO 4957
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (35002, 'Frühere Bezeichnung nach DIN 17350 (zurückgezogen).', 'Ancienne désignation selon DIN 17350 (annulée).', 'Former designation according to DIN 17350 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (35000, 16, 10, 1),  -- EN ISO 4957
 (35001, 30, 30012, 1);  -- ISO 4957
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (35000, 35000, 16, 35001, 10, 'C45U (EN ISO 4957)', 1),
 (35001, 35001, 30, 35003, 30012, 'C45U (ISO 4957)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (35000, 'C', 0.42, 0.5, NULL, 0, 0, 0),
 (35000, 'Si', 0.15, 0.4, NULL, 0, 0, 0),
 (35000, 'Mn', 0.6, 0.8, NULL, 0, 0, 0),
 (35000, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (35000, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (35001, 'C', 0.42, 0.5, NULL, 0, 0, 0),
 (35001, 'Si', 0.15, 0.4, NULL, 0, 0, 0),
 (35001, 'Mn', 0.6, 0.8, NULL, 0, 0, 0),
 (35001, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (35001, 'S', NULL, 0.03, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (35000, 10, 0, 0, 1);  -- C45U, EN ISO 4957
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (35000, 35000, 35007, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (35000, 35000, 8, 4, NULL, NULL, NULL, NULL, 207, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 1),  -- HB +A
 (35001, 35000, 32, NULL, NULL, NULL, NULL, 800, 820, NULL, NULL, NULL, NULL, NULL, NULL, 2, 4, 2),  -- hardening
 (35002, 35000, 33, NULL, NULL, NULL, NULL, 170, 190, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 3),  -- tempering
 (35003, 35000, 9, 6, NULL, NULL, NULL, 54, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4);  -- HRC hardened and tempered
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (35000, 30008, 'a'),
 (35000, 4, 'b');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (35001, 30008),
 (35002, 30008),
 (35003, 4);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (35000, 5, 'Werkzeughalter, Grundplatten, Zwingen, Schraubenschlüssel, Hämmer, landwirtschaftliche und Handwerkzeuge.', 'Porte-outils, plaques de base, serre-joints, clés, marteaux, outils agricoles et outils à main.', 'Tool holders, base plates, clamps, spanners, hammers, agricultural and hand tools.'),
 (35000, 6, 'Kaltarbeitsstahl für Werkzeuge, deren Oberflächentemperatur im Einsatz bis etwa 200 °C reicht.', 'Acier à outils pour travail à froid, pour outils dont la température de surface en service atteint environ 200 °C.', 'Cold work tool steel for tools whose surface temperature in service reaches about 200 °C.');

-- 1.1545 C105U (EN ISO 4957)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (35002, 16, 30015, 35002),
 (35003, 30, 11004, 35002),  -- C105U
 (35004, 7, 11004, 35002),  -- W1
 (35005, 8, 11004, 35002),  -- SK105
 (35006, 9, 11004, 35002),  -- T10
 (35007, 10, 11004, 35002);  -- У10
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (35004, 35002, '1.1545', 'W', NULL),
 (35005, 35002, 'C105U', 'K', NULL),
 (35006, 35002, 'C105W1', 'K', NULL),
 (35007, 35003, 'C105U', 'K', NULL),
 (35008, 35004, 'W1', 'K', NULL),
 (35009, 35004, 'T72301', 'W', NULL),
 (35010, 35005, 'SK105', 'K', NULL),
 (35011, 35006, 'T10', 'K', NULL),
 (35012, 35007, 'У10', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (35016, 35004, 16, 10, 1),  -- 1.1545, EN ISO 4957
 (35017, 35004, 1, 10, 2),  -- 1.1545, EN ISO 4957
 (35018, 35004, 2, 10, 3),  -- 1.1545, EN ISO 4957
 (35019, 35004, 3, 10, 4),  -- 1.1545, EN ISO 4957
 (35020, 35004, 4, 10, 4),  -- 1.1545, EN ISO 4957
 (35021, 35004, 5, 10, 4),  -- 1.1545, EN ISO 4957
 (35022, 35004, 6, 10, 4),  -- 1.1545, EN ISO 4957
 (35023, 35005, 16, 10, 1),  -- C105U, EN ISO 4957
 (35024, 35005, 1, 10, 2),  -- C105U, EN ISO 4957
 (35025, 35005, 2, 10, 3),  -- C105U, EN ISO 4957
 (35026, 35005, 3, 10, 4),  -- C105U, EN ISO 4957
 (35027, 35005, 4, 10, 4),  -- C105U, EN ISO 4957
 (35028, 35005, 5, 10, 4),  -- C105U, EN ISO 4957
 (35029, 35005, 6, 10, 4),  -- C105U, EN ISO 4957
 (35030, 35006, 1, 30018, 6),  -- C105W1, DIN 17350
 (35031, 35007, 30, 30012, 6),  -- C105U, ISO 4957
 (35032, 35008, 7, 30032, 5),  -- W1, ASTM A686
 (35033, 35009, 7, 30032, 5),  -- T72301, ASTM A686
 (35034, 35010, 8, 30037, 5),  -- SK105, JIS G 4401
 (35035, 35011, 9, 44, 5),  -- T10, GB/T 1299
 (35036, 35012, 10, 30047, 5);  -- У10, GOST 1435
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (35006, 'Frühere Bezeichnung nach DIN 17350 (zurückgezogen).', 'Ancienne désignation selon DIN 17350 (annulée).', 'Former designation according to DIN 17350 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (35002, 16, 10, 1),  -- EN ISO 4957
 (35003, 30, 30012, 1),  -- ISO 4957
 (35004, 7, 30032, 1),  -- ASTM A686
 (35005, 8, 30037, 1),  -- JIS G 4401
 (35006, 9, 44, 1),  -- GB/T 1299
 (35007, 10, 30047, 1);  -- GOST 1435
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (35002, 35002, 16, 35005, 10, 'C105U (EN ISO 4957)', 1),
 (35003, 35003, 30, 35007, 30012, 'C105U (ISO 4957)', 1),
 (35004, 35005, 8, 35010, 30037, 'SK105 (JIS G 4401)', 1),
 (35005, 35006, 9, 35011, 44, 'T10 (GB/T 1299)', 1),
 (35006, 35007, 10, 35012, 30047, 'У10 (GOST 1435)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (35002, 'C', 1.0, 1.1, NULL, 0, 0, 0),
 (35002, 'Si', 0.1, 0.3, NULL, 0, 0, 0),
 (35002, 'Mn', 0.1, 0.4, NULL, 0, 0, 0),
 (35002, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (35002, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (35003, 'C', 1.0, 1.1, NULL, 0, 0, 0),
 (35003, 'Si', 0.1, 0.3, NULL, 0, 0, 0),
 (35003, 'Mn', 0.1, 0.4, NULL, 0, 0, 0),
 (35003, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (35003, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (35004, 'C', 1.0, 1.1, NULL, 0, 0, 0),
 (35004, 'Si', 0.1, 0.35, NULL, 0, 0, 0),
 (35004, 'Mn', 0.1, 0.5, NULL, 0, 0, 0),
 (35005, 'C', 0.95, 1.04, NULL, 0, 0, 0),
 (35005, 'Si', NULL, 0.35, NULL, 0, 0, 0),
 (35005, 'Mn', NULL, 0.4, NULL, 0, 0, 0),
 (35006, 'C', 0.96, 1.03, NULL, 0, 0, 0),
 (35006, 'Si', 0.17, 0.33, NULL, 0, 0, 0),
 (35006, 'Mn', 0.17, 0.33, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (35001, 10, 0, 0, 1);  -- C105U, EN ISO 4957
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (35001, 35002, 35023, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (35004, 35001, 8, 4, NULL, NULL, NULL, NULL, 212, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 1),  -- HB +A
 (35005, 35001, 32, NULL, NULL, NULL, NULL, 770, 790, NULL, NULL, NULL, NULL, NULL, NULL, 2, 4, 2),  -- hardening
 (35006, 35001, 33, NULL, NULL, NULL, NULL, 170, 190, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 3),  -- tempering
 (35007, 35001, 9, 6, NULL, NULL, NULL, 61, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4);  -- HRC hardened and tempered
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (35001, 30008, 'a'),
 (35001, 4, 'b');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (35005, 30008),
 (35006, 30008),
 (35007, 4);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (35002, 5, 'Schalenhärtende Werkzeuge: Gewindeschneidwerkzeuge, Stempel, Prägewerkzeuge, Holzbearbeitungs- und Handwerkzeuge.', 'Outils à trempe superficielle : outils de filetage, poinçons, outils de frappe, outils pour le bois et outils à main.', 'Shallow-hardening tools: thread cutting tools, punches, coining tools, woodworking and hand tools.'),
 (35002, 6, 'Kaltarbeitsstahl für Werkzeuge, deren Oberflächentemperatur im Einsatz bis etwa 200 °C reicht.', 'Acier à outils pour travail à froid, pour outils dont la température de surface en service atteint environ 200 °C.', 'Cold work tool steel for tools whose surface temperature in service reaches about 200 °C.');

-- 1.2842 90MnCrV8 (EN ISO 4957)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (35008, 16, 30028, 35008),
 (35009, 30, 11004, 35008),  -- 90MnCrV8
 (35010, 7, 11004, 35008),  -- O2
 (35011, 9, 11004, 35008);  -- 9Mn2V
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (35013, 35008, '1.2842', 'W', NULL),
 (35014, 35008, '90MnCrV8', 'K', NULL),
 (35015, 35008, '90MV8', 'K', NULL),
 (35016, 35008, 'BO2', 'K', NULL),
 (35017, 35008, '90MnVCr8KU', 'K', NULL),
 (35018, 35009, '90MnCrV8', 'K', NULL),
 (35019, 35010, 'O2', 'K', NULL),
 (35020, 35010, 'T31502', 'W', NULL),
 (35021, 35011, '9Mn2V', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (35037, 35013, 16, 10, 1),  -- 1.2842, EN ISO 4957
 (35038, 35013, 1, 10, 2),  -- 1.2842, EN ISO 4957
 (35039, 35013, 2, 10, 3),  -- 1.2842, EN ISO 4957
 (35040, 35013, 3, 10, 4),  -- 1.2842, EN ISO 4957
 (35041, 35013, 4, 10, 4),  -- 1.2842, EN ISO 4957
 (35042, 35013, 5, 10, 4),  -- 1.2842, EN ISO 4957
 (35043, 35013, 6, 10, 4),  -- 1.2842, EN ISO 4957
 (35044, 35014, 16, 10, 1),  -- 90MnCrV8, EN ISO 4957
 (35045, 35014, 1, 10, 2),  -- 90MnCrV8, EN ISO 4957
 (35046, 35014, 2, 10, 3),  -- 90MnCrV8, EN ISO 4957
 (35047, 35014, 3, 10, 4),  -- 90MnCrV8, EN ISO 4957
 (35048, 35014, 4, 10, 4),  -- 90MnCrV8, EN ISO 4957
 (35049, 35014, 5, 10, 4),  -- 90MnCrV8, EN ISO 4957
 (35050, 35014, 6, 10, 4),  -- 90MnCrV8, EN ISO 4957
 (35051, 35015, 2, 30023, 6),  -- 90MV8, NF A35-590
 (35052, 35016, 3, 30025, 6),  -- BO2, BS 4659
 (35053, 35017, 4, 30028, 6),  -- 90MnVCr8KU, UNI 2955
 (35054, 35018, 30, 30012, 6),  -- 90MnCrV8, ISO 4957
 (35055, 35019, 7, 25, 5),  -- O2, ASTM A681
 (35056, 35020, 7, 25, 5),  -- T31502, ASTM A681
 (35057, 35021, 9, 44, 5);  -- 9Mn2V, GB/T 1299
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (35015, 'Frühere Bezeichnung nach NF A35-590 (zurückgezogen).', 'Ancienne désignation selon NF A35-590 (annulée).', 'Former designation according to NF A35-590 (withdrawn).'),
 (35016, 'Frühere Bezeichnung nach BS 4659 (zurückgezogen).', 'Ancienne désignation selon BS 4659 (annulée).', 'Former designation according to BS 4659 (withdrawn).'),
 (35017, 'Frühere Bezeichnung nach UNI 2955 (zurückgezogen).', 'Ancienne désignation selon UNI 2955 (annulée).', 'Former designation according to UNI 2955 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (35008, 16, 10, 1),  -- EN ISO 4957
 (35009, 30, 30012, 1),  -- ISO 4957
 (35010, 7, 25, 1),  -- ASTM A681
 (35011, 9, 44, 1);  -- GB/T 1299
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (35007, 35008, 16, 35014, 10, '90MnCrV8 (EN ISO 4957)', 1),
 (35008, 35009, 30, 35018, 30012, '90MnCrV8 (ISO 4957)', 1),
 (35009, 35010, 7, 35019, 25, 'O2 (ASTM A681)', 1),
 (35010, 35011, 9, 35021, 44, '9Mn2V (GB/T 1299)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (35007, 'C', 0.85, 0.95, NULL, 0, 0, 0),
 (35007, 'Si', 0.1, 0.4, NULL, 0, 0, 0),
 (35007, 'Mn', 1.8, 2.2, NULL, 0, 0, 0),
 (35007, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (35007, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (35007, 'Cr', 0.2, 0.5, NULL, 0, 0, 0),
 (35007, 'V', 0.05, 0.2, NULL, 0, 0, 0),
 (35008, 'C', 0.85, 0.95, NULL, 0, 0, 0),
 (35008, 'Si', 0.1, 0.4, NULL, 0, 0, 0),
 (35008, 'Mn', 1.8, 2.2, NULL, 0, 0, 0),
 (35008, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (35008, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (35008, 'Cr', 0.2, 0.5, NULL, 0, 0, 0),
 (35008, 'V', 0.05, 0.2, NULL, 0, 0, 0),
 (35009, 'C', 0.85, 0.95, NULL, 0, 0, 0),
 (35009, 'Mn', 1.4, 1.8, NULL, 0, 0, 0),
 (35009, 'Si', NULL, 0.5, NULL, 0, 0, 0),
 (35009, 'Cr', NULL, 0.5, NULL, 0, 0, 0),
 (35009, 'Mo', NULL, 0.3, NULL, 0, 0, 0),
 (35009, 'V', NULL, 0.3, NULL, 0, 0, 0),
 (35010, 'C', 0.85, 0.95, NULL, 0, 0, 0),
 (35010, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (35010, 'Mn', 1.7, 2.0, NULL, 0, 0, 0),
 (35010, 'V', 0.1, 0.25, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (35002, 10, 0, 0, 1),  -- 90MnCrV8, EN ISO 4957
 (35003, 90, 0, 0, 1);  -- 90MnCrV8, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (35002, 35008, 35044, 16),
 (35003, 35008, 35044, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (35008, 35002, 8, 4, NULL, NULL, NULL, NULL, 229, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 1),  -- HB +A
 (35009, 35002, 32, NULL, NULL, NULL, NULL, 780, 800, NULL, NULL, NULL, NULL, NULL, NULL, 3, 4, 2),  -- hardening
 (35010, 35002, 33, NULL, NULL, NULL, NULL, 170, 190, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 3),  -- tempering
 (35011, 35002, 9, 6, NULL, NULL, NULL, 60, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4),  -- HRC hardened and tempered
 (35012, 35003, 34, NULL, NULL, NULL, NULL, 680, 720, NULL, NULL, NULL, NULL, NULL, NULL, 4, 4, 1);  -- soft annealing
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (35002, 30008, 'a'),
 (35002, 4, 'b'),
 (35003, 30006, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (35009, 30008),
 (35010, 30008),
 (35011, 4),
 (35012, 30006);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (35008, 5, 'Schneid- und Stanzwerkzeuge, Gewindeschneidwerkzeuge, Messzeuge, Kunststoffformen, Holzbearbeitungsmesser.', 'Outils de coupe et de découpage, outils de filetage, instruments de mesure, moules pour plastiques, couteaux pour le bois.', 'Cutting and blanking tools, thread cutting tools, gauges, plastic moulds, woodworking knives.'),
 (35008, 6, 'Kaltarbeitsstahl für Werkzeuge, deren Oberflächentemperatur im Einsatz bis etwa 200 °C reicht.', 'Acier à outils pour travail à froid, pour outils dont la température de surface en service atteint environ 200 °C.', 'Cold work tool steel for tools whose surface temperature in service reaches about 200 °C.');

-- 1.2080 X210Cr12 (EN ISO 4957)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (35012, 16, 1020, 35012),
 (35013, 30, 11004, 35012),  -- X210Cr12
 (35014, 7, 11004, 35012),  -- D3
 (35015, 8, 11004, 35012),  -- SKD1
 (35016, 9, 11004, 35012),  -- Cr12
 (35017, 10, 11004, 35012);  -- Х12
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (35022, 35012, '1.2080', 'W', NULL),
 (35023, 35012, 'X210Cr12', 'K', NULL),
 (35024, 35012, 'Z200C12', 'K', NULL),
 (35025, 35012, 'BD3', 'K', NULL),
 (35026, 35012, 'X210Cr13KU', 'K', NULL),
 (35027, 35012, '2310', 'K', NULL),
 (35028, 35013, 'X210Cr12', 'K', NULL),
 (35029, 35014, 'D3', 'K', NULL),
 (35030, 35014, 'T30403', 'W', NULL),
 (35031, 35015, 'SKD1', 'K', NULL),
 (35032, 35016, 'Cr12', 'K', NULL),
 (35033, 35017, 'Х12', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (35058, 35022, 16, 10, 1),  -- 1.2080, EN ISO 4957
 (35059, 35022, 1, 10, 2),  -- 1.2080, EN ISO 4957
 (35060, 35022, 2, 10, 3),  -- 1.2080, EN ISO 4957
 (35061, 35022, 3, 10, 4),  -- 1.2080, EN ISO 4957
 (35062, 35022, 4, 10, 4),  -- 1.2080, EN ISO 4957
 (35063, 35022, 5, 10, 4),  -- 1.2080, EN ISO 4957
 (35064, 35022, 6, 10, 4),  -- 1.2080, EN ISO 4957
 (35065, 35023, 16, 10, 1),  -- X210Cr12, EN ISO 4957
 (35066, 35023, 1, 10, 2),  -- X210Cr12, EN ISO 4957
 (35067, 35023, 2, 10, 3),  -- X210Cr12, EN ISO 4957
 (35068, 35023, 3, 10, 4),  -- X210Cr12, EN ISO 4957
 (35069, 35023, 4, 10, 4),  -- X210Cr12, EN ISO 4957
 (35070, 35023, 5, 10, 4),  -- X210Cr12, EN ISO 4957
 (35071, 35023, 6, 10, 4),  -- X210Cr12, EN ISO 4957
 (35072, 35024, 2, 30023, 6),  -- Z200C12, NF A35-590
 (35073, 35025, 3, 30025, 6),  -- BD3, BS 4659
 (35074, 35026, 4, 30028, 6),  -- X210Cr13KU, UNI 2955
 (35075, 35027, 6, 30029, 6),  -- 2310, SS 14
 (35076, 35028, 30, 30012, 6),  -- X210Cr12, ISO 4957
 (35077, 35029, 7, 25, 5),  -- D3, ASTM A681
 (35078, 35030, 7, 25, 5),  -- T30403, ASTM A681
 (35079, 35031, 8, 34, 5),  -- SKD1, JIS G 4404
 (35080, 35032, 9, 44, 5),  -- Cr12, GB/T 1299
 (35081, 35033, 10, 30048, 5);  -- Х12, GOST 5950
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (35024, 'Frühere Bezeichnung nach NF A35-590 (zurückgezogen).', 'Ancienne désignation selon NF A35-590 (annulée).', 'Former designation according to NF A35-590 (withdrawn).'),
 (35025, 'Frühere Bezeichnung nach BS 4659 (zurückgezogen).', 'Ancienne désignation selon BS 4659 (annulée).', 'Former designation according to BS 4659 (withdrawn).'),
 (35026, 'Frühere Bezeichnung nach UNI 2955 (zurückgezogen).', 'Ancienne désignation selon UNI 2955 (annulée).', 'Former designation according to UNI 2955 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (35012, 16, 10, 1),  -- EN ISO 4957
 (35013, 30, 30012, 1),  -- ISO 4957
 (35014, 7, 25, 1),  -- ASTM A681
 (35015, 8, 34, 1),  -- JIS G 4404
 (35016, 9, 44, 1),  -- GB/T 1299
 (35017, 10, 30048, 1);  -- GOST 5950
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (35011, 35012, 16, 35023, 10, 'X210Cr12 (EN ISO 4957)', 1),
 (35012, 35013, 30, 35028, 30012, 'X210Cr12 (ISO 4957)', 1),
 (35013, 35014, 7, 35029, 25, 'D3 (ASTM A681)', 1),
 (35014, 35015, 8, 35031, 34, 'SKD1 (JIS G 4404)', 1),
 (35015, 35016, 9, 35032, 44, 'Cr12 (GB/T 1299)', 1),
 (35016, 35017, 10, 35033, 30048, 'Х12 (GOST 5950)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (35011, 'C', 1.9, 2.2, NULL, 0, 0, 0),
 (35011, 'Si', 0.1, 0.6, NULL, 0, 0, 0),
 (35011, 'Mn', 0.2, 0.6, NULL, 0, 0, 0),
 (35011, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (35011, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (35011, 'Cr', 11, 13, NULL, 0, 0, 0),
 (35012, 'C', 1.9, 2.2, NULL, 0, 0, 0),
 (35012, 'Si', 0.1, 0.6, NULL, 0, 0, 0),
 (35012, 'Mn', 0.2, 0.6, NULL, 0, 0, 0),
 (35012, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (35012, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (35012, 'Cr', 11, 13, NULL, 0, 0, 0),
 (35013, 'C', 2.0, 2.35, NULL, 0, 0, 0),
 (35013, 'Mn', 0.25, 0.6, NULL, 0, 0, 0),
 (35013, 'Si', 0.15, 0.6, NULL, 0, 0, 0),
 (35013, 'Cr', 11, 13.5, NULL, 0, 0, 0),
 (35014, 'C', 1.9, 2.2, NULL, 0, 0, 0),
 (35014, 'Si', 0.1, 0.6, NULL, 0, 0, 0),
 (35014, 'Mn', 0.2, 0.6, NULL, 0, 0, 0),
 (35014, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (35014, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (35014, 'Cr', 11, 13, NULL, 0, 0, 0),
 (35015, 'C', 2.0, 2.3, NULL, 0, 0, 0),
 (35015, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (35015, 'Mn', NULL, 0.4, NULL, 0, 0, 0),
 (35015, 'Cr', 11.5, 13, NULL, 0, 0, 0),
 (35016, 'C', 2.0, 2.2, NULL, 0, 0, 0),
 (35016, 'Cr', 11.5, 13, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (35004, 10, 0, 0, 1),  -- X210Cr12, EN ISO 4957
 (35005, 90, 0, 0, 1);  -- X210Cr12, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (35004, 35012, 35065, 16),
 (35005, 35012, 35065, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (35013, 35004, 8, 4, NULL, NULL, NULL, NULL, 248, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 1),  -- HB +A
 (35014, 35004, 32, NULL, NULL, NULL, NULL, 960, 980, NULL, NULL, NULL, NULL, NULL, NULL, 3, 4, 2),  -- hardening
 (35015, 35004, 33, NULL, NULL, NULL, NULL, 170, 190, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 3),  -- tempering
 (35016, 35004, 9, 6, NULL, NULL, NULL, 62, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4),  -- HRC hardened and tempered
 (35017, 35005, 34, NULL, NULL, NULL, NULL, 800, 840, NULL, NULL, NULL, NULL, NULL, NULL, 4, 4, 1),  -- soft annealing
 (35018, 35005, 20, NULL, NULL, NULL, NULL, 7.7, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2);  -- density
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (35004, 30008, 'a'),
 (35004, 4, 'b'),
 (35005, 30006, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (35014, 30008),
 (35015, 30008),
 (35016, 4),
 (35017, 30006),
 (35018, 30006);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (35012, 5, 'Schneid- und Stanzwerkzeuge hoher Standmenge, Ziehwerkzeuge, Pulverpresswerkzeuge, Walzen, Sandstrahldüsen.', 'Outils de coupe et de découpage à grande durée de vie, outils d''étirage, outils de compactage de poudres, cylindres, buses de sablage.', 'Cutting and blanking tools for long runs, drawing tools, powder compacting tools, rolls, sandblast nozzles.'),
 (35012, 6, 'Ledeburitischer 12-%-Chromstahl mit sehr hoher Verschleißfestigkeit; geringere Zähigkeit als X153CrMoV12.', 'Acier lédéburitique à 12 % de chrome à très haute résistance à l''usure ; ténacité inférieure à celle du X153CrMoV12.', 'Ledeburitic 12 % chromium steel with very high wear resistance; lower toughness than X153CrMoV12.');

-- 1.2363 X100CrMoV5 (EN ISO 4957)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (35018, 16, 1023, 35018),
 (35019, 30, 11004, 35018),  -- X100CrMoV5
 (35020, 7, 11004, 35018),  -- A2
 (35021, 8, 11004, 35018),  -- SKD12
 (35022, 9, 11004, 35018);  -- Cr5Mo1V
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (35034, 35018, '1.2363', 'W', NULL),
 (35035, 35018, 'X100CrMoV5', 'K', NULL),
 (35036, 35018, 'X100CrMoV5 1', 'K', NULL),
 (35037, 35018, 'Z100CDV5', 'K', NULL),
 (35038, 35018, 'BA2', 'K', NULL),
 (35039, 35018, 'X100CrMoV51KU', 'K', NULL),
 (35040, 35018, '2260', 'K', NULL),
 (35041, 35019, 'X100CrMoV5', 'K', NULL),
 (35042, 35020, 'A2', 'K', NULL),
 (35043, 35020, 'T30102', 'W', NULL),
 (35044, 35021, 'SKD12', 'K', NULL),
 (35045, 35022, 'Cr5Mo1V', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (35082, 35034, 16, 10, 1),  -- 1.2363, EN ISO 4957
 (35083, 35034, 1, 10, 2),  -- 1.2363, EN ISO 4957
 (35084, 35034, 2, 10, 3),  -- 1.2363, EN ISO 4957
 (35085, 35034, 3, 10, 4),  -- 1.2363, EN ISO 4957
 (35086, 35034, 4, 10, 4),  -- 1.2363, EN ISO 4957
 (35087, 35034, 5, 10, 4),  -- 1.2363, EN ISO 4957
 (35088, 35034, 6, 10, 4),  -- 1.2363, EN ISO 4957
 (35089, 35035, 16, 10, 1),  -- X100CrMoV5, EN ISO 4957
 (35090, 35035, 1, 10, 2),  -- X100CrMoV5, EN ISO 4957
 (35091, 35035, 2, 10, 3),  -- X100CrMoV5, EN ISO 4957
 (35092, 35035, 3, 10, 4),  -- X100CrMoV5, EN ISO 4957
 (35093, 35035, 4, 10, 4),  -- X100CrMoV5, EN ISO 4957
 (35094, 35035, 5, 10, 4),  -- X100CrMoV5, EN ISO 4957
 (35095, 35035, 6, 10, 4),  -- X100CrMoV5, EN ISO 4957
 (35096, 35036, 1, 30018, 6),  -- X100CrMoV5 1, DIN 17350
 (35097, 35037, 2, 30023, 6),  -- Z100CDV5, NF A35-590
 (35098, 35038, 3, 30025, 6),  -- BA2, BS 4659
 (35099, 35039, 4, 30028, 6),  -- X100CrMoV51KU, UNI 2955
 (35100, 35040, 6, 30029, 6),  -- 2260, SS 14
 (35101, 35041, 30, 30012, 6),  -- X100CrMoV5, ISO 4957
 (35102, 35042, 7, 25, 5),  -- A2, ASTM A681
 (35103, 35043, 7, 25, 5),  -- T30102, ASTM A681
 (35104, 35044, 8, 34, 5),  -- SKD12, JIS G 4404
 (35105, 35045, 9, 44, 5);  -- Cr5Mo1V, GB/T 1299
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (35036, 'Frühere Bezeichnung nach DIN 17350 (zurückgezogen).', 'Ancienne désignation selon DIN 17350 (annulée).', 'Former designation according to DIN 17350 (withdrawn).'),
 (35037, 'Frühere Bezeichnung nach NF A35-590 (zurückgezogen).', 'Ancienne désignation selon NF A35-590 (annulée).', 'Former designation according to NF A35-590 (withdrawn).'),
 (35038, 'Frühere Bezeichnung nach BS 4659 (zurückgezogen).', 'Ancienne désignation selon BS 4659 (annulée).', 'Former designation according to BS 4659 (withdrawn).'),
 (35039, 'Frühere Bezeichnung nach UNI 2955 (zurückgezogen).', 'Ancienne désignation selon UNI 2955 (annulée).', 'Former designation according to UNI 2955 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (35018, 16, 10, 1),  -- EN ISO 4957
 (35019, 30, 30012, 1),  -- ISO 4957
 (35020, 7, 25, 1),  -- ASTM A681
 (35021, 8, 34, 1),  -- JIS G 4404
 (35022, 9, 44, 1);  -- GB/T 1299
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (35017, 35018, 16, 35035, 10, 'X100CrMoV5 (EN ISO 4957)', 1),
 (35018, 35019, 30, 35041, 30012, 'X100CrMoV5 (ISO 4957)', 1),
 (35019, 35020, 7, 35042, 25, 'A2 (ASTM A681)', 1),
 (35020, 35021, 8, 35044, 34, 'SKD12 (JIS G 4404)', 1),
 (35021, 35022, 9, 35045, 44, 'Cr5Mo1V (GB/T 1299)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (35017, 'C', 0.95, 1.05, NULL, 0, 0, 0),
 (35017, 'Si', 0.1, 0.4, NULL, 0, 0, 0),
 (35017, 'Mn', 0.4, 0.8, NULL, 0, 0, 0),
 (35017, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (35017, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (35017, 'Cr', 4.8, 5.5, NULL, 0, 0, 0),
 (35017, 'Mo', 0.9, 1.2, NULL, 0, 0, 0),
 (35017, 'V', 0.15, 0.35, NULL, 0, 0, 0),
 (35018, 'C', 0.95, 1.05, NULL, 0, 0, 0),
 (35018, 'Si', 0.1, 0.4, NULL, 0, 0, 0),
 (35018, 'Mn', 0.4, 0.8, NULL, 0, 0, 0),
 (35018, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (35018, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (35018, 'Cr', 4.8, 5.5, NULL, 0, 0, 0),
 (35018, 'Mo', 0.9, 1.2, NULL, 0, 0, 0),
 (35018, 'V', 0.15, 0.35, NULL, 0, 0, 0),
 (35019, 'C', 0.95, 1.05, NULL, 0, 0, 0),
 (35019, 'Mn', 0.4, 1.0, NULL, 0, 0, 0),
 (35019, 'Si', 0.1, 0.5, NULL, 0, 0, 0),
 (35019, 'Cr', 4.75, 5.5, NULL, 0, 0, 0),
 (35019, 'Mo', 0.9, 1.4, NULL, 0, 0, 0),
 (35019, 'V', 0.15, 0.5, NULL, 0, 0, 0),
 (35020, 'C', 0.95, 1.05, NULL, 0, 0, 0),
 (35020, 'Si', 0.1, 0.4, NULL, 0, 0, 0),
 (35020, 'Mn', 0.4, 0.8, NULL, 0, 0, 0),
 (35020, 'Cr', 4.8, 5.5, NULL, 0, 0, 0),
 (35020, 'Mo', 0.9, 1.2, NULL, 0, 0, 0),
 (35020, 'V', 0.15, 0.35, NULL, 0, 0, 0),
 (35021, 'C', 0.95, 1.05, NULL, 0, 0, 0),
 (35021, 'Si', NULL, 0.5, NULL, 0, 0, 0),
 (35021, 'Mn', NULL, 1.0, NULL, 0, 0, 0),
 (35021, 'Cr', 4.75, 5.5, NULL, 0, 0, 0),
 (35021, 'Mo', 0.9, 1.4, NULL, 0, 0, 0),
 (35021, 'V', 0.15, 0.5, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (35006, 10, 0, 0, 1);  -- X100CrMoV5, EN ISO 4957
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (35006, 35018, 35089, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (35019, 35006, 8, 4, NULL, NULL, NULL, NULL, 241, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 1),  -- HB +A
 (35020, 35006, 32, NULL, NULL, NULL, NULL, 960, 980, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4, 2),  -- hardening
 (35021, 35006, 33, NULL, NULL, NULL, NULL, 170, 190, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 3),  -- tempering
 (35022, 35006, 9, 6, NULL, NULL, NULL, 60, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4);  -- HRC hardened and tempered
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (35006, 30008, 'a'),
 (35006, 4, 'b');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (35020, 30008),
 (35021, 30008),
 (35022, 4);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (35018, 5, 'Schneid- und Umformwerkzeuge, Gewindewalzwerkzeuge, Kaltpresswerkzeuge, Kunststoffformen.', 'Outils de coupe et de formage, outils de roulage de filets, outils de frappe à froid, moules pour plastiques.', 'Cutting and forming tools, thread rolling tools, cold pressing tools, plastic moulds.'),
 (35018, 6, 'Lufthärtender Kaltarbeitsstahl mit guter Maßbeständigkeit beim Härten und guter Zähigkeit.', 'Acier à outils pour travail à froid trempant à l''air, bonne stabilité dimensionnelle à la trempe et bonne ténacité.', 'Air-hardening cold work steel with good dimensional stability in hardening and good toughness.');

-- 1.2550 60WCrV8 (EN ISO 4957)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (35023, 16, 30025, 35023),
 (35024, 30, 11004, 35023),  -- 60WCrV8
 (35025, 7, 11004, 35023);  -- S1
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (35046, 35023, '1.2550', 'W', NULL),
 (35047, 35023, '60WCrV8', 'K', NULL),
 (35048, 35023, '60WCrV7', 'K', NULL),
 (35049, 35023, '55WC20', 'K', NULL),
 (35050, 35023, 'BS1', 'K', NULL),
 (35051, 35024, '60WCrV8', 'K', NULL),
 (35052, 35025, 'S1', 'K', NULL),
 (35053, 35025, 'T41901', 'W', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (35106, 35046, 16, 10, 1),  -- 1.2550, EN ISO 4957
 (35107, 35046, 1, 10, 2),  -- 1.2550, EN ISO 4957
 (35108, 35046, 2, 10, 3),  -- 1.2550, EN ISO 4957
 (35109, 35046, 3, 10, 4),  -- 1.2550, EN ISO 4957
 (35110, 35046, 4, 10, 4),  -- 1.2550, EN ISO 4957
 (35111, 35046, 5, 10, 4),  -- 1.2550, EN ISO 4957
 (35112, 35046, 6, 10, 4),  -- 1.2550, EN ISO 4957
 (35113, 35047, 16, 10, 1),  -- 60WCrV8, EN ISO 4957
 (35114, 35047, 1, 10, 2),  -- 60WCrV8, EN ISO 4957
 (35115, 35047, 2, 10, 3),  -- 60WCrV8, EN ISO 4957
 (35116, 35047, 3, 10, 4),  -- 60WCrV8, EN ISO 4957
 (35117, 35047, 4, 10, 4),  -- 60WCrV8, EN ISO 4957
 (35118, 35047, 5, 10, 4),  -- 60WCrV8, EN ISO 4957
 (35119, 35047, 6, 10, 4),  -- 60WCrV8, EN ISO 4957
 (35120, 35048, 1, 30018, 6),  -- 60WCrV7, DIN 17350
 (35121, 35049, 2, 30023, 6),  -- 55WC20, NF A35-590
 (35122, 35050, 3, 30025, 6),  -- BS1, BS 4659
 (35123, 35051, 30, 30012, 6),  -- 60WCrV8, ISO 4957
 (35124, 35052, 7, 25, 5),  -- S1, ASTM A681
 (35125, 35053, 7, 25, 5);  -- T41901, ASTM A681
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (35048, 'Frühere Bezeichnung nach DIN 17350 (zurückgezogen).', 'Ancienne désignation selon DIN 17350 (annulée).', 'Former designation according to DIN 17350 (withdrawn).'),
 (35049, 'Frühere Bezeichnung nach NF A35-590 (zurückgezogen).', 'Ancienne désignation selon NF A35-590 (annulée).', 'Former designation according to NF A35-590 (withdrawn).'),
 (35050, 'Frühere Bezeichnung nach BS 4659 (zurückgezogen).', 'Ancienne désignation selon BS 4659 (annulée).', 'Former designation according to BS 4659 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (35023, 16, 10, 1),  -- EN ISO 4957
 (35024, 30, 30012, 1),  -- ISO 4957
 (35025, 7, 25, 1);  -- ASTM A681
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (35022, 35023, 16, 35047, 10, '60WCrV8 (EN ISO 4957)', 1),
 (35023, 35024, 30, 35051, 30012, '60WCrV8 (ISO 4957)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (35022, 'C', 0.55, 0.65, NULL, 0, 0, 0),
 (35022, 'Si', 0.7, 1.0, NULL, 0, 0, 0),
 (35022, 'Mn', 0.15, 0.45, NULL, 0, 0, 0),
 (35022, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (35022, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (35022, 'Cr', 0.9, 1.2, NULL, 0, 0, 0),
 (35022, 'V', 0.1, 0.2, NULL, 0, 0, 0),
 (35022, 'W', 1.7, 2.2, NULL, 0, 0, 0),
 (35023, 'C', 0.55, 0.65, NULL, 0, 0, 0),
 (35023, 'Si', 0.7, 1.0, NULL, 0, 0, 0),
 (35023, 'Mn', 0.15, 0.45, NULL, 0, 0, 0),
 (35023, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (35023, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (35023, 'Cr', 0.9, 1.2, NULL, 0, 0, 0),
 (35023, 'V', 0.1, 0.2, NULL, 0, 0, 0),
 (35023, 'W', 1.7, 2.2, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (35007, 10, 0, 0, 1);  -- 60WCrV8, EN ISO 4957
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (35007, 35023, 35113, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (35023, 35007, 8, 4, NULL, NULL, NULL, NULL, 229, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 1),  -- HB +A
 (35024, 35007, 33, NULL, NULL, NULL, NULL, 170, 190, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 2),  -- tempering
 (35025, 35007, 9, 6, NULL, NULL, NULL, 58, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 3);  -- HRC hardened and tempered
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (35007, 30008, 'a'),
 (35007, 4, 'b');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (35024, 30008),
 (35025, 4);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (35023, 5, 'Schlagbeanspruchte Werkzeuge: Scherenmesser für dicke Bleche, Stempel, Meißel, Holzbearbeitungswerkzeuge, Kaltlochstempel.', 'Outils sollicités aux chocs : lames de cisailles pour tôles épaisses, poinçons, burins, outils pour le bois.', 'Shock-loaded tools: shear blades for thick plate, punches, chisels, woodworking tools.'),
 (35023, 6, 'Zäher Kaltarbeitsstahl mit guter Schlagfestigkeit.', 'Acier à outils pour travail à froid tenace, bonne résistance aux chocs.', 'Tough cold work steel with good shock resistance.');

-- Hot work tool steels

-- 1.2344 X40CrMoV5-1 (EN ISO 4957)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (35026, 16, 1023, 35026),
 (35027, 30, 11004, 35026),  -- X40CrMoV5-1
 (35028, 7, 11004, 35026),  -- H13
 (35029, 8, 11004, 35026),  -- SKD61
 (35030, 9, 11004, 35026),  -- 4Cr5MoSiV1
 (35031, 10, 11004, 35026);  -- 4Х5МФ1С
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (35054, 35026, '1.2344', 'W', NULL),
 (35055, 35026, 'X40CrMoV5-1', 'K', NULL),
 (35056, 35026, 'Z40CDV5', 'K', NULL),
 (35057, 35026, 'BH13', 'K', NULL),
 (35058, 35026, 'X40CrMoV511KU', 'K', NULL),
 (35059, 35026, '2242', 'K', NULL),
 (35060, 35027, 'X40CrMoV5-1', 'K', NULL),
 (35061, 35028, 'H13', 'K', NULL),
 (35062, 35028, 'T20813', 'W', NULL),
 (35063, 35029, 'SKD61', 'K', NULL),
 (35064, 35030, '4Cr5MoSiV1', 'K', NULL),
 (35065, 35031, '4Х5МФ1С', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (35126, 35054, 16, 10, 1),  -- 1.2344, EN ISO 4957
 (35127, 35054, 1, 10, 2),  -- 1.2344, EN ISO 4957
 (35128, 35054, 2, 10, 3),  -- 1.2344, EN ISO 4957
 (35129, 35054, 3, 10, 4),  -- 1.2344, EN ISO 4957
 (35130, 35054, 4, 10, 4),  -- 1.2344, EN ISO 4957
 (35131, 35054, 5, 10, 4),  -- 1.2344, EN ISO 4957
 (35132, 35054, 6, 10, 4),  -- 1.2344, EN ISO 4957
 (35133, 35055, 16, 10, 1),  -- X40CrMoV5-1, EN ISO 4957
 (35134, 35055, 1, 10, 2),  -- X40CrMoV5-1, EN ISO 4957
 (35135, 35055, 2, 10, 3),  -- X40CrMoV5-1, EN ISO 4957
 (35136, 35055, 3, 10, 4),  -- X40CrMoV5-1, EN ISO 4957
 (35137, 35055, 4, 10, 4),  -- X40CrMoV5-1, EN ISO 4957
 (35138, 35055, 5, 10, 4),  -- X40CrMoV5-1, EN ISO 4957
 (35139, 35055, 6, 10, 4),  -- X40CrMoV5-1, EN ISO 4957
 (35140, 35056, 2, 30023, 6),  -- Z40CDV5, NF A35-590
 (35141, 35057, 3, 30025, 6),  -- BH13, BS 4659
 (35142, 35058, 4, 30028, 6),  -- X40CrMoV511KU, UNI 2955
 (35143, 35059, 6, 30029, 6),  -- 2242, SS 14
 (35144, 35060, 30, 30012, 6),  -- X40CrMoV5-1, ISO 4957
 (35145, 35061, 7, 25, 5),  -- H13, ASTM A681
 (35146, 35062, 7, 25, 5),  -- T20813, ASTM A681
 (35147, 35063, 8, 34, 5),  -- SKD61, JIS G 4404
 (35148, 35064, 9, 44, 5),  -- 4Cr5MoSiV1, GB/T 1299
 (35149, 35065, 10, 30048, 5);  -- 4Х5МФ1С, GOST 5950
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (35056, 'Frühere Bezeichnung nach NF A35-590 (zurückgezogen).', 'Ancienne désignation selon NF A35-590 (annulée).', 'Former designation according to NF A35-590 (withdrawn).'),
 (35057, 'Frühere Bezeichnung nach BS 4659 (zurückgezogen).', 'Ancienne désignation selon BS 4659 (annulée).', 'Former designation according to BS 4659 (withdrawn).'),
 (35058, 'Frühere Bezeichnung nach UNI 2955 (zurückgezogen).', 'Ancienne désignation selon UNI 2955 (annulée).', 'Former designation according to UNI 2955 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (35026, 16, 10, 1),  -- EN ISO 4957
 (35027, 30, 30012, 1),  -- ISO 4957
 (35028, 7, 25, 1),  -- ASTM A681
 (35029, 8, 34, 1),  -- JIS G 4404
 (35030, 9, 44, 1),  -- GB/T 1299
 (35031, 10, 30048, 1);  -- GOST 5950
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (35024, 35026, 16, 35055, 10, 'X40CrMoV5-1 (EN ISO 4957)', 1),
 (35025, 35027, 30, 35060, 30012, 'X40CrMoV5-1 (ISO 4957)', 1),
 (35026, 35028, 7, 35061, 25, 'H13 (ASTM A681)', 1),
 (35027, 35029, 8, 35063, 34, 'SKD61 (JIS G 4404)', 1),
 (35028, 35030, 9, 35064, 44, '4Cr5MoSiV1 (GB/T 1299)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (35024, 'C', 0.35, 0.42, NULL, 0, 0, 0),
 (35024, 'Si', 0.8, 1.2, NULL, 0, 0, 0),
 (35024, 'Mn', 0.25, 0.5, NULL, 0, 0, 0),
 (35024, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (35024, 'S', NULL, 0.02, NULL, 0, 0, 0),
 (35024, 'Cr', 4.8, 5.5, NULL, 0, 0, 0),
 (35024, 'Mo', 1.2, 1.5, NULL, 0, 0, 0),
 (35024, 'V', 0.85, 1.15, NULL, 0, 0, 0),
 (35025, 'C', 0.35, 0.42, NULL, 0, 0, 0),
 (35025, 'Si', 0.8, 1.2, NULL, 0, 0, 0),
 (35025, 'Mn', 0.25, 0.5, NULL, 0, 0, 0),
 (35025, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (35025, 'S', NULL, 0.02, NULL, 0, 0, 0),
 (35025, 'Cr', 4.8, 5.5, NULL, 0, 0, 0),
 (35025, 'Mo', 1.2, 1.5, NULL, 0, 0, 0),
 (35025, 'V', 0.85, 1.15, NULL, 0, 0, 0),
 (35026, 'C', 0.32, 0.45, NULL, 0, 0, 0),
 (35026, 'Mn', 0.2, 0.5, NULL, 0, 0, 0),
 (35026, 'Cr', 4.75, 5.5, NULL, 0, 0, 0),
 (35026, 'Mo', 1.1, 1.75, NULL, 0, 0, 0),
 (35026, 'V', 0.8, 1.2, NULL, 0, 0, 0),
 (35027, 'C', 0.35, 0.42, NULL, 0, 0, 0),
 (35027, 'Si', 0.8, 1.2, NULL, 0, 0, 0),
 (35027, 'Mn', 0.25, 0.5, NULL, 0, 0, 0),
 (35027, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (35027, 'S', NULL, 0.02, NULL, 0, 0, 0),
 (35027, 'Cr', 4.8, 5.5, NULL, 0, 0, 0),
 (35027, 'Mo', 1.0, 1.5, NULL, 0, 0, 0),
 (35027, 'V', 0.8, 1.15, NULL, 0, 0, 0),
 (35028, 'C', 0.32, 0.45, NULL, 0, 0, 0),
 (35028, 'Si', 0.8, 1.2, NULL, 0, 0, 0),
 (35028, 'Mn', 0.2, 0.5, NULL, 0, 0, 0),
 (35028, 'Cr', 4.75, 5.5, NULL, 0, 0, 0),
 (35028, 'Mo', 1.1, 1.75, NULL, 0, 0, 0),
 (35028, 'V', 0.8, 1.2, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (35008, 10, 0, 0, 1),  -- X40CrMoV5-1, EN ISO 4957
 (35009, 90, 0, 0, 1);  -- X40CrMoV5-1, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (35008, 35026, 35133, 16),
 (35009, 35026, 35133, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (35026, 35008, 8, 4, NULL, NULL, NULL, NULL, 229, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 1),  -- HB +A
 (35027, 35008, 32, NULL, NULL, NULL, NULL, 1010, 1030, NULL, NULL, NULL, NULL, NULL, NULL, 7, 4, 2),  -- hardening
 (35028, 35008, 33, NULL, NULL, NULL, NULL, 540, 560, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 3),  -- tempering
 (35029, 35008, 9, 6, NULL, NULL, NULL, 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4),  -- HRC hardened and tempered
 (35030, 35009, 34, NULL, NULL, NULL, NULL, 750, 800, NULL, NULL, NULL, NULL, NULL, NULL, 4, 4, 1),  -- soft annealing
 (35031, 35009, 20, NULL, NULL, NULL, NULL, 7.8, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2);  -- density
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (35008, 30008, 'a'),
 (35008, 4, 'b'),
 (35009, 30006, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (35027, 30008),
 (35028, 30008),
 (35029, 4),
 (35030, 30006),
 (35031, 30006);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (35026, 5, 'Druckgießformen für Leichtmetalle, Strangpresswerkzeuge, Gesenke, Warmscherenmesser, hoch beanspruchte Kunststoffformen.', 'Moules de fonderie sous pression pour alliages légers, outils de filage, matrices de forge, lames de cisailles à chaud, moules pour plastiques fortement sollicités.', 'Die casting dies for light metals, extrusion tooling, forging dies, hot shear blades, highly stressed plastic moulds.'),
 (35026, 6, 'Warmarbeitsstahl für Werkzeuge, deren Oberflächentemperatur im Einsatz dauernd über 200 °C liegt; hohe Warmfestigkeit, Anlassbeständigkeit und Warmverschleißfestigkeit.', 'Acier à outils pour travail à chaud, pour outils dont la température de surface en service dépasse durablement 200 °C ; résistance à chaud, résistance au revenu et à l''usure à chaud élevées.', 'Hot work tool steel for tools whose surface temperature in service stays above 200 °C; high hot strength, temper resistance and hot wear resistance.');

-- 1.2343 X37CrMoV5-1 (EN ISO 4957)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (35032, 16, 1023, 35032),
 (35033, 30, 11004, 35032),  -- X37CrMoV5-1
 (35034, 7, 11004, 35032),  -- H11
 (35035, 8, 11004, 35032),  -- SKD6
 (35036, 9, 11004, 35032),  -- 4Cr5MoSiV
 (35037, 10, 11004, 35032);  -- 4Х5МФС
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (35066, 35032, '1.2343', 'W', NULL),
 (35067, 35032, 'X37CrMoV5-1', 'K', NULL),
 (35068, 35032, 'Z38CDV5', 'K', NULL),
 (35069, 35032, 'BH11', 'K', NULL),
 (35070, 35032, 'X35CrMoV05KU', 'K', NULL),
 (35071, 35033, 'X37CrMoV5-1', 'K', NULL),
 (35072, 35034, 'H11', 'K', NULL),
 (35073, 35034, 'T20811', 'W', NULL),
 (35074, 35035, 'SKD6', 'K', NULL),
 (35075, 35036, '4Cr5MoSiV', 'K', NULL),
 (35076, 35037, '4Х5МФС', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (35150, 35066, 16, 10, 1),  -- 1.2343, EN ISO 4957
 (35151, 35066, 1, 10, 2),  -- 1.2343, EN ISO 4957
 (35152, 35066, 2, 10, 3),  -- 1.2343, EN ISO 4957
 (35153, 35066, 3, 10, 4),  -- 1.2343, EN ISO 4957
 (35154, 35066, 4, 10, 4),  -- 1.2343, EN ISO 4957
 (35155, 35066, 5, 10, 4),  -- 1.2343, EN ISO 4957
 (35156, 35066, 6, 10, 4),  -- 1.2343, EN ISO 4957
 (35157, 35067, 16, 10, 1),  -- X37CrMoV5-1, EN ISO 4957
 (35158, 35067, 1, 10, 2),  -- X37CrMoV5-1, EN ISO 4957
 (35159, 35067, 2, 10, 3),  -- X37CrMoV5-1, EN ISO 4957
 (35160, 35067, 3, 10, 4),  -- X37CrMoV5-1, EN ISO 4957
 (35161, 35067, 4, 10, 4),  -- X37CrMoV5-1, EN ISO 4957
 (35162, 35067, 5, 10, 4),  -- X37CrMoV5-1, EN ISO 4957
 (35163, 35067, 6, 10, 4),  -- X37CrMoV5-1, EN ISO 4957
 (35164, 35068, 2, 30023, 6),  -- Z38CDV5, NF A35-590
 (35165, 35069, 3, 30025, 6),  -- BH11, BS 4659
 (35166, 35070, 4, 30028, 6),  -- X35CrMoV05KU, UNI 2955
 (35167, 35071, 30, 30012, 6),  -- X37CrMoV5-1, ISO 4957
 (35168, 35072, 7, 25, 5),  -- H11, ASTM A681
 (35169, 35073, 7, 25, 5),  -- T20811, ASTM A681
 (35170, 35074, 8, 34, 5),  -- SKD6, JIS G 4404
 (35171, 35075, 9, 44, 5),  -- 4Cr5MoSiV, GB/T 1299
 (35172, 35076, 10, 30048, 5);  -- 4Х5МФС, GOST 5950
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (35068, 'Frühere Bezeichnung nach NF A35-590 (zurückgezogen).', 'Ancienne désignation selon NF A35-590 (annulée).', 'Former designation according to NF A35-590 (withdrawn).'),
 (35069, 'Frühere Bezeichnung nach BS 4659 (zurückgezogen).', 'Ancienne désignation selon BS 4659 (annulée).', 'Former designation according to BS 4659 (withdrawn).'),
 (35070, 'Frühere Bezeichnung nach UNI 2955 (zurückgezogen).', 'Ancienne désignation selon UNI 2955 (annulée).', 'Former designation according to UNI 2955 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (35032, 16, 10, 1),  -- EN ISO 4957
 (35033, 30, 30012, 1),  -- ISO 4957
 (35034, 7, 25, 1),  -- ASTM A681
 (35035, 8, 34, 1),  -- JIS G 4404
 (35036, 9, 44, 1),  -- GB/T 1299
 (35037, 10, 30048, 1);  -- GOST 5950
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (35029, 35032, 16, 35067, 10, 'X37CrMoV5-1 (EN ISO 4957)', 1),
 (35030, 35033, 30, 35071, 30012, 'X37CrMoV5-1 (ISO 4957)', 1),
 (35031, 35034, 7, 35072, 25, 'H11 (ASTM A681)', 1),
 (35032, 35036, 9, 35075, 44, '4Cr5MoSiV (GB/T 1299)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (35029, 'C', 0.33, 0.41, NULL, 0, 0, 0),
 (35029, 'Si', 0.8, 1.2, NULL, 0, 0, 0),
 (35029, 'Mn', 0.25, 0.5, NULL, 0, 0, 0),
 (35029, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (35029, 'S', NULL, 0.02, NULL, 0, 0, 0),
 (35029, 'Cr', 4.8, 5.5, NULL, 0, 0, 0),
 (35029, 'Mo', 1.1, 1.5, NULL, 0, 0, 0),
 (35029, 'V', 0.3, 0.5, NULL, 0, 0, 0),
 (35030, 'C', 0.33, 0.41, NULL, 0, 0, 0),
 (35030, 'Si', 0.8, 1.2, NULL, 0, 0, 0),
 (35030, 'Mn', 0.25, 0.5, NULL, 0, 0, 0),
 (35030, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (35030, 'S', NULL, 0.02, NULL, 0, 0, 0),
 (35030, 'Cr', 4.8, 5.5, NULL, 0, 0, 0),
 (35030, 'Mo', 1.1, 1.5, NULL, 0, 0, 0),
 (35030, 'V', 0.3, 0.5, NULL, 0, 0, 0),
 (35031, 'C', 0.33, 0.43, NULL, 0, 0, 0),
 (35031, 'Mn', 0.2, 0.5, NULL, 0, 0, 0),
 (35031, 'Si', 0.8, 1.2, NULL, 0, 0, 0),
 (35031, 'Cr', 4.75, 5.5, NULL, 0, 0, 0),
 (35031, 'Mo', 1.1, 1.6, NULL, 0, 0, 0),
 (35031, 'V', 0.3, 0.6, NULL, 0, 0, 0),
 (35032, 'C', 0.33, 0.43, NULL, 0, 0, 0),
 (35032, 'Si', 0.8, 1.2, NULL, 0, 0, 0),
 (35032, 'Mn', 0.2, 0.5, NULL, 0, 0, 0),
 (35032, 'Cr', 4.75, 5.5, NULL, 0, 0, 0),
 (35032, 'Mo', 1.1, 1.6, NULL, 0, 0, 0),
 (35032, 'V', 0.3, 0.6, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (35010, 10, 0, 0, 1);  -- X37CrMoV5-1, EN ISO 4957
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (35010, 35032, 35157, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (35032, 35010, 8, 4, NULL, NULL, NULL, NULL, 229, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 1),  -- HB +A
 (35033, 35010, 32, NULL, NULL, NULL, NULL, 1010, 1030, NULL, NULL, NULL, NULL, NULL, NULL, 7, 4, 2),  -- hardening
 (35034, 35010, 33, NULL, NULL, NULL, NULL, 540, 560, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 3),  -- tempering
 (35035, 35010, 9, 6, NULL, NULL, NULL, 48, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4);  -- HRC hardened and tempered
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (35010, 30008, 'a'),
 (35010, 4, 'b');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (35033, 30008),
 (35034, 30008),
 (35035, 4);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (35032, 5, 'Gesenke und Pressmatrizen, Druckgießformen, Strangpresswerkzeuge, Warmscherenmesser; wasserkühlbare Werkzeuge.', 'Matrices de forge et de presse, moules de fonderie sous pression, outils de filage, lames de cisailles à chaud ; outils refroidis à l''eau.', 'Forging and press dies, die casting dies, extrusion tooling, hot shear blades; water-cooled tools.'),
 (35032, 6, 'Warmarbeitsstahl für Werkzeuge, deren Oberflächentemperatur im Einsatz dauernd über 200 °C liegt; hohe Warmfestigkeit, Anlassbeständigkeit und Warmverschleißfestigkeit.', 'Acier à outils pour travail à chaud, pour outils dont la température de surface en service dépasse durablement 200 °C ; résistance à chaud, résistance au revenu et à l''usure à chaud élevées.', 'Hot work tool steel for tools whose surface temperature in service stays above 200 °C; high hot strength, temper resistance and hot wear resistance.');

-- 1.2714 55NiCrMoV7 (EN ISO 4957)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (35038, 16, 30027, 35038),
 (35039, 30, 11004, 35038),  -- 55NiCrMoV7
 (35040, 8, 11004, 35038),  -- SKT4
 (35041, 9, 11004, 35038),  -- 5CrNiMo
 (35042, 10, 11004, 35038);  -- 5ХНМ
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (35077, 35038, '1.2714', 'W', NULL),
 (35078, 35038, '55NiCrMoV7', 'K', NULL),
 (35079, 35038, '56NiCrMoV7', 'K', NULL),
 (35080, 35038, '55NCDV7', 'K', NULL),
 (35081, 35039, '55NiCrMoV7', 'K', NULL),
 (35082, 35040, 'SKT4', 'K', NULL),
 (35083, 35041, '5CrNiMo', 'K', NULL),
 (35084, 35042, '5ХНМ', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (35173, 35077, 16, 10, 1),  -- 1.2714, EN ISO 4957
 (35174, 35077, 1, 10, 2),  -- 1.2714, EN ISO 4957
 (35175, 35077, 2, 10, 3),  -- 1.2714, EN ISO 4957
 (35176, 35077, 3, 10, 4),  -- 1.2714, EN ISO 4957
 (35177, 35077, 4, 10, 4),  -- 1.2714, EN ISO 4957
 (35178, 35077, 5, 10, 4),  -- 1.2714, EN ISO 4957
 (35179, 35077, 6, 10, 4),  -- 1.2714, EN ISO 4957
 (35180, 35078, 16, 10, 1),  -- 55NiCrMoV7, EN ISO 4957
 (35181, 35078, 1, 10, 2),  -- 55NiCrMoV7, EN ISO 4957
 (35182, 35078, 2, 10, 3),  -- 55NiCrMoV7, EN ISO 4957
 (35183, 35078, 3, 10, 4),  -- 55NiCrMoV7, EN ISO 4957
 (35184, 35078, 4, 10, 4),  -- 55NiCrMoV7, EN ISO 4957
 (35185, 35078, 5, 10, 4),  -- 55NiCrMoV7, EN ISO 4957
 (35186, 35078, 6, 10, 4),  -- 55NiCrMoV7, EN ISO 4957
 (35187, 35079, 1, 30018, 6),  -- 56NiCrMoV7, DIN 17350
 (35188, 35080, 2, 30023, 6),  -- 55NCDV7, NF A35-590
 (35189, 35081, 30, 30012, 6),  -- 55NiCrMoV7, ISO 4957
 (35190, 35082, 8, 34, 5),  -- SKT4, JIS G 4404
 (35191, 35083, 9, 44, 5),  -- 5CrNiMo, GB/T 1299
 (35192, 35084, 10, 30048, 5);  -- 5ХНМ, GOST 5950
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (35079, 'Frühere Bezeichnung nach DIN 17350 (zurückgezogen).', 'Ancienne désignation selon DIN 17350 (annulée).', 'Former designation according to DIN 17350 (withdrawn).'),
 (35080, 'Frühere Bezeichnung nach NF A35-590 (zurückgezogen).', 'Ancienne désignation selon NF A35-590 (annulée).', 'Former designation according to NF A35-590 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (35038, 16, 10, 1),  -- EN ISO 4957
 (35039, 30, 30012, 1),  -- ISO 4957
 (35040, 8, 34, 1),  -- JIS G 4404
 (35041, 9, 44, 1),  -- GB/T 1299
 (35042, 10, 30048, 1);  -- GOST 5950
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (35033, 35038, 16, 35078, 10, '55NiCrMoV7 (EN ISO 4957)', 1),
 (35034, 35039, 30, 35081, 30012, '55NiCrMoV7 (ISO 4957)', 1),
 (35035, 35041, 9, 35083, 44, '5CrNiMo (GB/T 1299)', 1),
 (35036, 35042, 10, 35084, 30048, '5ХНМ (GOST 5950)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (35033, 'C', 0.5, 0.6, NULL, 0, 0, 0),
 (35033, 'Si', 0.1, 0.4, NULL, 0, 0, 0),
 (35033, 'Mn', 0.6, 0.9, NULL, 0, 0, 0),
 (35033, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (35033, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (35033, 'Cr', 0.8, 1.2, NULL, 0, 0, 0),
 (35033, 'Mo', 0.35, 0.55, NULL, 0, 0, 0),
 (35033, 'Ni', 1.5, 1.8, NULL, 0, 0, 0),
 (35033, 'V', 0.05, 0.15, NULL, 0, 0, 0),
 (35034, 'C', 0.5, 0.6, NULL, 0, 0, 0),
 (35034, 'Si', 0.1, 0.4, NULL, 0, 0, 0),
 (35034, 'Mn', 0.6, 0.9, NULL, 0, 0, 0),
 (35034, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (35034, 'S', NULL, 0.03, NULL, 0, 0, 0),
 (35034, 'Cr', 0.8, 1.2, NULL, 0, 0, 0),
 (35034, 'Mo', 0.35, 0.55, NULL, 0, 0, 0),
 (35034, 'Ni', 1.5, 1.8, NULL, 0, 0, 0),
 (35034, 'V', 0.05, 0.15, NULL, 0, 0, 0),
 (35035, 'C', 0.5, 0.6, NULL, 0, 0, 0),
 (35035, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (35035, 'Mn', 0.5, 0.8, NULL, 0, 0, 0),
 (35035, 'Cr', 0.5, 0.8, NULL, 0, 0, 0),
 (35035, 'Mo', 0.15, 0.3, NULL, 0, 0, 0),
 (35035, 'Ni', 1.4, 1.8, NULL, 0, 0, 0),
 (35036, 'C', 0.5, 0.6, NULL, 0, 0, 0),
 (35036, 'Si', 0.1, 0.4, NULL, 0, 0, 0),
 (35036, 'Mn', 0.5, 0.8, NULL, 0, 0, 0),
 (35036, 'Cr', 0.5, 0.8, NULL, 0, 0, 0),
 (35036, 'Mo', 0.15, 0.3, NULL, 0, 0, 0),
 (35036, 'Ni', 1.4, 1.8, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (35011, 10, 0, 0, 1);  -- 55NiCrMoV7, EN ISO 4957
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (35011, 35038, 35180, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (35036, 35011, 8, 4, NULL, NULL, NULL, NULL, 248, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 1),  -- HB +A
 (35037, 35011, 32, NULL, NULL, NULL, NULL, 840, 860, NULL, NULL, NULL, NULL, NULL, NULL, 3, 4, 2),  -- hardening
 (35038, 35011, 33, NULL, NULL, NULL, NULL, 490, 510, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 3),  -- tempering
 (35039, 35011, 9, 6, NULL, NULL, NULL, 42, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4);  -- HRC hardened and tempered
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (35011, 30008, 'a'),
 (35011, 4, 'b');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (35037, 30008),
 (35038, 30008),
 (35039, 4);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (35038, 5, 'Schmiedegesenke, Gesenkblöcke, Pressstempel, Warmscherenmesser, Aufnehmer von Strangpressen.', 'Matrices et blocs de forge, poinçons de presse, lames de cisailles à chaud, conteneurs de presses à filer.', 'Forging dies, die blocks, press rams, hot shear blades, extrusion press containers.'),
 (35038, 6, 'Zäher Warmarbeitsstahl mit guter Durchvergütbarkeit für große Gesenke.', 'Acier à outils pour travail à chaud tenace, bonne trempabilité à cœur pour grandes matrices.', 'Tough hot work steel with good through-hardenability for large dies.');

-- 1.2365 32CrMoV12-28 (EN ISO 4957)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (35043, 16, 1023, 35043),
 (35044, 30, 11004, 35043),  -- 32CrMoV12-28
 (35045, 7, 11004, 35043),  -- H10
 (35046, 8, 11004, 35043);  -- SKD7
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (35085, 35043, '1.2365', 'W', NULL),
 (35086, 35043, '32CrMoV12-28', 'K', NULL),
 (35087, 35043, 'X32CrMoV3 3', 'K', NULL),
 (35088, 35043, '32DCV28', 'K', NULL),
 (35089, 35043, 'BH10', 'K', NULL),
 (35090, 35044, '32CrMoV12-28', 'K', NULL),
 (35091, 35045, 'H10', 'K', NULL),
 (35092, 35045, 'T20810', 'W', NULL),
 (35093, 35046, 'SKD7', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (35193, 35085, 16, 10, 1),  -- 1.2365, EN ISO 4957
 (35194, 35085, 1, 10, 2),  -- 1.2365, EN ISO 4957
 (35195, 35085, 2, 10, 3),  -- 1.2365, EN ISO 4957
 (35196, 35085, 3, 10, 4),  -- 1.2365, EN ISO 4957
 (35197, 35085, 4, 10, 4),  -- 1.2365, EN ISO 4957
 (35198, 35085, 5, 10, 4),  -- 1.2365, EN ISO 4957
 (35199, 35085, 6, 10, 4),  -- 1.2365, EN ISO 4957
 (35200, 35086, 16, 10, 1),  -- 32CrMoV12-28, EN ISO 4957
 (35201, 35086, 1, 10, 2),  -- 32CrMoV12-28, EN ISO 4957
 (35202, 35086, 2, 10, 3),  -- 32CrMoV12-28, EN ISO 4957
 (35203, 35086, 3, 10, 4),  -- 32CrMoV12-28, EN ISO 4957
 (35204, 35086, 4, 10, 4),  -- 32CrMoV12-28, EN ISO 4957
 (35205, 35086, 5, 10, 4),  -- 32CrMoV12-28, EN ISO 4957
 (35206, 35086, 6, 10, 4),  -- 32CrMoV12-28, EN ISO 4957
 (35207, 35087, 1, 30018, 6),  -- X32CrMoV3 3, DIN 17350
 (35208, 35088, 2, 30023, 6),  -- 32DCV28, NF A35-590
 (35209, 35089, 3, 30025, 6),  -- BH10, BS 4659
 (35210, 35090, 30, 30012, 6),  -- 32CrMoV12-28, ISO 4957
 (35211, 35091, 7, 25, 5),  -- H10, ASTM A681
 (35212, 35092, 7, 25, 5),  -- T20810, ASTM A681
 (35213, 35093, 8, 34, 5);  -- SKD7, JIS G 4404
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (35087, 'Frühere Bezeichnung nach DIN 17350 (zurückgezogen).', 'Ancienne désignation selon DIN 17350 (annulée).', 'Former designation according to DIN 17350 (withdrawn).'),
 (35088, 'Frühere Bezeichnung nach NF A35-590 (zurückgezogen).', 'Ancienne désignation selon NF A35-590 (annulée).', 'Former designation according to NF A35-590 (withdrawn).'),
 (35089, 'Frühere Bezeichnung nach BS 4659 (zurückgezogen).', 'Ancienne désignation selon BS 4659 (annulée).', 'Former designation according to BS 4659 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (35043, 16, 10, 1),  -- EN ISO 4957
 (35044, 30, 30012, 1),  -- ISO 4957
 (35045, 7, 25, 1),  -- ASTM A681
 (35046, 8, 34, 1);  -- JIS G 4404
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (35037, 35043, 16, 35086, 10, '32CrMoV12-28 (EN ISO 4957)', 1),
 (35038, 35044, 30, 35090, 30012, '32CrMoV12-28 (ISO 4957)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (35037, 'C', 0.28, 0.35, NULL, 0, 0, 0),
 (35037, 'Si', 0.1, 0.4, NULL, 0, 0, 0),
 (35037, 'Mn', 0.15, 0.45, NULL, 0, 0, 0),
 (35037, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (35037, 'S', NULL, 0.02, NULL, 0, 0, 0),
 (35037, 'Cr', 2.7, 3.2, NULL, 0, 0, 0),
 (35037, 'Mo', 2.5, 3.0, NULL, 0, 0, 0),
 (35037, 'V', 0.4, 0.7, NULL, 0, 0, 0),
 (35038, 'C', 0.28, 0.35, NULL, 0, 0, 0),
 (35038, 'Si', 0.1, 0.4, NULL, 0, 0, 0),
 (35038, 'Mn', 0.15, 0.45, NULL, 0, 0, 0),
 (35038, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (35038, 'S', NULL, 0.02, NULL, 0, 0, 0),
 (35038, 'Cr', 2.7, 3.2, NULL, 0, 0, 0),
 (35038, 'Mo', 2.5, 3.0, NULL, 0, 0, 0),
 (35038, 'V', 0.4, 0.7, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (35012, 10, 0, 0, 1);  -- 32CrMoV12-28, EN ISO 4957
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (35012, 35043, 35200, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (35040, 35012, 8, 4, NULL, NULL, NULL, NULL, 229, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 1),  -- HB +A
 (35041, 35012, 32, NULL, NULL, NULL, NULL, 1030, 1050, NULL, NULL, NULL, NULL, NULL, NULL, 7, 4, 2),  -- hardening
 (35042, 35012, 33, NULL, NULL, NULL, NULL, 540, 560, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 3),  -- tempering
 (35043, 35012, 9, 6, NULL, NULL, NULL, 46, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4);  -- HRC hardened and tempered
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (35012, 30008, 'a'),
 (35012, 4, 'b');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (35041, 30008),
 (35042, 30008),
 (35043, 4);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (35043, 5, 'Strangpress- und Fließpresswerkzeuge, Dorne, Schmiedegesenke, Druckgießformen für Schwermetalle.', 'Outils de filage et d''extrusion, mandrins, matrices de forge, moules de fonderie sous pression pour métaux lourds.', 'Extrusion tooling, mandrels, forging dies, die casting dies for heavy metals.'),
 (35043, 6, 'Warmarbeitsstahl für Werkzeuge, deren Oberflächentemperatur im Einsatz dauernd über 200 °C liegt; hohe Warmfestigkeit, Anlassbeständigkeit und Warmverschleißfestigkeit.', 'Acier à outils pour travail à chaud, pour outils dont la température de surface en service dépasse durablement 200 °C ; résistance à chaud, résistance au revenu et à l''usure à chaud élevées.', 'Hot work tool steel for tools whose surface temperature in service stays above 200 °C; high hot strength, temper resistance and hot wear resistance.');

-- ASTM A681, H13: silicon, phosphorus and sulphur.
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (35026, 'Si', 0.8, 1.25, NULL, 0, 0, 0),
 (35026, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (35026, 'S', NULL, 0.03, NULL, 0, 0, 0);
