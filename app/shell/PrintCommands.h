#pragma once

class frmMain;

// The two print commands of the main window, kept out of the window itself. The window calls them
// only with a current material; each shows its own messages.

// File > Print: the print settings of the data sheet of the window's current material, from which
// the user previews or prints it.
void PrintCurrentMaterial(frmMain &window);
// File > Printer set-up: chooses the printer the program prints on (never the machine's default).
void SetUpPrinter(frmMain &window);
