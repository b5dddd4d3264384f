-- Print template Daten/print_org.mdb: the tables of one data sheet. The writer inserts by position,
-- so the column order of the data tables is binding. tabSeitenkopf and tabDetails hold the
-- report captions of every interface language (Id_Sprache 0 German, 1 French, 2 English).

CREATE TABLE tabWerkstoff (
  ID_Stahl          INTEGER,   -- always 1
  Werkstoffnummern  TEXT,
  Stahlgruppe       TEXT,
  Land              TEXT,
  Verwendungszweck  TEXT,
  Kurznamen         TEXT,
  Normen            TEXT,
  Info              TEXT
);

CREATE TABLE tabNorm (
  ID_Stahl  INTEGER,
  Norm      TEXT,
  Normtitel TEXT
);

CREATE TABLE tabAnalyse (
  ID_Stahl         INTEGER,
  Analysennummer   INTEGER,
  Element          TEXT,
  Wert             TEXT,
  Sonstiges        TEXT,
  Fussnotenzeichen TEXT,
  Position         INTEGER
);

CREATE TABLE tabAnalyseFussnote (
  Analysennummer INTEGER,
  Fussnoten      TEXT
);

-- The name of each analysis as the composition page shows it (designation and standard), so that the sheet
-- tells a steel's analyses apart.
CREATE TABLE tabAnalysekopf (
  Analysennummer INTEGER,
  Bezeichnung    TEXT
);

CREATE TABLE tabFirma (
  ID_Stahl     INTEGER,
  Name1        TEXT,
  Name2        TEXT,
  Adresse      TEXT,
  Handelsnamen TEXT,
  Lieferformen TEXT,
  Zeile        INTEGER
);

CREATE TABLE tabEigenschaftenuebersicht (
  ID_Stahl           INTEGER,
  Tabellennummer     INTEGER,
  ID_Norm            INTEGER,
  Eigenschaftstyp    INTEGER,
  Ueberschrift       TEXT,
  Werkstoffnummer    TEXT,
  Leer               TEXT,
  Eigenschaftstypname TEXT,
  Fussnoten          TEXT,
  ErsteZeile         INTEGER
);

CREATE TABLE tabEigenschaft (
  Tabellennummer  INTEGER,
  Eigenschaftstyp INTEGER,
  ID_Norm         INTEGER,
  Eigenschaft     TEXT,
  Zustand         TEXT,
  Zustandstemperatur TEXT,
  Form            TEXT,
  Abmasse         TEXT,
  Wert            TEXT,
  Probenlage      TEXT,
  Temperatur      TEXT,
  Dauer           TEXT,
  Abkuehlung      TEXT,
  Einheit         TEXT,
  Klassifizierung TEXT,
  Fussnotenzeichen TEXT,
  Zeile           INTEGER,
  Id_Sprache      INTEGER
);

CREATE TABLE tabNormvergleich (
  ID_Stahl         INTEGER,
  Land             TEXT,
  Bezeichnung      TEXT,
  Norm             TEXT,
  Werkstoffnummer  TEXT,
  Zeile            INTEGER
);

CREATE TABLE tabAuswahl (
  ID_Stahl                   INTEGER,
  Normen                     INTEGER,
  Stahlgruppe                INTEGER,
  Verwendungszweck           INTEGER,
  ANALYSE                    INTEGER,
  Eigenschaften              INTEGER,
  Waermebehandlung           INTEGER,
  PhysikalischeEigenschaften INTEGER,
  MechanischeEigenschaften   INTEGER,
  Normenvergleich            INTEGER,
  Lieferfirmen               INTEGER,
  Anschrift                  INTEGER,
  Lieferform                 INTEGER,
  Firmenbezeichnung          INTEGER,
  Info                       INTEGER
);

CREATE TABLE tabSeitenkopf (
  Id_Sprache      INTEGER NOT NULL,
  Titel           TEXT,
  Werkstoff       TEXT,
  Seite           TEXT,
  Von             TEXT,
  Datum           TEXT,
  Hinweis         TEXT
);

CREATE TABLE tabDetails (
  Id_Sprache                 INTEGER NOT NULL,
  Werkstoffnummern           TEXT,
  Stahlgruppe                TEXT,
  Land                       TEXT,
  Verwendungszweck           TEXT,
  Kurznamen                  TEXT,
  Normen                     TEXT,
  Analyse                    TEXT,
  Element                    TEXT,
  Wert                       TEXT,
  Sonstiges                  TEXT,
  Lieferfirmen               TEXT,
  Anschrift                  TEXT,
  Handelsnamen               TEXT,
  Lieferformen               TEXT,
  MechanischeEigenschaften   TEXT,
  PhysikalischeEigenschaften TEXT,
  Waermebehandlung           TEXT,
  Eigenschaft                TEXT,
  Zustand                    TEXT,
  Form                       TEXT,
  Abmasse                    TEXT,
  Probenlage                 TEXT,
  Temperatur                 TEXT,
  Dauer                      TEXT,
  Abkuehlung                 TEXT,
  Klassifizierung            TEXT,
  Normenvergleich            TEXT,
  Bezeichnung                TEXT,
  Norm                       TEXT,
  Info                       TEXT,
  Fussnoten                  TEXT,
  OhneForm                   TEXT,
  OhneZustand                TEXT,
  Schweissen                 TEXT
);

INSERT INTO tabSeitenkopf VALUES
 (0, 'Werkstoffdatenblatt', 'Werkstoff', 'Seite', 'von', 'Datum:',
  'Alle Angaben ohne Gewähr. Maßgebend ist die jeweils gültige Norm. Herausgeber: Brenwick Werkstoffdaten GmbH, Hafenstraße 12, 20457 Hamburg, www.brenwick-werkstoffdaten.example'),
 (1, 'Fiche technique du matériau', 'Matériau', 'Page', 'sur', 'Date :',
  'Données sans garantie. Seule la norme en vigueur fait foi. Éditeur : Brenwick Werkstoffdaten GmbH, Hafenstraße 12, 20457 Hamburg, www.brenwick-werkstoffdaten.example'),
 (2, 'Material data sheet', 'Material', 'Page', 'of', 'Date:',
  'All data without guarantee. The standard in force is authoritative. Publisher: Brenwick Werkstoffdaten GmbH, Hafenstraße 12, 20457 Hamburg, www.brenwick-werkstoffdaten.example');

INSERT INTO tabDetails VALUES
 (0, 'Werkstoff Nr.', 'Stahlgruppe', 'Land', 'Verwendungszweck', 'Kurzname', 'Normen',
  'Chemische Analyse (Massenanteil in %)', 'Element', 'Wert', 'Bemerkungen',
  'Lieferfirmen', 'Anschrift', 'Handelsnamen', 'Lieferformen',
  'Mechanische Eigenschaften', 'Physikalische Eigenschaften', 'Wärmebehandlung',
  'Eigenschaft', 'Zustand', 'Form', 'Abmessung', 'Probenlage', 'Temperatur', 'Dauer', 'Abkühlung',
  'Klassifizierung', 'Normenvergleich', 'Bezeichnung', 'Norm', 'Info', 'Fußnoten',
  'ohne bestimmte Erzeugnisform', 'ohne bestimmten Zustand', 'Schweißen'),
 (1, 'N° de matériau', 'Groupe d''aciers', 'Pays', 'Domaine d''application', 'Désignation symbolique', 'Normes',
  'Analyse chimique (teneur en masse en %)', 'Élément', 'Valeur', 'Remarques',
  'Fournisseurs', 'Adresse', 'Noms commerciaux', 'Formes de livraison',
  'Propriétés mécaniques', 'Propriétés physiques', 'Traitement thermique',
  'Propriété', 'État', 'Forme', 'Dimension', 'Position de l''éprouvette', 'Température', 'Durée', 'Refroidissement',
  'Classification', 'Comparaison des normes', 'Désignation', 'Norme', 'Info', 'Notes',
  'sans forme de produit particulière', 'sans état particulier', 'Soudage'),
 (2, 'Material no.', 'Steel group', 'Country', 'Range of application', 'Steel name', 'Standards',
  'Chemical composition (mass fraction in %)', 'Element', 'Value', 'Remarks',
  'Suppliers', 'Address', 'Trade names', 'Product shapes',
  'Mechanical properties', 'Physical properties', 'Heat treatment',
  'Property', 'Condition', 'Form', 'Dimension', 'Specimen position', 'Temperature', 'Duration', 'Cooling',
  'Classification', 'Standard comparison', 'Designation', 'Standard', 'Info', 'Footnotes',
  'no particular product form', 'no particular condition', 'Welding');
