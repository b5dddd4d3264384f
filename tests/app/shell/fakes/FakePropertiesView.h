#pragma once

#include "app/shell/IPagePropertiesView.h"
#include "platform/core/Failure.h"
#include "tests/app/shell/fakes/CallLog.h"

// Records every call of the main window.
class FakePropertiesView : public IPagePropertiesView
{
public:
    using IPagePropertiesView::IPagePropertiesView;
    void setDialogLanguage(DialogLanguageRef) override
    {
        CallLog::add(this, QStringLiteral("setDialogLanguage"));
    }
    void setMaterial(MaterialRef) override
    {
        CallLog::add(this, QStringLiteral("setMaterial"));
    }
    void SetHelpContextId(int id) override
    {
        CallLog::add(this, QStringLiteral("SetHelpContextId(") + QString::number(id) + QStringLiteral(")"));
    }
    void setTitle(qint32 v) override
    {
        CallLog::add(this, QStringLiteral("setTitle(") + QString::number(v) + QStringLiteral(")"));
    }
    void setFirstPropertyType(qint32 v) override
    {
        CallLog::add(this, QStringLiteral("setFirstPropertyType(") + QString::number(v) + QStringLiteral(")"));
    }
    void setSecondPropertyType(qint32 v) override
    {
        CallLog::add(this, QStringLiteral("setSecondPropertyType(") + QString::number(v) + QStringLiteral(")"));
    }
    void Show() override
    {
        CallLog::add(this, QStringLiteral("Show"));
    }
};
