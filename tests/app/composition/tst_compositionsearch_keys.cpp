// The composition search pages worked with the keyboard alone, from the page just opened through
// the menu: the grid reached with Tab, a query typed and searched, a refused query mended where the
// message points, and the tab bar switched with the arrow keys. No click, no call in a key's place.
#include "tests/app/browse/SampleWindowTest.h"
#include "tests/app/composition/CompositionGridProbe.h"

#include "app/browse/uctlMaterialList.h"
#include "app/composition/DlgFuzzyPara.h"
#include "app/composition/uctlCompositionGrid.h"
#include "app/composition/uctlCompositionSearch.h"
#include "platform/common/LanguageClass.h"
#include "platform/widgets/NumEntry.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QTabBar>
#include <QtTest>

class TestCompositionSearchKeys : public SampleWindowTest
{
    Q_OBJECT
private:
    uctlCompositionSearch *page(bool advanced) const
    {
        return static_cast<uctlCompositionSearch *>(advanced ? m_frm->uctlAdvancedCompositionSearch()
                                                             : m_frm->uctlCompositionSearch());
    }
    uctlCompositionSearch *shownPage() const { return page(page(true)->isVisible()); }
    QString status() const { return m_frm->panelText(QStringLiteral("RECHTS")); }
    // Tab from wherever the focus is into the grid of the page shown; false when that takes more
    // than `most` presses.
    static bool tabIntoGrid(const uctlCompositionGrid *grid, int most)
    {
        for (int i = 0; i <= most; ++i) {
            if (CompositionGridProbe::cursor(grid) != QLatin1String("-"))
                return true;
            key(Qt::Key_Tab);
        }
        return false;
    }
    // The keys of a case. "Grid": Tab into the grid of the page shown (a few presses at most);
    // "TabBar": Tab to the page's tab bar; the rest as SampleWindowTest::press has them.
    void pressAll(const QStringList &keys)
    {
        for (const QString &k : keys) {
            if (k == QLatin1String("Grid")) {
                QVERIFY2(tabIntoGrid(shownPage()->compositionGrid(), 6), "Tab does not reach the grid");
            } else if (k == QLatin1String("TabBar")) {
                QTabBar *tabs = m_frm->compositionTabs();
                QVERIFY2(tabTo([tabs](QWidget *w) { return w == tabs; }), "Tab does not reach the tab bar");
            } else {
                press(k);
            }
            if (QTest::currentTestFailed())
                return;
        }
    }
    // After a search with hits: the count in the status bar and the focus in the hit list.
    void verifyHits()
    {
        uctlCompositionSearch *p = shownPage();
        QTRY_VERIFY(p->hits() && p->hits()->RecordCount() > 0);
        QCOMPARE(status(), QString::number(p->hits()->RecordCount()) + QLatin1Char(' ') + gLanguage->Text(37));
        QVERIFY(p->materialList()->isAncestorOf(QApplication::focusWidget()));
    }

private slots:
    void initTestCase() { QApplication::setKeyboardInputInterval(100); }
    void init()
    {
        startOnSearchPage(1);
        QVERIFY(page(false)->isVisible());
    }
    void cleanup() { QCOMPARE(stopWindowTakingErrors(), QString()); }

    // The page just opened has the keyboard on the element of row 1; Shift+Tab out of the row's
    // editors and Tab back in.
    void tabReachesTheGrid()
    {
        uctlCompositionGrid *grid = page(false)->compositionGrid();
        QVERIFY(grid->elementCombo()->isVisible());
        QCOMPARE(CompositionGridProbe::cursor(grid), QStringLiteral("1,1"));
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(CompositionGridProbe::cursor(grid), QStringLiteral("-"));
        QVERIFY(!grid->isAncestorOf(QApplication::focusWidget()));
        key(Qt::Key_Tab);
        QCOMPARE(CompositionGridProbe::cursor(grid), QStringLiteral("1,1"));
    }

    // Right and Left on the tab bar show the page of the tab they make current; Tab then goes on
    // into that page's grid.
    void tabBarSwitchesThePage()
    {
        QTabBar *tabs = m_frm->compositionTabs();
        pressAll({"TabBar", "Right"});
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(page(true)->isVisible());
        QVERIFY(!page(false)->isVisible());
        QVERIFY(tabIntoGrid(page(true)->compositionGrid(), 4));
        pressAll({"TabBar", "Left"});
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(page(false)->isVisible());
        QVERIFY(!page(true)->isVisible());
        QVERIFY(tabIntoGrid(page(false)->compositionGrid(), 4));
    }

    // A search, then a query the grid refuses: the message, the editors on the cell at fault with
    // the focus, the previous count gone from the status bar; the cell mended with keys and searched.
    void refusedQueryIsMendedByKeys_data()
    {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<QStringList>("fault");
        QTest::addColumn<int>("message");   // the language text said, 0: the message on the range of Cr
        QTest::addColumn<QString>("cursor");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("mend");
        for (const bool advanced : {false, true}) {
            const char *mode = advanced ? "advanced" : "simple";
            const QString cr = advanced ? QStringLiteral("Cr;25;19.5/outside") : QStringLiteral("Cr;25;19.5");
            QTest::addRow("%s, minimum above maximum", mode)
                << advanced << QStringList{"Grid", "Tab", "25", "Alt+S"} << 0 << "1,2" << QStringList{cr, ""}
                << QStringList{"17", "Alt+S"};
            QTest::addRow("%s, no element", mode)
                << advanced << QStringList{"Grid", "Alt+E", "Alt+S"} << 44 << "1,1" << QStringList{""}
                << QStringList{"Cr", "Tab", "17", "Tab", "19.5", "Alt+S"};
            // A row of values whose element was forgotten is not searched without.
            const QString searched = advanced ? QStringLiteral("Cr;17;19.5/outside") : QStringLiteral("Cr;17;19.5");
            QTest::addRow("%s, values without element", mode)
                << advanced << QStringList{"Grid", "Enter", "Tab", "9", "Tab", "13", "Alt+S"} << 45 << "2,1"
                << QStringList{searched, ";9;13", ""} << QStringList{"Ni", "Alt+S"};
        }
    }
    void refusedQueryIsMendedByKeys()
    {
        QFETCH(bool, advanced);
        QFETCH(QStringList, fault);
        QFETCH(int, message);
        QFETCH(QString, cursor);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, mend);
        if (advanced)
            pressAll({"TabBar", "Right"});
        pressAll({"Grid", "Cr", "Tab", "17", "Tab", "19.5", "Alt+S"});
        if (QTest::currentTestFailed())
            return;
        verifyHits();

        // Behind the message the status bar shows no count and no search running.
        QStringList statusBehind;
        m_ui.whileMessageShown = [&](const ScriptedUiServices::Message &) { statusBehind << status(); };
        pressAll(fault);
        m_ui.whileMessageShown = nullptr;
        QVERIFY(!statusBehind.isEmpty());
        QCOMPARE(statusBehind.last(), QString());
        if (QTest::currentTestFailed())
            return;
        const QStringList said = messagesShown();
        QCOMPARE(said.size(), 1);
        if (message)
            QCOMPARE(said.first(), gLanguage->Text(message));
        else
            QVERIFY2(said.first().contains(QLatin1String("'Cr'")), qPrintable(said.first()));
        uctlCompositionGrid *grid = page(advanced)->compositionGrid();
        QCOMPARE(CompositionGridProbe::cursor(grid), cursor);
        QCOMPARE(CompositionGridProbe::contents(grid), rows);
        QCOMPARE(status(), QString());
        QCOMPARE(page(advanced)->materialList()->grid()->Rows(), 0);

        pressAll(mend);
        if (QTest::currentTestFailed())
            return;
        verifyHits();
        QCOMPARE(m_ui.messages.size(), 1);
    }

    // The fuzzy parameters refused in their own dialog: the message over it, the dialog still
    // open with both values as typed and the field to mend focused; mended, the search runs, and
    // the values are offered again next time.
    void fuzzyDialogRefusesInsideItself_data()
    {
        QTest::addColumn<QStringList>("typed");   // keys in the dialog, from the count
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("tolerance");
        QTest::addColumn<QString>("fault");       // the field focused after the message
        QTest::newRow("count emptied") << QStringList{"Delete", "Tab", "20"} << "" << "20" << "txtCount";
        QTest::newRow("count 0") << QStringList{"0", "Tab", "20"} << "0" << "20" << "txtCount";
        QTest::newRow("tolerance emptied") << QStringList{"200", "Tab", "Delete"} << "200" << "" << "txtMaxTol";
    }
    void fuzzyDialogRefusesInsideItself()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, count);
        QFETCH(QString, tolerance);
        QFETCH(QString, fault);
        QStringList offered;
        int shown = 0;
        uctlCompositionSearch::setFuzzyDialogPresenter([&](DlgFuzzyPara &d) {
            d.show();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            offered << d.txtCount->text() + QLatin1Char('/') + d.txtMaxTol->text();
            if (shown++ > 0) {
                key(Qt::Key_Escape);
                return;
            }
            QTRY_COMPARE(QApplication::focusWidget(), d.txtCount);
            QTRY_COMPARE(d.txtCount->selectedText(), d.txtCount->text());
            for (const QString &k : typed) {
                if (k == QLatin1String("Delete"))
                    key(Qt::Key_Delete);
                else
                    press(k);
            }
            key(Qt::Key_Return);
            QVERIFY(d.isVisible());
            QCOMPARE(messagesShown(), QStringList{gLanguage->Text(42)});
            QCOMPARE(d.txtCount->text(), count);
            QCOMPARE(d.txtMaxTol->text(), tolerance);
            QCOMPARE(QApplication::focusWidget()->objectName(), fault);
            QTRY_COMPARE(static_cast<NumEntry *>(QApplication::focusWidget())->selectedText(),
                         fault == QLatin1String("txtCount") ? count : tolerance);
            // Mended where the keyboard is, and confirmed.
            type(QStringLiteral("3"));
            key(Qt::Key_Return);
            QVERIFY(!d.isVisible());
        });
        const auto restore = qScopeGuard([] { uctlCompositionSearch::setFuzzyDialogPresenter({}); });
        pressAll({"Grid", "Cr", "Tab", "17", "Tab", "19.5", "Alt+F"});
        if (QTest::currentTestFailed())
            return;
        // The window the dialog closed over is active again.
        m_frm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frm.get()));
        verifyHits();
        QCOMPARE(m_ui.messages.size(), 1);
        pressAll({"Alt+F"});
        const QString kept = fault == QLatin1String("txtCount") ? QStringLiteral("3/") + tolerance : count + QStringLiteral("/3");
        QCOMPARE(offered, (QStringList{QStringLiteral("1/50"), kept}));
    }

    // The analysis of a steel taken over and saved to a file, by the keys: each time the editors
    // over the query keep the keyboard, which goes on in the query.
    void queryKeepsTheKeyboard()
    {
        choose(QStringLiteral("1.4301"));
        if (QTest::currentTestFailed())
            return;
        openSearchPage(1);
        uctlCompositionGrid *grid = page(false)->compositionGrid();
        QCOMPARE(CompositionGridProbe::cursor(grid), QStringLiteral("1,1"));
        pressAll({"Grid", "Alt+B"});
        QVERIFY(grid->rows().size() > 3);
        QCOMPARE(CompositionGridProbe::cursor(grid), QStringLiteral("1,1"));
        m_ui.fileAnswers.enqueue(m_dir.filePath(QStringLiteral("query.anl")));
        key(Qt::Key_D, Qt::AltModifier);
        type(QStringLiteral("S"));
        QCOMPARE(m_ui.fileCalls.size(), 1);
        QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("query.anl"))));
        QVERIFY2(CompositionGridProbe::cursor(grid) != QLatin1String("-"), qPrintable(QApplication::focusWidget()->objectName()));
    }

    // The label of a taken-over analysis covers the chooser until the query is cleared or
    // another steel is shown; then the chooser offers that steel's analyses again.
    void analysisChooserComesBack()
    {
        choose(QStringLiteral("1.4301"));
        if (QTest::currentTestFailed())
            return;
        openSearchPage(1);
        uctlCompositionSearch *p = page(false);
        auto *chooser = p->findChild<QComboBox *>(QStringLiteral("cboSuchenAnalyse"));
        auto *label = p->findChild<QLabel *>(QStringLiteral("lblSuchenAnalyse"));
        QVERIFY(chooser && label);
        const QString analysis = chooser->currentText();
        QVERIFY(!analysis.isEmpty());
        press("Alt+B");
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), analysis);

        m_ui.msgBoxAnswers << UiServices::vbYes;
        press("Alt+L");
        QVERIFY(!label->isVisible());
        QVERIFY(chooser->isEnabled());

        press("Alt+B");
        QVERIFY(label->isVisible());
        choose(QStringLiteral("1.4541"));
        if (QTest::currentTestFailed())
            return;
        openSearchPage(1);
        QVERIFY(!label->isVisible());
        QVERIFY(chooser->isEnabled());
        QVERIFY(chooser->count() > 0);
        QVERIFY(chooser->currentText() != analysis);
    }
};

QTEST_MAIN(TestCompositionSearchKeys)
#include "tst_compositionsearch_keys.moc"
