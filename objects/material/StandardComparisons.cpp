#include "objects/material/StandardComparisons.h"

#include "objects/material/RecordFields.h"

namespace {

QString textOr(const Recordset &row, const QString &column, const QString &whenNull)
{
    const Variant v = row.Field(column);
    return v.isNull() ? whenNull : v.toString();
}

} // namespace

QString StandardComparisons::nonStandardPrefix(int language)
{
    switch (language) {
    case 0:
        return QStringLiteral("Nicht genormte Stähle ");
    case 1:
        return QStringLiteral("Aciers non normalisés ");
    case 2:
        return QStringLiteral("Non standardized steels ");
    default:
        return QString();
    }
}

QString StandardComparisons::standardDesignation(const Variant &name, int language)
{
    if (name.isMissing())
        return QString();
    const QString untrimmed = name.toString();
    QString shown = untrimmed.trimmed();
    if (untrimmed.startsWith(QLatin1Char('-'))) {
        const QString prefix = nonStandardPrefix(language);
        if (!prefix.isEmpty())
            shown = prefix + shown.mid(1);
    }
    return shown;
}

std::shared_ptr<StandardComparison> StandardComparisons::Add(const RecordsetPtr &row, int language)
{
    using namespace RecordFields;
    const Recordset &rs = require(row);
    auto item = std::make_shared<StandardComparison>();
    item->Desig_ID = textOr(rs, QStringLiteral("Id_Stahlbez"), QStringLiteral("0"));
    item->Steel_ID = textOr(rs, QStringLiteral("ID_Stahl"), QStringLiteral("0"));
    item->DesigCountryId = text(rs, QStringLiteral("Id_StahlbezVorkommen"));
    item->Standard_ID = longOr(rs, QStringLiteral("ID_Norm"), 0);
    item->MaterialDesignation = text(rs, QStringLiteral("WSNr_Anzeige"));
    item->Designation = text(rs, QStringLiteral("Bezeichnung"));
    item->DesignationType = text(rs, QStringLiteral("Kennung"));
    item->Country = text(rs, QStringLiteral("Land"));
    item->StandardDesignation = standardDesignation(rs.Field(QStringLiteral("Name")), language);
    return m_items.add(item);
}
