#include "objects/connection/List.h"

#include "objects/LibraryLog.h"
#include "platform/common/LocalSettings.h"
#include "platform/common/SystemTools.h"
#include "platform/service/CompositionManager.h"
#include "platform/service/CountryManager.h"
#include "platform/service/MaterialManager.h"
#include "platform/service/StandardManager.h"
#include "platform/service/SteelgroupManager.h"
#include "platform/service/SupplierManager.h"

namespace {

// Walks the rows of a manager's result; a row that fails is skipped and the walk goes on, so a
// query always ends with whatever it could read.
template <typename F>
void eachRow(const RecordsetPtr &rs, F &&addRow)
{
    if (!rs)
        return;
    try {
        if (rs->IsEmpty())
            return;
        rs->MoveFirst();
        while (!rs->Eof()) {
            try {
                addRow(*rs, rs);
            } catch (...) {
                Log::ignored(lcLibrary());
            }
            rs->MoveNext();
        }
        rs->Close();
    } catch (...) {
        Log::ignored(lcLibrary());
    }
}

qint32 language()
{
    try {
        return LocalSettings::instance().Language();
    } catch (...) {
        Log::ignored(lcLibrary());
        return 0;
    }
}

QString nonStandardLabel(qint32 lang)
{
    switch (lang) {
    case 0:
        return QStringLiteral("Nicht genormte Stähle");
    case 1:
        return QStringLiteral("Aciers non normalisés");
    case 2:
        return QStringLiteral("Non standardized steels");
    default:
        return QString();
    }
}

// From the first "(" on, trimmed; the whole text trimmed when it has none.
QString fromBracket(const QString &text)
{
    const qsizetype at = text.indexOf(QLatin1Char('('));
    return (at >= 0 ? text.mid(at) : text).trimmed();
}

} // namespace

List::List(QObject *parent) : QObject(parent)
{
}

void List::Init(const ConnectionPtr &conn)
{
    m_connection = conn;
}

bool List::loggedIn() const
{
    return m_connection && m_connection->LoggedIn();
}

DatabasePtr List::database() const
{
    return m_connection ? m_connection->Database() : DatabasePtr();
}

template <typename Manager>
void List::relay(Manager &manager)
{
    connect(&manager, &ManagerBase::ManagerException, this, &List::ManagerException);
}

std::shared_ptr<Dictionary> List::countries(bool propertyCountries)
{
    auto result = std::make_shared<Dictionary>();
    if (loggedIn()) {
        CountryManager manager;
        relay(manager);
        const RecordsetPtr rs = propertyCountries ? manager.GetPropertyCountries(database(), language())
                                                  : manager.GetCountries(database(), language());
        eachRow(rs, [&](Recordset &row, const RecordsetPtr &) {
            const Variant key = row.Field(QStringLiteral("Id_Land"));
            if (result->Exists(key))
                return;
            const Variant code = row.Field(QStringLiteral("Landeskuerzel"));
            QString text = row.Field(QStringLiteral("Land")).toString();
            if (!code.isNull())
                text += QStringLiteral(" (") + code.toString() + QLatin1Char(')');
            result->Add(key, text);
        });
    }
    return result;
}

std::shared_ptr<Dictionary> List::Countries()
{
    auto result = countries(false);
    emit CountriesAvailable(result);
    return result;
}

std::shared_ptr<Dictionary> List::PropertyCountries()
{
    auto result = countries(true);
    emit PropertyCountriesAvailable(result);
    return result;
}

std::shared_ptr<StandardDictionary> List::Standards()
{
    auto result = std::make_shared<StandardDictionary>();
    if (loggedIn()) {
        StandardManager manager;
        relay(manager);
        const qint32 lang = language();
        const RecordsetPtr rs = manager.GetStandards(m_connection->FilterDatabase(), lang);
        qint32 next = 0;
        eachRow(rs, [&](Recordset &row, const RecordsetPtr &) {
            const QString name = row.Field(QStringLiteral("Name")).toString();
            const QString dokument = row.Field(QStringLiteral("Dokument")).toString();
            QString entryName;
            QString entryDokument;
            if (dokument.startsWith(QLatin1Char('-'))) {
                // A group of steels without a standard.
                entryName = nonStandardLabel(lang) + QLatin1Char(' ') + fromBracket(name);
                entryDokument = fromBracket(dokument);
            } else {
                entryName = name.trimmed();
                entryDokument = dokument.trimmed();
            }
            auto entry = std::make_shared<StandardListEntry>();
            entry->StandardId = row.Field(QStringLiteral("ID_Norm")).toLong();
            entry->StandardType = row.Field(QStringLiteral("Id_Normtyp")).toLong();
            entry->Name = entryName.replace(QStringLiteral("  "), QStringLiteral(" "));
            entry->Dokument = entryDokument;
            auto text = [&row](const char *column) {
                return SystemTools::FieldText(row.Field(QString::fromLatin1(column)));
            };
            entry->CountryDe = text("Land_D");
            entry->CountryEn = text("Land_E");
            entry->CountryFr = text("Land_F");
            entry->TitleDe = text("Titel_D");
            entry->TitleEn = text("Titel_E");
            entry->TitleFr = text("Titel_F");
            entry->IntConformity = text("Uebereinstimmung");
            entry->ReplacedBy = text("Nachfolgedokument");
            entry->Replaces = text("Vorgaengerdokument");
            result->insert(next++, entry);
        });
    }
    emit StandardsAvailable(result);
    return result;
}

std::shared_ptr<::Suppliers> List::Suppliers()
{
    auto result = std::make_shared<::Suppliers>();
    if (loggedIn()) {
        SupplierManager manager;
        relay(manager);
        const RecordsetPtr rs = manager.GetSuppliers(database(), language());
        eachRow(rs, [&](Recordset &, const RecordsetPtr &current) { result->Add(current, nullptr); });
    }
    emit SuppliersAvailable(result);
    return result;
}

std::shared_ptr<Dictionary> List::Steelgroups()
{
    auto result = std::make_shared<Dictionary>();
    if (loggedIn()) {
        SteelgroupManager manager;
        relay(manager);
        const RecordsetPtr rs = manager.GetSteelgroups(database(), language());
        eachRow(rs, [&](Recordset &row, const RecordsetPtr &) {
            const Variant idValue = row.Field(QStringLiteral("ID_Stahlgruppe"));
            const qint32 id = idValue.toLongChecked();
            const QString group = row.Field(QStringLiteral("Gruppe")).toString();
            QString key;
            QString text;
            if (id >= 12000) {
                key = SystemTools::FieldText(idValue);
                text = group;
            } else if (id >= 11000) {
                key = SystemTools::FieldText(row.Field(QStringLiteral("IntGruppe")));
                text = group + QStringLiteral(" (Int)");
            } else {
                key = SystemTools::FieldText(idValue);
                text = group + QStringLiteral(" (D)");
            }
            if (!result->Exists(key))
                result->Add(key, text);
        });
    }
    emit SteelgroupsAvailable(result);
    return result;
}

qint32 List::steelgroupId(qint32 key)
{
    if (key == -1 || !loggedIn())
        return key;
    SteelgroupManager manager;
    relay(manager);
    qint32 id = key;
    eachRow(manager.GetSteelgroups(database(), 0), [&](Recordset &row, const RecordsetPtr &) {
        const qint32 group = row.Field(QStringLiteral("ID_Stahlgruppe")).toLongChecked();
        if (group >= 11000 && group < 12000 && row.Field(QStringLiteral("IntGruppe")).toLongLong() == key
            && id == key)
            id = group;
    });
    return id;
}

RecordsetPtr List::Materials(qint32 idSteelgroup, qint32 idStandard, qint32 idStandardType, qint32 idSupplier,
                             qint32 idCountry, bool includeMaterialNumber, bool includeSymbols,
                             bool includeTradenames, const QString &pattern)
{
    // The steel-group filter comes as a key of Steelgroups(): for an international group that is
    // its international number, which the search table does not hold, so it becomes the group's id.
    idSteelgroup = steelgroupId(idSteelgroup);
    RecordsetPtr rec;
    {
        MaterialManager manager;
        relay(manager);
        const DatabasePtr filter = m_connection ? m_connection->FilterDatabase() : DatabasePtr();
        rec = manager.GetMaterials(filter, idSteelgroup, idStandard, idStandardType, idSupplier, idCountry,
                                   includeMaterialNumber, includeSymbols, includeTradenames, pattern);
    }
    emit MaterialsAvailable(rec, pattern);
    return rec;
}

std::shared_ptr<::Elements> List::Elements()
{
    auto result = std::make_shared<::Elements>();
    if (loggedIn()) {
        CompositionManager manager;
        relay(manager);
        const RecordsetPtr rs = manager.GetElements(database());
        eachRow(rs, [&](Recordset &, const RecordsetPtr &current) { result->AddListElement(current); });
    }
    emit ElementsAvailable(result);
    return result;
}
