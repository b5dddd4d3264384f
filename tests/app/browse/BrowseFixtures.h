#pragma once

#include "app/shell/DialogLanguage.h"
#include "platform/common/LanguageClass.h"
#include "platform/core/Failure.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <QFile>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <memory>

// Shared pieces of the browsing page tests.
namespace BrowseFixtures {

// The program's language tables, in English unless told otherwise.
inline std::shared_ptr<DialogLanguage> dialogLanguage(qint32 language = 2)
{
    auto lang = std::make_shared<LanguageClass>();
    lang->setDataPath(QStringLiteral(QUARVIK_SOURCE_DIR "/data/languages/"));
    lang->setLanguage(language);
    lang->Load();
    auto dl = std::make_shared<DialogLanguage>();
    dl->setLanguageClass(lang);
    dl->setLanguage(language);
    return dl;
}

// A filter database at `path` whose search list holds A, R0001 .. R<rows> in search order (their
// occurrences numbered the other way), numbered 1, 2, ... as the builder numbers it, or with the
// number 5 left out.
inline void writeSearchList(const QString &path, int rows, bool gap = false)
{
    QFile schema(QStringLiteral(QUARVIK_SOURCE_DIR "/data/schema/filter.sql"));
    if (!schema.open(QIODevice::ReadOnly))
        throw Failure(Failure::CouldNotFindFile, schema.fileName());
    const DatabasePtr db = Database::create(path);
    db->ExecuteScript(QString::fromUtf8(schema.readAll()));
    db->Execute(QStringLiteral(
                    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                    "INSERT INTO tabSuchliste (Sortierung, Id_Stahl, Id_Stahlbez, Id_StahlbezVorkommen, Kennung, "
                    "Bezeichnung, SuchBezeichnung, ID_Land, IndexSort) "
                    "SELECT i + 1, i, i, ?1 * 2 - i, 'K', CASE i WHEN 0 THEN 'A' ELSE printf('R%04d', i) END, "
                    "CASE i WHEN 0 THEN 'A' ELSE printf('R%04d', i) END, 1, 0 FROM n"),
                {rows});
    if (gap)
        db->Execute(QStringLiteral("DELETE FROM tabSuchliste WHERE Sortierung = 5"));
    db->Close();
}

// n designation rows "D000", "D001", ... with ids derived from the row: steel 1000 + row,
// designation 2000 + row, occurrence 3000 + row, kind "K".
inline RecordsetPtr designations(int n)
{
    QList<QList<Variant>> rows;
    for (int i = 0; i < n; ++i) {
        const QString d = QStringLiteral("D%1").arg(i, 3, 10, QLatin1Char('0'));
        rows.append({d, d, Variant(1000 + i), Variant(2000 + i), Variant(3000 + i), QStringLiteral("K"),
                     Variant(i % 2 ? 1 : 2), Variant(i)});
    }
    return Recordset::fromRows({QStringLiteral("Bezeichnung"), QStringLiteral("SuchBezeichnung"),
                                QStringLiteral("Id_Stahl"), QStringLiteral("Id_Stahlbez"),
                                QStringLiteral("Id_StahlbezVorkommen"), QStringLiteral("Kennung"),
                                QStringLiteral("ID_Land"), QStringLiteral("IndexSort")},
                               rows);
}

// The texts of a list's items, top to bottom.
inline QStringList listTexts(const QListWidget *list)
{
    QStringList l;
    for (int i = 0; i < list->count(); ++i)
        l << list->item(i)->text();
    return l;
}

} // namespace BrowseFixtures
