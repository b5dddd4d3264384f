#pragma once

#include "app/shell/IPagePropertySearch.h"
#include "platform/core/Failure.h"
#include "tests/app/shell/fakes/CallLog.h"

// Records every call of the main window.
class FakePropertySearch : public IPagePropertySearch
{
public:
    using IPagePropertySearch::IPagePropertySearch;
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
    void setList(ListRef) override
    {
        CallLog::add(this, QStringLiteral("setList"));
    }
    void setStatusBarText(const QString &text) override
    {
        CallLog::add(this, QStringLiteral("setStatusBarText(") + text + QStringLiteral(")"));
    }
    void Init() override
    {
        CallLog::add(this, QStringLiteral("Init"));
    }
    void InitGrids() override
    {
        CallLog::add(this, QStringLiteral("InitGrids"));
    }
    void InitFields() override
    {
        CallLog::add(this, QStringLiteral("InitFields"));
    }
    void Clear() override
    {
        CallLog::add(this, QStringLiteral("Clear"));
    }
    void SelectDesignation(const QString &id) override
    {
        CallLog::add(this, QStringLiteral("SelectDesignation(") + id + QStringLiteral(")"));
    }
    void ManualResize() override
    {
        CallLog::add(this, QStringLiteral("ManualResize"));
    }
    void Search(qint32 m, double v) override
    {
        CallLog::add(this, QStringLiteral("Search(") + QString::number(m) + QStringLiteral(",") + QString::number(v) + QStringLiteral(")"));
    }
};
