#pragma once

#include "platform/core/Variant.h"

#include <QHash>
#include <QList>
#include <QString>

// Writes the property XML of one property matrix and type from its value rows:
//
//   <Eigenschaften>
//     <Wert E=".." SE=".." ... FZ=".."/>          one per row, in row order
//     <Fussnoten><Fussnote FZ=".." B=".."/></Fussnoten>
//   </Eigenschaften>
//
// Every attribute is always written, empty when the column is Null or missing, because the search
// filters test @x='' for a missing bound (an absent attribute would not compare equal to '').
// Numbers are written with "." and without exponent, so that XPath reads them like SQL does.
//
// Attribute <- column of the value row (names compared without regard to case):
//   E   Id_Eigenschaft       property id
//   SE  SID_Eigenschaft      search id of the property
//   NE  EIGENSCHAFT          property name (in the query's language)
//   Z   ZUSTAND              condition
//   SZ  SID_Zustand          search id of the condition
//   ZTn ZuTemp_min           condition temperature range
//   ZTx ZuTemp_max
//   F   FORM                 form
//   An  Abmasse_min          dimension range
//   Ax  Abmasse_max
//   n   Eigenschaft_min      the value as a range
//   x   Eigenschaft_max
//   U   Einheit              unit of the value
//   P   PROBENLAGE           specimen position
//   Tn  Temp_min             test temperature range
//   Tx  Temp_max
//   STn Such_Temp_min        test temperature as searched
//   STx Such_Temp_max
//   Dn  Dauer_min            duration range
//   Dx  Dauer_max
//   D   DAUER                unit of the duration
//   A   ABKUEHLUNG           cooling
//   K   KLASSIFIZIERUNG      classification
//   FZ  Fusszeichen          footnote symbols of the value, several separated by a line feed
// Fussnote: FZ <- Zeichen, B <- Bemerkung.
class PropertyXml
{
public:
    using Row = QHash<QString, Variant>;

    struct Footnote
    {
        QString symbol;
        QString text;
    };

    static QString write(const QList<Row> &values, const QList<Footnote> &footnotes);

    // Text of one attribute value: "" for Null/Empty, numbers invariant, texts unchanged.
    static QString attributeText(const Variant &value);
};
