#pragma once

#include "app/shell/IPageSupplier.h"

// Stands in for the supplier page until the browsing pages exist.
class PlaceholderSupplier : public IPageSupplier
{
public:
    using IPageSupplier::IPageSupplier;
    void setMaterialDisplayInfo(MaterialDisplayInfoRef) override {}
    void setDialogLanguage(DialogLanguageRef) override {}
    void setMaterial(MaterialRef) override {}
    void Clear() override {}
    void Show() override {}
    void ShowSupplierInfo() override {}
};
