#pragma once

#include "platform/core/ExceptionInfo.h"
#include "platform/core/Variant.h"

#include <QDate>
#include <QString>
#include <functional>

// The common component's helpers that need no window. Process-wide and stateless except for
// the clock, which tests replace.
class SystemTools
{
public:
    static ExceptionInfoPtr CreateException(qint32 number, const QString &module, const QString &description,
                                            const QString &procedure);

    // A number written with the system's decimal separator (or "."); "" and texts that are no
    // number give 0.
    static double ToDouble(const QString &text);
    // Empty text gives Null, any other text stays that text.
    static Variant TextToVariant(const QString &text);
    // `decimals` fixed decimals with the system's separator, no grouping. Null and Empty give "";
    // a text is read as a number first, and a text that is no number comes back unchanged.
    static QString FormatNumber(const Variant &value, int decimals);
    static QString DecimalSeparator();
    // "" for Null (and Empty), else the value's text.
    static QString FieldText(const Variant &value);
    // Today as yyyymmdd.
    static qint32 TodayNumber();
    static void setClock(std::function<QDate()> today);   // empty function: the real clock
    static bool FileExists(const QString &path);
    // The folder text to store: trimmed, "/" separators, ending in "/"; "" stays "".
    static QString NormalizeFolder(const QString &path);
    // Makes a property XML text loadable: drops a byte-order mark and the XML declaration (the
    // text is already decoded, so a declared encoding would mislead the parser), drops characters
    // XML does not allow, escapes an "&" that starts no reference, and puts `text` in place of
    // each reference &Hinweis; (the note that the catalogue's XML refers to).
    static QString PrepareXmlText(const QString &xml, const QString &text);
};
