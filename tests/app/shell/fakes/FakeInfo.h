#pragma once

#include "app/shell/IPageInfo.h"
#include "platform/core/Failure.h"
#include "tests/app/shell/fakes/CallLog.h"

// Records every call of the main window.
class FakeInfo : public IPageInfo
{
public:
    using IPageInfo::IPageInfo;
    void setText(const QString &t) override
    {
        CallLog::add(this, QStringLiteral("setText(") + t + QStringLiteral(")"));
        text = t;
    }
    QString text;
};
