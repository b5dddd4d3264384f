#include "app/shell/PrintRangeModel.h"

#include "platform/widgets/NumericKeySort.h"

#include <QSet>

QString PrintRangeModel::keyOf(const ListItem &item)
{
    return item.Id().toInvariantString();
}

PrintRangeModel::PrintRangeModel(const ListItemDictionary &entries, const ListItemDictionary &chosen)
{
    for (const ListItemPtr &entry : entries)
        m_lists[chosen.containsKey(keyOf(*entry)) ? 1 : 0].append(entry);
    sort(0);
    sort(1);
}

QStringList PrintRangeModel::ids(int list) const
{
    QStringList out;
    for (const ListItemPtr &item : items(list))
        out << keyOf(*item);
    return out;
}

void PrintRangeModel::move(int from, const QStringList &selectedIds)
{
    const int source = from == Printed ? 1 : 0;
    const int target = 1 - source;
    const QSet<QString> wanted(selectedIds.cbegin(), selectedIds.cend());
    QList<ListItemPtr> staying;
    for (const ListItemPtr &item : std::as_const(m_lists[source])) {
        if (wanted.contains(keyOf(*item)))
            m_lists[target].append(item);
        else
            staying.append(item);
    }
    m_lists[source] = staying;
    sort(target);
}

std::optional<std::shared_ptr<ListItemDictionary>> PrintRangeModel::confirm(bool all) const
{
    auto chosen = std::make_shared<ListItemDictionary>();
    if (all)
        return chosen;
    for (const ListItemPtr &item : m_lists[1])
        chosen->addKeyed(keyOf(*item), item);
    if (chosen->Count() == 0)
        return std::nullopt;
    return chosen;
}

void PrintRangeModel::sort(int list)
{
    QStringList keys;
    for (const ListItemPtr &item : std::as_const(m_lists[list]))
        keys << QString::number(item->Order());
    QList<ListItemPtr> sorted;
    for (int pos : NumericKeySort::order(keys))
        sorted.append(m_lists[list].at(pos));
    m_lists[list] = sorted;
}
