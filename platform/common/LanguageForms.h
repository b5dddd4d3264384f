#pragma once

#include <QString>

class LanguageClass;
class QObject;
class QWidget;

// The window side of the language object: translating a window or page, and the editor of the
// user-defined texts.
//
// Keys of a window: its own caption under the window key, every control under
// "<window key>.<control name>", where the control name is the object name; an element of a
// control array is named "optMode(1)", either as its object name or as the object name "optMode"
// with the dynamic property "controlIndex" = 1. The window key is the dynamic property "formKey"
// when set, else the class name (pages and the two composition instances share their class's keys).
//
// Set by TranslateForm: QLabel and QAbstractButton texts, QGroupBox and QMenu titles, QAction texts
// (separators stay), tabs of a QTabWidget as "<name>.Tab<i>", actions of a QToolBar as
// "<name>.<action key>" (the action's dynamic property "key", else its object name; text and tip),
// and whatever the window registered with CaptionHooks. A key missing from the tables leaves the
// design text in place. Child windows (dialogs) and pages with a "formKey" or a class name
// starting with "uctl" are translated by themselves, not by their host.
namespace LanguageForms {
QString formKey(const QObject *form);
QString controlName(const QObject *control);
void TranslateForm(const LanguageClass &language, QWidget *form);
// Opens the editor of the user-defined texts modally; true when the user saved.
bool EditOwnLanguage(LanguageClass &language, QWidget *parent = nullptr);
}
