-- Seed catalogue, part 2: property matrices and values of the seed steels.
-- Conditions: 1 +AR, 2 +N, 3 +QT, 4 +A, 5 +AT, 6 hardened and tempered. Forms: 2 C, 3 H, 4 P, 5 bars.
-- Specimen: 1 longitudinal, 2 transverse. Classification: 1 minimum, 2 guide, 3 maximum, 4 range.

INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (1, 3, 0, 0, 1),    -- 1.4301, EN 10088-2 (sheet/plate and strip)
 (2, 4, 0, 0, 2),    -- 1.4301, EN 10088-3 (bars)
 (3, 2, 0, 0, 3),    -- 1.4301, EN 10088-1 (physical)
 (4, 20, 0, 0, 1),   -- 304, ASTM A240
 (5, 30, 0, 0, 1),   -- SUS304, JIS G 4304
 (10, 5, 0, 0, 1),   -- S235JR, EN 10025-2
 (11, 11, 0, 0, 2),  -- S235JR, EN 1993-1-1 (design values)
 (12, 41, 0, 0, 1),  -- Q235B, GB/T 700
 (20, 9, 0, 0, 1),   -- 42CrMo4, EN 10083-3
 (21, 90, 0, 0, 2),  -- 42CrMo4, guide values
 (30, 10, 0, 0, 1),  -- 1.2379, EN ISO 4957
 (40, 8, 0, 0, 1),   -- C45, EN 10083-2
 (41, 90, 0, 1, 2);  -- C45, guide values (standard not shown)

-- One occurrence per steel and country; the builder links the steel's other material numbers and
-- symbols in that country, and the member countries of the EN steels.
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (1, 1, 1, 16), (2, 1, 1, 16), (3, 1, 1, 16),
 (4, 11, 40, 7),
 (5, 12, 42, 8),
 (10, 2, 8, 16), (11, 2, 8, 16),
 (12, 23, 50, 9),
 (20, 3, 17, 16), (21, 3, 17, 16),
 (30, 4, 24, 16),
 (40, 5, 31, 16), (41, 5, 31, 16);

INSERT INTO tabBemerkung (ID_Bemerkung, Bemerkung_D, Bemerkung_F, Bemerkung_E) VALUES
 (1, 'Mindestwerte der 0,2-%-Dehngrenze bei erhöhten Temperaturen.',
     'Valeurs minimales de la limite conventionnelle d''élasticité à 0,2 % à température élevée.',
     'Minimum values of the 0.2 % proof strength at elevated temperatures.'),
 (2, 'Für Blech, Band und Breitflachstahl mit Breiten ≥ 600 mm gelten die Werte quer zur Walzrichtung, für alle anderen Erzeugnisse längs.',
     'Pour les tôles, bandes et larges plats de largeur ≥ 600 mm, les valeurs s''appliquent en travers du sens de laminage, pour tous les autres produits en long.',
     'For plate, strip and wide flats with widths ≥ 600 mm the values apply transverse to the rolling direction, for all other products parallel to it.'),
 (3, 'd = Durchmesser; bei Flacherzeugnissen gilt die Dicke.',
     'd = diamètre ; pour les produits plats, l''épaisseur.',
     'd = diameter; for flat products the thickness.'),
 (4, 'Prüfhärte nach Härten und Anlassen.',
     'Dureté d''essai après trempe et revenu.',
     'Test hardness after hardening and tempering.'),
 (5, 'Im lösungsgeglühten Zustand nicht magnetisierbar.',
     'Non magnétisable à l''état mis en solution.',
     'Not magnetisable in the solution annealed condition.'),
 (6, 'Kerbschlagarbeit für Nenndicken ≤ 150 mm; für größere Dicken nach Vereinbarung.',
     'Énergie de rupture pour les épaisseurs nominales ≤ 150 mm ; au-delà par accord.',
     'Impact energy for nominal thicknesses ≤ 150 mm; for larger thicknesses by agreement.'),
 (7, 'Bruchdehnung längs: für alle Erzeugnisse außer Blech, Band und Breitflachstahl mit Breiten ≥ 600 mm.',
     'Allongement en long : pour tous les produits sauf les tôles, bandes et larges plats de largeur ≥ 600 mm.',
     'Elongation, longitudinal: for all products except plate, strip and wide flats with widths ≥ 600 mm.'),
 (8, 'Bruchdehnung quer: für Blech, Band und Breitflachstahl mit Breiten ≥ 600 mm.',
     'Allongement en travers : pour les tôles, bandes et larges plats de largeur ≥ 600 mm.',
     'Elongation, transverse: for plate, strip and wide flats with widths ≥ 600 mm.');

INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (1, 1, 'a'), (3, 5, 'a'), (10, 2, 'a'), (10, 6, 'b'), (10, 7, 'c'), (10, 8, 'd'), (20, 3, 'a'), (30, 4, 'a'), (40, 3, 'a');

-- Property values. Thickness / diameter ranges in mm (Abmasse), test temperatures in °C.
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand, ID_Form,
  Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, ID_Probenlage, Temp_min, Temp_max,
  ID_Abkuehlung, ID_Klassifizierung, Sortierung) VALUES
 -- 1.4301, EN 10088-2, +AT: cold rolled strip <= 8 mm, hot rolled strip <= 13.5 mm, hot rolled plate <= 75 mm
 (1,  1, 2, 5, 2, NULL, 8,    230, NULL, 2, NULL, NULL, NULL, 1, 1),
 (2,  1, 4, 5, 2, NULL, 8,    260, NULL, 2, NULL, NULL, NULL, 1, 2),
 (3,  1, 1, 5, 2, NULL, 8,    540, 750,  2, NULL, NULL, NULL, 4, 3),
 (4,  1, 5, 5, 2, NULL, 8,    45,  NULL, 2, NULL, NULL, NULL, 1, 4),
 (5,  1, 2, 5, 3, NULL, 13.5, 210, NULL, 2, NULL, NULL, NULL, 1, 5),
 (6,  1, 4, 5, 3, NULL, 13.5, 250, NULL, 2, NULL, NULL, NULL, 1, 6),
 (7,  1, 1, 5, 3, NULL, 13.5, 520, 720,  2, NULL, NULL, NULL, 4, 7),
 (8,  1, 5, 5, 3, NULL, 13.5, 45,  NULL, 2, NULL, NULL, NULL, 1, 8),
 (9,  1, 2, 5, 4, NULL, 75,   210, NULL, 2, NULL, NULL, NULL, 1, 9),
 (10, 1, 4, 5, 4, NULL, 75,   250, NULL, 2, NULL, NULL, NULL, 1, 10),
 (11, 1, 1, 5, 4, NULL, 75,   520, 720,  2, NULL, NULL, NULL, 4, 11),
 (12, 1, 5, 5, 4, NULL, 75,   45,  NULL, 2, NULL, NULL, NULL, 1, 12),
 (13, 1, 7, 5, 4, NULL, 75,   100, NULL, 1, 20,   20,   NULL, 1, 13),
 (14, 1, 7, 5, 4, NULL, 75,   60,  NULL, 2, 20,   20,   NULL, 1, 14),
 (15, 1, 2, 5, NULL, NULL, NULL, 157, NULL, NULL, 100, 100, NULL, 1, 15),
 (16, 1, 2, 5, NULL, NULL, NULL, 142, NULL, NULL, 150, 150, NULL, 1, 16),
 (17, 1, 2, 5, NULL, NULL, NULL, 127, NULL, NULL, 200, 200, NULL, 1, 17),
 (18, 1, 2, 5, NULL, NULL, NULL, 118, NULL, NULL, 250, 250, NULL, 1, 18),
 (19, 1, 2, 5, NULL, NULL, NULL, 110, NULL, NULL, 300, 300, NULL, 1, 19),
 (20, 1, 2, 5, NULL, NULL, NULL, 104, NULL, NULL, 350, 350, NULL, 1, 20),
 (21, 1, 2, 5, NULL, NULL, NULL, 98,  NULL, NULL, 400, 400, NULL, 1, 21),
 (22, 1, 2, 5, NULL, NULL, NULL, 95,  NULL, NULL, 450, 450, NULL, 1, 22),
 (23, 1, 2, 5, NULL, NULL, NULL, 92,  NULL, NULL, 500, 500, NULL, 1, 23),
 (24, 1, 2, 5, NULL, NULL, NULL, 90,  NULL, NULL, 550, 550, NULL, 1, 24),
 (25, 1, 30, 5, NULL, NULL, NULL, 1000, 1100, NULL, NULL, NULL, 5, 4, 25),
 -- 1.4301, EN 10088-3, +AT, bars
 (30, 2, 8, 5, 5, NULL, 160, NULL, 215, NULL, NULL, NULL, NULL, 3, 1),
 (31, 2, 2, 5, 5, NULL, 160, 190, NULL, NULL, NULL, NULL, NULL, 1, 2),
 (32, 2, 4, 5, 5, NULL, 160, 225, NULL, NULL, NULL, NULL, NULL, 1, 3),
 (33, 2, 1, 5, 5, NULL, 160, 500, 700, NULL, NULL, NULL, NULL, 4, 4),
 (34, 2, 5, 5, 5, NULL, 160, 45,  NULL, 1, NULL, NULL, NULL, 1, 5),
 (35, 2, 7, 5, 5, NULL, 160, 100, NULL, 1, 20, 20, NULL, 1, 6),
 (36, 2, 5, 5, 5, 160, 250,  35,  NULL, 2, NULL, NULL, NULL, 1, 7),
 (37, 2, 7, 5, 5, 160, 250,  60,  NULL, 2, 20, 20, NULL, 1, 8),
 (38, 2, 35, NULL, NULL, NULL, NULL, 850, 1150, NULL, NULL, NULL, 1, 4, 9),
 -- 1.4301, EN 10088-1, physical guide values
 (40, 3, 20, NULL, NULL, NULL, NULL, 7.9, NULL, NULL, 20, 20, NULL, 2, 1),
 (41, 3, 21, NULL, NULL, NULL, NULL, 200, NULL, NULL, 20, 20, NULL, 2, 2),
 (42, 3, 21, NULL, NULL, NULL, NULL, 194, NULL, NULL, 100, 100, NULL, 2, 3),
 (43, 3, 21, NULL, NULL, NULL, NULL, 186, NULL, NULL, 200, 200, NULL, 2, 4),
 (44, 3, 21, NULL, NULL, NULL, NULL, 179, NULL, NULL, 300, 300, NULL, 2, 5),
 (45, 3, 21, NULL, NULL, NULL, NULL, 172, NULL, NULL, 400, 400, NULL, 2, 6),
 (46, 3, 21, NULL, NULL, NULL, NULL, 165, NULL, NULL, 500, 500, NULL, 2, 7),
 (47, 3, 25, NULL, NULL, NULL, NULL, 16.0, NULL, NULL, 100, 100, NULL, 2, 8),
 (48, 3, 25, NULL, NULL, NULL, NULL, 16.5, NULL, NULL, 200, 200, NULL, 2, 9),
 (49, 3, 25, NULL, NULL, NULL, NULL, 17.0, NULL, NULL, 300, 300, NULL, 2, 10),
 (50, 3, 25, NULL, NULL, NULL, NULL, 17.5, NULL, NULL, 400, 400, NULL, 2, 11),
 (51, 3, 25, NULL, NULL, NULL, NULL, 18.0, NULL, NULL, 500, 500, NULL, 2, 12),
 (52, 3, 22, NULL, NULL, NULL, NULL, 15, NULL, NULL, 20, 20, NULL, 2, 13),
 (53, 3, 23, NULL, NULL, NULL, NULL, 500, NULL, NULL, 20, 20, NULL, 2, 14),
 (54, 3, 24, NULL, NULL, NULL, NULL, 0.73, NULL, NULL, 20, 20, NULL, 2, 15),
 (55, 3, 40, 5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 16),
 -- 304, ASTM A240, annealed
 (60, 4, 1, 5, 1, NULL, NULL, 515, NULL, NULL, NULL, NULL, NULL, 1, 1),
 (61, 4, 2, 5, 1, NULL, NULL, 205, NULL, NULL, NULL, NULL, NULL, 1, 2),
 (62, 4, 5, 5, 1, NULL, NULL, 40,  NULL, NULL, NULL, NULL, NULL, 1, 3),
 (63, 4, 8, 5, 1, NULL, NULL, NULL, 201, NULL, NULL, NULL, NULL, 3, 4),
 -- SUS304, JIS G 4304, solution treated
 (65, 5, 2, 5, 1, NULL, NULL, 205, NULL, NULL, NULL, NULL, NULL, 1, 1),
 (66, 5, 1, 5, 1, NULL, NULL, 520, NULL, NULL, NULL, NULL, NULL, 1, 2),
 (67, 5, 5, 5, 1, NULL, NULL, 40,  NULL, NULL, NULL, NULL, NULL, 1, 3),
 (68, 5, 8, 5, 1, NULL, NULL, NULL, 187, NULL, NULL, NULL, NULL, 3, 4),
 -- S235JR, EN 10025-2, as rolled: ReH by nominal thickness
 (70, 10, 3, 1, NULL, NULL, 16,  235, NULL, NULL, NULL, NULL, NULL, 1, 1),
 (71, 10, 3, 1, NULL, 16,   40,  225, NULL, NULL, NULL, NULL, NULL, 1, 2),
 (72, 10, 3, 1, NULL, 40,   63,  215, NULL, NULL, NULL, NULL, NULL, 1, 3),
 (73, 10, 3, 1, NULL, 63,   80,  215, NULL, NULL, NULL, NULL, NULL, 1, 4),
 (74, 10, 3, 1, NULL, 80,   100, 215, NULL, NULL, NULL, NULL, NULL, 1, 5),
 (75, 10, 3, 1, NULL, 100,  150, 195, NULL, NULL, NULL, NULL, NULL, 1, 6),
 (76, 10, 3, 1, NULL, 150,  200, 185, NULL, NULL, NULL, NULL, NULL, 1, 7),
 (77, 10, 3, 1, NULL, 200,  250, 175, NULL, NULL, NULL, NULL, NULL, 1, 8),
 (78, 10, 1, 1, NULL, NULL, 3,   360, 510, NULL, NULL, NULL, NULL, 4, 9),
 (79, 10, 1, 1, NULL, 3,    100, 360, 510, NULL, NULL, NULL, NULL, 4, 10),
 (80, 10, 1, 1, NULL, 100,  150, 350, 500, NULL, NULL, NULL, NULL, 4, 11),
 (81, 10, 1, 1, NULL, 150,  250, 340, 490, NULL, NULL, NULL, NULL, 4, 12),
 (82, 10, 5, 1, NULL, 3,    40,  26,  NULL, 1, NULL, NULL, NULL, 1, 13),
 (83, 10, 5, 1, NULL, 40,   63,  25,  NULL, 1, NULL, NULL, NULL, 1, 14),
 (84, 10, 5, 1, NULL, 63,   100, 24,  NULL, 1, NULL, NULL, NULL, 1, 15),
 (85, 10, 5, 1, NULL, 100,  150, 22,  NULL, 1, NULL, NULL, NULL, 1, 16),
 (86, 10, 5, 1, NULL, 150,  250, 21,  NULL, 1, NULL, NULL, NULL, 1, 17),
 (91, 10, 5, 1, 1,    3,    40,  24,  NULL, 2, NULL, NULL, NULL, 1, 18),
 (92, 10, 5, 1, 1,    40,   63,  23,  NULL, 2, NULL, NULL, NULL, 1, 19),
 (93, 10, 5, 1, 1,    63,   100, 22,  NULL, 2, NULL, NULL, NULL, 1, 20),
 (94, 10, 5, 1, 1,    100,  150, 22,  NULL, 2, NULL, NULL, NULL, 1, 21),
 (97, 10, 5, 1, 1,    150,  250, 21,  NULL, 2, NULL, NULL, NULL, 1, 22),
 (87, 10, 7, 1, NULL, NULL, 150, 27,  NULL, 1, 20, 20, NULL, 1, 23),
 (88, 10, 50, NULL, NULL, NULL, 30,  NULL, 0.35, NULL, NULL, NULL, NULL, 3, 24),
 (89, 10, 50, NULL, NULL, 30,   40,  NULL, 0.35, NULL, NULL, NULL, NULL, 3, 25),
 (90, 10, 50, NULL, NULL, 40,   150, NULL, 0.38, NULL, NULL, NULL, NULL, 3, 26),
 -- S235JR, EN 1993-1-1, design values
 (95, 11, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, NULL, NULL, NULL, 2, 1),
 (96, 11, 25, NULL, NULL, NULL, NULL, 12,  NULL, NULL, 100, 100, NULL, 2, 2),
 -- Q235B, GB/T 700
 (100, 12, 3, 1, NULL, NULL, 16,  235, NULL, NULL, NULL, NULL, NULL, 1, 1),
 (101, 12, 3, 1, NULL, 16,   40,  225, NULL, NULL, NULL, NULL, NULL, 1, 2),
 (102, 12, 3, 1, NULL, 40,   60,  215, NULL, NULL, NULL, NULL, NULL, 1, 3),
 (103, 12, 3, 1, NULL, 60,   100, 215, NULL, NULL, NULL, NULL, NULL, 1, 4),
 (104, 12, 3, 1, NULL, 100,  150, 195, NULL, NULL, NULL, NULL, NULL, 1, 5),
 (105, 12, 3, 1, NULL, 150,  200, 185, NULL, NULL, NULL, NULL, NULL, 1, 6),
 (106, 12, 1, 1, NULL, NULL, NULL, 370, 500, NULL, NULL, NULL, NULL, 4, 7),
 (107, 12, 5, 1, NULL, NULL, 40,  26,  NULL, NULL, NULL, NULL, NULL, 1, 8),
 (108, 12, 7, 1, NULL, NULL, NULL, 27, NULL, 1, 20, 20, NULL, 1, 9),
 -- 42CrMo4, EN 10083-3, +QT by diameter, +A hardness
 (110, 20, 2, 3, 5, NULL, 16,  900, NULL, NULL, NULL, NULL, NULL, 1, 1),
 (111, 20, 1, 3, 5, NULL, 16,  1100, 1300, NULL, NULL, NULL, NULL, 4, 2),
 (112, 20, 5, 3, 5, NULL, 16,  10,  NULL, NULL, NULL, NULL, NULL, 1, 3),
 (113, 20, 6, 3, 5, NULL, 16,  40,  NULL, NULL, NULL, NULL, NULL, 1, 4),
 (114, 20, 2, 3, 5, 16,   40,  750, NULL, NULL, NULL, NULL, NULL, 1, 5),
 (115, 20, 1, 3, 5, 16,   40,  1000, 1200, NULL, NULL, NULL, NULL, 4, 6),
 (116, 20, 5, 3, 5, 16,   40,  11,  NULL, NULL, NULL, NULL, NULL, 1, 7),
 (117, 20, 6, 3, 5, 16,   40,  45,  NULL, NULL, NULL, NULL, NULL, 1, 8),
 (118, 20, 7, 3, 5, 16,   40,  35,  NULL, NULL, 20, 20, NULL, 1, 9),
 (119, 20, 2, 3, 5, 40,   100, 650, NULL, NULL, NULL, NULL, NULL, 1, 10),
 (120, 20, 1, 3, 5, 40,   100, 900, 1100, NULL, NULL, NULL, NULL, 4, 11),
 (121, 20, 5, 3, 5, 40,   100, 12,  NULL, NULL, NULL, NULL, NULL, 1, 12),
 (122, 20, 6, 3, 5, 40,   100, 50,  NULL, NULL, NULL, NULL, NULL, 1, 13),
 (123, 20, 7, 3, 5, 40,   100, 35,  NULL, NULL, 20, 20, NULL, 1, 14),
 (124, 20, 2, 3, 5, 100,  160, 550, NULL, NULL, NULL, NULL, NULL, 1, 15),
 (125, 20, 1, 3, 5, 100,  160, 800, 950, NULL, NULL, NULL, NULL, 4, 16),
 (126, 20, 5, 3, 5, 100,  160, 13,  NULL, NULL, NULL, NULL, NULL, 1, 17),
 (127, 20, 6, 3, 5, 100,  160, 50,  NULL, NULL, NULL, NULL, NULL, 1, 18),
 (128, 20, 7, 3, 5, 100,  160, 35,  NULL, NULL, 20, 20, NULL, 1, 19),
 (129, 20, 2, 3, 5, 160,  250, 500, NULL, NULL, NULL, NULL, NULL, 1, 20),
 (130, 20, 1, 3, 5, 160,  250, 750, 900, NULL, NULL, NULL, NULL, 4, 21),
 (131, 20, 5, 3, 5, 160,  250, 14,  NULL, NULL, NULL, NULL, NULL, 1, 22),
 (132, 20, 6, 3, 5, 160,  250, 55,  NULL, NULL, NULL, NULL, NULL, 1, 23),
 (133, 20, 7, 3, 5, 160,  250, 35,  NULL, NULL, 20, 20, NULL, 1, 24),
 (134, 20, 8, 4, NULL, NULL, NULL, NULL, 241, NULL, NULL, NULL, NULL, 3, 25),
 (135, 20, 32, NULL, NULL, NULL, NULL, 820, 860, NULL, NULL, NULL, 6, 4, 26),
 -- 42CrMo4, guide value
 (140, 21, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, 20, 20, NULL, 2, 1),
 -- 1.2379, EN ISO 4957
 (150, 30, 8, 4, NULL, NULL, NULL, NULL, 255, NULL, NULL, NULL, NULL, 3, 1),
 (151, 30, 9, 6, NULL, NULL, NULL, 61,  NULL, NULL, NULL, NULL, NULL, 1, 2),
 (152, 30, 32, NULL, NULL, NULL, NULL, 1010, 1030, NULL, NULL, NULL, 7, 4, 3),
 (153, 30, 33, NULL, NULL, NULL, NULL, 170, 190, NULL, NULL, NULL, NULL, 4, 4),
 -- C45, EN 10083-2: +N and +QT by diameter, +A hardness
 (160, 40, 3, 2, 5, NULL, 16,  340, NULL, NULL, NULL, NULL, NULL, 1, 1),
 (161, 40, 1, 2, 5, NULL, 16,  620, NULL, NULL, NULL, NULL, NULL, 1, 2),
 (162, 40, 5, 2, 5, NULL, 16,  14,  NULL, NULL, NULL, NULL, NULL, 1, 3),
 (163, 40, 3, 2, 5, 16,   100, 305, NULL, NULL, NULL, NULL, NULL, 1, 4),
 (164, 40, 1, 2, 5, 16,   100, 580, NULL, NULL, NULL, NULL, NULL, 1, 5),
 (165, 40, 5, 2, 5, 16,   100, 16,  NULL, NULL, NULL, NULL, NULL, 1, 6),
 (166, 40, 3, 2, 5, 100,  250, 275, NULL, NULL, NULL, NULL, NULL, 1, 7),
 (167, 40, 1, 2, 5, 100,  250, 560, NULL, NULL, NULL, NULL, NULL, 1, 8),
 (168, 40, 5, 2, 5, 100,  250, 16,  NULL, NULL, NULL, NULL, NULL, 1, 9),
 (169, 40, 2, 3, 5, NULL, 16,  490, NULL, NULL, NULL, NULL, NULL, 1, 10),
 (170, 40, 1, 3, 5, NULL, 16,  700, 850, NULL, NULL, NULL, NULL, 4, 11),
 (171, 40, 5, 3, 5, NULL, 16,  14,  NULL, NULL, NULL, NULL, NULL, 1, 12),
 (172, 40, 6, 3, 5, NULL, 16,  35,  NULL, NULL, NULL, NULL, NULL, 1, 13),
 (173, 40, 2, 3, 5, 16,   40,  430, NULL, NULL, NULL, NULL, NULL, 1, 14),
 (174, 40, 1, 3, 5, 16,   40,  650, 800, NULL, NULL, NULL, NULL, 4, 15),
 (175, 40, 5, 3, 5, 16,   40,  16,  NULL, NULL, NULL, NULL, NULL, 1, 16),
 (176, 40, 6, 3, 5, 16,   40,  40,  NULL, NULL, NULL, NULL, NULL, 1, 17),
 (177, 40, 2, 3, 5, 40,   100, 370, NULL, NULL, NULL, NULL, NULL, 1, 18),
 (178, 40, 1, 3, 5, 40,   100, 630, 780, NULL, NULL, NULL, NULL, 4, 19),
 (179, 40, 5, 3, 5, 40,   100, 17,  NULL, NULL, NULL, NULL, NULL, 1, 20),
 (180, 40, 6, 3, 5, 40,   100, 45,  NULL, NULL, NULL, NULL, NULL, 1, 21),
 (181, 40, 8, 4, NULL, NULL, NULL, NULL, 207, NULL, NULL, NULL, NULL, 3, 22),
 (182, 40, 31, NULL, NULL, NULL, NULL, 840, 880, NULL, NULL, NULL, 1, 4, 23),
 (183, 40, 32, NULL, NULL, NULL, NULL, 820, 860, NULL, NULL, NULL, 6, 4, 24),
 -- C45, guide value
 (190, 41, 21, NULL, NULL, NULL, NULL, 210, NULL, NULL, 20, 20, NULL, 2, 1);

-- Tempering with its least duration (60 min).
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, Eigenschaft_min,
  Eigenschaft_max, Dauer_min, Dauer_max, ID_Dauer, ID_Klassifizierung, Sortierung) VALUES
 (136, 20, 33, 540, 680, 60, NULL, 2, 4, 27),
 (184, 40, 33, 550, 660, 60, NULL, 2, 4, 25);

INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung)
SELECT ID_Eigenschaftswert, 1 FROM tabEigenschaftswerte WHERE ID_Eigenschaftswert BETWEEN 15 AND 24
UNION ALL SELECT 55, 5
UNION ALL SELECT ID_Eigenschaftswert, 2 FROM tabEigenschaftswerte WHERE ID_Eigenschaftswert BETWEEN 70 AND 81
UNION ALL SELECT ID_Eigenschaftswert, 7 FROM tabEigenschaftswerte WHERE ID_Eigenschaftswert BETWEEN 82 AND 86
UNION ALL SELECT ID_Eigenschaftswert, 8 FROM tabEigenschaftswerte WHERE ID_Eigenschaftswert IN (91, 92, 93, 94, 97)
UNION ALL SELECT 87, 6
UNION ALL SELECT ID_Eigenschaftswert, 3 FROM tabEigenschaftswerte WHERE ID_Eigenschaftswert BETWEEN 110 AND 133
UNION ALL SELECT 151, 4
UNION ALL SELECT ID_Eigenschaftswert, 3 FROM tabEigenschaftswerte WHERE ID_Eigenschaftswert BETWEEN 160 AND 180;
