#include "platform/widgets/ListBarItem.h"

#include "platform/widgets/ListBar.h"

void ListBarItem::setText(const QString &text)
{
    m_text = text;
    m_group->m_bar->changed();
}

void ListBarItem::setIconLarge(const QIcon &icon)
{
    m_large = icon;
    m_group->m_bar->changed();
}

void ListBarItem::setIconSmall(const QIcon &icon)
{
    m_small = icon;
    m_group->m_bar->changed();
}

int ListBarItem::Index() const
{
    return m_group->indexOf(this) + 1;
}
