#include "app/browse/uctlStandardComparison.h"

#include "app/browse/ComparisonRows.h"
#include "app/browse/PageTrap.h"
#include "app/shell/Allgemein.h"
#include "objects/connection/Application.h"
#include "objects/material/Material.h"
#include "platform/common/CaptionHooks.h"
#include "platform/core/Twips.h"
#include "platform/widgets/FlexGrid.h"
#include "platform/widgets/KeyCodes.h"
#include "platform/widgets/UiServices.h"

#include <QFocusEvent>
#include <QStyle>
#include <QTimer>

#include <algorithm>

using namespace ComparisonRows;

namespace {
const char *const DesignHeadings[ColumnCount] = {"", "", "", "", "", "Land", "Bezeichnung", "Norm", "Werkstoff Nr.", ""};
// Room beside a cell's text, in twips.
constexpr int CellPadding = 120;
} // namespace

uctlStandardComparison::uctlStandardComparison(QWidget *parent)
    : IPageStandardComparison(parent), grdNormenvergleich(new FlexGrid(this))
{
    setObjectName(QStringLiteral("uctlStandardComparison"));
    grdNormenvergleich->setObjectName(QStringLiteral("grdNormenvergleich"));
    grdNormenvergleich->setCols(ColumnCount);
    grdNormenvergleich->setRows(1);
    grdNormenvergleich->setFixedRows(1);
    grdNormenvergleich->setSelectionMode(FlexGrid::flexSelectionByRow);
    grdNormenvergleich->setScrollBars(FlexGrid::flexScrollBarVertical);
    for (int c = 0; c < ColumnCount; ++c)
        grdNormenvergleich->setTextMatrix(0, c, QString::fromUtf8(DesignHeadings[c]));
    CaptionHooks::addGridHeadings(this, QStringLiteral("grdNormenvergleich"),
                                  [this](int row, int col, const QString &t) {
                                      if (row == 0 && col >= 0 && col < grdNormenvergleich->Cols())
                                          grdNormenvergleich->setTextMatrix(0, col, t);
                                  });
    setFocusProxy(grdNormenvergleich);
    if (QWidget *body = grdNormenvergleich->focusProxy())
        body->installEventFilter(this);

    connect(grdNormenvergleich, &FlexGrid::DblClick, this, [this] { grdNormenvergleich_DblClick(); });
    connect(grdNormenvergleich, &FlexGrid::Click, this, [this] { grdNormenvergleich_Click(); });
    connect(grdNormenvergleich, &FlexGrid::KeyDown, this, [this](int keyCode, int) {
        if (keyCode == KeyCodes::Return) {
            grdNormenvergleich_DblClick();
        } else {
            // The tooltip names the row the keys leave.
            m_lastMouseRow = -1;
            emit HideToolTip();
        }
    });
    connect(grdNormenvergleich, &FlexGrid::MouseMove, this,
            [this](int, int, double, double) { grdNormenvergleich_MouseMove(grdNormenvergleich->MouseRow()); });
    connect(grdNormenvergleich, &FlexGrid::MouseDown, this, [this](int button, int, double, double) {
        grdNormenvergleich_MouseDown(button, grdNormenvergleich->MouseRow());
    });

    const double scale = Allgemein::GetFontScaleFactor(this);
    if (scale != 1.0)
        Allgemein::ScaleControlFont(grdNormenvergleich, scale);
    InitComparisonGrid();
}

void uctlStandardComparison::setDialogLanguage(DialogLanguageRef language)
{
    m_objDialogLanguage.set(std::move(language), this, [this] { m_objDialogLanguage_AfterLanguageChange(); });
}

void uctlStandardComparison::Show()
{
    UiServices::instance().SetBusy(true);
    m_lastMouseRow = -1;
    trapToErrorDisplay(UserControlName(), "Show", [this] {
        FlexGrid *g = grdNormenvergleich;
        g->setRows(1);
        g->setMergeCells(FlexGrid::flexMergeNever);
        const auto comparisons = m_material ? m_material->StandardComparisons() : nullptr;
        if (!comparisons || comparisons->Count() < 1) {
            // The key columns are hidden: the no-data text goes over the shown ones.
            g->setRows(2);
            const QString noRows = m_objDialogLanguage.text(comparisons || !m_material ? 8 : 1801);
            for (int c = ColCountry; c < ColumnCount; ++c)
                g->setTextMatrix(1, c, noRows);
            g->setMergeCells(FlexGrid::flexMergeRestrictRows);
            g->setMergeRow(1, true);
            g->setEnabled(false);
        } else {
            g->setEnabled(true);
            g->setRows(1 + comparisons->Count());
            int r = 1;
            for (const auto &comparison : *comparisons) {
                const QStringList cells = row(*comparison);
                for (int c = 0; c < ColFiller; ++c)
                    g->setTextMatrix(r, c, cells[c]);
                ++r;
            }
        }
        InitComparisonGrid();
        selectShownSteel();
    });
    UiServices::instance().SetBusy(false);
}

QString uctlStandardComparison::standardInformation(int r) const
{
    const auto id = standardId(grdNormenvergleich->TextMatrix(r, ColStandard));
    if (!id || !m_application)
        return QString();
    return m_application->StandardInformations(*id);
}

void uctlStandardComparison::grdNormenvergleich_DblClick()
{
    const int r = grdNormenvergleich->Row();
    if (r < 1 || !grdNormenvergleich->isEnabled())
        return;
    QStringList cells;
    for (int c = 0; c < ColumnCount; ++c)
        cells << grdNormenvergleich->TextMatrix(r, c);
    // The rows change under the pointer: the tooltip of the row chosen goes with them.
    m_lastMouseRow = -1;
    emit HideToolTip();
    emit MaterialSelected(activatedMaterial(cells));
    // By now the main window has handed over the chosen material.
    Show();
    // The grid itself still takes the double-click to the cell under the pointer, now a row of
    // another steel: the shown steel's row is chosen once it has.
    QTimer::singleShot(0, this, [this] { selectShownSteel(); });
}

void uctlStandardComparison::selectShownSteel()
{
    // The highlighted row is the steel shown, when the comparison lists it; else none.
    FlexGrid *g = grdNormenvergleich;
    int active = 0;
    for (int r = 1; m_material && g->isEnabled() && r < g->Rows(); ++r) {
        if (g->TextMatrix(r, ColDesignationId) == m_material->Designation_ID()) {
            active = r;
            break;
        }
    }
    g->setRow(active);
}

bool uctlStandardComparison::eventFilter(QObject *watched, QEvent *event)
{
    // The title row is current after a fill, and it is not drawn as current: the keyboard that
    // reaches the grid starts on the first comparison, where it can be seen, in a column that is
    // shown (the arrow keys do not move from a hidden key column). A click chooses its own cell.
    if (event->type() == QEvent::FocusIn && watched == grdNormenvergleich->focusProxy()
        && static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason) {
        FlexGrid *g = grdNormenvergleich;
        if (g->isEnabled() && g->Rows() > 1) {
            const int row = std::max(g->Row(), 1);
            const int col = g->ColWidth(g->Col()) > 0 ? g->Col() : int(ColCountry);
            if (row != g->Row() || col != g->Col())
                g->Select(row, col);
        }
    }
    return IPageStandardComparison::eventFilter(watched, event);
}

void uctlStandardComparison::grdNormenvergleich_Click() { ShowStandardToolTip(); }

void uctlStandardComparison::ShowStandardToolTip()
{
    const int r = grdNormenvergleich->Row();
    if (r < 1)
        return;
    // A key cell that holds no number names no standard: nothing to describe.
    if (!standardId(grdNormenvergleich->TextMatrix(r, ColStandard)))
        return;
    emit DisplayToolTip(standardInformation(r), 0);
}

void uctlStandardComparison::grdNormenvergleich_MouseMove(int mouseRow)
{
    emit DisplayStatusBarText(m_objDialogLanguage.text(80));
    if (mouseRow == m_lastMouseRow)
        return;
    const int current = grdNormenvergleich->Row();
    if (mouseRow == current && current > 0 && standardId(grdNormenvergleich->TextMatrix(current, ColStandard)))
        emit DisplayToolTip(standardInformation(current), 0);
    else
        emit HideToolTip();
    m_lastMouseRow = mouseRow;
}

void uctlStandardComparison::grdNormenvergleich_MouseDown(int button, int mouseRow)
{
    if (button == KeyCodes::MiddleButton && mouseRow >= 1 && mouseRow < grdNormenvergleich->Rows())
        grdNormenvergleich->setRow(mouseRow);
}

void uctlStandardComparison::InitComparisonGrid()
{
    FlexGrid *g = grdNormenvergleich;
    g->setCols(ColumnCount);
    // Every text of a shown column whole, the long ISO numbers and country names included; the
    // no-data row spans the columns and asks for nothing.
    QList<int> needs(ColumnCount, 0);
    const int lastRow = g->isEnabled() ? g->Rows() - 1 : 0;
    for (int c : {ColCountry, ColDesignation, ColStandardDesignation, ColMaterialDesignation}) {
        for (int r = 0; r <= lastRow; ++r)
            needs[c] = std::max(needs[c], g->TextWidth(g->TextMatrix(r, c)) + CellPadding);
    }
    // The shown columns stay clear of a vertical scroll bar; the filler lies under it.
    const int bar = int(Twips::fromPixels(g->style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    const int room = std::max(0, g->ClientWidth() - bar);
    QList<int> widths = columnWidths(room, needs);
    widths[ColFiller] += bar;
    // Sideways only when the texts need more than the page is wide.
    int needed = 0;
    for (int need : needs)
        needed += need;
    g->setScrollBars(needed > room ? FlexGrid::flexScrollBarBoth : FlexGrid::flexScrollBarVertical);
    for (int c = 0; c < ColumnCount; ++c)
        g->setColWidth(c, widths[c]);
    for (int c : {ColCountry, ColDesignation, ColStandardDesignation})
        g->setColAlignment(c, flexAlignLeftCenter);
    g->setColAlignment(ColMaterialDesignation, flexAlignRightCenter);
}

void uctlStandardComparison::m_objDialogLanguage_AfterLanguageChange()
{
    if (grdNormenvergleich->isVisible())
        Show();
    m_objDialogLanguage.translate(this);
}

void uctlStandardComparison::resizeEvent(QResizeEvent *event)
{
    IPageStandardComparison::resizeEvent(event);
    grdNormenvergleich->setGeometry(0, 0, width(), height());
    InitComparisonGrid();
}
