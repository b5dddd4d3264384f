#include "app/combination/frmErgebniskombination.h"

#include "app/shell/Allgemein.h"
#include "app/shell/DialogLanguage.h"
#include "app/shell/ShowError.h"
#include "app/shell/frmHelp.h"
#include "objects/connection/Application.h"
#include "objects/search/CombinationResultBuilder.h"
#include "objects/search/CombinationResultList.h"
#include "platform/common/LanguageClass.h"
#include "platform/common/LanguageForms.h"
#include "platform/common/SystemToolsGui.h"
#include "platform/core/Failure.h"
#include "platform/core/Twips.h"
#include "platform/widgets/FlexGrid.h"
#include "platform/widgets/KeyCodes.h"
#include "platform/widgets/UiServices.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>

namespace {

int px(double twips) { return Twips::toPixels(twips); }

} // namespace

frmErgebniskombination::frmErgebniskombination(QWidget *parent) : IResultCombination(parent)
{
    setWindowFlag(Qt::Window);
    setObjectName(QStringLiteral("frmErgebniskombination"));
    setProperty("formKey", QStringLiteral("frmErgebniskombination"));
    setWindowTitle(QStringLiteral("Suchergebnisse kombinieren"));

    fraCombination = new QGroupBox(QStringLiteral("Suchergebnisse"), this);
    fraCombination->setObjectName(QStringLiteral("fraCombination"));
    static const char *const Captions[] = {"Bezeichnung", "Standard Suche", "Erweiterte Suche", "Eigenschaften"};
    for (int i = 0; i < 4; ++i) {
        chkResult[i] = new QCheckBox(QString::fromLatin1(Captions[i]), fraCombination);
        chkResult[i]->setObjectName(QStringLiteral("chkResult"));
        chkResult[i]->setProperty("controlIndex", i);
        chkResult[i]->setEnabled(false);
        connect(chkResult[i], &QCheckBox::toggled, this, [this] { choiceClicked(); });
    }
    Label1 = new QLabel(QStringLiteral("Analyse"), fraCombination);
    Label1->setObjectName(QStringLiteral("Label1"));
    cmdCombine = new QPushButton(QStringLiteral("Kombinieren"), fraCombination);
    cmdCombine->setObjectName(QStringLiteral("cmdCombine"));
    cmdCombine->setEnabled(false);
    cmdCombine->setAutoDefault(true);
    setTabOrder(chkResult[0], chkResult[1]);
    setTabOrder(chkResult[1], chkResult[2]);
    setTabOrder(chkResult[2], chkResult[3]);
    setTabOrder(chkResult[3], cmdCombine);
    connect(cmdCombine, &QPushButton::clicked, this, [this] { Combine(); });

    fraResult = new QGroupBox(QStringLiteral("Ergebnis der Kombination"), this);
    fraResult->setObjectName(QStringLiteral("fraResult"));
    grdResult = new FlexGrid(fraResult);
    grdResult->setObjectName(QStringLiteral("grdResult"));
    grdResult->setFixedRows(0);
    grdResult->setRows(0);
    grdResult->setCols(ColumnCount);
    grdResult->setSelectionMode(FlexGrid::flexSelectionByRow);
    grdResult->setScrollBars(FlexGrid::flexScrollBarVertical);
    grdResult->setMouseTracking(true);
    setTabOrder(cmdCombine, grdResult);
    connect(grdResult, &FlexGrid::RowsNeeded, this, [this](int first, int last) { DisplayItems(first, last); });
    connect(grdResult, &FlexGrid::Click, this, [this] { grdResult->setHighLight(FlexGrid::flexHighlightAlways); });
    connect(grdResult, &FlexGrid::DblClick, this, [this] { RaiseSelection(); });
    connect(grdResult, &FlexGrid::KeyDown, this, [this](int keyCode, int) {
        if (keyCode == KeyCodes::Return)
            RaiseSelection();
        else
            grdResult->setHighLight(FlexGrid::flexHighlightAlways);
    });
    connect(grdResult, &FlexGrid::MouseMove, this, [this] {
        if (grdResult->Rows() > 0)
            StatusBar1->showMessage(text(86));
    });

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(fraCombination), static_cast<QWidget *>(fraResult)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    // F1 opens the window's own help page.
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [] { frmHelp::ShowHelp(HelpContextId); });
    resize(px(5200), px(6600));
    // A tool window the user opens with a key closes with one too.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

frmErgebniskombination::~frmErgebniskombination() = default;

QString frmErgebniskombination::text(int number) const
{
    if (!m_DialogLang || !m_DialogLang->LanguageClass())
        return QString();
    return m_DialogLang->LanguageClass()->Text(number);
}

QString frmErgebniskombination::statusText() const { return StatusBar1->currentMessage(); }

void frmErgebniskombination::setApplication(ApplicationRef application) { m_application = std::move(application); }

void frmErgebniskombination::setDialogLanguage(DialogLanguageRef language)
{
    if (language == m_DialogLang)
        return;
    if (m_DialogLang)
        disconnect(m_DialogLang.get(), nullptr, this, nullptr);
    m_DialogLang = std::move(language);
    if (m_DialogLang)
        connect(m_DialogLang.get(), &DialogLanguage::AfterLanguageChange, this, [this] { translate(); });
}

void frmErgebniskombination::setCombinationResultBuilder(CombinationResultBuilderRef builder)
{
    if (builder == m_CombResultBuilder)
        return;
    if (m_CombResultBuilder)
        disconnect(m_CombResultBuilder.get(), nullptr, this, nullptr);
    m_CombResultBuilder = std::move(builder);
    m_list.reset();
    clearGrid();
    if (!m_CombResultBuilder)
        return;
    connect(m_CombResultBuilder.get(), &CombinationResultBuilder::ListReseted, this, [this] {
        ShowChoices();
        clearGrid();
    });
    connect(m_CombResultBuilder.get(), &CombinationResultBuilder::ThrowException, this, [](ExceptionInfoPtr ex) {
        if (ex)
            ShowError(ex->Modul, ex->Procedure, ex->Number, ex->Description);
    });
    if (m_loaded)
        ShowChoices();
}

void frmErgebniskombination::CloseDialog() { close(); }

void frmErgebniskombination::translate()
{
    if (m_DialogLang && m_DialogLang->LanguageClass())
        LanguageForms::TranslateForm(*m_DialogLang->LanguageClass(), this);
    // The hint shown over the grid is said again in the language now chosen.
    if (!StatusBar1->currentMessage().isEmpty())
        StatusBar1->showMessage(text(86));
}

void frmErgebniskombination::setVisible(bool visible)
{
    if (visible && !isVisible() && !m_placed) {
        m_placed = true;
        placeOverPages();
    }
    IResultCombination::setVisible(visible);
}

void frmErgebniskombination::placeOverPages()
{
    // The main window is the visible top-level window that holds the listbar.
    QWidget *listBar = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != this && w->isVisible())
            listBar = w->findChild<QWidget *>(QStringLiteral("SSListBar1"));
        if (listBar)
            break;
    }
    translate();
    const QString longest = text(86);
    const int statusWidth = StatusBar1->fontMetrics().horizontalAdvance(longest) + px(400);
    QSize size = this->size().expandedTo(QSize(statusWidth, 0));
    if (!listBar) {
        resize(size);
        return;
    }
    const QPoint topLeft = listBar->mapToGlobal(QPoint(listBar->width() + px(120), 0));
    QRect target(topLeft, size);
    if (QScreen *screen = listBar->screen()) {
        // The window's frame stays on the screen with it, its title bar above all.
        const QMargins frame = SystemToolsGui::frameMargins(this);
        const QRect area = screen->availableGeometry().marginsRemoved(frame);
        target.setWidth(std::min(target.width(), area.width()));
        target.setHeight(std::min(target.height(), area.height()));
        target.moveLeft(std::max(area.left(), std::min(target.left(), area.right() - target.width() + 1)));
        target.moveTop(std::max(area.top(), std::min(target.top(), area.bottom() - target.height() + 1)));
    }
    setGeometry(target);
}

void frmErgebniskombination::showEvent(QShowEvent *event)
{
    IResultCombination::showEvent(event);
    // Every showing reads the builder afresh: the searches may have changed since.
    translate();
    if (!m_loaded)
        InitResultGrid();
    m_loaded = true;
    ShowChoices();
    ShowCombination();
    // The window is a keyboard user's tool (Ctrl+Shift+S): the focus starts on the first choice
    // that can be ticked, drawn with its focus frame.
    setAttribute(Qt::WA_KeyboardFocusChange);
    for (QWidget *first : {static_cast<QWidget *>(chkResult[0]), static_cast<QWidget *>(chkResult[1]),
                           static_cast<QWidget *>(chkResult[2]), static_cast<QWidget *>(chkResult[3]),
                           static_cast<QWidget *>(cmdCombine), static_cast<QWidget *>(grdResult)}) {
        if (first->isEnabled()) {
            first->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

void frmErgebniskombination::InitResultGrid()
{
    for (int c = 2; c < ColumnCount; ++c)
        grdResult->setColWidth(c, 0);
    const double f = Allgemein::GetFontScaleFactor(this);
    const int materialNoWidth = int(80 * f) + grdResult->TextWidth(QStringLiteral("X.XXXXXX"));
    grdResult->setColWidth(ColMaterialNo, materialNoWidth);
    grdResult->setColWidth(ColDesignation, std::max(0, grdResult->ClientWidth() - materialNoWidth - 300));
    grdResult->setColAlignment(ColDesignation, 1);
    grdResult->setColAlignment(ColMaterialNo, 1);
    grdResult->setRowHeightMin(grdResult->TextHeight(QStringLiteral("yI")) + 20);
    grdResult->setHighLight(FlexGrid::flexHighlightNever);
}

void frmErgebniskombination::ShowChoices()
{
    if (!m_CombResultBuilder)
        return;
    const CombinationResultBuilder &b = *m_CombResultBuilder;
    const bool ticked[4] = {b.IncludeDesignation(), b.IncludeComposition(), b.IncludeExtComposition(),
                            b.IncludeProperty()};
    const bool possible[4] = {b.DesignationCombinationPossible(), b.CompositionCombinationPossible(),
                              b.ExtendedCompositionCombinationPossible(), b.PropertyCombinationPossible()};
    for (int i = 0; i < 4; ++i) {
        chkResult[i]->setChecked(ticked[i]);
        chkResult[i]->setEnabled(possible[i]);
    }
    choiceClicked();
}

void frmErgebniskombination::choiceClicked()
{
    int ticked = 0;
    for (QCheckBox *box : chkResult)
        ticked += box->isChecked() ? 1 : 0;
    cmdCombine->setEnabled(ticked >= 2);
}

void frmErgebniskombination::Combine()
{
    if (!m_CombResultBuilder)
        return;
    // Setting a switch can empty the list (ListReseted is not raised for it), so the boxes are read
    // first.
    const bool designation = chkResult[0]->isChecked();
    const bool composition = chkResult[1]->isChecked();
    const bool extended = chkResult[2]->isChecked();
    const bool property = chkResult[3]->isChecked();
    m_CombResultBuilder->setIncludeComposition(composition);
    m_CombResultBuilder->setIncludeExtComposition(extended);
    m_CombResultBuilder->setIncludeDesignation(designation);
    m_CombResultBuilder->setIncludeProperty(property);
    ShowCombination();
    // An empty list without a word looks like a combination that did not run; a failed one has
    // been reported by the builder.
    if (m_list && m_list->Count() == 0)
        MsgBox(text(NothingInCommonText), UiServices::vbInformation);
}

void frmErgebniskombination::clearGrid()
{
    QScopedValueRollback<bool> filling(m_filling, true);
    grdResult->setRows(0);
    grdResult->Clear();
}

void frmErgebniskombination::ShowCombination()
{
    if (!m_CombResultBuilder)
        return;
    const BusyPointer busy;
    clearGrid();
    m_list = m_CombResultBuilder->Build();
    if (!m_list || m_list->Count() <= 0)
        return;
    {
        QScopedValueRollback<bool> filling(m_filling, true);
        grdResult->setRows(m_list->Count());
    }
    const int last = std::min(m_list->Count() - 1, std::max(grdResult->BottomRow(), 60));
    DisplayItems(0, last);
}

void frmErgebniskombination::DisplayItems(int firstRow, int lastRow)
{
    if (m_filling || !m_list)
        return;
    QScopedValueRollback<bool> filling(m_filling, true);
    try {
        const int count = m_list->Count();
        lastRow = std::min(lastRow, std::min(count, grdResult->Rows()) - 1);
        for (int row = std::max(0, firstRow); row <= lastRow; ++row) {
            if (grdResult->IsRowFilled(row))
                continue;
            m_list->Move(row + 1);
            const CombinationResultItemPtr item = m_list->Current();
            if (!item)
                continue;
            grdResult->setTextMatrix(row, ColOccurrence, item->IdDesigCountry);
            grdResult->setTextMatrix(row, ColDesignation, item->Designation);
            grdResult->setTextMatrix(row, ColMaterialNo,
                                     m_application ? m_application->GetTop1MaterialNumber(item->idSteel, item->idCountry)
                                                   : QString());
            grdResult->setTextMatrix(row, ColOrder, QString::number(item->Order));
        }
    } catch (const Failure &f) {
        ShowError(QStringLiteral("frmErgebniskombination"), QStringLiteral("DisplayItems"), f.Number(), f.Description());
    }
}

void frmErgebniskombination::RaiseSelection()
{
    if (grdResult->Rows() < 1 || grdResult->Row() < 0)
        return;
    // A row combined before the catalogue was replaced holds ids of the old files: the pages would
    // find another designation by them.
    if (m_list && m_application) {
        try {
            m_list->Move(grdResult->Row() + 1);
            const CombinationResultItemPtr item = m_list->Current();
            if (item && !m_application->DesignationIsCurrent(item->idSteel, item->IdDesignation, item->Designation)) {
                CatalogueReplaced();
                return;
            }
        } catch (const Failure &f) {
            ShowError(QStringLiteral("frmErgebniskombination"), QStringLiteral("RaiseSelection"), f.Number(),
                      f.Description());
            return;
        }
    }
    emit MaterialSelected(grdResult->TextMatrix(grdResult->Row(), ColOccurrence));
}

void frmErgebniskombination::CatalogueReplaced()
{
    m_list.reset();
    clearGrid();
    ShowChoices();
    if (isVisible())
        StatusBar1->showMessage(text(CatalogueReplacedText));
}

void frmErgebniskombination::resizeEvent(QResizeEvent *event)
{
    IResultCombination::resizeEvent(event);
    layoutWindow();
}

void frmErgebniskombination::layoutWindow()
{
    const int m = px(120);
    const int w = width();
    const int line = chkResult[0]->sizeHint().height();
    const int indent = px(360);
    const int statusH = StatusBar1->sizeHint().height();
    fraCombination->setGeometry(m, m / 2, std::max(0, w - 2 * m), line * 5 + px(600) + cmdCombine->sizeHint().height());
    int y = px(280);
    chkResult[0]->setGeometry(px(200), y, fraCombination->width() - px(400), line);
    y += line + px(40);
    Label1->setGeometry(px(200), y, fraCombination->width() - px(400), line);
    y += line + px(40);
    for (int i = 1; i <= 2; ++i) {
        chkResult[i]->setGeometry(px(200) + indent, y, fraCombination->width() - px(400) - indent, line);
        y += line + px(40);
    }
    chkResult[3]->setGeometry(px(200), y, fraCombination->width() - px(400), line);
    y += line + px(120);
    cmdCombine->setGeometry(fraCombination->width() - px(200) - px(1600), y, px(1600), cmdCombine->sizeHint().height());
    const int resultTop = fraCombination->geometry().bottom() + m / 2;
    fraResult->setGeometry(m, resultTop, std::max(0, w - 2 * m), std::max(0, height() - statusH - resultTop - m / 2));
    grdResult->setGeometry(px(120), px(280), std::max(0, fraResult->width() - px(240)),
                           std::max(0, fraResult->height() - px(400)));
    StatusBar1->setGeometry(0, height() - statusH, w, statusH);
    if (m_loaded) {
        const int materialNoWidth = grdResult->ColWidth(ColMaterialNo);
        grdResult->setColWidth(ColDesignation, std::max(0, grdResult->ClientWidth() - materialNoWidth - 300));
    }
}

bool frmErgebniskombination::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && (watched == fraCombination || watched == fraResult))
        StatusBar1->clearMessage();
    return IResultCombination::eventFilter(watched, event);
}
