#pragma once

#include "platform/widgets/ListBarItem.h"

#include <memory>
#include <vector>

// A group of a listbar with its items, by 1-based position or by key. Item keys are unique
// across the whole listbar; an empty key is allowed any number of times.
class ListBarGroup
{
public:
    enum IconSizeSetting { Large = 0, Small = 1 };

    const QString &Key() const { return m_key; }
    const QString &Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    int IconSize() const { return m_iconSize; }
    void setIconSize(int size);
    int Index() const;   // 1-based position in the listbar
    ListBar *Bar() const { return m_bar; }

    int Count() const { return int(m_items.size()); }
    ListBarItem *Item(int position) const;            // nullptr when there is none
    ListBarItem *Item(const QString &key) const;
    // Appends an item; a key that the listbar already holds throws Failure 457.
    ListBarItem *Add(const QString &key, const QString &text, const QIcon &large = QIcon(),
                     const QIcon &small = QIcon());
    // A missing item throws Failure 35601.
    void Remove(int position);
    void Remove(const QString &key);
    void Clear();

private:
    friend class ListBar;
    friend class ListBarItem;
    ListBarGroup(ListBar *bar, QString key, QString caption) : m_bar(bar), m_key(std::move(key)), m_caption(std::move(caption)) {}
    int indexOf(const ListBarItem *item) const;

    ListBar *m_bar;
    QString m_key;
    QString m_caption;
    int m_iconSize = Large;
    std::vector<std::unique_ptr<ListBarItem>> m_items;
};

Q_DECLARE_METATYPE(ListBarGroup *)
