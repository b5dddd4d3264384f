#pragma once

#include "app/shell/ShowError.h"
#include "platform/core/Failure.h"

#include <QString>
#include <exception>

// The error trap of a detail page's procedure: a failure goes to the error display under the
// page's name and the procedure's, and the page keeps what it had written. False after a failure.
template <typename Body>
bool trapToErrorDisplay(const QString &modul, const char *procedure, Body &&body)
{
    try {
        body();
        return true;
    } catch (const Failure &f) {
        ShowError(modul, QString::fromLatin1(procedure), f.Number(), f.Description());
    } catch (const std::exception &e) {
        ShowError(modul, QString::fromLatin1(procedure), 0, QString::fromUtf8(e.what()));
    }
    return false;
}
