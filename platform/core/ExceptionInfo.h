#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

// The common component's exception record, carried by ManagerException and ThrowException.
struct ExceptionInfo
{
    qint32 Number = 0;
    QString Modul;
    QString Procedure;
    QString Description;
};
using ExceptionInfoPtr = std::shared_ptr<ExceptionInfo>;
