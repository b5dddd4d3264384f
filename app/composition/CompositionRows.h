#pragma once

#include "platform/common/CompositionSearchItems.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The rows of the composition entry grid without the grid: completion, checks, element look-up,
// ordering and the query items they give. Cells hold text, numbers as the text of their value.
namespace CompositionRows {

enum Column {
    ColKey = 0,       // the element's catalogue order; empty for a typed symbol
    ColElement = 1,
    ColMin = 2,
    ColMax = 3,
    ColValue = 4,     // single value
    ColFurther1 = 5,  // tolerance in percent below the minimum
    ColFurther2 = 6,  // tolerance in percent above the maximum
    ColPicture = 7,   // the method's picture; no text
    ColMethod = 8,    // "inside" or "outside"; empty counts as outside
    ColumnCount = 9
};

using Row = std::array<QString, ColumnCount>;
// Data rows only; the grid's heading row is not among them.
using Rows = std::vector<Row>;

inline const QString Inside = QStringLiteral("inside");
inline const QString Outside = QStringLiteral("outside");

// A symbol of the catalogue's element list with its place in the catalogue order.
struct KnownElement
{
    QString symbol;
    qint32 order = 0;
};

// A number typed with "," or "." as decimal separator; nullopt for an empty text or no number.
std::optional<double> number(const QString &text);
// What a cell keeps of an edited text: a number as the text of its value (system separator),
// anything else trimmed.
QString storedValue(const QString &typed);

bool isInside(const QString &method);
// 0 inside, 1 outside; the simple mode searches every row outside.
qint32 methodCode(const Row &row, bool advanced);

// Writes a value the user edited. In the simple mode the second further value follows the first,
// so that a row never holds two different further values there.
void setCell(Row &row, int col, const QString &typed, bool advanced);

bool isEmptyRow(const Row &row);
void removeEmptyRows(Rows &rows);
// The first row without an element that holds a value (minimum, maximum, single or further
// value): removed as empty, it would leave a query other than the one typed. nullopt for none.
std::optional<size_t> rowWithValuesButNoElement(const Rows &rows);

// Minimum and maximum both 0 are no range; one side alone gets the open other side (0 or 100).
void completeRowRange(Row &row, bool advanced);
void completeRowValues(Row &row, bool advanced);
// The message for a minimum above the maximum, else empty.
QString checkRowMinMax(const Row &row);

struct Validation
{
    bool ok = true;
    // A numbered language text to show (44: no element row), 0 for none.
    qint32 textNumber = 0;
    // A message of its own (minimum above maximum), empty for none.
    QString message;
    int failedRow = -1;
};
// Completes every row in order and checks it; stops at the first row that fails, leaving the rows
// after it as they were. Call after removeEmptyRows.
Validation validateRows(Rows &rows, bool advanced);

// The catalogue's spelling of a typed symbol, compared without regard to case.
std::optional<KnownElement> lookUpElement(const QList<KnownElement> &elements, const QString &typed);
// The catalogue entry spelt exactly so (the reader of analysis files takes only exact spellings).
std::optional<KnownElement> exactElement(const QList<KnownElement> &elements, const QString &symbol);
// Whether a row other than ownRow holds the symbol (case and blanks ignored).
bool holdsElementElsewhere(const Rows &rows, const QString &symbol, int ownRow);

// Stable, by the order key; rows without a numeric key go last in their present order.
void sortByKey(Rows &rows);

// The query items of the rows, in row order: trimmed columns 1 to 6, the method code and the
// untrimmed key.
CompositionSearchItemsPtr searchItems(const Rows &rows, bool advanced);

} // namespace CompositionRows
