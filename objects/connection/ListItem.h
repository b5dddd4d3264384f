#pragma once

#include "platform/core/Variant.h"

#include <QString>
#include <QtGlobal>
#include <memory>

// A small display record: the key of a listed thing, the text shown for it and its position.
class ListItem
{
public:
    Variant Id() const { return m_id; }
    QString Designation() const { return m_designation; }
    qint32 Order() const { return m_order; }

    // library-internal
    void setId(const Variant &id) { m_id = id; }
    void setDesignation(const QString &designation) { m_designation = designation; }
    void setOrder(qint32 order) { m_order = order; }

private:
    Variant m_id;
    QString m_designation;
    qint32 m_order = 0;
};

using ListItemPtr = std::shared_ptr<ListItem>;
