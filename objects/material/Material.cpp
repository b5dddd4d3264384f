#include "objects/material/Material.h"

#include "objects/LibraryLog.h"
#include "objects/connection/Application.h"
#include "objects/material/MaterialTexts.h"
#include "objects/material/RecordFields.h"
#include "objects/material/SupplierExport.h"
#include "objects/material/XmlPropertyBagBuilder.h"
#include "platform/common/LanguageClass.h"
#include "platform/common/LocalSettings.h"
#include "platform/common/SystemTools.h"
#include "platform/core/Failure.h"
#include "platform/service/CompositionManager.h"
#include "platform/service/CountryManager.h"
#include "platform/service/DesignationManager.h"
#include "platform/service/FootnoteManager.h"
#include "platform/service/InfoManager.h"
#include "platform/service/ProductShapeManager.h"
#include "platform/service/PropertyManager.h"
#include "platform/service/StandardManager.h"
#include "platform/service/SteelgroupManager.h"
#include "platform/service/SupplierManager.h"

#include <exception>
#include <new>

namespace {

const QString kModul = QStringLiteral("Material");

bool hasRows(const RecordsetPtr &rs)
{
    return rs && !(rs->Bof() && rs->Eof());
}

void closeQuietly(const RecordsetPtr &rs) noexcept
{
    try {
        if (rs)
            rs->Close();
    } catch (...) {
        Log::ignored(lcLibrary());
    }
}

// The recordset a load walks. A manager that failed (and said so through ManagerException)
// gives none; the load then fails too, so that the collections that load again do so.
const RecordsetPtr &required(const RecordsetPtr &rs)
{
    if (!rs)
        RecordFields::failObjectNotSet();
    return rs;
}

// A Null in a compared column makes the comparison false.
bool equalsId(const Variant &value, qint32 id)
{
    return value.isNumeric() ? value.toDouble() == id : (!value.isMissing() && value.toString() == QString::number(id));
}

} // namespace

Material::Material(QObject *parent) : QObject(parent)
{
    // A load that raised an error on its way is not the material's data: it is neither kept nor
    // handed out as complete (a page would show "none" for what it could not read).
    connect(this, &Material::Error, this, [this](const ErrorPtr &err) {
        ++m_failures;
        m_lastFailure = err;
    });
}

Material::~Material() = default;

bool Material::loggedIn() const
{
    return m_connection && m_connection->LoggedIn();
}

DatabasePtr Material::database() const
{
    return m_connection ? m_connection->Database() : DatabasePtr();
}

int Material::language()
{
    try {
        return LocalSettings::instance().Language();
    } catch (...) {
        Log::ignored(lcLibrary());
        return 0;
    }
}

template <typename Manager>
void Material::listen(Manager &manager)
{
    connect(&manager, &ManagerBase::ManagerException, this, [this](const ExceptionInfoPtr &ex) {
        auto err = std::make_shared<::Error>();
        if (ex)
            err->copyFrom(*ex);
        emit Error(err);
    });
}

void Material::RaiseError(qint32 number, const QString &modul, const QString &procedure, const QString &description)
{
    auto err = std::make_shared<::Error>();
    err->fill(number, description, modul, procedure);
    emit Error(err);
}

template <typename F>
bool Material::trapped(const char *procedure, F &&body)
{
    const QString name = QString::fromLatin1(procedure);
    const quint64 failures = m_failures;
    try {
        body();
        return true;
    } catch (const Failure &f) {
        // A recordset missing because its query failed: that failure is what ended the load, not
        // a second one; said again under this operation's name, the user is shown it once.
        if (f.Number() == Failure::ObjectNotSet && m_failures != failures && m_lastFailure)
            RaiseError(m_lastFailure->Number(), kModul, name, m_lastFailure->Description());
        else
            RaiseError(f.Number(), kModul, name, f.Description());
    } catch (const std::bad_alloc &) {
        RaiseError(7, kModul, name, QStringLiteral("Out of memory"));
    } catch (const std::exception &e) {
        RaiseError(Failure::SqlError, kModul, name, QString::fromUtf8(e.what()));
    }
    return false;
}

// ---- creation ------------------------------------------------------------------------------

void Material::Init(const QString &idSteel, const QString &IdDesignation, const Variant &idDesignationCountry,
                    const Application &app)
{
    Init(idSteel, IdDesignation, idDesignationCountry, app.Connection(), app.LanguageObject());
}

void Material::Init(const QString &idSteel, const QString &IdDesignation, const Variant &idDesignationCountry,
                    const ConnectionPtr &connection, const std::shared_ptr<LanguageClass> &language)
{
    m_steelId = idSteel;
    m_designationId = IdDesignation;
    m_designationCountryId = idDesignationCountry.toString();
    m_designationType.clear();

    m_symbolsLoaded = m_materialNumbersLoaded = m_suppliersLoaded = m_standardsLoaded = false;
    m_compositionsLoaded = m_shapesLoaded = m_bagsLoaded = m_comparisonsLoaded = false;
    m_tradenamesLoaded.clear();
    m_tradenames.clear();

    m_connection = connection;
    m_language = language;
    if (loggedIn())
        setMaterialValues(idDesignationCountry);
}

void Material::setMaterialValues(const Variant &idDesignationCountry)
{
    trapped("setMaterialValues", [&] {
        m_steelgroup.clear();
        m_materialNo.clear();
        m_supplier.clear();
        m_designationType.clear();
        m_footnote.clear();
        m_steelgroupId = 0;
        {
            DesignationManager manager;
            listen(manager);
            m_designationType = manager.GetDesignationType(database(), m_designationId);
        }
        LoadSteelgroup();
        SetCountry(idDesignationCountry);
        LoadSupplierAddress();
        LoadFootnote();
        SetMaterialNo();
    });
}

void Material::LoadSteelgroup()
{
    SteelgroupManager manager;
    listen(manager);
    const RecordsetPtr rs = manager.GetSteelgroupOfSteel(database(), m_steelId, language());
    if (hasRows(rs)) {
        rs->MoveFirst();
        m_steelgroup = RecordFields::text(*rs, QStringLiteral("Gruppe"));
        m_steelgroupDetail = RecordFields::text(*rs, QStringLiteral("Detail"));
        m_steelgroupId = RecordFields::longValue(*rs, QStringLiteral("ID_Stahlgruppe"));
    }
    closeQuietly(rs);
}

void Material::SetCountry(const Variant &idDesignationCountry)
{
    CountryManager manager;
    listen(manager);
    RecordsetPtr steel;
    RecordsetPtr designation;
    trapped("SetCountry", [&] {
        const int lang = language();
        steel = manager.GetSteelCountry(database(), m_steelId, lang);
        designation = manager.GetDesignationCountry(database(), idDesignationCountry, lang);
        const Recordset &steelRow = RecordFields::require(steel);
        const Recordset &designationRow = RecordFields::require(designation);
        steel->MoveFirst();
        designation->MoveFirst();
        const Variant steelCountry = steelRow.Field(QStringLiteral("Id_Land"));
        const Recordset *source = &steelRow;
        if (equalsId(steelCountry, 30)) {
            source = &designationRow;
        } else if (equalsId(steelCountry, 16)) {
            const Variant eu = designationRow.Field(QStringLiteral("EuLand"));
            if (!eu.isMissing() && eu.toBool())
                source = &designationRow;
        }
        m_countryId = RecordFields::longValue(*source, QStringLiteral("Id_Land"));
        m_country = RecordFields::text(*source, QStringLiteral("Land"));
    });
    closeQuietly(steel);
    closeQuietly(designation);
}

void Material::LoadSupplierAddress()
{
    SupplierManager manager;
    listen(manager);
    const RecordsetPtr rs = manager.GetSupplierOfDesignation(database(), m_designationId, language());
    if (hasRows(rs)) {
        rs->MoveFirst();
        m_supplier = RecordFields::text(*rs, QStringLiteral("Adresse"));
    }
    closeQuietly(rs);
}

void Material::LoadFootnote()
{
    FootnoteManager manager;
    listen(manager);
    const RecordsetPtr rs = manager.GetDesignationFootnote(database(), m_designationId, language());
    if (hasRows(rs)) {
        rs->MoveFirst();
        m_footnote = RecordFields::text(*rs, QStringLiteral("Info"));
    }
    closeQuietly(rs);
}

void Material::SetMaterialNo()
{
    const std::shared_ptr<Designations> numbers = LoadMaterialNumbers();
    if (numbers->Count() > 0) {
        m_materialNo = MaterialTexts::joinDesignations(*numbers);
        return;
    }
    DesignationManager manager;
    listen(manager);
    const RecordsetPtr rs = manager.GetDesignations(database(), m_steelId);
    m_materialNo = MaterialTexts::materialNoFromDesignations(rs);
    closeQuietly(rs);
}

// ---- collections -----------------------------------------------------------------------------

std::shared_ptr<Designations> Material::addDesignations(const RecordsetPtr &rows)
{
    auto result = std::make_shared<Designations>();
    if (hasRows(rows)) {
        rows->MoveFirst();
        while (!rows->Eof()) {
            const bool selected = rows->Field(QStringLiteral("Id_Stahlbez")).toString() == m_designationId;
            result->Add(rows, selected && result->Count() > 0);
            rows->MoveNext();
        }
    }
    closeQuietly(rows);
    return result;
}

std::shared_ptr<Designations> Material::LoadSymbols()
{
    DesignationManager manager;
    listen(manager);
    return addDesignations(manager.GetSymbols(database(), m_steelId, m_countryId));
}

std::shared_ptr<Designations> Material::LoadMaterialNumbers()
{
    DesignationManager manager;
    listen(manager);
    return addDesignations(manager.GetMaterialNumbers(database(), m_steelId, m_countryId));
}

std::shared_ptr<Designations> Material::LoadTradenames(qint32 lSupplier)
{
    DesignationManager designations;
    listen(designations);
    if (lSupplier != 0)
        return addDesignations(designations.GetTradenames(database(), m_steelId, lSupplier));
    if (m_designationType.toUpper() != QLatin1String("F"))
        return std::make_shared<Designations>();
    SupplierManager suppliers;
    listen(suppliers);
    const RecordsetPtr supplier = suppliers.GetSupplierOfDesignation(database(), m_designationId, language());
    RecordsetPtr rows;
    if (hasRows(supplier)) {
        supplier->MoveFirst();
        const qint32 supplierId = RecordFields::longValue(*supplier, QStringLiteral("ID_Firma"));
        rows = designations.GetTradenames(database(), m_steelId, supplierId);
    }
    closeQuietly(supplier);
    return addDesignations(rows);
}

std::shared_ptr<Designations> Material::Symbols()
{
    if (!loggedIn())
        return nullptr;
    if (m_symbolsLoaded)
        return m_symbols;
    m_symbolsLoaded = true;
    std::shared_ptr<Designations> result;
    trapped("Symbols", [&] { result = LoadSymbols(); });
    m_symbols = result;
    return result;
}

std::shared_ptr<Designations> Material::MaterialNumbers()
{
    if (!loggedIn())
        return nullptr;
    if (m_materialNumbersLoaded)
        return m_materialNumbers;
    m_materialNumbersLoaded = true;
    std::shared_ptr<Designations> result;
    trapped("MaterialNumbers", [&] { result = LoadMaterialNumbers(); });
    m_materialNumbers = result;
    return result;
}

std::shared_ptr<Designations> Material::Tradenames(qint32 lSupplier)
{
    if (!loggedIn())
        return nullptr;
    if (m_tradenamesLoaded.contains(lSupplier))
        return m_tradenames.value(lSupplier);
    m_tradenamesLoaded.insert(lSupplier);
    std::shared_ptr<Designations> result;
    if (!trapped("Tradenames", [&] { result = LoadTradenames(lSupplier); }))
        return std::make_shared<Designations>();
    m_tradenames.insert(lSupplier, result);
    return result;
}

std::shared_ptr<::Suppliers> Material::LoadSuppliers()
{
    SupplierManager suppliers;
    listen(suppliers);
    DesignationManager designations;
    listen(designations);
    const DatabasePtr db = database();
    auto result = std::make_shared<::Suppliers>();
    const RecordsetPtr rows = required(suppliers.GetSuppliersOfSteel(db, m_steelId, language()));
    if (hasRows(rows)) {
        rows->MoveFirst();
        while (!rows->Eof()) {
            const qint32 supplierId = RecordFields::longValue(*rows, QStringLiteral("ID_Firma"));
            const RecordsetPtr tradenames = required(designations.GetTradenames(db, m_steelId, supplierId));
            const std::shared_ptr<::Supplier> supplier = result->Add(rows, tradenames);
            closeQuietly(tradenames);
            supplier->Address = suppliers.GetSupplierAddress(db, supplierId, language());
            supplier->Name2 = suppliers.GetSupplierName2(db, supplierId, 1);
            rows->MoveNext();
        }
    }
    closeQuietly(rows);
    return result;
}

std::shared_ptr<::Suppliers> Material::Suppliers()
{
    if (!loggedIn())
        return nullptr;
    if (m_suppliersLoaded)
        return m_suppliers;
    std::shared_ptr<::Suppliers> result;
    if (!trapped("Suppliers", [&] { result = LoadSuppliers(); }))
        return nullptr;
    m_suppliers = result;
    m_suppliersLoaded = true;
    return result;
}

std::shared_ptr<::Standards> Material::LoadStandards()
{
    StandardManager manager;
    listen(manager);
    const DatabasePtr db = database();
    auto result = std::make_shared<::Standards>();
    const RecordsetPtr rows = required(manager.GetStandardsOfSteel(db, m_steelId, m_countryId, language()));
    if (hasRows(rows)) {
        rows->MoveFirst();
        while (!rows->Eof()) {
            const RecordsetPtr detail =
                required(manager.GetStandard(db, RecordFields::longValue(*rows, QStringLiteral("ID_Norm"))));
            result->Add(rows, detail);
            closeQuietly(detail);
            rows->MoveNext();
        }
    }
    closeQuietly(rows);
    return result;
}

std::shared_ptr<::Standards> Material::Standards()
{
    if (!loggedIn())
        return std::make_shared<::Standards>();
    if (m_standardsLoaded)
        return m_standards;
    std::shared_ptr<::Standards> result;
    if (!trapped("Standards", [&] { result = LoadStandards(); }))
        return std::make_shared<::Standards>();
    m_standards = result;
    m_standardsLoaded = true;
    return result;
}

std::shared_ptr<ChemicalCompostions> Material::LoadChemicalCompositions()
{
    CompositionManager manager;
    listen(manager);
    const DatabasePtr db = database();
    const int lang = language();
    auto result = std::make_shared<ChemicalCompostions>();
    const RecordsetPtr rows = required(manager.GetAnalyses(db, m_steelId, m_countryId));
    if (hasRows(rows)) {
        rows->MoveFirst();
        while (!rows->Eof()) {
            const QString analysis = RecordFields::text(*rows, QStringLiteral("ID_Analyse"));
            const RecordsetPtr elements = required(manager.GetAnalysisElements(db, analysis));
            const RecordsetPtr footnotes = required(manager.GetAnalysisFootnotes(db, analysis, lang));
            const Variant designation = rows->Field(QStringLiteral("Id_Stahlbez"));
            const bool first =
                !designation.isMissing() && designation.toString() == m_designationId && rows->AbsolutePosition() > 0;
            result->Add(rows, elements, footnotes, first);
            closeQuietly(elements);
            closeQuietly(footnotes);
            rows->MoveNext();
        }
    }
    closeQuietly(rows);
    return result;
}

std::shared_ptr<ChemicalCompostions> Material::ChemicalCompositions(const Variant &lAnalyseID)
{
    if (!loggedIn())
        return nullptr;
    if (m_compositionsLoaded)
        return m_compositions;
    // A single analysis is not what the cache holds: answer none and keep nothing, so that the
    // next call without an id still loads the analyses.
    if (!lAnalyseID.isMissing() && lAnalyseID.toDouble() != 0.0) {
        emit ChemicalCompositionsAvailable(nullptr);
        return nullptr;
    }
    std::shared_ptr<ChemicalCompostions> result;
    const quint64 failures = m_failures;
    if (!trapped("ChemicalCompositions", [&] { result = LoadChemicalCompositions(); }) || m_failures != failures)
        return nullptr;
    m_compositions = result;
    emit ChemicalCompositionsAvailable(result);
    m_compositionsLoaded = true;
    return result;
}

std::shared_ptr<::ProductShapes> Material::LoadProductShapes()
{
    ProductShapeManager shapes;
    listen(shapes);
    SupplierManager suppliers;
    listen(suppliers);
    const DatabasePtr db = database();
    auto result = std::make_shared<::ProductShapes>();
    const RecordsetPtr rows = required(shapes.GetProductShapes(db, m_steelgroupId, language()));
    if (hasRows(rows)) {
        rows->MoveFirst();
        while (!rows->Eof()) {
            const RecordsetPtr delivering = required(suppliers.GetSuppliersOfShape(
                db, m_steelId, RecordFields::longValue(*rows, QStringLiteral("ID_Lieferform")), language()));
            if (hasRows(delivering))
                result->Add(rows, delivering);
            closeQuietly(delivering);
            rows->MoveNext();
        }
    }
    closeQuietly(rows);
    return result;
}

std::shared_ptr<::ProductShapes> Material::ProductShapes()
{
    if (!loggedIn())
        return nullptr;
    if (m_shapesLoaded)
        return m_shapes;
    std::shared_ptr<::ProductShapes> result;
    if (!trapped("ProductShapes", [&] { result = LoadProductShapes(); }))
        return nullptr;
    m_shapes = result;
    m_shapesLoaded = true;
    return result;
}

std::shared_ptr<::PropertyBags> Material::LoadPropertyBags()
{
    auto bags = std::make_shared<::PropertyBags>();
    bags->Init(m_connection);
    connect(bags.get(), &PropertyBags::ThrowException, this, [this](const ExceptionInfoPtr &ex) {
        auto err = std::make_shared<::Error>();
        if (ex)
            err->copyFrom(*ex);
        emit Error(err);
    });
    const XmlPropertyBagBuilder builder;
    PropertyManager manager;
    listen(manager);
    const DatabasePtr db = database();
    const int lang = language();
    const RecordsetPtr types = required(manager.GetPropertyTypes(db, lang));
    const RecordsetPtr matrices = required(manager.GetPropertyMatrices(db, m_steelId, m_countryId, lang));
    if (types && hasRows(matrices)) {
        matrices->MoveFirst();
        while (!matrices->Eof()) {
            const QString matrix = RecordFields::text(*matrices, QStringLiteral("Matrix"));
            if (hasRows(types)) {
                types->MoveFirst();
                while (!types->Eof()) {
                    // One bad matrix and type costs only its own bag.
                    try {
                        const QString xml = manager.GetPropertyXml(
                            db, matrix, RecordFields::longValue(*types, QStringLiteral("Id")), lang);
                        if (const auto bag = builder.CreatePropertyBag(lang, types, matrices, xml))
                            bags->Add(bag);
                    } catch (const Failure &f) {
                        RaiseError(f.Number(), kModul, QStringLiteral("PropertyBags"),
                                   QStringLiteral("Matrix %1: %2").arg(matrix, f.Description()));
                    }
                    types->MoveNext();
                }
            }
            matrices->MoveNext();
        }
    }
    closeQuietly(types);
    closeQuietly(matrices);
    return bags;
}

std::shared_ptr<::PropertyBags> Material::PropertyBags()
{
    if (!loggedIn())
        return nullptr;
    if (m_bagsLoaded)
        return m_bags;
    std::shared_ptr<::PropertyBags> result;
    const quint64 failures = m_failures;
    // One bad matrix costs only its own bag; with none left the page must not say there are none.
    if (!trapped("PropertyBags", [&] { result = LoadPropertyBags(); })
        || (m_failures != failures && (!result || result->Count() == 0)))
        return nullptr;
    m_bags = result;
    m_bagsLoaded = true;
    return result;
}

std::shared_ptr<::StandardComparisons> Material::StandardComparisons()
{
    if (!loggedIn())
        return nullptr;
    if (m_comparisonsLoaded)
        return m_comparisons;
    auto result = std::make_shared<::StandardComparisons>();
    m_comparisonsLoaded = true;
    StandardManager manager;
    listen(manager);
    const int lang = language();
    const quint64 failures = m_failures;
    const bool loaded = trapped("StandardComparisons", [&] {
        const RecordsetPtr rows = manager.GetStandardComparisons(database(), m_steelId, m_countryId, lang);
        if (hasRows(rows)) {
            rows->MoveFirst();
            while (!rows->Eof()) {
                const Variant steel = rows->Field(QStringLiteral("ID_Stahl"));
                const Variant country = rows->Field(QStringLiteral("Id_Land"));
                const bool ownSteel = !steel.isMissing() && steel.toString() == m_steelId;
                const bool ownCountry = equalsId(country, m_countryId);
                const bool otherSteel = !steel.isMissing() && steel.toString() != m_steelId;
                const bool otherCountry = !country.isMissing() && !ownCountry;
                if (otherSteel || (ownSteel && otherCountry))
                    result->Add(rows, lang);
                rows->MoveNext();
            }
        }
        closeQuietly(rows);
    });
    if (!loaded || m_failures != failures)
        return nullptr;
    m_comparisons = result;
    return result;
}

// ---- texts and lists -------------------------------------------------------------------------

QString Material::RangeOfApplication()
{
    QString text;
    trapped("RangeOfApplication", [&] {
        InfoManager manager;
        listen(manager);
        const RecordsetPtr rs = manager.GetInfo(database(), m_steelId, 5, language());
        if (hasRows(rs)) {
            rs->MoveFirst();
            text = RecordFields::text(*rs, QStringLiteral("Info"));
        }
        closeQuietly(rs);
    });
    return text;
}

QString Material::InfoForPrint()
{
    InfoManager manager;
    listen(manager);
    const RecordsetPtr rs = manager.GetInfoTexts(database(), m_steelId, language());
    const QString text = MaterialTexts::printTexts(rs);
    closeQuietly(rs);
    return text;
}

QString Material::Info()
{
    QString text;
    trapped("Info", [&] {
        InfoManager manager;
        listen(manager);
        const DatabasePtr db = database();
        const int lang = language();
        MaterialTexts::InfoBlocks blocks;
        const RecordsetPtr titles = manager.GetInfoTitles(db, lang);
        blocks.captions = MaterialTexts::infoCaptions(titles);
        closeQuietly(titles);

        const std::shared_ptr<Designations> numbers = MaterialNumbers();
        if (numbers && numbers->Count() > 0)
            blocks.materialNumbers = MaterialNumbersText();
        else if (!m_materialNo.isEmpty())
            blocks.materialNumbers = m_materialNo;
        if (!m_steelgroup.isEmpty())
            blocks.steelgroupDetail = m_steelgroupDetail;
        const std::shared_ptr<Designations> symbols = Symbols();
        if (symbols && symbols->Count() > 0)
            blocks.symbols = SymbolsText();
        if (Standards()->Count() > 0)
            blocks.standards = StandardsText();

        const RecordsetPtr texts = manager.GetInfoTexts(db, m_steelId, lang);
        blocks.infoTexts = MaterialTexts::infoTexts(texts);
        closeQuietly(texts);
        text = MaterialTexts::info(blocks);
    });
    return text;
}

QString Material::SymbolsText()
{
    QString text;
    try {
        DesignationManager manager;
        const RecordsetPtr rs = manager.GetSymbols(database(), m_steelId, m_countryId);
        text = MaterialTexts::joinBezeichnung(rs);
        closeQuietly(rs);
    } catch (...) {
        Log::ignored(lcLibrary());
    }
    return text;
}

QString Material::MaterialNumbersText()
{
    QString text;
    try {
        DesignationManager manager;
        const RecordsetPtr rs = manager.GetMaterialNumbers(database(), m_steelId, m_countryId);
        text = MaterialTexts::joinBezeichnung(rs);
        closeQuietly(rs);
    } catch (...) {
        Log::ignored(lcLibrary());
    }
    return text;
}

QString Material::StandardsText()
{
    QString text;
    try {
        const std::shared_ptr<::Standards> standards = Standards();
        if (standards && standards->Count() > 0) {
            auto label = [this](qint32 n) { return m_language ? m_language->Text(n) : QString(); };
            text = MaterialTexts::standardsText(*standards, label(97), label(98), label(84));
        }
    } catch (...) {
        Log::ignored(lcLibrary());
    }
    return text;
}

QString Material::FormatRange(const Variant &min, const Variant &max, const QString &trailer, bool brackets)
{
    return MaterialTexts::FormatRange(min, max, trailer, brackets);
}

std::shared_ptr<ListItemDictionary> Material::GetPropertyStandardList()
{
    auto list = std::make_shared<ListItemDictionary>();
    trapped("GetPropertyStandardList", [&] {
        const std::shared_ptr<::PropertyBags> bags = PropertyBags();
        if (!bags)
            return;
        for (const auto &bag : *bags) {
            const QString key = QString::number(bag->Standard_ID);
            if (list->containsKey(key))
                continue;
            auto item = std::make_shared<ListItem>();
            item->setId(key);
            item->setOrder(list->Count() + 1);
            item->setDesignation(bag->StandardShortName.isEmpty() ? bag->StandardTitle : bag->StandardShortName);
            list->addKeyed(key, item);
        }
    });
    return list;
}

std::shared_ptr<ListItemDictionary> Material::GetPropertyList(qint32 propertyTypeId)
{
    auto list = std::make_shared<ListItemDictionary>();
    trapped("GetPropertyList", [&] {
        QList<qint32> group;
        switch (propertyTypeId) {
        case 1:
        case 4:
            group = {1, 4};
            break;
        case 2:
            group = {2};
            break;
        case 3:
        case 5:
            group = {3, 5};
            break;
        default:
            return;
        }
        const std::shared_ptr<::PropertyBags> bags = PropertyBags();
        if (!bags)
            return;
        for (const qint32 type : group) {
            for (const auto &bag : *bags) {
                if (bag->PropertyType != type)
                    continue;
                for (const auto &property : *bag->Properties) {
                    const QString key = QString::number(property->propertyId);
                    if (list->containsKey(key))
                        continue;
                    auto item = std::make_shared<ListItem>();
                    item->setId(key);
                    item->setOrder(list->Count() + 1);
                    item->setDesignation(property->Name);
                    list->addKeyed(key, item);
                }
            }
        }
    });
    return list;
}

void Material::ExportSuppliers(const QString &filename, const QString &splitter, bool includeHeader)
{
    const QString procedure = QStringLiteral("ExportSuppliers");
    if (splitter.isEmpty()) {
        RaiseError(Failure::InvalidProcedureCall, kModul, procedure,
                   QStringLiteral("The separator of the export file is empty."));
        return;
    }
    trapped("ExportSuppliers", [&] {
        SupplierManager manager;
        listen(manager);
        const RecordsetPtr rows = manager.GetSupplierExport(database(), m_steelId, language());
        if (!rows) {
            RaiseError(Failure::ObjectNotSet, kModul, procedure, QStringLiteral("The suppliers could not be read."));
            return;
        }
        // The header names the columns in the interface language, as the pages do.
        const auto headerName = [this](const QString &column) {
            const qint32 number = SupplierExport::headerTextNumber(column);
            return m_language && number != 0 ? m_language->Text(number) : QString();
        };
        const QByteArray text = SupplierExport::fileText(rows, splitter, includeHeader, headerName);
        closeQuietly(rows);
        QString error;
        if (!SupplierExport::write(filename, text, &error))
            RaiseError(75, kModul, procedure, error);
    });
}
