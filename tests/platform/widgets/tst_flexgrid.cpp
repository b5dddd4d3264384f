#include "platform/core/Failure.h"
#include "platform/widgets/FlexGrid.h"
#include "platform/widgets/KeyCodes.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

namespace {

QWidget *body(FlexGrid &g)
{
    return static_cast<QAbstractScrollArea *>(g.focusProxy())->viewport();
}

// A grid on screen, `rows` rows of which `fixed` are heading rows.
struct Shown
{
    explicit Shown(int rows, int cols = 4, int fixed = 1)
    {
        grid.resize(400, 300);
        grid.setCols(cols);
        grid.setFixedRows(fixed);
        grid.setRows(rows);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
    }
    FlexGrid grid;
};

void fillRows(FlexGrid &g, int first, int last)
{
    for (int r = first; r <= last; ++r)
        g.setTextMatrix(r, 0, QString::number(r));
}

}

class tst_FlexGrid : public QObject
{
    Q_OBJECT
private slots:
    void cellsByRowAndColumn();
    void badAddressesFail_data();
    void badAddressesFail();
    void fixedRowsStayWhileScrolling();
    void zeroWidthColumnIsHidden();
    void mergedRows_data();
    void mergedRows();
    void rowHeights();
    void autoSizeLeavesTextsMergedAcrossColumnsOut();
    void headingsKeepTheirColumnsWide_data();
    void headingsKeepTheirColumnsWide();
    void lazyFillingAsRowsComeIntoView();
    void bulkWriteTellsTheViewOnce();
    void topRowNearTheEndStopsWhereTheGridCan();
    void currentCellSignals();
    void rowCountChangeMovesCurrentRowSilently();
    void sortByNumericKeyPutsUnparsableLast();
    void sortWithCallersComparison();
    void addAndRemoveRows();
    void clearKeepsShape();
    void clearRowsKeepsTheRest();
    void mouseAndKeys();
    void halfAMillionRowsScrollQuickly();
};

void tst_FlexGrid::cellsByRowAndColumn()
{
    FlexGrid g;
    g.setCols(3);
    g.setRows(4);
    g.setTextMatrix(0, 2, QStringLiteral("heading"));
    g.setTextMatrix(3, 1, QStringLiteral("a\r\nb"));
    QCOMPARE(g.TextMatrix(0, 2), QStringLiteral("heading"));
    QCOMPARE(g.TextMatrix(3, 1), QStringLiteral("a\r\nb"));
    QCOMPARE(g.TextMatrix(2, 2), QString());
    g.Select(2, 1);
    g.setText(QStringLiteral("current"));
    QCOMPARE(g.TextMatrix(2, 1), QStringLiteral("current"));
    QVERIFY(g.IsRowFilled(2));
    QVERIFY(!g.IsRowFilled(1));

    g.setCellAlignment(3, 1, flexAlignRightTop);
    g.setColAlignment(2, flexAlignCenterCenter);
    QCOMPARE(g.CellAlignment(3, 1), int(flexAlignRightTop));
    QCOMPARE(g.CellAlignment(1, 2), int(flexAlignCenterCenter));
    g.setCellBackColor(1, 0, Qt::yellow);
    g.setCellFontBold(1, 0, true);
    QCOMPARE(g.CellBackColor(1, 0), QColor(Qt::yellow));
    QVERIFY(g.CellFontBold(1, 0));
    QVERIFY(!g.CellBackColor(1, 1).isValid());
    QPixmap pm(8, 8);
    pm.fill(Qt::red);
    g.setCellPicture(2, 2, pm);
    QCOMPARE(g.CellPicture(2, 2).size(), QSize(8, 8));
    QVERIFY(!g.IsRowFilled(1));   // formats alone do not fill a row
}

void tst_FlexGrid::badAddressesFail_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("row -1") << -1 << 0;
    QTest::newRow("row = Rows") << 5 << 0;
    QTest::newRow("col = Cols") << 0 << 3;
    QTest::newRow("col -1") << 0 << -1;
}

void tst_FlexGrid::badAddressesFail()
{
    QFETCH(int, row);
    QFETCH(int, col);
    FlexGrid g;
    g.setCols(3);
    g.setRows(5);
    for (auto call : std::initializer_list<std::function<void()>>{
             [&] { g.TextMatrix(row, col); }, [&] { g.setTextMatrix(row, col, "x"); },
             [&] { g.setCellBackColor(row, col, Qt::red); }, [&] { g.Select(row, col); }}) {
        try {
            call();
            QFAIL("no failure");
        } catch (const Failure &f) {
            QCOMPARE(f.Number(), int(Failure::SubscriptOutOfRange));
        }
    }
}

void tst_FlexGrid::fixedRowsStayWhileScrolling()
{
    Shown s(200, 3, 2);
    FlexGrid &g = s.grid;
    QCOMPARE(g.FixedRows(), 2);
    QCOMPARE(g.TopRow(), 2);
    g.setTextMatrix(0, 0, QStringLiteral("title"));
    const int head0 = g.RowPos(0);
    const int head1 = g.RowPos(1);
    QVERIFY(head1 > head0);
    QVERIFY(g.RowPos(2) >= head1 + g.RowHeight(1) - 15);

    g.setTopRow(50);
    QCOMPARE(g.TopRow(), 50);
    QCOMPARE(g.RowPos(0), head0);
    QCOMPARE(g.RowPos(1), head1);
    QVERIFY(g.RowIsVisible(0));
    QVERIFY(!g.RowIsVisible(2));
    QVERIFY(g.RowIsVisible(50));
    QVERIFY(std::abs(g.RowPos(50) - (head1 + g.RowHeight(1))) <= 15);

    // Cutting back to the heading rows leaves no data rows; TopRow stays at the first data row.
    g.setRows(2);
    QCOMPARE(g.TopRow(), 2);
    QCOMPARE(g.TextMatrix(0, 0), QStringLiteral("title"));
}

void tst_FlexGrid::zeroWidthColumnIsHidden()
{
    Shown s(5, 4, 1);
    FlexGrid &g = s.grid;
    g.setColWidth(0, 1500);
    g.setColWidth(1, 0);
    g.setColWidth(2, 900);
    QCOMPARE(g.ColWidth(1), 0);
    QCOMPARE(g.ColWidth(0), 1500);
    QCOMPARE(g.ColPos(2), g.ColPos(1));
    QVERIFY(std::abs(g.ColPos(2) - g.ColPos(0) - 1500) <= 15);
    // Hidden columns carry the keys of a row: they keep their text.
    g.setTextMatrix(3, 1, QStringLiteral("4711"));
    QCOMPARE(g.TextMatrix(3, 1), QStringLiteral("4711"));
    g.setColWidth(1, 600);
    QVERIFY(std::abs(g.ColPos(2) - g.ColPos(1) - 600) <= 15);
}

void tst_FlexGrid::mergedRows_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("flagged");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    const QStringList same{"no data", "no data", "no data", "no data", "no data"};
    const QStringList runs{"A", "A", "B", "B", "B"};
    QTest::newRow("whole row") << 2 << true << same << 3 << 0 << 4;
    QTest::newRow("free mode too") << 1 << true << same << 0 << 0 << 4;
    QTest::newRow("runs: first") << 2 << true << runs << 1 << 0 << 1;
    QTest::newRow("runs: second") << 2 << true << runs << 2 << 2 << 4;
    QTest::newRow("row not flagged") << 2 << false << same << 2 << 2 << 2;
    QTest::newRow("merging off") << 0 << true << same << 2 << 2 << 2;
}

void tst_FlexGrid::mergedRows()
{
    QFETCH(int, mode);
    QFETCH(bool, flagged);
    QFETCH(QStringList, texts);
    QFETCH(int, col);
    QFETCH(int, first);
    QFETCH(int, last);

    for (int fixed : {0, 1}) {   // a body row and a heading row
        Shown s(4, 5, fixed);
        FlexGrid &g = s.grid;
        const int row = fixed ? 0 : 2;
        g.setMergeCells(mode);
        for (int c = 0; c < 5; ++c)
            g.setTextMatrix(row, c, texts[c]);
        g.setMergeRow(row, flagged);
        QCOMPARE(g.MergedRange(row, col), qMakePair(first, last));
        QCOMPARE(g.MergedRange(row + 1, col), qMakePair(col, col));
    }
}

void tst_FlexGrid::rowHeights()
{
    Shown s(10, 2, 1);
    FlexGrid &g = s.grid;
    g.setRowHeight(2, 600);
    QCOMPARE(g.RowHeight(2), 600);
    QVERIFY(std::abs(g.RowPos(3) - g.RowPos(2) - 600) <= 15);
    g.setRowHeightMin(450);
    QVERIFY(g.RowHeight(4) >= 450 - 15);
    QCOMPARE(g.RowHeight(2), 600);
    g.setRowHeight(2, 240);   // below the minimum: the minimum wins
    QCOMPARE(g.RowHeight(2), 450);
    // A heading row grows the heading band.
    const int before = g.RowPos(1);
    g.setRowHeight(0, 1200);
    QVERIFY(g.RowPos(1) > before);
}

// A title written across a merged row would otherwise widen every column it spans.
void tst_FlexGrid::autoSizeLeavesTextsMergedAcrossColumnsOut()
{
    Shown s(4, 3, 0);
    FlexGrid &g = s.grid;
    g.setMergeCells(FlexGrid::flexMergeFree);
    const QString title = QStringLiteral("A long title across the whole row of the grid");
    for (int c = 0; c < 3; ++c)
        g.setTextMatrix(0, c, title);
    g.setMergeRow(0, true);
    g.setTextMatrix(1, 0, QStringLiteral("short"));
    g.setTextMatrix(1, 1, QStringLiteral("x"));
    g.setTextMatrix(2, 1, QStringLiteral("x"));   // equal texts in an unmerged row count
    g.AutoSize(0, 2);
    QVERIFY(g.ColWidth(0) < g.TextWidth(title) / 2);
    QVERIFY(g.ColWidth(0) >= g.TextWidth(QStringLiteral("short")));
    QVERIFY(g.ColWidth(1) >= g.TextWidth(QStringLiteral("x")));
    // Unflagged, the same text is a cell of its own and sizes its column.
    g.setMergeRow(0, false);
    g.AutoSize(0);
    QVERIFY(g.ColWidth(0) >= g.TextWidth(title));
}

void tst_FlexGrid::headingsKeepTheirColumnsWide_data()
{
    QTest::addColumn<int>("fixedRows");
    QTest::addColumn<bool>("merged");       // the heading is written across columns 1 and 2
    QTest::addColumn<int>("setWidth");      // of columns 1 and 2
    QTest::addColumn<bool>("hidden");       // column 1 set to 0
    QTest::addColumn<bool>("widened");

    QTest::newRow("heading wider than its column") << 1 << false << 300 << false << true;
    QTest::newRow("heading in the second fixed row") << 2 << false << 300 << false << true;
    QTest::newRow("heading across two columns") << 1 << true << 300 << false << true;
    QTest::newRow("column already wide enough") << 1 << false << 5000 << false << false;
    QTest::newRow("hidden column stays hidden") << 1 << false << 300 << true << false;
    QTest::newRow("long text below the headings") << 0 << false << 300 << false << false;
}

// A page that plans its columns for the grid's width must not cut a heading: the column shows
// it whole and the grid scrolls sideways, even when set to scroll up and down alone.
void tst_FlexGrid::headingsKeepTheirColumnsWide()
{
    QFETCH(int, fixedRows);
    QFETCH(bool, merged);
    QFETCH(int, setWidth);
    QFETCH(bool, hidden);
    QFETCH(bool, widened);

    Shown s(30, 4, fixedRows);
    FlexGrid &g = s.grid;
    g.setScrollBars(FlexGrid::flexScrollBarVertical);
    g.setMergeCells(FlexGrid::flexMergeRestrictRows);
    const QString heading = QStringLiteral("Treatment temperature of the specimen in degrees");
    const int row = std::max(0, fixedRows - 1);
    g.setColWidth(0, 2500);
    g.setColWidth(1, hidden ? 0 : setWidth);
    g.setColWidth(2, setWidth);
    g.setColWidth(3, 2500);
    g.setTextMatrix(row, 1, heading);
    if (merged) {
        g.setTextMatrix(row, 2, heading);
        g.setMergeRow(row, true);
    }

    const int shown = merged ? g.ColWidth(1) + g.ColWidth(2) : g.ColWidth(1);
    if (hidden)
        QCOMPARE(g.ColWidth(1), 0);
    else if (widened)
        QVERIFY2(shown >= g.TextWidth(heading), qPrintable(QString::number(shown)));
    else
        QCOMPARE(g.ColWidth(1), setWidth);
    if (!merged && !widened)
        QCOMPARE(g.ColWidth(2), setWidth);

    // The columns no longer fit: the user scrolls to the last one.
    auto *area = static_cast<QAbstractScrollArea *>(g.focusProxy());
    QScrollBar *bar = area->horizontalScrollBar();
    QTRY_COMPARE(bar->isVisible(), widened);
    if (widened) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 3, bar->height() / 2));
        QTRY_VERIFY(g.LeftCol() > 0);
    }

    // A shorter heading gives the planned width back.
    g.setTextMatrix(row, 1, QStringLiteral("T"));
    if (merged)
        g.setTextMatrix(row, 2, QStringLiteral("T"));
    if (!hidden)
        QCOMPARE(g.ColWidth(1), setWidth);
}

// Cells written in a bulk scope are there at once; the view hears of them once, when the scope
// ends, and draws them.
void tst_FlexGrid::bulkWriteTellsTheViewOnce()
{
    Shown s(200);
    FlexGrid &g = s.grid;
    auto *view = static_cast<QAbstractItemView *>(g.focusProxy());
    QSignalSpy changed(view->model(), &QAbstractItemModel::dataChanged);
    {
        const FlexGrid::BulkWrite bulk(g);
        fillRows(g, 1, 199);
        g.setTextMatrix(0, 1, QStringLiteral("heading"));   // a heading row is told at once
        QCOMPARE(g.TextMatrix(150, 0), QStringLiteral("150"));
        QCOMPARE(changed.count(), 0);
    }
    QCOMPARE(changed.count(), 1);
    QCOMPARE(g.TextMatrix(0, 1), QStringLiteral("heading"));
    g.setTextMatrix(5, 1, QStringLiteral("after"));
    QCOMPARE(changed.count(), 2);
}

void tst_FlexGrid::lazyFillingAsRowsComeIntoView()
{
    Shown s(0, 2, 0);
    FlexGrid &g = s.grid;
    QSignalSpy needed(&g, &FlexGrid::RowsNeeded);
    QSignalSpy scrolled(&g, &FlexGrid::AfterScroll);
    connect(&g, &FlexGrid::RowsNeeded, &g, [&](int first, int last) { fillRows(g, first, last); });

    g.setRows(5000);
    fillRows(g, 0, 59);   // the caller fills the first page itself
    QVERIFY(g.VisibleRows() > 3);
    QVERIFY(g.VisibleRows() < 60);

    g.setTopRow(3000);
    QCOMPARE(g.TopRow(), 3000);
    QCOMPARE(scrolled.size(), 1);
    QCOMPARE(scrolled[0], (QVariantList{0, 0, 3000, 0}));
    QCOMPARE(needed.size(), 1);
    QCOMPARE(needed[0][0].toInt(), 3000);
    QCOMPARE(needed[0][1].toInt(), g.BottomRow());
    for (int r = 3000; r <= g.BottomRow(); ++r)
        QVERIFY(g.IsRowFilled(r));
    QVERIFY(!g.IsRowFilled(2999));   // skipped rows stay empty
    QVERIFY(!g.IsRowFilled(1000));

    // Two rows further: only the rows that came in at the bottom are needed.
    const int bottom = g.BottomRow();
    g.setTopRow(3002);
    QCOMPARE(scrolled.size(), 2);
    QCOMPARE(needed.size(), 2);
    QCOMPARE(needed[1], (QVariantList{bottom + 1, bottom + 2}));
    // Back over rows already filled: a scroll, but nothing needed.
    g.setTopRow(3001);
    QCOMPARE(needed.size(), 2);
    // Setting the same top row again is no scroll.
    g.setTopRow(3001);
    QCOMPARE(scrolled.size(), 3);

    // Scrolling by the scroll bar is the same path as by code.
    g.Clear();
    QVERIFY(!g.IsRowFilled(3001));
    static_cast<QAbstractScrollArea *>(g.focusProxy())->verticalScrollBar()->setValue(100);
    QCOMPARE(g.TopRow(), 100);
    QVERIFY(g.IsRowFilled(100));
}

void tst_FlexGrid::topRowNearTheEndStopsWhereTheGridCan()
{
    Shown s(300, 2, 1);
    FlexGrid &g = s.grid;
    QSignalSpy scrolled(&g, &FlexGrid::AfterScroll);
    g.setTopRow(298);
    QVERIFY(g.TopRow() < 298);
    QCOMPARE(g.BottomRow(), 299);
    QCOMPARE(scrolled.size(), 1);
    QCOMPARE(scrolled[0][2].toInt(), g.TopRow());
    // The found row can still become the current row.
    g.setRow(298);
    QCOMPARE(g.Row(), 298);
}

void tst_FlexGrid::currentCellSignals()
{
    Shown s(10, 3, 1);
    FlexGrid &g = s.grid;
    QCOMPARE(g.Row(), 1);
    QSignalSpy changed(&g, &FlexGrid::RowColChange);
    QSignalSpy after(&g, &FlexGrid::AfterRowColChange);
    QSignalSpy enter(&g, &FlexGrid::EnterCell);
    g.Select(4, 2);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(enter.size(), 1);
    QCOMPARE(after[0], (QVariantList{1, 0, 4, 2}));
    g.Select(4, 2);   // same cell: no notification
    QCOMPARE(changed.size(), 1);
    g.setRow(0);      // a heading row may be current
    QCOMPARE(g.Row(), 0);
    QCOMPARE(changed.size(), 2);
    g.setCol(1);
    QCOMPARE(after.last(), (QVariantList{0, 2, 0, 1}));

    // Highlight settings do not move the cell.
    g.setHighLight(FlexGrid::flexHighlightNever);
    g.setSelectionMode(FlexGrid::flexSelectionByRow);
    QCOMPARE(g.HighLight(), int(FlexGrid::flexHighlightNever));
    QCOMPARE(g.Row(), 0);
    QCOMPARE(changed.size(), 3);
}

void tst_FlexGrid::rowCountChangeMovesCurrentRowSilently()
{
    Shown s(10, 2, 1);
    FlexGrid &g = s.grid;
    g.setRow(8);
    QSignalSpy changed(&g, &FlexGrid::RowColChange);
    g.setRows(5);
    QCOMPARE(g.Row(), 4);
    g.setRows(0);
    QCOMPARE(g.Row(), -1);
    g.setRows(3);
    QCOMPARE(g.Row(), 1);
    QCOMPARE(changed.size(), 0);
}

void tst_FlexGrid::sortByNumericKeyPutsUnparsableLast()
{
    FlexGrid g;
    g.setCols(2);
    const QStringList keys{"3", "", "12", "x", "99999", "1"};
    g.setRows(1 + int(keys.size()));
    g.setTextMatrix(0, 0, QStringLiteral("key"));
    for (int i = 0; i < keys.size(); ++i) {
        g.setTextMatrix(i + 1, 0, keys[i]);
        g.setTextMatrix(i + 1, 1, QStringLiteral("row%1").arg(i));
    }
    g.setCellFontBold(3, 1, true);   // formats travel with their row
    g.SortNumericKey(0);
    QStringList got;
    for (int r = 1; r < g.Rows(); ++r)
        got << g.TextMatrix(r, 1);
    QCOMPARE(got, (QStringList{"row5", "row0", "row2", "row4", "row1", "row3"}));
    QCOMPARE(g.TextMatrix(0, 0), QStringLiteral("key"));   // the heading row stays
    QVERIFY(g.CellFontBold(3, 1));                          // "12" (row2) now stands at row 3
}

void tst_FlexGrid::sortWithCallersComparison()
{
    FlexGrid g;
    g.setCols(1);
    g.setFixedRows(0);
    g.setRows(4);
    const QStringList texts{"b", "a", "c", "a"};
    for (int i = 0; i < 4; ++i)
        g.setTextMatrix(i, 0, texts[i] + QString::number(i));
    g.Sort([&](int r1, int r2) {
        const QString a = g.TextMatrix(r1, 0).left(1);
        const QString b = g.TextMatrix(r2, 0).left(1);
        return a < b ? 1 : (a > b ? -1 : 0);   // descending, equal keys stable
    });
    QStringList got;
    for (int r = 0; r < 4; ++r)
        got << g.TextMatrix(r, 0);
    QCOMPARE(got, (QStringList{"c2", "b0", "a1", "a3"}));
}

void tst_FlexGrid::addAndRemoveRows()
{
    Shown s(3, 3, 1);
    FlexGrid &g = s.grid;
    g.AddItem(QStringLiteral("x\ty\tz"));
    QCOMPARE(g.Rows(), 4);
    QCOMPARE(g.TextMatrix(3, 2), QStringLiteral("z"));
    g.AddItem(QStringLiteral("first"), 1);
    QCOMPARE(g.TextMatrix(1, 0), QStringLiteral("first"));
    QCOMPARE(g.TextMatrix(4, 0), QStringLiteral("x"));
    g.setRowHeight(4, 900);
    g.RemoveItem(1);
    QCOMPARE(g.Rows(), 4);
    QCOMPARE(g.TextMatrix(3, 1), QStringLiteral("y"));
    QCOMPARE(g.RowHeight(3), 900);   // the height went with its row
    g.setRow(3);
    g.RemoveItem(3);
    QCOMPARE(g.Row(), 2);
}

void tst_FlexGrid::clearKeepsShape()
{
    FlexGrid g;
    g.setCols(3);
    g.setRows(4);
    g.setTextMatrix(2, 1, QStringLiteral("x"));
    g.setCellBackColor(2, 1, Qt::red);
    g.setColWidth(2, 0);
    g.Clear();
    QCOMPARE(g.Rows(), 4);
    QCOMPARE(g.TextMatrix(2, 1), QString());
    QVERIFY(!g.CellBackColor(2, 1).isValid());
    QVERIFY(!g.IsRowFilled(2));
    QCOMPARE(g.ColWidth(2), 0);
}

// Clearing some rows of a long grid: their texts and formats go, their heights stay, the other
// rows keep everything; shrinking the grid drops the rows past its end.
void tst_FlexGrid::clearRowsKeepsTheRest()
{
    FlexGrid g;
    g.setCols(2);
    g.setRows(1000000);
    for (int r : {0, 5, 6, 7, 999999})
        g.setTextMatrix(r, 0, QString::number(r));
    g.setCellBackColor(6, 1, Qt::red);
    g.setRowHeight(7, 900);
    g.ClearRows(5, 7);
    for (int r : {5, 6, 7})
        QVERIFY(!g.IsRowFilled(r));
    QVERIFY(!g.CellBackColor(6, 1).isValid());
    QCOMPARE(g.RowHeight(7), 900);
    QCOMPARE(g.TextMatrix(0, 0), QStringLiteral("0"));
    QCOMPARE(g.TextMatrix(999999, 0), QStringLiteral("999999"));
    g.ClearRows(999990, 2000000);   // past the end: up to the last row
    QVERIFY(!g.IsRowFilled(999999));
    g.setTextMatrix(999, 0, QStringLiteral("x"));
    g.setRows(10);
    g.setRows(1000);
    QCOMPARE(g.TextMatrix(999, 0), QString());
    QCOMPARE(g.TextMatrix(0, 0), QStringLiteral("0"));
    QCOMPARE(g.RowHeight(7), 900);
}

void tst_FlexGrid::mouseAndKeys()
{
    Shown s(50, 2, 0);
    FlexGrid &g = s.grid;
    fillRows(g, 0, 49);
    QSignalSpy down(&g, &FlexGrid::MouseDown);
    QSignalSpy dbl(&g, &FlexGrid::DblClick);
    QSignalSpy keys(&g, &FlexGrid::KeyDown);
    QSignalSpy moved(&g, &FlexGrid::MouseMove);

    const int y = (g.RowPos(3) + g.RowHeight(3) / 2) / 15 - (body(g)->mapTo(&g, QPoint(0, 0)).y());
    const QPoint p(10, y);
    QTest::mouseMove(body(g), p);
    QTRY_VERIFY(!moved.isEmpty());
    QCOMPARE(g.MouseRow(), 3);
    QTest::mouseClick(body(g), Qt::MiddleButton, {}, p);
    QCOMPARE(down.size(), 1);
    QCOMPARE(down[0][0].toInt(), int(KeyCodes::MiddleButton));
    QCOMPARE(g.MouseRow(), 3);
    QTest::mouseDClick(body(g), Qt::LeftButton, {}, p);
    QCOMPARE(dbl.size(), 1);
    QCOMPARE(g.Row(), 3);
    g.setFocus();
    QTest::keyClick(g.focusProxy(), Qt::Key_Return, Qt::ShiftModifier);
    QVERIFY(!keys.isEmpty());   // the Shift key itself comes first
    QCOMPARE(keys.last(), (QVariantList{int(KeyCodes::Return), int(KeyCodes::ShiftMask)}));

    // Tab is left to the focus chain: it moves no cell and is no key of the grid.
    const int before = int(keys.size());
    QTest::keyClick(g.focusProxy(), Qt::Key_Tab);
    QCOMPARE(int(keys.size()), before);
    QCOMPARE(g.Row(), 3);
}

void tst_FlexGrid::halfAMillionRowsScrollQuickly()
{
    Shown s(0, 6, 0);
    FlexGrid &g = s.grid;
    for (int c = 2; c < 6; ++c)
        g.setColWidth(c, 0);
    connect(&g, &FlexGrid::AfterScroll, &g, [&](int, int, int top, int) {
        for (int r = top; r < std::min(top + 60, g.Rows()); ++r)
            for (int c = 0; c < 6; ++c)
                g.setTextMatrix(r, c, QStringLiteral("%1/%2").arg(r).arg(c));
    });
    QElapsedTimer t;
    t.start();
    g.setRows(500000);
    g.setTopRow(250000);
    g.repaint();
    g.setTopRow(499999);
    g.repaint();
    const int bottom = g.BottomRow();
    g.setRow(499999);
    g.setTopRow(0);
    g.repaint();
    const qint64 ms = t.elapsed();
    QCOMPARE(bottom, 499999);
    qInfo("500000 rows: set, scrolled to the middle, the end and back in %lld ms", ms);
    QVERIFY2(ms < 5000, qPrintable(QString::number(ms)));
    QCOMPARE(g.BottomRow() >= g.TopRow(), true);
    QCOMPARE(g.TextMatrix(499999, 0), QStringLiteral("499999/0"));
    QVERIFY(!g.IsRowFilled(100000));
}

QTEST_MAIN(tst_FlexGrid)
#include "tst_flexgrid.moc"
