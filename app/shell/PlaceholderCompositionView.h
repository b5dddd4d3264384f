#pragma once

#include "app/shell/IPageCompositionView.h"

// Stands in for the chemical-composition page until the browsing pages exist.
class PlaceholderCompositionView : public IPageCompositionView
{
public:
    using IPageCompositionView::IPageCompositionView;
    void setDialogLanguage(DialogLanguageRef) override {}
    void setMaterial(MaterialRef) override {}
    void Clear() override {}
    void Show() override {}
};
