// The property search on damaged copies of the sample data folder: a failure is shown once, the
// result combination is told that the search found nothing, and the page stays usable.
#include "PropertySearchFixture.h"

#include "objects/search/CombinationResultBuilder.h"
#include "objects/search/MaterialItems.h"
#include "platform/common/LanguageClass.h"

class TestPropertySearchFailures : public QObject
{
    Q_OBJECT

    void checkUsable(PropertySearchFixture &f)
    {
        uctlPropertySearch *page = f.page();
        QVERIFY(f.grid()->isEnabled());
        QVERIFY(f.hits()->isEnabled());
        QVERIFY(page->countryCombo()->isEnabled());
        QVERIFY(page->findChild<QPushButton *>(QStringLiteral("cmdMechSuchen"))->isEnabled());
        QVERIFY(page->findChild<QPushButton *>(QStringLiteral("cmdFuzzySearch"))->isEnabled());
        QVERIFY(!f.ui.busy);
    }

    // What an earlier search had handed over.
    static MaterialItemsPtr earlierResult()
    {
        auto items = std::make_shared<MaterialItems>();
        auto item = std::make_shared<MaterialItem>();
        item->IdDesigCountry = QStringLiteral("1");
        items->Add(item);
        return items;
    }

private slots:
    // Without the property-value table the search fails: one error, no property result for the
    // combination (not the earlier one), controls enabled.
    void missingValueTable()
    {
        PropertySearchFixture f;
        QVERIFY(f.start([](sqlite3 *db) { sqlite3_exec(db, "DROP TABLE tabEigenschaftswerte", nullptr, nullptr, nullptr); }));
        const auto builder = f.frm->combinationResultBuilder();
        builder->SetPropertyResult(earlierResult(), true);
        QVERIFY(builder->PropertyCombinationPossible());
        f.errors.clear();

        QVERIFY(f.choose(2, 1, 1));
        QVERIFY(f.type(2, 2, QStringLiteral("1000")));
        f.page()->Search(2, 0);
        QCOMPARE(f.errors.size(), 1);
        QVERIFY2(f.errors[0].startsWith(QStringLiteral("uctlPropertySearch.Search ")), qPrintable(f.errors[0]));
        QVERIFY(!builder->PropertyCombinationPossible());
        QVERIFY(!f.page()->materialItems());
        QCOMPARE(f.hits()->Rows(), 0);
        QVERIFY(f.page()->statusText() != gLanguage->Text(48));   // not "no hits"
        checkUsable(f);
        f.stop();
    }

    // A search id that cannot be looked up ends the search before it runs: never "no hits".
    void failingSearchIdLookUp()
    {
        PropertySearchFixture f;
        QVERIFY(f.start());
        f.errors.clear();
        QVERIFY(f.choose(2, 1, 1));
        QVERIFY(f.type(2, 2, QStringLiteral("1000")));
        QVERIFY(f.choose(2, 7, 3));
        f.changeDatabase([](sqlite3 *db) { sqlite3_exec(db, "DROP TABLE tabZustand", nullptr, nullptr, nullptr); });
        f.page()->Search(2, 0);
        QCOMPARE(f.errors.size(), 1);
        QVERIFY2(f.errors[0].contains(QStringLiteral("Search")), qPrintable(f.errors[0]));
        QCOMPARE(f.hits()->Rows(), 0);
        QVERIFY(!f.page()->materialItems());
        QVERIFY(!f.frm->combinationResultBuilder()->PropertyCombinationPossible());
        QVERIFY(f.page()->statusText() != gLanguage->Text(48));
        checkUsable(f);
        f.stop();
    }
};

QTEST_MAIN(TestPropertySearchFailures)
#include "tst_propertysearch_failures.moc"
