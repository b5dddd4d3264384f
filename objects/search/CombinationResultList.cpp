#include "objects/search/CombinationResultList.h"

#include "platform/core/Failure.h"
#include "platform/core/Variant.h"
#include "platform/dao/Recordset.h"

CombinationResultList::Value CombinationResultList::keepUtf8(std::string_view utf8)
{
    Value v;
    v.m_number = qint64(m_texts.size());
    v.m_length = quint32(utf8.size());
    m_texts.append(utf8);
    return v;
}

CombinationResultList::Value CombinationResultList::keep(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return keepUtf8(std::string_view(utf8.constData(), size_t(utf8.size())));
}

CombinationResultList::Value CombinationResultList::keep(const Variant &value)
{
    if (value.type() == Variant::Type::Integer) {
        Value v;
        v.m_number = value.toLongLong();
        v.m_isNumber = true;
        return v;
    }
    return value.isMissing() ? Value() : keep(value.toString());
}

CombinationResultList::Value CombinationResultList::keepTextCell(const Recordset &rs, qint32 row, int column)
{
    std::string_view utf8;
    if (rs.textUtf8(row, column, utf8))
        return keepUtf8(utf8);
    return keep(rs.value(row, column).toStringChecked());
}

QString CombinationResultList::text(const Value &value) const
{
    if (value.m_isNumber)
        return QString::number(value.m_number);
    return QString::fromUtf8(m_texts.data() + value.m_number, qsizetype(value.m_length));
}

void CombinationResultList::Clear()
{
    m_entries = {};
    m_texts = {};
    m_cursor = -1;
}

void CombinationResultList::add(const CombinationResultItemPtr &item)
{
    if (!item)
        return;
    append({keep(item->idSteel), keep(item->IdDesignation), keep(item->IdDesigCountry), keep(item->Designation),
            item->idCountry, item->Order});
}

CombinationResultItemPtr CombinationResultList::Current() const
{
    if (m_cursor <= 0)
        return nullptr;
    if (m_cursor > Count())
        throw Failure(Failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                      QStringLiteral("CombinationResultList"), QStringLiteral("Current"));
    const Entry &e = m_entries[size_t(m_cursor - 1)];
    auto item = std::make_shared<CombinationResultItem>();
    item->idSteel = text(e.idSteel);
    item->IdDesignation = text(e.IdDesignation);
    item->IdDesigCountry = text(e.IdDesigCountry);
    item->Designation = text(e.Designation);
    item->idCountry = e.idCountry;
    item->Order = e.Order;
    return item;
}

void CombinationResultList::MoveFirst()
{
    if (!m_entries.empty())
        m_cursor = 1;
}

void CombinationResultList::MoveLast()
{
    if (!m_entries.empty())
        m_cursor = Count();
}

void CombinationResultList::MoveNext()
{
    if (!m_entries.empty() && m_cursor <= Count())
        ++m_cursor;
}

void CombinationResultList::MovePrevious()
{
    if (!m_entries.empty() && m_cursor > 1)
        --m_cursor;
}

void CombinationResultList::Move(qint32 pos)
{
    if (pos >= 1 && pos <= Count())
        m_cursor = pos;
}
