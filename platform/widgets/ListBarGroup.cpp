#include "platform/widgets/ListBarGroup.h"

#include "platform/core/Failure.h"
#include "platform/widgets/ListBar.h"

void ListBarGroup::setCaption(const QString &caption)
{
    m_caption = caption;
    m_bar->changed();
}

void ListBarGroup::setIconSize(int size)
{
    m_iconSize = size == Small ? Small : Large;
    m_bar->groupReset(this);
}

int ListBarGroup::Index() const
{
    for (int i = 0; i < m_bar->GroupCount(); ++i)
        if (m_bar->Group(i + 1) == this)
            return i + 1;
    return 0;
}

int ListBarGroup::indexOf(const ListBarItem *item) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == item)
            return int(i);
    return -1;
}

ListBarItem *ListBarGroup::Item(int position) const
{
    if (position < 1 || position > Count())
        return nullptr;
    return m_items[size_t(position - 1)].get();
}

ListBarItem *ListBarGroup::Item(const QString &key) const
{
    if (key.isEmpty())
        return nullptr;
    for (const auto &i : m_items)
        if (i->Key() == key)
            return i.get();
    return nullptr;
}

ListBarItem *ListBarGroup::Add(const QString &key, const QString &text, const QIcon &large, const QIcon &small)
{
    if (m_bar->keyTaken(key))
        throw Failure(Failure::KeyAlreadyAssociated,
                      QStringLiteral("Key is not unique in collection: %1").arg(key), QStringLiteral("ListBar"));
    m_items.push_back(std::unique_ptr<ListBarItem>(new ListBarItem(this, key, text)));
    ListBarItem *item = m_items.back().get();
    item->m_large = large;
    item->m_small = small;
    m_bar->changed();
    return item;
}

void ListBarGroup::Remove(int position)
{
    if (position < 1 || position > Count())
        throw Failure(ListBar::ElementNotFound, QStringLiteral("Element not found"), QStringLiteral("ListBar"));
    m_bar->itemRemoved(m_items[size_t(position - 1)].get());
    m_items.erase(m_items.begin() + (position - 1));
    m_bar->changed();
}

void ListBarGroup::Remove(const QString &key)
{
    ListBarItem *item = Item(key);
    if (!item)
        throw Failure(ListBar::ElementNotFound, QStringLiteral("Element not found: %1").arg(key),
                      QStringLiteral("ListBar"));
    Remove(item->Index());
}

void ListBarGroup::Clear()
{
    for (const auto &i : m_items)
        m_bar->itemRemoved(i.get());
    m_items.clear();
    m_bar->changed();
}
