#pragma once

#include "platform/core/Variant.h"
#include "platform/dao/Recordset.h"
#include "platform/service/ManagerBase.h"

#include <QList>

struct sqlite3;
class WildcardPattern;

// The designation search over the filter database.
class MaterialManager : public ManagerBase
{
    Q_OBJECT
public:
    explicit MaterialManager(QObject *parent = nullptr) : ManagerBase(QStringLiteral("MaterialManager"), parent) {}

    // One row per designation occurrence: Id_Stahl, Id_Stahlbez, Id_StahlbezVorkommen, Kennung,
    // Bezeichnung, SuchBezeichnung, ID_Land, IndexSort; ordered by SuchBezeichnung, then IndexSort.
    // An id of -1 leaves that filter out. The include flags choose the kinds of designation
    // (material numbers, symbols, trade names). `pattern` is a wildcard pattern (see
    // WildcardPattern) matched against SuchBezeichnung; an empty one matches everything.
    RecordsetPtr GetMaterials(const DatabasePtr &filterDb, qint32 idSteelgroup, qint32 idStandard,
                              qint32 idStandardType, qint32 idSupplier, qint32 idCountry,
                              bool includeMaterialNumber, bool includeSymbols, bool includeTradenames,
                              const QString &pattern);

    struct Query
    {
        QString sql;
        QString countSql;   // the number of rows `sql` gives, with the same parameters
        QList<Variant> params;
        bool wholeList = false;   // every row of the search table, in the order of its numbers
    };
    // The statement GetMaterials runs (our own SQL text; every value a parameter). With
    // `trigramIndex` the filter database has TrigramTable, and a pattern that trigramQuery gives a
    // query for takes its candidate rows from there instead of reading the whole list. With
    // `numbered` the search table's rows are numbered 1, 2, ... without a gap, so the whole list's
    // count is its highest number.
    static Query buildQuery(qint32 idSteelgroup, qint32 idStandard, qint32 idStandardType, qint32 idSupplier,
                            qint32 idCountry, bool includeMaterialNumber, bool includeSymbols,
                            bool includeTradenames, const QString &pattern, bool trigramIndex = false,
                            bool numbered = true);

    // Whether the search table's rows are numbered 1, 2, ... without a gap, as the data builder
    // numbers them. Counting a million rows takes milliseconds: learnt once per file (the same
    // device, inode, size and modification time).
    static bool numberedWithoutGaps(Database &filterDb);

    // The full-text table over the search forms (trigrams of their folded form, rowid = Sortierung);
    // filter databases built before it have none and are searched by reading the list.
    static constexpr const char *TrigramTable = "tabSuchliste_Trigramm";
    // The full-text query (every literal run of three characters or more, as a phrase) that holds
    // every row the pattern matches; empty when it would not narrow more than the prefix does.
    static QString trigramQuery(const WildcardPattern &pattern);

    // Rows of a list without a pattern read before GetMaterials returns; the rest is read while
    // the list is shown.
    static constexpr qint32 HeadRows = 1000;

    // Makes the SQL functions quarvik_match(text, pattern) and quarvik_match_form(text) (the text as
    // the matcher compares it, which the trigram table holds) known to a connection.
    static void registerMatchFunction(sqlite3 *db);
};
