#include "app/shell/ProgramLog.h"

Q_LOGGING_CATEGORY(lcProgram, "quarvik.program")
