#pragma once

#include <QString>

// A footnote of an element or of a property bag. Footnote_ID is set only for remarks that come
// from the database records.
struct Footnote
{
    QString Footnote_ID;
    QString Symbol;
    QString Footnote;
};
