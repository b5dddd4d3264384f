// The composition search's analysis files: any bytes read as a file or fail with a line; a file
// that reads, written again in either mode, reads back (the page never refuses its own file); what
// reads holds only finite numbers not below zero, element names of a symbol's length and a bounded
// number of rows.
#include "app/composition/AnalysisFile.h"
#include "fuzz/FuzzInput.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 16384)
        return 0;
    const AnalysisFile::ParseResult read = AnalysisFile::parse(fuzzBytes(data, size));
    if (!read.ok()) {
        FUZZ_CHECK(read.errorLine >= 1 || read.fault == AnalysisFile::MissingHeader || read.fault == AnalysisFile::NotText,
                   read.detail);
        // A detail goes into a message box: never a whole field of the file.
        FUZZ_CHECK(read.detail.size() <= 41, read.detail.left(80));
        return 0;
    }
    for (const AnalysisFile::Line &line : read.content.lines) {
        for (const QString *field : {&line.minimum, &line.maximum, &line.value, &line.further1, &line.further2}) {
            const auto value = CompositionRows::number(*field);
            FUZZ_CHECK(field->isEmpty() || (value && std::isfinite(*value) && *value >= 0), *field);
        }
        FUZZ_CHECK(line.element.size() <= AnalysisFile::MaximumElementName, line.element.left(80));
    }
    FUZZ_CHECK(read.content.lines.size() <= AnalysisFile::MaximumRows, QString::number(read.content.lines.size()));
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
