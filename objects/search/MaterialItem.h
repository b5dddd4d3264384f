#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

// One designation occurrence found by a property search.
struct MaterialItem
{
    QString ID_Steel;
    QString ID_Label;
    qint32 idCountry = 0;
    QString DesignationType;
    qint32 Order = 0;
    QString IdDesigCountry;
    QString Designation;
    QString MaterialNo;
};

using MaterialItemPtr = std::shared_ptr<MaterialItem>;
