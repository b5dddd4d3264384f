-- Engineering steels, part 3: case hardening steels to EN 10084 and nitriding steels to EN 10085 with
-- their former and national designations and equivalent steels of other countries. Ids 33000-33999.

-- 1.1121 C10E (EN 10084)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (33000, 16, 1011, 33000),
 (33001, 30, 11005, 33000),  -- C10E
 (33002, 7, 11005, 33000),  -- 1010
 (33003, 8, 11005, 33000),  -- S10C
 (33004, 9, 11005, 33000),  -- 10
 (33005, 10, 11005, 33000);  -- 10
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (33000, 33000, '1.1121', 'W', NULL),
 (33001, 33000, 'C10E', 'K', NULL),
 (33002, 33000, 'Ck 10', 'K', NULL),
 (33003, 33001, 'C10E', 'K', NULL),
 (33004, 33002, '1010', 'K', NULL),
 (33005, 33002, 'G10100', 'W', NULL),
 (33006, 33003, 'S10C', 'K', NULL),
 (33007, 33004, '10', 'K', NULL),
 (33008, 33005, '10', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (33000, 33000, 16, 30001, 1),  -- 1.1121, EN 10084
 (33001, 33000, 1, 30001, 2),  -- 1.1121, EN 10084
 (33002, 33000, 2, 30001, 3),  -- 1.1121, EN 10084
 (33003, 33000, 3, 30001, 4),  -- 1.1121, EN 10084
 (33004, 33000, 4, 30001, 4),  -- 1.1121, EN 10084
 (33005, 33000, 5, 30001, 4),  -- 1.1121, EN 10084
 (33006, 33000, 6, 30001, 4),  -- 1.1121, EN 10084
 (33007, 33001, 16, 30001, 1),  -- C10E, EN 10084
 (33008, 33001, 1, 30001, 2),  -- C10E, EN 10084
 (33009, 33001, 2, 30001, 3),  -- C10E, EN 10084
 (33010, 33001, 3, 30001, 4),  -- C10E, EN 10084
 (33011, 33001, 4, 30001, 4),  -- C10E, EN 10084
 (33012, 33001, 5, 30001, 4),  -- C10E, EN 10084
 (33013, 33001, 6, 30001, 4),  -- C10E, EN 10084
 (33014, 33002, 1, 30014, 6),  -- Ck 10, DIN 17210
 (33015, 33003, 30, 30009, 6),  -- C10E, ISO 683-3
 (33016, 33004, 7, 23, 5),  -- 1010, SAE J403
 (33017, 33005, 7, 23, 5),  -- G10100, SAE J403
 (33018, 33006, 8, 33, 5),  -- S10C, JIS G 4051
 (33019, 33007, 9, 43, 5),  -- 10, GB/T 699
 (33020, 33008, 10, 30043, 5);  -- 10, GOST 1050
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (33002, 'Frühere Bezeichnung nach DIN 17210 (zurückgezogen).', 'Ancienne désignation selon DIN 17210 (annulée).', 'Former designation according to DIN 17210 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (33000, 16, 30001, 1),  -- EN 10084
 (33001, 30, 30009, 1),  -- ISO 683-3
 (33002, 7, 23, 1),  -- SAE J403
 (33003, 8, 33, 1),  -- JIS G 4051
 (33004, 9, 43, 1),  -- GB/T 699
 (33005, 10, 30043, 1);  -- GOST 1050
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (33000, 33000, 16, 33001, 30001, 'C10E (EN 10084)', 1),
 (33001, 33002, 7, 33004, 23, '1010 (SAE J403)', 1),
 (33002, 33003, 8, 33006, 33, 'S10C (JIS G 4051)', 1),
 (33003, 33004, 9, 33007, 43, '10 (GB/T 699)', 1),
 (33004, 33005, 10, 33008, 30043, '10 (GOST 1050)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (33000, 'C', 0.07, 0.13, NULL, 0, 0, 0),
 (33000, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (33000, 'Mn', 0.3, 0.6, NULL, 0, 0, 0),
 (33000, 'P', NULL, 0.035, NULL, 0, 0, 0),
 (33000, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (33001, 'C', 0.08, 0.13, NULL, 0, 0, 0),
 (33001, 'Mn', 0.3, 0.6, NULL, 0, 0, 0),
 (33001, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (33001, 'S', NULL, 0.05, NULL, 0, 0, 0),
 (33002, 'C', 0.08, 0.13, NULL, 0, 0, 0),
 (33002, 'Si', 0.15, 0.35, NULL, 0, 0, 0),
 (33002, 'Mn', 0.3, 0.6, NULL, 0, 0, 0),
 (33002, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (33002, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (33003, 'C', 0.07, 0.13, NULL, 0, 0, 0),
 (33003, 'Si', 0.17, 0.37, NULL, 0, 0, 0),
 (33003, 'Mn', 0.35, 0.65, NULL, 0, 0, 0),
 (33003, 'P', NULL, 0.035, NULL, 0, 0, 0),
 (33003, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (33004, 'C', 0.07, 0.14, NULL, 0, 0, 0),
 (33004, 'Si', 0.17, 0.37, NULL, 0, 0, 0),
 (33004, 'Mn', 0.35, 0.65, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (33000, 30001, 0, 0, 1),  -- C10E, EN 10084
 (33001, 90, 0, 1, 1);  -- C10E, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (33000, 33000, 33007, 16),
 (33001, 33000, 33007, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (33000, 33000, 30001, NULL, NULL, NULL, NULL, 880, 980, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 1),  -- carburizing
 (33001, 33000, 30002, NULL, NULL, NULL, NULL, 880, 920, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 2),  -- core hardening
 (33002, 33000, 30003, NULL, NULL, NULL, NULL, 780, 820, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 3),  -- hardening of the case
 (33003, 33000, 33, NULL, NULL, NULL, NULL, 150, 200, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 4),  -- tempering
 (33004, 33001, 20, NULL, NULL, NULL, NULL, 7.85, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 1),  -- density
 (33005, 33001, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2);  -- E
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (33000, 30005, 'a'),
 (33001, 30002, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (33000, 30005),
 (33001, 30005),
 (33002, 30005),
 (33003, 30005),
 (33004, 30002),
 (33005, 30002);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (33000, 5, 'Kleine einsatzgehärtete Teile geringer Kernfestigkeit: Bolzen, Hebel, Stifte, Buchsen; Tiefziehteile.', 'Petites pièces cémentées à faible résistance à cœur : axes, leviers, goupilles, douilles ; pièces embouties.', 'Small case-hardened parts of low core strength: pins, levers, dowels, bushes; deep-drawn parts.'),
 (33000, 6, 'Einsatzstahl: nach dem Aufkohlen und Härten harte, verschleißfeste Randschicht bei zähem Kern.', 'Acier de cémentation : après cémentation et trempe, couche superficielle dure et résistante à l''usure sur un cœur tenace.', 'Case hardening steel: after carburizing and hardening, a hard, wear-resistant case over a tough core.');

-- 1.1141 C15E (EN 10084)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (33006, 16, 1011, 33006),
 (33007, 30, 11005, 33006),  -- C15E
 (33008, 7, 11005, 33006),  -- 1015
 (33009, 8, 11005, 33006),  -- S15CK
 (33010, 9, 11005, 33006),  -- 15
 (33011, 10, 11005, 33006);  -- 15
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (33009, 33006, '1.1141', 'W', NULL),
 (33010, 33006, 'C15E', 'K', NULL),
 (33011, 33006, 'Ck 15', 'K', NULL),
 (33012, 33007, 'C15E', 'K', NULL),
 (33013, 33008, '1015', 'K', NULL),
 (33014, 33008, 'G10150', 'W', NULL),
 (33015, 33009, 'S15CK', 'K', NULL),
 (33016, 33010, '15', 'K', NULL),
 (33017, 33011, '15', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (33021, 33009, 16, 30001, 1),  -- 1.1141, EN 10084
 (33022, 33009, 1, 30001, 2),  -- 1.1141, EN 10084
 (33023, 33009, 2, 30001, 3),  -- 1.1141, EN 10084
 (33024, 33009, 3, 30001, 4),  -- 1.1141, EN 10084
 (33025, 33009, 4, 30001, 4),  -- 1.1141, EN 10084
 (33026, 33009, 5, 30001, 4),  -- 1.1141, EN 10084
 (33027, 33009, 6, 30001, 4),  -- 1.1141, EN 10084
 (33028, 33010, 16, 30001, 1),  -- C15E, EN 10084
 (33029, 33010, 1, 30001, 2),  -- C15E, EN 10084
 (33030, 33010, 2, 30001, 3),  -- C15E, EN 10084
 (33031, 33010, 3, 30001, 4),  -- C15E, EN 10084
 (33032, 33010, 4, 30001, 4),  -- C15E, EN 10084
 (33033, 33010, 5, 30001, 4),  -- C15E, EN 10084
 (33034, 33010, 6, 30001, 4),  -- C15E, EN 10084
 (33035, 33011, 1, 30014, 6),  -- Ck 15, DIN 17210
 (33036, 33012, 30, 30009, 6),  -- C15E, ISO 683-3
 (33037, 33013, 7, 23, 5),  -- 1015, SAE J403
 (33038, 33014, 7, 23, 5),  -- G10150, SAE J403
 (33039, 33015, 8, 33, 5),  -- S15CK, JIS G 4051
 (33040, 33016, 9, 43, 5),  -- 15, GB/T 699
 (33041, 33017, 10, 30043, 5);  -- 15, GOST 1050
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (33011, 'Frühere Bezeichnung nach DIN 17210 (zurückgezogen).', 'Ancienne désignation selon DIN 17210 (annulée).', 'Former designation according to DIN 17210 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (33006, 16, 30001, 1),  -- EN 10084
 (33007, 30, 30009, 1),  -- ISO 683-3
 (33008, 7, 23, 1),  -- SAE J403
 (33009, 8, 33, 1),  -- JIS G 4051
 (33010, 9, 43, 1),  -- GB/T 699
 (33011, 10, 30043, 1);  -- GOST 1050
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (33005, 33006, 16, 33010, 30001, 'C15E (EN 10084)', 1),
 (33006, 33008, 7, 33013, 23, '1015 (SAE J403)', 1),
 (33007, 33009, 8, 33015, 33, 'S15CK (JIS G 4051)', 1),
 (33008, 33010, 9, 33016, 43, '15 (GB/T 699)', 1),
 (33009, 33011, 10, 33017, 30043, '15 (GOST 1050)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (33005, 'C', 0.12, 0.18, NULL, 0, 0, 0),
 (33005, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (33005, 'Mn', 0.3, 0.6, NULL, 0, 0, 0),
 (33005, 'P', NULL, 0.035, NULL, 0, 0, 0),
 (33005, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (33006, 'C', 0.13, 0.18, NULL, 0, 0, 0),
 (33006, 'Mn', 0.3, 0.6, NULL, 0, 0, 0),
 (33006, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (33006, 'S', NULL, 0.05, NULL, 0, 0, 0),
 (33007, 'C', 0.13, 0.18, NULL, 0, 0, 0),
 (33007, 'Si', 0.15, 0.35, NULL, 0, 0, 0),
 (33007, 'Mn', 0.3, 0.6, NULL, 0, 0, 0),
 (33007, 'P', NULL, 0.025, NULL, 0, 0, 0),
 (33007, 'S', NULL, 0.025, NULL, 0, 0, 0),
 (33008, 'C', 0.12, 0.18, NULL, 0, 0, 0),
 (33008, 'Si', 0.17, 0.37, NULL, 0, 0, 0),
 (33008, 'Mn', 0.35, 0.65, NULL, 0, 0, 0),
 (33008, 'P', NULL, 0.035, NULL, 0, 0, 0),
 (33008, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (33009, 'C', 0.12, 0.19, NULL, 0, 0, 0),
 (33009, 'Si', 0.17, 0.37, NULL, 0, 0, 0),
 (33009, 'Mn', 0.35, 0.65, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (33002, 30001, 0, 0, 1),  -- C15E, EN 10084
 (33003, 90, 0, 1, 1);  -- C15E, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (33002, 33006, 33028, 16),
 (33003, 33006, 33028, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (33006, 33002, 30001, NULL, NULL, NULL, NULL, 880, 980, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 1),  -- carburizing
 (33007, 33002, 30002, NULL, NULL, NULL, NULL, 880, 920, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 2),  -- core hardening
 (33008, 33002, 30003, NULL, NULL, NULL, NULL, 780, 820, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 3),  -- hardening of the case
 (33009, 33002, 33, NULL, NULL, NULL, NULL, 150, 200, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 4),  -- tempering
 (33010, 33003, 20, NULL, NULL, NULL, NULL, 7.85, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 1),  -- density
 (33011, 33003, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2);  -- E
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (33002, 30005, 'a'),
 (33003, 30002, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (33006, 30005),
 (33007, 30005),
 (33008, 30005),
 (33009, 30005),
 (33010, 30002),
 (33011, 30002);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (33006, 5, 'Einsatzgehärtete Teile geringer Kernfestigkeit im Fahrzeug- und Maschinenbau: Bolzen, Nocken, Hebel, Spindeln.', 'Pièces cémentées à faible résistance à cœur en construction automobile et mécanique : axes, cames, leviers, broches.', 'Case-hardened parts of low core strength in vehicle and mechanical engineering: pins, cams, levers, spindles.'),
 (33006, 6, 'Einsatzstahl: nach dem Aufkohlen und Härten harte, verschleißfeste Randschicht bei zähem Kern.', 'Acier de cémentation : après cémentation et trempe, couche superficielle dure et résistante à l''usure sur un cœur tenace.', 'Case hardening steel: after carburizing and hardening, a hard, wear-resistant case over a tough core.');

-- 1.7131 16MnCr5 (EN 10084)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (33012, 16, 30071, 33012),
 (33013, 30, 11005, 33012),  -- 16MnCr5
 (33014, 7, 11005, 33012);  -- 5115
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (33018, 33012, '1.7131', 'W', NULL),
 (33019, 33012, '16MnCr5', 'K', NULL),
 (33020, 33012, '16MC5', 'K', NULL),
 (33021, 33013, '16MnCr5', 'K', NULL),
 (33022, 33014, '5115', 'K', NULL),
 (33023, 33014, 'G51150', 'W', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (33042, 33018, 16, 30001, 1),  -- 1.7131, EN 10084
 (33043, 33018, 1, 30001, 2),  -- 1.7131, EN 10084
 (33044, 33018, 2, 30001, 3),  -- 1.7131, EN 10084
 (33045, 33018, 3, 30001, 4),  -- 1.7131, EN 10084
 (33046, 33018, 4, 30001, 4),  -- 1.7131, EN 10084
 (33047, 33018, 5, 30001, 4),  -- 1.7131, EN 10084
 (33048, 33018, 6, 30001, 4),  -- 1.7131, EN 10084
 (33049, 33019, 16, 30001, 1),  -- 16MnCr5, EN 10084
 (33050, 33019, 1, 30001, 2),  -- 16MnCr5, EN 10084
 (33051, 33019, 2, 30001, 3),  -- 16MnCr5, EN 10084
 (33052, 33019, 3, 30001, 4),  -- 16MnCr5, EN 10084
 (33053, 33019, 4, 30001, 4),  -- 16MnCr5, EN 10084
 (33054, 33019, 5, 30001, 4),  -- 16MnCr5, EN 10084
 (33055, 33019, 6, 30001, 4),  -- 16MnCr5, EN 10084
 (33056, 33020, 2, 30021, 6),  -- 16MC5, NF A35-551
 (33057, 33021, 30, 30009, 6),  -- 16MnCr5, ISO 683-3
 (33058, 33022, 7, 24, 5),  -- 5115, SAE J404
 (33059, 33023, 7, 24, 5);  -- G51150, SAE J404
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (33020, 'Frühere Bezeichnung nach NF A35-551 (zurückgezogen).', 'Ancienne désignation selon NF A35-551 (annulée).', 'Former designation according to NF A35-551 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (33012, 16, 30001, 1),  -- EN 10084
 (33013, 30, 30009, 1),  -- ISO 683-3
 (33014, 7, 24, 1);  -- SAE J404
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (33010, 33012, 16, 33019, 30001, '16MnCr5 (EN 10084)', 1),
 (33011, 33014, 7, 33022, 24, '5115 (SAE J404)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (33010, 'C', 0.14, 0.19, NULL, 0, 0, 0),
 (33010, 'Mn', 1.0, 1.3, NULL, 0, 0, 0),
 (33010, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (33010, 'P', NULL, 0.025, NULL, 0, 0, 0),
 (33010, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (33010, 'Cr', 0.8, 1.1, NULL, 0, 0, 0),
 (33011, 'C', 0.13, 0.18, NULL, 0, 0, 0),
 (33011, 'Mn', 0.7, 0.9, NULL, 0, 0, 0),
 (33011, 'Si', 0.15, 0.35, NULL, 0, 0, 0),
 (33011, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (33011, 'S', NULL, 0.04, NULL, 0, 0, 0),
 (33011, 'Cr', 0.7, 0.9, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (33004, 30001, 0, 0, 1),  -- 16MnCr5, EN 10084
 (33005, 90, 0, 1, 1);  -- 16MnCr5, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (33004, 33012, 33049, 16),
 (33005, 33012, 33049, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (33012, 33004, 8, 4, NULL, NULL, NULL, NULL, 207, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 1),  -- HB +A
 (33013, 33004, 30001, NULL, NULL, NULL, NULL, 880, 980, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 2),  -- carburizing
 (33014, 33004, 30002, NULL, NULL, NULL, NULL, 860, 900, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 3),  -- core hardening
 (33015, 33004, 30003, NULL, NULL, NULL, NULL, 780, 820, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 4),  -- hardening of the case
 (33016, 33004, 33, NULL, NULL, NULL, NULL, 150, 200, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 5),  -- tempering
 (33017, 33005, 20, NULL, NULL, NULL, NULL, 7.85, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 1),  -- density
 (33018, 33005, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2);  -- E
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (33004, 30005, 'a'),
 (33005, 30002, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (33013, 30005),
 (33014, 30005),
 (33015, 30005),
 (33016, 30005),
 (33017, 30002),
 (33018, 30002);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (33012, 5, 'Zahnräder, Wellen, Nockenwellen, Kolbenbolzen und Getriebeteile im Fahrzeug- und Maschinenbau.', 'Engrenages, arbres, arbres à cames, axes de piston et pièces de boîtes de vitesses en construction automobile et mécanique.', 'Gears, shafts, camshafts, piston pins and transmission parts in vehicle and mechanical engineering.'),
 (33012, 6, 'Einsatzstahl: nach dem Aufkohlen und Härten harte, verschleißfeste Randschicht bei zähem Kern.', 'Acier de cémentation : après cémentation et trempe, couche superficielle dure et résistante à l''usure sur un cœur tenace.', 'Case hardening steel: after carburizing and hardening, a hard, wear-resistant case over a tough core.');

-- 1.7147 20MnCr5 (EN 10084)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (33015, 16, 30071, 33015),
 (33016, 30, 11005, 33015),  -- 20MnCr5
 (33017, 7, 11005, 33015);  -- 5120
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (33024, 33015, '1.7147', 'W', NULL),
 (33025, 33015, '20MnCr5', 'K', NULL),
 (33026, 33015, '20MC5', 'K', NULL),
 (33027, 33016, '20MnCr5', 'K', NULL),
 (33028, 33017, '5120', 'K', NULL),
 (33029, 33017, 'G51200', 'W', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (33060, 33024, 16, 30001, 1),  -- 1.7147, EN 10084
 (33061, 33024, 1, 30001, 2),  -- 1.7147, EN 10084
 (33062, 33024, 2, 30001, 3),  -- 1.7147, EN 10084
 (33063, 33024, 3, 30001, 4),  -- 1.7147, EN 10084
 (33064, 33024, 4, 30001, 4),  -- 1.7147, EN 10084
 (33065, 33024, 5, 30001, 4),  -- 1.7147, EN 10084
 (33066, 33024, 6, 30001, 4),  -- 1.7147, EN 10084
 (33067, 33025, 16, 30001, 1),  -- 20MnCr5, EN 10084
 (33068, 33025, 1, 30001, 2),  -- 20MnCr5, EN 10084
 (33069, 33025, 2, 30001, 3),  -- 20MnCr5, EN 10084
 (33070, 33025, 3, 30001, 4),  -- 20MnCr5, EN 10084
 (33071, 33025, 4, 30001, 4),  -- 20MnCr5, EN 10084
 (33072, 33025, 5, 30001, 4),  -- 20MnCr5, EN 10084
 (33073, 33025, 6, 30001, 4),  -- 20MnCr5, EN 10084
 (33074, 33026, 2, 30021, 6),  -- 20MC5, NF A35-551
 (33075, 33027, 30, 30009, 6),  -- 20MnCr5, ISO 683-3
 (33076, 33028, 7, 24, 5),  -- 5120, SAE J404
 (33077, 33029, 7, 24, 5);  -- G51200, SAE J404
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (33026, 'Frühere Bezeichnung nach NF A35-551 (zurückgezogen).', 'Ancienne désignation selon NF A35-551 (annulée).', 'Former designation according to NF A35-551 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (33015, 16, 30001, 1),  -- EN 10084
 (33016, 30, 30009, 1),  -- ISO 683-3
 (33017, 7, 24, 1);  -- SAE J404
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (33012, 33015, 16, 33025, 30001, '20MnCr5 (EN 10084)', 1),
 (33013, 33017, 7, 33028, 24, '5120 (SAE J404)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (33012, 'C', 0.17, 0.22, NULL, 0, 0, 0),
 (33012, 'Mn', 1.1, 1.4, NULL, 0, 0, 0),
 (33012, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (33012, 'P', NULL, 0.025, NULL, 0, 0, 0),
 (33012, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (33012, 'Cr', 1.0, 1.3, NULL, 0, 0, 0),
 (33013, 'C', 0.17, 0.22, NULL, 0, 0, 0),
 (33013, 'Mn', 0.7, 0.9, NULL, 0, 0, 0),
 (33013, 'Si', 0.15, 0.35, NULL, 0, 0, 0),
 (33013, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (33013, 'S', NULL, 0.04, NULL, 0, 0, 0),
 (33013, 'Cr', 0.7, 0.9, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (33006, 30001, 0, 0, 1),  -- 20MnCr5, EN 10084
 (33007, 90, 0, 1, 1);  -- 20MnCr5, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (33006, 33015, 33067, 16),
 (33007, 33015, 33067, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (33019, 33006, 8, 4, NULL, NULL, NULL, NULL, 217, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 1),  -- HB +A
 (33020, 33006, 30001, NULL, NULL, NULL, NULL, 880, 980, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 2),  -- carburizing
 (33021, 33006, 30002, NULL, NULL, NULL, NULL, 860, 900, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 3),  -- core hardening
 (33022, 33006, 30003, NULL, NULL, NULL, NULL, 780, 820, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 4),  -- hardening of the case
 (33023, 33006, 33, NULL, NULL, NULL, NULL, 150, 200, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 5),  -- tempering
 (33024, 33007, 20, NULL, NULL, NULL, NULL, 7.85, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 1),  -- density
 (33025, 33007, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2);  -- E
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (33006, 30005, 'a'),
 (33007, 30002, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (33020, 30005),
 (33021, 30005),
 (33022, 30005),
 (33023, 30005),
 (33024, 30002),
 (33025, 30002);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (33015, 5, 'Zahnräder und Wellen größerer Abmessungen, Tellerräder, Getriebe- und Achsteile.', 'Engrenages et arbres de dimensions plus importantes, couronnes, pièces de boîtes de vitesses et d''essieux.', 'Gears and shafts of larger dimensions, crown wheels, transmission and axle parts.'),
 (33015, 6, 'Einsatzstahl: nach dem Aufkohlen und Härten harte, verschleißfeste Randschicht bei zähem Kern.', 'Acier de cémentation : après cémentation et trempe, couche superficielle dure et résistante à l''usure sur un cœur tenace.', 'Case hardening steel: after carburizing and hardening, a hard, wear-resistant case over a tough core.');

-- 1.6587 18CrNiMo7-6 (EN 10084)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (33018, 16, 1065, 33018),
 (33019, 30, 11005, 33018);  -- 18CrNiMo7-6
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (33030, 33018, '1.6587', 'W', NULL),
 (33031, 33018, '18CrNiMo7-6', 'K', NULL),
 (33032, 33018, '17CrNiMo6', 'K', NULL),
 (33033, 33018, '820A16', 'K', NULL),
 (33034, 33019, '18CrNiMo7-6', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (33078, 33030, 16, 30001, 1),  -- 1.6587, EN 10084
 (33079, 33030, 1, 30001, 2),  -- 1.6587, EN 10084
 (33080, 33030, 2, 30001, 3),  -- 1.6587, EN 10084
 (33081, 33030, 3, 30001, 4),  -- 1.6587, EN 10084
 (33082, 33030, 4, 30001, 4),  -- 1.6587, EN 10084
 (33083, 33030, 5, 30001, 4),  -- 1.6587, EN 10084
 (33084, 33030, 6, 30001, 4),  -- 1.6587, EN 10084
 (33085, 33031, 16, 30001, 1),  -- 18CrNiMo7-6, EN 10084
 (33086, 33031, 1, 30001, 2),  -- 18CrNiMo7-6, EN 10084
 (33087, 33031, 2, 30001, 3),  -- 18CrNiMo7-6, EN 10084
 (33088, 33031, 3, 30001, 4),  -- 18CrNiMo7-6, EN 10084
 (33089, 33031, 4, 30001, 4),  -- 18CrNiMo7-6, EN 10084
 (33090, 33031, 5, 30001, 4),  -- 18CrNiMo7-6, EN 10084
 (33091, 33031, 6, 30001, 4),  -- 18CrNiMo7-6, EN 10084
 (33092, 33032, 1, 30014, 6),  -- 17CrNiMo6, DIN 17210
 (33093, 33033, 3, 30024, 6),  -- 820A16, BS 970-1
 (33094, 33034, 30, 30009, 6);  -- 18CrNiMo7-6, ISO 683-3
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (33032, 'Frühere Bezeichnung nach DIN 17210 (zurückgezogen).', 'Ancienne désignation selon DIN 17210 (annulée).', 'Former designation according to DIN 17210 (withdrawn).'),
 (33033, 'Frühere Bezeichnung nach BS 970-1 (zurückgezogen).', 'Ancienne désignation selon BS 970-1 (annulée).', 'Former designation according to BS 970-1 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (33018, 16, 30001, 1),  -- EN 10084
 (33019, 30, 30009, 1);  -- ISO 683-3
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (33014, 33018, 16, 33031, 30001, '18CrNiMo7-6 (EN 10084)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (33014, 'C', 0.15, 0.21, NULL, 0, 0, 0),
 (33014, 'Mn', 0.5, 0.9, NULL, 0, 0, 0),
 (33014, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (33014, 'P', NULL, 0.025, NULL, 0, 0, 0),
 (33014, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (33014, 'Cr', 1.5, 1.8, NULL, 0, 0, 0),
 (33014, 'Mo', 0.25, 0.35, NULL, 0, 0, 0),
 (33014, 'Ni', 1.4, 1.7, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (33008, 30001, 0, 0, 1),  -- 18CrNiMo7-6, EN 10084
 (33009, 90, 0, 1, 1);  -- 18CrNiMo7-6, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (33008, 33018, 33085, 16),
 (33009, 33018, 33085, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (33026, 33008, 8, 4, NULL, NULL, NULL, NULL, 229, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 1),  -- HB +A
 (33027, 33008, 30001, NULL, NULL, NULL, NULL, 880, 980, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 2),  -- carburizing
 (33028, 33008, 30002, NULL, NULL, NULL, NULL, 830, 870, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 3),  -- core hardening
 (33029, 33008, 30003, NULL, NULL, NULL, NULL, 780, 820, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 4),  -- hardening of the case
 (33030, 33008, 33, NULL, NULL, NULL, NULL, 150, 200, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 5),  -- tempering
 (33031, 33009, 20, NULL, NULL, NULL, NULL, 7.85, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 1),  -- density
 (33032, 33009, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2);  -- E
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (33008, 30005, 'a'),
 (33009, 30002, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (33027, 30005),
 (33028, 30005),
 (33029, 30005),
 (33030, 30005),
 (33031, 30002),
 (33032, 30002);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (33018, 5, 'Hoch beanspruchte Zahnräder und Wellen großer Abmessungen: Industrie- und Windkraftgetriebe, Schiffsgetriebe, Ritzel.', 'Engrenages et arbres très sollicités de grandes dimensions : réducteurs industriels et éoliens, transmissions marines, pignons.', 'Highly stressed gears and shafts of large dimensions: industrial and wind turbine gearboxes, marine gears, pinions.'),
 (33018, 6, 'Einsatzstahl mit hoher Kernfestigkeit und Zähigkeit auch bei großen Querschnitten.', 'Acier de cémentation à résistance et ténacité à cœur élevées, même pour de grandes sections.', 'Case hardening steel with high core strength and toughness even in large sections.');

-- 1.6523 20NiCrMo2-2 (EN 10084)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (33020, 16, 1065, 33020),
 (33021, 30, 11005, 33020),  -- 20NiCrMo2-2
 (33022, 7, 11005, 33020),  -- 8620
 (33023, 8, 11005, 33020),  -- SNCM220
 (33024, 9, 11005, 33020);  -- 20CrNiMo
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (33035, 33020, '1.6523', 'W', NULL),
 (33036, 33020, '20NiCrMo2-2', 'K', NULL),
 (33037, 33020, '21NiCrMo2', 'K', NULL),
 (33038, 33020, '20NCD2', 'K', NULL),
 (33039, 33020, '805M20', 'K', NULL),
 (33040, 33020, '2506', 'K', NULL),
 (33041, 33021, '20NiCrMo2-2', 'K', NULL),
 (33042, 33022, '8620', 'K', NULL),
 (33043, 33022, 'G86200', 'W', NULL),
 (33044, 33023, 'SNCM220', 'K', NULL),
 (33045, 33024, '20CrNiMo', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (33095, 33035, 16, 30001, 1),  -- 1.6523, EN 10084
 (33096, 33035, 1, 30001, 2),  -- 1.6523, EN 10084
 (33097, 33035, 2, 30001, 3),  -- 1.6523, EN 10084
 (33098, 33035, 3, 30001, 4),  -- 1.6523, EN 10084
 (33099, 33035, 4, 30001, 4),  -- 1.6523, EN 10084
 (33100, 33035, 5, 30001, 4),  -- 1.6523, EN 10084
 (33101, 33035, 6, 30001, 4),  -- 1.6523, EN 10084
 (33102, 33036, 16, 30001, 1),  -- 20NiCrMo2-2, EN 10084
 (33103, 33036, 1, 30001, 2),  -- 20NiCrMo2-2, EN 10084
 (33104, 33036, 2, 30001, 3),  -- 20NiCrMo2-2, EN 10084
 (33105, 33036, 3, 30001, 4),  -- 20NiCrMo2-2, EN 10084
 (33106, 33036, 4, 30001, 4),  -- 20NiCrMo2-2, EN 10084
 (33107, 33036, 5, 30001, 4),  -- 20NiCrMo2-2, EN 10084
 (33108, 33036, 6, 30001, 4),  -- 20NiCrMo2-2, EN 10084
 (33109, 33037, 1, 30014, 6),  -- 21NiCrMo2, DIN 17210
 (33110, 33038, 2, 30021, 6),  -- 20NCD2, NF A35-551
 (33111, 33039, 3, 30024, 6),  -- 805M20, BS 970-1
 (33112, 33040, 6, 30029, 6),  -- 2506, SS 14
 (33113, 33041, 30, 30009, 6),  -- 20NiCrMo2-2, ISO 683-3
 (33114, 33042, 7, 24, 5),  -- 8620, SAE J404
 (33115, 33043, 7, 24, 5),  -- G86200, SAE J404
 (33116, 33044, 8, 32, 5),  -- SNCM220, JIS G 4053
 (33117, 33045, 9, 42, 5);  -- 20CrNiMo, GB/T 3077
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (33037, 'Frühere Bezeichnung nach DIN 17210 (zurückgezogen).', 'Ancienne désignation selon DIN 17210 (annulée).', 'Former designation according to DIN 17210 (withdrawn).'),
 (33038, 'Frühere Bezeichnung nach NF A35-551 (zurückgezogen).', 'Ancienne désignation selon NF A35-551 (annulée).', 'Former designation according to NF A35-551 (withdrawn).'),
 (33039, 'Frühere Bezeichnung nach BS 970-1 (zurückgezogen).', 'Ancienne désignation selon BS 970-1 (annulée).', 'Former designation according to BS 970-1 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (33020, 16, 30001, 1),  -- EN 10084
 (33021, 30, 30009, 1),  -- ISO 683-3
 (33022, 7, 24, 1),  -- SAE J404
 (33023, 8, 32, 1),  -- JIS G 4053
 (33024, 9, 42, 1);  -- GB/T 3077
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (33015, 33020, 16, 33036, 30001, '20NiCrMo2-2 (EN 10084)', 1),
 (33016, 33022, 7, 33042, 24, '8620 (SAE J404)', 1),
 (33017, 33024, 9, 33045, 42, '20CrNiMo (GB/T 3077)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (33015, 'C', 0.17, 0.23, NULL, 0, 0, 0),
 (33015, 'Mn', 0.65, 0.95, NULL, 0, 0, 0),
 (33015, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (33015, 'P', NULL, 0.025, NULL, 0, 0, 0),
 (33015, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (33015, 'Cr', 0.35, 0.7, NULL, 0, 0, 0),
 (33015, 'Mo', 0.15, 0.25, NULL, 0, 0, 0),
 (33015, 'Ni', 0.4, 0.7, NULL, 0, 0, 0),
 (33016, 'C', 0.18, 0.23, NULL, 0, 0, 0),
 (33016, 'Mn', 0.7, 0.9, NULL, 0, 0, 0),
 (33016, 'Si', 0.15, 0.35, NULL, 0, 0, 0),
 (33016, 'P', NULL, 0.03, NULL, 0, 0, 0),
 (33016, 'S', NULL, 0.04, NULL, 0, 0, 0),
 (33016, 'Cr', 0.4, 0.6, NULL, 0, 0, 0),
 (33016, 'Mo', 0.15, 0.25, NULL, 0, 0, 0),
 (33016, 'Ni', 0.4, 0.7, NULL, 0, 0, 0),
 (33017, 'C', 0.17, 0.23, NULL, 0, 0, 0),
 (33017, 'Si', 0.17, 0.37, NULL, 0, 0, 0),
 (33017, 'Mn', 0.6, 0.95, NULL, 0, 0, 0),
 (33017, 'Cr', 0.4, 0.7, NULL, 0, 0, 0),
 (33017, 'Mo', 0.2, 0.3, NULL, 0, 0, 0),
 (33017, 'Ni', 0.35, 0.75, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (33010, 30001, 0, 0, 1),  -- 20NiCrMo2-2, EN 10084
 (33011, 90, 0, 1, 1);  -- 20NiCrMo2-2, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (33010, 33020, 33102, 16),
 (33011, 33020, 33102, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (33033, 33010, 30001, NULL, NULL, NULL, NULL, 880, 980, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 1),  -- carburizing
 (33034, 33010, 30002, NULL, NULL, NULL, NULL, 860, 900, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 2),  -- core hardening
 (33035, 33010, 30003, NULL, NULL, NULL, NULL, 780, 820, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 3),  -- hardening of the case
 (33036, 33010, 33, NULL, NULL, NULL, NULL, 150, 200, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 4),  -- tempering
 (33037, 33011, 20, NULL, NULL, NULL, NULL, 7.85, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 1),  -- density
 (33038, 33011, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2);  -- E
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (33010, 30005, 'a'),
 (33011, 30002, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (33033, 30005),
 (33034, 30005),
 (33035, 30005),
 (33036, 30005),
 (33037, 30002),
 (33038, 30002);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (33020, 5, 'Zahnräder, Wellen, Nockenwellen, Kolbenbolzen und Lagerteile mittlerer Abmessungen.', 'Engrenages, arbres, arbres à cames, axes de piston et pièces de roulements de dimensions moyennes.', 'Gears, shafts, camshafts, piston pins and bearing parts of medium dimensions.'),
 (33020, 6, 'Einsatzstahl: nach dem Aufkohlen und Härten harte, verschleißfeste Randschicht bei zähem Kern.', 'Acier de cémentation : après cémentation et trempe, couche superficielle dure et résistante à l''usure sur un cœur tenace.', 'Case hardening steel: after carburizing and hardening, a hard, wear-resistant case over a tough core.');

-- 1.5918 17CrNi6-6 (EN 10084)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (33025, 16, 30059, 33025),
 (33026, 30, 11005, 33025);  -- 17CrNi6-6
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (33046, 33025, '1.5918', 'W', NULL),
 (33047, 33025, '17CrNi6-6', 'K', NULL),
 (33048, 33026, '17CrNi6-6', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (33118, 33046, 16, 30001, 1),  -- 1.5918, EN 10084
 (33119, 33046, 1, 30001, 2),  -- 1.5918, EN 10084
 (33120, 33046, 2, 30001, 3),  -- 1.5918, EN 10084
 (33121, 33046, 3, 30001, 4),  -- 1.5918, EN 10084
 (33122, 33046, 4, 30001, 4),  -- 1.5918, EN 10084
 (33123, 33046, 5, 30001, 4),  -- 1.5918, EN 10084
 (33124, 33046, 6, 30001, 4),  -- 1.5918, EN 10084
 (33125, 33047, 16, 30001, 1),  -- 17CrNi6-6, EN 10084
 (33126, 33047, 1, 30001, 2),  -- 17CrNi6-6, EN 10084
 (33127, 33047, 2, 30001, 3),  -- 17CrNi6-6, EN 10084
 (33128, 33047, 3, 30001, 4),  -- 17CrNi6-6, EN 10084
 (33129, 33047, 4, 30001, 4),  -- 17CrNi6-6, EN 10084
 (33130, 33047, 5, 30001, 4),  -- 17CrNi6-6, EN 10084
 (33131, 33047, 6, 30001, 4),  -- 17CrNi6-6, EN 10084
 (33132, 33048, 30, 30009, 6);  -- 17CrNi6-6, ISO 683-3
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (33025, 16, 30001, 1),  -- EN 10084
 (33026, 30, 30009, 1);  -- ISO 683-3
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (33018, 33025, 16, 33047, 30001, '17CrNi6-6 (EN 10084)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (33018, 'C', 0.14, 0.2, NULL, 0, 0, 0),
 (33018, 'Mn', 0.5, 0.9, NULL, 0, 0, 0),
 (33018, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (33018, 'P', NULL, 0.025, NULL, 0, 0, 0),
 (33018, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (33018, 'Cr', 1.4, 1.7, NULL, 0, 0, 0),
 (33018, 'Ni', 1.4, 1.7, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (33012, 30001, 0, 0, 1),  -- 17CrNi6-6, EN 10084
 (33013, 90, 0, 1, 1);  -- 17CrNi6-6, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (33012, 33025, 33125, 16),
 (33013, 33025, 33125, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (33039, 33012, 30001, NULL, NULL, NULL, NULL, 880, 980, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 1),  -- carburizing
 (33040, 33012, 30002, NULL, NULL, NULL, NULL, 830, 870, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 2),  -- core hardening
 (33041, 33012, 30003, NULL, NULL, NULL, NULL, 780, 820, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 3),  -- hardening of the case
 (33042, 33012, 33, NULL, NULL, NULL, NULL, 150, 200, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 4),  -- tempering
 (33043, 33013, 20, NULL, NULL, NULL, NULL, 7.85, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 1),  -- density
 (33044, 33013, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, 20, 20, NULL, NULL, NULL, NULL, 2, 2);  -- E
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (33012, 30005, 'a'),
 (33013, 30002, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (33039, 30005),
 (33040, 30005),
 (33041, 30005),
 (33042, 30005),
 (33043, 30002),
 (33044, 30002);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (33025, 5, 'Zahnräder und Wellen mittlerer bis großer Abmessungen mit hoher Kernzähigkeit.', 'Engrenages et arbres de dimensions moyennes à grandes à haute ténacité à cœur.', 'Gears and shafts of medium to large dimensions with high core toughness.'),
 (33025, 6, 'Einsatzstahl: nach dem Aufkohlen und Härten harte, verschleißfeste Randschicht bei zähem Kern.', 'Acier de cémentation : après cémentation et trempe, couche superficielle dure et résistante à l''usure sur un cœur tenace.', 'Case hardening steel: after carburizing and hardening, a hard, wear-resistant case over a tough core.');

-- 1.8515 31CrMo12 (EN 10085)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (33027, 16, 30085, 33027);
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (33049, 33027, '1.8515', 'W', NULL),
 (33050, 33027, '31CrMo12', 'K', NULL),
 (33051, 33027, '722M24', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (33133, 33049, 16, 30002, 1),  -- 1.8515, EN 10085
 (33134, 33049, 1, 30002, 2),  -- 1.8515, EN 10085
 (33135, 33049, 2, 30002, 3),  -- 1.8515, EN 10085
 (33136, 33049, 3, 30002, 4),  -- 1.8515, EN 10085
 (33137, 33049, 4, 30002, 4),  -- 1.8515, EN 10085
 (33138, 33049, 5, 30002, 4),  -- 1.8515, EN 10085
 (33139, 33049, 6, 30002, 4),  -- 1.8515, EN 10085
 (33140, 33050, 16, 30002, 1),  -- 31CrMo12, EN 10085
 (33141, 33050, 1, 30002, 2),  -- 31CrMo12, EN 10085
 (33142, 33050, 2, 30002, 3),  -- 31CrMo12, EN 10085
 (33143, 33050, 3, 30002, 4),  -- 31CrMo12, EN 10085
 (33144, 33050, 4, 30002, 4),  -- 31CrMo12, EN 10085
 (33145, 33050, 5, 30002, 4),  -- 31CrMo12, EN 10085
 (33146, 33050, 6, 30002, 4),  -- 31CrMo12, EN 10085
 (33147, 33051, 3, 30024, 6);  -- 722M24, BS 970-1
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (33051, 'Frühere Bezeichnung nach BS 970-1 (zurückgezogen).', 'Ancienne désignation selon BS 970-1 (annulée).', 'Former designation according to BS 970-1 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (33027, 16, 30002, 1);  -- EN 10085
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (33019, 33027, 16, 33050, 30002, '31CrMo12 (EN 10085)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (33019, 'C', 0.28, 0.35, NULL, 0, 0, 0),
 (33019, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (33019, 'Mn', 0.4, 0.7, NULL, 0, 0, 0),
 (33019, 'P', NULL, 0.025, NULL, 0, 0, 0),
 (33019, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (33019, 'Cr', 2.8, 3.3, NULL, 0, 0, 0),
 (33019, 'Mo', 0.3, 0.5, NULL, 0, 0, 0),
 (33019, 'Ni', NULL, 0.3, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (33014, 90, 0, 0, 1);  -- 31CrMo12, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (33014, 33027, 33140, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (33045, 33014, 30004, NULL, NULL, NULL, NULL, 500, 570, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 1);  -- nitriding
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (33014, 30006, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (33045, 30006);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (33027, 5, 'Nitrierte Teile großer Querschnitte mit hoher Kernfestigkeit: Kurbelwellen, Zahnräder, Spindeln, Extruderschnecken.', 'Pièces nitrurées de grandes sections à résistance à cœur élevée : vilebrequins, engrenages, broches, vis d''extrudeuses.', 'Nitrided parts of large sections with high core strength: crankshafts, gears, spindles, extruder screws.'),
 (33027, 6, 'Nitrierstahl: durch Nitrieren sehr harte, verschleißfeste Oberfläche bei geringem Verzug.', 'Acier de nitruration : surface très dure et résistante à l''usure obtenue par nitruration, avec faible déformation.', 'Nitriding steel: nitriding gives a very hard, wear-resistant surface with little distortion.');

-- 1.8550 34CrAlNi7-10 (EN 10085)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (33028, 16, 30085, 33028);
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (33052, 33028, '1.8550', 'W', NULL),
 (33053, 33028, '34CrAlNi7-10', 'K', NULL),
 (33054, 33028, '34CrAlNi7', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (33148, 33052, 16, 30002, 1),  -- 1.8550, EN 10085
 (33149, 33052, 1, 30002, 2),  -- 1.8550, EN 10085
 (33150, 33052, 2, 30002, 3),  -- 1.8550, EN 10085
 (33151, 33052, 3, 30002, 4),  -- 1.8550, EN 10085
 (33152, 33052, 4, 30002, 4),  -- 1.8550, EN 10085
 (33153, 33052, 5, 30002, 4),  -- 1.8550, EN 10085
 (33154, 33052, 6, 30002, 4),  -- 1.8550, EN 10085
 (33155, 33053, 16, 30002, 1),  -- 34CrAlNi7-10, EN 10085
 (33156, 33053, 1, 30002, 2),  -- 34CrAlNi7-10, EN 10085
 (33157, 33053, 2, 30002, 3),  -- 34CrAlNi7-10, EN 10085
 (33158, 33053, 3, 30002, 4),  -- 34CrAlNi7-10, EN 10085
 (33159, 33053, 4, 30002, 4),  -- 34CrAlNi7-10, EN 10085
 (33160, 33053, 5, 30002, 4),  -- 34CrAlNi7-10, EN 10085
 (33161, 33053, 6, 30002, 4),  -- 34CrAlNi7-10, EN 10085
 (33162, 33054, 1, 30015, 6);  -- 34CrAlNi7, DIN 17211
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (33054, 'Frühere Bezeichnung nach DIN 17211 (zurückgezogen).', 'Ancienne désignation selon DIN 17211 (annulée).', 'Former designation according to DIN 17211 (withdrawn).');
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (33028, 16, 30002, 1);  -- EN 10085
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (33020, 33028, 16, 33053, 30002, '34CrAlNi7-10 (EN 10085)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (33020, 'C', 0.3, 0.37, NULL, 0, 0, 0),
 (33020, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (33020, 'Mn', 0.4, 0.7, NULL, 0, 0, 0),
 (33020, 'P', NULL, 0.025, NULL, 0, 0, 0),
 (33020, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (33020, 'Al', 0.8, 1.2, NULL, 0, 0, 0),
 (33020, 'Cr', 1.5, 1.8, NULL, 0, 0, 0),
 (33020, 'Mo', 0.15, 0.25, NULL, 0, 0, 0),
 (33020, 'Ni', 0.85, 1.15, NULL, 0, 0, 0);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (33015, 90, 0, 0, 1);  -- 34CrAlNi7-10, - (guide values)
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (33015, 33028, 33155, 16);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form, Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max, Dauer_min, Dauer_max, ID_Dauer, ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 (33046, 33015, 30004, NULL, NULL, NULL, NULL, 500, 570, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 4, 1);  -- nitriding
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (33015, 30006, 'a');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
 (33046, 30006);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (33028, 5, 'Nitrierte Teile größerer Querschnitte mit höchster Oberflächenhärte: Kolbenstangen, Spindeln, Messwerkzeuge, Kunststoffformteile.', 'Pièces nitrurées de sections importantes à dureté superficielle maximale : tiges de piston, broches, instruments de mesure, pièces de moules pour plastiques.', 'Nitrided parts of larger sections with the highest surface hardness: piston rods, spindles, gauges, plastic mould parts.'),
 (33028, 6, 'Nitrierstahl: durch Nitrieren sehr harte, verschleißfeste Oberfläche bei geringem Verzug.', 'Acier de nitruration : surface très dure et résistante à l''usure obtenue par nitruration, avec faible déformation.', 'Nitriding steel: nitriding gives a very hard, wear-resistant surface with little distortion.');

-- 1.8519 31CrMoV9 (EN 10085)
INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (33029, 16, 30085, 33029);
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (33055, 33029, '1.8519', 'W', NULL),
 (33056, 33029, '31CrMoV9', 'K', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (33163, 33055, 16, 30002, 1),  -- 1.8519, EN 10085
 (33164, 33055, 1, 30002, 2),  -- 1.8519, EN 10085
 (33165, 33055, 2, 30002, 3),  -- 1.8519, EN 10085
 (33166, 33055, 3, 30002, 4),  -- 1.8519, EN 10085
 (33167, 33055, 4, 30002, 4),  -- 1.8519, EN 10085
 (33168, 33055, 5, 30002, 4),  -- 1.8519, EN 10085
 (33169, 33055, 6, 30002, 4),  -- 1.8519, EN 10085
 (33170, 33056, 16, 30002, 1),  -- 31CrMoV9, EN 10085
 (33171, 33056, 1, 30002, 2),  -- 31CrMoV9, EN 10085
 (33172, 33056, 2, 30002, 3),  -- 31CrMoV9, EN 10085
 (33173, 33056, 3, 30002, 4),  -- 31CrMoV9, EN 10085
 (33174, 33056, 4, 30002, 4),  -- 31CrMoV9, EN 10085
 (33175, 33056, 5, 30002, 4),  -- 31CrMoV9, EN 10085
 (33176, 33056, 6, 30002, 4);  -- 31CrMoV9, EN 10085
INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (33029, 16, 30002, 1);  -- EN 10085
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (33021, 33029, 16, 33056, 30002, '31CrMoV9 (EN 10085)', 1);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (33021, 'C', 0.27, 0.34, NULL, 0, 0, 0),
 (33021, 'Si', NULL, 0.4, NULL, 0, 0, 0),
 (33021, 'Mn', 0.4, 0.7, NULL, 0, 0, 0),
 (33021, 'P', NULL, 0.025, NULL, 0, 0, 0),
 (33021, 'S', NULL, 0.035, NULL, 0, 0, 0),
 (33021, 'Cr', 2.3, 2.7, NULL, 0, 0, 0),
 (33021, 'Mo', 0.15, 0.25, NULL, 0, 0, 0),
 (33021, 'V', 0.1, 0.2, NULL, 0, 0, 0);
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (33029, 6, 'Nitrierstahl: durch Nitrieren sehr harte, verschleißfeste Oberfläche bei geringem Verzug.', 'Acier de nitruration : surface très dure et résistante à l''usure obtenue par nitruration, avec faible déformation.', 'Nitriding steel: nitriding gives a very hard, wear-resistant surface with little distortion.');
