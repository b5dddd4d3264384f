#pragma once

#include "app/shell/IPage.h"
#include "app/shell/PageTypes.h"

// Product shapes and suppliers of the current material. The page announces a chosen supplier
// through the display record (ChangeSupplierDisplay, ChangeTradeNamesDisplay, ResetToMaterial).
class IPageSupplier : public IPage
{
    Q_OBJECT
public:
    using IPage::IPage;

    virtual void setMaterialDisplayInfo(MaterialDisplayInfoRef info) = 0;
    virtual void setDialogLanguage(DialogLanguageRef language) = 0;
    virtual void setMaterial(MaterialRef material) = 0;
    virtual void Clear() = 0;
    virtual void Show() = 0;
    // With a supplier selected, shows its details again; otherwise nothing.
    virtual void ShowSupplierInfo() = 0;
};
