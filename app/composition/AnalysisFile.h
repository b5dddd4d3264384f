#pragma once

#include "app/composition/CompositionRows.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Analysis files (.anl): one composition query with the country, analysis designation and
// material number shown beside it. Four header lines ("Analyse", country symbol, designation,
// material number), then one line per row: element;min;max;value;further1;further2;method.
// Written as UTF-8 with CR LF; read as UTF-8, as UTF-16 when it starts with its byte-order mark,
// or as Windows-1252 when the bytes are not valid UTF-8 (older files were written in that code
// page). Nothing here touches a widget or a file
// name, so the reader can be fed any bytes.
namespace AnalysisFile {

// A real analysis file has a few dozen lines; anything larger is not read.
constexpr qint64 MaximumSize = qint64(10) << 20;

// The fields of one row line, trimmed; numbers keep the text as written.
struct Line
{
    QString element;
    QString minimum;
    QString maximum;
    QString value;
    QString further1;
    QString further2;
    QString method;   // "outside" when the line leaves it empty or out
};

struct Content
{
    QString countrySymbol;   // header line 2
    QString designation;     // header line 3
    QString materialNo;      // header line 4
    QList<Line> lines;
};

// What is wrong with a file; each fault has its language text (the number), which takes the file
// name (%1), the line (%2) and the detail (%3).
enum Fault : qint32 {
    NoFault = 0,
    MissingHeader = 1705,   // fewer than the four header lines
    FieldCount = 1702,      // a row line of fewer than five or more than seven fields
    NotANumber = 1703,      // detail: the field's text
    ElementTwice = 1704,    // detail: the element
    NotText = 1711,         // NUL bytes without a byte-order mark (UTF-16 without one, a binary file)
    Negative = 1712,        // detail: the field's text
    UnknownElement = 1713,  // detail: the element (shortened)
    TooManyRows = 1714,     // detail: the most rows a file may have
};

// An element symbol is a few letters ("Cr", "Nb+Ta"); a longer field is none.
constexpr int MaximumElementName = 16;
// Row lines of a file read without the catalogue's element list.
constexpr int MaximumRows = 200;

struct ParseResult
{
    bool ok() const { return fault == NoFault; }
    Content content;
    Fault fault = NoFault;
    int errorLine = 0;   // 1-based
    QString detail;
};

// Decodes the bytes (UTF-8, else Windows-1252).
QString decode(const QByteArray &bytes);
// The whole file or nothing: a row line with fewer than five or more than seven fields, a number
// field that is no finite number ("," or "." as decimal separator) or is below zero, an element
// named twice, one longer than MaximumElementName or, when `elements` is given, one not in it
// (case aside) fails the file with the number of the line. A file holds at most one row per
// element (MaximumRows without the list). Blank lines are passed over.
ParseResult parse(const QByteArray &bytes, const QList<CompositionRows::KnownElement> &elements = {});

// Whether the simple search can show the rows: no "inside" row with a range instead of a single
// value, and no row whose two further values differ.
bool isStandardComposition(const QList<Line> &lines);

// The grid rows of the lines in the grid's mode. The simple mode turns an "inside" row whose
// minimum equals its maximum into a single value; the advanced mode turns a single value into an
// "inside" range. Only symbols spelt as in the element list get its order as key.
CompositionRows::Rows gridRows(const QList<Line> &lines, bool advanced,
                               const QList<CompositionRows::KnownElement> &elements);

struct WriteResult
{
    bool ok = false;
    QByteArray bytes;
    // The element whose field cannot be written, or the header value that cannot.
    QString unsafeValue;
};
// The file of the rows (rows without element left out). A simple-mode row with a single value is
// marked "inside". A field holding ";", CR or LF cannot be written: the file would read back
// otherwise.
WriteResult write(const Content &header, const CompositionRows::Rows &rows, bool advanced);

} // namespace AnalysisFile
