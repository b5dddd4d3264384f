#pragma once

#include <QString>
#include <QtGlobal>

// One standard a steel is listed in, with the documents it replaces and is replaced by.
struct Standard
{
    QString Standard;
    QString StandardType;
    QString StandardTitle;
    QString StandardDate;
    QString StandardReplaces;
    QString StandardReplacedBy;
    QString StandardIntConformity;
    qint32 Standard_ID = 0;
};
