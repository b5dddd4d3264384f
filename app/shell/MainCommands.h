#pragma once

#include <QString>
#include <QtGlobal>
#include <qnamespace.h>

// What a menu item or a toolbar button of the main window does, as one table: the menus by
// their item index, the toolbar by button key and the view shown (a MainView::View). The window carries
// the commands out (frmMainCommands.cpp); the table itself needs no window.
namespace MainCommands {

enum class Command {
    None,
    LoadAnalysis,             // the visible composition page loads an analysis file
    SaveAnalysis,             // ... and saves one
    SearchComposition,        // ... and searches exactly
    SearchSelection,          // the selection page looks up its search text
    SearchProperty,           // the property search runs a normal search
    ExportSupplierAddresses,  // supplier addresses of the current material into a control file
    PrinterSetup,
    Print,
    Exit,
    ForgetMaterial,           // the toolbar's NEW and File > New
    Options,
    About,
    Users,
    Help,                     // help on the focused page
    HelpContents,
    Readme,
    AddFavorite,
    RemoveFavorite,
};

enum class Menu { Datei, Optionen, Favoriten, Hilfe };

Command menuCommand(Menu menu, int index);
Command toolbarCommand(const QString &key, qint32 view);
// The command's name as a test or a log line shows it ("ExportSupplierAddresses").
QString name(Command command);

// The shift state of a key as the window's key handler takes it: 1 Shift, 2 Ctrl, 4 Alt, added.
int shiftState(Qt::KeyboardModifiers modifiers);
// The window's own keys, held with Ctrl and Shift (shift state 3): I shows the counts, S brings
// the result-combination window, P names the data folder. Any other key so held belongs to the
// control that has the focus (Ctrl+Shift+Z is redo in a text box).
bool isWindowKey(int keyCode, int shift);

} // namespace MainCommands
