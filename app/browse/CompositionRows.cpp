#include "app/browse/CompositionRows.h"

#include "objects/material/Element.h"
#include "platform/common/SystemTools.h"

#include <QRegularExpression>

#include <cmath>

namespace CompositionRows {

namespace {
const QString CrLf = QStringLiteral("\r\n");
// The shares of the shown columns; the filler takes the rest.
constexpr double Shares[ColumnCount - 1] = {0.15, 0.15, 0.15, 0.02, 0.35, 0.2};
// Room kept for the vertical scroll bar and the grid's border.
constexpr int Reserve = 500;
} // namespace

QString minText(const Element &element)
{
    const Variant &v = element.MinValue;
    if (v.isMissing() || v.toDouble() <= 0)
        return QString();
    return SystemTools::FormatNumber(v, element.Backnumbers);
}

QString maxText(const Element &element)
{
    const Variant &v = element.MaxValue;
    if (v.isMissing() || v.toDouble() >= 100)
        return QString();
    return SystemTools::FormatNumber(v, element.Backnumbers);
}

void markOptional(QString &minCell, QString &maxCell)
{
    if (minCell.isEmpty()) {
        if (!maxCell.isEmpty())
            maxCell = QLatin1Char('(') + maxCell + QLatin1Char(')');
        return;
    }
    minCell.prepend(QLatin1Char('('));
    if (!maxCell.isEmpty())
        maxCell += QLatin1Char(')');
    else
        minCell += QLatin1Char(')');
}

Analysis build(const std::vector<std::shared_ptr<Element>> &elements, const QString &restText)
{
    Analysis result;
    QStringList footnoteTexts;
    QStringList entries;
    for (const auto &element : elements) {
        if (!element || element->OnlySearch)
            continue;
        QStringList row(ColumnCount);
        row[ColElement] = element->Element;
        row[ColOthers] = element->Others;
        row[ColMin] = element->Rest ? restText : minText(*element);
        row[ColMax] = maxText(*element);
        if (element->OptionalValue)
            markOptional(row[ColMin], row[ColMax]);
        if (const auto &notes = element->Footnotes()) {
            for (const auto &note : *notes) {
                row[ColFootnotes] += note->Symbol + QStringLiteral(") ");
                // Whole texts are compared: a short note that happens to lie inside a longer one
                // is still a note of its own.
                if (footnoteTexts.contains(note->Footnote))
                    continue;
                footnoteTexts << note->Footnote;
                entries << note->Symbol + QStringLiteral(") ") + note->Footnote;
            }
        }
        result.rows << row;
    }
    result.footnotes = entries.join(CrLf + CrLf);
    return result;
}

QString wrap(const QString &text, int width, const std::function<int(const QString &)> &textWidth)
{
    static const QRegularExpression lineBreaks(QStringLiteral("\r\n|\r|\n"));
    QString flat = text;
    flat.replace(lineBreaks, QStringLiteral(" "));
    if (textWidth(flat) <= width)
        return flat.trimmed();
    QStringList lines;
    QString line;
    for (const QString &word : flat.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (line.isEmpty()) {
            line = word;
            continue;
        }
        const QString longer = line + QLatin1Char(' ') + word;
        if (textWidth(longer) <= width) {
            line = longer;
        } else {
            lines << line;
            line = word;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(CrLf).trimmed();
}

QList<int> columnWidths(int gridWidth)
{
    const double available = qMax(0, gridWidth - Reserve);
    double total = 0;
    for (double s : Shares)
        total += s;
    const double scale = total > 1.0 ? 1.0 / total : 1.0;
    QList<int> widths;
    int used = 0;
    for (double s : Shares) {
        const int w = int(std::floor(s * scale * available));
        widths << w;
        used += w;
    }
    widths << qMax(0, int(available) - used);
    return widths;
}

} // namespace CompositionRows
