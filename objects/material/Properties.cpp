#include "objects/material/Properties.h"

void Properties::Add(const std::shared_ptr<Property> &property)
{
    m_items.add(property);
}
