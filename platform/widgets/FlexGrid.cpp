#include "platform/widgets/FlexGrid.h"

#include "platform/core/Failure.h"
#include "platform/core/Twips.h"
#include "platform/widgets/FlexGridDelegate.h"
#include "platform/widgets/FlexGridModel.h"
#include "platform/widgets/FlexGridView.h"
#include "platform/widgets/KeyCodes.h"
#include "platform/widgets/NumericKeySort.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <numeric>

namespace {

// Room for a cell text's inset on both sides and the grid line (pixels).
constexpr int PaddingPx = 8;

void setUpView(FlexGridView *v, FlexGridDelegate *delegate)
{
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->verticalHeader()->setMinimumSectionSize(1);
    v->horizontalHeader()->setMinimumSectionSize(1);
    v->setFrameShape(QFrame::NoFrame);
    v->setWordWrap(false);
    v->setTextElideMode(Qt::ElideNone);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    v->setItemDelegate(delegate);
    v->setCornerButtonEnabled(false);
    v->viewport()->setMouseTracking(true);
}

QStringList lines(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

}

FlexGrid::FlexGrid(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_data.setColCount(2);
    m_data.setRowCount(2);
    m_data.setFixedRows(1);
    m_row = 1;

    m_headModel = new FlexGridModel(m_data, true, this);
    m_bodyModel = new FlexGridModel(m_data, false, this);
    m_headDelegate = new FlexGridDelegate(true, this);
    m_bodyDelegate = new FlexGridDelegate(false, this);
    m_head = new FlexGridView(this);
    m_body = new FlexGridView(this);
    setUpView(m_head, m_headDelegate);
    setUpView(m_body, m_bodyDelegate);
    m_head->setModel(m_headModel);
    m_body->setModel(m_bodyModel);
    m_body->setTabKeyNavigation(false);
    m_head->setFocusPolicy(Qt::NoFocus);
    m_head->setSelectionMode(QAbstractItemView::NoSelection);
    m_head->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_head->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusProxy(m_body);

    m_head->viewport()->installEventFilter(this);
    m_body->viewport()->installEventFilter(this);
    m_body->installEventFilter(this);
    connect(m_body, &FlexGridView::painted, this, &FlexGrid::Painted);

    connect(m_body->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        m_head->horizontalScrollBar()->setValue(v);
        checkScroll();
    });
    connect(m_body->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { checkScroll(); });
    connect(m_body->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { layoutParts(); });
    connect(m_body->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { currentFromView(); });

    applyDefaultRowHeight();
    syncCurrentToView();
    layoutParts();
}

FlexGrid::~FlexGrid() = default;

// ---- helpers ----------------------------------------------------------------------------

void FlexGrid::checkRow(int row) const
{
    if (row < 0 || row >= m_data.rowCount())
        throw Failure(Failure::SubscriptOutOfRange, QStringLiteral("Invalid row value"), objectName());
}

void FlexGrid::checkCol(int col) const
{
    if (col < 0 || col >= m_data.colCount())
        throw Failure(Failure::SubscriptOutOfRange, QStringLiteral("Invalid column value"), objectName());
}

FlexGridView *FlexGrid::viewOf(int row) const
{
    return row < m_data.fixedRows() ? m_head : m_body;
}

FlexGridModel *FlexGrid::modelOf(int row) const
{
    return row < m_data.fixedRows() ? m_headModel : m_bodyModel;
}

int FlexGrid::viewRow(int row) const
{
    return modelOf(row)->modelRow(row);
}

int FlexGrid::defaultRowHeightPx() const
{
    const int fontPx = QFontMetrics(font()).height() + 2;
    return std::max(fontPx, Twips::toPixels(m_rowHeightMin));
}

QPoint FlexGrid::toGrid(QWidget *from, const QPoint &pos) const
{
    return from->mapTo(const_cast<FlexGrid *>(this), pos);
}

FlexGrid::BulkWrite::~BulkWrite()
{
    if (--m_grid.m_bulkDepth > 0 || m_grid.m_bulkFirst < 0)
        return;
    const int first = std::min(m_grid.m_bulkFirst, m_grid.m_data.rowCount() - 1);
    const int last = std::min(m_grid.m_bulkLast, m_grid.m_data.rowCount() - 1);
    m_grid.m_bulkFirst = m_grid.m_bulkLast = -1;
    if (first <= last)
        m_grid.m_bodyModel->cellsChanged(first, last, 0, m_grid.m_data.colCount() - 1);
}

void FlexGrid::cellChanged(int row, int col)
{
    if (m_bulkDepth > 0 && row >= m_data.fixedRows()) {
        m_bulkFirst = m_bulkFirst < 0 ? row : std::min(m_bulkFirst, row);
        m_bulkLast = std::max(m_bulkLast, row);
    } else {
        modelOf(row)->cellsChanged(row, row, col, col);
    }
    const FlexRow *r = m_data.row(row);
    if (r && r->merge)
        applySpans(row);
    if (row < m_data.fixedRows())
        headingsChanged();
}

void FlexGrid::rowChanged(int row)
{
    modelOf(row)->cellsChanged(row, row, 0, m_data.colCount() - 1);
    const FlexRow *r = m_data.row(row);
    if (r && r->merge)
        applySpans(row);
    if (row < m_data.fixedRows())
        headingsChanged();
}

void FlexGrid::measureHeadings()
{
    const int cols = m_data.colCount();
    m_headingPx.assign(size_t(cols), 0);
    m_headingRuns.clear();
    QFont boldFont = font();
    boldFont.setBold(true);
    const QFontMetrics fm(font());
    const QFontMetrics fmBold(boldFont);
    const int padding = PaddingPx;
    const int fixed = std::min(m_data.fixedRows(), m_data.rowCount());
    for (int r = 0; r < fixed; ++r) {
        for (int c = 0; c < cols;) {
            const QString t = m_data.text(r, c);
            const auto [first, last] = MergedRange(r, c);
            c = last + 1;
            if (t.isEmpty())
                continue;
            const FlexCellStyle *st = m_data.style(r, first);
            const QFontMetrics &m = st && st->bold == 1 ? fmBold : fm;
            int w = 0;
            for (const QString &line : lines(t))
                w = std::max(w, m.horizontalAdvance(line));
            w += padding;
            if (first == last)
                m_headingPx[size_t(first)] = std::max(m_headingPx[size_t(first)], w);
            else
                m_headingRuns.push_back({first, last, w});
        }
    }
}

std::vector<int> FlexGrid::shownWidths() const
{
    const int cols = m_data.colCount();
    std::vector<int> px(size_t(cols), 0);
    const int defaultPx = m_body->horizontalHeader()->defaultSectionSize();
    for (int c = 0; c < cols; ++c) {
        const int w = m_data.column(c).widthTwips;
        if (w == 0)
            continue;
        const int set = w < 0 ? defaultPx : std::max(1, Twips::toPixels(w));
        px[size_t(c)] = c < int(m_headingPx.size()) ? std::max(set, m_headingPx[size_t(c)]) : set;
    }
    // A heading shown across several columns widens the last of them that is shown.
    for (const HeadingRun &run : m_headingRuns) {
        int sum = 0;
        int lastShown = -1;
        for (int c = run.first; c <= run.last && c < cols; ++c) {
            sum += px[size_t(c)];
            if (px[size_t(c)] > 0)
                lastShown = c;
        }
        if (lastShown >= 0 && sum < run.px)
            px[size_t(lastShown)] += run.px - sum;
    }
    return px;
}

void FlexGrid::headingsChanged()
{
    measureHeadings();
    applyColumns();
}

void FlexGrid::layoutParts()
{
    const QRect cr = contentsRect();
    const int fixed = std::min(m_data.fixedRows(), m_data.rowCount());
    const int headH = fixed > 0 ? m_head->verticalHeader()->length() : 0;
    m_head->setVisible(headH > 0);
    m_body->setGeometry(cr.x(), cr.y() + headH, cr.width(), std::max(0, cr.height() - headH));
    int w = cr.width();
    if (m_body->verticalScrollBar()->isVisibleTo(m_body))
        w -= m_body->verticalScrollBar()->sizeHint().width();
    m_head->setGeometry(cr.x(), cr.y(), std::max(0, w), headH);
    m_head->applyGeometries();
    m_head->horizontalScrollBar()->setValue(m_body->horizontalScrollBar()->value());
}

// Each column is shown at least as wide as its heading: a page that gives it less gets a grid
// that scrolls sideways rather than a cut heading.
void FlexGrid::applyColumns()
{
    const std::vector<int> px = shownWidths();
    const int defaultPx = m_body->horizontalHeader()->defaultSectionSize();
    bool widened = false;
    for (int c = 0; c < int(px.size()); ++c) {
        const int w = m_data.column(c).widthTwips;
        if (w != 0 && px[size_t(c)] > (w < 0 ? defaultPx : std::max(1, Twips::toPixels(w))))
            widened = true;
        for (FlexGridView *v : {m_head, m_body}) {
            v->setColumnHidden(c, px[size_t(c)] == 0);
            if (px[size_t(c)] > 0 && v->columnWidth(c) != px[size_t(c)])
                v->setColumnWidth(c, px[size_t(c)]);
        }
    }
    if (widened != m_widenedByHeadings) {
        m_widenedByHeadings = widened;
        applyScrollBars();
    }
}

// A grid set to scroll up and down alone still scrolls sideways once its headings have widened
// columns beyond the widths the page planned for the grid's width.
void FlexGrid::applyScrollBars()
{
    const bool sideways = (m_scrollBars & flexScrollBarHorizontal) || m_widenedByHeadings;
    m_body->setHorizontalScrollBarPolicy(sideways ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_body->setVerticalScrollBarPolicy(m_scrollBars & flexScrollBarVertical ? Qt::ScrollBarAsNeeded
                                                                            : Qt::ScrollBarAlwaysOff);
    layoutParts();
}

void FlexGrid::applyRowHeight(int row)
{
    const FlexRow *r = m_data.row(row);
    const int minPx = defaultRowHeightPx();
    int px = minPx;
    if (r && r->heightTwips >= 0)
        px = std::max(Twips::toPixels(r->heightTwips), Twips::toPixels(m_rowHeightMin));
    viewOf(row)->setRowHeight(viewRow(row), std::max(1, px));
}

void FlexGrid::applyDefaultRowHeight()
{
    // The row header sets every row it holds to the default size, a million of them in a long
    // list: given again only when it changes.
    const int px = defaultRowHeightPx();
    if (px == m_defaultRowHeightPx)
        return;
    m_defaultRowHeightPx = px;
    for (FlexGridView *v : {m_head, m_body})
        v->verticalHeader()->setDefaultSectionSize(px);
}

void FlexGrid::applySpans(int row)
{
    FlexGridView *v = viewOf(row);
    const int vr = viewRow(row);
    const int cols = m_data.colCount();
    for (int c = 0; c < cols;) {
        const int s = v->columnSpan(vr, c);
        if (s > 1) {
            v->setSpan(vr, c, 1, 1);
            c += s;
        } else {
            ++c;
        }
    }
    const FlexRow *r = m_data.row(row);
    if (m_mergeMode == flexMergeNever || !r || !r->merge)
        return;
    for (int c = 0; c < cols;) {
        int e = c;
        const QString t = m_data.text(row, c);
        while (e + 1 < cols && m_data.text(row, e + 1) == t)
            ++e;
        if (e > c)
            v->setSpan(vr, c, 1, e - c + 1);
        c = e + 1;
    }
}

void FlexGrid::reapplyAll()
{
    m_head->clearSpans();
    m_body->clearSpans();
    applyDefaultRowHeight();
    for (const int r : m_data.heldRows()) {
        const FlexRow *p = m_data.row(r);
        if (!p)
            continue;
        if (p->heightTwips >= 0)
            applyRowHeight(r);
        if (p->merge)
            applySpans(r);
    }
    headingsChanged();
}

void FlexGrid::resetModels(const std::function<void()> &change)
{
    m_syncing = true;
    m_headModel->beginReset();
    m_bodyModel->beginReset();
    change();
    m_headModel->endReset();
    m_bodyModel->endReset();
    m_syncing = false;
    reapplyAll();
    syncCurrentToView();
    layoutParts();
}

void FlexGrid::syncCurrentToView()
{
    m_syncing = true;
    QItemSelectionModel *sm = m_body->selectionModel();
    if (m_row >= m_data.fixedRows() && m_row < m_data.rowCount() && m_col >= 0 && m_col < m_data.colCount()) {
        QItemSelectionModel::SelectionFlags f = QItemSelectionModel::ClearAndSelect;
        if (m_selectionMode == flexSelectionByRow)
            f |= QItemSelectionModel::Rows;
        sm->setCurrentIndex(m_bodyModel->index(viewRow(m_row), m_col), f);
    } else {
        sm->clear();
    }
    m_syncing = false;
}

void FlexGrid::moveCurrent(int row, int col)
{
    if (row == m_row && col == m_col)
        return;
    const int oldRow = m_row;
    const int oldCol = m_col;
    m_row = row;
    m_col = col;
    emit RowColChange();
    emit AfterRowColChange(oldRow, oldCol, row, col);
    emit EnterCell();
}

void FlexGrid::currentFromView()
{
    if (m_syncing)
        return;
    const QModelIndex cur = m_body->selectionModel()->currentIndex();
    if (!cur.isValid())
        return;
    moveCurrent(m_bodyModel->gridRow(cur.row()), cur.column());
}

void FlexGrid::checkScroll()
{
    const int top = TopRow();
    const int left = LeftCol();
    if (top == m_topRow && left == m_leftCol)
        return;
    const int oldTop = m_topRow;
    const int oldLeft = m_leftCol;
    m_topRow = top;
    m_leftCol = left;
    emit AfterScroll(oldTop, oldLeft, top, left);
    checkRowsNeeded();
}

void FlexGrid::checkRowsNeeded()
{
    if (m_data.rowCount() <= m_data.fixedRows())
        return;
    const int top = TopRow();
    const int bottom = BottomRow();
    int first = -1;
    int last = -1;
    for (int r = top; r <= bottom && r < m_data.rowCount(); ++r) {
        if (!m_data.isFilled(r)) {
            if (first < 0)
                first = r;
            last = r;
        }
    }
    if (first >= 0)
        emit RowsNeeded(first, last);
}

void FlexGrid::updateHighlight()
{
    m_bodyDelegate->highlight = m_highlight;
    m_body->viewport()->update();
}

// ---- shape ------------------------------------------------------------------------------

int FlexGrid::Rows() const { return m_data.rowCount(); }

void FlexGrid::setRows(int rows)
{
    if (rows < 0)
        throw Failure(Failure::InvalidProcedureCall, QStringLiteral("Invalid row count"), objectName());
    const int old = m_data.rowCount();
    if (rows == old)
        return;
    m_syncing = true;
    m_headModel->beginRowCount(old, rows);
    m_bodyModel->beginRowCount(old, rows);
    m_data.setRowCount(rows);
    m_headModel->endRowCount();
    m_bodyModel->endRowCount();
    m_syncing = false;
    // The current cell follows the row count without notifications.
    if (m_row >= rows)
        m_row = rows - 1;
    if (m_row < m_data.fixedRows() && rows > m_data.fixedRows() && m_row < 0)
        m_row = m_data.fixedRows();
    syncCurrentToView();
    if (std::min(old, m_data.fixedRows()) != std::min(rows, m_data.fixedRows()))
        layoutParts();
    checkScroll();
}

int FlexGrid::Cols() const { return m_data.colCount(); }

void FlexGrid::setCols(int cols)
{
    if (cols < 0)
        throw Failure(Failure::InvalidProcedureCall, QStringLiteral("Invalid column count"), objectName());
    if (cols == m_data.colCount())
        return;
    resetModels([&] { m_data.setColCount(cols); });
    if (m_col >= cols)
        m_col = std::max(0, cols - 1);
    syncCurrentToView();
}

int FlexGrid::FixedRows() const { return m_data.fixedRows(); }

void FlexGrid::setFixedRows(int rows)
{
    if (rows < 0)
        throw Failure(Failure::InvalidProcedureCall, QStringLiteral("Invalid fixed row count"), objectName());
    if (rows == m_data.fixedRows())
        return;
    resetModels([&] { m_data.setFixedRows(rows); });
}

void FlexGrid::AddItem(const QString &cells, int row)
{
    if (row < 0)
        row = m_data.rowCount();
    if (row > m_data.rowCount())
        throw Failure(Failure::SubscriptOutOfRange, QStringLiteral("Invalid row value"), objectName());
    if (row >= m_data.fixedRows()) {
        m_syncing = true;
        m_bodyModel->beginInsertAt(row);
        m_data.insertRow(row);
        m_bodyModel->endInsertAt();
        m_syncing = false;
        syncCurrentToView();
    } else {
        resetModels([&] { m_data.insertRow(row); });
    }
    const QStringList parts = cells.split(QLatin1Char('\t'));
    for (int c = 0; c < parts.size() && c < m_data.colCount(); ++c)
        m_data.setText(row, c, parts[c]);
    if (!m_data.isFilled(row) && m_data.colCount() > 0)
        m_data.setText(row, 0, QString());
    rowChanged(row);
    if (row < m_data.fixedRows())
        layoutParts();
}

void FlexGrid::RemoveItem(int row)
{
    checkRow(row);
    if (row >= m_data.fixedRows()) {
        m_syncing = true;
        m_bodyModel->beginRemoveAt(row);
        m_data.removeRow(row);
        m_bodyModel->endRemoveAt();
        m_syncing = false;
    } else {
        resetModels([&] { m_data.removeRow(row); });
    }
    if (m_row >= m_data.rowCount())
        m_row = m_data.rowCount() - 1;
    syncCurrentToView();
    checkScroll();
}

void FlexGrid::Clear()
{
    m_data.clearCells();
    m_headModel->cellsChanged(0, m_data.rowCount() - 1, 0, m_data.colCount() - 1);
    m_bodyModel->cellsChanged(0, m_data.rowCount() - 1, 0, m_data.colCount() - 1);
    for (const int r : m_data.heldRows()) {
        const FlexRow *p = m_data.row(r);
        if (p && p->merge)
            applySpans(r);
    }
    headingsChanged();
}

void FlexGrid::ClearRows(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, m_data.rowCount() - 1);
    if (first > last)
        return;
    m_data.clearCells(first, last);
    m_headModel->cellsChanged(first, last, 0, m_data.colCount() - 1);
    m_bodyModel->cellsChanged(first, last, 0, m_data.colCount() - 1);
    for (int r = first; r <= last; ++r) {
        const FlexRow *p = m_data.row(r);
        if (p && p->merge)
            applySpans(r);
    }
    if (first < m_data.fixedRows())
        headingsChanged();
}

// ---- cells ------------------------------------------------------------------------------

QString FlexGrid::TextMatrix(int row, int col) const
{
    checkCell(row, col);
    return m_data.text(row, col);
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    checkCell(row, col);
    m_data.setText(row, col, text);
    cellChanged(row, col);
}

QString FlexGrid::Text() const { return TextMatrix(m_row, m_col); }

void FlexGrid::setText(const QString &text) { setTextMatrix(m_row, m_col, text); }

bool FlexGrid::IsRowFilled(int row) const
{
    checkRow(row);
    return m_data.isFilled(row);
}

// ---- columns and rows -------------------------------------------------------------------

int FlexGrid::ColWidth(int col) const
{
    checkCol(col);
    const int w = m_data.column(col).widthTwips;
    if (w == 0)
        return 0;
    const int setPx = w < 0 ? m_body->horizontalHeader()->defaultSectionSize() : std::max(1, Twips::toPixels(w));
    const int shown = shownWidths()[size_t(col)];
    if (shown != setPx)
        return int(Twips::fromPixels(shown));
    return w >= 0 ? w : int(Twips::fromPixels(setPx));
}

void FlexGrid::setColWidth(int col, int twips)
{
    checkCol(col);
    m_data.column(col).widthTwips = std::max(-1, twips);
    applyColumns();
}

int FlexGrid::ColAlignment(int col) const
{
    checkCol(col);
    return m_data.column(col).alignment;
}

void FlexGrid::setColAlignment(int col, int flexAlignment)
{
    checkCol(col);
    m_data.column(col).alignment = flexAlignment;
    m_headModel->cellsChanged(0, m_data.rowCount() - 1, col, col);
    m_bodyModel->cellsChanged(0, m_data.rowCount() - 1, col, col);
}

int FlexGrid::RowHeight(int row) const
{
    checkRow(row);
    const FlexRow *r = m_data.row(row);
    if (r && r->heightTwips >= 0)
        return std::max(r->heightTwips, m_rowHeightMin);
    return int(Twips::fromPixels(defaultRowHeightPx()));
}

void FlexGrid::setRowHeight(int row, int twips)
{
    checkRow(row);
    if (twips < 0 && !m_data.row(row))
        return;
    m_data.ensureRow(row).heightTwips = std::max(-1, twips);
    applyRowHeight(row);
    if (row < m_data.fixedRows())
        layoutParts();
}

int FlexGrid::RowHeightMin() const { return m_rowHeightMin; }

void FlexGrid::setRowHeightMin(int twips)
{
    m_rowHeightMin = std::max(0, twips);
    applyDefaultRowHeight();
    for (const int r : m_data.heldRows()) {
        const FlexRow *p = m_data.row(r);
        if (p && p->heightTwips >= 0)
            applyRowHeight(r);
    }
    layoutParts();
}

bool FlexGrid::mergesAcross(int row, int col) const
{
    const FlexRow *r = m_data.row(row);
    if (m_mergeMode == flexMergeNever || !r || !r->merge)
        return false;
    const QString t = m_data.text(row, col);
    return (col > 0 && m_data.text(row, col - 1) == t)
        || (col + 1 < m_data.colCount() && m_data.text(row, col + 1) == t);
}

void FlexGrid::AutoSize(int firstCol, int lastCol)
{
    if (lastCol < 0)
        lastCol = firstCol;
    checkCol(firstCol);
    checkCol(lastCol);
    QFont boldFont = font();
    boldFont.setBold(true);
    const QFontMetrics fm(font());
    const QFontMetrics fmBold(boldFont);
    for (int c = firstCol; c <= lastCol; ++c) {
        int w = 0;
        for (int r = 0; r < m_data.rowCount(); ++r) {
            const QString t = m_data.text(r, c);
            if (t.isEmpty())
                continue;
            // A text shown across several columns sizes none of them.
            if (mergesAcross(r, c))
                continue;
            const FlexCellStyle *st = m_data.style(r, c);
            const QFontMetrics &m = st && st->bold == 1 ? fmBold : fm;
            for (const QString &line : lines(t))
                w = std::max(w, m.horizontalAdvance(line));
        }
        m_data.column(c).widthTwips = int(Twips::fromPixels(w + 8));
    }
    applyColumns();
}

int FlexGrid::ColPos(int col) const
{
    checkCol(col);
    return int(Twips::fromPixels(m_body->x() + m_body->viewport()->x() + m_body->columnViewportPosition(col)));
}

int FlexGrid::RowPos(int row) const
{
    checkRow(row);
    FlexGridView *v = viewOf(row);
    return int(Twips::fromPixels(v->y() + v->viewport()->y() + v->rowViewportPosition(viewRow(row))));
}

int FlexGrid::ClientWidth() const { return int(Twips::fromPixels(contentsRect().width())); }

int FlexGrid::ClientHeight() const { return int(Twips::fromPixels(contentsRect().height())); }

// ---- cell formats -----------------------------------------------------------------------

int FlexGrid::CellAlignment(int row, int col) const
{
    checkCell(row, col);
    const FlexCellStyle *st = m_data.style(row, col);
    return st && st->alignment >= 0 ? st->alignment : m_data.column(col).alignment;
}

void FlexGrid::setCellAlignment(int row, int col, int flexAlignment)
{
    checkCell(row, col);
    m_data.ensureStyle(row, col).alignment = flexAlignment;
    cellChanged(row, col);
}

QColor FlexGrid::CellBackColor(int row, int col) const
{
    checkCell(row, col);
    const FlexCellStyle *st = m_data.style(row, col);
    return st ? st->back : QColor();
}

void FlexGrid::setCellBackColor(int row, int col, const QColor &color)
{
    checkCell(row, col);
    m_data.ensureStyle(row, col).back = color;
    cellChanged(row, col);
}

QColor FlexGrid::CellForeColor(int row, int col) const
{
    checkCell(row, col);
    const FlexCellStyle *st = m_data.style(row, col);
    return st ? st->fore : QColor();
}

void FlexGrid::setCellForeColor(int row, int col, const QColor &color)
{
    checkCell(row, col);
    m_data.ensureStyle(row, col).fore = color;
    cellChanged(row, col);
}

bool FlexGrid::CellFontBold(int row, int col) const
{
    checkCell(row, col);
    const FlexCellStyle *st = m_data.style(row, col);
    return st && st->bold >= 0 ? st->bold == 1 : font().bold();
}

void FlexGrid::setCellFontBold(int row, int col, bool bold)
{
    checkCell(row, col);
    m_data.ensureStyle(row, col).bold = bold ? 1 : 0;
    cellChanged(row, col);
}

QPixmap FlexGrid::CellPicture(int row, int col) const
{
    checkCell(row, col);
    const FlexCellStyle *st = m_data.style(row, col);
    return st ? st->picture : QPixmap();
}

void FlexGrid::setCellPicture(int row, int col, const QPixmap &picture, int flexAlignment)
{
    checkCell(row, col);
    FlexCellStyle &st = m_data.ensureStyle(row, col);
    st.picture = picture;
    st.pictureAlignment = flexAlignment;
    cellChanged(row, col);
}

// ---- merging ----------------------------------------------------------------------------

int FlexGrid::MergeCells() const { return m_mergeMode; }

void FlexGrid::setMergeCells(int mode)
{
    if (mode == m_mergeMode)
        return;
    m_mergeMode = mode;
    for (const int r : m_data.heldRows()) {
        const FlexRow *p = m_data.row(r);
        if (p && p->merge)
            applySpans(r);
    }
    headingsChanged();
}

bool FlexGrid::MergeRow(int row) const
{
    checkRow(row);
    const FlexRow *p = m_data.row(row);
    return p && p->merge;
}

void FlexGrid::setMergeRow(int row, bool merge)
{
    checkRow(row);
    if (MergeRow(row) == merge)
        return;
    m_data.ensureRow(row).merge = merge;
    applySpans(row);
    if (!merge)
        modelOf(row)->cellsChanged(row, row, 0, m_data.colCount() - 1);
    if (row < m_data.fixedRows())
        headingsChanged();
}

QPair<int, int> FlexGrid::MergedRange(int row, int col) const
{
    checkCell(row, col);
    int first = col;
    int last = col;
    const FlexRow *p = m_data.row(row);
    if (m_mergeMode != flexMergeNever && p && p->merge) {
        const QString t = m_data.text(row, col);
        while (first > 0 && m_data.text(row, first - 1) == t)
            --first;
        while (last + 1 < m_data.colCount() && m_data.text(row, last + 1) == t)
            ++last;
    }
    return {first, last};
}

// ---- current cell and view state ----------------------------------------------------------

int FlexGrid::Row() const { return m_row; }

void FlexGrid::setRow(int row)
{
    checkRow(row);
    Select(row, m_col);
}

int FlexGrid::Col() const { return m_col; }

void FlexGrid::setCol(int col)
{
    checkCol(col);
    if (m_row < 0)
        throw Failure(Failure::SubscriptOutOfRange, QStringLiteral("Invalid row value"), objectName());
    Select(m_row, col);
}

void FlexGrid::Select(int row, int col)
{
    checkCell(row, col);
    const bool changed = row != m_row || col != m_col;
    const int oldRow = m_row;
    const int oldCol = m_col;
    m_row = row;
    m_col = col;
    syncCurrentToView();
    if (changed) {
        m_row = oldRow;
        m_col = oldCol;
        moveCurrent(row, col);
    }
}

int FlexGrid::TopRow() const
{
    const int fixed = m_data.fixedRows();
    const int bodyRows = m_bodyModel->rowCount();
    if (bodyRows == 0)
        return fixed;
    const int v = m_body->verticalScrollBar()->value();
    return fixed + std::clamp(v, 0, bodyRows - 1);
}

void FlexGrid::setTopRow(int row)
{
    m_body->ensureLayout();
    m_body->verticalScrollBar()->setValue(std::max(0, row - m_data.fixedRows()));
    checkScroll();
}

int FlexGrid::BottomRow() const
{
    const int fixed = m_data.fixedRows();
    const int bodyRows = m_bodyModel->rowCount();
    if (bodyRows == 0)
        return fixed - 1;
    const int vr = m_body->rowAt(m_body->viewport()->height() - 1);
    return fixed + (vr < 0 ? bodyRows - 1 : vr);
}

int FlexGrid::VisibleRows() const
{
    const int h = m_body->viewport()->height();
    const int bodyRows = m_bodyModel->rowCount();
    int y = 0;
    int n = 0;
    for (int vr = TopRow() - m_data.fixedRows(); vr < bodyRows; ++vr) {
        y += m_body->rowHeight(vr);
        if (y > h)
            return n;
        ++n;
    }
    return n + std::max(0, (h - y) / std::max(1, defaultRowHeightPx()));
}

bool FlexGrid::RowIsVisible(int row) const
{
    checkRow(row);
    FlexGridView *v = viewOf(row);
    const int vr = viewRow(row);
    const int y = v->rowViewportPosition(vr);
    return y >= 0 && y + v->rowHeight(vr) <= v->viewport()->height();
}

int FlexGrid::LeftCol() const { return std::max(0, m_body->columnAt(0)); }

void FlexGrid::setLeftCol(int col)
{
    checkCol(col);
    QScrollBar *bar = m_body->horizontalScrollBar();
    for (int guard = bar->maximum() + 1; guard > 0 && LeftCol() != col; --guard) {
        const int before = bar->value();
        bar->setValue(before + (LeftCol() < col ? 1 : -1));
        if (bar->value() == before)
            break;
    }
    checkScroll();
}

int FlexGrid::HighLight() const { return m_highlight; }

void FlexGrid::setHighLight(int mode)
{
    m_highlight = mode;
    updateHighlight();
}

int FlexGrid::SelectionMode() const { return m_selectionMode; }

void FlexGrid::setSelectionMode(int mode)
{
    m_selectionMode = mode;
    m_body->setSelectionBehavior(mode == flexSelectionByRow ? QAbstractItemView::SelectRows
                                                             : QAbstractItemView::SelectItems);
    syncCurrentToView();
}

int FlexGrid::ScrollBars() const { return m_scrollBars; }

void FlexGrid::setScrollBars(int setting)
{
    m_scrollBars = setting;
    applyScrollBars();
}

bool FlexGrid::Editable() const { return m_editable; }

void FlexGrid::setEditable(bool editable)
{
    m_editable = editable;
    m_bodyModel->setEditable(editable);
    m_body->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                           | QAbstractItemView::AnyKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
}

bool FlexGrid::WordWrap() const { return m_bodyDelegate->wordWrap; }

void FlexGrid::setWordWrap(bool wrap)
{
    m_headDelegate->wordWrap = wrap;
    m_bodyDelegate->wordWrap = wrap;
    m_head->viewport()->update();
    m_body->viewport()->update();
}

bool FlexGrid::Redraw() const { return m_redraw; }

void FlexGrid::setRedraw(bool redraw)
{
    m_redraw = redraw;
    m_head->setUpdatesEnabled(redraw);
    m_body->setUpdatesEnabled(redraw);
    if (redraw) {
        m_head->viewport()->update();
        m_body->viewport()->update();
    }
}

int FlexGrid::MouseRow() const { return m_mouseRow; }

int FlexGrid::MouseCol() const { return m_mouseCol; }

// ---- sorting ------------------------------------------------------------------------------

void FlexGrid::Sort(const std::function<int(int row1, int row2)> &compare)
{
    const int first = m_data.fixedRows();
    const int n = m_data.rowCount() - first;
    if (n < 2)
        return;
    std::vector<int> order(size_t(n), 0);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return compare(first + a, first + b) < 0; });
    resetModels([&] { m_data.permute(first, order); });
}

void FlexGrid::SortNumericKey(int col)
{
    checkCol(col);
    const int first = m_data.fixedRows();
    const int n = m_data.rowCount() - first;
    if (n < 2)
        return;
    QStringList keys;
    keys.reserve(n);
    for (int r = first; r < m_data.rowCount(); ++r)
        keys << m_data.text(r, col);
    const std::vector<int> order = NumericKeySort::order(keys);
    resetModels([&] { m_data.permute(first, order); });
}

// ---- measures -----------------------------------------------------------------------------

int FlexGrid::HeadingWidth(int col) const
{
    checkCol(col);
    return col < int(m_headingPx.size()) ? int(Twips::fromPixels(m_headingPx[size_t(col)])) : 0;
}

int FlexGrid::CellPadding() { return int(Twips::fromPixels(PaddingPx)); }

QList<int> FlexGrid::FitWidths(QList<int> planned, const QList<int> &needs)
{
    qint64 deficit = 0;
    qint64 surplus = 0;
    for (int c = 0; c < planned.size(); ++c) {
        const int need = c < needs.size() ? needs[c] : 0;
        if (planned[c] <= 0)
            continue;
        if (need > planned[c])
            deficit += need - planned[c];
        else
            surplus += planned[c] - need;
    }
    const qint64 moved = std::min(deficit, surplus);
    // Where the others cannot spare enough, a column still gets its need and the sum grows (the
    // grid scrolls sideways, as it does for a heading wider than its column).
    const auto atLeastNeeds = [&needs](QList<int> &widths) {
        for (int c = 0; c < widths.size() && c < needs.size(); ++c) {
            if (widths[c] > 0)
                widths[c] = std::max(widths[c], needs[c]);
        }
    };
    if (moved <= 0) {
        atLeastNeeds(planned);
        return planned;
    }
    int given = 0;
    int lastTaker = -1;
    for (int c = 0; c < planned.size(); ++c) {
        const int need = c < needs.size() ? needs[c] : 0;
        if (planned[c] <= 0)
            continue;
        if (need > planned[c]) {
            const int more = int((need - planned[c]) * moved / deficit);
            planned[c] += more;
            given += more;
            lastTaker = c;
        } else {
            const int less = int((planned[c] - need) * moved / surplus);
            planned[c] -= less;
            given -= less;
        }
    }
    // What the rounding left over goes to (or comes from) the last column that took.
    if (lastTaker >= 0)
        planned[lastTaker] -= given;
    atLeastNeeds(planned);
    return planned;
}

QString FlexGrid::CellTextShown(int row, int col) const
{
    checkCell(row, col);
    QFont f = font();
    f.setBold(CellFontBold(row, col));
    const QRect cell(0, 0, Twips::toPixels(ColWidth(col)), Twips::toPixels(RowHeight(row)));
    return FlexGridDelegate::shownText(QFontMetrics(f), TextMatrix(row, col),
                                       FlexGridDelegate::textRect(cell).width(), WordWrap());
}

int FlexGrid::TextWidth(const QString &text) const
{
    const QFontMetrics fm(font());
    int w = 0;
    for (const QString &line : lines(text))
        w = std::max(w, fm.horizontalAdvance(line));
    return int(Twips::fromPixels(w));
}

int FlexGrid::TextHeight(const QString &text) const
{
    const QFontMetrics fm(font());
    return int(Twips::fromPixels(int(lines(text).size()) * fm.height()));
}

// ---- events -------------------------------------------------------------------------------

bool FlexGrid::eventFilter(QObject *watched, QEvent *event)
{
    const bool headPort = watched == m_head->viewport();
    const bool bodyPort = watched == m_body->viewport();
    if (headPort || bodyPort) {
        FlexGridView *v = headPort ? m_head : m_body;
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            auto *me = static_cast<QMouseEvent *>(event);
            const QPoint p = me->position().toPoint();
            const int vr = v->rowAt(p.y());
            m_mouseRow = vr < 0 ? -1 : (headPort ? vr : vr + m_data.fixedRows());
            m_mouseCol = v->columnAt(p.x());
            const QPoint g = toGrid(v->viewport(), p);
            const double x = Twips::fromPixels(g.x());
            const double y = Twips::fromPixels(g.y());
            const int shift = KeyCodes::shiftState(me->modifiers());
            if (event->type() == QEvent::MouseMove) {
                emit MouseMove(KeyCodes::buttons(me->buttons()), shift, x, y);
            } else if (event->type() == QEvent::MouseButtonPress) {
                m_pressButton = KeyCodes::button(me->button());
                emit MouseDown(m_pressButton, shift, x, y);
            } else if (event->type() == QEvent::MouseButtonRelease) {
                const int b = KeyCodes::button(me->button());
                emit MouseUp(b, shift, x, y);
                if (b == KeyCodes::LeftButton && m_pressButton == KeyCodes::LeftButton)
                    emit Click();
                m_pressButton = 0;
            } else if (me->button() == Qt::LeftButton) {
                emit DblClick();
            }
            break;
        }
        case QEvent::Leave:
            m_mouseRow = -1;
            m_mouseCol = -1;
            break;
        case QEvent::Resize:
            if (bodyPort) {
                layoutParts();
                checkScroll();
                checkRowsNeeded();
            }
            break;
        default:
            break;
        }
        return false;
    }
    if (watched == m_body) {
        if (event->type() == QEvent::KeyPress) {
            auto *ke = static_cast<QKeyEvent *>(event);
            // Tab leaves the grid like any control and is no key of the grid.
            if (ke->key() != Qt::Key_Tab && ke->key() != Qt::Key_Backtab)
                emit KeyDown(KeyCodes::fromQtKey(ke->key()), KeyCodes::shiftState(ke->modifiers()));
        } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            m_bodyDelegate->gridHasFocus = event->type() == QEvent::FocusIn;
            m_body->viewport()->update();
        }
    }
    return false;
}

void FlexGrid::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    layoutParts();
}

void FlexGrid::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        headingsChanged();
        applyDefaultRowHeight();
        for (const int r : m_data.heldRows()) {
            const FlexRow *p = m_data.row(r);
            if (p && p->heightTwips >= 0)
                applyRowHeight(r);
        }
        layoutParts();
    }
}
