#include "objects/LibraryLog.h"

Q_LOGGING_CATEGORY(lcLibrary, "quarvik.library")
