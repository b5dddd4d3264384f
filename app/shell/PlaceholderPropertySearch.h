#pragma once

#include "app/shell/IPagePropertySearch.h"

// Stands in for the property search until its page exists.
class PlaceholderPropertySearch : public IPagePropertySearch
{
public:
    using IPagePropertySearch::IPagePropertySearch;
    void setApplication(ApplicationRef) override {}
    void setDialogLanguage(DialogLanguageRef) override {}
    void setCombinationResultBuilder(CombinationResultBuilderRef) override {}
    void setList(ListRef) override {}
    void setShift(qint16) override {}
    void setStatusBarText(const QString &) override {}
    void Init() override {}
    void InitGrids() override {}
    void InitFields() override {}
    void Clear() override {}
    void SelectDesignation(const QString &) override {}
    void ManualResize() override {}
    void Search(qint32, double) override {}
};
