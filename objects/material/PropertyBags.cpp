#include "objects/material/PropertyBags.h"

PropertyBags::PropertyBags(QObject *parent) : QObject(parent)
{
}

void PropertyBags::Init(std::shared_ptr<Connection> conn)
{
    m_connection = std::move(conn);
}

void PropertyBags::Add(const std::shared_ptr<PropertyBag> &bag)
{
    m_items.add(bag);
}
