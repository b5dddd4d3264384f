#pragma once

#include "objects/material/Material.h"

#include <QList>
#include <QStringList>
#include <memory>
#include <optional>

// The two lists of the property print range dialog without a window: the entries of one kind not
// to print (list 0) and those to print (list 1), each entry in exactly one of them, each list in
// ascending order of the entries' order key.
class PrintRangeModel
{
public:
    enum List : int { NotPrinted = 0, Printed = 1 };

    // `entries`: every entry of the kind, keyed by its id as text; an entry whose id `chosen`
    // holds starts in the list to print.
    PrintRangeModel(const ListItemDictionary &entries, const ListItemDictionary &chosen);

    const QList<ListItemPtr> &items(int list) const { return m_lists[list == Printed ? 1 : 0]; }
    QStringList ids(int list) const;

    // Moves the entries of these ids from list `from` to the other list, which is then sorted.
    // Ids that are no entry, or stand in the other list already, are passed over.
    void move(int from, const QStringList &selectedIds);

    // The selection confirmed: with `all`, an empty selection; otherwise the entries of list 1 in
    // their order, or nothing when the list is empty (the user must choose at least one entry).
    std::optional<std::shared_ptr<ListItemDictionary>> confirm(bool all) const;

    static QString keyOf(const ListItem &item);

private:
    void sort(int list);

    QList<ListItemPtr> m_lists[2];
};
