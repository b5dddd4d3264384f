#pragma once

#include "app/shell/IPageDescription.h"

// Stands in for the description band until the browsing pages exist.
class PlaceholderDescription : public IPageDescription
{
public:
    using IPageDescription::IPageDescription;
    void setMaterialDisplayInfo(MaterialDisplayInfoRef) override {}
    void setDialogLanguage(DialogLanguageRef) override {}
};
