#pragma once

#include <QString>
#include <functional>

class Error;
class frmError;

// Shows one error in the error window, modally, and returns when the user has closed it. The
// busy pointer is taken back first, since callers often fail while it is on.
void ShowError(const QString &modul, const QString &procedure, qint32 number, const QString &description);
// The library's error record as it arrives with an Error event.
void ShowError(const Error &error);

// Tests replace the modal run: the presenter gets the filled window instead. An empty function
// restores the modal run.
void setErrorWindowPresenter(std::function<void(frmError &)> presenter);
