#include "objects/connection/Application.h"
#include "objects/search/PropertyMaskInit.h"
#include "objects/search/PropertySearch.h"
#include "platform/common/CompositionSearchItems.h"
#include "platform/core/Failure.h"
#include "tests/objects/search/SearchFixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
const char *const Catalogue = R"(
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung) VALUES (101, 1, '1.4301', 'W');
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, IndexSort) VALUES (11, 101, 16, 0);
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land) VALUES (100, 1, 16);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert) VALUES (100, 'Cr', 17.5, 19.5);
INSERT INTO tabSuchfelder (Spalte, Feldname, ControlIndex, Breite) VALUES (1, 'Eigenschaft', 0, 20);
)";
} // namespace

// The members of the application that hand out the searches.
class TestSearchApplication : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    int m_files = 0;

    void logIn(Application &app)
    {
        const QString path = m_dir.filePath(QStringLiteral("main%1.MDB").arg(++m_files));
        app.Connection()->setDatabase(SearchFixture::makeDatabase(path, QString::fromUtf8(Catalogue)));
        app.Connection()->setLoggedIn(true);
    }

    static std::shared_ptr<CompositionSearchItems> crQuery()
    {
        auto items = std::make_shared<CompositionSearchItems>();
        items->Add(QStringLiteral("Cr"), QStringLiteral("17"), QStringLiteral("20"), {}, {}, {}, 1, QString());
        return items;
    }

private slots:
    void notLoggedIn()
    {
        Application app;
        QVERIFY(!app.LoggedIn());
        const auto search = app.PropertySearch();
        QVERIFY(search);
        QVERIFY(app.PropertySearch() != search);
        const auto mask = app.PropertyMaskInit();
        QVERIFY(mask);
        QVERIFY(app.PropertyMaskInit() != mask);
        QVERIFY(!app.CompositionSearch(0, crQuery()));
        QVERIFY(!app.CompositionFuzzySearch(0, crQuery(), 1, 50));

        // Without a connection the mask's reads are reported through its own Error.
        QSignalSpy maskErrors(mask.get(), &PropertyMaskInit::Error);
        QCOMPARE(mask->PropertySearchFields()->Count(), 0);
        QCOMPARE(maskErrors.count(), 1);
    }

    void loggedIn()
    {
        Application app;
        logIn(app);
        QSignalSpy errors(&app, &Application::Error);
        QCOMPARE(app.PropertyMaskInit()->PropertySearchFields()->Count(), 1);
        const RecordsetPtr exact = app.CompositionSearch(0, crQuery());
        QVERIFY(exact);
        QCOMPARE(exact->RecordCount(), 1);
        QCOMPARE(exact->Field(QStringLiteral("ID_Analyse")).toLong(), 100);
        QCOMPARE(app.CompositionFuzzySearch(16, crQuery(), 1, 50)->RecordCount(), 1);
        QCOMPARE(errors.count(), 0);

        const auto search = app.PropertySearch();
        search->addFilter(QStringLiteral("@SID_Eigenschaft=1"));
        QCOMPARE(search->MaterialItems(0)->Count(), 0);
    }

    // A failed composition search fails the call with the manager's record, so that the page
    // reports it and keeps its previous result; the application raises nothing itself.
    // A bound that is no finite number ("nan" and "inf" read as numbers) is refused as the grid
    // refuses it, never taken for an open bound.
    void compositionFailuresReachTheCaller_data()
    {
        QTest::addColumn<bool>("fuzzy");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QStringList>("nickelRow");   // minimum, maximum, value, tolerances below and above
        QTest::addColumn<int>("number");
        const QStringList none;
        QTest::newRow("exact, no query rows") << false << "no items" << none << 91;
        QTest::newRow("fuzzy, a value that is no number") << true << "" << QStringList{"acht", "", "", "", ""} << 13;
        QTest::newRow("exact, a minimum that is NaN") << false << "" << QStringList{"nan", "", "", "", ""} << 13;
        QTest::newRow("fuzzy, a maximum that is NaN") << true << "" << QStringList{"", "NaN", "", "", ""} << 13;
        QTest::newRow("exact, a maximum that is infinite") << false << "" << QStringList{"1", "inf", "", "", ""} << 13;
        QTest::newRow("fuzzy, a value that is -inf") << true << "" << QStringList{"", "", "-inf", "", ""} << 13;
        QTest::newRow("fuzzy, a tolerance that is NaN") << true << "" << QStringList{"", "", "8", "nan", ""} << 13;
        QTest::newRow("exact, database closed") << false << "closed" << none << 3420;
        QTest::newRow("fuzzy, database closed") << true << "closed" << none << 3420;
    }
    void compositionFailuresReachTheCaller()
    {
        QFETCH(bool, fuzzy);
        QFETCH(QString, cause);
        QFETCH(QStringList, nickelRow);
        QFETCH(int, number);
        Application app;
        logIn(app);
        std::shared_ptr<CompositionSearchItems> items = crQuery();
        if (cause == QLatin1String("no items"))
            items.reset();
        if (!nickelRow.isEmpty())
            items->Add(QStringLiteral("Ni"), nickelRow[0], nickelRow[1], nickelRow[2], nickelRow[3], nickelRow[4], 1,
                       QString());
        if (cause == QLatin1String("closed"))
            app.Connection()->Database()->Close();
        QSignalSpy errors(&app, &Application::Error);
        try {
            if (fuzzy)
                app.CompositionFuzzySearch(0, items, 1, 50);
            else
                app.CompositionSearch(0, items);
            QFAIL("the search did not fail");
        } catch (const Failure &f) {
            QCOMPARE(f.Number(), number);
            QCOMPARE(f.Modul(), QStringLiteral("CompositionManager"));
            QCOMPARE(f.Procedure(), fuzzy ? QStringLiteral("CompositionFuzzySearch") : QStringLiteral("CompositionSearch"));
        }
        QCOMPARE(errors.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSearchApplication)
#include "tst_searchapplication.moc"
