#pragma once

#include <QString>

// Tests of the selection page's search text: does it ask for a pattern search, and is the pattern
// sound. Case-sensitive, character by character.
namespace PatternTests {
// True when the text contains "*".
bool HasStarWildcard(const QString &text);
// True when the text contains "?", "#", "[" or "]".
bool HasLikePattern(const QString &text);
// Every "[" must be closed by a later "]" before the next "["; a "]" with no "[" open is an
// ordinary character. "a[b]c[" fails, "1.4]0" passes.
bool IsBracketPatternValid(const QString &text);
}
