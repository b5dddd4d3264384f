#pragma once

#include "platform/core/Variant.h"

#include <QString>

// Process-wide helpers of the library, used without creating anything.
class GlobalFunctions
{
public:
    // Display text of a database value: "" for Null (and Empty), otherwise its text without
    // leading and trailing blanks. Never fails.
    static QString CVarStr(const Variant &value);
};
