#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

// One designation occurrence in the combined result.
struct CombinationResultItem
{
    QString idSteel;
    QString IdDesignation;
    QString IdDesigCountry;
    qint32 idCountry = 0;
    QString Designation;
    qint32 Order = 0;
};

using CombinationResultItemPtr = std::shared_ptr<CombinationResultItem>;
