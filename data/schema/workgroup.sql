-- Workgroup file QV2010.LG: the accounts the program logs on with.
-- Hash = lower-case hex SHA-256 of the UTF-8 bytes of (Salt + password); rows are written by the builder.
CREATE TABLE tabAccounts (Name TEXT PRIMARY KEY, Salt TEXT, Hash TEXT);
