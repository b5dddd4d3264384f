#include "objects/material/PrintSheetTexts.h"

#include "objects/material/Footnote.h"
#include "objects/material/Footnotes.h"
#include "objects/material/PropertyBag.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace PrintSheetTexts {

namespace {

const QString CrLf = QStringLiteral("\r\n");

QStringList symbolsOf(const QString &symbols)
{
    static const QRegularExpression apart(QStringLiteral("[\\s,]+"));
    return symbols.split(apart, Qt::SkipEmptyParts);
}

// a … z, then aa, ab, …
QString letter(int index)
{
    QString text;
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        text.prepend(QChar(u'a' + (n - 1) % 26));
    return text;
}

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

QString SectionLetters::marks(const QString &symbols)
{
    QStringList marks;
    for (const QString &symbol : symbolsOf(symbols)) {
        auto known = std::find_if(m_table.cbegin(), m_table.cend(), [&](const auto &s) { return s.first == symbol; });
        if (known == m_table.cend()) {
            m_table.append({symbol, letter(m_used++)});
            known = std::prev(m_table.cend());
        }
        marks << known->second + QLatin1Char(')');
    }
    return marks.join(QLatin1Char(' '));
}

QString SectionLetters::footnotes(const Footnotes &footnotes) const
{
    QStringList entries;
    for (const auto &[symbol, mark] : m_table) {
        for (const auto &f : footnotes) {
            if (symbolsOf(f->Symbol).value(0) == symbol)
                entries << mark + QStringLiteral(") ") + f->Footnote;
        }
    }
    // A remark without a symbol is a note on the whole table.
    for (const auto &f : footnotes) {
        if (symbolsOf(f->Symbol).isEmpty())
            entries << f->Footnote;
    }
    return entries.join(CrLf + CrLf);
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
