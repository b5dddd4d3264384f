-- Third review (ids 50000-50999).

-- Former material numbers filed under the designations that had them, so that the standard comparison
-- pairs each former designation with its own number: the comparison shows, for a designation, the steel's
-- material number of the same standard in that country, and the first one there only when the standard has
-- none. DIN 17100:1980 and EN 10025:1990+A1:1993: St 37-2 and S235JR 1.0037 (RSt 37-2 was 1.0038),
-- St 37-3 N and S235J2G3 1.0116, St 52-3 N and S355J2G3 1.0570.
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (50000, 31000, '1.0116', 'W', NULL),
 (50001, 31005, '1.0570', 'W', NULL);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (50000, 21, 1, 7, 6),  -- 1.0037, DIN 17100
 (50001, 50000, 16, 6, 6),  -- 1.0116, EN 10025
 (50002, 50000, 1, 7, 6),  -- 1.0116, DIN 17100
 (50003, 50001, 16, 6, 6),  -- 1.0570, EN 10025
 (50004, 50001, 1, 7, 6);  -- 1.0570, DIN 17100
INSERT INTO tabStahlbezFussnote (Id_Stahlbez, Info_D, Info_F, Info_E) VALUES
 (50000, 'Werkstoffnummer von St 37-3 N nach DIN 17100:1980 und von S235J2G3 nach EN 10025:1990+A1:1993; nach EN 10025-2:2004 gilt 1.0117.',
         'Numéro de matériau de St 37-3 N selon DIN 17100:1980 et de S235J2G3 selon EN 10025:1990+A1:1993 ; selon EN 10025-2:2004 : 1.0117.',
         'Material number of St 37-3 N according to DIN 17100:1980 and of S235J2G3 according to EN 10025:1990+A1:1993; EN 10025-2:2004 gives 1.0117.'),
 (50001, 'Werkstoffnummer von St 52-3 N nach DIN 17100:1980 und von S355J2G3 nach EN 10025:1990+A1:1993; nach EN 10025-2:2004 gilt 1.0577.',
         'Numéro de matériau de St 52-3 N selon DIN 17100:1980 et de S355J2G3 selon EN 10025:1990+A1:1993 ; selon EN 10025-2:2004 : 1.0577.',
         'Material number of St 52-3 N according to DIN 17100:1980 and of S355J2G3 according to EN 10025:1990+A1:1993; EN 10025-2:2004 gives 1.0577.');
