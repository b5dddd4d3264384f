#include "platform/common/CompositionSearchItems.h"

std::shared_ptr<CompositionSearchItem> CompositionSearchItems::Add(const QString &element, const QString &minimum,
                                                                   const QString &maximum, const QString &value,
                                                                   const QString &value5, const QString &value6,
                                                                   qint32 method, const QString &sortKey)
{
    return m_items.add(std::make_shared<CompositionSearchItem>(element, minimum, maximum, value, value5, value6,
                                                               method, sortKey));
}

std::shared_ptr<CompositionSearchItem> CompositionSearchItems::Item(int index) const
{
    return m_items.itemOrFail(Variant(index));
}
