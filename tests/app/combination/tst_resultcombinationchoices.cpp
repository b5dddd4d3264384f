// The result-combination window's choices and its failure path, on results made up in the test:
// which results can be ticked, when the combine button works, and a combination that fails.
#include "app/combination/frmErgebniskombination.h"
#include "app/shell/ShowError.h"
#include "app/shell/frmError.h"
#include "objects/search/CombinationResultBuilder.h"
#include "objects/search/MaterialItems.h"
#include "platform/dao/Recordset.h"
#include "platform/widgets/FlexGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// A state of one result: not searched, searched without a hit, searched with hits.
enum State { NotSearched = 0, NoHit = 1, Hits = 2 };

const QStringList Columns{QStringLiteral("Id_Stahl"), QStringLiteral("Id_Stahlbez"),
                          QStringLiteral("Id_StahlbezVorkommen"), QStringLiteral("Bezeichnung"),
                          QStringLiteral("IndexSort"), QStringLiteral("Id_Land")};

// Designations 1.4301 (occurrence 10) and 1.4401 (occurrence 20), or none.
RecordsetPtr designations(bool withRows)
{
    QList<QList<Variant>> rows;
    if (withRows) {
        rows << QList<Variant>{Variant(1), Variant(10), Variant(10), Variant(QStringLiteral("1.4301")), Variant(1),
                               Variant(1)};
        rows << QList<Variant>{Variant(2), Variant(20), Variant(20), Variant(QStringLiteral("1.4401")), Variant(2),
                               Variant(1)};
    }
    return Recordset::fromRows(Columns, rows);
}

MaterialItemsPtr propertyItems(bool withItems)
{
    auto items = std::make_shared<MaterialItems>();
    if (withItems) {
        auto item = std::make_shared<MaterialItem>();
        item->ID_Steel = QStringLiteral("1");
        item->ID_Label = QStringLiteral("10");
        item->IdDesigCountry = QStringLiteral("10");
        item->Designation = QStringLiteral("1.4301");
        item->idCountry = 1;
        item->Order = 1;
        items->Add(item);
    }
    return items;
}

void give(CombinationResultBuilder &b, int which, int state)
{
    if (state == NotSearched)
        return;
    const bool hits = state == Hits;
    switch (which) {
    case 0: b.SetDesignationResultSet(designations(hits), true); break;
    case 1: b.SetCompositionResultSet(designations(hits), true); break;
    case 2: b.SetExtendedCompositionResultSet(designations(hits), true); break;
    default: b.SetPropertyResult(propertyItems(hits), true); break;
    }
}

} // namespace

class TestResultCombinationChoices : public QObject
{
    Q_OBJECT
private:
    QStringList m_errors;

    // Ticks or clears a box as the user does: the focus on it, the space bar.
    static void toggle(QCheckBox *box)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
    }

private slots:
    void init()
    {
        m_errors.clear();
        setErrorWindowPresenter([this](frmError &w) {
            m_errors << w.txtError(0)->text() + QLatin1Char('.') + w.txtError(1)->text();
        });
    }
    void cleanup() { setErrorWindowPresenter({}); }

    // A result can be ticked only when its search ran and found something; the button combines
    // from two ticked results on.
    void choices_data()
    {
        QTest::addColumn<QList<int>>("states");    // designation, composition, advanced, property
        QTest::addColumn<QList<int>>("toggles");   // boxes pressed in turn
        QTest::addColumn<QList<bool>>("combine");  // the button after each press
        QTest::newRow("two results, one ticked, two, one again")
            << QList<int>{Hits, Hits, NotSearched, NotSearched} << QList<int>{0, 1, 0}
            << QList<bool>{false, true, false};
        QTest::newRow("a search without hit and one not run cannot be ticked")
            << QList<int>{Hits, NoHit, NotSearched, Hits} << QList<int>{3, 0, 3} << QList<bool>{false, true, false};
        QTest::newRow("all four, ticked up and cleared down")
            << QList<int>{Hits, Hits, Hits, Hits} << QList<int>{0, 1, 2, 3, 1, 2, 0}
            << QList<bool>{false, true, true, true, true, true, false};
        QTest::newRow("nothing searched") << QList<int>{NotSearched, NotSearched, NotSearched, NotSearched}
                                          << QList<int>{} << QList<bool>{};
    }
    void choices()
    {
        QFETCH(QList<int>, states);
        QFETCH(QList<int>, toggles);
        QFETCH(QList<bool>, combine);
        auto builder = std::make_shared<CombinationResultBuilder>();
        for (int i = 0; i < 4; ++i)
            give(*builder, i, states[i]);
        frmErgebniskombination w;
        w.setCombinationResultBuilder(builder);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(w.choice(i)->isEnabled(), states[i] == Hits);
            QVERIFY(!w.choice(i)->isChecked());
        }
        QVERIFY(!w.combineButton()->isEnabled());
        for (int n = 0; n < toggles.size(); ++n) {
            const bool before = w.choice(toggles[n])->isChecked();
            toggle(w.choice(toggles[n]));
            QCOMPARE(w.choice(toggles[n])->isChecked(), !before);
            QCOMPARE(w.combineButton()->isEnabled(), combine[n]);
        }
        QCOMPARE(m_errors, QStringList());
    }

    // Designation and property combined: the designation both results hold, once.
    void combineDesignationAndProperty()
    {
        auto builder = std::make_shared<CombinationResultBuilder>();
        give(*builder, 0, Hits);
        give(*builder, 3, Hits);
        frmErgebniskombination w;
        w.setCombinationResultBuilder(builder);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        toggle(w.choice(0));
        toggle(w.choice(3));
        QTest::mouseClick(w.combineButton(), Qt::LeftButton);
        QCOMPARE(w.grid()->Rows(), 1);
        QCOMPARE(w.grid()->TextMatrix(0, frmErgebniskombination::ColDesignation), QStringLiteral("1.4301"));
        QCOMPARE(w.grid()->TextMatrix(0, frmErgebniskombination::ColOccurrence), QStringLiteral("10"));
        QCOMPARE(m_errors, QStringList());
    }

    // A result that cannot be combined (its rows lack the designation key) fails in the builder:
    // one error window names it, the grid stays empty, and the window still works.
    void failedCombinationShowsItsError()
    {
        auto builder = std::make_shared<CombinationResultBuilder>();
        const RecordsetPtr broken = Recordset::fromRows(
            {QStringLiteral("Id_Stahl"), QStringLiteral("Bezeichnung")},
            {{Variant(1), Variant(QStringLiteral("1.4301"))}, {Variant(2), Variant(QStringLiteral("1.4401"))}});
        builder->SetDesignationResultSet(broken, true);
        give(*builder, 1, Hits);
        frmErgebniskombination w;
        w.setCombinationResultBuilder(builder);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        m_errors.clear();
        toggle(w.choice(0));
        toggle(w.choice(1));
        QTest::mouseClick(w.combineButton(), Qt::LeftButton);
        QCOMPARE(m_errors, QStringList{QStringLiteral("CombinationResultBuilder.Build")});
        QCOMPARE(w.grid()->Rows(), 0);
        QVERIFY(w.combineButton()->isEnabled());

        // A good result in place of the broken one combines again.
        give(*builder, 0, Hits);
        toggle(w.choice(0));
        toggle(w.choice(1));
        QTest::mouseClick(w.combineButton(), Qt::LeftButton);
        QCOMPARE(w.grid()->Rows(), 2);
        QCOMPARE(m_errors.size(), 1);
    }
};

QTEST_MAIN(TestResultCombinationChoices)
#include "tst_resultcombinationchoices.moc"
