-- A small catalogue for the tests of the data-sheet writer.
--   Steel 100 (EN, country 16): symbols, material numbers, trade names of two suppliers (one
--   with apostrophes in its name), standards, two analyses (the first with a search-only
--   element, a balance element and footnotes of the same text), property matrices of two
--   standards in country 16. Steel 101 (USA) is its equivalent; steel 103 has nothing but
--   designations.
INSERT INTO tabLand (Id_Land, Land_D, Land_F, Land_E, Landeskuerzel, EuLand, Sortierung) VALUES
 (16, 'Europa', 'Europe', 'Europe', 'EN', 0, 1),
 (1,  'Deutschland', 'Allemagne', 'Germany', 'D', 1, 2),
 (2,  'Frankreich', 'France', 'France', 'F', 1, 3),
 (7,  'USA', 'Etats-Unis', 'USA', 'USA', 0, 4),
 (30, 'International', 'International', 'International', NULL, 0, 9);

INSERT INTO tabStahlgruppe (ID_Stahlgruppe, IntGruppe, Gruppe_D, Gruppe_F, Gruppe_E, Detail_D, Detail_F, Detail_E) VALUES
 (1040, NULL, 'Nichtrostend', 'Inoxydable', 'Stainless', 'Austenitisch', 'Austénitique', 'Austenitic');

INSERT INTO tabLieferform (ID_Lieferform, Lieferform_D, Lieferform_F, Lieferform_E, Sortierung) VALUES
 (1, 'Blech', 'Tôle', 'Sheet', 1), (2, 'Stab', 'Barre', 'Bar', 2), (3, 'Draht', 'Fil', 'Wire', 3);
INSERT INTO zuoStahlgruppe_Lieferform (ID_Stahlgruppe, ID_Lieferform) VALUES (1040, 1), (1040, 2), (1040, 3);

INSERT INTO tabNormtyp (Id_Normtyp, Normtyp) VALUES (1, 'EN'), (2, 'DIN'), (3, 'Pseudo');

INSERT INTO tabNorm (ID_Norm, Id_Land, Id_Normtyp, Name, NameKurz, Dokument, Stand, Titel_D, Titel_F, Titel_E,
                     Uebereinstimmung, Vorgaengerdokument, Nachfolgedokument, Sortierung) VALUES
 (1, 16, 1, 'EN 10088-2', 'EN 10088-2', 'EN 10088-2:2014', '2014-12', 'Nichtrostende Stähle - Teil 2',
  'Aciers inoxydables - Partie 2', 'Stainless steels - Part 2', 'ISO 15510', 'EN 10088-2:2005', NULL, 1),
 (2, 1, 2, 'DIN 17440', NULL, 'DIN 17440:2001', '2001-03', 'Nichtrostende Stähle', 'Aciers inoxydables',
  'Stainless steels', NULL, NULL, 'EN 10088-3', 2),
 (3, 16, 3, '-', NULL, NULL, NULL, 'Ohne Norm', 'Sans norme', 'No standard', NULL, NULL, NULL, 3),
 (20, 7, 2, 'ASTM A240', 'ASTM A240', NULL, NULL, 'Bleche', 'Tôles', 'Plate', NULL, NULL, NULL, 20),
 (21, 7, 3, '-', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 21),
 (22, 7, 3, '-AISI-Liste', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 22);

INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (100, 16, 1040, 1), (101, 7, 1040, 1), (102, 30, 1040, NULL), (103, 7, NULL, NULL);

INSERT INTO tabFirma (ID_Firma, LfdNr, Name1, Name2, Strasse, PLZ, Ort, Id_Land, Telefon, Email) VALUES
 (1, 1, 'O''Neill''s Stahl', 'Werk "Nord"', 'Hafenweg 1', '20095', 'Hamburg', 1, '040 123', NULL),
 (2, 1, 'Aciers du Sud', 'Service', NULL, '13001', 'Marseille', 2, NULL, 'info@sud.example'),
 (3, 2, 'Semi; Colon GmbH', 'Der "Beste"', 'Ring 2', '10115', 'Berlin', 1, NULL, NULL);

INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, SuchBezeichnung, ID_Firma) VALUES
 (1000, 100, '1.4301', 'W', NULL, NULL),
 (1001, 100, 'X5CrNi18-10', 'K', NULL, NULL),
 (1002, 100, 'X4CrNi18-10', 'K', NULL, NULL),
 (1003, 100, 'X2CrNi18-9', 'K', NULL, NULL),
 (1004, 100, '1.4300', 'W', NULL, NULL),
 (1005, 100, 'Nordinox 18', 'F', NULL, 1),
 (1006, 100, 'Nordinox Plus', 'F', NULL, 1),
 (1007, 100, 'Sudinox', 'F', NULL, 2),
 (1008, 100, 'Ainox', 'F', NULL, 1),
 (1010, 101, 'S30400', 'K', NULL, NULL),
 (1011, 101, '304', 'K', NULL, NULL),
 (1012, 101, '304-A', 'K', NULL, NULL),
 (1020, 102, 'INT-1', 'K', NULL, NULL),
 (1030, 103, 'Z-Eins', 'K', NULL, NULL),
 (1031, 103, 'A-Zwei', 'K', NULL, NULL);

INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (2000, 1000, 16, 1, 0),
 (2001, 1000, 1, 2, 0),
 (2002, 1001, 16, 1, 0),
 (2003, 1001, 1, 2, 0),
 (2004, 1002, 16, 1, 1),
 (2005, 1003, 16, 1, 2),
 (2006, 1004, 16, 1, 1),
 (2007, 1005, 16, NULL, 0),
 (2008, 1007, 16, NULL, 0),
 (2009, 1001, 7, NULL, 0),
 (2010, 1010, 7, 20, 0),
 (2011, 1011, 7, 21, 0),
 (2012, 1010, 1, NULL, 0),
 (2013, 1012, 7, 22, 0),
 (2020, 1020, 7, NULL, 0),
 (2030, 1030, 7, NULL, 0),
 (2031, 1031, 7, NULL, 0);

INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (1001, 'Auch als Band', 'Aussi en bande', 'Also as strip');

INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES
 (100, 16, 1, 1), (100, 16, 3, 2), (100, 1, 2, 1);

INSERT INTO zuoStahl_Firma (Id_Stahl, ID_Firma) VALUES (100, 1), (100, 2), (100, 3);
INSERT INTO zuoStahl_Firma_Lieferform (Id_Stahl, ID_Firma, ID_Lieferform) VALUES (100, 1, 1), (100, 2, 1), (100, 3, 2);

INSERT INTO tabInfotitel (ID_Infotitel, Titel_D, Titel_F, Titel_E) VALUES
 (1, 'Werkstoffnummern', 'Numéros', 'Material numbers'), (2, 'Stahlgruppe', 'Groupe', 'Steel group'),
 (3, 'Kurznamen', 'Symboles', 'Symbols'), (4, 'Normen', 'Normes', 'Standards'),
 (5, 'Verwendung', 'Emploi', 'Application'), (6, 'Hinweise', 'Remarques', 'Notes'),
 (9, 'Literatur', 'Littérature', 'Literature');
INSERT INTO tabInfotext (Id_Stahl, ID_Infotitel, Infotext_D, Infotext_F, Infotext_E) VALUES
 (100, 5, 'Für Haushaltsgeräte', 'Électroménager', 'Household appliances'),
 (100, 6, 'Gut schweißbar', 'Bien soudable', 'Good weldability'),
 (100, 9, 'Siehe Stahlschlüssel', 'Voir clé', 'See key');

INSERT INTO tabElement (ID_Element, Anzahl_NK, Sortierung) VALUES
 ('B', 4, 0), ('C', 3, 1), ('Cr', 2, 2), ('Ni', 1, 3), ('Mo', 2, 4), ('Fe', 0, 9);
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (5001, 100, 16, 1000, 1, 'EN 10088-2 (1.4301)', 1),
 (5002, 100, 16, 1003, 1, 'EN 10088-2 (X2CrNi18-9)', 2);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (5001, 'B', NULL, 0.001, NULL, 1, 0, 0), (5001, 'C', 0, 0.07, NULL, 0, 0, 0),
 (5001, 'Cr', 17.5, 19.5, NULL, 0, 0, 0), (5001, 'Ni', 8, 10.5, 'Ni+Co', 0, 0, 0),
 (5001, 'Mo', 0, 100, NULL, 0, 1, 0), (5001, 'Fe', NULL, NULL, NULL, 0, 0, 1),
 (5002, 'C', NULL, 0.03, NULL, 0, 0, 0);
INSERT INTO tabAnalyseFussnote (ID_AnalyseFussnote, ID_Analyse, ID_Element, Zeichen, Fussnote_D, Fussnote_F, Fussnote_E, Sortierung) VALUES
 (1, 5001, 'Cr', 'a', 'Zusatz erlaubt', 'Ajout', 'Addition', 1),
 (2, 5001, 'Ni', 'b', 'Zusatz erlaubt', 'Ajout', 'Addition', 2),
 (3, 5001, 'Ni', 'c', 'Zusatz', 'Ajout', 'Addition', 3);

INSERT INTO tabEigenschaftstyp (Id, Kennung_D, Kennung_F, Kennung_E, Sortierung) VALUES
 (1, 'Mechanisch ', 'Mécanique', 'Mechanical', 1), (2, 'Physikalisch', 'Physique', 'Physical', 2),
 (3, 'Wärmebehandlung', 'Traitement', 'Heat treatment', 3), (4, 'Bemerkung', 'Remarque', 'Remark', 4),
 (5, 'Schweißen', 'Soudage', 'Welding', 5);
INSERT INTO tabEigenschaft (Id_Eigenschaft, Id_Eigenschaftstyp, SID_Eigenschaft, Eigenschaft_D, Eigenschaft_F, Eigenschaft_E, Einheit, Sortierung) VALUES
 (1, 1, 1, 'Zugfestigkeit', 'Résistance', 'Tensile strength', 'MPa', 1),
 (2, 1, 2, 'Dehngrenze', 'Limite', 'Proof strength', 'MPa', 2),
 (3, 2, 3, 'Dichte', 'Densité', 'Density', 'kg/dm3', 3),
 (4, 3, 4, 'Lösungsglühen', 'Hypertrempe', 'Solution annealing', '°C', 4),
 (10, 4, 10, 'Hinweis', 'Remarque', 'Note', NULL, 10);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, ID_NormVariante, NichtAnzeigen, Sortierung) VALUES
 (601, 1, 0, 0, 1), (602, 2, 0, 0, 2), (603, 20, 0, 0, 0);
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land) VALUES
 (601, 100, 2000, 16), (602, 100, 2000, 16), (602, 100, 2001, 1), (603, 100, 2001, 1);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, SID_Eigenschaft,
                                  Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, Sortierung) VALUES
 (1, 601, 1, 1, NULL, 8, 540, 750, 1),
 (2, 601, 2, 2, NULL, 8, 230, NULL, 2),
 (3, 601, 3, 3, NULL, NULL, 7.9, NULL, 3),
 (4, 601, 4, 4, NULL, NULL, 1000, 1100, 4),
 (5, 601, 10, 10, NULL, NULL, NULL, NULL, 5),
 (6, 602, 1, 1, NULL, 160, 500, 700, 1),
 (7, 602, 4, 4, NULL, NULL, 1000, 1080, 2),
 (8, 603, 1, 1, NULL, NULL, 515, NULL, 1);
INSERT INTO tabBemerkung (ID_Bemerkung, Bemerkung_D, Bemerkung_F, Bemerkung_E) VALUES
 (1, 'Längs', 'Long', 'Longitudinal'), (2, 'Ohne Zeichen', 'Sans', 'None');
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
 (601, 1, 'a'), (603, 2, '');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES (1, 1), (8, 2);
