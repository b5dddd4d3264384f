#pragma once

#include "app/shell/IPageCompositionSearch.h"
#include "platform/core/Failure.h"
#include "tests/app/shell/fakes/CallLog.h"

// Records every call of the main window.
class FakeCompositionSearch : public IPageCompositionSearch
{
public:
    using IPageCompositionSearch::IPageCompositionSearch;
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
    void setIsAdvanced(bool a) override
    {
        CallLog::add(this, QStringLiteral("setIsAdvanced(") + QString::number(a) + QStringLiteral(")"));
    }
    void setMaterial(MaterialRef) override
    {
        CallLog::add(this, QStringLiteral("setMaterial"));
    }
    void ResetControl() override
    {
        CallLog::add(this, QStringLiteral("ResetControl"));
    }
    void ChangeElementEntry() override
    {
        CallLog::add(this, QStringLiteral("ChangeElementEntry"));
    }
    void SelectDesignation(const QString &id) override
    {
        CallLog::add(this, QStringLiteral("SelectDesignation(") + id + QStringLiteral(")"));
    }
    void Show() override
    {
        CallLog::add(this, QStringLiteral("Show"));
    }
    void LoadComposition(const QString &file) override
    {
        CallLog::add(this, QStringLiteral("LoadComposition(") + file + QStringLiteral(")"));
    }
    void SaveComposition() override
    {
        CallLog::add(this, QStringLiteral("SaveComposition"));
    }
    void Search() override
    {
        CallLog::add(this, QStringLiteral("Search"));
    }
};
