#include "objects/material/PrintSteel.h"

#include "objects/LibraryLog.h"
#include "objects/material/PrintSheetTexts.h"
#include "platform/common/LanguageClass.h"
#include "platform/common/LocalSettings.h"
#include "platform/common/SystemTools.h"
#include "platform/core/Failure.h"
#include "platform/service/SupplierManager.h"

#include <QStringList>
#include <limits>

#include <sqlite3.h>

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QStringList SubreportNames{QStringLiteral("Normen"), QStringLiteral("Analyse"),
                                 QStringLiteral("eigenschaften.rpt"), QStringLiteral("Normenvergleich"),
                                 QStringLiteral("Lieferfirmen")};

// Texts are bound as they are; an unset text is written as an empty text, never as Null.
Variant text(const QString &value)
{
    return Variant(value.isNull() ? QString(QLatin1String("")) : value);
}

// The row counters of the sheet are 16-bit, as the report's design expects.
qint16 next(qint16 counter)
{
    if (counter == std::numeric_limits<qint16>::max())
        throw Failure(Failure::Overflow, QStringLiteral("Overflow"));
    return qint16(counter + 1);
}

template <typename C>
int countOf(const std::shared_ptr<C> &collection)
{
    return collection ? collection->Count() : 0;
}

[[noreturn]] void notSet()
{
    throw Failure(Failure::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
}

} // namespace

PrintSteel::PrintSteel(QObject *parent) : QObject(parent)
{
}

PrintSteel::~PrintSteel() = default;

void PrintSteel::raise(const char *procedure, qint32 number, const QString &description)
{
    auto err = std::make_shared<::Error>();
    err->fill(number, description, QStringLiteral("PrintSteel"), QString::fromLatin1(procedure));
    emit Error(err);
}

template <typename F>
void PrintSteel::trapped(const char *procedure, F &&body)
{
    try {
        body();
    } catch (const Failure &f) {
        raise(procedure, f.Number(), f.Description());
    } catch (const std::exception &e) {
        raise(procedure, Failure::SqlError, QString::fromUtf8(e.what()));
    }
}

void PrintSteel::writeData(const QString &sDBPath, Languages /*eLanguage*/)
{
    DatabasePtr db;
    trapped("writeData", [&] {
        if (!m_material || !m_material->Connection())
            notSet();
        db = m_material->Connection()->OpenPrintDatabase(sDBPath);
        // One transaction for the whole sheet: a statement of its own would wait for the disk
        // each time, some four hundred times for one steel. A failing section still leaves the
        // others written, so the end commits whatever was written.
        db->Execute(QStringLiteral("BEGIN"));
        clearTables(*db);
        const QList<Variant> language{LocalSettings::instance().Language()};
        db->Execute(QStringLiteral("DELETE FROM tabSeitenkopf WHERE Id_Sprache <> ?1"), language);
        db->Execute(QStringLiteral("DELETE FROM tabDetails WHERE Id_Sprache <> ?1"), language);
        writeBasisData(*db);
        writeStandards(*db);
        writeSuppliers(*db);
        if (m_printComposition)
            writeComposition(*db);
        writeProperties(*db);
        if (m_printStandardsComparsion)
            writeStandardComparsion(*db);
        writePrintSettings(*db);
    });
    if (db) {
        trapped("writeData", [&] {
            if (!sqlite3_get_autocommit(db->handle()))
                db->Execute(QStringLiteral("COMMIT"));
        });
        try {
            db->Close();
        } catch (...) {
            Log::ignored(lcLibrary());
        }
    }
}

QString PrintSteel::addressBelowNames(const QString &address, const QString &name, const QString &name2)
{
    QStringList lines = QString(address).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.first().trimmed() == name.trimmed() && !name.trimmed().isEmpty()) {
        lines.removeFirst();
        if (!lines.isEmpty() && !name2.trimmed().isEmpty() && lines.first().trimmed() == name2.trimmed())
            lines.removeFirst();
    } else {
        return address;
    }
    return lines.join(QStringLiteral("\r\n"));
}

void PrintSteel::clearTables(Database &db)
{
    try {
        for (const char *table : {"tabWerkstoff", "tabAnalyse", "tabAnalyseFussnote", "tabFirma",
                                   "tabEigenschaftenuebersicht", "tabEigenschaft", "tabNormvergleich", "tabNorm",
                                   "tabAnalysekopf"})
            db.Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    } catch (const Failure &) {
        // Emptying ends at the first table that fails; writing goes on.
        Log::ignored(lcLibrary());
    }
}

void PrintSteel::writeBasisData(Database &db)
{
    trapped("writeBasisData", [&] {
        ::Material &m = *m_material;
        const QString numbers = countOf(m.MaterialNumbers()) < 1 ? m.MaterialNo() : m.MaterialNumbersText();
        const QString steelgroup = m.SteelgroupDetail();
        const QString range = m.RangeOfApplication();
        const QString info = m.InfoForPrint();
        db.Execute(QStringLiteral("INSERT INTO tabWerkstoff VALUES (1, ?1, ?2, ?3, ?4, ?5, ?6, ?7)"),
                   {text(numbers), text(steelgroup), text(m.Country()), text(range), text(m.SymbolsText()),
                    text(m.StandardsText()), text(info)});
        if (info.trimmed().isEmpty())
            m_printInfo = false;
        if (range.trimmed().isEmpty())
            m_printRangeOfApplication = false;
        if (steelgroup.trimmed().isEmpty())
            m_printSteelgroup = false;
    });
}

void PrintSteel::writeStandards(Database &db)
{
    trapped("writeStandards", [&] {
        const auto standards = m_material->Standards();
        if (standards) {
            // "-" is the document of guide values: the sheet lists it only for a steel with no
            // standard at all, named as the description page names it.
            const auto guideValues = [](const Standard &s) { return s.Standard.trimmed() == QLatin1String("-"); };
            bool anyStandard = false;
            for (const auto &s : *standards)
                anyStandard = anyStandard || !guideValues(*s);
            for (const auto &s : *standards) {
                if (anyStandard && guideValues(*s))
                    continue;
                const QString name = guideValues(*s) && m_language ? m_language->Text(39) : s->Standard;
                db.Execute(QStringLiteral("INSERT INTO tabNorm VALUES (1, ?1, ?2)"),
                           {text(name), text(s->StandardTitle)});
            }
        }
        if (countOf(standards) == 0)
            m_printStandards = false;
    });
}

void PrintSteel::writeSuppliers(Database &db)
{
    if (!m_printSuppliers)
        return;
    if (m_printShapes && m_productShapeId != 0)
        writeShapeSuppliers(db);
    else
        writeAllSuppliers(db);
}

namespace {

void insertSupplier(Database &db, const QString &name, const QString &name2, const QString &address,
                    const QString &tradenames, const QString &shapes, qint16 row)
{
    db.Execute(QStringLiteral("INSERT INTO tabFirma VALUES (1, ?1, ?2, ?3, ?4, ?5, ?6)"),
               {text(name), text(name2), text(address), text(tradenames), text(shapes), Variant(int(row))});
}

} // namespace

void PrintSteel::writeShapeSuppliers(Database &db)
{
    std::shared_ptr<ProductShape> shape;
    if (const auto shapes = m_material->ProductShapes()) {
        for (const auto &s : *shapes) {
            if (s->ShapeID == m_productShapeId) {
                shape = s;
                break;
            }
        }
    }
    if (!shape)
        notSet();
    const auto all = m_material->Suppliers();
    SupplierManager manager;
    ExceptionInfoPtr failure;
    connect(&manager, &ManagerBase::ManagerException, this, [&failure](const ExceptionInfoPtr &ex) { failure = ex; });
    const DatabasePtr mainDb = m_material->Connection()->Database();
    qint16 row = 0;
    for (const auto &supplier : *shape->Suppliers) {
        QString tradenames;
        if (m_printTradename && all) {
            for (const auto &same : *all) {
                if (same->Supplier_ID != supplier->Supplier_ID)
                    continue;
                for (const auto &t : *same->Tradenames)
                    tradenames += t->Designation + CrLf;
            }
        }
        const QString address = manager.GetSupplierAddress(mainDb, supplier->Supplier_ID, LocalSettings::instance().Language());
        if (failure)
            throw Failure(failure->Number, failure->Description);
        insertSupplier(db, supplier->Name, supplier->Name2, addressBelowNames(address, supplier->Name, supplier->Name2),
                       tradenames, shape->Shape, row);
        row = next(row);
    }
    if (shape->Suppliers->Count() == 0) {
        m_printSuppliers = false;
        m_printAddress = false;
        m_printShapes = false;
    }
}

void PrintSteel::writeAllSuppliers(Database &db)
{
    const auto suppliers = m_material->Suppliers();
    const auto shapes = m_printShapes ? m_material->ProductShapes() : nullptr;
    qint16 row = 0;
    if (suppliers) {
        for (const auto &supplier : *suppliers) {
            QString shapeText;
            if (shapes) {
                for (const auto &shape : *shapes) {
                    for (const auto &s : *shape->Suppliers) {
                        if (s->Supplier_ID == supplier->Supplier_ID) {
                            shapeText += shape->Shape + CrLf;
                            break;
                        }
                    }
                }
            }
            QString tradenames;
            if (m_printTradename) {
                for (const auto &t : *supplier->Tradenames)
                    tradenames += t->Designation + CrLf;
            }
            insertSupplier(db, supplier->Name, supplier->Name2,
                           addressBelowNames(supplier->Address, supplier->Name, supplier->Name2), tradenames, shapeText,
                           row);
            row = next(row);
        }
    }
    if (countOf(suppliers) == 0) {
        m_printSuppliers = false;
        m_printAddress = false;
        m_printShapes = false;
    }
}

void PrintSteel::writeComposition(Database &db)
{
    trapped("writeComposition", [&] {
        const auto compositions = m_material->ChemicalCompositions(Variant(0));
        if (countOf(compositions) == 0) {
            m_printComposition = false;
            return;
        }
        QStringList written{QString()};
        qint16 a = 0;
        qint16 e = 0;
        for (const auto &composition : *compositions) {
            if (written.contains(composition->ID_Composition))
                continue;
            a = next(a);
            written << composition->ID_Composition;
            db.Execute(QStringLiteral("INSERT INTO tabAnalysekopf VALUES (?1, ?2)"),
                       {Variant(int(a)), text(composition->CompositonDesignation)});
            PrintSheetTexts::AnalysisFootnotes notes;
            for (const auto &element : *composition->Elements) {
                if (!element->OnlySearch) {
                    Variant min = Variant::null();
                    if (!element->MinValue.isMissing() && element->MinValue.toDouble() > 0)
                        min = SystemTools::FormatNumber(SystemTools::FieldText(element->MinValue), element->Backnumbers);
                    Variant max = Variant::null();
                    if (!element->MaxValue.isMissing() && element->MaxValue.toDouble() > 0
                        && element->MaxValue.toDouble() < 100)
                        max = SystemTools::FormatNumber(SystemTools::FieldText(element->MaxValue), element->Backnumbers);
                    QString value;
                    if (element->Rest) {
                        if (!m_language)
                            notSet();
                        value = m_language->Text(96);
                    } else {
                        value = Material::FormatRange(min, max, QString(), element->OptionalValue);
                    }
                    QString symbols;
                    for (const auto &f : *element->Footnotes()) {
                        symbols += f->Symbol + QStringLiteral(") ");
                        notes.add(f->Symbol, f->Footnote);
                    }
                    db.Execute(QStringLiteral("INSERT INTO tabAnalyse VALUES (1, ?1, ?2, ?3, ?4, ?5, ?6)"),
                               {Variant(int(a)), text(element->Element), text(value), text(element->Others),
                                text(symbols), Variant(int(e))});
                }
                e = next(e);
            }
            if (!notes.isEmpty())
                db.Execute(QStringLiteral("INSERT INTO tabAnalyseFussnote VALUES (?1, ?2)"),
                           {Variant(int(a)), text(notes.text())});
        }
    });
}

void PrintSteel::writeProperties(Database &db)
{
    trapped("writeProperties", [&] {
        const auto bags = m_material->PropertyBags();
        if (countOf(bags) == 0) {
            m_printMechanicalProperties = false;
            m_printPhysicalProperties = false;
            m_printHeatTreatment = false;
            return;
        }
        const qint32 language = LocalSettings::instance().Language();
        qint32 b = 1;
        qint16 r = 1;
        for (const auto &bag : *bags) {
            bool group = false;
            switch (bag->PropertyType) {
            case 1:
            case 4:
                group = m_printMechanicalProperties;
                break;
            case 2:
                group = m_printPhysicalProperties;
                break;
            case 3:
            case 5:
                group = m_printHeatTreatment;
                break;
            default:
                break;
            }
            if (!group)
                continue;
            if (!m_propertyStandardList)
                notSet();
            if (!m_propertyStandardList->containsKey(QString::number(bag->Standard_ID)) || bag->Properties->Count() == 0)
                continue;
            db.Execute(QStringLiteral("INSERT INTO tabEigenschaftenuebersicht VALUES (1, ?1, ?2, ?3, ?4, ?5, '', ?6, ?7, ?8)"),
                       {Variant(b), Variant(bag->Standard_ID), Variant(bag->PropertyType),
                        text(PrintSheetTexts::bagHeading(*bag)), text(m_material->MaterialNo()),
                        text(bag->PropertyTypeName), text(PrintSheetTexts::bagFootnotes(*bag->Footnotes)),
                        Variant(int(r))});
            for (const auto &p : *bag->Properties) {
                if (!m_propertyList)
                    notSet();
                if (!m_propertyList->containsKey(QString::number(p->propertyId)))
                    continue;
                using PrintSheetTexts::rangeText;
                db.Execute(QStringLiteral("INSERT INTO tabEigenschaft VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, "
                                          "?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18)"),
                           {Variant(b), Variant(bag->PropertyType), Variant(bag->Standard_ID), text(p->Name),
                            text(p->Status), text(rangeText(p->StatusTemp_min, p->StatusTemp_max, QStringLiteral("°C"))),
                            text(p->FORM), text(rangeText(p->Metrics_min, p->Metrics_max, QStringLiteral("mm"))),
                            text(rangeText(p->Value_min, p->Value_max, p->Unit)), text(p->Specimen),
                            text(rangeText(p->Temp_min, p->Temp_max, QStringLiteral("°C"))),
                            text(rangeText(p->Duration_min, p->Duration_max, p->DurationUnit)), text(p->Cooling),
                            text(p->Unit), text(p->Classification),
                            text(PrintSheetTexts::footnoteMarks(p->Footnote_Symbol)), Variant(int(r)),
                            Variant(language)});
                r = next(r);
            }
            ++b;
        }
    });
}

void PrintSteel::writeStandardComparsion(Database &db)
{
    trapped("writeStandardComparsion", [&] {
        const auto comparisons = m_material->StandardComparisons();
        qint16 row = 0;
        if (comparisons) {
            for (const auto &c : *comparisons) {
                db.Execute(QStringLiteral("INSERT INTO tabNormvergleich VALUES (1, ?1, ?2, ?3, ?4, ?5)"),
                           {text(c->Country), text(c->Designation), text(c->StandardDesignation),
                            text(c->MaterialDesignation), Variant(int(row))});
                row = next(row);
            }
        }
        if (countOf(comparisons) == 0)
            m_printStandardsComparsion = false;
    });
}

void PrintSteel::writePrintSettings(Database &db)
{
    trapped("writePrintSettings", [&] {
        db.Execute(QStringLiteral("DELETE FROM tabAuswahl"));
        db.Execute(QStringLiteral("INSERT INTO tabAuswahl (ID_Stahl, Normen, Stahlgruppe, Verwendungszweck, ANALYSE, "
                                  "Eigenschaften, Waermebehandlung, PhysikalischeEigenschaften, "
                                  "MechanischeEigenschaften, Normenvergleich, Lieferfirmen, Anschrift, Lieferform, "
                                  "Firmenbezeichnung, Info) "
                                  "VALUES (1, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)"),
                   {m_printStandards, m_printSteelgroup, m_printRangeOfApplication, m_printComposition,
                    m_printHeatTreatment || m_printPhysicalProperties || m_printMechanicalProperties,
                    m_printHeatTreatment, m_printPhysicalProperties, m_printMechanicalProperties,
                    m_printStandardsComparsion, m_printSuppliers, m_printAddress, m_printShapes, m_printTradename,
                    m_printInfo});
    });
}

ReportPtr PrintSteel::CreateReport(const QString &reportFilePath, const QString &printDbFilePath)
{
    ReportPtr report = Report::OpenReport(reportFilePath);
    relocateTables(report->Database(), printDbFilePath);
    for (const QString &name : SubreportNames)
        relocateTables(report->OpenSubreport(name)->Database(), printDbFilePath);
    return report;
}

void PrintSteel::relocateTables(ReportDatabase &database, const QString &folder)
{
    ::Connection logon;
    for (int i = 1; i <= database.Count(); ++i) {
        const ReportTablePtr table = database.Item(i);
        table->ConnectionProperties().clear();
        table->setDllName(QStringLiteral("sqlite3"));
        table->setLocation(folder + QString::fromLatin1(::Connection::PrintFile));
        logon.SetReportLogon(*table);
    }
}
