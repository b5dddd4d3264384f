#include "objects/search/CombinationResultList.h"

#include "platform/core/Failure.h"
#include "platform/core/Variant.h"

CombinationResultList::Id CombinationResultList::Id::of(const Variant &value)
{
    Id id;
    if (value.type() == Variant::Type::Integer) {
        id.m_number = value.toLongLong();
        id.m_isNumber = true;
    } else if (!value.isMissing()) {
        id.m_text = value.toString();
    }
    return id;
}

void CombinationResultList::Clear()
{
    m_entries.clear();
    m_cursor = -1;
}

void CombinationResultList::add(const CombinationResultItemPtr &item)
{
    if (!item)
        return;
    append({Id(item->idSteel), Id(item->IdDesignation), Id(item->IdDesigCountry), item->Designation,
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
    item->idSteel = e.idSteel.toString();
    item->IdDesignation = e.IdDesignation.toString();
    item->IdDesigCountry = e.IdDesigCountry.toString();
    item->Designation = e.Designation;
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
