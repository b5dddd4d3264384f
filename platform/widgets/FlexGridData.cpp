#include "platform/widgets/FlexGridData.h"

Qt::Alignment flexToQtAlignment(int code)
{
    switch (code) {
    case flexAlignLeftTop: return Qt::AlignLeft | Qt::AlignTop;
    case flexAlignLeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
    case flexAlignLeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
    case flexAlignCenterTop: return Qt::AlignHCenter | Qt::AlignTop;
    case flexAlignCenterCenter: return Qt::AlignCenter;
    case flexAlignCenterBottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case flexAlignRightTop: return Qt::AlignRight | Qt::AlignTop;
    case flexAlignRightCenter: return Qt::AlignRight | Qt::AlignVCenter;
    case flexAlignRightBottom: return Qt::AlignRight | Qt::AlignBottom;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

void FlexGridData::setRowCount(int n)
{
    m_rows.resize(size_t(std::max(0, n)));
}

void FlexGridData::setColCount(int n)
{
    m_columns.resize(size_t(std::max(0, n)));
    for (auto &r : m_rows) {
        if (!r)
            continue;
        if (r->text.size() > size_t(n))
            r->text.resize(size_t(n));
        if (r->styles && r->styles->size() > size_t(n))
            r->styles->resize(size_t(n));
    }
}

FlexRow &FlexGridData::ensureRow(int r)
{
    auto &p = m_rows[size_t(r)];
    if (!p)
        p = std::make_unique<FlexRow>();
    return *p;
}

QString FlexGridData::text(int r, int c) const
{
    const FlexRow *p = row(r);
    if (!p || size_t(c) >= p->text.size())
        return QString();
    return p->text[size_t(c)];
}

void FlexGridData::setText(int r, int c, const QString &s)
{
    FlexRow &p = ensureRow(r);
    if (p.text.size() <= size_t(c))
        p.text.resize(m_columns.size());
    p.text[size_t(c)] = s;
    p.filled = true;
}

const FlexCellStyle *FlexGridData::style(int r, int c) const
{
    const FlexRow *p = row(r);
    if (!p || !p->styles || size_t(c) >= p->styles->size())
        return nullptr;
    return &(*p->styles)[size_t(c)];
}

FlexCellStyle &FlexGridData::ensureStyle(int r, int c)
{
    FlexRow &p = ensureRow(r);
    if (!p.styles)
        p.styles = std::make_unique<std::vector<FlexCellStyle>>();
    if (p.styles->size() <= size_t(c))
        p.styles->resize(m_columns.size());
    return (*p.styles)[size_t(c)];
}

void FlexGridData::clearCells()
{
    for (auto &p : m_rows) {
        if (!p)
            continue;
        if (p->heightTwips < 0 && !p->merge) {
            p.reset();
            continue;
        }
        p->text.clear();
        p->styles.reset();
        p->filled = false;
    }
}

void FlexGridData::insertRow(int r)
{
    m_rows.insert(m_rows.begin() + r, nullptr);
}

void FlexGridData::removeRow(int r)
{
    m_rows.erase(m_rows.begin() + r);
}

void FlexGridData::permute(int first, const std::vector<int> &order)
{
    std::vector<std::unique_ptr<FlexRow>> moved(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        moved[i] = std::move(m_rows[size_t(first + order[i])]);
    for (size_t i = 0; i < order.size(); ++i)
        m_rows[size_t(first) + i] = std::move(moved[i]);
}
