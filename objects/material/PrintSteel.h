#pragma once

#include "objects/connection/Error.h"
#include "objects/material/Material.h"
#include "platform/core/Languages.h"
#include "platform/dao/Database.h"
#include "platform/report/Report.h"

#include <QObject>
#include <QString>
#include <memory>

class LanguageClass;

// Writes the data sheet of one material into the print database and opens the data-sheet
// report on it. The switches say which sections to print; writing clears the switch of a
// section that would be empty (never sets one). writeData reports failures only through Error;
// CreateReport lets its failures reach the caller.
class PrintSteel : public QObject
{
    Q_OBJECT
public:
    // The address as the sheet prints it below the supplier's name: the address text begins
    // with the name (and the second name), which the sheet shows in a column of its own. An
    // address that does not begin with the name stays whole.
    static QString addressBelowNames(const QString &address, const QString &name, const QString &name2);

    explicit PrintSteel(QObject *parent = nullptr);
    ~PrintSteel() override;

    bool PrintStandards() const { return m_printStandards; }
    void setPrintStandards(bool on) { m_printStandards = on; }
    bool PrintSteelgroup() const { return m_printSteelgroup; }
    void setPrintSteelgroup(bool on) { m_printSteelgroup = on; }
    bool PrintRangeOfApplication() const { return m_printRangeOfApplication; }
    void setPrintRangeOfApplication(bool on) { m_printRangeOfApplication = on; }
    bool PrintSuppliers() const { return m_printSuppliers; }
    void setPrintSuppliers(bool on) { m_printSuppliers = on; }
    bool PrintAddress() const { return m_printAddress; }
    void setPrintAddress(bool on) { m_printAddress = on; }
    bool PrintShapes() const { return m_printShapes; }
    void setPrintShapes(bool on) { m_printShapes = on; }
    // The chosen product shape; 0: none.
    qint32 ProductShapeId() const { return m_productShapeId; }
    void setProductShapeId(qint32 id) { m_productShapeId = id; }
    bool PrintTradename() const { return m_printTradename; }
    void setPrintTradename(bool on) { m_printTradename = on; }
    bool PrintComposition() const { return m_printComposition; }
    void setPrintComposition(bool on) { m_printComposition = on; }
    bool PrintMechanicalProperties() const { return m_printMechanicalProperties; }
    void setPrintMechanicalProperties(bool on) { m_printMechanicalProperties = on; }
    bool PrintPhysicalProperties() const { return m_printPhysicalProperties; }
    void setPrintPhysicalProperties(bool on) { m_printPhysicalProperties = on; }
    bool PrintHeatTreatment() const { return m_printHeatTreatment; }
    void setPrintHeatTreatment(bool on) { m_printHeatTreatment = on; }
    bool PrintStandardsComparsion() const { return m_printStandardsComparsion; }
    void setPrintStandardsComparsion(bool on) { m_printStandardsComparsion = on; }
    bool PrintInfo() const { return m_printInfo; }
    void setPrintInfo(bool on) { m_printInfo = on; }

    // The standards whose property tables print, keyed by the decimal text of the standard id.
    void setPropertyStandardList(const std::shared_ptr<ListItemDictionary> &list) { m_propertyStandardList = list; }
    // The properties that print, keyed by the decimal text of the property id.
    void setPropertyList(const std::shared_ptr<ListItemDictionary> &list) { m_propertyList = list; }
    // Source of the "rest" text of a balance element (text 96).
    void setLanguageClass(const std::shared_ptr<::LanguageClass> &language) { m_language = language; }
    void setMaterial(const MaterialPtr &material) { m_material = material; }
    MaterialPtr Material() const { return m_material; }

    // Fills print.mdb in the folder sDBPath (a prefix ending in "/"). The language of the sheet is
    // the settings' language; eLanguage is what the caller passes of it and is not read.
    void writeData(const QString &sDBPath, Languages eLanguage);
    // Opens the report design and points it, and its subreports "Normen", "Analyse",
    // "eigenschaften.rpt", "Normenvergleich" and "Lieferfirmen", at print.mdb in the folder
    // printDbFilePath. Throws Failure when the design, a subreport or a table setting fails.
    ReportPtr CreateReport(const QString &reportFilePath, const QString &printDbFilePath);

signals:
    void Error(ErrorPtr err);

private:
    void clearTables(Database &db);
    void writeBasisData(Database &db);
    void writeStandards(Database &db);
    void writeSuppliers(Database &db);
    void writeShapeSuppliers(Database &db);
    void writeAllSuppliers(Database &db);
    void writeComposition(Database &db);
    void writeProperties(Database &db);
    void writeStandardComparsion(Database &db);
    void writePrintSettings(Database &db);
    void relocateTables(ReportDatabase &database, const QString &folder);

    void raise(const char *procedure, qint32 number, const QString &description);
    // Runs a writer; a failure is raised as Error with the writer's name and ends the writer.
    template <typename F>
    void trapped(const char *procedure, F &&body);

    bool m_printStandards = false;
    bool m_printSteelgroup = false;
    bool m_printRangeOfApplication = false;
    bool m_printSuppliers = false;
    bool m_printAddress = false;
    bool m_printShapes = false;
    qint32 m_productShapeId = 0;
    bool m_printTradename = false;
    bool m_printComposition = false;
    bool m_printMechanicalProperties = false;
    bool m_printPhysicalProperties = false;
    bool m_printHeatTreatment = false;
    bool m_printStandardsComparsion = false;
    bool m_printInfo = false;

    std::shared_ptr<ListItemDictionary> m_propertyStandardList;
    std::shared_ptr<ListItemDictionary> m_propertyList;
    std::shared_ptr<::LanguageClass> m_language;
    MaterialPtr m_material;
};

using PrintSteelPtr = std::shared_ptr<PrintSteel>;
