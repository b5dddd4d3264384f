#pragma once

#include "app/shell/IResultCombination.h"

// Stands in for the result-combination window until it exists.
class PlaceholderResultCombination : public IResultCombination
{
public:
    using IResultCombination::IResultCombination;
    void setApplication(ApplicationRef) override {}
    void setDialogLanguage(DialogLanguageRef) override {}
    void setCombinationResultBuilder(CombinationResultBuilderRef) override {}
    void CloseDialog() override { close(); }
};
