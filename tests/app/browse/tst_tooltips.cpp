// The shared tooltip on the sample data folder: it names the row under the pointer and goes when
// that row is no longer meant: a double-click that changes the steel, a key that moves the current
// row, a dialog that opens. The highlighted comparison row is the steel shown.
#include "tests/app/browse/SampleWindowTest.h"

#include "app/browse/ComparisonRows.h"
#include "app/browse/uctlStandardComparison.h"
#include "app/property/DlgPropertyFuzzyPara.h"
#include "app/shell/frmPrintSettings.h"
#include "app/property/uctlPropertySearch.h"
#include "objects/material/Material.h"
#include "platform/core/Twips.h"
#include "platform/widgets/FlexGrid.h"
#include "platform/widgets/ListBar.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

using namespace ComparisonRows;

class TestToolTips : public SampleWindowTest
{
    Q_OBJECT
private:
    static QWidget *body(FlexGrid *grid) { return static_cast<QAbstractScrollArea *>(grid->focusProxy())->viewport(); }
    // The middle of a cell, in the grid's scrolling part.
    static QPoint cell(FlexGrid *grid, int row, int col)
    {
        const QPoint origin = body(grid)->mapTo(grid, QPoint(0, 0));
        return QPoint(Twips::toPixels(grid->ColPos(col) + grid->ColWidth(col) / 2) - origin.x(),
                      Twips::toPixels(grid->RowPos(row) + grid->RowHeight(row) / 2) - origin.y());
    }
    static int rowOf(FlexGrid *grid, int col, const QString &text)
    {
        for (int r = 1; r < grid->Rows(); ++r) {
            if (grid->TextMatrix(r, col) == text)
                return r;
        }
        return -1;
    }
    bool tipShown() const { return m_frm->picToolTip()->isVisible(); }
    // The standard comparison page of 42CrMo4, chosen as a user chooses it; null when it is not shown.
    FlexGrid *comparisonOf42CrMo4()
    {
        choose(QStringLiteral("42CrMo4"));
        if (QTest::currentTestFailed())
            return nullptr;
        m_frm->OpenListItem(m_frm->SSListBar1()->Item(QStringLiteral("NORMENVERGLEICH")));
        auto *page = m_frm->findChild<uctlStandardComparison *>();
        return page && page->isVisible() ? page->grid() : nullptr;
    }

private slots:
    void initTestCase() { startActiveWindow(); }
    void cleanupTestCase()
    {
        DlgPropertyFuzzyPara::setPresenter({});
        stopWindow();
    }

    void comparison()
    {
        FlexGrid *grid = comparisonOf42CrMo4();
        QVERIFY(grid);
        const int usa = rowOf(grid, ColDesignation, QStringLiteral("4140"));
        QVERIFY(usa > 0);

        // A click on the row shows its standard; a key that moves the row takes the tooltip away.
        QTest::mouseClick(body(grid), Qt::LeftButton, {}, cell(grid, usa, ColDesignation));
        QVERIFY(tipShown());
        QTest::keyClick(grid->focusProxy(), Qt::Key_Down);
        QVERIFY(!tipShown());

        // The double-click makes 4140 the steel shown: no tooltip stays, and the highlighted row
        // of its comparison is its own, when it lists itself.
        QTest::mouseClick(body(grid), Qt::LeftButton, {}, cell(grid, usa, ColDesignation));
        QVERIFY(tipShown());
        QTest::mouseDClick(body(grid), Qt::LeftButton, {}, cell(grid, usa, ColDesignation));
        QCOMPARE(m_frm->currentSteelCaption().trimmed(), QStringLiteral("4140"));
        QVERIFY(!tipShown());
        const int own = rowOf(grid, ColDesignationId, m_frm->material()->Designation_ID());
        QTRY_COMPARE(grid->Row(), std::max(own, 0));
        QCOMPARE(m_errors, QStringList());
    }

    // The tooltip of a property hit goes when the keys page the list and when the fuzzy dialog
    // opens.
    void propertyHits()
    {
        m_frm->OpenListItem(m_frm->SSListBar1()->Item(QStringLiteral("SUCHEN_MECH_EIGENSCHAFTEN")));
        auto *page = static_cast<uctlPropertySearch *>(m_frm->uctlPropertySearch());
        QVERIFY(page->isVisible());
        QWidget *property = page->comboEditor(0);
        // A click on the property cell, on whatever the user sees there.
        FlexGrid *search = page->searchGrid();
        const QPoint at = search->mapTo(page, QPoint(Twips::toPixels(search->ColPos(1) + search->ColWidth(1) / 2),
                                                     Twips::toPixels(search->RowPos(2) + search->RowHeight(2) / 2)));
        QWidget *target = page->childAt(at);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(page, at));
        // The click opens the list of the property editor when it already stands there.
        if (QWidget *list = QApplication::focusWidget(); list != property) {
            QTest::keyClicks(list, QStringLiteral("Z"));
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            QTest::keyClicks(property, QStringLiteral("Z"));
        }
        QVERIFY(property->hasFocus());
        QTest::keyClick(property, Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("500"));
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("cmdMechSuchen")), Qt::LeftButton);
        FlexGrid *hits = page->hitList();
        QVERIFY(hits->Rows() > 2);

        const auto pointAt = [hits] {
            QTest::mouseMove(body(hits), cell(hits, hits->Row(), 0));
            QCoreApplication::processEvents();
        };
        pointAt();
        QTRY_VERIFY(tipShown());
        QTest::keyClick(hits->focusProxy(), Qt::Key_PageDown);
        QVERIFY(!tipShown());

        pointAt();
        QTRY_VERIFY(tipShown());
        bool shownWhileOpen = true;
        DlgPropertyFuzzyPara::setPresenter([&](DlgPropertyFuzzyPara &) { shownWhileOpen = tipShown(); });
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("cmdFuzzySearch")), Qt::LeftButton);
        QVERIFY(!shownWhileOpen);
        QCOMPARE(m_errors, QStringList());
    }

    // A dialog of the menus and the toolbar takes the tooltip away too: the print settings, opened
    // by the toolbar's print button while a comparison row's tooltip stands.
    void menuDialog()
    {
        FlexGrid *grid = comparisonOf42CrMo4();
        QVERIFY(grid);
        QTest::mouseClick(body(grid), Qt::LeftButton, {}, cell(grid, 1, ColDesignation));
        QVERIFY(tipShown());
        bool shownWhileOpen = true;
        frmPrintSettings::setPresenter([&](frmPrintSettings &dialog) {
            dialog.show();   // what exec() does first
            shownWhileOpen = tipShown();
            dialog.close();
        });
        QWidget *print = nullptr;
        for (QToolBar *bar : m_frm->findChildren<QToolBar *>()) {
            for (QAction *action : bar->actions()) {
                if (action->property("key").toString() == QLatin1String("PRINT"))
                    print = bar->widgetForAction(action);
            }
        }
        QVERIFY(print);
        QTest::mouseClick(print, Qt::LeftButton);
        frmPrintSettings::setPresenter({});
        QVERIFY(!shownWhileOpen);
        QCOMPARE(m_errors, QStringList());
    }
};

QTEST_MAIN(TestToolTips)
#include "tst_tooltips.moc"
