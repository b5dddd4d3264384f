-- Engineering steels, part 9: deliveries of the invented suppliers (30_engineering_0_reference.sql),
-- their trade names and product shapes. Ids 39000-39999.

-- Supplier 30000
INSERT INTO zuoStahl_Firma (Id_Stahl, ID_Firma) VALUES
 (32043, 30000),  -- 34CrNiMo6
 (32047, 30000),  -- 30CrNiMo8
 (33018, 30000),  -- 18CrNiMo7-6
 (33012, 30000),  -- 16MnCr5
 (33027, 30000),  -- 31CrMo12
 (33028, 30000),  -- 34CrAlNi7-10
 (32037, 30000);  -- 34CrMo4
INSERT INTO zuoStahl_Firma_Lieferform (Id_Stahl, ID_Firma, ID_Lieferform) VALUES
 (32043, 30000, 3),
 (32043, 30000, 6),
 (32047, 30000, 3),
 (32047, 30000, 6),
 (33018, 30000, 3),
 (33018, 30000, 6),
 (33012, 30000, 3),
 (33012, 30000, 8),
 (33027, 30000, 3),
 (33027, 30000, 6),
 (33028, 30000, 3),
 (33028, 30000, 6),
 (32037, 30000, 3),
 (32037, 30000, 6);
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (39000, 32043, 'RHEINAU 6582', 'F', 30000),
 (39001, 32047, 'RHEINAU 6580', 'F', 30000),
 (39002, 33018, 'RHEINAU EC 76', 'F', 30000),
 (39003, 33012, 'RHEINAU EC 16', 'F', 30000),
 (39004, 33027, 'RHEINAU N 312', 'F', 30000),
 (39005, 33028, 'RHEINAU N 710', 'F', 30000);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (39000, 39000, 1, NULL, 5),  -- RHEINAU 6582
 (39001, 39001, 1, NULL, 5),  -- RHEINAU 6580
 (39002, 39002, 1, NULL, 5),  -- RHEINAU EC 76
 (39003, 39003, 1, NULL, 5),  -- RHEINAU EC 16
 (39004, 39004, 1, NULL, 5),  -- RHEINAU N 312
 (39005, 39005, 1, NULL, 5);  -- RHEINAU N 710

-- Supplier 30001
INSERT INTO zuoStahl_Firma (Id_Stahl, ID_Firma) VALUES
 (36000, 30001),  -- HS6-5-2C
 (36006, 30001),  -- HS6-5-2-5
 (36018, 30001),  -- HS2-9-1-8
 (35026, 30001),  -- X40CrMoV5-1
 (35032, 30001),  -- X37CrMoV5-1
 (35038, 30001),  -- 55NiCrMoV7
 (35018, 30001),  -- X100CrMoV5
 (35012, 30001);  -- X210Cr12
INSERT INTO zuoStahl_Firma_Lieferform (Id_Stahl, ID_Firma, ID_Lieferform) VALUES
 (36000, 30001, 3),
 (36000, 30001, 1),
 (36006, 30001, 3),
 (36018, 30001, 3),
 (35026, 30001, 3),
 (35026, 30001, 1),
 (35026, 30001, 6),
 (35032, 30001, 3),
 (35032, 30001, 6),
 (35038, 30001, 6),
 (35038, 30001, 1),
 (35018, 30001, 3),
 (35018, 30001, 1),
 (35012, 30001, 3),
 (35012, 30001, 1);
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (39006, 36000, 'MURSPEED M2', 'F', 30001),
 (39007, 36006, 'MURSPEED M35', 'F', 30001),
 (39008, 36018, 'MURSPEED M42', 'F', 30001),
 (39009, 35026, 'MURTHERM 44', 'F', 30001),
 (39010, 35032, 'MURTHERM 43', 'F', 30001),
 (39011, 35038, 'MURTHERM NK7', 'F', 30001),
 (39012, 35018, 'MURCOLD A5', 'F', 30001),
 (39013, 35012, 'MURCOLD 12', 'F', 30001);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (39006, 39006, 11, NULL, 5),  -- MURSPEED M2
 (39007, 36000, 11, 10, 4),  -- 1.3343, EN ISO 4957
 (39008, 36001, 11, 10, 4),  -- HS6-5-2C, EN ISO 4957
 (39009, 39007, 11, NULL, 5),  -- MURSPEED M35
 (39010, 36012, 11, 10, 4),  -- 1.3243, EN ISO 4957
 (39011, 36013, 11, 10, 4),  -- HS6-5-2-5, EN ISO 4957
 (39012, 39008, 11, NULL, 5),  -- MURSPEED M42
 (39013, 36035, 11, 10, 4),  -- 1.3247, EN ISO 4957
 (39014, 36036, 11, 10, 4),  -- HS2-9-1-8, EN ISO 4957
 (39015, 39009, 11, NULL, 5),  -- MURTHERM 44
 (39016, 35054, 11, 10, 4),  -- 1.2344, EN ISO 4957
 (39017, 35055, 11, 10, 4),  -- X40CrMoV5-1, EN ISO 4957
 (39018, 39010, 11, NULL, 5),  -- MURTHERM 43
 (39019, 35066, 11, 10, 4),  -- 1.2343, EN ISO 4957
 (39020, 35067, 11, 10, 4),  -- X37CrMoV5-1, EN ISO 4957
 (39021, 39011, 11, NULL, 5),  -- MURTHERM NK7
 (39022, 35077, 11, 10, 4),  -- 1.2714, EN ISO 4957
 (39023, 35078, 11, 10, 4),  -- 55NiCrMoV7, EN ISO 4957
 (39024, 39012, 11, NULL, 5),  -- MURCOLD A5
 (39025, 35034, 11, 10, 4),  -- 1.2363, EN ISO 4957
 (39026, 35035, 11, 10, 4),  -- X100CrMoV5, EN ISO 4957
 (39027, 39013, 11, NULL, 5),  -- MURCOLD 12
 (39028, 35022, 11, 10, 4),  -- 1.2080, EN ISO 4957
 (39029, 35023, 11, 10, 4);  -- X210Cr12, EN ISO 4957

-- Supplier 30002
INSERT INTO zuoStahl_Firma (Id_Stahl, ID_Firma) VALUES
 (34005, 30002),  -- 100Cr6
 (32037, 30002),  -- 34CrMo4
 (34017, 30002),  -- 11SMnPb30
 (34023, 30002),  -- 44SMn28
 (32012, 30002);  -- C45E
INSERT INTO zuoStahl_Firma_Lieferform (Id_Stahl, ID_Firma, ID_Lieferform) VALUES
 (34005, 30002, 3),
 (34005, 30002, 4),
 (34005, 30002, 5),
 (32037, 30002, 3),
 (32037, 30002, 8),
 (34017, 30002, 3),
 (34017, 30002, 8),
 (34023, 30002, 3),
 (34023, 30002, 8),
 (32012, 30002, 3),
 (32012, 30002, 8);
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (39014, 34005, 'SHEAF B100', 'F', 30002),
 (39015, 32037, 'SHEAF CM34', 'F', 30002),
 (39016, 34017, 'SHEAFCUT L30', 'F', 30002),
 (39017, 34023, 'SHEAFCUT 44', 'F', 30002);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (39030, 39014, 3, NULL, 5),  -- SHEAF B100
 (39031, 39015, 3, NULL, 5),  -- SHEAF CM34
 (39032, 39016, 3, NULL, 5),  -- SHEAFCUT L30
 (39033, 39017, 3, NULL, 5);  -- SHEAFCUT 44

-- Supplier 30003
INSERT INTO zuoStahl_Firma (Id_Stahl, ID_Firma) VALUES
 (32051, 30003),  -- 51CrV4
 (34001, 30003),  -- 54SiCr6
 (34004, 30003),  -- 61SiCr7
 (34000, 30003),  -- 38Si7
 (32014, 30003);  -- C60E
INSERT INTO zuoStahl_Firma_Lieferform (Id_Stahl, ID_Firma, ID_Lieferform) VALUES
 (32051, 30003, 1),
 (32051, 30003, 3),
 (34001, 30003, 4),
 (34001, 30003, 3),
 (34004, 30003, 1),
 (34004, 30003, 3),
 (34000, 30003, 4),
 (32014, 30003, 3);
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (39018, 32051, 'NERVIFLEX CV', 'F', 30003),
 (39019, 34001, 'NERVIFLEX SC', 'F', 30003),
 (39020, 34004, 'NERVIFLEX 61', 'F', 30003),
 (39021, 34000, 'NERVIFLEX 38', 'F', 30003);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (39034, 39018, 5, NULL, 5),  -- NERVIFLEX CV
 (39035, 39019, 5, NULL, 5),  -- NERVIFLEX SC
 (39036, 39020, 5, NULL, 5),  -- NERVIFLEX 61
 (39037, 39021, 5, NULL, 5);  -- NERVIFLEX 38

-- Supplier 30004
INSERT INTO zuoStahl_Firma (Id_Stahl, ID_Firma) VALUES
 (34005, 30004),  -- 100Cr6
 (35026, 30004),  -- X40CrMoV5-1
 (35012, 30004),  -- X210Cr12
 (36000, 30004),  -- HS6-5-2C
 (32012, 30004);  -- C45E
INSERT INTO zuoStahl_Firma_Lieferform (Id_Stahl, ID_Firma, ID_Lieferform) VALUES
 (34005, 30004, 3),
 (34005, 30004, 5),
 (35026, 30004, 3),
 (35026, 30004, 6),
 (35012, 30004, 3),
 (35012, 30004, 1),
 (36000, 30004, 3),
 (32012, 30004, 3),
 (32012, 30004, 8);
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (39022, 34005, 'JN-B15', 'F', 30004),
 (39023, 35026, 'JN-H13', 'F', 30004),
 (39024, 35012, 'JN-D3', 'F', 30004),
 (39025, 36000, 'JN-M2', 'F', 30004),
 (39026, 32012, 'JN-45E', 'F', 30004);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (39038, 39022, 9, NULL, 5),  -- JN-B15
 (39039, 39023, 9, NULL, 5),  -- JN-H13
 (39040, 39024, 9, NULL, 5),  -- JN-D3
 (39041, 39025, 9, NULL, 5),  -- JN-M2
 (39042, 39026, 9, NULL, 5);  -- JN-45E

-- Supplier 30005
INSERT INTO zuoStahl_Firma (Id_Stahl, ID_Firma) VALUES
 (31000, 30005),  -- S235J2
 (31005, 30005),  -- S355J2
 (31003, 30005),  -- S355JR
 (31007, 30005),  -- E295
 (32034, 30005),  -- 25CrMo4
 (32028, 30005);  -- 41Cr4
INSERT INTO zuoStahl_Firma_Lieferform (Id_Stahl, ID_Firma, ID_Lieferform) VALUES
 (31000, 30005, 1),
 (31000, 30005, 7),
 (31005, 30005, 1),
 (31005, 30005, 3),
 (31003, 30005, 1),
 (31003, 30005, 7),
 (31007, 30005, 3),
 (32034, 30005, 5),
 (32034, 30005, 3),
 (32028, 30005, 3);
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, ID_Firma) VALUES
 (39027, 31000, 'BESKYD 235 J2', 'F', 30005),
 (39028, 31005, 'BESKYD 355 J2', 'F', 30005),
 (39029, 31003, 'BESKYD 355', 'F', 30005),
 (39030, 32034, 'BESKYD CM25', 'F', 30005);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, ID_Norm, IndexSort) VALUES
 (39043, 39027, 17, NULL, 5),  -- BESKYD 235 J2
 (39044, 31000, 17, 5, 4),  -- 1.0117, EN 10025-2
 (39045, 31001, 17, 5, 4),  -- S235J2, EN 10025-2
 (39046, 39028, 17, NULL, 5),  -- BESKYD 355 J2
 (39047, 31015, 17, 5, 4),  -- 1.0577, EN 10025-2
 (39048, 31016, 17, 5, 4),  -- S355J2, EN 10025-2
 (39049, 39029, 17, NULL, 5),  -- BESKYD 355
 (39050, 31011, 17, 5, 4),  -- 1.0045, EN 10025-2
 (39051, 31012, 17, 5, 4),  -- S355JR, EN 10025-2
 (39052, 31021, 17, 5, 4),  -- 1.0050, EN 10025-2
 (39053, 31022, 17, 5, 4),  -- E295, EN 10025-2
 (39054, 39030, 17, NULL, 5),  -- BESKYD CM25
 (39055, 32059, 17, 9, 4),  -- 1.7218, EN 10083-3
 (39056, 32060, 17, 9, 4),  -- 25CrMo4, EN 10083-3
 (39057, 32049, 17, 9, 4),  -- 1.7035, EN 10083-3
 (39058, 32050, 17, 9, 4);  -- 41Cr4, EN 10083-3
