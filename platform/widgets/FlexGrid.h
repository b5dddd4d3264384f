#pragma once

#include "platform/widgets/FlexGridData.h"

#include <QFrame>
#include <QList>
#include <QPair>
#include <QPixmap>

#include <functional>
#include <vector>

class FlexGridModel;
class FlexGridDelegate;
class FlexGridView;

// Text grid of the pages: cells of text by row and column; the first FixedRows rows are heading
// rows that stay in place while the rest scrolls. Sizes and positions are in twips. A large row
// count may be set ahead and the cells filled later, a page at a time, as rows come into view.
//
// A new grid has 2 rows, 2 columns and 1 fixed row. Invalid row or column numbers throw
// Failure 9 (subscript out of range). Moving the current cell by code raises the same
// notifications as the user's moves; a change of the row count moves it silently.
class FlexGrid : public QFrame
{
    Q_OBJECT
public:
    enum HighLightMode { flexHighlightNever = 0, flexHighlightAlways = 1, flexHighlightWithFocus = 2 };
    enum SelectionModeSetting { flexSelectionFree = 0, flexSelectionByRow = 1 };
    enum ScrollBarsSetting { flexScrollBarNone = 0, flexScrollBarHorizontal = 1, flexScrollBarVertical = 2,
                             flexScrollBarBoth = 3 };
    enum MergeMode { flexMergeNever = 0, flexMergeFree = 1, flexMergeRestrictRows = 2 };

    explicit FlexGrid(QWidget *parent = nullptr);
    ~FlexGrid() override;

    // Shape
    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int cols);
    int FixedRows() const;
    void setFixedRows(int rows);
    void AddItem(const QString &tabSeparatedCells, int row = -1);   // -1: at the end
    void RemoveItem(int row);
    void Clear();                                                    // texts and cell formats
    void ClearRows(int first, int last);                             // the same for these rows

    // Cells
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    QString Text() const;                                            // the current cell
    void setText(const QString &text);
    bool IsRowFilled(int row) const;                                 // written since it came or was cleared

    // Columns and rows (twips)
    // A shown column is never narrower than its heading (the fixed rows' texts; one shown across
    // several columns widens the last of them): ColWidth answers the width shown, which may exceed
    // the width set. Columns wider than the grid scroll sideways.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);                            // 0 hides the column
    int ColAlignment(int col) const;
    void setColAlignment(int col, int flexAlignment);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);                           // < 0: back to the grid's height
    int RowHeightMin() const;
    void setRowHeightMin(int twips);
    // Widths from the contents; a text merged across columns counts for none of them.
    void AutoSize(int firstCol, int lastCol = -1);
    int ColPos(int col) const;                                       // left edge within the grid
    int RowPos(int row) const;                                       // top edge within the grid
    int ClientWidth() const;
    int ClientHeight() const;

    // Cell formats
    int CellAlignment(int row, int col) const;
    void setCellAlignment(int row, int col, int flexAlignment);
    QColor CellBackColor(int row, int col) const;                    // invalid: the grid's
    void setCellBackColor(int row, int col, const QColor &color);
    QColor CellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor &color);
    bool CellFontBold(int row, int col) const;
    void setCellFontBold(int row, int col, bool bold);
    QPixmap CellPicture(int row, int col) const;
    void setCellPicture(int row, int col, const QPixmap &picture, int flexAlignment = flexAlignCenterCenter);

    // Merging: a flagged row shows neighbouring cells of equal text as one cell, while the merge
    // mode is not flexMergeNever.
    int MergeCells() const;
    void setMergeCells(int mode);
    bool MergeRow(int row) const;
    void setMergeRow(int row, bool merge);
    QPair<int, int> MergedRange(int row, int col) const;             // first and last column shown as one

    // Current cell, scrolling, view state
    int Row() const;
    void setRow(int row);
    int Col() const;
    void setCol(int col);
    void Select(int row, int col);
    int TopRow() const;
    void setTopRow(int row);                                         // as far as the grid can scroll
    int BottomRow() const;                                           // last row at least partly shown
    int VisibleRows() const;                                         // data rows that fit wholly
    bool RowIsVisible(int row) const;                                // shown whole
    int LeftCol() const;
    // Scrolls sideways until `col` is the first column shown (0: back to the left edge).
    void setLeftCol(int col);
    int HighLight() const;
    void setHighLight(int mode);
    int SelectionMode() const;
    void setSelectionMode(int mode);
    int ScrollBars() const;
    void setScrollBars(int setting);
    bool Editable() const;
    void setEditable(bool editable);
    bool WordWrap() const;
    void setWordWrap(bool wrap);
    bool Redraw() const;
    void setRedraw(bool redraw);
    int MouseRow() const;                                            // -1 when not over a row
    int MouseCol() const;

    // Sorting of the data rows (below the fixed rows). The comparison answers -1, 0 or 1 like a
    // compare of row1 with row2 and must be a strict weak order; the sort is stable.
    void Sort(const std::function<int(int row1, int row2)> &compare);
    // Stable, by the number in column `col`; rows whose key is not a number go last.
    void SortNumericKey(int col);

    // What the cell shows of its text at the column's present width (see FlexGridDelegate).
    QString CellTextShown(int row, int col) const;
    // The width (twips) the column's own heading needs; 0 without one.
    int HeadingWidth(int col) const;
    // The room a cell takes besides its text (twips): the inset on both sides and the grid line.
    static int CellPadding();
    // Column widths (twips) planned as shares of a width, brought to what each column needs: a
    // column below its need takes from those above theirs, in proportion, and the sum stays;
    // where they cannot spare enough it gets its need all the same and the sum grows. Columns of
    // width 0 stay hidden.
    static QList<int> FitWidths(QList<int> planned, const QList<int> &needs);
    // Text measures in the grid's font (twips).
    int TextWidth(const QString &text) const;
    int TextHeight(const QString &text) const;

signals:
    void RowColChange();
    void AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
    void EnterCell();
    void AfterScroll(int oldTopRow, int oldLeftCol, int newTopRow, int newLeftCol);
    // Rows in view that were never written (or cleared); a handler fills them.
    void RowsNeeded(int firstRow, int lastRow);
    // The rows in view were drawn on the screen.
    void Painted();
    void Click();
    void DblClick();
    void KeyDown(int keyCode, int shift);
    void MouseDown(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);

public:
    // Many cells written at once (a long hit list): the views hear of the rows written once, when
    // the outermost of these scopes ends, instead of cell by cell.
    class BulkWrite
    {
    public:
        explicit BulkWrite(FlexGrid &grid) : m_grid(grid) { ++m_grid.m_bulkDepth; }
        ~BulkWrite();
        BulkWrite(const BulkWrite &) = delete;
        BulkWrite &operator=(const BulkWrite &) = delete;

    private:
        FlexGrid &m_grid;
    };

    QSize sizeHint() const override { return QSize(320, 200); }
    QSize minimumSizeHint() const override { return QSize(40, 30); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void checkRow(int row) const;
    void checkCol(int col) const;
    void checkCell(int row, int col) const { checkRow(row); checkCol(col); }
    FlexGridView *viewOf(int row) const;
    FlexGridModel *modelOf(int row) const;
    int viewRow(int row) const;
    void cellChanged(int row, int col);
    void rowChanged(int row);
    void layoutParts();
    void applyColumns();
    void applyScrollBars();
    void measureHeadings();
    void headingsChanged();
    std::vector<int> shownWidths() const;             // pixels; 0 for a hidden column
    void applyRowHeight(int row);
    void applyDefaultRowHeight();
    void applySpans(int row);
    bool mergesAcross(int row, int col) const;
    void reapplyAll();
    void resetModels(const std::function<void()> &change);
    void syncCurrentToView();
    void moveCurrent(int row, int col);
    void currentFromView();
    void checkScroll();
    void checkRowsNeeded();
    void updateHighlight();
    int defaultRowHeightPx() const;
    QPoint toGrid(QWidget *from, const QPoint &pos) const;

    struct HeadingRun
    {
        int first;
        int last;
        int px;
    };

    FlexGridData m_data;
    int m_bulkDepth = 0;
    int m_bulkFirst = -1;   // the rows written inside BulkWrite scopes, -1: none
    int m_bulkLast = -1;
    std::vector<int> m_headingPx;                     // widest heading of each column alone
    std::vector<HeadingRun> m_headingRuns;            // headings shown across several columns
    FlexGridModel *m_headModel;
    FlexGridModel *m_bodyModel;
    FlexGridDelegate *m_headDelegate;
    FlexGridDelegate *m_bodyDelegate;
    FlexGridView *m_head;
    FlexGridView *m_body;
    int m_row = -1;
    int m_col = 0;
    int m_topRow = 0;
    int m_leftCol = 0;
    int m_rowHeightMin = 0;
    int m_defaultRowHeightPx = -1;   // as last given to the views' row headers
    int m_mergeMode = flexMergeNever;
    int m_highlight = flexHighlightAlways;
    int m_selectionMode = flexSelectionFree;
    int m_scrollBars = flexScrollBarBoth;
    bool m_editable = false;
    bool m_redraw = true;
    bool m_syncing = false;
    bool m_widenedByHeadings = false;
    int m_mouseRow = -1;
    int m_mouseCol = -1;
    int m_pressButton = 0;
};
