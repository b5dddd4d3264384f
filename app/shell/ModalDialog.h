#pragma once

#include <functional>

class QDialog;

// Runs one of the window's own dialogs modally and returns its result. Tests replace the modal
// run: the presenter gets the dialog, works it like a user and returns the result. An empty
// function restores the modal run.
int execModal(QDialog &dialog);
void setModalPresenter(std::function<int(QDialog &)> presenter);
