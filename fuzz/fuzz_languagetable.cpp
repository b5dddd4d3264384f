// The language table format: any file reads without failing, and a table written reads back as
// it was (texts lose only their carriage returns, which the format stores as line feeds alone).
#include "fuzz/FuzzInput.h"
#include "platform/common/LanguageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<LanguageEntry> entries = LanguageFile::parse(fuzzBytes(data, size));
    QList<LanguageEntry> expected = entries;
    for (LanguageEntry &e : expected)
        e.text.remove(QLatin1Char('\r'));
    const QList<LanguageEntry> back = LanguageFile::parse(LanguageFile::format(entries));
    FUZZ_CHECK(back == expected, QStringLiteral("%1 entries, %2 read back").arg(expected.size()).arg(back.size()));
    return 0;
}
