#pragma once

#include "app/shell/IPageSelection.h"

// Stands in for the selection page until the browsing pages exist: honours the interface, does nothing.
class PlaceholderSelection : public IPageSelection
{
public:
    using IPageSelection::IPageSelection;
    void setApplication(ApplicationRef) override {}
    void setList(ListRef) override {}
    void setMaterialDisplayInfo(MaterialDisplayInfoRef) override {}
    void setDialogLanguage(DialogLanguageRef) override {}
    void setCombinationResultBuilder(CombinationResultBuilderRef) override {}
    void setStatusBarText(const QString &) override {}
    void Init() override {}
    void Show() override {}
    void Search() override {}
    void ReloadMaterialList() override {}
    void SelectDesignation(const QString &) override {}
    qint32 Count() const override { return 0; }
    bool IsFilter() const override { return false; }
    qint32 FilterCount() const override { return 0; }
};
