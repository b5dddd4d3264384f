#pragma once

#include "objects/connection/Connection.h"
#include "objects/connection/Error.h"
#include "objects/connection/ListItem.h"
#include "objects/material/ChemicalCompostions.h"
#include "objects/material/Designations.h"
#include "objects/material/ProductShapes.h"
#include "objects/material/PropertyBags.h"
#include "objects/material/StandardComparisons.h"
#include "objects/material/Standards.h"
#include "objects/material/Suppliers.h"
#include "platform/core/ExceptionInfo.h"
#include "platform/core/KeyedCollection.h"
#include "platform/core/Variant.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <memory>

class Application;
class LanguageClass;

// Entries keyed by their Id text, in the order added.
using ListItemDictionary = KeyedCollection<ListItem>;

// The record of one steel seen through one of its designations. Creation (Init) loads the
// scalar texts; each collection is loaded on first use and kept. While the connection is not
// logged in the collections come back null (Standards: empty). Failures never leave a member:
// they come out through Error, and the member returns what it has.
class Material : public QObject
{
    Q_OBJECT
public:
    explicit Material(QObject *parent = nullptr);
    ~Material() override;

    // Whether the record holds a steel of the catalogue. False until a logged-in Init and for a
    // steel the catalogue does not hold, which Init raises as Error (NoCurrentRecord); such a
    // record reads nothing, as one made without a connection.
    bool Found() const { return m_found; }
    QString Steel_ID() const { return m_steelId; }
    QString Designation_ID() const { return m_designationId; }
    // The kind letter of the selected designation ("F" for a trade name).
    QString SelectedDesignationType() const { return m_designationType; }
    // The material numbers in the material's country joined with "; ", else every designation.
    QString MaterialNo() const { return m_materialNo; }
    QString Steelgroup() const { return m_steelgroup; }
    QString SteelgroupDetail() const { return m_steelgroupDetail; }
    void setSteelgroupDetail(const QString &detail) { m_steelgroupDetail = detail; }
    QString Country() const { return m_country; }
    QString Footnote() const { return m_footnote; }
    // The address of the supplier of a trade name; empty for other designations.
    QString Supplier() const { return m_supplier; }

    QString RangeOfApplication();
    // The further information texts for the data sheet. Failures reach the caller (Failure).
    QString InfoForPrint();
    // The text of the information page: material numbers, steel group, symbols, standards and
    // every information text.
    QString Info();

    std::shared_ptr<Designations> Symbols();
    std::shared_ptr<Designations> MaterialNumbers();
    // 0: the trade names of the selected designation's supplier (for a trade name), else none.
    std::shared_ptr<Designations> Tradenames(qint32 lSupplier = 0);
    std::shared_ptr<::Suppliers> Suppliers();
    std::shared_ptr<::Standards> Standards();
    // 0: every analysis, the selected designation's first; also raised as
    // ChemicalCompositionsAvailable. Any other id gives null and keeps nothing.
    std::shared_ptr<ChemicalCompostions> ChemicalCompositions(const Variant &lAnalyseID = Variant(0));
    // The product shapes of the steel group that some supplier delivers the steel in.
    std::shared_ptr<::ProductShapes> ProductShapes();
    // Null when the comparisons could not be read.
    std::shared_ptr<::StandardComparisons> StandardComparisons();
    // Matrix by matrix, each in the order of the property types; null when they could not be read
    // (a bag that could not be read is left out of the others).
    std::shared_ptr<::PropertyBags> PropertyBags();
    // Standard id -> short name (or title) of the standards of the property bags.
    std::shared_ptr<ListItemDictionary> GetPropertyStandardList();
    // Property id -> name of the properties of a group of types (1 or 4: 1 and 4; 2; 3 or 5:
    // 3 and 5).
    std::shared_ptr<ListItemDictionary> GetPropertyList(qint32 propertyTypeId);
    // Writes the supplier addresses as delimited text (see SupplierExport).
    void ExportSuppliers(const QString &filename, const QString &splitter, bool includeHeader);

    // library-internal
    void Init(const QString &idSteel, const QString &IdDesignation, const Variant &idDesignationCountry,
              const Application &app);
    void Init(const QString &idSteel, const QString &IdDesignation, const Variant &idDesignationCountry,
              const ConnectionPtr &connection, const std::shared_ptr<LanguageClass> &language);
    ConnectionPtr Connection() const { return m_connection; }
    qint32 CountryId() const { return m_countryId; }
    QString SymbolsText();
    QString MaterialNumbersText();
    QString StandardsText();
    static QString FormatRange(const Variant &min, const Variant &max, const QString &trailer, bool brackets);

signals:
    void ChemicalCompositionsAvailable(std::shared_ptr<ChemicalCompostions> ChemCompositions);
    void Error(ErrorPtr err);

private:
    bool loggedIn() const;
    DatabasePtr database() const;
    static int language();
    template <typename Manager>
    void listen(Manager &manager);
    void RaiseError(qint32 number, const QString &modul, const QString &procedure, const QString &description);
    // Runs body; a failure is raised as Error with Modul "Material" and `procedure`. False then.
    template <typename F>
    bool trapped(const char *procedure, F &&body);

    // The scalar texts; steel and designation are the record's own.
    void setMaterialValues(const Variant &idDesignationCountry);
    void LoadSteelgroup();
    void SetCountry(const Variant &idDesignationCountry);
    void LoadSupplierAddress();
    void LoadFootnote();
    void SetMaterialNo();

    std::shared_ptr<Designations> addDesignations(const RecordsetPtr &rows);
    std::shared_ptr<Designations> LoadSymbols();
    std::shared_ptr<Designations> LoadMaterialNumbers();
    std::shared_ptr<Designations> LoadTradenames(qint32 lSupplier);
    std::shared_ptr<::Suppliers> LoadSuppliers();
    std::shared_ptr<::Standards> LoadStandards();
    std::shared_ptr<ChemicalCompostions> LoadChemicalCompositions();
    std::shared_ptr<::ProductShapes> LoadProductShapes();
    std::shared_ptr<::PropertyBags> LoadPropertyBags();
    std::shared_ptr<::StandardComparisons> LoadStandardComparisons();

    QString m_steelId;
    QString m_designationId;
    QString m_designationCountryId;
    QString m_designationType;
    QString m_materialNo;
    QString m_steelgroup;
    QString m_steelgroupDetail;
    qint32 m_steelgroupId = 0;
    QString m_country;
    qint32 m_countryId = 0;
    QString m_footnote;
    QString m_supplier;

    ConnectionPtr m_connection;
    std::shared_ptr<LanguageClass> m_language;
    bool m_found = false;

    bool m_symbolsLoaded = false;
    bool m_materialNumbersLoaded = false;
    QSet<qint32> m_tradenamesLoaded;
    bool m_suppliersLoaded = false;
    bool m_standardsLoaded = false;
    bool m_compositionsLoaded = false;
    bool m_shapesLoaded = false;
    bool m_bagsLoaded = false;
    bool m_comparisonsLoaded = false;
    // Errors raised so far, and the last of them; a load that raised one gives null.
    quint64 m_failures = 0;
    ErrorPtr m_lastFailure;

    std::shared_ptr<Designations> m_symbols;
    std::shared_ptr<Designations> m_materialNumbers;
    QHash<qint32, std::shared_ptr<Designations>> m_tradenames;
    std::shared_ptr<::Suppliers> m_suppliers;
    std::shared_ptr<::Standards> m_standards;
    std::shared_ptr<ChemicalCompostions> m_compositions;
    std::shared_ptr<::ProductShapes> m_shapes;
    std::shared_ptr<::PropertyBags> m_bags;
    std::shared_ptr<::StandardComparisons> m_comparisons;
};

using MaterialPtr = std::shared_ptr<Material>;
