// The hit list of the property search page on the sample data folder: it keeps only the rows in
// view written, yet shows the same rows in the same order as a list written whole and sorted by
// the grid; the keys reach every row, and Enter on a far row takes that hit over.
#include "PropertySearchFixture.h"

#include "app/browse/uctlPropertyViewGrid.h"
#include "objects/material/Material.h"
#include "objects/search/CombinationResultBuilder.h"
#include "platform/common/LanguageClass.h"
#include "platform/core/Twips.h"
#include "objects/search/MaterialItems.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QTimer>

#include <optional>

namespace {
constexpr int TensileStrength = 1;   // Id_Eigenschaft of Rm in the sample catalogue
constexpr int Elongation = 5;        // A
}

struct Criterion
{
    int property;
    QString minimum;
};
Q_DECLARE_METATYPE(QList<Criterion>)

class TestPropertyHitList : public QObject
{
    Q_OBJECT

    PropertySearchFixture f;

    uctlPropertySearch *page() const { return f.page(); }
    FlexGrid *hits() const { return f.hits(); }
    QWidget *body() const { return hits()->focusProxy(); }

    void search(const QList<Criterion> &rows, int country = 0)
    {
        f.ui.msgBoxAnswers.enqueue(UiServices::vbYes);
        page()->cmdMechListeLoeschen_Click();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QVERIFY(f.choose(2 + int(i), 1, rows[i].property));
            QVERIFY(f.type(2 + int(i), 2, rows[i].minimum));
        }
        page()->countryCombo()->setCurrentIndex(PropertySearchFixture::entryWithId(page()->countryCombo(), country));
        QTest::mouseClick(page()->findChild<QPushButton *>(QStringLiteral("cmdMechSuchen")), Qt::LeftButton);
        QCOMPARE(f.errors, QStringList());
    }

    // The hit list as it was written before it was filled by view: every hit of the result in the
    // order found, then the grid's own stable numeric sort on the order column.
    static std::unique_ptr<FlexGrid> wholeList(const MaterialItems &items)
    {
        auto grid = std::make_unique<FlexGrid>();
        grid->setCols(5);
        grid->setFixedRows(0);
        grid->setRows(items.Count());
        int r = 0;
        for (const MaterialItemPtr &item : items) {
            grid->setTextMatrix(r, 0, item->Designation);
            grid->setTextMatrix(r, 1, item->MaterialNo);
            grid->setTextMatrix(r, 2, QString::number(r + 1));
            grid->setTextMatrix(r, 3, QString::number(item->Order));
            grid->setTextMatrix(r, 4, item->IdDesigCountry);
            ++r;
        }
        grid->SortNumericKey(3);
        return grid;
    }

    int filledRows() const
    {
        int n = 0;
        for (int r = 0; r < hits()->Rows(); ++r)
            n += hits()->IsRowFilled(r) ? 1 : 0;
        return n;
    }

    // The rows in view are written and read as in the whole list.
    void checkRowsInView(const FlexGrid &whole)
    {
        QVERIFY(hits()->BottomRow() > hits()->TopRow());
        for (int r = hits()->TopRow(); r <= hits()->BottomRow() && r < hits()->Rows(); ++r) {
            QVERIFY2(hits()->IsRowFilled(r), qPrintable(QString::number(r)));
            for (int c = 0; c < 5; ++c)
                QCOMPARE(hits()->TextMatrix(r, c), whole.TextMatrix(r, c));
        }
    }

private slots:
    void initTestCase() { QVERIFY(f.start()); }
    void cleanupTestCase() { f.stop(); }

    void sameRowsAsTheWholeList_data()
    {
        QTest::addColumn<QList<Criterion>>("rows");
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("where");   // the hits, straight from the database
        QTest::newRow("Rm, every steel with one") << QList<Criterion>{{TensileStrength, QStringLiteral("1")}} << 0
                                                  << QStringLiteral("w.SID_Eigenschaft = 1 AND w.Eigenschaft_min >= 1");
        QTest::newRow("Rm in one country") << QList<Criterion>{{TensileStrength, QStringLiteral("1")}} << 6
                                           << QStringLiteral("w.SID_Eigenschaft = 1 AND w.Eigenschaft_min >= 1 "
                                                             "AND z.Id_Land = 6");
        QTest::newRow("Rm at least 1000") << QList<Criterion>{{TensileStrength, QStringLiteral("1000")}} << 0
                                          << QStringLiteral("w.SID_Eigenschaft = 1 AND w.Eigenschaft_min >= 1000");
        QTest::newRow("nothing") << QList<Criterion>{{TensileStrength, QStringLiteral("99999")}} << 0
                                 << QStringLiteral("w.SID_Eigenschaft = 1 AND w.Eigenschaft_min >= 99999");
    }

    // Read row by row through the page, every row as the whole list had it; the rows never in
    // view are written only when read, and the list keeps a bounded number of them.
    void sameRowsAsTheWholeList()
    {
        QFETCH(QList<Criterion>, rows);
        QFETCH(int, country);
        QFETCH(QString, where);
        search(rows, country);
        const QSet<QString> expected = f.occurrencesWhere(where);
        QCOMPARE(hits()->Rows(), int(expected.size()));
        if (expected.isEmpty()) {
            QVERIFY(!page()->materialItems() || page()->materialItems()->Count() == 0);
            return;
        }
        QVERIFY(page()->materialItems());
        const std::unique_ptr<FlexGrid> whole = wholeList(*page()->materialItems());
        if (hits()->Rows() > hits()->BottomRow() + 1)
            QVERIFY(!hits()->IsRowFilled(hits()->Rows() - 1));
        QSet<QString> shown;
        for (int r = 0; r < hits()->Rows(); ++r) {
            for (int c = 0; c < 5; ++c)
                QCOMPARE(page()->hitText(r, c), whole->TextMatrix(r, c));
            shown << page()->hitText(r, 4);
        }
        QCOMPARE(shown, expected);
        QVERIFY2(filledRows() <= 1000 + hits()->BottomRow() - hits()->TopRow() + 2,
                 qPrintable(QString::number(filledRows())));
    }

    // Two rows narrow the broad search; the hits of the search before are let go before it runs
    // and its list is gone whole.
    void aNewSearchReplacesTheList()
    {
        search({{TensileStrength, QStringLiteral("1")}});
        const int broad = hits()->Rows();
        // Nothing holds the earlier hits any more once the search has begun (the page lets the
        // window's events through before it reads).
        const std::weak_ptr<MaterialItems> earlier = page()->materialItems();
        std::optional<bool> earlierGone;
        const auto c = connect(page(), &IPage::DisplayStatusBarText, this, [&](const QString &text) {
            if (text == gLanguage->Text(36))
                QTimer::singleShot(0, this, [&] { earlierGone = earlier.expired(); });
        });
        search({{TensileStrength, QStringLiteral("1")}, {Elongation, QStringLiteral("40")}});
        disconnect(c);
        QCOMPARE(earlierGone, std::optional<bool>(true));
        QVERIFY(hits()->Rows() > 0 && hits()->Rows() < broad);
        const std::unique_ptr<FlexGrid> whole = wholeList(*page()->materialItems());
        for (int r = 0; r < hits()->Rows(); ++r) {
            QCOMPARE(page()->hitText(r, 4), whole->TextMatrix(r, 4));
            QCOMPARE(page()->hitText(r, 0), whole->TextMatrix(r, 0));
        }
    }

    // Ctrl+End, Ctrl+Home and Page Down show written rows; the details follow the current hit;
    // Enter on the last hit takes its steel over.
    void keysReachEveryRow()
    {
        search({{TensileStrength, QStringLiteral("1")}});
        QVERIFY(hits()->Rows() > 1000);
        const std::unique_ptr<FlexGrid> whole = wholeList(*page()->materialItems());
        checkRowsInView(*whole);
        QCOMPARE(hits()->Row(), 0);

        QTest::keyClick(body(), Qt::Key_End, Qt::ControlModifier);
        const int lastRow = hits()->Rows() - 1;
        QCOMPARE(hits()->Row(), lastRow);
        checkRowsInView(*whole);
        QVERIFY(page()->details()->grid()->Rows() > 1);
        // The pointer on it names that hit.
        auto *viewport = static_cast<QAbstractScrollArea *>(body())->viewport();
        const int y = Twips::toPixels(hits()->RowPos(lastRow) + hits()->RowHeight(lastRow) / 2)
                      - viewport->mapTo(hits(), QPoint(0, 0)).y();
        QTest::mouseMove(viewport, QPoint(10, y));
        const LanguageClass &texts = *gLanguage;
        const QString number = whole->TextMatrix(lastRow, 1).isEmpty() ? QStringLiteral("-") : whole->TextMatrix(lastRow, 1);
        QTRY_COMPARE(f.frm->lblToolTip()->text(), texts.Text(25) + QStringLiteral(": ") + number + QLatin1Char('\n')
                                                      + texts.Text(24) + QStringLiteral(": ") + whole->TextMatrix(lastRow, 0));

        QTest::keyClick(body(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(hits()->Row(), 0);
        checkRowsInView(*whole);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(body(), Qt::Key_PageDown);
        QVERIFY(hits()->Row() > 2 * hits()->VisibleRows());
        checkRowsInView(*whole);

        // Paged through to the end, the list still holds few rows.
        for (int i = 0; i < hits()->Rows() && hits()->Row() < hits()->Rows() - 1; ++i)
            QTest::keyClick(body(), Qt::Key_PageDown);
        QCOMPARE(hits()->Row(), hits()->Rows() - 1);
        checkRowsInView(*whole);
        QVERIFY2(filledRows() < 1000, qPrintable(QString::number(filledRows())));

        const MaterialItemPtr last = page()->materialItems()->Item(Variant(whole->TextMatrix(hits()->Rows() - 1, 4)));
        QVERIFY(last);
        QTest::keyClick(body(), Qt::Key_Return);
        QVERIFY(f.frm->material());
        QCOMPARE(f.frm->material()->Steel_ID(), last->ID_Steel);
        QCOMPARE(f.frm->material()->Designation_ID(), last->ID_Label);
        QCOMPARE(f.errors, QStringList());
        f.frm->mnuSuchen_Click(2);
    }

    // The designation chosen in the result combination is found however far down it stands.
    void selectDesignationFarDown()
    {
        search({{TensileStrength, QStringLiteral("1")}});
        const std::unique_ptr<FlexGrid> whole = wholeList(*page()->materialItems());
        const int far = hits()->Rows() - 3;
        page()->SelectDesignation(whole->TextMatrix(far, 4));
        QCOMPARE(hits()->Row(), far);
        checkRowsInView(*whole);
        QCOMPARE(hits()->TextMatrix(far, 0), whole->TextMatrix(far, 0));
    }
};

QTEST_MAIN(TestPropertyHitList)
#include "tst_propertyhitlist.moc"
