#pragma once

#include "platform/common/CompositionSearchItem.h"
#include "platform/core/KeyedCollection.h"

#include <memory>

// The query rows of a composition search, in the order they were added.
class CompositionSearchItems
{
public:
    enum Method { Inside = 0, Outside = 1 };

    std::shared_ptr<CompositionSearchItem> Add(const QString &element, const QString &minimum, const QString &maximum,
                                               const QString &value, const QString &value5, const QString &value6,
                                               qint32 method, const QString &sortKey);
    int Count() const { return m_items.Count(); }
    // 1-based; fails with 5 outside 1 .. Count.
    std::shared_ptr<CompositionSearchItem> Item(int index) const;

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    KeyedCollection<CompositionSearchItem> m_items;
};

using CompositionSearchItemsPtr = std::shared_ptr<CompositionSearchItems>;
