#pragma once

#include "app/shell/IPage.h"
#include "app/shell/PageTypes.h"

// The description band above the detail pages: shows the display record's texts and follows its
// InfoChanged, SupplierChanged and TradeNamesChanged.
class IPageDescription : public IPage
{
    Q_OBJECT
public:
    using IPage::IPage;

    virtual void setMaterialDisplayInfo(MaterialDisplayInfoRef info) = 0;
    virtual void setDialogLanguage(DialogLanguageRef language) = 0;
};
