#pragma once

#include "objects/material/Footnotes.h"
#include "objects/material/Properties.h"

#include <QString>
#include <QtGlobal>
#include <memory>

// The property values of one matrix (one standard) and one property type, with the footnotes
// they refer to.
struct PropertyBag
{
    QString Matrix;
    qint32 PropertyType = 0;
    QString PropertyTypeName;
    qint32 Standard_ID = 0;
    QString StandardName;
    QString StandardShortName;
    QString StandardTitle;
    QString StandardDate;
    QString VariantId;
    std::shared_ptr<::Properties> Properties = std::make_shared<::Properties>();
    std::shared_ptr<::Footnotes> Footnotes = std::make_shared<::Footnotes>();
};
