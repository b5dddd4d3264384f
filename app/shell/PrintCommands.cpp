#include "app/shell/PrintCommands.h"

#include "app/shell/frmMain.h"

// Filled by the printing dialogs; until then the commands do nothing.
void PrintCurrentMaterial(frmMain &) {}
void SetUpPrinter(frmMain &) {}
