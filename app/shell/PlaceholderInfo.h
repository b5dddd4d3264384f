#pragma once

#include "app/shell/IPageInfo.h"

// Stands in for the information page until the browsing pages exist.
class PlaceholderInfo : public IPageInfo
{
public:
    using IPageInfo::IPageInfo;
    void setText(const QString &) override {}
};
