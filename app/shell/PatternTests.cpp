#include "app/shell/PatternTests.h"

bool PatternTests::HasStarWildcard(const QString &text)
{
    return text.contains(QLatin1Char('*'));
}

bool PatternTests::HasLikePattern(const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('[') || c == QLatin1Char(']'))
            return true;
    }
    return false;
}

bool PatternTests::IsBracketPatternValid(const QString &text)
{
    bool open = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('[')) {
            if (open)
                return false;
            open = true;
        } else if (c == QLatin1Char(']')) {
            open = false;
        }
    }
    return !open;
}
