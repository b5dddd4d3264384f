#pragma once

#include "platform/core/Variant.h"

#include <QString>

class Dictionary;
class QComboBox;
class QPaintDevice;
class QWidget;

// Window utilities shared by the main window and the pages.
namespace Allgemein {

// Makes the printer of that name the one this program prints on; the machine's default printer
// is never touched. A name no printer has gives the message "Cannot Redirect Printer" and false.
// "|" in the name stands for "\".
bool SetDefaultPrinter(const QString &printerName);
// The printer the program prints on: the one chosen last, else the machine's default printer.
QString CurrentPrinterName();

// 0.75 on a 120-dpi (large-font) screen, 1.0 on any other.
double FontScaleFactorForDpi(int dpiY);
// The factor for the vertical resolution of a window (or any paint device); without one, for the
// screen resolution the program was started with.
double GetFontScaleFactor(const QPaintDevice *device = nullptr);
// Multiplies the control's font size, and the height of most kinds of control, by the factor.
void ScaleControlFont(QWidget *control, double factor);
// The same for several controls, each from the font it has before any of them changes: a frame
// scaled first hands its smaller font down, and the controls inside would shrink twice.
void ScaleControlFonts(const QList<QWidget *> &controls, double factor);
// Every control of the page once. A control that set its own font already (one that scales
// itself) is left alone, with all that lies inside it.
void ScalePageFonts(QWidget *page, double factor);

// Creates the window's native resources without showing it.
void LoadForm(QWidget *form);
// Closes the window and deletes it once control returns to the event loop.
void UnloadForm(QWidget *form);

// Clears the combo box and fills it from the dictionary: text CVarStr(item), item data the key as
// a 32-bit number; a first entry (and its item data) when given (not Empty). Selects entry 0 when
// there is one. A key that is no 32-bit number goes to ShowError("Allgemein", "fillCombo"), the
// entries added before it stay.
void fillCombo(QComboBox *combo, const Dictionary &dict, const Variant &firstItem = Variant(),
               const Variant &firstItemData = Variant());

// Lets what is pending be drawn and the timers run in the middle of an action. The user's keys and
// clicks wait until the action is done and the event loop takes them: they never re-enter an action
// half done.
void DoEvents();

// A cell editor's width from its column's width: 37 less, never below 0.
qint32 WidthLessMargin(qint32 width);

} // namespace Allgemein
