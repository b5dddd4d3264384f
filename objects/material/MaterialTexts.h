#pragma once

#include "platform/core/Variant.h"
#include "platform/dao/Recordset.h"

#include <QString>
#include <array>
#include <optional>

class Designations;
class Standards;

// The texts a material record composes for the information page and the data sheet, built
// from rows and collections that are already at hand. Lines are joined with CR LF.
namespace MaterialTexts {

inline const QString CrLf = QStringLiteral("\r\n");

// The printed form of a value range: ">=min", "<=max", "min - max" or "~ value", then the
// trailer; a minimum of 0 and a maximum of 100 count as open. Numbers in the system's format.
QString FormatRange(const Variant &min, const Variant &max, const QString &trailer, bool brackets);

// The Designation texts in collection order joined with "; ".
QString joinDesignations(const Designations &designations);
// The Bezeichnung of every row from the first on, joined with "; " (Null as "").
QString joinBezeichnung(const RecordsetPtr &rows);
// The material number made from all designations of a steel when it has no material number:
// the Bezeichnung values joined with "; ", Null values left out.
QString materialNoFromDesignations(const RecordsetPtr &rows);

// Each standard with its title, then its conformity, replaced and successor documents under
// their labels; every entry ends with an empty line.
QString standardsText(const Standards &standards, const QString &conformityLabel, const QString &replacesLabel,
                      const QString &replacedByLabel);

// Captions 1 to 4 of the information titles (ID_Infotitel, Titel); the walk ends at the first
// id above 4.
std::array<QString, 4> infoCaptions(const RecordsetPtr &titles);
// Every information text (ID_Infotitel, Titel, Infotext): title line, text, empty line.
QString infoTexts(const RecordsetPtr &texts);
// The texts of titles 6 and above, each followed by an empty line (no titles).
QString printTexts(const RecordsetPtr &texts);

// The blocks of the information page; a block that is not there is left out.
struct InfoBlocks
{
    std::array<QString, 4> captions;
    std::optional<QString> materialNumbers;
    std::optional<QString> steelgroupDetail;
    std::optional<QString> symbols;
    std::optional<QString> standards;
    QString infoTexts;
};
// "" when the result holds nothing but blanks and line breaks.
QString info(const InfoBlocks &blocks);

} // namespace MaterialTexts
