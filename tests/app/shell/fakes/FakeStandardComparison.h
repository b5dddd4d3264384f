#pragma once

#include "app/shell/IPageStandardComparison.h"
#include "platform/core/Failure.h"
#include "tests/app/shell/fakes/CallLog.h"

// Records every call of the main window.
class FakeStandardComparison : public IPageStandardComparison
{
public:
    using IPageStandardComparison::IPageStandardComparison;
    void setApplicationClass(ApplicationRef) override
    {
        CallLog::add(this, QStringLiteral("setApplicationClass"));
    }
    void setDialogLanguage(DialogLanguageRef) override
    {
        CallLog::add(this, QStringLiteral("setDialogLanguage"));
    }
    void setMaterial(MaterialRef) override
    {
        CallLog::add(this, QStringLiteral("setMaterial"));
    }
    void setStatusBarText(const QString &text) override
    {
        CallLog::add(this, QStringLiteral("setStatusBarText(") + text + QStringLiteral(")"));
    }
    void Show() override
    {
        CallLog::add(this, QStringLiteral("Show"));
        if (failOnShow) throw Failure(Failure::SqlError, QStringLiteral("grid"));
    }
    bool failOnShow = false;
};
