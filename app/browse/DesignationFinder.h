#pragma once

#include <QString>
#include <QtGlobal>

class Recordset;

// Positioning inside a shown designation list: the same matcher as the designation query, so a
// text finds in the list what it would find in the catalogue.
namespace DesignationFinder {

// The first row (0-based) whose value in `column` begins with `text`, without regard to case;
// "*", "?", "#" and brackets in the text act as wildcards, apostrophes are ordinary characters.
// -1 when no row does.
qint32 findFirstBeginning(const Recordset &rec, int column, const QString &text);

} // namespace DesignationFinder
