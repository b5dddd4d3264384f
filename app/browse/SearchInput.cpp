#include "app/browse/SearchInput.h"

#include "app/shell/PatternTests.h"

namespace SearchInput {

QString withoutBlanks(const QString &text)
{
    // No designation begins or ends with white space; a tab or line break pasted with the
    // text must not stop the search.
    QString s = text.trimmed();
    s.remove(QLatin1Char(' '));
    return s;
}

Classified classify(const QString &text)
{
    Classified result;
    QString s = withoutBlanks(text);
    const bool likePattern = PatternTests::HasLikePattern(s);
    if (!PatternTests::HasStarWildcard(s) && !likePattern) {
        result.action = text.isEmpty() ? Action::ShowFullList : Action::Position;
        return result;
    }
    if (!PatternTests::IsBracketPatternValid(s))
        return result;
    if (likePattern && !s.endsWith(QLatin1Char('*')))
        s += QLatin1Char('*');
    result.action = Action::Query;
    result.pattern = s;
    return result;
}

} // namespace SearchInput
