#pragma once

#include "app/shell/IResultCombination.h"
#include "platform/core/Failure.h"
#include "tests/app/shell/fakes/CallLog.h"

// Records every call of the main window.
class FakeResultCombination : public IResultCombination
{
public:
    using IResultCombination::IResultCombination;
    void setApplication(ApplicationRef) override
    {
        CallLog::add(this, QStringLiteral("setApplication"));
    }
    void setDialogLanguage(DialogLanguageRef) override
    {
        CallLog::add(this, QStringLiteral("setDialogLanguage"));
    }
    void setCombinationResultBuilder(CombinationResultBuilderRef) override
    {
        CallLog::add(this, QStringLiteral("setCombinationResultBuilder"));
    }
    void CloseDialog() override
    {
        CallLog::add(this, QStringLiteral("CloseDialog"));
    }
};
