#pragma once

#include "objects/material/Designations.h"

#include <QString>
#include <QtGlobal>
#include <memory>

// One supplier entry of a steel; Number runs per supplier (1 for its first entry).
struct Supplier
{
    qint32 Supplier_ID = 0;
    qint32 Number = 0;
    QString Name;
    QString Name2;
    QString Address;
    QString CountrySymbol;
    std::shared_ptr<Designations> Tradenames = std::make_shared<Designations>();
};
