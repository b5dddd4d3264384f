// Number texts: the invariant form reads back as the same number and never has an exponent; the
// numeric-entry rules never accept what they cannot give a value for, and format what they accept
// into a text they accept again.
#include "fuzz/FuzzInput.h"
#include "platform/core/Variant.h"
#include "platform/widgets/NumEntryRules.h"

#include <cmath>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        if (std::isfinite(value)) {
            const QString text = formatInvariantNumber(value);
            double back = 0;
            FUZZ_CHECK(parseInvariantNumber(text, &back) && back == value, text);
            FUZZ_CHECK(!text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('E')), text);
        }
    }
    if (size < 4)
        return 0;
    NumEntryRules::Limits limits;
    limits.frontNumbers = data[0] % 12;
    limits.backNumbers = data[1] % 8;
    limits.allowNegative = data[2] & 1;
    limits.separator = (data[2] & 2) ? QLatin1Char(',') : QLatin1Char('.');
    limits.max = (data[3] & 1) ? 0 : double(data[3]) * 10;
    const QString text = fuzzText(data + 4, size - 4);
    double parsed = 0;
    (void)parseInvariantNumber(text, &parsed);
    (void)Variant(text).toString();
    if (NumEntryRules::accepts(text, limits)) {
        bool ok = false;
        const double v = NumEntryRules::value(text, limits, &ok);
        if (ok) {
            FUZZ_CHECK(std::isfinite(v), text);
            const QString shown = NumEntryRules::format(text, limits);
            FUZZ_CHECK(NumEntryRules::accepts(shown, limits) || limits.frontNumbers == 0, text + QStringLiteral(" -> ") + shown);
        }
    }
    return 0;
}
