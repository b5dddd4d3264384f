#include "objects/connection/Application.h"
#include "objects/connection/List.h"
#include "platform/common/LocalSettings.h"
#include "platform/core/Failure.h"
#include "platform/service/MaterialManager.h"
#include "tests/platform/service/FixtureFolder.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
const QString CRLF = QStringLiteral("\r\n");

QStringList keys(const Dictionary &d)
{
    QStringList out;
    for (const Variant &k : d.Keys())
        out << k.toString();
    return out;
}
QStringList items(const Dictionary &d)
{
    QStringList out;
    for (const Variant &v : d.Items())
        out << v.toString();
    return out;
}
} // namespace

// Everything a list raises, in the order raised.
struct Events : QObject
{
    QStringList names;
    QList<ExceptionInfoPtr> exceptions;
    std::shared_ptr<void> last;
    RecordsetPtr rec;
    QString pattern;

    void watch(List &list)
    {
        auto note = [this](const char *name) {
            return [this, name](auto value) {
                names << QString::fromLatin1(name);
                last = std::static_pointer_cast<void>(value);
            };
        };
        connect(&list, &List::CountriesAvailable, this, note("CountriesAvailable"));
        connect(&list, &List::PropertyCountriesAvailable, this, note("PropertyCountriesAvailable"));
        connect(&list, &List::StandardsAvailable, this, note("StandardsAvailable"));
        connect(&list, &List::SuppliersAvailable, this, note("SuppliersAvailable"));
        connect(&list, &List::SteelgroupsAvailable, this, note("SteelgroupsAvailable"));
        connect(&list, &List::ElementsAvailable, this, note("ElementsAvailable"));
        connect(&list, &List::MaterialsAvailable, this, [this](const RecordsetPtr &r, const QString &p) {
            names << QStringLiteral("MaterialsAvailable");
            rec = r;
            pattern = p;
        });
        connect(&list, &List::ManagerException, this, [this](const ExceptionInfoPtr &ex) {
            names << QStringLiteral("ManagerException");
            exceptions << ex;
        });
    }
};

class TestList : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    std::unique_ptr<Application> m_app;

    void open(int language = 0, bool connect = true)
    {
        m_app.reset();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->path() + QLatin1Char('/');
        const QString error = FixtureFolder::build(m_folder, 2);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        FixtureFolder::setSetting(m_folder, QStringLiteral("Language"), language);
        LocalSettings::setDataFolder(m_folder);
        Engine::setSystemDB(m_folder + QStringLiteral("QV2010.LG"));
        m_app = std::make_unique<Application>();
        if (connect) {
            m_app->OpenConnection();
            QVERIFY(m_app->LoggedIn());
        }
    }

    // Runs one catalogue query by name; returns the container it returned.
    static std::shared_ptr<void> query(List &list, const QString &name)
    {
        if (name == QLatin1String("Countries"))
            return list.Countries();
        if (name == QLatin1String("PropertyCountries"))
            return list.PropertyCountries();
        if (name == QLatin1String("Standards"))
            return list.Standards();
        if (name == QLatin1String("Suppliers"))
            return list.Suppliers();
        if (name == QLatin1String("Steelgroups"))
            return list.Steelgroups();
        return list.Elements();
    }
    static void catalogueNames()
    {
        QTest::addColumn<QString>("name");
        for (const char *n : {"Countries", "PropertyCountries", "Standards", "Suppliers", "Steelgroups", "Elements"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }

private slots:
    void cleanup()
    {
        m_app.reset();
        LocalSettings::setDataFolder(QString());
    }

    // Not logged in: every catalogue comes back empty and is still announced, with the very
    // object returned; nothing is reported.
    void notLoggedIn_data() { catalogueNames(); }
    void notLoggedIn()
    {
        QFETCH(QString, name);
        open(0, false);
        const ListPtr list = m_app->List();
        Events e;
        e.watch(*list);
        const std::shared_ptr<void> result = query(*list, name);
        QVERIFY(result);
        QCOMPARE(e.names, QStringList{name + QStringLiteral("Available")});
        QCOMPARE(e.last, result);
    }

    // The designation search runs without a logged-in test: without a database its manager
    // reports first, then the (empty) result is announced.
    void materialsWithoutConnection()
    {
        open(0, false);
        const ListPtr list = m_app->List();
        Events e;
        e.watch(*list);
        QVERIFY(!list->Materials(-1, -1, -1, -1, -1, true, true, true, QStringLiteral("X*")));
        QCOMPARE(e.names, (QStringList{"ManagerException", "MaterialsAvailable"}));
        QCOMPARE(e.exceptions.first()->Modul, QStringLiteral("MaterialManager"));
        QVERIFY(!e.rec);
        QCOMPARE(e.pattern, QStringLiteral("X*"));
    }

    // A manager that fails (its database closed under the connection) is heard before the
    // list's event, and the list still answers with an empty container.
    void failingManagerComesFirst_data() { catalogueNames(); }
    void failingManagerComesFirst()
    {
        QFETCH(QString, name);
        open();
        m_app->Connection()->Database()->Close();
        m_app->Connection()->FilterDatabase()->Close();
        const ListPtr list = m_app->List();
        Events e;
        e.watch(*list);
        query(*list, name);
        QCOMPARE(e.names, (QStringList{"ManagerException", name + QStringLiteral("Available")}));
        QCOMPARE(e.exceptions.first()->Number, int(Failure::ObjectInvalid));
    }

    void countries()
    {
        open();
        const ListPtr list = m_app->List();
        Events e;
        e.watch(*list);
        const auto countries = list->Countries();
        QCOMPARE(keys(*countries), (QStringList{"16", "1", "2", "30", "31"}));
        QVERIFY(countries->Keys().first().isNumeric());
        // A Null code gives the name alone; an empty code still gives the brackets.
        QCOMPARE(items(*countries),
                 (QStringList{"Europa (EN) (EN)", "Deutschland (D)", "Frankreich (F)", "International", "Leerland ()"}));
        QCOMPARE(e.last, std::static_pointer_cast<void>(countries));

        const auto property = list->PropertyCountries();
        QCOMPARE(keys(*property), QStringList{"16"});
        QCOMPARE(e.names, (QStringList{"CountriesAvailable", "PropertyCountriesAvailable"}));
    }

    void steelgroups()
    {
        open(2);
        const auto groups = m_app->List()->Steelgroups();
        QCOMPARE(keys(*groups), (QStringList{"1040", "10999", "3", "500", "12000"}));
        QCOMPARE(items(*groups), (QStringList{"Stainless (D)", "Border group (D)", "Stainless int (Int)",
                                              "Middle (Int)", "Others"}));
    }

    void suppliersAndElements()
    {
        open();
        const auto suppliers = m_app->List()->Suppliers();
        QCOMPARE(suppliers->Count(), 2);
        QCOMPARE(suppliers->Item(1)->Name, QStringLiteral("Aciers du Sud"));
        QCOMPARE(suppliers->Item(1)->Supplier_ID, 2);
        QCOMPARE(suppliers->Item(1)->CountrySymbol, QStringLiteral("F"));
        QVERIFY(suppliers->Item(2)->Address.contains(QStringLiteral("Hamburg")));

        const auto elements = m_app->List()->Elements();
        QCOMPARE(elements->Count(), 5);
        QStringList order;
        for (const auto &element : *elements)
            order << element->Element;
        QCOMPARE(order, (QStringList{"C", "N", "Cr", "Ni", "Mo"}));
        QCOMPARE(elements->Item(QStringLiteral("Cr"))->Order, 5);
        QCOMPARE(elements->Item(QStringLiteral("C"))->Backnumbers, 3);
    }

    void standards_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("groupName");
        QTest::newRow("German") << 0 << "Nicht genormte Stähle (Sonder gruppe)";
        QTest::newRow("French") << 1 << "Aciers non normalisés (Sonder gruppe)";
        QTest::newRow("English") << 2 << "Non standardized steels (Sonder gruppe)";
    }
    void standards()
    {
        QFETCH(int, language);
        QFETCH(QString, groupName);
        open(language);
        const auto standards = m_app->List()->Standards();
        QCOMPARE(standards->keys(), (QList<qint32>{0, 1, 2, 3, 4}));
        const StandardListEntry &en = *standards->value(0);
        QCOMPARE(en.StandardId, 1);
        QCOMPARE(en.StandardType, 1);
        QCOMPARE(en.Name, QStringLiteral("EN 10088-2"));
        QCOMPARE(en.Dokument, QStringLiteral("EN 10088-2:2014"));
        QCOMPARE(en.CountryFr, QStringLiteral("Europe (EN)"));
        QCOMPARE(en.IntConformity, QStringLiteral("ISO 15510"));
        QCOMPARE(en.Replaces, QStringLiteral("DIN 17440"));
        QCOMPARE(en.ReplacedBy, QString());
        // A group without a standard: the label, then the name and document from the bracket on.
        const StandardListEntry &group = *standards->value(2);
        QCOMPARE(group.Name, groupName);
        QCOMPARE(group.Dokument, QStringLiteral("(Gruppe W)"));
        QCOMPARE(group.TitleDe, QString());
        // Pairs of blanks become one.
        QCOMPARE(standards->value(3)->Name, QStringLiteral("DIN 1 2"));
    }

    // A catalogue beyond the range of a 16-bit number keeps every standard, in row order.
    void manyStandards()
    {
        open(0, false);
        {
            const DatabasePtr filter = Database::open(m_folder + QStringLiteral("Filter.mdb"), false, false);
            filter->Execute(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 70000) "
                "INSERT INTO tabNorm (Sortierung, ID_Norm, Id_Normtyp, Name, Dokument) "
                "SELECT 100000 + i, 100000 + i, 1, 'N ' || i, 'D ' || i FROM n"));
            filter->Close();
        }
        m_app->OpenConnection();
        QVERIFY(m_app->LoggedIn());
        const auto standards = m_app->List()->Standards();
        QCOMPARE(standards->size(), 70005);
        QCOMPARE(standards->firstKey(), 0);
        QCOMPARE(standards->lastKey(), 70004);
        QCOMPARE(standards->first()->StandardId, 1);
        QCOMPARE(standards->value(40004)->Name, QStringLiteral("N 40000"));
        QCOMPARE(standards->last()->StandardId, 170000);
    }

    void standardInfo_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("German, conformity and predecessor")
            << 0 << 0
            << "Europa (EN)" + CRLF + "EN 10088-2:2014" + CRLF + " Nichtrostende Stähle - Teil 2 " + CRLF
                   + "Konformitaet" + CRLF + "ISO 15510" + CRLF + "Vorgaenger" + CRLF + "DIN 17440";
        QTest::newRow("English, successor")
            << 2 << 1
            << "Germany" + CRLF + "DIN 17440:2001" + CRLF + "Stainless steels" + CRLF + CRLF + "Successor" + CRLF
                   + "EN 10088-3";
        QTest::newRow("no title: the line break stays") << 0 << 2 << "International" + CRLF + "(Gruppe W)" + CRLF;
    }
    void standardInfo()
    {
        QFETCH(int, language);
        QFETCH(int, key);
        QFETCH(QString, text);
        open(language);
        const auto standards = m_app->List()->Standards();
        QCOMPARE(standards->value(key)->GetInfo(*m_app), text);
    }

    void materials()
    {
        open();
        const ListPtr list = m_app->List();
        Events e;
        e.watch(*list);
        const RecordsetPtr all = list->Materials(-1, -1, -1, -1, -1, true, true, true);
        QVERIFY(all);
        QCOMPARE(all->RecordCount(), 10);
        QCOMPARE(e.names, QStringList{"MaterialsAvailable"});
        QCOMPARE(e.rec, all);
        QCOMPARE(e.pattern, QString());

        const RecordsetPtr some = list->Materials(-1, -1, -1, -1, 1, true, false, false, QStringLiteral("1.4*"));
        QCOMPARE(e.rec, some);
        QCOMPARE(e.pattern, QStringLiteral("1.4*"));
        QCOMPARE(some->RecordCount(), 2);
        for (const char *c : {"Id_Stahl", "Id_Stahlbez", "Id_StahlbezVorkommen", "Kennung", "Bezeichnung", "ID_Land",
                              "SuchBezeichnung", "IndexSort"})
            QVERIFY2(some->FieldIndex(QString::fromLatin1(c)) >= 0, c);
        QCOMPARE(e.exceptions.size(), 0);
    }

    // The steel-group filter takes the keys of the steel-group list, also the international
    // numbers of international groups.
    void materialsBySteelgroupKey_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::newRow("international number") << 3 << QList<qint64>{2004, 2008, 2003};
        QTest::newRow("international group id") << 11003 << QList<qint64>{2004, 2008, 2003};
        QTest::newRow("national group") << 1040 << QList<qint64>{2009, 2000, 2001, 2002};
        QTest::newRow("number of no group") << 7 << QList<qint64>{};
    }
    void materialsBySteelgroupKey()
    {
        QFETCH(int, group);
        QFETCH(QList<qint64>, expected);
        open();
        const ListPtr list = m_app->List();
        const QString key = QString::number(group);
        if (group != 7 && group != 11003)
            QVERIFY(list->Steelgroups()->Exists(key));
        const RecordsetPtr rs = list->Materials(group, -1, -1, -1, -1, true, true, true);
        QList<qint64> ids;
        for (qint32 r = 0; r < rs->RecordCount(); ++r)
            ids << rs->value(r, rs->FieldIndex(QStringLiteral("Id_StahlbezVorkommen"))).toLongLong();
        QCOMPARE(ids, expected);
    }

    // After the connection closes, a list that was handed out earlier neither crashes nor reads
    // a released database: catalogues come back empty, the search reports through its manager,
    // and a database somebody kept reports itself closed.
    void afterCloseConnection()
    {
        open();
        const ListPtr list = m_app->List();
        const DatabasePtr kept = m_app->Connection()->FilterDatabase();
        m_app->CloseConnection();
        Events e;
        e.watch(*list);
        QCOMPARE(list->Countries()->Count(), 0);
        QVERIFY(!list->Materials(-1, -1, -1, -1, -1, true, true, true));
        QCOMPARE(e.names, (QStringList{"CountriesAvailable", "ManagerException", "MaterialsAvailable"}));

        MaterialManager manager;
        QList<ExceptionInfoPtr> seen;
        connect(&manager, &ManagerBase::ManagerException, this, [&seen](const ExceptionInfoPtr &ex) { seen << ex; });
        QVERIFY(!manager.GetMaterials(kept, -1, -1, -1, -1, -1, true, true, true, QString()));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first()->Number, int(Failure::ObjectInvalid));

        m_app->OpenConnection();
        QCOMPARE(list->Countries()->Count(), 5);
        QCOMPARE(list->Materials(-1, -1, -1, -1, -1, true, true, true)->RecordCount(), 10);
    }
};

QTEST_GUILESS_MAIN(TestList)
#include "tst_list.moc"
