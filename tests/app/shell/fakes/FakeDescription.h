#pragma once

#include "app/shell/IPageDescription.h"
#include "platform/core/Failure.h"
#include "tests/app/shell/fakes/CallLog.h"

// Records every call of the main window.
class FakeDescription : public IPageDescription
{
public:
    using IPageDescription::IPageDescription;
    void setMaterialDisplayInfo(MaterialDisplayInfoRef) override
    {
        CallLog::add(this, QStringLiteral("setMaterialDisplayInfo"));
    }
    void setDialogLanguage(DialogLanguageRef) override
    {
        CallLog::add(this, QStringLiteral("setDialogLanguage"));
    }
};
