#pragma once

#include "platform/core/Variant.h"

#include <QList>
#include <QPair>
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

// The footnote letters of one section of the sheet (the mechanical properties, say). The catalogue
// numbers the remarks of a whole property table, of every kind, so a section printed with the
// catalogue's symbols shows "b)" alone, or "a) d)"; here the letters run a, b, c … in the order
// the marks are printed, on from one table of the section to the next.
class SectionLetters
{
public:
    // A table of the section begins: its symbols get letters as its rows are printed.
    void beginTable() { m_table.clear(); }
    // The marks of a printed row ("a) b)"): its symbols, given on lines of their own or apart by
    // blanks or commas, under their letters.
    QString marks(const QString &symbols);
    // The table's footnotes under their letters, in letter order: "letter) text" entries separated
    // by an empty line, then the remarks without a symbol (notes on the whole table). A footnote
    // that no printed row refers to is left out.
    QString footnotes(const Footnotes &footnotes) const;

private:
    int m_used = 0;
    QList<QPair<QString, QString>> m_table;   // symbol of the catalogue, letter on the sheet
};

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
