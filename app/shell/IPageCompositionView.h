#pragma once

#include "app/shell/IPage.h"
#include "app/shell/PageTypes.h"

// The chemical compositions of the current material.
class IPageCompositionView : public IPage
{
    Q_OBJECT
public:
    using IPage::IPage;

    virtual void setDialogLanguage(DialogLanguageRef language) = 0;
    virtual void setMaterial(MaterialRef material) = 0;
    // Empties the analysis choice, the grid and the footnote text.
    virtual void Clear() = 0;
    // Fills the analysis choice and the grid from the material's compositions.
    virtual void Show() = 0;
};
