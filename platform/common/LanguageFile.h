#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One entry of a language table: a number ("12") or a caption key ("frmMain.cmdOK").
struct LanguageEntry
{
    QString key;
    QString text;
    bool operator==(const LanguageEntry &) const = default;
};

// The text format of the language tables: UTF-8, one entry per line, key TAB text; blank lines
// and lines starting with "#" are skipped, and so is a line without a TAB. In the text "\n" is a
// line break, "\t" a tab and "\\" a backslash. A key given twice keeps its last text. Keys are
// trimmed; one that begins with "#", a byte-order mark or a backslash is written behind a backslash, so that it reads
// back as it was.
namespace LanguageFile {
constexpr qint64 MaximumSize = qint64(10) << 20;
QList<LanguageEntry> parse(const QByteArray &content);
QByteArray format(const QList<LanguageEntry> &entries);
QString unescape(const QString &text);
QString escape(const QString &text);
// Fails with 53 "File not found" when the file is missing, with 7 when it is larger than
// MaximumSize or is no UTF-8 text (UTF-16, binary bytes), and with 75 "Path/File access error"
// when it cannot be read or is no plain file (a link, a device, a FIFO, a folder).
QList<LanguageEntry> read(const QString &path);
// Complete or not at all; fails with 75 "Path/File access error" when it cannot be written.
void write(const QString &path, const QList<LanguageEntry> &entries);
}
