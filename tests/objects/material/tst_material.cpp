#include "objects/connection/Application.h"
#include "objects/material/Material.h"
#include "objects/material/MaterialTexts.h"
#include "platform/common/LocalSettings.h"
#include "platform/dao/Workspace.h"
#include "tools/DataFolderBuilder.h"

#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList names(const std::shared_ptr<Designations> &list)
{
    QStringList result;
    if (list) {
        for (const auto &d : *list)
            result << d->Designation;
    }
    return result;
}

QStringList entries(const std::shared_ptr<ListItemDictionary> &list)
{
    QStringList result;
    for (const auto &item : *list)
        result << QStringLiteral("%1=%2#%3").arg(item->Id().toString(), item->Designation()).arg(item->Order());
    return result;
}

QList<ErrorPtr> errorsOf(const QSignalSpy &spy)
{
    QList<ErrorPtr> result;
    for (const auto &args : spy)
        result << args.at(0).value<ErrorPtr>();
    return result;
}

// Sets the soft file-size limit for one scope: a write beyond it fails instead of growing the file.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

class tst_Material : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_folder;
    std::unique_ptr<Application> m_app;

    MaterialPtr material(const QString &steel, const QString &designation, int occurrence)
    {
        return m_app->Material(steel, designation, Variant(occurrence));
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        QVERIFY(m_dir.isValid());
        m_folder = m_dir.path() + QStringLiteral("/data/");
        DataFolderBuilder::Options options;
        options.loadCatalogueFiles = false;
        options.extraSql = {readText(QStringLiteral(QUARVIK_SOURCE_DIR "/tests/objects/material/material_fixture.sql"))};
        options.copyLanguages = false;
        options.installMode = 2;
        QString error;
        QVERIFY2(DataFolderBuilder::build(QStringLiteral(QUARVIK_SOURCE_DIR "/data"), m_folder, options, &error),
                 qPrintable(error));
        // Two column names of the supplier export: the header takes them, the others come from the
        // program's own German table.
        writeBytes(m_folder + QStringLiteral("Daten/german.txt"),
                   "84\tNachfolger\n97\tKonformitaet\n98\tVorgaenger\n160\tFirma\n162\tStra\xc3\x9f" "e\n");
        LocalSettings::setDataFolder(m_folder);
        Engine::setSystemDB(m_folder + QStringLiteral("QV2010.LG"));
        m_app = std::make_unique<Application>();
        connect(m_app.get(), &Application::Error, this,
                [](const ErrorPtr &e) { qWarning("%s.%s: %s", qPrintable(e->Modul()), qPrintable(e->Procedure()), qPrintable(e->Description())); });
        m_app->OpenConnection();
        QVERIFY(m_app->LoggedIn());
    }

    void cleanupTestCase()
    {
        if (m_app)
            m_app->CloseConnection();
        m_app.reset();
        LocalSettings::setDataFolder(QString());
    }

    void notLoggedIn()
    {
        Application offline;
        const MaterialPtr m = offline.Material(QStringLiteral("100"), QStringLiteral("1001"), Variant(2002));
        QVERIFY(m);
        QVERIFY(m->Steel_ID().isEmpty());
        QVERIFY(m->MaterialNo().isEmpty());
        QVERIFY(m->Country().isEmpty());
        QVERIFY(!m->Symbols());
        QVERIFY(!m->Suppliers());
        QVERIFY(!m->ChemicalCompositions());
        QVERIFY(!m->StandardComparisons());
        QVERIFY(!m->PropertyBags());
        QVERIFY(m->Standards());
        QCOMPARE(m->Standards()->Count(), 0);
    }

    void countryRule_data()
    {
        QTest::addColumn<QString>("steel");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<QString>("country");
        QTest::addColumn<int>("countryId");
        QTest::newRow("EN steel, designation of a member country") << "100" << "1001" << 2003 << "Deutschland" << 1;
        QTest::newRow("EN steel, designation of its own") << "100" << "1001" << 2002 << "Europa" << 16;
        QTest::newRow("EN steel, designation of a non-member") << "100" << "1001" << 2009 << "Europa" << 16;
        QTest::newRow("steel of no country takes the designation's") << "102" << "1020" << 2020 << "USA" << 7;
        QTest::newRow("national steel keeps its own") << "101" << "1010" << 2012 << "USA" << 7;
    }
    void countryRule()
    {
        QFETCH(QString, steel);
        QFETCH(QString, designation);
        QFETCH(int, occurrence);
        QFETCH(QString, country);
        QFETCH(int, countryId);
        const MaterialPtr m = material(steel, designation, occurrence);
        QCOMPARE(m->Country(), country);
        QCOMPARE(m->CountryId(), countryId);
    }

    void failedCountryRuleKeepsLoading()
    {
        // Steel 102 takes its country from the designation's occurrence, which does not exist.
        const auto m = std::make_shared<Material>();
        QSignalSpy errors(m.get(), &Material::Error);
        m->Init(QStringLiteral("102"), QStringLiteral("1020"), Variant(9999), *m_app);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errorsOf(errors).at(0)->Modul(), QStringLiteral("Material"));
        QCOMPARE(errorsOf(errors).at(0)->Procedure(), QStringLiteral("SetCountry"));
        QCOMPARE(m->Country(), QString());
        QCOMPARE(m->Steelgroup(), QStringLiteral("Nichtrostend"));
        QCOMPARE(m->MaterialNo(), QStringLiteral("INT-1"));
    }

    void scalarFields()
    {
        const MaterialPtr symbol = material(QStringLiteral("100"), QStringLiteral("1001"), 2002);
        QCOMPARE(symbol->Steel_ID(), QStringLiteral("100"));
        QCOMPARE(symbol->Designation_ID(), QStringLiteral("1001"));
        QCOMPARE(symbol->SelectedDesignationType(), QStringLiteral("K"));
        QCOMPARE(symbol->Steelgroup(), QStringLiteral("Nichtrostend"));
        QCOMPARE(symbol->SteelgroupDetail(), QStringLiteral("Austenitisch"));
        QCOMPARE(symbol->Footnote(), QStringLiteral("Auch als Band"));
        QCOMPARE(symbol->Supplier(), QString());

        const MaterialPtr tradename = material(QStringLiteral("100"), QStringLiteral("1005"), 2007);
        QCOMPARE(tradename->SelectedDesignationType(), QStringLiteral("F"));
        QCOMPARE(tradename->Supplier(), QStringLiteral("Nordstahl\r\nHafenweg 1\r\nD-20095 Hamburg\r\nTel. 040 123"));
        QCOMPARE(tradename->Footnote(), QString());
    }

    void materialNo_data()
    {
        QTest::addColumn<QString>("steel");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<QString>("materialNo");
        QTest::addColumn<QStringList>("materialNumbers");
        QTest::newRow("manager order") << "100" << "1001" << 2002 << "1.4301; 1.4300"
                                       << QStringList{"1.4301", "1.4300"};
        QTest::newRow("selected number first") << "100" << "1004" << 2006 << "1.4300; 1.4301"
                                               << QStringList{"1.4300", "1.4301"};
        QTest::newRow("only one in that country") << "100" << "1001" << 2003 << "1.4301" << QStringList{"1.4301"};
        QTest::newRow("no number: every designation") << "103" << "1030" << 2030 << "Z-Eins; A-Zwei" << QStringList{};
    }
    void materialNo()
    {
        QFETCH(QString, steel);
        QFETCH(QString, designation);
        QFETCH(int, occurrence);
        QFETCH(QString, materialNo);
        QFETCH(QStringList, materialNumbers);
        const MaterialPtr m = material(steel, designation, occurrence);
        QCOMPARE(m->MaterialNo(), materialNo);
        QCOMPARE(names(m->MaterialNumbers()), materialNumbers);
    }

    void materialNoFromDesignations_data()
    {
        QTest::addColumn<QList<Variant>>("values");
        QTest::addColumn<QString>("expected");
        QTest::newRow("all") << QList<Variant>{"A", "B", "C"} << "A; B; C";
        QTest::newRow("Null inside") << QList<Variant>{"A", Variant::null(), "C"} << "A; C";
        QTest::newRow("Null first") << QList<Variant>{Variant::null(), "B", "C"} << "B; C";
        QTest::newRow("only Null") << QList<Variant>{Variant::null()} << "";
        QTest::newRow("empty text first") << QList<Variant>{"", "B"} << "B";
        QTest::newRow("empty text inside") << QList<Variant>{"A", "", "C"} << "A; ; C";
    }
    void materialNoFromDesignations()
    {
        QFETCH(QList<Variant>, values);
        QFETCH(QString, expected);
        QList<QList<Variant>> rows;
        for (const Variant &v : values)
            rows << QList<Variant>{v};
        QCOMPARE(MaterialTexts::materialNoFromDesignations(Recordset::fromRows({"Bezeichnung"}, rows)), expected);
    }

    void symbolsSelectedFirst_data()
    {
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QStringList>("symbols");
        QTest::newRow("first row selected") << "1001" << QStringList{"X5CrNi18-10", "X4CrNi18-10", "X2CrNi18-9"};
        QTest::newRow("second row selected") << "1002" << QStringList{"X4CrNi18-10", "X5CrNi18-10", "X2CrNi18-9"};
        QTest::newRow("third row selected") << "1003" << QStringList{"X2CrNi18-9", "X5CrNi18-10", "X4CrNi18-10"};
        QTest::newRow("a number selected") << "1000" << QStringList{"X5CrNi18-10", "X4CrNi18-10", "X2CrNi18-9"};
    }
    void symbolsSelectedFirst()
    {
        QFETCH(QString, designation);
        QFETCH(QStringList, symbols);
        const MaterialPtr m = material(QStringLiteral("100"), designation, 2002);
        QCOMPARE(names(m->Symbols()), symbols);
        // The text is a fresh query in the manager's order.
        QCOMPARE(m->SymbolsText(), QStringLiteral("X5CrNi18-10; X4CrNi18-10; X2CrNi18-9"));
    }

    void tradenames_data()
    {
        QTest::addColumn<QString>("designation");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<int>("supplier");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("trade name: its supplier's, selected first")
            << "1005" << 2007 << 0 << QStringList{"Nordinox 18", "Ainox", "Nordinox Plus"};
        QTest::newRow("trade name, other supplier asked") << "1005" << 2007 << 2 << QStringList{"Sudinox"};
        QTest::newRow("symbol: none") << "1001" << 2002 << 0 << QStringList{};
        QTest::newRow("symbol, supplier asked") << "1001" << 2002 << 1
                                                << QStringList{"Ainox", "Nordinox 18", "Nordinox Plus"};
    }
    void tradenames()
    {
        QFETCH(QString, designation);
        QFETCH(int, occurrence);
        QFETCH(int, supplier);
        QFETCH(QStringList, expected);
        const MaterialPtr m = material(QStringLiteral("100"), designation, occurrence);
        const auto list = m->Tradenames(supplier);
        QVERIFY(list);
        QCOMPARE(names(list), expected);
        QCOMPARE(m->Tradenames(supplier), list);
    }

    void tradenamesPerSupplier()
    {
        const MaterialPtr m = material(QStringLiteral("100"), QStringLiteral("1005"), 2007);
        QCOMPARE(names(m->Tradenames(0)).size(), 3);
        QCOMPARE(names(m->Tradenames(2)), QStringList{"Sudinox"});
        QCOMPARE(names(m->Tradenames(0)).size(), 3);
    }

    void suppliers()
    {
        const MaterialPtr m = material(QStringLiteral("100"), QStringLiteral("1001"), 2002);
        const auto list = m->Suppliers();
        QVERIFY(list);
        QCOMPARE(list->Count(), 3);
        const auto sud = list->Item(1);
        QCOMPARE(sud->Name, QStringLiteral("Aciers du Sud"));
        QCOMPARE(sud->Name2, QStringLiteral("Service"));
        QCOMPARE(sud->Supplier_ID, 2);
        QCOMPARE(sud->CountrySymbol, QStringLiteral("F"));
        QCOMPARE(sud->Address, QStringLiteral("Aciers du Sud\r\nService\r\nF-13001 Marseille\r\ninfo@sud.example"));
        QCOMPARE(names(sud->Tradenames), QStringList{"Sudinox"});
        QCOMPARE(list->Item(2)->Name, QStringLiteral("Nordstahl"));
        QCOMPARE(names(list->Item(2)->Tradenames), (QStringList{"Ainox", "Nordinox 18", "Nordinox Plus"}));
        QCOMPARE(list->Item(3)->Name2, QStringLiteral("Der \"Beste\""));
        QCOMPARE(list->Item(3)->Number, 2);
        QCOMPARE(list->Item(3)->Tradenames->Count(), 0);
        QCOMPARE(m->Suppliers(), list);
    }

    // A supplier's address names its numbers in the words of the interface language, on the
    // suppliers page as for the supplier of a trade name.
    void supplierAddressInTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("phone");
        QTest::newRow("German") << 0 << "Tel. 040 123";
        QTest::newRow("French") << 1 << QString::fromUtf8("Tél. 040 123");
        QTest::newRow("English") << 2 << "Tel. 040 123";
    }
    void supplierAddressInTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, phone);
        LocalSettings::instance().setLanguage(language);
        const auto back = qScopeGuard([] { LocalSettings::instance().setLanguage(0); });
        const QString nord = QStringLiteral("Nordstahl\r\nHafenweg 1\r\nD-20095 Hamburg\r\n") + phone;
        QCOMPARE(material(QStringLiteral("100"), QStringLiteral("1005"), 2007)->Supplier(), nord);
        const auto list = material(QStringLiteral("100"), QStringLiteral("1001"), 2002)->Suppliers();
        QVERIFY(list && list->Count() == 3);
        QCOMPARE(list->Item(2)->Address, nord);
    }

    void productShapesWithoutSuppliersLeftOut()
    {
        const MaterialPtr m = material(QStringLiteral("100"), QStringLiteral("1001"), 2002);
        const auto shapes = m->ProductShapes();
        QVERIFY(shapes);
        QStringList seen;
        for (const auto &shape : *shapes) {
            QStringList suppliers;
            for (const auto &s : *shape->Suppliers)
                suppliers << s->Name;
            seen << shape->Shape + QLatin1Char(':') + suppliers.join(QLatin1Char(','));
        }
        QCOMPARE(seen, (QStringList{"Blech:Aciers du Sud,Nordstahl", "Stab:Semi; Colon GmbH"}));
    }

    void chemicalCompositions_data()
    {
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QStringList>("analyses");
        QTest::newRow("selected designation's analysis moves first") << "1003" << QStringList{"5002", "5001"};
        QTest::newRow("first analysis selected") << "1000" << QStringList{"5001", "5002"};
        QTest::newRow("designation without analysis") << "1001" << QStringList{"5001", "5002"};
    }
    void chemicalCompositions()
    {
        QFETCH(QString, designation);
        QFETCH(QStringList, analyses);
        const MaterialPtr m = material(QStringLiteral("100"), designation, 2002);
        QSignalSpy available(m.get(), &Material::ChemicalCompositionsAvailable);
        const auto list = m->ChemicalCompositions();
        QVERIFY(list);
        QStringList ids;
        for (const auto &c : *list)
            ids << c->ID_Composition;
        QCOMPARE(ids, analyses);
        QCOMPARE(available.count(), 1);
        QCOMPARE(available.at(0).at(0).value<std::shared_ptr<ChemicalCompostions>>(), list);
        QCOMPARE(m->ChemicalCompositions(), list);
        QCOMPARE(available.count(), 1);

        const auto analysis = list->Item(Variant(QStringLiteral("1")));
        QVERIFY(analysis);
        QCOMPARE(analysis->ID_Composition, QStringLiteral("5001"));
        QCOMPARE(analysis->Elements->Count(), 3);
        QCOMPARE(analysis->Elements->Item(2)->Footnotes()->Count(), 1);
    }

    void chemicalCompositionWithIdKeepsNothing()
    {
        const MaterialPtr m = material(QStringLiteral("100"), QStringLiteral("1001"), 2002);
        QSignalSpy available(m.get(), &Material::ChemicalCompositionsAvailable);
        QVERIFY(!m->ChemicalCompositions(Variant(5)));
        QCOMPARE(available.count(), 1);
        QVERIFY(!available.at(0).at(0).value<std::shared_ptr<ChemicalCompostions>>());
        const auto list = m->ChemicalCompositions();
        QVERIFY(list);
        QCOMPARE(list->Count(), 2);
    }

    void propertyBags_data()
    {
        QTest::addColumn<QString>("designation");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<QStringList>("bags");
        QTest::addColumn<QStringList>("failedMatrices");
        QTest::newRow("two matrices, four types with values")
            << "1001" << 2002 << QStringList{"601/1", "601/2", "601/3", "601/4", "602/1", "602/3"} << QStringList{};
        QTest::newRow("a bad matrix loses only its own bag")
            << "1000" << 2001 << QStringList{"602/1", "602/3"} << QStringList{"603"};
    }
    void propertyBags()
    {
        QFETCH(QString, designation);
        QFETCH(int, occurrence);
        QFETCH(QStringList, bags);
        QFETCH(QStringList, failedMatrices);
        const MaterialPtr m = material(QStringLiteral("100"), designation, occurrence);
        QSignalSpy errors(m.get(), &Material::Error);
        const auto list = m->PropertyBags();
        QVERIFY(list);
        QStringList seen;
        for (const auto &bag : *list)
            seen << QStringLiteral("%1/%2").arg(bag->Matrix).arg(bag->PropertyType);
        QCOMPARE(seen, bags);
        QStringList failed;
        for (const ErrorPtr &e : errorsOf(errors)) {
            QCOMPARE(e->Modul(), QStringLiteral("Material"));
            QCOMPARE(e->Procedure(), QStringLiteral("PropertyBags"));
            for (const QString matrix : {"601", "602", "603"}) {
                if (e->Description().contains(matrix))
                    failed << matrix;
            }
        }
        QCOMPARE(failed, failedMatrices);
        QCOMPARE(m->PropertyBags(), list);
    }

    void propertyStandardList()
    {
        const MaterialPtr m = material(QStringLiteral("100"), QStringLiteral("1001"), 2002);
        QCOMPARE(entries(m->GetPropertyStandardList()),
                 (QStringList{"1=EN 10088-2#1", "2=Nichtrostende Stähle#2"}));
    }

    void propertyList_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("expected");
        const QStringList mechanical{"1=Zugfestigkeit#1", "2=Dehngrenze#2", "10=Hinweis#3"};
        const QStringList heat{"4=Lösungsglühen#1"};
        QTest::newRow("1: mechanical, then remarks") << 1 << mechanical;
        QTest::newRow("4: the same group") << 4 << mechanical;
        QTest::newRow("2: physical") << 2 << QStringList{"3=Dichte#1"};
        QTest::newRow("3: heat treatment and welding") << 3 << heat;
        QTest::newRow("5: the same group") << 5 << heat;
        QTest::newRow("0: none") << 0 << QStringList{};
        QTest::newRow("6: none") << 6 << QStringList{};
    }
    void propertyList()
    {
        QFETCH(int, type);
        QFETCH(QStringList, expected);
        const MaterialPtr m = material(QStringLiteral("100"), QStringLiteral("1001"), 2002);
        QCOMPARE(entries(m->GetPropertyList(type)), expected);
    }

    void texts()
    {
        const MaterialPtr m = material(QStringLiteral("100"), QStringLiteral("1001"), 2002);
        const QString standards = QStringLiteral(
            "EN 10088-2\r\nNichtrostende Stähle - Teil 2\r\nKonformitaet\r\nISO 15510\r\nVorgaenger\r\nEN 10088-2:2005"
            "\r\n\r\nOhne Norm\r\n\r\n");
        QCOMPARE(m->StandardsText(), standards);
        QCOMPARE(m->RangeOfApplication(), QStringLiteral("Für Haushaltsgeräte"));
        QCOMPARE(m->InfoForPrint(), QStringLiteral("Gut schweißbar\r\n\r\nSiehe Stahlschlüssel\r\n\r\n"));
        QCOMPARE(m->Info(),
                 QStringLiteral("Werkstoffnummern\r\n1.4301; 1.4300\r\n\r\n"
                                "Stahlgruppe\r\nAustenitisch\r\n\r\n"
                                "Kurznamen\r\nX5CrNi18-10; X4CrNi18-10; X2CrNi18-9\r\n\r\n"
                                "Normen\r\n")
                     + standards
                     + QStringLiteral("Verwendung\r\nFür Haushaltsgeräte\r\n\r\n"
                                      "Hinweise\r\nGut schweißbar\r\n\r\n"
                                      "Literatur\r\nSiehe Stahlschlüssel\r\n\r\n"));

        // A client's detail text shows only under a steel group.
        const MaterialPtr bare = material(QStringLiteral("103"), QStringLiteral("1030"), 2030);
        bare->setSteelgroupDetail(QStringLiteral("Gesetzt"));
        QCOMPARE(bare->Info(), QStringLiteral("Werkstoffnummern\r\nZ-Eins; A-Zwei\r\n\r\n"
                                              "Kurznamen\r\nZ-Eins; A-Zwei\r\n\r\n"));
        QCOMPARE(bare->InfoForPrint(), QString());
        QCOMPARE(bare->RangeOfApplication(), QString());
    }

    void infoWithoutCollections()
    {
        const MaterialPtr m = material(QStringLiteral("100"), QStringLiteral("1001"), 2002);
        // The collections are out of reach while the connection is not logged in; the text
        // builders still query.
        m_app->Connection()->setLoggedIn(false);
        const QString info = m->Info();
        m_app->Connection()->setLoggedIn(true);
        QCOMPARE(info, QStringLiteral("Werkstoffnummern\r\n1.4301; 1.4300\r\n\r\n"
                                      "Stahlgruppe\r\nAustenitisch\r\n\r\n"
                                      "Verwendung\r\nFür Haushaltsgeräte\r\n\r\n"
                                      "Hinweise\r\nGut schweißbar\r\n\r\n"
                                      "Literatur\r\nSiehe Stahlschlüssel\r\n\r\n"));
    }

    void infoCaptions_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("walk ends at the first id above 4") << QList<int>{1, 2, 3, 5, 4}
                                                           << QStringList{"t1", "t2", "t3", ""};
        QTest::newRow("all four") << QList<int>{1, 2, 3, 4} << QStringList{"t1", "t2", "t3", "t4"};
    }
    void infoCaptions()
    {
        QFETCH(QList<int>, ids);
        QFETCH(QStringList, captions);
        QList<QList<Variant>> rows;
        for (int id : ids)
            rows << QList<Variant>{id, QStringLiteral("t%1").arg(id)};
        const auto result = MaterialTexts::infoCaptions(Recordset::fromRows({"ID_Infotitel", "Titel"}, rows));
        QCOMPARE(QStringList(result.begin(), result.end()), captions);
    }

    void retryAfterFailedLoad_data()
    {
        QTest::addColumn<QString>("getter");
        QTest::addColumn<bool>("retries");
        QTest::newRow("Suppliers") << "Suppliers" << true;
        QTest::newRow("Standards") << "Standards" << true;
        QTest::newRow("ProductShapes") << "ProductShapes" << true;
        QTest::newRow("PropertyBags") << "PropertyBags" << true;
        QTest::newRow("ChemicalCompositions") << "ChemicalCompositions" << true;
        QTest::newRow("Symbols") << "Symbols" << false;
        QTest::newRow("StandardComparisons") << "StandardComparisons" << false;
    }
    void retryAfterFailedLoad()
    {
        QFETCH(QString, getter);
        QFETCH(bool, retries);
        const MaterialPtr m = material(QStringLiteral("100"), QStringLiteral("1003"), 2002);
        auto count = [&]() -> int {
            if (getter == QLatin1String("Suppliers"))
                return m->Suppliers() ? m->Suppliers()->Count() : -1;
            if (getter == QLatin1String("Standards"))
                return m->Standards()->Count();
            if (getter == QLatin1String("ProductShapes"))
                return m->ProductShapes() ? m->ProductShapes()->Count() : -1;
            if (getter == QLatin1String("PropertyBags"))
                return m->PropertyBags() ? m->PropertyBags()->Count() : -1;
            if (getter == QLatin1String("ChemicalCompositions"))
                return m->ChemicalCompositions() ? m->ChemicalCompositions()->Count() : -1;
            if (getter == QLatin1String("Symbols"))
                return m->Symbols() ? m->Symbols()->Count() : -1;
            return m->StandardComparisons() ? m->StandardComparisons()->Count() : -1;
        };

        const DatabasePtr good = m_app->Connection()->Database();
        const DatabasePtr broken = Database::open(m_folder + QStringLiteral("Quarvik.MDB"), false, true);
        broken->Close();
        m_app->Connection()->setDatabase(broken);
        QSignalSpy errors(m.get(), &Material::Error);
        const int whileBroken = count();
        m_app->Connection()->setDatabase(good);
        QVERIFY(whileBroken <= 0);
        QVERIFY(!errors.isEmpty());

        const int afterwards = count();
        if (retries) {
            QVERIFY2(afterwards > 0, qPrintable(QString::number(afterwards)));
            bool reported = false;
            for (const ErrorPtr &e : errorsOf(errors))
                reported = reported || (e->Modul() == QLatin1String("Material") && e->Procedure() == getter);
            QVERIFY(reported);
        } else {
            QVERIFY(afterwards <= 0);
        }
    }

    // A query inside a load fails while the first one works: the load must count as failed, so
    // that the next call loads the whole collection instead of keeping a partial one.
    void retryAfterFailedInnerQuery_data()
    {
        QTest::addColumn<QString>("getter");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("complete");
        QTest::newRow("trade names of the suppliers") << "Suppliers" << "DROP TABLE tabStahlbez" << 4;
        QTest::newRow("detail of a standard")
            << "Standards" << "ALTER TABLE tabNorm RENAME COLUMN Uebereinstimmung TO Gone" << 1;
        QTest::newRow("suppliers of a shape") << "ProductShapes" << "DROP TABLE zuoStahl_Firma_Lieferform" << 2;
        QTest::newRow("elements of an analysis") << "ChemicalCompositions" << "DROP TABLE tabAnalyseElement" << 14;
        QTest::newRow("footnotes of an analysis") << "ChemicalCompositions" << "DROP TABLE tabAnalyseFussnote" << 14;
    }
    void retryAfterFailedInnerQuery()
    {
        QFETCH(QString, getter);
        QFETCH(QString, damage);
        QFETCH(int, complete);
        const MaterialPtr m = material(QStringLiteral("100"), QStringLiteral("1001"), 2002);
        // Trade names; standards with their conformity; shapes; elements, ten for each footnote.
        auto content = [&]() -> int {
            int n = 0;
            if (getter == QLatin1String("Suppliers")) {
                const auto list = m->Suppliers();
                if (!list)
                    return -1;
                for (const auto &s : *list)
                    n += s->Tradenames->Count();
            } else if (getter == QLatin1String("Standards")) {
                const auto list = m->Standards();
                if (!list)
                    return -1;
                for (const auto &s : *list)
                    n += s->StandardIntConformity.isEmpty() ? 0 : 1;
            } else if (getter == QLatin1String("ProductShapes")) {
                const auto list = m->ProductShapes();
                n = list ? list->Count() : -1;
            } else {
                const auto list = m->ChemicalCompositions();
                if (!list)
                    return -1;
                for (const auto &c : *list) {
                    for (const auto &e : *c->Elements)
                        n += 1 + 10 * e->Footnotes()->Count();
                }
            }
            return n;
        };

        const QString copy = m_dir.path() + QStringLiteral("/damaged.mdb");
        QFile::remove(copy);
        QVERIFY(QFile::copy(m_folder + QStringLiteral("Quarvik.MDB"), copy));
        const DatabasePtr damaged = Database::open(copy, false, false);
        damaged->Execute(damage);
        const DatabasePtr good = m_app->Connection()->Database();
        m_app->Connection()->setDatabase(damaged);
        QSignalSpy errors(m.get(), &Material::Error);
        const int whileDamaged = content();
        m_app->Connection()->setDatabase(good);
        damaged->Close();
        QVERIFY(whileDamaged < complete);
        bool reported = false;
        for (const ErrorPtr &e : errorsOf(errors))
            reported = reported || (e->Modul() == QLatin1String("Material") && e->Procedure() == getter);
        QVERIFY(reported);
        QCOMPARE(content(), complete);
    }

    void standardComparisons()
    {
        const MaterialPtr m = material(QStringLiteral("100"), QStringLiteral("1001"), 2002);
        const auto list = m->StandardComparisons();
        QVERIFY(list);
        QStringList seen;
        for (const auto &c : *list) {
            seen << QStringList{c->Steel_ID, c->Desig_ID, c->DesigCountryId, c->Designation, c->Country,
                                c->MaterialDesignation, c->StandardDesignation, c->DesignationType}
                        .join(QLatin1Char('|'));
        }
        QCOMPARE(seen, (QStringList{
                           "101|1010|2012|S30400|Deutschland|||K",
                           "100|1001|2003|X5CrNi18-10|Deutschland|1.4301|DIN 17440|K",
                           "100|1001|2009|X5CrNi18-10|USA|||K",
                           "101|1010|2010|S30400|USA||ASTM A240|K",
                           "101|1011|2011|304|USA||Nicht genormte Stähle |K",
                           "101|1012|2013|304-A|USA||Nicht genormte Stähle AISI-Liste|K",
                       }));
        QCOMPARE(list->Item(Variant(QStringLiteral("6")))->Designation, QStringLiteral("304-A"));
        QCOMPARE(m->StandardComparisons(), list);
    }

    void comparisonPrefix_data()
    {
        QTest::addColumn<Variant>("name");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dash, German") << Variant("-") << 0 << "Nicht genormte Stähle ";
        QTest::newRow("dash, French") << Variant("-") << 1 << "Aciers non normalisés ";
        QTest::newRow("dash, English") << Variant("-") << 2 << "Non standardized steels ";
        QTest::newRow("inner dash stays") << Variant("-AISI-Liste") << 2 << "Non standardized steels AISI-Liste";
        QTest::newRow("trailing blanks trimmed first") << Variant("-x  ") << 0 << "Nicht genormte Stähle x";
        QTest::newRow("blank before the dash") << Variant(" -x") << 0 << "-x";
        QTest::newRow("other language") << Variant("-x") << 5 << "-x";
        QTest::newRow("no dash") << Variant(" EN 1 ") << 0 << "EN 1";
        QTest::newRow("Null") << Variant::null() << 0 << "";
    }
    void comparisonPrefix()
    {
        QFETCH(Variant, name);
        QFETCH(int, language);
        QFETCH(QString, expected);
        QCOMPARE(StandardComparisons::standardDesignation(name, language), expected);
    }

    void formatRange_data()
    {
        QTest::addColumn<Variant>("min");
        QTest::addColumn<Variant>("max");
        QTest::addColumn<QString>("trailer");
        QTest::addColumn<bool>("brackets");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0 and 100 are open") << Variant(0) << Variant(100) << "" << false << "";
        QTest::newRow("open minimum") << Variant(0) << Variant(0.5) << "" << false << "<=0.5";
        QTest::newRow("equal, in brackets") << Variant(1.2) << Variant(1.2) << "" << true << "(~ 1.2)";
        QTest::newRow("open maximum") << Variant(2) << Variant::null() << "" << false << ">=2";
        QTest::newRow("range with unit") << Variant(540) << Variant(750) << " MPa " << false << "540 - 750 MPa";
        QTest::newRow("unit in brackets") << Variant::null() << Variant(8) << "mm" << true << "(<=8 mm)";
        QTest::newRow("nothing known") << Variant::null() << Variant::null() << "mm" << true << "";
    }
    void formatRange()
    {
        QFETCH(Variant, min);
        QFETCH(Variant, max);
        QFETCH(QString, trailer);
        QFETCH(bool, brackets);
        QFETCH(QString, expected);
        QCOMPARE(Material::FormatRange(min, max, trailer, brackets), expected);
    }

    void exportSuppliers_data()
    {
        QTest::addColumn<QString>("splitter");
        QTest::addColumn<bool>("header");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray rows = "Aciers du Sud;Service;;13001;Marseille;Frankreich;;;info@sud.example;;\r\n"
                                "Nordstahl;;Hafenweg 1;20095;Hamburg;Deutschland;040 123;;;;\r\n"
                                "\"Semi; Colon GmbH\";\"Der \"\"Beste\"\"\";Ring 2;10115;Berlin;Deutschland;;;;;\r\n";
        QTest::newRow("header, value holding the splitter")
            << ";" << true << QByteArray("Firma;Name 2;Stra\xc3\x9f" "e;PLZ;Ort;Land;Telefon;Telefax;E-Mail;Internet;\r\n") + rows;
        QTest::newRow("no header") << ";" << false << rows;
        QTest::newRow("tab") << "\t" << false
                             << QByteArray("Aciers du Sud\tService\t\t13001\tMarseille\tFrankreich\t\t\tinfo@sud.example\t\t\r\n"
                                           "Nordstahl\t\tHafenweg 1\t20095\tHamburg\tDeutschland\t040 123\t\t\t\t\r\n"
                                           "Semi; Colon GmbH\t\"Der \"\"Beste\"\"\"\tRing 2\t10115\tBerlin\tDeutschland\t\t\t\t\t\r\n");
    }
    void exportSuppliers()
    {
        QFETCH(QString, splitter);
        QFETCH(bool, header);
        QFETCH(QByteArray, expected);
        const QString file = m_dir.path() + QStringLiteral("/export.txt");
        writeBytes(file, "an older and much longer export that must be replaced completely\r\n");
        const MaterialPtr m = material(QStringLiteral("100"), QStringLiteral("1001"), 2002);
        QSignalSpy errors(m.get(), &Material::Error);
        m->ExportSuppliers(file, splitter, header);
        QCOMPARE(errors.count(), 0);
        QCOMPARE(readBytes(file), expected);
    }

    void exportOfSteelWithoutSuppliers()
    {
        const QString file = m_dir.path() + QStringLiteral("/empty.txt");
        const MaterialPtr m = material(QStringLiteral("103"), QStringLiteral("1030"), 2030);
        m->ExportSuppliers(file, QStringLiteral(";"), true);
        QCOMPARE(readBytes(file), QByteArray("Firma;Name 2;Stra\xc3\x9f" "e;PLZ;Ort;Land;Telefon;Telefax;E-Mail;Internet;\r\n"));
        m->ExportSuppliers(file, QStringLiteral(";"), false);
        QCOMPARE(readBytes(file), QByteArray());
    }

    void exportFailureKeepsOldFile_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("empty splitter") << "splitter";
        QTest::newRow("no supplier rows") << "rows";
        QTest::newRow("write fails") << "write";
        QTest::newRow("folder missing") << "folder";
    }
    void exportFailureKeepsOldFile()
    {
        QFETCH(QString, cause);
        QString file = m_dir.path() + QStringLiteral("/kept.txt");
        const QByteArray old = "old content\r\n";
        writeBytes(file, old);
        const MaterialPtr m = material(QStringLiteral("100"), QStringLiteral("1001"), 2002);
        QSignalSpy errors(m.get(), &Material::Error);
        if (cause == QLatin1String("splitter")) {
            m->ExportSuppliers(file, QString(), true);
        } else if (cause == QLatin1String("rows")) {
            const DatabasePtr good = m_app->Connection()->Database();
            const DatabasePtr broken = Database::open(m_folder + QStringLiteral("Quarvik.MDB"), false, true);
            broken->Close();
            m_app->Connection()->setDatabase(broken);
            m->ExportSuppliers(file, QStringLiteral(";"), true);
            m_app->Connection()->setDatabase(good);
        } else if (cause == QLatin1String("write")) {
            const FileSizeLimit limit(64);
            m->ExportSuppliers(file, QStringLiteral(";"), true);
        } else {
            file = m_dir.path() + QStringLiteral("/no/such/folder/export.txt");
            m->ExportSuppliers(file, QStringLiteral(";"), true);
            QVERIFY(!QFile::exists(file));
        }
        QVERIFY(!errors.isEmpty());
        const ErrorPtr last = errorsOf(errors).last();
        QCOMPARE(last->Modul(), QStringLiteral("Material"));
        QCOMPARE(last->Procedure(), QStringLiteral("ExportSuppliers"));
        if (cause != QLatin1String("folder"))
            QCOMPARE(readBytes(file), old);
    }

    void managerFailureKeepsItsOwnName()
    {
        const MaterialPtr m = material(QStringLiteral("100"), QStringLiteral("1001"), 2002);
        const DatabasePtr good = m_app->Connection()->Database();
        const DatabasePtr broken = Database::open(m_folder + QStringLiteral("Quarvik.MDB"), false, true);
        broken->Close();
        m_app->Connection()->setDatabase(broken);
        QSignalSpy errors(m.get(), &Material::Error);
        const QString range = m->RangeOfApplication();
        m_app->Connection()->setDatabase(good);
        QCOMPARE(range, QString());
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errorsOf(errors).at(0)->Modul(), QStringLiteral("InfoManager"));
        QCOMPARE(errorsOf(errors).at(0)->Procedure(), QStringLiteral("GetInfo"));
    }
};

QTEST_GUILESS_MAIN(tst_Material)
#include "tst_material.moc"
