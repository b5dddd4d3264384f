// The search box's pattern tests against the rule they implement: every "[" is closed by a later
// "]" before the next "["; a "]" with no "[" open is an ordinary character.
#include "app/shell/PatternTests.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzText(data, size);
    bool open = false, valid = true;
    for (const QChar c : text) {
        if (c == QLatin1Char('[')) {
            valid = valid && !open;
            open = true;
        } else if (c == QLatin1Char(']')) {
            open = false;
        }
    }
    valid = valid && !open;
    FUZZ_CHECK(PatternTests::IsBracketPatternValid(text) == valid, text);
    FUZZ_CHECK(PatternTests::HasStarWildcard(text) == text.contains(QLatin1Char('*')), text);
    const bool like = text.contains(QLatin1Char('?')) || text.contains(QLatin1Char('#'))
                      || text.contains(QLatin1Char('[')) || text.contains(QLatin1Char(']'));
    FUZZ_CHECK(PatternTests::HasLikePattern(text) == like, text);
    return 0;
}
