#pragma once

#include "platform/core/Variant.h"
#include "platform/service/ManagerBase.h"

class DesignationManager : public ManagerBase
{
    Q_OBJECT
public:
    explicit DesignationManager(QObject *parent = nullptr) : ManagerBase(QStringLiteral("DesignationManager"), parent) {}

    // The first material number of the steel among its designations in that country (by the
    // occurrence's order); empty when it has none there.
    QString GetTop1MaterialNumber(const DatabasePtr &db, const Variant &steelId, qint32 countryId);
};
