-- Catalogue of the display record tests.
--   Steel 100 (EN, country 16): material number 1.4301, two symbols, a real standard and the
--   standard "-", trade names of supplier 1 (two) and supplier 2 (one).
--   Steel 104 (EN): a material number and nothing else.
INSERT INTO tabLand (Id_Land, Land_D, Land_F, Land_E, Landeskuerzel, EuLand, Sortierung) VALUES
 (16, 'Europa', 'Europe', 'Europe', 'EN', 0, 1),
 (1,  'Deutschland', 'Allemagne', 'Germany', 'D', 1, 2),
 (30, 'International', 'International', 'International', NULL, 0, 9);

INSERT INTO tabStahlgruppe (ID_Stahlgruppe, IntGruppe, Gruppe_D, Gruppe_F, Gruppe_E, Detail_D, Detail_F, Detail_E) VALUES
 (1040, NULL, 'Nichtrostend', 'Inoxydable', 'Stainless', 'Austenitisch', 'Austénitique', 'Austenitic');

INSERT INTO tabNormtyp (Id_Normtyp, Normtyp) VALUES (1, 'EN'), (3, 'Pseudo');
INSERT INTO tabNorm (ID_Norm, Id_Land, Id_Normtyp, Name, NameKurz, Dokument, Stand, Titel_D, Titel_F, Titel_E,
                     Uebereinstimmung, Vorgaengerdokument, Nachfolgedokument, Sortierung) VALUES
 (1, 16, 1, 'EN 10088-2', 'EN 10088-2', 'EN 10088-2:2014', '2014-12', 'Nichtrostende Stähle - Teil 2',
  'Aciers inoxydables - Partie 2', 'Stainless steels - Part 2', NULL, NULL, NULL, 1),
 (3, 16, 3, '-', NULL, NULL, NULL, 'Ohne Norm', 'Sans norme', 'No standard', NULL, NULL, NULL, 3);

INSERT INTO tabStahl (Id_Stahl, Id_Land, ID_Stahlgruppe, ID_Vergleich) VALUES
 (100, 16, 1040, NULL), (104, 16, 1040, NULL), (105, 16, 1040, NULL);

INSERT INTO tabFirma (ID_Firma, LfdNr, Name1, Name2, Strasse, PLZ, Ort, Id_Land, Telefon, Email) VALUES
 (1, 1, 'Nordstahl', NULL, 'Hafenweg 1', '20095', 'Hamburg', 1, NULL, NULL),
 (2, 1, 'Südstahl', NULL, 'Bergweg 2', '80331', 'München', 1, NULL, NULL);

INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, SuchBezeichnung, ID_Firma) VALUES
 (1000, 100, '1.4301', 'W', NULL, NULL),
 (1001, 100, 'X5CrNi18-10', 'K', NULL, NULL),
 (1002, 100, 'X4CrNi18-10', 'K', NULL, NULL),
 (1005, 100, 'Nordinox 18', 'F', NULL, 1),
 (1006, 100, 'Nordinox Plus', 'F', NULL, 1),
 (1007, 100, 'Sudinox', 'F', NULL, 2),
 (1040, 104, '1.4310', 'W', NULL, NULL),
 (1050, 105, '1.4311', 'W', NULL, NULL);

INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (2000, 1000, 16, 1, 0),
 (2002, 1001, 16, 1, 0),
 (2004, 1002, 16, 1, 1),
 (2007, 1005, 16, NULL, 0),
 (2008, 1007, 16, NULL, 0),
 (2040, 1040, 16, NULL, 0),
 (2050, 1050, 16, NULL, 0);

INSERT INTO zuoStahl_Norm (Id_Stahl, Id_Land, ID_Norm, Sortierung) VALUES (100, 16, 1, 1), (100, 16, 3, 2), (105, 16, 3, 1);
INSERT INTO zuoStahl_Firma (Id_Stahl, ID_Firma) VALUES (100, 1), (100, 2);
