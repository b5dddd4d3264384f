#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

struct Element;

// The rows of the chemical composition page, built from the elements of one analysis without a
// window: what each grid cell shows, the footnote box, the wrapping of the remarks column and the
// column widths.
namespace CompositionRows {

enum Column {
    ColElement = 0,
    ColMin = 1,
    ColMax = 2,
    ColSpacer = 3,
    ColOthers = 4,
    ColFootnotes = 5,
    ColFiller = 6,
    ColumnCount = 7
};

struct Analysis
{
    // One entry of ColumnCount texts per shown element, in the elements' order.
    QList<QStringList> rows;
    // "symbol) text" per footnote text, in the order of first use, separated by an empty line
    // (CR LF CR LF); a text is listed once however many elements refer to it.
    QString footnotes;
};

// Search-only elements are left out. The minimum shows above 0, the maximum below 100 (open
// bounds), both with the element's decimals; the balance element shows `restText` as its
// minimum. An optional range is put in parentheses.
Analysis build(const std::vector<std::shared_ptr<Element>> &elements, const QString &restText);

QString minText(const Element &element);
QString maxText(const Element &element);
// Puts the range of an optional element in parentheses across both cells.
void markOptional(QString &minCell, QString &maxCell);

// Breaks the remark at blanks into lines no wider than `width` (a word wider than that gets a
// line of its own); line breaks in the remark count as blanks. Lines joined by CR LF; a text
// that fits comes back on one line. `textWidth` measures in the grid's font.
QString wrap(const QString &text, int width, const std::function<int(const QString &)> &textWidth);

// Widths in twips for a grid `gridWidth` wide: the shares of (gridWidth - 500) scaled down when
// they add up to more, and the filler column gets what is left of that, never less than 0.
QList<int> columnWidths(int gridWidth);

} // namespace CompositionRows
