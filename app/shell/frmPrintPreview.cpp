#include "app/shell/frmPrintPreview.h"

#include "app/shell/Deklarationen.h"
#include "app/shell/PrintOutput.h"
#include "app/shell/ShowError.h"
#include "platform/common/LanguageClass.h"
#include "platform/common/LanguageForms.h"
#include "platform/common/SystemToolsGui.h"
#include "platform/core/Failure.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/UiServices.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
std::function<void(frmPrintPreview &)> g_presenter;
}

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
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 6, 6, 6);
    buttons->addWidget(m_cmdPrint);
    buttons->addStretch();
    buttons->addWidget(m_cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buttons);
    layout->addWidget(m_crViewer, 1);
    resize(820, 900);
}

frmPrintPreview::~frmPrintPreview() = default;

void frmPrintPreview::Load()
{
    setWindowTitle(UiServices::applicationTitle());
    SystemToolsGui::PrepareForm(this);
    if (gLanguage)
        LanguageForms::TranslateForm(*gLanguage, this);
    m_crViewer->setReport(m_report);
    m_cmdPrint->setEnabled(m_report && m_crViewer->lastError().isEmpty());
    if (!m_crViewer->lastError().isEmpty())
        MsgBox(m_crViewer->lastError(), UiServices::vbOKOnly);
    m_crViewer->setFocus();
}

void frmPrintPreview::showModal()
{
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
