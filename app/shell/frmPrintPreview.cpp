#include "app/shell/frmPrintPreview.h"

#include "app/shell/Deklarationen.h"
#include "app/shell/PrintOutput.h"
#include "app/shell/ShowError.h"
#include "platform/common/LanguageClass.h"
#include "platform/common/LanguageForms.h"
#include "platform/common/LocalSettings.h"
#include "platform/common/SystemToolsGui.h"
#include "platform/core/Failure.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/UiServices.h"

#include <QGraphicsView>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
std::function<void(frmPrintPreview &)> g_presenter;

// The viewer's own words, in the language of the interface.
QString pageText(int page, int pages)
{
    const qint32 language = LocalSettings::instance().Language();
    const char *pattern = language == 0 ? "Seite %1 von %2" : language == 1 ? "Page %1 sur %2" : "Page %1 of %2";
    return QString::fromLatin1(pattern).arg(page).arg(pages);
}

QString fitWidthText()
{
    const qint32 language = LocalSettings::instance().Language();
    return QString::fromUtf8(language == 0 ? "Seitenbreite" : language == 1 ? "Largeur de page" : "Page width");
}

QPushButton *viewerButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}
} // namespace

frmPrintPreview::frmPrintPreview(QWidget *parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    m_crViewer = new ReportPreview(this);
    m_crViewer->setObjectName(QStringLiteral("crViewer"));
    m_cmdPrint = new QPushButton(QStringLiteral("&Drucken"), this);
    m_cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    connect(m_cmdPrint, &QPushButton::clicked, this, &frmPrintPreview::cmdPrint_Click);
    m_cmdClose = new QPushButton(QStringLiteral("Schließen"), this);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    m_cmdPrevious = viewerButton(this, "cmdPreviousPage", QString::fromUtf8("\u25C0"));
    m_cmdNext = viewerButton(this, "cmdNextPage", QString::fromUtf8("\u25B6"));
    m_lblPage = new QLabel(this);
    m_lblPage->setObjectName(QStringLiteral("lblPage"));
    m_cmdZoomOut = viewerButton(this, "cmdZoomOut", QString::fromUtf8("\u2212"));
    m_cmdZoomIn = viewerButton(this, "cmdZoomIn", QStringLiteral("+"));
    m_cmdFitWidth = viewerButton(this, "cmdFitWidth", fitWidthText());
    for (QPushButton *b : {m_cmdPrevious, m_cmdNext, m_cmdZoomOut, m_cmdZoomIn})
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 12);
    QPrintPreviewWidget *view = m_crViewer->previewWidget();
    connect(m_cmdPrevious, &QPushButton::clicked, this, [this, view] { goToPage(view->currentPage() - 1); });
    connect(m_cmdNext, &QPushButton::clicked, this, [this, view] { goToPage(view->currentPage() + 1); });
    connect(m_cmdZoomIn, &QPushButton::clicked, this, [this] { zoom(true); });
    connect(m_cmdZoomOut, &QPushButton::clicked, this, [this] { zoom(false); });
    connect(m_cmdFitWidth, &QPushButton::clicked, this, [view] { view->fitToWidth(); });
    connect(view, &QPrintPreviewWidget::previewChanged, this, &frmPrintPreview::showPage);
    // Scrolling moves the current page too; the view tells of it only through its scroll bars.
    for (QScrollBar *bar : view->findChildren<QScrollBar *>())
        connect(bar, &QScrollBar::valueChanged, this, &frmPrintPreview::showPage);
    // No button takes Enter: the focus stands on the page, and a key meant for it must not print.
    m_cmdPrint->setAutoDefault(false);
    m_cmdClose->setAutoDefault(false);
    m_pageView = view->findChild<QGraphicsView *>();
    if (!m_pageView)
        m_pageView = view;
    m_pageView->setFocusPolicy(Qt::StrongFocus);
    m_pageView->installEventFilter(this);
    // Enter on a button the user has tabbed to presses it, as Space does.
    m_cmdPrint->installEventFilter(this);
    m_cmdClose->installEventFilter(this);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 6, 6, 6);
    buttons->addWidget(m_cmdPrint);
    buttons->addSpacing(12);
    buttons->addWidget(m_cmdPrevious);
    buttons->addWidget(m_lblPage);
    buttons->addWidget(m_cmdNext);
    buttons->addSpacing(12);
    buttons->addWidget(m_cmdZoomOut);
    buttons->addWidget(m_cmdZoomIn);
    buttons->addWidget(m_cmdFitWidth);
    buttons->addStretch();
    buttons->addWidget(m_cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buttons);
    layout->addWidget(m_crViewer, 1);
    // A page's height where the screen has it, less the window's frame; PrepareForm keeps it inside.
    QSize wanted(820, 900);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        wanted = SystemToolsGui::fitToArea(wanted, screen->availableGeometry(), this).size();
    resize(wanted);
}

frmPrintPreview::~frmPrintPreview() = default;

void frmPrintPreview::Load()
{
    setWindowTitle(m_designation.isEmpty() ? UiServices::applicationTitle()
                                           : UiServices::applicationTitle() + QStringLiteral(" - ") + m_designation);
    SystemToolsGui::PrepareForm(this);
    if (gLanguage)
        LanguageForms::TranslateForm(*gLanguage, this);
    m_crViewer->setReport(m_report);
    m_cmdPrint->setEnabled(m_report && m_crViewer->lastError().isEmpty());
    showPage();
    if (!m_crViewer->lastError().isEmpty())
        MsgBox(m_crViewer->lastError(), UiServices::vbOKOnly);
    m_pageView->setFocus();
}

void frmPrintPreview::goToPage(int page)
{
    QPrintPreviewWidget *view = m_crViewer->previewWidget();
    if (view->pageCount() < 1)
        return;
    view->setCurrentPage(std::clamp(page, 1, view->pageCount()));
    showPage();
}

void frmPrintPreview::zoom(bool in)
{
    QPrintPreviewWidget *view = m_crViewer->previewWidget();
    if (view->pageCount() < 1)
        return;
    if (in)
        view->zoomIn();
    else
        view->zoomOut();
    // The view zooms about its middle, which pushes the start of every line out to the left.
    if (auto *graphics = qobject_cast<QGraphicsView *>(m_pageView))
        graphics->horizontalScrollBar()->setValue(graphics->horizontalScrollBar()->minimum());
}

bool frmPrintPreview::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_cmdPrint || watched == m_cmdClose) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            static_cast<QPushButton *>(watched)->click();
            return true;
        }
    }
    if (watched == m_pageView && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const QPrintPreviewWidget *view = m_crViewer->previewWidget();
        std::function<void()> action;
        if (mods == Qt::NoModifier) {
            switch (key->key()) {
            case Qt::Key_PageDown: action = [this, view] { goToPage(view->currentPage() + 1); }; break;
            case Qt::Key_PageUp: action = [this, view] { goToPage(view->currentPage() - 1); }; break;
            case Qt::Key_Home: action = [this] { goToPage(1); }; break;
            case Qt::Key_End: action = [this, view] { goToPage(view->pageCount()); }; break;
            default: break;
            }
        } else if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
            // "+" needs Shift on many keyboards, and "=" lies on the same key.
            switch (key->key()) {
            case Qt::Key_Plus:
            case Qt::Key_Equal: action = [this] { zoom(true); }; break;
            case Qt::Key_Minus: action = [this] { zoom(false); }; break;
            default: break;
            }
        }
        if (action) {
            // Taken before any shortcut of the window; done once, on the press itself.
            event->accept();
            if (event->type() == QEvent::KeyPress)
                action();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmPrintPreview::showPage()
{
    const QPrintPreviewWidget *view = m_crViewer->previewWidget();
    const int pages = view->pageCount();
    const int page = pages > 0 ? view->currentPage() : 0;
    m_lblPage->setText(pageText(page, pages));
    m_cmdPrevious->setEnabled(page > 1);
    m_cmdNext->setEnabled(page < pages);
    m_cmdZoomIn->setEnabled(pages > 0);
    m_cmdZoomOut->setEnabled(pages > 0);
    m_cmdFitWidth->setEnabled(pages > 0);
}

void frmPrintPreview::showModal()
{
    SystemToolsGui::PrepareForm(this);
    if (g_presenter)
        g_presenter(*this);
    else
        exec();
}

void frmPrintPreview::setPresenter(std::function<void(frmPrintPreview &)> presenter)
{
    g_presenter = std::move(presenter);
}

void frmPrintPreview::cmdPrint_Click()
{
    if (!m_report)
        return;
    try {
        PrintOutput::PrintOrSavePdf(*m_report, m_designation);
    } catch (const Failure &f) {
        ShowError(QStringLiteral("frmPrintPreview"), QStringLiteral("cmdPrint_Click"), f.Number(), f.Description());
    } catch (const std::exception &e) {
        ShowError(QStringLiteral("frmPrintPreview"), QStringLiteral("cmdPrint_Click"), Failure::InvalidProcedureCall,
                  QString::fromUtf8(e.what()));
    }
}
