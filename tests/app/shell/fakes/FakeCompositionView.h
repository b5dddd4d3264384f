#pragma once

#include "app/shell/IPageCompositionView.h"
#include "platform/core/Failure.h"
#include "tests/app/shell/fakes/CallLog.h"

// Records every call of the main window.
class FakeCompositionView : public IPageCompositionView
{
public:
    using IPageCompositionView::IPageCompositionView;
    void setDialogLanguage(DialogLanguageRef) override
    {
        CallLog::add(this, QStringLiteral("setDialogLanguage"));
    }
    void setMaterial(MaterialRef m) override
    {
        CallLog::add(this, QStringLiteral("setMaterial"));
        material = m;
    }
    void Clear() override
    {
        CallLog::add(this, QStringLiteral("Clear"));
        if (failOnClear) throw Failure(Failure::SqlError, QStringLiteral("grid"));
    }
    void Show() override
    {
        CallLog::add(this, QStringLiteral("Show"));
    }
    MaterialRef material;
    bool failOnClear = false;
};
