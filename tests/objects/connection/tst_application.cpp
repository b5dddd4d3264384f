#include "objects/connection/Application.h"
#include "objects/material/Material.h"
#include "platform/common/LocalSettings.h"
#include "platform/core/Failure.h"
#include "tests/platform/service/FixtureFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <cstdio>
#include <memory>

namespace {
const QString CRLF = QStringLiteral("\r\n");
}

class TestApplication : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;

    void makeFolder(int language = 0)
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->path() + QLatin1Char('/');
        const QString error = FixtureFolder::build(m_folder, 2);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        FixtureFolder::setSetting(m_folder, QStringLiteral("Language"), language);
        LocalSettings::setDataFolder(m_folder);
        Engine::setSystemDB(m_folder + QStringLiteral("QV2010.LG"));
    }

    struct Reports
    {
        QList<ErrorPtr> errors;
        QStringList where() const
        {
            QStringList out;
            for (const ErrorPtr &e : errors)
                out << e->Modul() + QLatin1Char('.') + e->Procedure();
            return out;
        }
    };
    static void listen(Application &app, Reports &r)
    {
        QObject::connect(&app, &Application::Error, [&r](const ErrorPtr &e) { r.errors << e; });
    }

private slots:
    void cleanup() { LocalSettings::setDataFolder(QString()); }

    // Before the connection opens, and when it cannot open: defaults and fresh objects.
    void notLoggedInDefaults_data()
    {
        QTest::addColumn<bool>("tryToConnect");
        QTest::newRow("before OpenConnection") << false;
        QTest::newRow("main database missing") << true;
    }
    void notLoggedInDefaults()
    {
        QFETCH(bool, tryToConnect);
        makeFolder();
        QVERIFY(QFile::remove(m_folder + QStringLiteral("Quarvik.MDB")));
        Application app;
        Reports r;
        listen(app, r);
        if (tryToConnect) {
            app.OpenConnection();
            QCOMPARE(r.where(), QStringList{"Connection.connectDB"});
            QCOMPARE(r.errors.first(), app.comError());
            QCOMPARE(r.errors.first()->Number(), int(Failure::CouldNotFindFile));
            r.errors.clear();
        }
        QVERIFY(!app.LoggedIn());
        const ListPtr a = app.List();
        const ListPtr b = app.List();
        QVERIFY(a && b && a != b);
        QCOMPARE(app.countryId(QStringLiteral("D")), 0);
        QCOMPARE(app.CountrySmbol(1), QString());
        QCOMPARE(app.GetTop1MaterialNumber(QStringLiteral("100"), 16), QString());
        QCOMPARE(app.StandardInformations(1), QString());
        QCOMPARE(r.errors.size(), 0);
        QVERIFY(app.LanguageObject());
        QCOMPARE(app.LanguageObject(), app.LanguageObject());
    }

    void versions_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("text");
        QTest::newRow("6.1.0") << 6 << 1 << 0 << "6.01.0000";
        QTest::newRow("major 0 gives no digit") << 0 << 1 << 2 << ".01.0002";
        QTest::newRow("wide numbers") << 12 << 10 << 345 << "12.10.0345";
    }
    void versions()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, text);
        QCOMPARE(Application::formatVersion(major, minor, revision), text);
    }

    void ownVersions()
    {
        makeFolder();
        Application app;
        QCOMPARE(app.Version(), QStringLiteral("6.00.0000"));
        QCOMPARE(app.ServiceVersion(), QStringLiteral("6.00.0000"));
    }

    void standardInformations_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("standard");
        QTest::addColumn<QString>("text");
        QTest::newRow("conformity and predecessor")
            << 0 << 1
            << "Europa (EN)" + CRLF + "EN 10088-2" + CRLF + "Nichtrostende Stähle - Teil 2" + CRLF + "Konformitaet" + CRLF
                   + "ISO 15510" + CRLF + "Vorgaenger" + CRLF + "DIN 17440";
        QTest::newRow("successor only: an empty line before its label")
            << 0 << 2
            << "Deutschland" + CRLF + "DIN 17440" + CRLF + "Nichtrostende Stähle" + CRLF + CRLF + "Nachfolger" + CRLF
                   + "EN 10088-3";
        QTest::newRow("conformity only: its label on the next line")
            << 0 << 5 << "Frankreich" + CRLF + "NF A" + CRLF + "Titel" + CRLF + "Konformitaet" + CRLF + "ISO 1";
        QTest::newRow("land, name and title only: no trailing line break")
            << 0 << 4 << "Deutschland" + CRLF + "DIN  1  2" + CRLF + "Nur Titel";
        QTest::newRow("no title") << 0 << 3 << "International" + CRLF + "-  Werkzeug  (Sonder  gruppe)";
        QTest::newRow("English") << 2 << 2
                                 << "Germany" + CRLF + "DIN 17440" + CRLF + "Stainless steels" + CRLF + CRLF + "Successor"
                                        + CRLF + "EN 10088-3";
        QTest::newRow("unknown standard") << 0 << 999 << "";
    }
    void standardInformations()
    {
        QFETCH(int, language);
        QFETCH(int, standard);
        QFETCH(QString, text);
        makeFolder(language);
        Application app;
        Reports r;
        listen(app, r);
        app.OpenConnection();
        QVERIFY(app.LoggedIn());
        QCOMPARE(app.StandardInformations(standard), text);
        QCOMPARE(r.errors.size(), 0);
    }

    void lookUps()
    {
        makeFolder();
        Application app;
        Reports r;
        listen(app, r);
        app.OpenConnection(true);
        QVERIFY(app.LoggedIn());
        QCOMPARE(app.countryId(QStringLiteral("EN")), 16);
        QCOMPARE(app.countryId(QStringLiteral("XX")), 0);
        QCOMPARE(app.CountrySmbol(2), QStringLiteral("F"));
        QCOMPARE(app.CountrySmbol(30), QString());
        QCOMPARE(app.GetTop1MaterialNumber(QStringLiteral("100"), 16), QStringLiteral("1.4301"));
        QCOMPARE(app.Users().size(), 1);

        const auto analysis = app.ChemicalComposition(QStringLiteral("500"));
        QVERIFY(analysis);
        QCOMPARE(analysis->ID_Composition, QStringLiteral("500"));
        QCOMPARE(analysis->CompositonDesignation, QStringLiteral("Schmelzenanalyse"));
        QCOMPARE(analysis->Elements->Count(), 3);
        QCOMPARE(analysis->Elements->Item(1)->Element, QStringLiteral("C"));
        QVERIFY(!app.ChemicalComposition(QStringLiteral("999")));
        QCOMPARE(r.errors.size(), 0);

        app.CloseConnection();
        QVERIFY(!app.LoggedIn());
        QCOMPARE(app.countryId(QStringLiteral("EN")), 0);
        app.OpenConnection();
        QVERIFY(app.LoggedIn());
        QCOMPARE(r.errors.size(), 0);
    }

    // A steel the catalogue does not hold (ids of a list read before it was replaced, or no steel
    // at all): the record comes back, reads nothing, and Error says why in the interface language.
    void steelNotInTheCatalogue_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("steel");
        QTest::addColumn<QString>("text");
        QTest::newRow("German") << 0 << "999999"
                                << "Stahl nicht gefunden: Der Katalog enthält den gewählten Stahl (interne Nummer 999999) nicht.";
        QTest::newRow("French") << 1 << "999999"
                                << "Acier introuvable : le catalogue ne contient pas l'acier choisi (numéro interne 999999).";
        QTest::newRow("English, an id that is text")
            << 2 << "abc" << "Steel not found: the catalogue does not hold the steel chosen (internal number abc).";
    }
    void steelNotInTheCatalogue()
    {
        QFETCH(int, language);
        QFETCH(QString, steel);
        QFETCH(QString, text);
        makeFolder(language);
        Application app;
        Reports r;
        listen(app, r);
        app.OpenConnection();
        QVERIFY(app.LoggedIn());

        const std::shared_ptr<Material> m = app.Material(steel, QStringLiteral("1000"), Variant(2000));
        QVERIFY(m);
        QVERIFY(!m->Found());
        QCOMPARE(r.where(), QStringList{"Material.Init"});
        QCOMPARE(r.errors.first(), app.comError());
        QCOMPARE(r.errors.first()->Number(), int(Failure::NoCurrentRecord));
        QCOMPARE(r.errors.first()->Description(), text);
        QCOMPARE(m->MaterialNo(), QString());
        QVERIFY(!m->MaterialNumbers());
        QVERIFY(!m->ChemicalCompositions());
        QVERIFY(!m->PropertyBags());
        QCOMPARE(m->Standards()->Count(), 0);
        QCOMPARE(r.errors.size(), 1);

        r.errors.clear();
        const std::shared_ptr<Material> there = app.Material(QStringLiteral("100"), QStringLiteral("1000"), Variant(2000));
        QVERIFY(there->Found());
        QVERIFY(there->MaterialNo().startsWith(QStringLiteral("1.4301")));
        QCOMPARE(r.errors.size(), 0);
    }

    // The catalogue replaced by a new edition without the steel between the check of a list row
    // and the opening of its steel: no empty steel, the same report.
    void catalogueReplacedBetweenCheckAndOpen()
    {
        makeFolder();
        const QString catalogue = m_folder + QStringLiteral("Quarvik.MDB");
        const QString edition = m_folder + QStringLiteral("edition.MDB");
        QVERIFY(QFile::copy(catalogue, edition));
        {
            const DatabasePtr db = Database::open(edition, false, false);
            db->Execute(QStringLiteral("DELETE FROM tabStahl WHERE Id_Stahl = 100"));
            db->Close();
        }
        Application app;
        Reports r;
        listen(app, r);
        app.OpenConnection();
        QVERIFY(app.LoggedIn());
        QVERIFY(app.DesignationIsCurrent(QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("1.4301")));
        QCOMPARE(std::rename(QFile::encodeName(edition).constData(), QFile::encodeName(catalogue).constData()), 0);

        const std::shared_ptr<Material> m = app.Material(QStringLiteral("100"), QStringLiteral("1000"), Variant(2000));
        QVERIFY(!m->Found());
        QCOMPARE(r.where(), QStringList{"Material.Init"});
        QCOMPARE(r.errors.first()->Number(), int(Failure::NoCurrentRecord));
    }

    // Whether a list row still names a designation of the catalogue.
    void designationIsCurrent_data()
    {
        QTest::addColumn<QString>("steel");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("current");
        QTest::newRow("as the catalogue holds it") << "100" << "1000" << "1.4301" << true;
        QTest::newRow("another designation's text") << "100" << "1000" << "X5CrNi18-10" << false;
        QTest::newRow("the designation of another steel") << "101" << "1000" << "1.4301" << false;
        QTest::newRow("no such designation") << "100" << "999999" << "1.4301" << false;
        QTest::newRow("steel id that is text") << "1.4301" << "1000" << "1.4301" << false;
        QTest::newRow("designation id that is text") << "100" << "abc" << "1.4301" << false;
        QTest::newRow("no ids") << "" << "" << "1.4301" << false;
    }
    void designationIsCurrent()
    {
        QFETCH(QString, steel);
        QFETCH(QString, designation);
        QFETCH(QString, text);
        QFETCH(bool, current);
        makeFolder();
        Application app;
        app.OpenConnection();
        QVERIFY(app.LoggedIn());
        QCOMPARE(app.DesignationIsCurrent(steel, designation, text), current);
    }

    // A manager's failure during a look-up comes out as Error with the manager's place; the
    // look-up returns its empty result and the application stays connected.
    void managerFailuresAreReported_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("where");
        QTest::newRow("countryId") << "countryId" << "CountryManager.GetCountryId";
        QTest::newRow("CountrySmbol") << "CountrySmbol" << "CountryManager.GetCountrySymbol";
        QTest::newRow("GetTop1MaterialNumber") << "GetTop1MaterialNumber" << "DesignationManager.GetTop1MaterialNumber";
        QTest::newRow("StandardInformations") << "StandardInformations" << "StandardManager.GetStandardInformation";
        QTest::newRow("ChemicalComposition") << "ChemicalComposition" << "CompositionManager.GetAnalysis";
    }
    void managerFailuresAreReported()
    {
        QFETCH(QString, member);
        QFETCH(QString, where);
        makeFolder();
        Application app;
        Reports r;
        listen(app, r);
        app.OpenConnection();
        QVERIFY(app.LoggedIn());
        app.Connection()->Database()->Close();

        bool empty = false;
        if (member == QLatin1String("countryId"))
            empty = app.countryId(QStringLiteral("D")) == 0;
        else if (member == QLatin1String("CountrySmbol"))
            empty = app.CountrySmbol(1).isEmpty();
        else if (member == QLatin1String("GetTop1MaterialNumber"))
            empty = app.GetTop1MaterialNumber(QStringLiteral("100"), 16).isEmpty();
        else if (member == QLatin1String("StandardInformations"))
            empty = app.StandardInformations(1).isEmpty();
        else
            empty = !app.ChemicalComposition(QStringLiteral("500"));
        QVERIFY(empty);
        QCOMPARE(r.where(), QStringList{where});
        QCOMPARE(r.errors.first()->Number(), int(Failure::ObjectInvalid));
        QCOMPARE(r.errors.first(), app.comError());
        QVERIFY(app.LoggedIn());
    }

    // Every report reuses comError; a listener that replaced it gets the new record filled.
    void comErrorIsReused()
    {
        makeFolder();
        QVERIFY(QFile::remove(m_folder + QStringLiteral("Filter.mdb")));
        Application app;
        Reports r;
        listen(app, r);
        const ErrorPtr first = app.comError();
        app.OpenConnection();
        app.OpenConnection();
        QCOMPARE(r.errors.size(), 2);
        QCOMPARE(r.errors.at(0), first);
        QCOMPARE(r.errors.at(1), first);
        app.setComError(nullptr);
        app.OpenConnection();
        QCOMPARE(r.errors.size(), 3);
        QVERIFY(r.errors.at(2));
        QVERIFY(r.errors.at(2) != first);
        QCOMPARE(r.errors.at(2)->Procedure(), QStringLiteral("connectDB"));
    }

    void missingLanguageTable()
    {
        makeFolder();
        QVERIFY(QFile::remove(m_folder + QStringLiteral("Daten/german.txt")));
        Application app;
        Reports r;
        listen(app, r);
        app.OpenConnection();
        QCOMPARE(r.where(), QStringList{"Application.InitConnection"});
        QVERIFY(!app.LoggedIn());
    }
};

QTEST_GUILESS_MAIN(TestApplication)
#include "tst_application.moc"
