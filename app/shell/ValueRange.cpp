#include "app/shell/ValueRange.h"

QString FormatValueRange(const Variant &minimum, const Variant &maximum, const QString &unit)
{
    QString text;
    if (maximum.isMissing()) {
        if (!minimum.isMissing())
            text = QStringLiteral(">=") + minimum.toString();
    } else if (!minimum.isMissing() && minimum == maximum) {
        text = QStringLiteral("~ ") + maximum.toString();
    } else {
        text = minimum.isMissing() ? QStringLiteral("<=") : minimum.toString() + QStringLiteral(" - ");
        text += maximum.toString();
    }
    if (!text.isEmpty())
        text += QLatin1Char(' ') + unit.trimmed();
    return text.trimmed();
}
