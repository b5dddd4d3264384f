#pragma once

#include "platform/service/ManagerBase.h"

class InfoManager : public ManagerBase
{
    Q_OBJECT
public:
    explicit InfoManager(QObject *parent = nullptr) : ManagerBase(QStringLiteral("InfoManager"), parent) {}

    // The version of the data-service component, "major.minor.revision" as "6.00.0000".
    QString Version();
};
