#pragma once

#include "app/shell/IPageSupplier.h"
#include "platform/core/Failure.h"
#include "tests/app/shell/fakes/CallLog.h"

// Records every call of the main window.
class FakeSupplier : public IPageSupplier
{
public:
    using IPageSupplier::IPageSupplier;
    void setMaterialDisplayInfo(MaterialDisplayInfoRef) override
    {
        CallLog::add(this, QStringLiteral("setMaterialDisplayInfo"));
    }
    void setDialogLanguage(DialogLanguageRef) override
    {
        CallLog::add(this, QStringLiteral("setDialogLanguage"));
    }
    void setMaterial(MaterialRef) override
    {
        CallLog::add(this, QStringLiteral("setMaterial"));
    }
    void Clear() override
    {
        CallLog::add(this, QStringLiteral("Clear"));
    }
    void Show() override
    {
        CallLog::add(this, QStringLiteral("Show"));
    }
    void ShowSupplierInfo() override
    {
        CallLog::add(this, QStringLiteral("ShowSupplierInfo"));
    }
};
