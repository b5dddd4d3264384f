#include "objects/search/CombinationResultList.h"

#include "platform/core/Failure.h"

void CombinationResultList::Clear()
{
    m_items.clear();
    m_cursor = -1;
}

void CombinationResultList::add(const CombinationResultItemPtr &item)
{
    if (item)
        m_items.push_back(item);
}

CombinationResultItemPtr CombinationResultList::Current() const
{
    if (m_cursor <= 0)
        return nullptr;
    if (m_cursor > Count())
        throw Failure(Failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                      QStringLiteral("CombinationResultList"), QStringLiteral("Current"));
    return m_items[size_t(m_cursor - 1)];
}

void CombinationResultList::MoveFirst()
{
    if (!m_items.empty())
        m_cursor = 1;
}

void CombinationResultList::MoveLast()
{
    if (!m_items.empty())
        m_cursor = Count();
}

void CombinationResultList::MoveNext()
{
    if (!m_items.empty() && m_cursor <= Count())
        ++m_cursor;
}

void CombinationResultList::MovePrevious()
{
    if (!m_items.empty() && m_cursor > 1)
        --m_cursor;
}

void CombinationResultList::Move(qint32 pos)
{
    if (pos >= 1 && pos <= Count())
        m_cursor = pos;
}
