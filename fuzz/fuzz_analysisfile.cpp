// The composition search's analysis files: any bytes read as a file or fail with a line; a file
// that reads, written again in either mode, reads back (the page never refuses its own file).
#include "app/composition/AnalysisFile.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 16384)
        return 0;
    const AnalysisFile::ParseResult read = AnalysisFile::parse(fuzzBytes(data, size));
    if (!read.ok()) {
        FUZZ_CHECK(read.errorLine >= 1 || read.fault == AnalysisFile::MissingHeader, read.detail);
        return 0;
    }
    for (const bool advanced : {false, true}) {
        const CompositionRows::Rows rows = AnalysisFile::gridRows(read.content.lines, advanced, {});
        const AnalysisFile::WriteResult written = AnalysisFile::write(read.content, rows, advanced);
        if (!written.ok)
            continue;   // a field with ";", CR or LF is refused, never written
        const AnalysisFile::ParseResult again = AnalysisFile::parse(written.bytes);
        FUZZ_CHECK(again.ok(), QStringLiteral("line %1: %2").arg(again.errorLine).arg(again.detail));
    }
    return 0;
}
