#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

// One column of the property search grid as the search mask describes it.
struct PropertySearchField
{
    QString Fieldname;
    QString Symbol;
    QString ComboContent;
    QString Comparison;
    qint32 Alignment = 0;
    qint32 Width = 0;
    qint32 Column = 0;
    qint32 Index = 0;
    bool Visible = false;
    bool isCombo = false;
    bool Negativing = false;
};

using PropertySearchFieldPtr = std::shared_ptr<PropertySearchField>;
