#pragma once

#include <QString>

// What a numeric entry field accepts, apart from any window: digits before and after the decimal
// separator, an optional leading minus, and a largest value.
namespace NumEntryRules {
struct Limits
{
    int frontNumbers = 9;       // digits before the separator
    int backNumbers = 2;        // digits after it; 0: whole numbers only
    double max = 0;             // largest value (and -max the smallest); 0 or less: the digits alone limit
    bool allowNegative = false;
    QChar separator = QLatin1Char('.');
};
// True when `text` may stand in the field, also while being typed ("", "-", "12" + separator).
bool accepts(const QString &text, const Limits &limits);
// The value of an accepted text; nullopt-like false in ok for "", "-" and the separator alone.
double value(const QString &text, const Limits &limits, bool *ok);
// The text shown once the field is left with formatting on: exactly backNumbers decimals.
QString format(const QString &text, const Limits &limits);
}
