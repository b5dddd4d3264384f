#include "platform/report/ReportLayout.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QtMath>
#include <algorithm>

namespace {

// Spacing in twips.
constexpr double Pad = 50;          // cell padding, left and right
constexpr double PadV = 45;         // cell padding, top and bottom
constexpr double FieldLabelWidth = 2600;
constexpr double AcrossLabelWidth = 1500;
constexpr double AcrossMinColumn = 720;
constexpr double AcrossMaxColumn = 1250;
constexpr double HairLine = 8;
constexpr double Rule = 14;
constexpr int HeaderShade = 232;
constexpr int GridShade = 185;
constexpr int GreyText = 95;
// A table of up to this many rows is never split; a longer one leaves at least KeptRows rows
// with its heading at a page's foot.
constexpr int WholeTableRows = 10;
constexpr int KeptRows = 3;
constexpr QChar NoBreak(0x00A0);

double lineHeight(ReportItem::Font role)
{
    return QFontMetricsF(ReportLayout::font(role)).lineSpacing();
}

double textWidth(const QString &text, ReportItem::Font role)
{
    return QFontMetricsF(ReportLayout::font(role)).horizontalAdvance(text);
}

class Layouter
{
public:
    Layouter(const ReportContent &content, const ReportPageSetup &setup) : c(content), s(setup)
    {
        contentWidth = s.width - s.left - s.right;
        firstHeaderHeight = lineHeight(ReportItem::Font::Caption) + lineHeight(ReportItem::Font::Designation)
            + lineHeight(ReportItem::Font::Numbers) + 120 + Rule + 280;
        otherHeaderHeight = lineHeight(ReportItem::Font::Small) + 60 + HairLine + 240;
        footerHeight = 160 + HairLine + lineHeight(ReportItem::Font::Small) * 2 + 40;
        bodyBottom = s.height - s.bottom - footerHeight;
    }

    QList<ReportPage> run()
    {
        startPage();
        for (int i = 0; i < c.blocks.size(); ++i) {
            blockIndex = i;
            rowIndex = -1;
            block(c.blocks.at(i), i + 1);
        }
        blockIndex = -1;
        rowIndex = -1;
        pages << current;
        for (int i = 0; i < pages.size(); ++i)
            frame(pages[i], i, int(pages.size()));
        return pages;
    }

private:
    void startPage()
    {
        current = ReportPage();
        bodyTop = s.top + (pages.isEmpty() ? firstHeaderHeight : otherHeaderHeight);
        y = bodyTop;
    }

    void newPage()
    {
        pages << current;
        startPage();
    }

    // Starts a new page when `height` does not fit below the current position.
    void ensure(double height)
    {
        if (y + height > bodyBottom && y > bodyTop)
            newPage();
    }

    void space(double height)
    {
        if (y > bodyTop)
            y += height;
    }

    void text(double x, double top, double w, const QString &t, ReportItem::Font f,
              Qt::Alignment align = Qt::AlignLeft, int shade = 0)
    {
        ReportItem item;
        item.kind = ReportItem::Kind::Text;
        item.rect = QRectF(x, top, w, lineHeight(f));
        item.text = QString(t).replace(NoBreak, QLatin1Char(' '));
        item.block = blockIndex;
        item.row = rowIndex;
        item.font = f;
        item.align = align;
        item.shade = shade;
        current.items << item;
    }

    void rule(double x, double top, double w, double h, int shade, ReportPage *page = nullptr)
    {
        ReportItem item;
        item.kind = ReportItem::Kind::Rule;
        item.rect = QRectF(x, top, w, h);
        item.shade = shade;
        (page ? page : &current)->items << item;
    }

    void fill(double x, double top, double w, double h, int shade)
    {
        ReportItem item;
        item.kind = ReportItem::Kind::Fill;
        item.rect = QRectF(x, top, w, h);
        item.shade = shade;
        current.items << item;
    }

    QStringList groupLines(const ReportBlock &b) const
    {
        return ReportLayout::wrap(b.text, ReportLayout::font(ReportItem::Font::Bold), contentWidth);
    }
    QStringList groupSubLines(const ReportBlock &b) const
    {
        return ReportLayout::wrap(b.subtext, ReportLayout::font(ReportItem::Font::Small), contentWidth);
    }

    // The height a title takes, its space above included.
    double titleHeight(const ReportBlock &b) const
    {
        switch (b.kind) {
        case ReportBlock::Kind::SectionTitle:
            return 340 + lineHeight(ReportItem::Font::Section) + 20 + Rule + 120;
        case ReportBlock::Kind::PartTitle:
            return 200 + lineHeight(ReportItem::Font::Part) + 80;
        case ReportBlock::Kind::GroupTitle:
            return 160 + groupLines(b).size() * lineHeight(ReportItem::Font::Bold)
                + groupSubLines(b).size() * lineHeight(ReportItem::Font::Small) + 60;
        default:
            return 0;
        }
    }

    // The height from block `index` down to the end of the first rows of what it heads: the
    // titles that follow it and the header and first row of the table below them, measured as
    // they will be drawn. A title is placed only where this fits, so that it never stands alone
    // at the foot of a page.
    double leadFrom(int index)
    {
        if (index >= c.blocks.size())
            return 0;
        const ReportBlock &b = c.blocks.at(index);
        switch (b.kind) {
        case ReportBlock::Kind::SectionTitle:
        case ReportBlock::Kind::PartTitle:
        case ReportBlock::Kind::GroupTitle:
            return titleHeight(b) + leadFrom(index + 1);
        case ReportBlock::Kind::Table: {
            const QList<double> widths = columnWidths(b.headers, b.widths, b.rows, contentWidth);
            return keptHeight(b.headers, b.rows, widths);
        }
        case ReportBlock::Kind::Across:
            return lineHeight(ReportItem::Font::SmallBold) * 2 + lineHeight(ReportItem::Font::Body) + 4 * PadV;
        default:
            return lineHeight(ReportItem::Font::Body) * 2;
        }
    }

    // The height a table needs at a page's foot: its header with all its rows when it has no
    // more than WholeTableRows, else with its first KeptRows.
    double keptHeight(const QStringList &headers, const QList<QStringList> &rows, const QList<double> &widths)
    {
        double h = measure(headers, widths, ReportItem::Font::SmallBold).height;
        const qsizetype kept = rows.size() <= WholeTableRows ? rows.size() : KeptRows;
        for (qsizetype i = 0; i < kept; ++i)
            h += measure(rows.at(i), widths, ReportItem::Font::Cell).height;
        return h;
    }

    // Starts a new page unless a title of `height` and what it heads fit on this one; a lead
    // longer than a page cannot be helped by a new page.
    void ensureTitle(double height, int next)
    {
        ensure(std::min(height + leadFrom(next), bodyBottom - bodyTop));
    }

    void block(const ReportBlock &b, int next)
    {
        switch (b.kind) {
        case ReportBlock::Kind::SectionTitle: {
            space(340);
            const double h = lineHeight(ReportItem::Font::Section);
            ensureTitle(h + 20 + Rule + 120, next);
            text(s.left, y, contentWidth, b.text, ReportItem::Font::Section, Qt::AlignLeft, 1);
            y += h + 20;
            rule(s.left, y, contentWidth, Rule, 1);
            y += Rule + 120;
            break;
        }
        case ReportBlock::Kind::PartTitle: {
            space(200);
            const double h = lineHeight(ReportItem::Font::Part);
            ensureTitle(h + 80, next);
            text(s.left, y, contentWidth, b.text, ReportItem::Font::Part, Qt::AlignLeft, 1);
            y += h + 80;
            break;
        }
        case ReportBlock::Kind::GroupTitle: {
            space(160);
            const QStringList lines = groupLines(b);
            const QStringList sub = groupSubLines(b);
            const double h = lines.size() * lineHeight(ReportItem::Font::Bold)
                + sub.size() * lineHeight(ReportItem::Font::Small);
            ensureTitle(h + 60, next);
            for (const QString &l : std::as_const(lines)) {
                text(s.left, y, contentWidth, l, ReportItem::Font::Bold);
                y += lineHeight(ReportItem::Font::Bold);
            }
            for (const QString &l : sub) {
                text(s.left, y, contentWidth, l, ReportItem::Font::Small, Qt::AlignLeft, GreyText);
                y += lineHeight(ReportItem::Font::Small);
            }
            y += 60;
            break;
        }
        case ReportBlock::Kind::Fields:
            fields(b);
            break;
        case ReportBlock::Kind::Table:
            table(b.headers, b.widths, b.rows, false, s.left, contentWidth);
            y += 160;
            break;
        case ReportBlock::Kind::Across:
            across(b);
            break;
        case ReportBlock::Kind::Paragraph:
            lines(b.text, ReportItem::Font::Body, 0);
            y += 120;
            break;
        case ReportBlock::Kind::Notes:
            y -= 100;
            lines(b.text, ReportItem::Font::Small, GreyText);
            y += 160;
            break;
        }
    }

    void lines(const QString &t, ReportItem::Font f, int shade)
    {
        const double h = lineHeight(f);
        for (const QString &l : ReportLayout::wrap(t, ReportLayout::font(f), contentWidth)) {
            ensure(h);
            if (!l.isEmpty())
                text(s.left, y, contentWidth, l, f, Qt::AlignLeft, shade);
            y += h;
        }
    }

    void fields(const ReportBlock &b)
    {
        const double valueWidth = contentWidth - FieldLabelWidth;
        const double lh = lineHeight(ReportItem::Font::Body);
        for (const auto &field : b.fields) {
            const QStringList label = ReportLayout::wrap(field.first, ReportLayout::font(ReportItem::Font::SmallBold),
                                                         FieldLabelWidth - Pad);
            const QStringList value = ReportLayout::wrap(field.second, ReportLayout::font(ReportItem::Font::Body),
                                                         valueWidth);
            ensure(std::max(label.size(), value.size()) > 3 ? lh * 3 : lh * std::max(label.size(), value.size()));
            double top = y;
            for (const QString &l : label) {
                text(s.left, top, FieldLabelWidth - Pad, l, ReportItem::Font::SmallBold, Qt::AlignLeft, GreyText);
                top += lh;
            }
            double vy = y;
            bool broke = false;
            for (const QString &l : value) {
                if (vy + lh > bodyBottom) {
                    newPage();
                    vy = y;
                    broke = true;
                }
                text(s.left + FieldLabelWidth, vy, valueWidth, l, ReportItem::Font::Body);
                vy += lh;
            }
            y = (broke ? vy : std::max(vy, top)) + 70;
        }
        y += 60;
    }

    struct Row
    {
        QList<QStringList> cells;
        double height = 0;
    };

    Row measure(const QStringList &cells, const QList<double> &widths, ReportItem::Font f)
    {
        Row r;
        const QFont font = ReportLayout::font(f);
        int most = 1;
        for (int i = 0; i < widths.size(); ++i) {
            r.cells << ReportLayout::wrap(ReportLayout::keepValuesWhole(cells.value(i)), font, widths.at(i) - 2 * Pad);
            most = std::max(most, int(r.cells.last().size()));
        }
        r.height = most * lineHeight(f) + 2 * PadV;
        return r;
    }

    void drawRow(const Row &r, const QList<double> &widths, double x, ReportItem::Font f, bool header,
                 bool firstColumnLabel, bool centred)
    {
        double total = 0;
        for (double w : widths)
            total += w;
        if (header)
            fill(x, y, total, r.height, HeaderShade);
        double cx = x;
        const double lh = lineHeight(f);
        for (int i = 0; i < widths.size(); ++i) {
            double ty = y + PadV;
            const bool label = firstColumnLabel && i == 0;
            const ReportItem::Font cf = label && !header ? ReportItem::Font::SmallBold : f;
            const Qt::Alignment align = centred && !label ? Qt::AlignHCenter : Qt::AlignLeft;
            for (const QString &l : r.cells.at(i)) {
                if (!l.isEmpty())
                    text(cx + Pad, ty, widths.at(i) - 2 * Pad, l, cf, align, label && !header ? GreyText : 0);
                ty += lh;
            }
            cx += widths.at(i);
        }
        y += r.height;
        rule(x, y - HairLine / 2, total, HairLine, header ? 90 : GridShade);
    }

    void table(const QStringList &headers, const QList<double> &weights, const QList<QStringList> &rows,
               bool acrossStyle, double x, double width, const QList<double> &fixed = {})
    {
        QList<double> widths = fixed.isEmpty() ? columnWidths(headers, weights, rows, width) : fixed;
        const Row head = measure(headers, widths, ReportItem::Font::SmallBold);
        QList<Row> body;
        for (const QStringList &r : rows)
            body << measure(r, widths, ReportItem::Font::Cell);
        ensure(std::min(keptHeight(headers, rows, widths), bodyBottom - bodyTop));
        rowIndex = -1;
        drawRow(head, widths, x, ReportItem::Font::SmallBold, true, acrossStyle, acrossStyle);
        const double room = bodyBottom - bodyTop - head.height;
        for (qsizetype index = 0; index < body.size(); ++index) {
            Row r = body.at(index);
            if (r.height > room) {
                // A row taller than a page keeps what fits; the rest would only repeat the page.
                const int keep = std::max(1, int((room - 2 * PadV) / lineHeight(ReportItem::Font::Cell)));
                for (QStringList &cell : r.cells) {
                    while (cell.size() > keep)
                        cell.removeLast();
                }
                r.height = room;
            }
            if (y + r.height > bodyBottom) {
                newPage();
                rowIndex = -1;
                drawRow(head, widths, x, ReportItem::Font::SmallBold, true, acrossStyle, acrossStyle);
            }
            rowIndex = int(index);
            drawRow(r, widths, x, ReportItem::Font::Cell, false, acrossStyle, acrossStyle);
        }
        rowIndex = -1;
    }

    // Widths that fit the content: every column at least as wide as its longest word, the room
    // left shared out by how much more each would need to keep its texts on one line; when all
    // fits, the rest goes by the design's weights.
    static QList<double> columnWidths(const QStringList &headers, const QList<double> &weights,
                                      const QList<QStringList> &rows, double width)
    {
        const int n = int(headers.size());
        QList<double> least(n, 0);
        QList<double> wanted(n, 0);
        auto measureText = [&](int i, const QString &t, ReportItem::Font f) {
            const QStringList lines = ReportLayout::keepValuesWhole(t).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
            for (const QString &line : lines) {
                wanted[i] = std::max(wanted[i], textWidth(line, f) + 2 * Pad + 1);
                for (const QString &word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    least[i] = std::max(least[i], textWidth(word, f) + 2 * Pad + 1);
            }
        };
        for (int i = 0; i < n; ++i) {
            measureText(i, headers.at(i), ReportItem::Font::SmallBold);
            for (const QStringList &r : rows)
                measureText(i, r.value(i), ReportItem::Font::Cell);
        }
        double sumLeast = 0;
        double sumWanted = 0;
        double sumWeights = 0;
        for (int i = 0; i < n; ++i) {
            sumLeast += least[i];
            sumWanted += wanted[i];
            sumWeights += weights.value(i, 1);
        }
        QList<double> out(n, 0);
        if (sumWanted <= width) {
            for (int i = 0; i < n; ++i)
                out[i] = wanted[i] + (width - sumWanted) * weights.value(i, 1) / sumWeights;
            return out;
        }
        if (sumLeast >= width) {
            for (int i = 0; i < n; ++i)
                out[i] = least[i] * width / sumLeast;
            return out;
        }
        // One cap for all: a column that wants less keeps its texts whole, a longer one wraps at
        // the cap (never below its longest word). The cap is found where the widths fill the room,
        // so that short texts such as forms and ranges are the last to wrap.
        auto filled = [&](double cap) {
            double sum = 0;
            for (int i = 0; i < n; ++i)
                sum += std::clamp(cap, least[i], std::max(least[i], wanted[i]));
            return sum;
        };
        double low = 0;
        double high = *std::max_element(wanted.cbegin(), wanted.cend());
        for (int step = 0; step < 60; ++step) {
            const double mid = (low + high) / 2;
            (filled(mid) > width ? high : low) = mid;
        }
        for (int i = 0; i < n; ++i)
            out[i] = std::clamp(low, least[i], std::max(least[i], wanted[i]));
        // What rounding leaves goes to the widest column.
        double sum = 0;
        for (double w : out)
            sum += w;
        const auto widest = std::max_element(out.begin(), out.end());
        *widest += width - sum;
        return out;
    }

    // Rows turned into columns, in bands as wide as the page allows.
    void across(const ReportBlock &b)
    {
        const int count = int(b.headers.size()) - 1;
        if (count <= 0)
            return;
        const double avail = contentWidth - AcrossLabelWidth;
        // A value may wrap between its words, never inside one.
        double need = AcrossMinColumn;
        for (int i = 1; i <= count; ++i) {
            for (const QString &word : b.headers.at(i).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                need = std::max(need, textWidth(word, ReportItem::Font::SmallBold) + 2 * Pad + 1);
            for (const QStringList &r : b.rows) {
                for (const QString &word : ReportLayout::keepValuesWhole(r.value(i)).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    need = std::max(need, textWidth(word, ReportItem::Font::Cell) + 2 * Pad + 1);
            }
        }
        const int perBand = std::max(1, int(avail / std::min(need, avail)));
        const int bands = (count + perBand - 1) / perBand;
        const int columnsPerBand = (count + bands - 1) / bands;
        const double w = std::max(need, std::min(AcrossMaxColumn, avail / columnsPerBand));
        for (int band = 0; band < bands; ++band) {
            const int first = 1 + band * columnsPerBand;
            const int last = std::min(count, first + columnsPerBand - 1);
            QStringList headers{b.headers.first()};
            QList<double> widths{AcrossLabelWidth};
            for (int i = first; i <= last; ++i) {
                headers << b.headers.at(i);
                widths << w;
            }
            QList<QStringList> rows;
            for (const QStringList &r : b.rows) {
                QStringList line{r.value(0)};
                bool any = false;
                for (int i = first; i <= last; ++i) {
                    line << r.value(i);
                    any = any || !r.value(i).trimmed().isEmpty();
                }
                if (any)
                    rows << line;
            }
            table(headers, {}, rows, true, s.left, 0, widths);
            y += 120;
        }
        y += 40;
    }

    void frame(ReportPage &page, int index, int count)
    {
        QList<ReportItem> own;
        std::swap(current.items, own);
        double top = s.top;
        // A caption that brings its colon keeps its own spacing ("Date :" in French).
        const QString dateText = c.dateLabel.isEmpty() ? c.date
            : c.dateLabel.endsWith(QLatin1Char(':'))   ? c.dateLabel + QLatin1Char(' ') + c.date
                                                       : c.dateLabel + QStringLiteral(": ") + c.date;
        const QString numbers = c.numbers.isEmpty() ? QString()
            : (c.materialLabel.isEmpty() ? c.numbers : c.materialLabel + QLatin1Char(' ') + c.numbers);
        if (index == 0) {
            text(s.left, top, contentWidth, c.title.toUpper(), ReportItem::Font::Caption, Qt::AlignLeft, 1);
            text(s.left, top, contentWidth, dateText, ReportItem::Font::Small, Qt::AlignRight, GreyText);
            top += lineHeight(ReportItem::Font::Caption);
            const QStringList designation = ReportLayout::wrap(c.designation,
                                                               ReportLayout::font(ReportItem::Font::Designation),
                                                               contentWidth);
            text(s.left, top, contentWidth, designation.value(0), ReportItem::Font::Designation);
            top += lineHeight(ReportItem::Font::Designation);
            text(s.left, top, contentWidth, numbers, ReportItem::Font::Numbers, Qt::AlignLeft, GreyText);
            top += lineHeight(ReportItem::Font::Numbers) + 120;
            rule(s.left, top, contentWidth, Rule * 2, 1);
        } else {
            QString left = c.designation;
            if (!numbers.isEmpty())
                left += (left.isEmpty() ? QString() : QStringLiteral("  \u00b7  ")) + numbers;
            text(s.left, top, contentWidth * 0.7, left, ReportItem::Font::SmallBold);
            text(s.left + contentWidth * 0.5, top, contentWidth * 0.5, c.title, ReportItem::Font::Small,
                 Qt::AlignRight, GreyText);
            top += lineHeight(ReportItem::Font::Small) + 60;
            rule(s.left, top, contentWidth, HairLine, 1);
        }
        double foot = s.height - s.bottom - footerHeight + 160;
        rule(s.left, foot, contentWidth, HairLine, GridShade);
        foot += HairLine + 40;
        const QString pageText = (c.pageLabel.isEmpty() ? QString() : c.pageLabel + QLatin1Char(' '))
            + QString::number(index + 1) + QLatin1Char(' ') + c.ofLabel + QLatin1Char(' ') + QString::number(count);
        const double pageWidth = textWidth(pageText, ReportItem::Font::Small) + 200;
        const QStringList note = ReportLayout::wrap(c.note, ReportLayout::font(ReportItem::Font::Small),
                                                    contentWidth - pageWidth);
        double ny = foot;
        for (const QString &l : note.mid(0, 2)) {
            text(s.left, ny, contentWidth - pageWidth, l, ReportItem::Font::Small, Qt::AlignLeft, GreyText);
            ny += lineHeight(ReportItem::Font::Small);
        }
        text(s.left + contentWidth - pageWidth, foot, pageWidth, pageText, ReportItem::Font::Small, Qt::AlignRight);
        // Page frame first, so that reading order is header, body, footer.
        QList<ReportItem> head;
        QList<ReportItem> footer;
        for (const ReportItem &item : std::as_const(current.items))
            (item.rect.top() >= s.height - s.bottom - footerHeight ? footer : head) << item;
        page.items = head + page.items + footer;
        current.items = own;
    }

    const ReportContent &c;
    const ReportPageSetup &s;
    double contentWidth = 0;
    double firstHeaderHeight = 0;
    double otherHeaderHeight = 0;
    double footerHeight = 0;
    double bodyTop = 0;
    double bodyBottom = 0;
    double y = 0;
    int blockIndex = -1;
    int rowIndex = -1;
    ReportPage current;
    QList<ReportPage> pages;
};

} // namespace

QString ReportPage::text() const
{
    QStringList out;
    for (const ReportItem &item : items) {
        if (item.kind == ReportItem::Kind::Text)
            out << item.text;
    }
    return out.join(QLatin1Char('\n'));
}

QFont ReportLayout::font(ReportItem::Font role)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Letters as they are, without the font's ligatures: the PDF's text then says "fi", not "ﬁ",
    // and a search in it finds the words.
    f.setStyleStrategy(QFont::PreferNoShaping);
    int size = 170;
    switch (role) {
    case ReportItem::Font::Body:
        size = 165;
        break;
    case ReportItem::Font::Cell:
        size = 150;
        break;
    case ReportItem::Font::Small:
        size = 140;
        break;
    case ReportItem::Font::Bold:
        size = 165;
        f.setBold(true);
        break;
    case ReportItem::Font::SmallBold:
        size = 140;
        f.setBold(true);
        break;
    case ReportItem::Font::Caption:
        size = 170;
        f.setBold(true);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 6);
        break;
    case ReportItem::Font::Section:
        size = 230;
        f.setBold(true);
        break;
    case ReportItem::Font::Part:
        size = 195;
        f.setBold(true);
        break;
    case ReportItem::Font::Title:
        size = 300;
        f.setBold(true);
        break;
    case ReportItem::Font::Designation:
        size = 440;
        f.setBold(true);
        break;
    case ReportItem::Font::Numbers:
        size = 240;
        break;
    }
    f.setPixelSize(size);
    return f;
}

// Pieces of a word, each the longest run of characters that fits the width (at least one
// character). Each piece is found from the characters' own advances and measured once more, so
// the work grows with the word's length, not with its cube.
static QStringList breakWord(const QString &word, const QFontMetricsF &fm, double width)
{
    QStringList pieces;
    qsizetype pos = 0;
    while (pos < word.size()) {
        auto charLength = [&](qsizetype i) {
            return word.at(i).isHighSurrogate() && i + 1 < word.size() && word.at(i + 1).isLowSurrogate() ? 2 : 1;
        };
        double sum = 0;
        qsizetype end = pos;
        while (end < word.size()) {
            const qsizetype n = charLength(end);
            const double advance = fm.horizontalAdvance(word.mid(end, n));
            if (end > pos && sum + advance > width)
                break;
            sum += advance;
            end += n;
        }
        // Kerning can make the run wider than its characters' sum.
        while (end - pos > charLength(pos) && fm.horizontalAdvance(word.mid(pos, end - pos)) > width)
            end -= word.at(end - 1).isLowSurrogate() && end - 2 > pos ? 2 : 1;
        pieces << word.mid(pos, end - pos);
        pos = end;
    }
    return pieces;
}

QStringList ReportLayout::wrap(const QString &text, const QFont &font, double width)
{
    QStringList out;
    if (text.isEmpty())
        return out;
    const QFontMetricsF fm(font);
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    normal.replace(QLatin1Char('\t'), QLatin1Char(' '));
    for (const QString &paragraph : normal.split(QLatin1Char('\n'))) {
        QString line;
        const QStringList words = paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty()) {
            out << QString();
            continue;
        }
        for (QString word : words) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (fm.horizontalAdvance(candidate) <= width) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty()) {
                out << line;
                line.clear();
            }
            // A word wider than the line is broken where it must be; the rest starts the next line.
            QStringList pieces = breakWord(word, fm, width);
            line = pieces.takeLast();
            out << pieces;
        }
        out << line;
    }
    return out;
}

QString ReportLayout::keepValuesWhole(const QString &text)
{
    // A range ("0.42 - 0.50"), a sign and its number ("< 700") and a number and its unit
    // ("700 MPa") are joined by blanks that do not break.
    static const QRegularExpression range(QStringLiteral("(?<=\\d) +- +(?=[-\\d])"));
    static const QRegularExpression sign(QStringLiteral("(?<=^|[\\s(])(<=|>=|<|>|~|≤|≥) +(?=[-\\d])"));
    static const QRegularExpression unit(QStringLiteral(
        "(?<=\\d) +(?=(?:MPa|GPa|N/mm²|N/mm2|kN|mm|µm|m|°C|K|%|J|HBW?|HRC|HV\\d*|h|min|s|kg/dm3|kg/dm³|g/cm³|"
        "W/\\(m·K\\)|J/\\(kg·K\\)|Ω·mm²/m|×)(?=[\\s),;]|$))"));
    static const QRegularExpression times(QStringLiteral("× +(?=\\d)"));
    if (!text.contains(QLatin1Char(' ')))
        return text;
    QString out = text;
    out.replace(range, QString(NoBreak) + QLatin1Char('-') + NoBreak);
    out.replace(sign, QStringLiteral("\\1") + NoBreak);
    out.replace(unit, QString(NoBreak));
    out.replace(times, QStringLiteral("×") + NoBreak);
    return out;
}

QList<ReportPage> ReportLayout::layout(const ReportContent &content, const ReportPageSetup &setup)
{
    return Layouter(content, setup).run();
}
