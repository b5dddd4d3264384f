#include "objects/connection/GlobalFunctions.h"

QString GlobalFunctions::CVarStr(const Variant &value)
{
    if (value.isMissing())
        return QString();
    const QString text = value.toString();
    // Blanks only: a tab or line break inside a catalogue text is part of it.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}
