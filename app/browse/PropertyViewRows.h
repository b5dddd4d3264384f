#pragma once

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

struct PropertyBag;

// The rows of the property view grid, built apart from any widget: property bags in, rows out.
//
// How to use: `PropertyViewRows::rows(bags, texts)` gives the rows of a grid that was just reset
// (one empty row) and then shown the bags one below the other; element i is grid row i. A grid
// that already holds rows appends one bag with `blockRows(bag, grid.Rows(), texts)`, whose element
// i goes to grid row `grid.Rows() - 1 + i` (the grid's last row is the one left for the next
// block). Merged rows carry one text for the whole row and take their look from `lookOf`; headline
// and data rows carry twelve cells whose alignment is `alignmentOf(kind, column)`. The widget
// uctlPropertyViewGrid writes these rows into its FlexGrid and sizes them.
namespace PropertyViewRows {

constexpr int ColumnCount = 12;

enum Column {
    ColDimension = 0,
    ColValue = 1,
    ColUnit = 2,
    ColSpecimen = 3,
    ColTestTemperature = 4,
    ColSpacer = 5,
    ColCooling = 6,
    ColDuration = 7,
    ColDurationUnit = 8,
    ColClassification = 9,
    ColFootnotes = 10,
    ColFiller = 11
};

enum class RowKind {
    Blank,
    PropertyType,   // merged
    Standard,       // merged: the standard's name or title
    Form,           // merged
    Status,         // merged
    Name,           // merged
    Headline,
    Data,
    Footnote        // merged: symbol, a blank, the footnote text
};

struct Row
{
    RowKind kind = RowKind::Blank;
    QString text;                                 // merged rows
    std::array<QString, ColumnCount> cells;       // headline and data rows
    // Data rows: lines of the footnote symbols in column 10. A row built from footnote references
    // grows by the height of each further symbol; one built from a symbol text is multiplied.
    int footnoteLines = 1;
    bool footnotesByReference = false;

    bool isMerged() const;
};

// Language texts 57 to 62 (the headlines), 68 (the word between a condition and its
// temperature range), 170 and 171 (the headings of values that hold for no particular product
// form or condition).
struct Texts
{
    QString dimension;
    QString value;
    QString specimen;
    QString testTemperature;
    QString cooling;
    QString duration;
    QString at;
    QString noForm;
    QString noStatus;
};

std::vector<Row> blockRows(const PropertyBag &bag, int rowCount, const Texts &texts);
std::vector<Row> rows(const std::vector<std::shared_ptr<PropertyBag>> &bags, const Texts &texts);

// Colours as OLE colour values (0x800000nn: a system colour).
struct Look
{
    quint32 back;
    quint32 fore;
    bool bold;
};
Look lookOf(RowKind kind);
// A FlexGrid alignment code.
int alignmentOf(RowKind kind, int column);

// A text written across a merged row: line breaks become blanks, so that wrapping never glues two
// words together.
QString mergedText(const QString &text);
// Lines that a text takes when wrapped at blanks into `width` (any unit `textWidth` measures in).
// A width of 0 or less (a grid laid out while hidden) counts as one line.
int wrappedLineCount(const QString &text, int width, const std::function<int(const QString &)> &textWidth);

} // namespace PropertyViewRows
