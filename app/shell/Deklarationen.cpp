#include "app/shell/Deklarationen.h"

#include "app/shell/frmMain.h"
#include "platform/common/LanguageClass.h"

bool gStartingUp = false;
QPointer<frmMain> gMainWindow;
std::shared_ptr<LanguageClass> gLanguage;
RecordsetPtr gMaterialList;
QString gHelpFile;
