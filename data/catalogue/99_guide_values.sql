-- A guide value (typical value, classification 2) is one number, not a lower bound: it is stored
-- as a range whose ends are equal, so that it reads "~ 7.9" and a property search treats it as
-- that number. Catalogue files may give it as the minimum alone.
UPDATE tabEigenschaftswerte
   SET Eigenschaft_max = Eigenschaft_min
 WHERE ID_Klassifizierung = 2 AND Eigenschaft_max IS NULL AND Eigenschaft_min IS NOT NULL;
