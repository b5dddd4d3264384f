-- A small catalogue for the tests of the managers and the catalogue lists. Countries have
-- EuLand 0 so that the builder copies no EN data into other countries.
INSERT INTO tabLand (Id_Land, Land_D, Land_F, Land_E, Landeskuerzel, EuLand, Sortierung) VALUES
 (16, 'Europa (EN)', 'Europe (EN)', 'Europe (EN)', 'EN', 0, 1),
 (1,  'Deutschland', 'Allemagne', 'Germany', 'D', 0, 2),
 (2,  'Frankreich', 'France', 'France', 'F', 0, 3),
 (30, 'International', 'International', 'International', NULL, 0, 9),
 (31, 'Leerland', 'Pays vide', 'Empty land', '', 0, 10);

INSERT INTO tabStahlgruppe (ID_Stahlgruppe, IntGruppe, Gruppe_D, Gruppe_F, Gruppe_E) VALUES
 (1040, NULL, 'Nichtrostend', 'Inoxydable', 'Stainless'),
 (10999, NULL, 'Grenzgruppe', 'Groupe limite', 'Border group'),
 (11003, 3, 'Rostfrei', 'Inox', 'Stainless int'),
 (11500, 500, 'Mitte', 'Milieu', 'Middle'),
 (12000, NULL, 'Sonstige', 'Autres', 'Others');

INSERT INTO tabNormtyp (Id_Normtyp, Normtyp) VALUES (1, 'EN'), (2, 'DIN'), (3, 'Pseudo');

INSERT INTO tabNorm (ID_Norm, Id_Land, Id_Normtyp, Name, Dokument, Stand, Titel_D, Titel_F, Titel_E,
                     Uebereinstimmung, Vorgaengerdokument, Nachfolgedokument, Sortierung) VALUES
 (1, 16, 1, 'EN 10088-2', 'EN 10088-2:2014', '2014-12', ' Nichtrostende Stähle - Teil 2 ', 'Aciers inoxydables - Partie 2',
  'Stainless steels - Part 2', 'ISO 15510', 'DIN 17440', NULL, 1),
 (2, 1, 2, 'DIN 17440', 'DIN 17440:2001', '2001-03', 'Nichtrostende Stähle', 'Aciers inoxydables', 'Stainless steels',
  NULL, NULL, 'EN 10088-3', 2),
 (3, 30, 3, '-  Werkzeug  (Sonder  gruppe)', '- Liste (Gruppe W)', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3),
 (4, 1, 2, ' DIN  1  2 ', 'DIN 1', NULL, 'Nur Titel', 'Titre seul', 'Title only', NULL, NULL, NULL, 4),
 (5, 2, 2, 'NF A', 'NF A:1990', NULL, 'Titel', 'Titre', 'Title', 'ISO 1', NULL, NULL, 5);

INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (100, 16, 1040, 1),
 (101, 1, 11003, NULL),
 (102, 2, 12000, NULL);

INSERT INTO tabFirma (ID_Firma, LfdNr, Name1, Name2, Strasse, PLZ, Ort, Id_Land) VALUES
 (1, 1, 'Nordstahl', NULL, 'Hafenweg 1', '20095', 'Hamburg', 1),
 (2, 2, 'Aciers du Sud', 'Service', NULL, '13001', 'Marseille', 2);

INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, SuchBezeichnung, ID_Firma) VALUES
 (1000, 100, '1.4301', 'W', NULL, NULL),
 (1001, 100, 'X5CrNi18-10', 'K', NULL, NULL),
 (1002, 101, 'X5CrNiMo17-12-2', 'K', NULL, NULL),
 (1003, 101, '1.4401', 'W', NULL, NULL),
 (1004, 102, 'O''Neil 100%', 'F', NULL, 1),
 (1005, 102, 'A_B [Spezial]', 'F', NULL, 1),
 (1006, 102, 'Härtbar #5', 'K', NULL, NULL),
 (1007, 101, 'AXB', 'K', NULL, NULL),
 (1008, 100, '1.4300', 'W', NULL, NULL);

INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (2000, 1000, 16, 1, 0),
 (2001, 1000, 1, 2, 1),
 (2002, 1001, 16, 1, 0),
 (2003, 1002, 1, 2, 0),
 (2004, 1003, 1, 2, 0),
 (2005, 1004, 2, NULL, 0),
 (2006, 1005, 2, NULL, 0),
 (2007, 1006, 1, NULL, 0),
 (2008, 1007, 1, 4, 0),
 (2009, 1008, 16, 1, 2);

INSERT INTO zuoStahl_Firma (Id_Stahl, ID_Firma) VALUES (100, 2);

INSERT INTO tabElement (ID_Element, Anzahl_NK, Sortierung) VALUES
 ('C', 3, 1), ('N', 3, 4), ('Cr', 2, 5), ('Ni', 2, 6), ('Mo', 2, 7);

INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Bezeichnung, Sortierung) VALUES
 (500, 100, 16, 1001, 1, 'Schmelzenanalyse', 1),
 (501, 100, 16, 1001, 1, 'Stückanalyse', 2),
 (502, 101, 1, 1002, 2, NULL, 1);

INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Sonstiges, NurSuchen, KannWert, Rest) VALUES
 (500, 'Cr', 17.5, 19.5, NULL, 0, 0, 0),
 (500, 'C', NULL, 0.07, NULL, 0, 0, 0),
 (500, 'Ni', 8.0, 10.5, NULL, 0, 0, 0),
 (501, 'C', NULL, 0.08, NULL, 0, 0, 0);
-- A limit written with more decimals than its element usually has.
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MaxWert, Anzahl_NK) VALUES (501, 'Cr', 0.025, 3);

INSERT INTO tabAnalyseFussnote (ID_AnalyseFussnote, ID_Analyse, ID_Element, Zeichen, Fussnote_D, Fussnote_F, Fussnote_E, Sortierung) VALUES
 (1, 500, 'Ni', 'a', 'Nach Vereinbarung', 'Par accord', 'By agreement', 1);

INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, Sortierung) VALUES (1, 1, 1);
INSERT INTO zuoStahl_Eigenschaftsmatrix (Id_Eigenschaftswertmatrix, Id_Stahl, Id_StahlbezVorkommen, Id_Land)
 VALUES (1, 100, 2002, 16);
