#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

struct sqlite3;

// What this version reads from the files of a data folder that the files an earlier version built
// lack. A folder built before is told at connect, with the way to build it again, instead of
// failing page by page and sheet by sheet.
namespace SchemaCheck {

enum class File { Catalogue, PrintTemplate };

// The parts of `file` this version needs that `db` lacks, as "table" or "table.column"; empty
// when it has them all.
QStringList missing(sqlite3 *db, File file);
// The same for a file's contents, opened in memory (nothing is read from the file's place);
// nullopt when they are no database.
std::optional<QStringList> missing(const QByteArray &contents, File file);

} // namespace SchemaCheck
