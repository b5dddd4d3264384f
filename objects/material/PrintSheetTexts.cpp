#include "objects/material/PrintSheetTexts.h"

#include "objects/material/Footnote.h"
#include "objects/material/Footnotes.h"
#include "objects/material/PropertyBag.h"

#include <QRegularExpression>

namespace PrintSheetTexts {

namespace {

const QString CrLf = QStringLiteral("\r\n");

} // namespace

QString rangeText(const Variant &min, const Variant &max, const QString &unit)
{
    QString text;
    if (max.isMissing()) {
        if (!min.isMissing())
            text = QStringLiteral(">=") + min.toString();
    } else if (!min.isMissing() && max == min) {
        text = QStringLiteral("~ ") + max.toString();
    } else {
        text = (min.isMissing() ? QStringLiteral("<=") : min.toString() + QStringLiteral(" - ")) + max.toString();
    }
    if (!text.trimmed().isEmpty())
        text += QLatin1Char(' ') + unit;
    return text;
}

QString bagHeading(const PropertyBag &bag)
{
    if (!bag.StandardName.isEmpty())
        return bag.StandardName + QLatin1Char(' ') + CrLf + bag.StandardTitle;
    return bag.StandardTitle;
}

QString bagFootnotes(const Footnotes &footnotes)
{
    QStringList entries;
    for (const auto &f : footnotes)
        entries << footnoteMarks(f->Symbol) + QLatin1Char(' ') + f->Footnote;
    return entries.join(CrLf + CrLf);
}

// A symbol that brings its own ")" keeps it.
QString footnoteMarks(const QString &symbols)
{
    static const QRegularExpression apart(QStringLiteral("[\\s,]+"));
    QStringList marks;
    for (const QString &symbol : symbols.split(apart, Qt::SkipEmptyParts))
        marks << (symbol.endsWith(QLatin1Char(')')) ? symbol : symbol + QLatin1Char(')'));
    return marks.join(QLatin1Char(' '));
}

void AnalysisFootnotes::add(const QString &symbol, const QString &footnote)
{
    if (m_footnotes.contains(footnote))
        return;
    m_footnotes << footnote;
    if (!m_text.isEmpty())
        m_text += CrLf;
    m_text += symbol + QStringLiteral(") ") + footnote;
}

} // namespace PrintSheetTexts
