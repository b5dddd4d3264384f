#pragma once

#include <QString>
#include <QtGlobal>

// A property value's link to one footnote of its bag.
struct FootnoteReference
{
    qint32 ID_Footnote = 0;
    QString Symbol;
};
