#include "objects/search/PropertySearch.h"

#include "objects/search/SmallestRecordset.h"

#include "objects/connection/Connection.h"
#include "objects/material/XmlPropertyBagBuilder.h"
#include "platform/common/LocalSettings.h"
#include "platform/common/SystemTools.h"
#include "platform/core/Failure.h"
#include "platform/service/PropertyManager.h"
#include "platform/service/PropertySearchManager.h"

#include <new>
#include <vector>

namespace {

constexpr int Snapshot = 4;
constexpr int ForwardOnly = 8;

const QString SteelColumn = QStringLiteral("Id_Stahl");

// A Null steel is found nowhere.
bool existsInAll(const Variant &steel, size_t s, const std::vector<RecordsetPtr> &elements)
{
    if (elements.size() == 1)
        return true;
    if (steel.isMissing())
        return false;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i != s && !elements[i]->FindFirst(SteelColumn, steel))
            return false;
    }
    return true;
}

qint32 whole(const Variant &v)
{
    return v.toLongChecked();
}

QString plainText(const Variant &v)
{
    return v.toStringChecked();
}

} // namespace

PropertySearch::PropertySearch(QObject *parent) : QObject(parent) {}

PropertySearch::~PropertySearch() = default;

DatabasePtr PropertySearch::database() const
{
    if (!m_connection)
        throw Failure(Failure::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    return m_connection->Database();
}

void PropertySearch::raise(int number, const QString &description, const QString &modul, const QString &procedure)
{
    auto err = std::make_shared<::Error>();
    err->fill(number, description, modul, procedure);
    emit Error(err);
}

QString PropertySearch::filterQuery(const QString &filter, qint32 lCountryID)
{
    QString sql = QStringLiteral(
        "SELECT DISTINCT tabEigenschaftswerte.Id_Eigenschaftswertmatrix AS Id, zuoStahl_Eigenschaftsmatrix.Id_Stahl "
        "FROM tabEigenschaftswerte INNER JOIN zuoStahl_Eigenschaftsmatrix ON "
        "tabEigenschaftswerte.Id_Eigenschaftswertmatrix = zuoStahl_Eigenschaftsmatrix.Id_Eigenschaftswertmatrix "
        "WHERE ");
    if (lCountryID != 0)
        sql += QStringLiteral("zuoStahl_Eigenschaftsmatrix.Id_Land=%1 AND ").arg(lCountryID);
    sql += QString(filter).remove(QLatin1Char('@'));
    sql += QLatin1Char(';');
    return sql;
}

QString PropertySearch::designationQuery(qint32 lCountryID)
{
    QString sql = QStringLiteral(
        "SELECT zuoStahl_Eigenschaftsmatrix.ID_Stahl, zuoStahl_Eigenschaftsmatrix.Id_StahlbezVorkommen, "
        "zuoStahl_Eigenschaftsmatrix.Id_Land, zuoStahl_Eigenschaftsmatrix.Bezeichnung, "
        "zuoStahl_Eigenschaftsmatrix.Werkstoffnummer, tabStahlbez.Id_Stahlbez, tabStahlbezVorkommen.IndexSort, "
        "tabStahlbez.Kennung "
        "FROM tabStahlbez INNER JOIN (zuoStahl_Eigenschaftsmatrix INNER JOIN tabStahlbezVorkommen ON "
        "zuoStahl_Eigenschaftsmatrix.Id_StahlbezVorkommen = tabStahlbezVorkommen.Id_StahlbezVorkommen) ON "
        "tabStahlbez.Id_Stahlbez = tabStahlbezVorkommen.Id_Stahlbez "
        // The matrix id is bound, so that the query is prepared once for all matrices of a search.
        "WHERE (zuoStahl_Eigenschaftsmatrix.ID_Eigenschaftswertmatrix=?1) ");
    if (lCountryID != 0)
        sql += QStringLiteral("AND (zuoStahl_Eigenschaftsmatrix.ID_Land = %1)").arg(lCountryID);
    sql += QLatin1Char(';');
    return sql;
}

QString PropertySearch::joinedXmlFilter() const
{
    QStringList parts;
    for (const QString &f : m_xmlFilters)
        parts << QLatin1Char('(') + f + QLatin1Char(')');
    return parts.join(QStringLiteral(" or "));
}

MaterialItemsPtr PropertySearch::MaterialItems(qint32 lCountryID)
{
    const DatabasePtr db = database();
    if (m_sqlFilters.isEmpty())
        throw Failure(Failure::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"),
                      QStringLiteral("PropertySearch"), QStringLiteral("MaterialItems"));
    auto result = std::make_shared<::MaterialItems>();
    PropertySearchManager manager;
    QString managerFailure;
    connect(&manager, &ManagerBase::ManagerException, this, [this, &managerFailure](const ExceptionInfoPtr &ex) {
        auto err = std::make_shared<::Error>();
        if (ex) {
            err->copyFrom(*ex);
            managerFailure = ex->Description;
        }
        emit Error(err);
    });
    auto open = [&](const QString &sql, int type, const QList<Variant> &params = {}) {
        const RecordsetPtr rs = manager.OpenRecordset(db, sql, type, params);
        if (!rs)
            throw Failure(Failure::ObjectNotSet,
                          managerFailure.isEmpty() ? QStringLiteral("Object variable or With block variable not set")
                                                   : managerFailure,
                          QStringLiteral("PropertySearch"), QStringLiteral("MaterialItems"));
        return rs;
    };

    std::vector<RecordsetPtr> elements;
    elements.reserve(size_t(m_sqlFilters.size()));
    for (const QString &filter : m_sqlFilters)
        elements.push_back(open(filterQuery(filter, lCountryID), Snapshot));

    const size_t s = smallestRecordset(elements);
    Recordset &walked = *elements[s];
    if (walked.IsEmpty())
        return result;
    const int cSteel = walked.FieldIndex(SteelColumn);
    const int cMatrix = walked.FieldIndex(QStringLiteral("Id"));
    const qint32 rows = walked.RecordCount();
    for (qint32 r = 0; r < rows; ++r) {
        const Variant steel = walked.value(r, cSteel);
        const Variant matrix = walked.value(r, cMatrix);
        if (matrix.isMissing() || !matrix.isNumeric() || !existsInAll(steel, s, elements))
            continue;
        const RecordsetPtr designations = open(designationQuery(lCountryID), ForwardOnly, {matrix});
        for (; !designations->Eof(); designations->MoveNext()) {
            const Variant rowSteel = designations->Field(QStringLiteral("ID_Stahl"));
            if (rowSteel.isMissing() || steel.isMissing() || rowSteel != steel)
                continue;
            const QString key = plainText(designations->Field(QStringLiteral("Id_StahlbezVorkommen")));
            if (result->Exists(key))
                continue;
            auto item = std::make_shared<MaterialItem>();
            item->ID_Steel = plainText(rowSteel);
            item->ID_Label = plainText(designations->Field(QStringLiteral("Id_Stahlbez")));
            item->Designation = SystemTools::FieldText(designations->Field(QStringLiteral("Bezeichnung")));
            item->MaterialNo = SystemTools::FieldText(designations->Field(QStringLiteral("Werkstoffnummer")));
            item->DesignationType = plainText(designations->Field(QStringLiteral("Kennung")));
            item->idCountry = whole(designations->Field(QStringLiteral("Id_Land")));
            item->IdDesigCountry = key;
            item->Order = whole(designations->Field(QStringLiteral("IndexSort")));
            result->Add(item);
        }
        designations->Close();
    }
    return result;
}

std::shared_ptr<::PropertyBags> PropertySearch::PropertyBags(const QString &steelId, qint32 countryId)
{
    const QString modul = QStringLiteral("Material");
    const QString procedure = QStringLiteral("getPropertyBags");
    PropertyManager manager;
    connect(&manager, &ManagerBase::ManagerException, this, [this](const ExceptionInfoPtr &ex) {
        auto err = std::make_shared<::Error>();
        if (ex)
            err->copyFrom(*ex);
        emit Error(err);
    });
    auto bags = std::make_shared<::PropertyBags>();
    try {
        bags->Init(m_connection);
        const XmlPropertyBagBuilder builder;
        const DatabasePtr db = database();
        const int lang = LocalSettings::instance().Language();
        const RecordsetPtr types = manager.GetPropertyTypes(db, lang);
        const RecordsetPtr matrices = manager.GetPropertyMatrices(db, Variant(steelId), countryId, lang);
        if (!types || !matrices || matrices->IsEmpty() || types->IsEmpty())
            return bags;
        const QString filter = joinedXmlFilter();
        for (matrices->MoveFirst(); !matrices->Eof(); matrices->MoveNext()) {
            const QString matrix = SystemTools::FieldText(matrices->Field(QStringLiteral("Matrix")));
            for (types->MoveFirst(); !types->Eof(); types->MoveNext()) {
                // One bad matrix and type loses only its own bag.
                try {
                    const QString xml =
                        manager.GetPropertyXml(db, matrix, types->Field(QStringLiteral("Id")).toLongChecked(), lang);
                    if (xml.isEmpty())
                        continue;
                    const auto bag = builder.CreatePropertyBag(lang, types, matrices, xml, filter);
                    if (bag && bag->Properties && bag->Properties->Count() > 0)
                        bags->Add(bag);
                } catch (const Failure &f) {
                    raise(f.Number(), QStringLiteral("Matrix %1: %2").arg(matrix, f.Description()), modul, procedure);
                }
            }
        }
    } catch (const Failure &f) {
        raise(f.Number(), f.Description(), modul, procedure);
    } catch (const std::bad_alloc &) {
        raise(7, QStringLiteral("Out of memory"), modul, procedure);
    }
    return bags;
}
