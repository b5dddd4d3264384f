#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

class QDialog;
class QHBoxLayout;
class QPushButton;

// Runs one of the window's own dialogs modally, centred on its owner in the size of its contents,
// and returns its result. Tests replace the modal run: the presenter gets the dialog, works it
// like a user and returns the result. An empty function restores the modal run.
int execModal(QDialog &dialog);
void setModalPresenter(std::function<int(QDialog &)> presenter);

// A button of a dialog's foot row, named for the language tables; the first of a row is the default.
QPushButton *dialogButton(QDialog *dialog, const char *name, const QString &caption);
// The foot row: the buttons on the right, in the order given.
QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons);
