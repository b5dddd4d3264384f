#pragma once

#include "objects/material/Suppliers.h"

#include <QString>
#include <QtGlobal>
#include <memory>

// One product shape of a steel with the suppliers that deliver the steel in it.
struct ProductShape
{
    qint32 ShapeID = 0;
    QString Shape;
    std::shared_ptr<::Suppliers> Suppliers = std::make_shared<::Suppliers>();
};
