#pragma once

#include "objects/material/PropertyBag.h"
#include "platform/core/ExceptionInfo.h"
#include "platform/core/KeyedCollection.h"

#include <QObject>
#include <memory>

class Connection;

// The property bags of a material or of a property search, in the order they were added.
class PropertyBags : public QObject
{
    Q_OBJECT
public:
    explicit PropertyBags(QObject *parent = nullptr);

    // A 1-based position or a key. A missing position or key fails (5).
    std::shared_ptr<PropertyBag> Item(const Variant &vIndex) const { return m_items.itemOrFail(vIndex); }
    int Count() const { return m_items.Count(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // Library-internal. The connection is only kept, never read.
    void Init(std::shared_ptr<Connection> conn);
    void Add(const std::shared_ptr<PropertyBag> &bag);

signals:
    // Part of the public interface; nothing in the library raises it.
    void ThrowException(ExceptionInfoPtr ex);

private:
    KeyedCollection<PropertyBag> m_items;
    std::shared_ptr<Connection> m_connection;
};
