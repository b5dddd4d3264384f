#include "app/browse/uctlMaterialList.h"

#include "app/browse/DesignationFinder.h"
#include "app/browse/SearchInput.h"
#include "app/shell/Allgemein.h"
#include "app/shell/DialogLanguage.h"
#include "app/shell/PatternTests.h"
#include "app/shell/ProgramLog.h"
#include "app/shell/ShowError.h"
#include "objects/connection/Application.h"
#include "objects/connection/GlobalFunctions.h"
#include "platform/common/LanguageClass.h"
#include "platform/core/Failure.h"
#include "platform/core/Twips.h"
#include "platform/widgets/FlexGrid.h"
#include "platform/widgets/KeyCodes.h"
#include "platform/widgets/UiServices.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>
#include <thread>
#include <utility>

namespace {

// Key codes of Page Up, Page Down, End, Home, Left, Up, Right and Down, in this order.
constexpr int FirstMoveKey = 33;
constexpr int LastMoveKey = 40;
constexpr int EndKey = 35;
constexpr int HomeKey = 36;

// A replaced list of more rows than this is given back behind the window.
constexpr qint32 LongList = 100000;

int field(const Recordset &rec, const char *name)
{
    return rec.FieldIndex(QString::fromLatin1(name));
}

Variant valueOf(const Recordset &rec, qint32 row, int column, const char *name)
{
    if (column < 0)
        throw Failure(Failure::ItemNotFound, QStringLiteral("Item not found in this collection: %1")
                                                 .arg(QString::fromLatin1(name)));
    return rec.value(row, column);
}

} // namespace

uctlMaterialList::uctlMaterialList(QWidget *parent)
    : QWidget(parent), m_grid(new FlexGrid(this))
{
    setObjectName(QStringLiteral("uctlMaterialList"));
    m_grid->setObjectName(QStringLiteral("grdMaterials"));
    m_grid->setFixedRows(0);
    m_grid->setRows(0);
    m_grid->setCols(ColumnCount);
    m_grid->setSelectionMode(FlexGrid::flexSelectionByRow);
    m_grid->setScrollBars(FlexGrid::flexScrollBarVertical);
    m_grid->setHighLight(FlexGrid::flexHighlightNever);
    m_grid->setMouseTracking(true);
    setFocusProxy(m_grid);

    m_scale = Allgemein::GetFontScaleFactor(this);
    if (m_scale != 1.0)
        Allgemein::ScaleControlFont(m_grid, m_scale);

    connect(m_grid, &FlexGrid::AfterScroll, this, [this](int, int, int newTopRow, int) {
        if (!m_filling)
            DisplayItems(newTopRow);
    });
    // Rows that come into view without a scroll: the list grew taller.
    connect(m_grid, &FlexGrid::RowsNeeded, this, [this](int firstRow, int) {
        if (!m_filling)
            DisplayItems(firstRow);
    });
    // The reader of a long list waits while its first page is drawn, so that nothing competes
    // with the window for it.
    connect(m_grid, &FlexGrid::Painted, this, [this] {
        if (std::exchange(m_readOnWhenDrawn, false) && m_items)
            m_items->readOn();
    });
    connect(m_grid, &FlexGrid::RowColChange, this, [this] {
        if (!m_filling && m_grid->Rows() > 0 && m_grid->Row() >= 0)
            emit MaterialHighlited(currentMaterial());
    });
    connect(m_grid, &FlexGrid::Click, this, [this] { m_grid->setHighLight(FlexGrid::flexHighlightAlways); });
    auto choose = [this] {
        if (m_grid->Rows() > 0 && m_grid->Row() >= 0)
            emit MaterialSelected(currentMaterial());
    };
    connect(m_grid, &FlexGrid::DblClick, this, choose);
    connect(m_grid, &FlexGrid::KeyDown, this, [this, choose](int keyCode, int) {
        if (keyCode == KeyCodes::Return) {
            choose();
        } else if (keyCode >= FirstMoveKey && keyCode <= LastMoveKey) {
            // The tooltip names the row the keys leave.
            emit HideToolTip();
            // Moving by keys shows the row that Enter chooses, as a click does.
            m_grid->setHighLight(FlexGrid::flexHighlightAlways);
            // The list has one visible column: Home and End go to its first and last designation.
            if ((keyCode == HomeKey || keyCode == EndKey) && m_grid->Rows() > m_grid->FixedRows())
                m_grid->setRow(keyCode == HomeKey ? m_grid->FixedRows() : m_grid->Rows() - 1);
        }
    });
    connect(m_grid, &FlexGrid::MouseDown, this, [this](int button, int, double, double) {
        if (button == KeyCodes::MiddleButton && m_grid->MouseRow() >= 0)
            m_grid->setRow(m_grid->MouseRow());
    });
    connect(m_grid, &FlexGrid::MouseMove, this, [this](int, int, double, double y) { onMouseMove(y); });

    setUpColumns();
}

void uctlMaterialList::setItems(RecordsetPtr items)
{
    RecordsetPtr replaced = std::exchange(m_items, std::move(items));
    resolveColumns();
    // Freeing the storage of a million rows takes milliseconds the new list would wait for: when
    // this held the last reference, it goes on a thread of its own (nothing else can reach it). A
    // closed list holds nothing.
    if (replaced && replaced.use_count() == 1 && replaced->IsOpen() && replaced->RecordCount() > LongList)
        std::thread([list = std::move(replaced)]() mutable { list.reset(); }).detach();
}

void uctlMaterialList::resolveColumns()
{
    m_fDesignation = m_fSearch = m_fSteel = m_fDesignationId = m_fOccurrence = m_fKind = m_fCountry = -1;
    if (!m_items)
        return;
    m_fDesignation = field(*m_items, "Bezeichnung");
    m_fSearch = field(*m_items, "SuchBezeichnung");
    m_fSteel = field(*m_items, "Id_Stahl");
    m_fDesignationId = field(*m_items, "Id_Stahlbez");
    m_fOccurrence = field(*m_items, "Id_StahlbezVorkommen");
    m_fKind = field(*m_items, "Kennung");
    m_fCountry = field(*m_items, "ID_Land");
}

void uctlMaterialList::setListType(qint32 listType)
{
    m_listType = listType;
    setUpColumns();
}

qint32 uctlMaterialList::Count() const { return m_grid->Rows(); }

qint32 uctlMaterialList::CurrentPos() const { return m_grid->Row(); }

void uctlMaterialList::setUpColumns()
{
    m_grid->setCols(ColumnCount);
    for (int c = ColSteel; c < ColumnCount; ++c)
        m_grid->setColWidth(c, 0);
    m_grid->setHighLight(FlexGrid::flexHighlightNever);
    if (m_listType != 0) {
        setColumnWidths(80);
        m_grid->setColAlignment(ColDesignation, flexAlignLeftCenter);
        m_grid->setColAlignment(ColMaterialNo, flexAlignLeftCenter);
        m_grid->setRowHeightMin(m_grid->TextHeight(QStringLiteral("yI")) + 25);
    } else {
        setColumnWidths(0);
        m_grid->setColAlignment(ColDesignation, flexAlignLeftTop);
        m_grid->setRowHeightMin(m_grid->TextHeight(QStringLiteral("yIgX")) + 20);
    }
}

void uctlMaterialList::setColumnWidths(int materialNoMargin)
{
    // The vertical scroll bar takes its width from the columns; without it a horizontal one
    // would appear for a few twips.
    m_materialNoMargin = materialNoMargin;
    const int bar = int(Twips::fromPixels(style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    const int width = std::max(0, m_grid->ClientWidth() - bar);
    if (m_listType != 0) {
        // Numbers of other systems are longer than the usual pattern; the column takes the
        // widest one shown.
        const int textWidth = std::max(m_grid->TextWidth(QStringLiteral("X.XXXXXX")), m_widestMaterialNo);
        const int numberWidth = int(std::lround(textWidth + materialNoMargin * m_scale));
        m_grid->setColWidth(ColMaterialNo, numberWidth);
        m_grid->setColWidth(ColDesignation, std::max(0, width - numberWidth));
    } else {
        m_grid->setColWidth(ColDesignation, width);
        m_grid->setColWidth(ColMaterialNo, 0);
    }
}

void uctlMaterialList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    try {
        m_grid->setGeometry(0, 0, width(), height());
        setColumnWidths(m_listType != 0 ? 190 : 0);
    } catch (...) {
        Log::ignored(lcProgram());
    }
}

void uctlMaterialList::ClearList()
{
    m_pageFirst = m_pageEnd = -1;
    m_filling = true;
    m_grid->setRows(0);
    m_grid->Clear();
    m_filling = false;
}

void uctlMaterialList::Show()
{
    BusyPointer busy;
    try {
        if (!m_items) {
            ClearList();
            throw Failure(Failure::ObjectNotSet, QStringLiteral("Object variable not set"));
        }
        // The grid's row count changes by the difference alone: showing a list again, or one as
        // long, costs the rows drawn and not the rows in the list.
        m_filling = true;
        m_grid->Clear();
        m_pageFirst = m_pageEnd = -1;
        m_widestMaterialNo = 0;
        setColumnWidths(m_materialNoMargin);
        const qint32 count = m_items->RecordCount();
        m_grid->setRows(count);
        if (count > 0) {
            m_grid->setTopRow(0);
            m_grid->setRow(0);
        }
        m_filling = false;
        if (count > 0)
            DisplayItems(0);
        m_readOnWhenDrawn = m_items->beingRead();
        // Nothing is drawn where the list is not seen.
        if (m_readOnWhenDrawn && !m_grid->isVisible()) {
            m_readOnWhenDrawn = false;
            m_items->readOn();
        }
    } catch (const Failure &f) {
        m_filling = false;
        report(QStringLiteral("Show"), f.Number(), f.Description());
    }
}

void uctlMaterialList::fillRow(const Recordset &rec, qint32 row)
{
    m_grid->setTextMatrix(row, ColDesignation, GlobalFunctions::CVarStr(valueOf(rec, row, m_fDesignation, "Bezeichnung")));
    const QString steel = GlobalFunctions::CVarStr(valueOf(rec, row, m_fSteel, "Id_Stahl"));
    if (m_listType == 1 && m_application) {
        // A designation without a country has no material number of its own.
        const Variant country = valueOf(rec, row, m_fCountry, "ID_Land");
        const qint32 idCountry = country.isNull() ? 0 : country.toLongChecked();
        const QString number = m_application->GetTop1MaterialNumber(steel, idCountry);
        m_grid->setTextMatrix(row, ColMaterialNo, number);
        const int numberWidth = m_grid->TextWidth(number);
        if (numberWidth > m_widestMaterialNo) {
            m_widestMaterialNo = numberWidth;
            setColumnWidths(m_materialNoMargin);
        }
    }
    m_grid->setTextMatrix(row, ColSteel, steel);
    m_grid->setTextMatrix(row, ColDesignationId,
                          GlobalFunctions::CVarStr(valueOf(rec, row, m_fDesignationId, "Id_Stahlbez")));
    m_grid->setTextMatrix(row, ColOccurrence,
                          GlobalFunctions::CVarStr(valueOf(rec, row, m_fOccurrence, "Id_StahlbezVorkommen")));
    m_grid->setTextMatrix(row, ColKind, GlobalFunctions::CVarStr(valueOf(rec, row, m_fKind, "Kennung")));
    ++m_rowsRead;
}

void uctlMaterialList::forgetRows(int first, int end)
{
    // The grid keeps the rows in view and the current row; the rest is read again when it comes back.
    const int current = m_grid->Row();
    const int top = m_grid->TopRow();
    const int bottom = m_grid->BottomRow();
    for (int r = first; r < end;) {
        if (r == current || (r >= top && r <= bottom)) {
            ++r;
            continue;
        }
        int stop = r;
        while (stop + 1 < end && stop + 1 != current && !(stop + 1 >= top && stop + 1 <= bottom))
            ++stop;
        m_grid->ClearRows(r, stop);
        r = stop + 1;
    }
}

void uctlMaterialList::DisplayItems(int firstRow)
{
    try {
        if (!m_items)
            throw Failure(Failure::ObjectNotSet, QStringLiteral("Object variable not set"));
        const qint32 count = m_items->RecordCount();
        if (count == 0 || firstRow < 0 || firstRow >= count)
            return;
        const int inView = std::max(0, m_grid->BottomRow() - m_grid->TopRow() + 1);
        const qint32 last = std::min<qint64>(count, qint64(firstRow) + pageSize(inView));
        // Only the page drawn is held, however far the list is scrolled.
        if (m_pageFirst >= 0) {
            forgetRows(m_pageFirst, std::min(m_pageEnd, firstRow));
            forgetRows(std::max(m_pageFirst, last), m_pageEnd);
        }
        m_pageFirst = firstRow;
        m_pageEnd = last;
        ++m_pagesRead;
        const Recordset &rec = *m_items;
        for (qint32 row = firstRow; row < last; ++row)
            fillRow(rec, row);
    } catch (const Failure &f) {
        report(QStringLiteral("DisplayItems"), f.Number(), f.Description());
    }
}

void uctlMaterialList::moveTo(int row)
{
    m_grid->setHighLight(FlexGrid::flexHighlightAlways);
    m_grid->setTopRow(row);
    m_grid->setRow(row);
}

bool uctlMaterialList::Search(const QString &sSearch)
{
    try {
        emit DisplayStatusBarText(QString());
        const QString s = SearchInput::withoutBlanks(sSearch);
        if (!PatternTests::IsBracketPatternValid(s))
            return false;
        if (!m_items)
            throw Failure(Failure::ObjectNotSet, QStringLiteral("Object variable not set"));
        if (m_items->RecordCount() == 0) {
            emit DisplayStatusBarText(text(48));
            return false;
        }
        if (m_fSearch < 0)
            throw Failure(Failure::ItemNotFound, QStringLiteral("Item not found in this collection: SuchBezeichnung"));
        if (!m_finder || !m_finder->isFor(m_items, m_fSearch))
            m_finder = std::make_unique<DesignationFinder::Finder>(m_items, m_fSearch);
        const qint32 p = m_finder->findFirstBeginning(s);
        if (p < 0) {
            emit DisplayStatusBarText(text(48));
            m_grid->setHighLight(FlexGrid::flexHighlightNever);
            return false;
        }
        m_items->setAbsolutePosition(p);
        moveTo(p);
        return true;
    } catch (const Failure &f) {
        report(QStringLiteral("Search"), f.Number(), f.Description());
        return false;
    }
}

void uctlMaterialList::SelectDesignation(const QString &designationCountryId)
{
    try {
        if (!m_items)
            throw Failure(Failure::ObjectNotSet, QStringLiteral("Object variable not set"));
        if (m_items->RecordCount() == 0)
            return;
        if (m_fOccurrence < 0)
            throw Failure(Failure::ItemNotFound,
                          QStringLiteral("Item not found in this collection: Id_StahlbezVorkommen"));
        bool isNumber = false;
        const qint64 id = designationCountryId.trimmed().toLongLong(&isNumber);
        m_items->MoveFirst();
        const bool found = isNumber ? m_items->FindFirst(QStringLiteral("Id_StahlbezVorkommen"), Variant(id))
                                    : m_items->FindFirst(QStringLiteral("Id_StahlbezVorkommen"),
                                                         Variant(designationCountryId));
        if (!found) {
            m_grid->setHighLight(FlexGrid::flexHighlightNever);
            return;
        }
        moveTo(m_items->AbsolutePosition());
        emit MaterialHighlited(currentMaterial());
    } catch (const Failure &f) {
        report(QStringLiteral("SelectDesignation"), f.Number(), f.Description());
    }
}

void uctlMaterialList::SelectFirstItem()
{
    if (m_grid->Rows() > 0) {
        m_grid->setRow(0);
        m_grid->setHighLight(FlexGrid::flexHighlightAlways);
    }
}

ActivatedMaterial uctlMaterialList::currentMaterial()
{
    const int row = m_grid->Row();
    if (m_items && !m_grid->IsRowFilled(row) && row < m_items->RecordCount()) {
        try {
            fillRow(*m_items, row);
        } catch (const Failure &f) {
            report(QStringLiteral("DisplayItems"), f.Number(), f.Description());
        }
    }
    ActivatedMaterial am;
    am.IdSteel = m_grid->TextMatrix(row, ColSteel);
    am.IdDesignation = m_grid->TextMatrix(row, ColDesignationId);
    am.idDesignationCountry = m_grid->TextMatrix(row, ColOccurrence);
    am.Designation = m_grid->TextMatrix(row, ColDesignation);
    am.DesignationType = m_grid->TextMatrix(row, ColKind);
    return am;
}

void uctlMaterialList::onMouseMove(double)
{
    emit DisplayStatusBarText(text(80));
    if (m_listType != 1)
        return;
    const int row = m_grid->Row();
    if (row >= 0 && m_grid->MouseRow() == row) {
        QString number = m_grid->TextMatrix(row, ColMaterialNo);
        if (number.isEmpty())
            number = QStringLiteral("-");
        const QString tip = text(25) + QStringLiteral(": ") + number + QStringLiteral("\r\n") + text(24)
                            + QStringLiteral(": ") + m_grid->TextMatrix(row, ColDesignation);
        const int y2 = m_grid->y() + Twips::toPixels(m_grid->RowPos(row) + 500);
        Allgemein::DoEvents();
        emit DisplayToolTip(tip, y2);
    } else {
        emit HideToolTip();
    }
}

QString uctlMaterialList::text(int number) const
{
    if (!m_dialogLanguage || !m_dialogLanguage->LanguageClass())
        return QString();
    return m_dialogLanguage->LanguageClass()->Text(number);
}

void uctlMaterialList::report(const QString &procedure, int number, const QString &description)
{
    ShowError(UserControlName(), procedure, number, description);
}
