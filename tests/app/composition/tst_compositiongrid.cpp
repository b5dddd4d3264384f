// The composition entry grid at the keyboard and the mouse, on the real page of the sample data
// folder: each case presses its keys on whatever widget has the focus, as a user's keyboard does,
// and reads the rows the grid keeps and the cell the cursor stands in.
#include "tests/app/KeySequence.h"
#include "tests/app/composition/CompositionGridProbe.h"
#include "tests/app/browse/SampleWindowTest.h"

#include "app/composition/uctlCompositionGrid.h"
#include "app/composition/uctlCompositionSearch.h"
#include "platform/common/LanguageClass.h"
#include "platform/common/LocalSettings.h"
#include "platform/core/Twips.h"
#include "platform/widgets/FlexGrid.h"
#include "platform/widgets/ImageCombo.h"
#include "platform/widgets/NumEntry.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace CompositionRows;

namespace {

enum Variant { Typed = 1, Listed = 2, Both = Typed | Listed };

} // namespace

class TestCompositionGrid : public SampleWindowTest
{
    Q_OBJECT
private:
    uctlCompositionSearch *page(bool advanced) const
    {
        return static_cast<uctlCompositionSearch *>(advanced ? m_frm->uctlAdvancedCompositionSearch()
                                                             : m_frm->uctlCompositionSearch());
    }
    QString text(int n) const { return gLanguage->Text(n); }

    static QStringList contents(const uctlCompositionGrid *grid) { return CompositionGridProbe::contents(grid); }
    static QString cursor(const uctlCompositionGrid *grid) { return CompositionGridProbe::cursor(grid); }
    // A left click on the middle of a cell, on whatever the user sees there: an editor over the
    // current row, the grid elsewhere.
    static void click(uctlCompositionGrid *grid, int row, int col, Qt::MouseButton button = Qt::LeftButton)
    {
        FlexGrid *g = grid->grid();
        QVERIFY(row < g->Rows() && col < g->Cols());
        const QPoint inGrid(Twips::toPixels(g->ColPos(col) + g->ColWidth(col) / 2),
                            Twips::toPixels(g->RowPos(row) + g->RowHeight(row) / 2));
        const QPoint at = g->mapTo(grid, inGrid);
        QWidget *target = grid->childAt(at);
        QVERIFY(target);
        QTest::mouseClick(target, button, {}, target->mapFrom(grid, at));
    }
    // A key of the case tables: a key of KeySequence, "click:row,col" for a left click on that cell,
    // "middle:row,col" for the middle button.
    static void press(uctlCompositionGrid *grid, const QString &key)
    {
        if (key.startsWith(QLatin1String("click:")) || key.startsWith(QLatin1String("middle:"))) {
            const QStringList cell = key.section(QLatin1Char(':'), 1).split(QLatin1Char(','));
            click(grid, cell[0].toInt(), cell[1].toInt(),
                  key.startsWith(QLatin1String("middle:")) ? Qt::MiddleButton : Qt::LeftButton);
            QCoreApplication::processEvents();
            return;
        }
        QVERIFY2(KeySequence::press(key), qPrintable(QStringLiteral("no focus for ") + key));
    }
    // The page as after "Liste löschen": one empty row, the cursor in its element cell.
    void reset(bool advanced, bool typed)
    {
        m_frm->SelectCompositionTab(advanced ? 1 : 0);
        uctlCompositionSearch *p = page(advanced);
        QVERIFY(p->isVisible());
        LocalSettings::instance().setElementDirectInput(typed ? 1 : 0);
        p->ChangeElementEntry();
        m_ui.msgBoxAnswers << UiServices::vbYes;
        QTest::mouseClick(p->findChild<QPushButton *>(QStringLiteral("cmdAnalyseListeLoeschen")), Qt::LeftButton);
        m_ui.messages.clear();
        QCOMPARE(contents(p->compositionGrid()), QStringList{QString()});
        QCOMPARE(cursor(p->compositionGrid()), QStringLiteral("1,1"));
    }

private slots:
    void initTestCase()
    {
        QApplication::setKeyboardInputInterval(100);
        startActiveWindow();
        if (QTest::currentTestFailed())
            return;
        m_frm->ShowCompositionSearchView();
        m_frm->RefreshViewState();
    }
    void cleanupTestCase()
    {
        LocalSettings::instance().setElementDirectInput(0);
        stopWindow();
    }
    void init()
    {
        m_errors.clear();
        m_ui.messages.clear();
    }
    void cleanup() { QCOMPARE(m_errors, QStringList()); }

    // Every case runs in the element-entry variants it names: the symbol typed into a text box, or
    // chosen from the list by typing its first letters.
    void keys_data()
    {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("cursor");
        QTest::addColumn<int>("message");   // the language text shown, 0 for none
        const auto add = [](const char *name, int variants, bool advanced, const QStringList &keys,
                            const QStringList &rows, const char *cursor, int message = 0) {
            for (const bool typed : {true, false}) {
                if (!(variants & (typed ? Typed : Listed)))
                    continue;
                QTest::addRow("%s %s, %s", advanced ? "advanced" : "simple", name, typed ? "typed" : "listed")
                    << advanced << typed << keys << rows << QString::fromLatin1(cursor) << message;
            }
        };
        // Tab goes to the next column, Shift+Tab back, Enter down the same column, Shift+Enter up.
        add("tab to minimum", Both, false, {"Cr", "Tab", "0.45"}, {"Cr;0.45", ""}, "1,2");
        add("tab to minimum", Both, true, {"Cr", "Tab", "0.45"}, {"Cr;0.45/outside", ""}, "1,2");
        add("range and enter", Both, false, {"Cr", "Tab", "17", "Tab", "19.5", "Enter"}, {"Cr;17;19.5", ""}, "2,3");
        add("shift+tab back", Both, false, {"Cr", "Tab", "17", "Tab", "Backtab", "18"}, {"Cr;18", ""}, "1,2");
        add("shift+tab to element", Both, false, {"Cr", "Tab", "Backtab"}, {"Cr", ""}, "1,1");
        add("shift+enter up", Both, false, {"Cr", "Enter", "Ni", "Tab", "2", "Shift+Enter", "9"},
            {"Cr;9", "Ni;2", ""}, "1,2");
        add("enter on the last row", Both, false, {"Cr", "Enter", "Ni", "Enter"}, {"Cr", "Ni", ""}, "3,1");
        // Tab in the last column goes on to column 1 of the next row; Shift+Tab in column 1 back
        // to the last column of the row above.
        add("tab through the row", Both, false, {"Cr", "Tab", "1", "Tab", "2", "Tab", "Tab", "5", "Tab"},
            {"Cr;1;2;;5;5", ""}, "2,1");
        add("tab through the row", Both, true, {"Cr", "Tab", "1", "Tab", "2", "Tab", "5", "Tab", "6", "Tab", "Tab"},
            {"Cr;1;2;;5;6/outside", ""}, "2,1");
        add("shift+tab to the row above", Both, false, {"Cr", "Enter", "Backtab", "3"}, {"Cr;;;;3;3", ""}, "1,5");
        add("shift+tab to the row above", Both, true, {"Cr", "Enter", "Backtab"}, {"Cr/outside", ""}, "1,7");
        add("shift+tab over the hidden value", Both, true, {"Cr", "Tab", "Tab", "Tab", "Backtab"},
            {"Cr/outside", ""}, "1,3");
        // Home and End move within the field, not between the cells.
        add("home and end in a number", Both, false, {"Cr", "Tab", "45", "Home", "0.", "End", "1"},
            {"Cr;0.451", ""}, "1,2");
        // A click puts the cursor into the cell clicked, on any row.
        add("click on another row", Both, false, {"Cr", "Enter", "Ni", "Tab", "click:1,3", "19"},
            {"Cr;;19", "Ni", ""}, "1,3");
        add("click on another row", Both, true, {"Cr", "Enter", "Ni", "click:1,6", "4"},
            {"Cr;;;;;4/outside", "Ni/outside", ""}, "1,6");
        // The middle button moves to the row and keeps the column.
        add("middle button on another row", Both, false, {"Cr", "Enter", "Ni", "Tab", "5", "middle:1,5", "7"},
            {"Cr;7", "Ni;5", ""}, "1,2");
        add("click on the current row", Both, false, {"Cr", "Tab", "click:1,5", "7"}, {"Cr;;;;7;7", ""}, "1,5");
        // The list: arrows choose an element and check nothing until the list is left; arrowing
        // over the first entry and back loses nothing; leaving on the first entry removes the row.
        add("down in an empty row", Listed, false, {"Down", "Down", "Down", "Tab", "1"}, {"Si;1", ""}, "1,2");
        add("home and end in the list", Listed, false, {"End", "Home", "Down", "Tab"}, {"C", ""}, "1,2");
        add("over the first entry and back", Listed, false,
            {"C", "Tab", "0.2", "Tab", "0.5", "Backtab", "Backtab", "Up", "Down", "Tab"}, {"C;0.2;0.5", ""}, "1,2");
        add("over the first entry and back", Listed, false,
            {"C", "Enter", "Cr", "Tab", "17", "Backtab", "Up", "Up", "Up", "Up", "Up", "Up", "Up", "Down", "Down",
             "Down", "Down", "Down", "Down", "Down", "Enter"},
            {"C", "Cr;17", ""}, "3,1");
        add("left on the first entry", Listed, false, {"C", "Tab", "0.2", "Backtab", "Home", "Tab"}, {""}, "1,1");
        // An element that another row holds, or that the list lacks, is refused and the cursor stays.
        add("duplicate", Both, false, {"Cr", "Enter", "Cr", "Tab"}, {"Cr", ""}, "2,1", 30);
        add("duplicate left with the mouse", Listed, false, {"Cr", "Enter", "Si", "Tab", "1", "Backtab", "Down",
                                                            "Down", "Down", "Down", "Down", "click:1,2"},
            {"Cr", "Si;1", ""}, "2,1", 30);
        add("unknown symbol", Typed, false, {"Xy", "Tab"}, {""}, "1,1", 85);
        add("symbol spelt otherwise", Typed, false, {"cr", "Tab"}, {"Cr", ""}, "1,2");
    }
    void keys()
    {
        QFETCH(bool, advanced);
        QFETCH(bool, typed);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, rows);
        QFETCH(QString, cursor);
        QFETCH(int, message);
        reset(advanced, typed);
        if (QTest::currentTestFailed())
            return;
        uctlCompositionGrid *grid = page(advanced)->compositionGrid();
        for (const QString &key : keys) {
            press(grid, key);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(contents(grid), rows);
        QCOMPARE(this->cursor(grid), cursor);
        QStringList shown;
        for (const auto &m : m_ui.messages)
            shown << m.prompt;
        QCOMPARE(shown, message ? QStringList{text(message)} : QStringList());
    }
};

QTEST_MAIN(TestCompositionGrid)
#include "tst_compositiongrid.moc"
