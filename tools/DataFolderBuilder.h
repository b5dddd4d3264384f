#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

// Makes a data folder from the text in data/: the settings, the workgroup file, the marker, the main
// database (schema + catalogue), the filter database derived from it, the print template and the
// language tables. Each file is written beside its final name and renamed into place, so programs
// using the folder never see half a file. Tests call it with their own catalogue text to get small
// fixture folders.
class DataFolderBuilder
{
public:
    struct Options
    {
        // Catalogue files of data/catalogue/ to load (file names, in this order); empty = every
        // *.sql file there in name order.
        QStringList catalogueFiles;
        // False: load no catalogue file at all (only the schema and extraSql).
        bool loadCatalogueFiles = true;
        // Further SQL scripts run against the main database after the catalogue files.
        QStringList extraSql;
        // Settings written to Quarv2010.ini.
        int installMode = 1;
        int language = 0;
        // Copy data/languages/*.txt into Daten/.
        bool copyLanguages = true;
    };

    // Builds into outDir (created when missing; the files it makes are replaced). Returns false and
    // fills *error on the first failure (a catalogue error names file and line).
    static bool build(const QString &dataDir, const QString &outDir, const Options &options,
                      QString *error = nullptr);

    // The pieces, for the catalogue generator.
    // Quarv2010.ini, QV2010.LG, 000.dat, Daten/print_org.mdb and the language tables.
    static bool writeSupportFiles(const QString &dataDir, const QString &outDir, const Options &options,
                                  QString *error);
    // Fills what catalogue files may leave out (search forms, search ids, search temperatures,
    // the occurrences of matrices, the data of EN steels in member countries) and checks references.
    static bool completeMainDatabase(sqlite3 *db, QString *error);
    // Checks foreign keys and that no numeric column holds text.
    static bool checkMainDatabase(sqlite3 *db, QString *error);
    // Writes Filter.mdb (schema text given) from the main database file.
    static bool writeFilterDatabase(const QString &mainPath, const QString &filterPath,
                                    const QString &filterSchemaSql, QString *error);

    // Runs a script statement by statement; an error names `name` and the line of the statement.
    static bool execScript(sqlite3 *db, const QString &sql, const QString &name, QString *error);
    static bool readText(const QString &path, QString *text, QString *error);

    // The form of a designation the designation search matches: upper case, blanks removed.
    static QString searchForm(const QString &designation);
    // Registers searchForm as the SQL function quarvik_search_form(text).
    static void registerFunctions(sqlite3 *db);

    static constexpr const char *ProgramUser = "QK2010PRG";
    static constexpr const char *ProgramPassword = "Wq7nBr5K#m4-P-vXaj61";
};
