#pragma once

#include "platform/core/Log.h"

// The program's category for the failures it passes over (see platform/core/Log.h).
Q_DECLARE_LOGGING_CATEGORY(lcProgram)
