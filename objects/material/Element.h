#pragma once

#include "objects/material/Footnotes.h"
#include "platform/core/Variant.h"

#include <QString>
#include <QtGlobal>
#include <memory>

// The permitted range of one chemical element in an analysis, or an entry of the element list.
// MinValue and MaxValue stay Null where the analysis gives no bound.
struct Element
{
    QString Element;
    QString Others;
    Variant MinValue;
    Variant MaxValue;
    qint16 Backnumbers = 0;
    bool OnlySearch = false;
    qint16 Order = 0;
    bool OptionalValue = false;
    bool Rest = false;

    // Created with the element and never replaced.
    const std::shared_ptr<::Footnotes> &Footnotes() const { return m_footnotes; }

private:
    std::shared_ptr<::Footnotes> m_footnotes = std::make_shared<::Footnotes>();
};
