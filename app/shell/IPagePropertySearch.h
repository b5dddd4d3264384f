#pragma once

#include "app/shell/IPage.h"
#include "app/shell/PageTypes.h"

// The property search page.
class IPagePropertySearch : public IPage
{
    Q_OBJECT
public:
    using IPage::IPage;

    virtual void setApplication(ApplicationRef application) = 0;
    virtual void setDialogLanguage(DialogLanguageRef language) = 0;
    virtual void setCombinationResultBuilder(CombinationResultBuilderRef builder) = 0;
    virtual void setList(ListRef list) = 0;
    virtual void setStatusBarText(const QString &text) = 0;

    // Prepares the search grid; first in the main window's state set-up.
    virtual void Init() = 0;
    // Formats the hit list and the search grid; once while the main window loads.
    virtual void InitGrids() = 0;
    // Fills the property choices from the library's search mask, after the lists were requested.
    virtual void InitFields() = 0;
    // Hides the cell editors, clears the hit list and the details.
    virtual void Clear() = 0;
    virtual void SelectDesignation(const QString &designationCountryId) = 0;
    // Lays out the page's own controls after the main window has sized it.
    virtual void ManualResize() = 0;
    // (2, 0): a normal search with the rows of the search grid.
    virtual void Search(qint32 searchMethod, double adjustmentValue) = 0;
    // After the catalogue was replaced and the lists read again: the rows of the search grid take
    // the ids of what they show (a row whose choice is gone is removed, with a message), and the
    // last search runs again with them when hits are shown.
    virtual void ReloadHits() {}
};
