#include "objects/search/MaterialItems.h"

void MaterialItems::Add(const MaterialItemPtr &item)
{
    if (item && !m_items.containsKey(item->IdDesigCountry))
        m_items.addKeyed(item->IdDesigCountry, item);
}
