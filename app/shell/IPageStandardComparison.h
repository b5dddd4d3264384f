#pragma once

#include "app/shell/IPage.h"
#include "app/shell/PageTypes.h"

// The standard comparison of the current material. Its tooltips carry no height (the main window
// puts them right above the page), so the page emits DisplayToolTip with Y2 0.
class IPageStandardComparison : public IPage
{
    Q_OBJECT
public:
    using IPage::IPage;

    virtual void setApplicationClass(ApplicationRef application) = 0;
    virtual void setDialogLanguage(DialogLanguageRef language) = 0;
    virtual void setMaterial(MaterialRef material) = 0;
    virtual void setStatusBarText(const QString &text) = 0;
    virtual void Show() = 0;
};
