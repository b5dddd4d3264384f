#include "app/browse/DesignationFinder.h"

#include "platform/dao/Recordset.h"
#include "platform/service/WildcardPattern.h"

#include <string_view>

namespace DesignationFinder {

namespace {

// True when the matcher sees the text exactly as stored: no character changes when upper-cased.
bool isOwnSearchForm(std::string_view utf8)
{
    bool ascii = true;
    for (const char ch : utf8) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 'a' && b <= 'z')
            return false;
        if (b >= 0x80)
            ascii = false;
    }
    if (ascii)
        return true;
    const QString s = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    if (s.toUtf8() != QByteArrayView(utf8.data(), qsizetype(utf8.size())) || s.toUpper() != s)
        return false;
    for (const char32_t c : s.toUcs4()) {
        if (WildcardPattern::fold(c) != c)
            return false;
    }
    return true;
}

} // namespace

qint32 findFirstBeginning(const Recordset &rec, int column, const QString &text)
{
    const WildcardPattern pattern(QString(text + QLatin1Char('*')));
    const qint32 count = rec.RecordCount();
    for (qint32 row = 0; row < count; ++row) {
        const Variant v = rec.value(row, column);
        if (v.isNull())
            continue;
        if (pattern.matches(v.toString()))
            return row;
    }
    return -1;
}

Finder::Finder(const std::shared_ptr<Recordset> &rec, int column) : m_rec(rec), m_column(column)
{
    if (rec && !rec->beingRead())
        checkOrder(*rec);
}

bool Finder::searchesByHalves()
{
    if (const std::shared_ptr<Recordset> rec = m_rec.lock(); rec && !m_orderChecked)
        checkOrder(*rec);
    return m_inSearchOrder;
}

void Finder::checkOrder(const Recordset &rec)
{
    m_orderChecked = true;
    const qint32 count = rec.RecordCount();
    std::string_view previous;
    for (qint32 row = 0; row < count; ++row) {
        std::string_view current;
        if (!rec.textUtf8(row, m_column, current) || current < previous || !isOwnSearchForm(current))
            return;
        previous = current;
    }
    m_inSearchOrder = true;
}

bool Finder::isFor(const std::shared_ptr<Recordset> &rec, int column) const
{
    return rec && column == m_column && m_rec.lock() == rec;
}

qint32 Finder::findFirstBeginning(const QString &text)
{
    const std::shared_ptr<Recordset> rec = m_rec.lock();
    if (!rec)
        return -1;
    const QString wildcards = text + QLatin1Char('*');
    if (!m_orderChecked) {
        if (const std::optional<qint32> row = rec->firstMatchWhileRead(m_column, wildcards))
            return *row;
        checkOrder(*rec);
    }
    const WildcardPattern pattern(wildcards);
    const QByteArray prefix = pattern.literalPrefix().toUtf8();
    if (!m_inSearchOrder || prefix.isEmpty())
        return DesignationFinder::findFirstBeginning(*rec, m_column, text);
    // Every row beginning with the prefix lies in one run from the first row not below it.
    const std::string_view wanted(prefix.constData(), size_t(prefix.size()));
    const qint32 count = rec->RecordCount();
    qint32 lo = 0, hi = count;
    std::string_view cell;
    while (lo < hi) {
        const qint32 mid = lo + (hi - lo) / 2;
        rec->textUtf8(mid, m_column, cell);
        if (cell < wanted)
            lo = mid + 1;
        else
            hi = mid;
    }
    for (qint32 row = lo; row < count; ++row) {
        rec->textUtf8(row, m_column, cell);
        if (!cell.starts_with(wanted))
            break;
        if (pattern.matchesUtf8(cell.data(), qsizetype(cell.size())))
            return row;
    }
    return -1;
}

} // namespace DesignationFinder
