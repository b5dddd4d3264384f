#pragma once

#include "platform/core/Variant.h"

#include <QString>
#include <QStringList>

class Footnotes;
struct PropertyBag;

// The texts the data-sheet writer puts into the print database, built from values at hand.
// Lines are joined with CR LF; numbers are written in the system's format.
namespace PrintSheetTexts {

// The printed form of a property range: ">=min", "~ value", "min - max" or "<=max", then a
// blank and the unit. A bound that is unset counts as Null; with no bound the text is empty.
QString rangeText(const Variant &min, const Variant &max, const QString &unit);

// The heading of a property table: name, a blank, a line break and title; the title alone when
// there is no name.
QString bagHeading(const PropertyBag &bag);

// The footnotes of a property table: "symbol) text" entries separated by an empty line. The sheet
// prints the catalogue's own symbols, as the property pages show them, so that a reader can take a
// letter from the page to the sheet.
QString bagFootnotes(const Footnotes &footnotes);
// The footnote marks after a property's name, as the analysis sets them: "a)", "a) b)" for the
// symbols "a" and "b" (given on lines of their own, or apart by blanks or commas).
QString footnoteMarks(const QString &symbols);

// The footnote block of one analysis, growing element by element: an entry "symbol) text" is
// added unless the block already holds an entry of the same footnote text.
class AnalysisFootnotes
{
public:
    void add(const QString &symbol, const QString &footnote);
    QString text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }

private:
    QString m_text;
    QStringList m_footnotes;
};

} // namespace PrintSheetTexts
