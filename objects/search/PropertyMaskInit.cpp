#include "objects/search/PropertyMaskInit.h"

#include "objects/connection/Connection.h"
#include "platform/common/LocalSettings.h"
#include "platform/core/Failure.h"
#include "platform/service/PropertySearchManager.h"

#include <new>

namespace {

const QString Modul = QStringLiteral("PropertyMaskInit");

int language()
{
    return LocalSettings::instance().Language();
}

enum class PickList { None, Property, Duration, Cooling, SpecimenPosition, Form, Condition, Classification };

PickList pickList(const QString &name)
{
    if (name == QLatin1String("Eigenschaft"))
        return PickList::Property;
    if (name == QLatin1String("Dauer"))
        return PickList::Duration;
    if (name == QLatin1String("Abkuehlung"))
        return PickList::Cooling;
    if (name == QLatin1String("Probenlage"))
        return PickList::SpecimenPosition;
    if (name == QLatin1String("Form"))
        return PickList::Form;
    if (name == QLatin1String("Zustand"))
        return PickList::Condition;
    if (name == QLatin1String("Klassifizierung"))
        return PickList::Classification;
    return PickList::None;
}

} // namespace

PropertyMaskInit::PropertyMaskInit(QObject *parent)
    : QObject(parent), m_fields(std::make_shared<::PropertySearchFields>())
{
}

PropertyMaskInit::~PropertyMaskInit() = default;

void PropertyMaskInit::Init(std::shared_ptr<Connection> conn)
{
    m_connection = std::move(conn);
    m_loaded = false;
}

DatabasePtr PropertyMaskInit::database() const
{
    if (!m_connection)
        throw Failure(Failure::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    return m_connection->Database();
}

std::unique_ptr<PropertySearchManager> PropertyMaskInit::manager(bool *failed)
{
    auto m = std::make_unique<PropertySearchManager>();
    connect(m.get(), &ManagerBase::ManagerException, this, [this, failed](const ExceptionInfoPtr &ex) {
        if (failed)
            *failed = true;
        auto err = std::make_shared<::Error>();
        if (ex)
            err->copyFrom(*ex);
        emit Error(err);
    });
    return m;
}

void PropertyMaskInit::report(const Failure &f, const char *procedure)
{
    report(f.Number(), f.Description(), procedure);
}

void PropertyMaskInit::report(int number, const QString &description, const char *procedure)
{
    auto err = std::make_shared<::Error>();
    err->fill(number, description, Modul, QString::fromLatin1(procedure));
    emit Error(err);
}

PropertySearchFieldsPtr PropertyMaskInit::PropertySearchFields()
{
    if (m_loaded)
        return m_fields;
    m_fields = std::make_shared<::PropertySearchFields>();
    try {
        const DatabasePtr db = database();
        bool failed = false;
        const auto m = manager(&failed);
        const RecordsetPtr rs = m->GetSearchFields(db);
        if (rs) {
            if (!rs->IsEmpty()) {
                for (; !rs->Eof(); rs->MoveNext())
                    m_fields->Add(*rs);
            }
            rs->Close();
        }
        // A read the manager could not finish is tried again next time.
        m_loaded = !failed;
    } catch (const Failure &f) {
        report(f, "PropertySearchFields");
    } catch (const std::bad_alloc &) {
        report(Failure::OutOfMemory, QStringLiteral("Out of memory"), "PropertySearchFields");
    }
    return m_fields;
}

Dictionary PropertyMaskInit::GetSearchItems(const QString &sTable)
{
    Dictionary items;
    try {
        const PickList list = pickList(sTable);
        if (list == PickList::None)
            return items;
        const DatabasePtr db = database();
        const auto m = manager();
        const int lang = language();
        RecordsetPtr rs;
        switch (list) {
        case PickList::Property: rs = m->GetProperties(db, lang); break;
        case PickList::Duration: rs = m->GetDurations(db, lang); break;
        case PickList::Cooling: rs = m->GetCoolings(db, lang); break;
        case PickList::SpecimenPosition: rs = m->GetSpecimenPositions(db, lang); break;
        case PickList::Form: rs = m->GetForms(db, lang); break;
        case PickList::Condition: rs = m->GetConditions(db, lang); break;
        case PickList::Classification: rs = m->GetClassifications(db, lang); break;
        case PickList::None: break;
        }
        if (rs) {
            if (!rs->IsEmpty()) {
                for (; !rs->Eof(); rs->MoveNext())
                    items.Add(Variant(rs->Field(QStringLiteral("ID")).toString()),
                              rs->Field(QStringLiteral("Bezeichnung")));
            }
            rs->Close();
        }
    } catch (const Failure &f) {
        report(f, "GetSearchItems");
    } catch (const std::bad_alloc &) {
        report(Failure::OutOfMemory, QStringLiteral("Out of memory"), "GetSearchItems");
    }
    return items;
}

qint32 PropertyMaskInit::GetSearchId(const QString &table, qint32 Id)
{
    qint32 result = 0;
    try {
        const PickList list = pickList(table);
        if (list == PickList::None)
            return 0;
        const DatabasePtr db = database();
        const auto m = manager();
        switch (list) {
        case PickList::Property: result = m->GetPropertySearchId(db, Id); break;
        case PickList::Duration: result = m->GetDurationSearchId(db, Id); break;
        case PickList::Cooling: result = m->GetCoolingSearchId(db, Id); break;
        case PickList::SpecimenPosition: result = m->GetSpecimenPositionSearchId(db, Id); break;
        case PickList::Form: result = m->GetFormSearchId(db, Id); break;
        case PickList::Condition: result = m->GetConditionSearchId(db, Id); break;
        case PickList::Classification: result = m->GetClassificationSearchId(db, Id); break;
        case PickList::None: break;
        }
    } catch (const Failure &f) {
        report(f, "GetSearchId");
    }
    return result;
}

QString PropertyMaskInit::GetPropteryUnitByID(qint32 idProperty)
{
    const DatabasePtr db = database();
    return manager()->GetUnit(db, idProperty);
}

qint32 PropertyMaskInit::GetTemperatureTendencyByID(qint32 idProperty)
{
    const DatabasePtr db = database();
    return manager()->GetTemperatureTendency(db, idProperty);
}

qint32 PropertyMaskInit::GetDRMTendencyByID(qint32 idProperty)
{
    const DatabasePtr db = database();
    return manager()->GetDRMTendency(db, idProperty);
}
