#pragma once

#include "app/shell/IPageStandardComparison.h"

// Stands in for the standard-comparison page until the browsing pages exist.
class PlaceholderStandardComparison : public IPageStandardComparison
{
public:
    using IPageStandardComparison::IPageStandardComparison;
    void setApplicationClass(ApplicationRef) override {}
    void setDialogLanguage(DialogLanguageRef) override {}
    void setMaterial(MaterialRef) override {}
    void setStatusBarText(const QString &) override {}
    void Show() override {}
};
