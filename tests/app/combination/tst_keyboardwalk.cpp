// The searches walked with the keyboard alone, on the sample data folder: a designation typed into
// the search box, the composition search and the property search reached through the menus, the
// result-combination window opened, ticked and combined with keys, and a hit chosen with Enter.
#include "tests/app/browse/SampleWindowTest.h"

#include "app/combination/frmErgebniskombination.h"
#include "app/composition/uctlCompositionGrid.h"
#include "app/composition/uctlCompositionSearch.h"
#include "app/property/uctlPropertySearch.h"
#include "objects/material/Material.h"
#include "objects/search/CombinationResultBuilder.h"
#include "platform/widgets/FlexGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

class TestKeyboardWalk : public SampleWindowTest
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setKeyboardInputInterval(100);
        startActiveWindow();
    }
    void cleanupTestCase() { stopWindow(); }

    void walk()
    {
        // The designation, typed into the search box and chosen from the list with Enter.
        choose(QStringLiteral("1.4301"));
        if (QTest::currentTestFailed())
            return;

        // The composition search: the analysis of 1.4301 taken over and searched.
        openSearchPage(1);
        if (QTest::currentTestFailed())
            return;
        auto *composition = static_cast<uctlCompositionSearch *>(m_frm->uctlCompositionSearch());
        QVERIFY(composition->isVisible());
        key(Qt::Key_B, Qt::AltModifier);   // Übernehmen
        key(Qt::Key_S, Qt::AltModifier);   // Suchen
        QVERIFY(composition->hits() && composition->hits()->RecordCount() > 0);

        // The property search: tensile strength of at least 500 MPa.
        openSearchPage(2);
        if (QTest::currentTestFailed())
            return;
        auto *property = static_cast<uctlPropertySearch *>(m_frm->uctlPropertySearch());
        QVERIFY(property->isVisible());
        QVERIFY(tabTo([property](QWidget *w) { return w == property->comboEditor(0); }));
        type(QStringLiteral("Z"));
        key(Qt::Key_Tab);
        type(QStringLiteral("500"));
        key(Qt::Key_S, Qt::AltModifier);   // Suchen
        QVERIFY(property->hitList()->Rows() > 0);

        // The three results combined in the combination window.
        key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        frmErgebniskombination *window = combinationWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(window));
        for (int i : {0, 1, 3}) {
            QVERIFY(tabTo([window, i](QWidget *w) { return w == window->choice(i); }));
            key(Qt::Key_Space);
            QVERIFY(window->choice(i)->isChecked());
        }
        QVERIFY(tabTo([window](QWidget *w) { return w == window->combineButton(); }));
        key(Qt::Key_Space);
        FlexGrid *grid = window->grid();
        QVERIFY(grid->Rows() > 0);
        QVERIFY(tabTo([grid](QWidget *w) { return grid->isAncestorOf(w); }));
        key(Qt::Key_Home);
        const QString hit = grid->TextMatrix(grid->Row(), frmErgebniskombination::ColDesignation);
        key(Qt::Key_Return);
        QCOMPARE(m_frm->currentSteelCaption().trimmed(), hit);

        // Escape closes the window; the main window has the keyboard again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QCOMPARE(m_errors, QStringList());
    }
};

QTEST_MAIN(TestKeyboardWalk)
#include "tst_keyboardwalk.moc"
