#pragma once

#include "app/shell/IPage.h"
#include "app/shell/PageTypes.h"

// The composition search. The main window holds two: the plain one (IsAdvanced false) on tab 0
// and the advanced one on tab 1 of its composition-search tab control.
class IPageCompositionSearch : public IPage
{
    Q_OBJECT
public:
    using IPage::IPage;

    virtual void setApplication(ApplicationRef application) = 0;
    virtual void setDialogLanguage(DialogLanguageRef language) = 0;
    virtual void setCombinationResultBuilder(CombinationResultBuilderRef builder) = 0;
    virtual void setList(ListRef list) = 0;
    virtual void setIsAdvanced(bool advanced) = 0;
    // The material now shown; set on both instances whenever it changes.
    virtual void setMaterial(MaterialRef material) = 0;

    // Clears the query grid, the hit list, the hit grid and the selections.
    virtual void ResetControl() = 0;
    // Prepares the query grid again after the element-entry option changed.
    virtual void ChangeElementEntry() = 0;
    virtual void SelectDesignation(const QString &designationCountryId) = 0;
    // Fills the choice of analyses of the current material.
    virtual void Show() = 0;
    // An empty name: the page asks for the file itself.
    virtual void LoadComposition(const QString &file) = 0;
    virtual void SaveComposition() = 0;
    // An exact search with the page's query.
    virtual void Search() = 0;
    // Runs the last search again, with its query and country, after the catalogue was replaced;
    // nothing when there was none.
    virtual void ReloadHits() {}

signals:
    // The plain page found an analysis file that only the advanced page can take.
    void UnableToLoadStandardComparisonFromDisk(const QString &filename);
};
