#include "platform/widgets/NumEntryRules.h"

#include <QRegularExpression>

#include <cmath>

bool NumEntryRules::accepts(const QString &text, const Limits &l)
{
    int i = 0;
    const int n = int(text.size());
    if (i < n && text[i] == QLatin1Char('-')) {
        if (!l.allowNegative)
            return false;
        ++i;
    }
    int front = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        ++front;
        ++i;
    }
    if (front > l.frontNumbers)
        return false;
    if (i < n && text[i] == l.separator) {
        if (l.backNumbers <= 0)
            return false;
        ++i;
        int back = 0;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            ++back;
            ++i;
        }
        if (back > l.backNumbers)
            return false;
    }
    if (i != n)
        return false;
    bool ok = false;
    const double v = value(text, l, &ok);
    return !ok || l.max <= 0 || std::fabs(v) <= l.max;
}

double NumEntryRules::value(const QString &text, const Limits &l, bool *ok)
{
    QString t = text;
    t.replace(l.separator, QLatin1Char('.'));
    bool good = false;
    double v = 0;
    if (t.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        v = t.toDouble(&good);
    if (ok)
        *ok = good;
    return good ? v : 0;
}

QString NumEntryRules::format(const QString &text, const Limits &l)
{
    bool ok = false;
    const double v = value(text, l, &ok);
    if (!ok)
        return text;
    QString s = QString::number(v, 'f', std::max(0, l.backNumbers));
    if (s.startsWith(QLatin1Char('-')) && QString(s).remove(QLatin1Char('-')).remove(QLatin1Char('0')).remove(QLatin1Char('.')).isEmpty())
        s.remove(0, 1);   // no "-0"
    s.replace(QLatin1Char('.'), l.separator);
    return s;
}
