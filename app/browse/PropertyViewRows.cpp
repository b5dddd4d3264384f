#include "app/browse/PropertyViewRows.h"

#include "app/shell/ValueRange.h"
#include "objects/material/PropertyBag.h"
#include "platform/widgets/FlexGridData.h"

#include <QRegularExpression>

namespace PropertyViewRows {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString DegreesCelsius = QStringLiteral("°C");

// Follows the grid as the rows are added: `count` is always the grid's row count and the row
// being written is count - 1, so the thresholds below read as they do on the grid itself.
class Block
{
public:
    Block(int rowCount) : m_first(rowCount - 1), m_rows(1) {}

    int count() const { return m_first + int(m_rows.size()); }
    void add() { m_rows.emplace_back(); }
    Row &at(int gridRow) { return m_rows[size_t(gridRow - m_first)]; }
    Row &last() { return m_rows.back(); }
    void merged(int gridRow, RowKind kind, const QString &text)
    {
        Row &row = at(gridRow);
        row.kind = kind;
        row.text = text;
    }
    std::vector<Row> take() { return std::move(m_rows); }

private:
    int m_first;
    std::vector<Row> m_rows;
};

// The type row and the standard's name and title; returns the blank row below them.
int standardHeadlines(Block &block, int row, const PropertyBag &bag)
{
    block.merged(row, RowKind::PropertyType, bag.PropertyTypeName);
    if (!bag.StandardName.isEmpty()) {
        block.add();
        block.merged(++row, RowKind::Standard, bag.StandardName);
    }
    if (!bag.StandardTitle.isEmpty()) {
        block.add();
        block.merged(++row, RowKind::Standard, bag.StandardTitle);
    }
    block.add();
    return row + 1;
}

// A headline stands over exactly the columns that some property of the bag fills.
int columnHeadlines(Block &block, int row, const PropertyBag &bag, const Texts &texts)
{
    block.add();
    Row &headline = block.at(++row);
    headline.kind = RowKind::Headline;
    for (const auto &p : *bag.Properties) {
        if (!p->Metrics_min.isMissing() || !p->Metrics_max.isMissing())
            headline.cells[ColDimension] = texts.dimension;
        if (!p->Value_min.isMissing() || !p->Value_max.isMissing())
            headline.cells[ColValue] = texts.value;
        if (!p->Specimen.isEmpty())
            headline.cells[ColSpecimen] = texts.specimen;
        if (!p->Temp_min.isMissing() || !p->Temp_max.isMissing())
            headline.cells[ColTestTemperature] = texts.testTemperature;
        if (!p->Cooling.isEmpty())
            headline.cells[ColCooling] = texts.cooling;
        if (!p->Duration_min.isMissing() || !p->Duration_max.isMissing())
            headline.cells[ColDuration] = texts.duration;
    }
    block.add();
    return row + 2;
}

QString statusHeading(const Property &p, const Texts &texts)
{
    if (p.StatusTemp_min.isMissing() && p.StatusTemp_max.isMissing())
        return p.Status;
    return p.Status + QLatin1Char(' ') + texts.at + QLatin1Char(' ')
        + FormatValueRange(p.StatusTemp_min, p.StatusTemp_max, DegreesCelsius);
}

void dataCells(Row &row, const Property &p)
{
    row.kind = RowKind::Data;
    row.cells[ColDimension] = FormatValueRange(p.Metrics_min, p.Metrics_max, QStringLiteral("mm"));
    // The value's unit stands in a column of its own, so the value range is written without one.
    const QString value = FormatValueRange(p.Value_min, p.Value_max, QString());
    if (!value.isEmpty()) {
        row.cells[ColValue] = value;
        row.cells[ColUnit] = p.Unit;
    }
    row.cells[ColSpecimen] = p.Specimen;
    row.cells[ColTestTemperature] = FormatValueRange(p.Temp_min, p.Temp_max, DegreesCelsius);
    row.cells[ColCooling] = p.Cooling;
    row.cells[ColDuration] = FormatValueRange(p.Duration_min, p.Duration_max, QString());
    row.cells[ColDurationUnit] = p.DurationUnit;
    row.cells[ColClassification] = p.Classification;

    if (p.FootnoteReferences && p.FootnoteReferences->Count() > 0) {
        QStringList symbols;
        for (const auto &reference : *p.FootnoteReferences)
            symbols << reference->Symbol;
        row.cells[ColFootnotes] = symbols.join(CrLf);
        row.footnoteLines = int(symbols.size());
        row.footnotesByReference = true;
    } else if (!p.Footnote_Symbol.isEmpty()) {
        row.cells[ColFootnotes] = p.Footnote_Symbol;
        row.footnoteLines = int(p.Footnote_Symbol.split(CrLf).size());
    }
}

} // namespace

bool Row::isMerged() const
{
    return kind != RowKind::Blank && kind != RowKind::Headline && kind != RowKind::Data;
}

std::vector<Row> blockRows(const PropertyBag &bag, int rowCount, const Texts &texts)
{
    Block block(std::max(1, rowCount));
    columnHeadlines(block, standardHeadlines(block, block.count() - 1, bag), bag, texts);

    // A value without a form or condition in a bag where others have one would otherwise stand
    // under the heading of the rows above it; it gets a heading of its own that says so.
    bool anyForm = false;
    bool anyStatus = false;
    for (const auto &property : *bag.Properties) {
        anyForm = anyForm || !property->FORM.isEmpty();
        anyStatus = anyStatus || !property->Status.isEmpty();
    }

    QString lastForm;
    QString lastStatus;
    QString lastName;
    for (const auto &property : *bag.Properties) {
        const Property &p = *property;
        const QString form = p.FORM.isEmpty() && anyForm ? texts.noForm : p.FORM;
        const bool noStatus = p.Status.isEmpty() && (!anyStatus || texts.noStatus.isEmpty());
        if (form.isEmpty()) {
            lastForm.clear();
        } else if (form != lastForm) {
            if (block.count() > 3)
                block.add();
            lastForm = form;
            block.merged(block.count() - 1, RowKind::Form, form);
            if (noStatus)
                block.add();
            lastStatus.clear();
            lastName.clear();
        }

        if (noStatus) {
            lastStatus.clear();
        } else {
            const QString heading = p.Status.isEmpty() ? texts.noStatus : statusHeading(p, texts);
            if (heading != lastStatus) {
                if (block.count() > 4)
                    block.add();
                lastStatus = heading;
                block.merged(block.count() - 1, RowKind::Status, heading);
                block.add();
                lastName.clear();
            }
        }

        if (p.Name.isEmpty()) {
            lastName.clear();
        } else if (p.Name != lastName) {
            lastName = p.Name;
            block.merged(block.count() - 1, RowKind::Name, p.Name);
            block.add();
        }

        dataCells(block.last(), p);
        block.add();
    }

    for (const auto &footnote : *bag.Footnotes) {
        block.add();
        block.last().kind = RowKind::Footnote;
        block.last().text = footnote->Symbol + QLatin1Char(' ') + footnote->Footnote;
    }
    // A blank row, then the row in which the next bag's block begins.
    block.add();
    block.add();
    return block.take();
}

std::vector<Row> rows(const std::vector<std::shared_ptr<PropertyBag>> &bags, const Texts &texts)
{
    std::vector<Row> all(1);
    for (const auto &bag : bags) {
        if (!bag)
            continue;
        std::vector<Row> block = blockRows(*bag, int(all.size()), texts);
        all.pop_back();
        all.insert(all.end(), std::make_move_iterator(block.begin()), std::make_move_iterator(block.end()));
    }
    return all;
}

Look lookOf(RowKind kind)
{
    constexpr quint32 White = 0xFFFFFF;
    constexpr quint32 Black = 0;
    switch (kind) {
    case RowKind::PropertyType: return {White, Black, true};
    case RowKind::Standard: return {0x8000000D, White, true};
    case RowKind::Form:
    case RowKind::Status: return {0x8000000F, Black, true};
    case RowKind::Name: return {0xE0E0E0, Black, true};
    default: return {White, Black, false};
    }
}

int alignmentOf(RowKind kind, int column)
{
    if (kind == RowKind::Headline) {
        switch (column) {
        case ColDimension:
        case ColSpecimen:
        case ColDuration: return flexAlignRightTop;
        default: return flexAlignLeftTop;
        }
    }
    if (kind == RowKind::Data) {
        switch (column) {
        case ColUnit:
        case ColTestTemperature:
        case ColCooling:
        case ColFootnotes:
        case ColSpacer:
        case ColFiller: return flexAlignLeftTop;
        default: return flexAlignRightTop;
        }
    }
    return flexAlignLeftCenter;
}

QString mergedText(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("[ \\t]*(\\r\\n|\\r|\\n)+[ \\t]*"));
    QString shown = text;
    shown.replace(lineBreak, QStringLiteral(" "));
    return shown;
}

int wrappedLineCount(const QString &text, int width, const std::function<int(const QString &)> &textWidth)
{
    if (width <= 0)
        return 1;
    const QStringList words = mergedText(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int lines = 1;
    QString line;
    for (const QString &word : words) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || textWidth(longer) <= width) {
            line = longer;
        } else {
            ++lines;
            line = word;
        }
    }
    return lines;
}

} // namespace PropertyViewRows
