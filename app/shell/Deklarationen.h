#pragma once

#include "platform/dao/Recordset.h"

#include <QPointer>
#include <QString>
#include <memory>

class frmMain;
class LanguageClass;

// The program's process-wide variables.
// True from the start of Main until the main window has loaded: start-up progress is relayed
// to the splash window only meanwhile.
extern bool gStartingUp;
// The one main window, from its creation until its shutdown.
extern QPointer<frmMain> gMainWindow;
// The language object of the library's Application, shared by the whole program.
extern std::shared_ptr<LanguageClass> gLanguage;
// The designation list of the selection page.
extern RecordsetPtr gMaterialList;
// The help of the interface language: the folder of its pages, one per help context.
extern QString gHelpFile;
