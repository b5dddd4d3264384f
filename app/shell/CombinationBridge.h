#pragma once

#include "app/shell/PageTypes.h"

// The main window's calls on the combination builder of the search results, in one place so
// that the window needs not its header. Every function accepts a null builder.
namespace CombinationBridge {

struct Includes
{
    bool designation = false;
    bool composition = false;
    bool extComposition = false;
    bool property = false;
};

// Created and reset.
CombinationResultBuilderRef CreateBuilder();
void ResetBuilder(const CombinationResultBuilderRef &builder);
Includes BuilderIncludes(const CombinationResultBuilderRef &builder);

} // namespace CombinationBridge
