#pragma once

#include "app/shell/IPagePropertiesView.h"

// Stands in for the property pages until the browsing pages exist.
class PlaceholderPropertiesView : public IPagePropertiesView
{
public:
    using IPagePropertiesView::IPagePropertiesView;
    void setDialogLanguage(DialogLanguageRef) override {}
    void setMaterial(MaterialRef) override {}
    void SetHelpContextId(int) override {}
    void setTitle(qint32) override {}
    void setFirstPropertyType(qint32) override {}
    void setSecondPropertyType(qint32) override {}
    void Show() override {}
};
