#pragma once

#include <QString>
#include <functional>

class Error;
class frmError;

// Shows one error in the error window, modally, and returns when the user has closed it. The
// busy pointer is taken back first, since callers often fail while it is on. The same failure
// (number and description) coming again before the user asks for something anew (a click or
// Return outside the error window) is not shown again (one damaged file fails many calls alike:
// every part of a page, every key typed); it is logged instead.
void ShowError(const QString &modul, const QString &procedure, qint32 number, const QString &description);
// The library's error record as it arrives with an Error event.
void ShowError(const Error &error);

// Tests replace the modal run: the presenter gets the filled window instead. An empty function
// restores the modal run. Either way the next failure is shown whatever was shown before.
void setErrorWindowPresenter(std::function<void(frmError &)> presenter);
