#pragma once

#include "app/shell/IPageCompositionSearch.h"

// Stands in for the composition search until its page exists.
class PlaceholderCompositionSearch : public IPageCompositionSearch
{
public:
    using IPageCompositionSearch::IPageCompositionSearch;
    void setApplication(ApplicationRef) override {}
    void setDialogLanguage(DialogLanguageRef) override {}
    void setCombinationResultBuilder(CombinationResultBuilderRef) override {}
    void setList(ListRef) override {}
    void setIsAdvanced(bool) override {}
    void setMaterial(MaterialRef) override {}
    void setShift(qint16) override {}
    void ResetControl() override {}
    void ChangeElementEntry() override {}
    void SelectDesignation(const QString &) override {}
    void Show() override {}
    void LoadComposition(const QString &) override {}
    void SaveComposition() override {}
    void Search() override {}
};
