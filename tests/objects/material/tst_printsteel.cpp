/*
 * Tests PrintSteel, which writes one material's data sheet into the print database print.mdb and
 * builds reports over it. It also tests the text helpers addressBelowNames and PrintSheetTexts.
 * initTestCase builds a temporary data folder from the source data plus a SQL fixture, writes
 * small language text files, and opens one Application that all slots share. init resets the
 * language to 0 and copies print_org.mdb over print.mdb, so every slot writes into an untouched
 * database. printer() gives a writer with all thirteen switches on and every standard and property
 * of the material chosen. write() runs writeData and collects its Error signals, and rows() and
 * texts() read tables back from print.mdb.
 */
#include "objects/connection/Application.h"
#include "objects/material/Footnotes.h"
#include "objects/material/Material.h"
#include "objects/material/PrintSheetTexts.h"
#include "objects/material/PrintSteel.h"
#include "platform/common/LanguageClass.h"
#include "platform/common/LocalSettings.h"
#include "platform/core/Failure.h"
#include "platform/dao/Workspace.h"
#include "tools/DataFolderBuilder.h"

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The line break the sheet's stored texts use between lines and paragraphs.
const QString CrLf = QStringLiteral("\r\n");

// Returns the file as UTF-8 text, or an empty string when it cannot be opened; a missing fixture
// file therefore gives empty SQL rather than a failure here.
QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Takes the first argument of each recorded Error emission as an ErrorPtr, in the order emitted.
QList<ErrorPtr> errorsOf(const QSignalSpy &spy)
{
    QList<ErrorPtr> result;
    for (const auto &args : spy)
        result << args.at(0).value<ErrorPtr>();
    return result;
}

using Getter = bool (PrintSteel::*)() const;
using Setter = void (PrintSteel::*)(bool);

// Pairs a switch's name with its member-function getter and setter, so tests can loop over every
// switch or pick one by name.
struct Switch
{
    const char *name;
    Getter get;
    Setter set;
};

// Built once on first call; since the static list lives until program exit, pointers from
// switchNamed stay valid.
const QList<Switch> &switches()
{
    static const QList<Switch> all{
        {"PrintStandards", &PrintSteel::PrintStandards, &PrintSteel::setPrintStandards},
        {"PrintSteelgroup", &PrintSteel::PrintSteelgroup, &PrintSteel::setPrintSteelgroup},
        {"PrintRangeOfApplication", &PrintSteel::PrintRangeOfApplication, &PrintSteel::setPrintRangeOfApplication},
        {"PrintSuppliers", &PrintSteel::PrintSuppliers, &PrintSteel::setPrintSuppliers},
        {"PrintAddress", &PrintSteel::PrintAddress, &PrintSteel::setPrintAddress},
        {"PrintShapes", &PrintSteel::PrintShapes, &PrintSteel::setPrintShapes},
        {"PrintTradename", &PrintSteel::PrintTradename, &PrintSteel::setPrintTradename},
        {"PrintComposition", &PrintSteel::PrintComposition, &PrintSteel::setPrintComposition},
        {"PrintMechanicalProperties", &PrintSteel::PrintMechanicalProperties, &PrintSteel::setPrintMechanicalProperties},
        {"PrintPhysicalProperties", &PrintSteel::PrintPhysicalProperties, &PrintSteel::setPrintPhysicalProperties},
        {"PrintHeatTreatment", &PrintSteel::PrintHeatTreatment, &PrintSteel::setPrintHeatTreatment},
        {"PrintStandardsComparsion", &PrintSteel::PrintStandardsComparsion, &PrintSteel::setPrintStandardsComparsion},
        {"PrintInfo", &PrintSteel::PrintInfo, &PrintSteel::setPrintInfo},
    };
    return all;
}

// Exact, case-sensitive lookup; an unknown name gives nullptr, which the caller checks before use.
const Switch *switchNamed(const QString &name)
{
    for (const Switch &s : switches()) {
        if (name == QLatin1String(s.name))
            return &s;
    }
    return nullptr;
}

// Builds a dictionary of bare ListItems, each keyed and identified by its id; it narrows the
// standards or properties a writer considers.
std::shared_ptr<ListItemDictionary> keys(const QStringList &ids)
{
    auto list = std::make_shared<ListItemDictionary>();
    for (const QString &id : ids) {
        auto item = std::make_shared<ListItem>();
        item->setId(id);
        list->addKeyed(id, item);
    }
    return list;
}

} // namespace

class tst_PrintSteel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // m_folder is the built data folder with a trailing slash, and m_daten its Daten subfolder,
    // where print.mdb and its template lie.
    QString m_folder;
    QString m_daten;
    // Opened in initTestCase and closed in cleanupTestCase; pdfOfTheSampleSteel closes and reopens
    // it around its own connection.
    std::unique_ptr<Application> m_app;

    void freshPrintDatabase()
    {
        // QFile::copy does not overwrite an existing file, so the old print.mdb has to go first.
        QFile::remove(m_daten + QStringLiteral("print.mdb"));
        QVERIFY(QFile::copy(m_daten + QStringLiteral("print_org.mdb"), m_daten + QStringLiteral("print.mdb")));
    }

    // A writer for a material of the fixture with every switch on and every standard and
    // property chosen.
    std::unique_ptr<PrintSteel> printer(const MaterialPtr &material)
    {
        auto p = std::make_unique<PrintSteel>();
        p->setMaterial(material);
        p->setLanguageClass(m_app->LanguageObject());
        for (const Switch &s : switches())
            ((*p).*(s.set))(true);
        p->setPropertyStandardList(material->GetPropertyStandardList());
        auto properties = std::make_shared<ListItemDictionary>();
        // Collects the properties of all three types, keyed by their id text, so every property of
        // the material is chosen.
        for (qint32 type : {1, 2, 3}) {
            const auto list = material->GetPropertyList(type);
            for (const auto &item : *list)
                properties->addKeyed(item->Id().toString(), item);
        }
        p->setPropertyList(properties);
        return p;
    }

    // steel100 is the fixture's fully described steel; steel103 has nothing but designations,
    // which the empty-section tests depend on.
    MaterialPtr steel100() { return m_app->Material(QStringLiteral("100"), QStringLiteral("1000"), Variant(2000)); }
    MaterialPtr steel103() { return m_app->Material(QStringLiteral("103"), QStringLiteral("1030"), Variant(2030)); }

    QList<QList<Variant>> rows(const QString &sql)
    {
        QList<QList<Variant>> out;
        // Opens print.mdb for each query and closes it again, so each read sees what writeData
        // stored and no handle stays open across slots.
        DatabasePtr db = Database::open(m_daten + QStringLiteral("print.mdb"), false, true);
        RecordsetPtr rs = db->OpenRecordset(sql);
        // Reads every cell by row and column index instead of moving a cursor.
        for (int r = 0; r < rs->RecordCount(); ++r) {
            QList<Variant> row;
            for (int c = 0; c < rs->FieldCount(); ++c)
                row << rs->value(r, c);
            out << row;
        }
        db->Close();
        return out;
    }

    // Turns each row into its cells joined by '|', e.g. "1|EN 10088-2|..." for a standard, so
    // whole rows compare as strings.
    QStringList texts(const QString &sql)
    {
        QStringList out;
        for (const auto &row : rows(sql)) {
            QStringList cells;
            for (const Variant &v : row)
                cells << v.toString();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    // Writes a sheet and returns the errors it raised.
    QList<ErrorPtr> write(PrintSteel &p, const QString &folder = QString())
    {
        // The spy is attached before writeData so that every error of the run is caught; writeData
        // reports through this signal, and the callers check the count instead of catching.
        QSignalSpy spy(&p, &PrintSteel::Error);
        // A null folder means m_daten; the language comes from LocalSettings, so a slot that
        // changes the setting changes what is written.
        p.writeData(folder.isNull() ? m_daten : folder, Languages(LocalSettings::instance().Language()));
        return errorsOf(spy);
    }

private slots:
    void initTestCase()
    {
        // The C locale keeps number formatting, as in "17.50", independent of the machine running
        // the tests.
        QLocale::setDefault(QLocale::c());
        QVERIFY(m_dir.isValid());
        m_folder = m_dir.path() + QStringLiteral("/data/");
        m_daten = m_folder + QStringLiteral("Daten/");
        DataFolderBuilder::Options options;
        // Catalogue files and language copies are left out and the fixture SQL is added, so the
        // data is only what the expectations below assume.
        options.loadCatalogueFiles = false;
        options.extraSql = {readText(QStringLiteral(QUARVIK_SOURCE_DIR "/tests/objects/material/print_fixture.sql"))};
        options.copyLanguages = false;
        options.installMode = 2;
        QString error;
        QVERIFY2(DataFolderBuilder::build(QStringLiteral(QUARVIK_SOURCE_DIR "/data"), m_folder, options, &error),
                 qPrintable(error));
        // Writes the three language files with the same four tab-separated key and text lines, so
        // every language finds the texts the writer looks up, such as "Rest" for the balance
        // element.
        for (const char *file : {"german.txt", "french.txt", "english.txt"}) {
            QFile f(m_daten + QLatin1String(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("96\tRest\n97\tKonform\n98\tErsetzt\n84\tErsetzt durch\n");
        }
        // Points the settings and the engine's system database at the built folder before the
        // shared connection is opened.
        LocalSettings::setDataFolder(m_folder);
        LocalSettings::instance().setLanguage(0);
        Engine::setSystemDB(m_folder + QStringLiteral("QV2010.LG"));
        m_app = std::make_unique<Application>();
        m_app->OpenConnection();
        QVERIFY(m_app->LoggedIn());
    }

    void cleanupTestCase()
    {
        // m_app may be unset if initTestCase stopped early; the data folder is cleared so that
        // nothing after the tests still points at the temporary folder.
        if (m_app)
            m_app->CloseConnection();
        m_app.reset();
        LocalSettings::setDataFolder(QString());
    }

    void init()
    {
        // Some slots change the language or fill print.mdb, so each slot starts from language 0
        // and a fresh copy of the template.
        LocalSettings::instance().setLanguage(0);
        freshPrintDatabase();
    }

    // Without print.mdb, writeData emits exactly one error under writeData and leaves every switch
    // on; nothing is cleared when nothing could be written.
    void missingPrintDatabaseGivesOneErrorAndKeepsTheSwitches()
    {
        QFile::remove(m_daten + QStringLiteral("print.mdb"));
        auto p = printer(steel103());
        const QList<ErrorPtr> errors = write(*p);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first()->Modul(), QStringLiteral("PrintSteel"));
        QCOMPARE(errors.first()->Procedure(), QStringLiteral("writeData"));
        for (const Switch &s : switches())
            QVERIFY2(((*p).*(s.get))(), s.name);
    }

    // Without a material there is one error and PrintInfo stays set; tabAuswahl stays empty and
    // tabSeitenkopf keeps the template's three rows, which a successful write replaces with one.
    void noMaterialGivesOneErrorAndWritesNothing()
    {
        PrintSteel p;
        p.setPrintInfo(true);
        const QList<ErrorPtr> errors = write(p);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first()->Procedure(), QStringLiteral("writeData"));
        QVERIFY(p.PrintInfo());
        QCOMPARE(rows(QStringLiteral("SELECT * FROM tabAuswahl")).size(), 0);
        QCOMPARE(rows(QStringLiteral("SELECT * FROM tabSeitenkopf")).size(), 3);
    }

    // A steel with nothing but designations: every section would be empty, so its switch is
    // cleared, in the writer and in tabAuswahl.
    void emptySectionClearsItsSwitch_data()
    {
        QTest::addColumn<QString>("switchName");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("expected");
        QTest::newRow("standards") << "PrintStandards" << "Normen" << false;
        QTest::newRow("steel group") << "PrintSteelgroup" << "Stahlgruppe" << false;
        QTest::newRow("range of application") << "PrintRangeOfApplication" << "Verwendungszweck" << false;
        QTest::newRow("suppliers") << "PrintSuppliers" << "Lieferfirmen" << false;
        QTest::newRow("address") << "PrintAddress" << "Anschrift" << false;
        QTest::newRow("shapes") << "PrintShapes" << "Lieferform" << false;
        // Trade names are the one section expected to stay chosen even for a steel with no data.
        QTest::newRow("trade names stay chosen") << "PrintTradename" << "Firmenbezeichnung" << true;
        QTest::newRow("composition") << "PrintComposition" << "ANALYSE" << false;
        QTest::newRow("mechanical") << "PrintMechanicalProperties" << "MechanischeEigenschaften" << false;
        QTest::newRow("physical") << "PrintPhysicalProperties" << "PhysikalischeEigenschaften" << false;
        QTest::newRow("heat treatment") << "PrintHeatTreatment" << "Waermebehandlung" << false;
        QTest::newRow("comparison") << "PrintStandardsComparsion" << "Normenvergleich" << false;
        QTest::newRow("info") << "PrintInfo" << "Info" << false;
        // An empty switch name checks only the Eigenschaften column, which no single switch stands
        // for.
        QTest::newRow("any property") << QString() << "Eigenschaften" << false;
    }
    void emptySectionClearsItsSwitch()
    {
        QFETCH(QString, switchName);
        QFETCH(QString, column);
        QFETCH(bool, expected);
        auto p = printer(steel103());
        // Clearing a switch for an empty section is not an error; the write must raise none.
        QCOMPARE(write(*p).size(), 0);
        if (!switchName.isEmpty()) {
            const Switch *s = switchNamed(switchName);
            QVERIFY(s);
            QCOMPARE(((*p).*(s->get))(), expected);
        }
        const auto settings = rows(QStringLiteral("SELECT ID_Stahl, %1 FROM tabAuswahl").arg(column));
        QCOMPARE(settings.size(), 1);
        // The sheet numbers its own material 1, whatever the material's id in the catalogue.
        QCOMPARE(settings.first().at(0).toLong(), 1);
        QCOMPARE(settings.first().at(1).toBool(), expected);
        // and no data table holds anything but the sheet's one row
        QCOMPARE(rows(QStringLiteral("SELECT * FROM tabWerkstoff")).size(), 1);
        for (const char *table : {"tabNorm", "tabAnalyse", "tabAnalyseFussnote", "tabFirma",
                                  "tabEigenschaftenuebersicht", "tabEigenschaft", "tabNormvergleich"})
            QCOMPARE(rows(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table))).size(), 0);
    }

    void chosenSectionsOfAFullSteelStayChosen()
    {
        auto p = printer(steel100());
        QCOMPARE(write(*p).size(), 0);
        for (const Switch &s : switches())
            QVERIFY2(((*p).*(s.get))(), s.name);
        // One row of fifteen 1s: the sheet's material number and every flag still set.
        QCOMPARE(texts(QStringLiteral("SELECT * FROM tabAuswahl")),
                 QStringList{QStringLiteral("1|1|1|1|1|1|1|1|1|1|1|1|1|1|1")});
    }

    void captionRowsOfTheChosenLanguageOnly_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << 0;
        QTest::newRow("French") << 1;
        QTest::newRow("English") << 2;
    }
    // Only captions of the chosen language are written: tabSeitenkopf and tabDetails keep one row
    // each, with Id_Sprache equal to the language, and every property row carries it too.
    void captionRowsOfTheChosenLanguageOnly()
    {
        QFETCH(int, language);
        LocalSettings::instance().setLanguage(language);
        auto p = printer(steel100());
        QCOMPARE(write(*p).size(), 0);
        for (const char *table : {"tabSeitenkopf", "tabDetails"}) {
            const auto found = rows(QStringLiteral("SELECT Id_Sprache FROM %1").arg(QLatin1String(table)));
            QCOMPARE(found.size(), 1);
            QCOMPARE(found.first().first().toLong(), language);
        }
        for (const auto &row : rows(QStringLiteral("SELECT Id_Sprache FROM tabEigenschaft")))
            QCOMPARE(row.first().toLong(), language);
    }

    void basisDataAndStandards()
    {
        auto p = printer(steel100());
        QCOMPARE(write(*p).size(), 0);
        const auto sheet = rows(QStringLiteral("SELECT * FROM tabWerkstoff"));
        QCOMPARE(sheet.size(), 1);
        const QList<Variant> &w = sheet.first();
        QCOMPARE(w.at(0).toLong(), 1);
        // Several designations are joined by "; " in one field; the steel name check uses
        // startsWith because more names follow the first.
        QCOMPARE(w.at(1).toString(), QStringLiteral("1.4301; 1.4300"));
        QCOMPARE(w.at(2).toString(), QStringLiteral("Austenitisch"));
        QCOMPARE(w.at(3).toString(), QStringLiteral("Europa"));
        QCOMPARE(w.at(4).toString(), QStringLiteral("Für Haushaltsgeräte"));
        QVERIFY(w.at(5).toString().startsWith(QStringLiteral("X5CrNi18-10; ")));
        // Each paragraph of the info text ends with two line breaks, the last one included.
        QCOMPARE(w.at(7).toString(), QStringLiteral("Gut schweißbar") + CrLf + CrLf + QStringLiteral("Siehe Stahlschlüssel")
                                         + CrLf + CrLf);
        QCOMPARE(texts(QStringLiteral("SELECT * FROM tabNorm")).first(),
                 QStringLiteral("1|EN 10088-2|Nichtrostende Stähle - Teil 2"));
    }

    // Names and texts holding single or double quotes or a semicolon must be stored unchanged;
    // Zeile numbers the supplier rows from 0 in the order they sort.
    void suppliersWithQuotesAreWrittenAsTheyAre()
    {
        auto p = printer(steel100());
        QCOMPARE(write(*p).size(), 0);
        const auto suppliers = rows(QStringLiteral("SELECT Name1, Name2, Handelsnamen, Lieferformen, Zeile FROM tabFirma "
                                                   "ORDER BY Zeile"));
        QCOMPARE(suppliers.size(), 3);
        QList<Variant> quoted;
        QList<Variant> doubleQuoted;
        for (int i = 0; i < suppliers.size(); ++i) {
            QCOMPARE(suppliers.at(i).at(4).toLong(), i);
            if (suppliers.at(i).at(0).toString() == QLatin1String("O'Neill's Stahl"))
                quoted = suppliers.at(i);
            if (suppliers.at(i).at(0).toString() == QLatin1String("Semi; Colon GmbH"))
                doubleQuoted = suppliers.at(i);
        }
        QVERIFY(!quoted.isEmpty());
        QCOMPARE(quoted.at(1).toString(), QStringLiteral("Werk \"Nord\""));
        // Every trade name and shape line ends with a line break; contains is used because more
        // trade names may follow.
        QVERIFY(quoted.at(2).toString().contains(QStringLiteral("Nordinox 18") + CrLf));
        QCOMPARE(quoted.at(3).toString(), QStringLiteral("Blech") + CrLf);
        QVERIFY(!doubleQuoted.isEmpty());
        QCOMPARE(doubleQuoted.at(1).toString(), QStringLiteral("Der \"Beste\""));
        QCOMPARE(doubleQuoted.at(3).toString(), QStringLiteral("Stab") + CrLf);
    }

    // The sheet prints the name in a column of its own; the address below it leaves it out.
    void addressBelowNames_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("name2");
        QTest::addColumn<QString>("printed");
        const QString crlf = QStringLiteral("\r\n");
        // The name and second-name lines at the head of the address are both dropped, and the
        // street and place lines remain.
        QTest::newRow("name, second name, street") << "Stahl AG" + crlf + "Werk Nord" + crlf + "Weg 1" + crlf + "D-1 Ort"
                                                   << "Stahl AG" << "Werk Nord" << "Weg 1" + crlf + "D-1 Ort";
        QTest::newRow("no second name") << "Stahl AG" + crlf + "Weg 1" << "Stahl AG" << "" << "Weg 1";
        // A second name that is not in the address leaves the rest alone; only the leading name
        // line is dropped.
        QTest::newRow("second name not in the address") << "Stahl AG" + crlf + "Weg 1" << "Stahl AG" << "Werk Nord"
                                                        << "Weg 1";
        // An address that does not begin with the name is returned whole.
        QTest::newRow("address of another form stays whole") << "Weg 1" + crlf + "Ort" << "Stahl AG" << ""
                                                             << "Weg 1" + crlf + "Ort";
        // An address holding only the name leaves nothing to print, and an empty name drops
        // nothing.
        QTest::newRow("name alone") << "Stahl AG" << "Stahl AG" << "" << "";
        QTest::newRow("no name given") << "Weg 1" << "" << "" << "Weg 1";
    }
    void addressBelowNames()
    {
        QFETCH(QString, address);
        QFETCH(QString, name);
        QFETCH(QString, name2);
        QFETCH(QString, printed);
        QCOMPARE(PrintSteel::addressBelowNames(address, name, name2), printed);
    }

    // The supplier's name stands once on the sheet, with every supplier and with a chosen shape.
    void supplierNamePrintedOnce_data()
    {
        // 0 takes the suppliers of every shape; 2 is a shape id of the fixture.
        QTest::addColumn<int>("shape");
        QTest::newRow("all suppliers") << 0;
        QTest::newRow("suppliers of a shape") << 2;
    }
    void supplierNamePrintedOnce()
    {
        QFETCH(int, shape);
        auto p = printer(steel100());
        p->setProductShapeId(qint16(shape));
        QCOMPARE(write(*p).size(), 0);
        const auto suppliers = rows(QStringLiteral("SELECT Name1, Adresse FROM tabFirma"));
        QVERIFY(!suppliers.isEmpty());
        for (const auto &row : suppliers) {
            const QString name = row.at(0).toString();
            // No supplier's address may contain its own name, on either path through the supplier
            // writer.
            QVERIFY2(!row.at(1).toString().contains(name), qPrintable(row.at(1).toString()));
        }
    }

    void chosenShapePrintsOnlyItsSuppliers()
    {
        auto p = printer(steel100());
        // Shape 2 leaves one supplier, with its own shape only and row number 0, so numbering
        // restarts among the chosen suppliers.
        p->setProductShapeId(2);
        QCOMPARE(write(*p).size(), 0);
        QCOMPARE(texts(QStringLiteral("SELECT Name1, Lieferformen, Zeile FROM tabFirma")),
                 QStringList{QStringLiteral("Semi; Colon GmbH|Stab|0")});
    }

    // An unknown shape fails the supplier section with a single error under writeData; the sheet
    // row written before it stays, while the analysis and tabAuswahl after it stay empty.
    void unknownShapeFailsTheSuppliersAndSkipsTheRest()
    {
        auto p = printer(steel100());
        p->setProductShapeId(99);
        const QList<ErrorPtr> errors = write(*p);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first()->Procedure(), QStringLiteral("writeData"));
        QCOMPARE(rows(QStringLiteral("SELECT * FROM tabWerkstoff")).size(), 1);
        QCOMPARE(rows(QStringLiteral("SELECT * FROM tabAnalyse")).size(), 0);
        QCOMPARE(rows(QStringLiteral("SELECT * FROM tabAuswahl")).size(), 0);
    }

    void compositionRowsPositionsAndFootnotes()
    {
        auto p = printer(steel100());
        QCOMPARE(write(*p).size(), 0);
        // Position runs 1 to 6 across both analyses without restarting; the second column tells
        // analysis 1 from analysis 2. Fe shows the "Rest" text, and footnote marks are each closed
        // with ") " and a trailing space.
        QCOMPARE(texts(QStringLiteral("SELECT * FROM tabAnalyse ORDER BY Position")),
                 (QStringList{QStringLiteral("1|1|C|<=0.070|||1"), QStringLiteral("1|1|Cr|17.50 - 19.50||a) |2"),
                              QStringLiteral("1|1|Ni|8.0 - 10.5|Ni+Co|b) c) |3"), QStringLiteral("1|1|Mo||||4"),
                              QStringLiteral("1|1|Fe|Rest|||5"), QStringLiteral("1|2|C|<=0.030|||6")}));
        // "Zusatz" is part of "Zusatz erlaubt" but another footnote: it gets its own line.
        QCOMPARE(texts(QStringLiteral("SELECT * FROM tabAnalyseFussnote")),
                 QStringList{QStringLiteral("1|a) Zusatz erlaubt") + CrLf + QStringLiteral("c) Zusatz")});
        // Each written analysis under its name, so that the sheet tells them apart.
        QCOMPARE(texts(QStringLiteral("SELECT * FROM tabAnalysekopf ORDER BY Analysennummer")),
                 (QStringList{QStringLiteral("1|EN 10088-2 (1.4301)"), QStringLiteral("2|EN 10088-2 (X2CrNi18-9)")}));
    }

    // A failing section is reported under its writer's name; the sections after it are written.
    void failingSectionLeavesTheOthersWritten()
    {
        auto p = printer(steel100());
        p->setLanguageClass(nullptr);   // the balance element needs its "rest" text
        const QList<ErrorPtr> errors = write(*p);
        QCOMPARE(errors.size(), 1);
        // The error names the section writer, writeComposition, instead of writeData. Its switch
        // and the ANALYSE column stay at 1, and the property and comparison tables after it are
        // still filled.
        QCOMPARE(errors.first()->Procedure(), QStringLiteral("writeComposition"));
        QVERIFY(p->PrintComposition());
        QVERIFY(rows(QStringLiteral("SELECT * FROM tabEigenschaft")).size() > 0);
        QVERIFY(rows(QStringLiteral("SELECT * FROM tabNormvergleich")).size() > 0);
        QCOMPARE(texts(QStringLiteral("SELECT ANALYSE FROM tabAuswahl")), QStringList{QStringLiteral("1")});
    }

    void propertyTablesFollowTheChosenStandardsById()
    {
        auto p = printer(steel100());
        QCOMPARE(write(*p).size(), 0);
        // With all standards chosen, property type 1 is listed for both standard 1 and standard 2.
        const QStringList all = texts(QStringLiteral("SELECT ID_Norm, Eigenschaftstyp FROM tabEigenschaftenuebersicht"));
        QVERIFY2(all.contains(QStringLiteral("1|1")), qPrintable(all.join(QLatin1Char(' '))));
        QVERIFY(all.contains(QStringLiteral("2|1")));
        QVERIFY(texts(QStringLiteral("SELECT Eigenschaft, Wert FROM tabEigenschaft"))
                    .contains(QStringLiteral("Zugfestigkeit|540 - 750 MPa")));

        // A fresh database before the second write, so the rows of the first write cannot satisfy
        // the checks; reassigning p releases the first writer.
        freshPrintDatabase();
        p = printer(steel100());
        // With only standard 2 chosen, only its tables remain, and table number and first row are
        // expected to restart at 1.
        p->setPropertyStandardList(keys({QStringLiteral("2")}));
        QCOMPARE(write(*p).size(), 0);
        for (const QString &row : texts(QStringLiteral("SELECT ID_Norm FROM tabEigenschaftenuebersicht")))
            QCOMPARE(row, QStringLiteral("2"));
        QCOMPARE(texts(QStringLiteral("SELECT Tabellennummer, ErsteZeile FROM tabEigenschaftenuebersicht")).first(),
                 QStringLiteral("1|1"));
    }

    void propertyRowsOfTheChosenPropertiesOnly()
    {
        auto p = printer(steel100());
        // Only property 1 is chosen; its rows are expected to be numbered 1, 2, 3... without gaps.
        p->setPropertyList(keys({QStringLiteral("1")}));
        QCOMPARE(write(*p).size(), 0);
        QCOMPARE(texts(QStringLiteral("SELECT DISTINCT Eigenschaft FROM tabEigenschaft")),
                 QStringList{QStringLiteral("Zugfestigkeit")});
        const QStringList numbers = texts(QStringLiteral("SELECT Zeile FROM tabEigenschaft ORDER BY Zeile"));
        for (int i = 0; i < numbers.size(); ++i)
            QCOMPARE(numbers.at(i), QString::number(i + 1));
    }

    void rangeTexts_data()
    {
        QTest::addColumn<Variant>("min");
        QTest::addColumn<Variant>("max");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("expected");
        // Both bounds give "min - max unit"; a single bound gives ">=" or "<=" before it, and
        // equal bounds give "~ value unit".
        QTest::newRow("both") << Variant(540) << Variant(750) << "MPa" << "540 - 750 MPa";
        QTest::newRow("minimum only") << Variant(230) << Variant::null() << "MPa" << ">=230 MPa";
        QTest::newRow("maximum only") << Variant::null() << Variant(8) << "mm" << "<=8 mm";
        QTest::newRow("same") << Variant(20) << Variant(20) << "°C" << "~ 20 °C";
        // Null and unset Variants alike mean no bound; with neither bound the result is empty,
        // unit included.
        QTest::newRow("no bound") << Variant::null() << Variant::null() << "°C" << "";
        QTest::newRow("unset bounds") << Variant() << Variant() << "°C" << "";
        QTest::newRow("unset minimum") << Variant() << Variant(12.5) << "MPa" << "<=12.5 MPa";
        QTest::newRow("unset maximum") << Variant(12.5) << Variant() << "MPa" << ">=12.5 MPa";
        QTest::newRow("null and unset") << Variant::null() << Variant() << "mm" << "";
    }
    void rangeTexts()
    {
        QFETCH(Variant, min);
        QFETCH(Variant, max);
        QFETCH(QString, unit);
        QFETCH(QString, expected);
        QCOMPARE(PrintSheetTexts::rangeText(min, max, unit), expected);
    }

    // A property's footnote symbols stand apart from its name, each closed as in the analysis: the
    // catalogue's own symbols, as the page shows them.
    void footnoteMarks_data()
    {
        QTest::addColumn<QString>("symbols");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one letter") << "a" << "a)";
        QTest::newRow("a later letter kept") << "e" << "e)";
        // Symbols split at line breaks or commas, each closed with ")" and joined by one space;
        // unlike the analysis column, no trailing space follows.
        QTest::newRow("two on lines of their own") << "a\r\nd" << "a) d)";
        QTest::newRow("apart by a comma") << "a, b" << "a) b)";
        // A symbol already closed gets no second ")", and input that is empty or only blanks gives
        // an empty string.
        QTest::newRow("closed already") << "1)" << "1)";
        QTest::newRow("none") << "" << "";
        QTest::newRow("blanks only") << " \r\n" << "";
    }
    void footnoteMarks()
    {
        QFETCH(QString, symbols);
        QFETCH(QString, expected);
        QCOMPARE(PrintSheetTexts::footnoteMarks(symbols), expected);
    }

    // A table's footnotes under the catalogue's symbols, every one, in the catalogue's order, as the page
    // lists them below the table.
    void bagFootnotes()
    {
        Footnotes footnotes;
        // Footnotes are added as b, e, a; the result keeps that order rather than sorting, with a
        // blank line between entries and none after the last.
        for (const char *symbol : {"b", "e", "a"}) {
            auto f = std::make_shared<Footnote>();
            f->Symbol = QString::fromLatin1(symbol);
            f->Footnote = QStringLiteral("note ") + f->Symbol;
            footnotes.Add(f);
        }
        QCOMPARE(PrintSheetTexts::bagFootnotes(footnotes),
                 QStringLiteral("b) note b") + CrLf + CrLf + QStringLiteral("e) note e") + CrLf + CrLf
                     + QStringLiteral("a) note a"));
    }

    void createReportFailsOnAMissingDesignOrSubreport()
    {
        PrintSteel p;
        // CreateReport throws a Failure instead of emitting Error, so the slot catches; a missing
        // design is expected to give number 53.
        try {
            p.CreateReport(m_dir.filePath(QStringLiteral("none.rpt")), m_daten);
            QFAIL("no failure");
        } catch (const Failure &f) {
            QCOMPARE(f.Number(), 53);
        }
        QString design = readText(QStringLiteral(QUARVIK_SOURCE_DIR "/data/reports/Report.rpt"));
        // A copy of the design whose subreport no longer carries the name "eigenschaften.rpt" is
        // expected to fail with SubscriptOutOfRange.
        design.replace(QStringLiteral("subreport \"eigenschaften.rpt\""), QStringLiteral("subreport \"eigenschaften\""));
        const QString path = m_dir.filePath(QStringLiteral("Broken.rpt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(design.toUtf8());
        f.close();
        try {
            p.CreateReport(path, m_daten);
            QFAIL("no failure");
        } catch (const Failure &f) {
            QCOMPARE(f.Number(), int(Failure::SubscriptOutOfRange));
        }
    }

    void createReportPointsEveryTableAtThePrintDatabase()
    {
        PrintSteel p;
        const ReportPtr report = p.CreateReport(QStringLiteral(QUARVIK_SOURCE_DIR "/data/reports/Report.rpt"), m_daten);
        QList<ReportPtr> parts{report};
        // The main report and five subreports, opened by the names the design gives them.
        for (const char *name : {"Normen", "Analyse", "eigenschaften.rpt", "Normenvergleich", "Lieferfirmen"})
            parts << report->OpenSubreport(QString::fromLatin1(name));
        int tables = 0;
        for (const ReportPtr &part : parts) {
            for (const ReportTablePtr &t : part->Database().Tables()) {
                ++tables;
                QCOMPARE(t->Location(), m_daten + QStringLiteral("print.mdb"));
                QCOMPARE(t->ConnectionProperties().value(QStringLiteral("Session UserID")), QStringLiteral("QK2010PRG"));
            }
        }
        // At least six tables in all, so the location checks cannot pass on an empty loop.
        QVERIFY(tables >= 6);
    }

    void reportOfAWrittenSheetShowsItsData()
    {
        auto p = printer(steel100());
        QCOMPARE(write(*p).size(), 0);
        // Values from the designations, suppliers, analysis and properties must reach the report
        // pages; the German caption is expected because the language is 0.
        const ReportPtr report = p->CreateReport(QStringLiteral(QUARVIK_SOURCE_DIR "/data/reports/Report.rpt"), m_daten);
        QStringList text;
        for (const ReportPage &page : report->Pages())
            text << page.text();
        const QString all = text.join(QLatin1Char('\n'));
        QVERIFY(all.contains(QStringLiteral("X5CrNi18-10")));
        QVERIFY(all.contains(QStringLiteral("O'Neill's Stahl")));
        QVERIFY(all.contains(QStringLiteral("17.50 - 19.50")));
        QVERIFY(all.contains(QStringLiteral("540 - 750 MPa")));
        QVERIFY(all.contains(QStringLiteral("Chemische Analyse")));
    }

    // The sample catalogue's 1.4301, every section chosen, as PDF.
    void pdfOfTheSampleSteel()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/data/");
        DataFolderBuilder::Options options;
        QString error;
        QVERIFY2(DataFolderBuilder::build(QStringLiteral(QUARVIK_SOURCE_DIR "/data"), folder, options, &error),
                 qPrintable(error));
        // The shared connection is closed and the settings are switched to a second, fully built
        // folder in English, with a connection of its own.
        m_app->CloseConnection();
        LocalSettings::setDataFolder(folder);
        LocalSettings::instance().setLanguage(2);
        Engine::setSystemDB(folder + QStringLiteral("QV2010.LG"));
        Application app;
        app.OpenConnection();
        QVERIFY(app.LoggedIn());
        const RecordsetPtr rs = app.Connection()->Database()->OpenRecordset(
            QStringLiteral("SELECT b.Id_Stahl, b.Id_Stahlbez, v.Id_StahlbezVorkommen FROM tabStahlbez b "
                           "JOIN tabStahlbezVorkommen v ON v.Id_Stahlbez = b.Id_Stahlbez "
                           "WHERE b.Bezeichnung = '1.4301' AND v.Id_Land = 16"));
        QVERIFY(!rs->Eof());
        const MaterialPtr material = app.Material(rs->Field(QStringLiteral("Id_Stahl")).toString(),
                                                  rs->Field(QStringLiteral("Id_Stahlbez")).toString(),
                                                  rs->Field(QStringLiteral("Id_StahlbezVorkommen")));
        const QString daten = folder + QStringLiteral("Daten/");
        // This folder's print.mdb is made from its template, as freshPrintDatabase does for
        // m_daten.
        QVERIFY(QFile::copy(daten + QStringLiteral("print_org.mdb"), daten + QStringLiteral("print.mdb")));
        auto p = printer(material);
        // The language object comes from this slot's Application, replacing the one printer() took
        // from m_app.
        p->setLanguageClass(app.LanguageObject());
        QSignalSpy spy(p.get(), &PrintSteel::Error);
        p->writeData(daten, English);
        QCOMPARE(spy.size(), 0);
        const ReportPtr report = p->CreateReport(QStringLiteral(QUARVIK_SOURCE_DIR "/data/reports/Report.rpt"), daten);
        const QString pdf = dir.filePath(QStringLiteral("1.4301.pdf"));
        report->ExportPdf(pdf);
        // The shared folder and connection are restored before the PDF checks, so a failing check
        // or the skip below leaves later slots on the first folder.
        app.CloseConnection();
        LocalSettings::setDataFolder(m_folder);
        Engine::setSystemDB(m_folder + QStringLiteral("QV2010.LG"));
        m_app->OpenConnection();

        QVERIFY(report->PageCount() >= 1);
        // The report checks above have already run; without the text-extraction tool only the PDF
        // text checks are skipped.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed (scripts/install-deps.sh)");
        QProcess tool;
        tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(tool.waitForFinished(30000));
        // simplified() turns the layout's line breaks and runs of blanks into single spaces, so a
        // phrase split over lines still matches.
        const QString text = QString::fromUtf8(tool.readAllStandardOutput()).simplified();
        QVERIFY2(text.contains(QStringLiteral("X5CrNi18-10")), qPrintable(text.left(2000)));
        QVERIFY(text.contains(QStringLiteral("1.4301")));
        // element ranges (a narrow column may wrap a range after its dash)
        QVERIFY2(text.contains(QStringLiteral("<=0.030")), qPrintable(text.left(3000)));
        QVERIFY(text.contains(QStringLiteral("17.50 -")));
        // a property value; its unit may wrap to the cell's next line, so the whole text is
        // checked in the report's own pages
        QVERIFY(text.contains(QStringLiteral("540 - 750")));
        // The value counts as whole if a report page shows it with its unit on the same line or
        // the next one.
        bool whole = false;
        for (const ReportPage &page : report->Pages())
            whole = whole || page.text().contains(QStringLiteral("540 - 750 MPa"))
                || page.text().contains(QStringLiteral("540 - 750\nMPa"));
        QVERIFY(whole);
        QVERIFY(text.contains(QStringLiteral("Chemical composition")));
    }
};

QTEST_MAIN(tst_PrintSteel)
#include "tst_printsteel.moc"
