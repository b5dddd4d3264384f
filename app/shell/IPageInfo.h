#pragma once

#include "app/shell/IPage.h"

// The information text of the current material; "" when the main window clears its pages.
class IPageInfo : public IPage
{
    Q_OBJECT
public:
    using IPage::IPage;

    virtual void setText(const QString &text) = 0;
};
