#include "platform/report/ReportPreview.h"

#include "platform/core/Failure.h"

#include <QPrintPreviewWidget>
#include <QVBoxLayout>

ReportPreview::ReportPreview(QWidget *parent) : QWidget(parent), m_printer(QPrinter::ScreenResolution)
{
    m_printer.setPageSize(QPageSize(QPageSize::A4));
    m_printer.setFullPage(true);
    m_preview = new QPrintPreviewWidget(&m_printer, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_preview);
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintPages);
    m_preview->setViewMode(QPrintPreviewWidget::SinglePageView);
    m_preview->fitToWidth();
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::setReport(const ReportPtr &report)
{
    m_report = report;
    m_lastError.clear();
    m_preview->updatePreview();
    m_preview->fitToWidth();
}

int ReportPreview::pageCount() const
{
    return m_preview->pageCount();
}

void ReportPreview::paintPages(QPrinter *printer)
{
    if (!m_report)
        return;
    // Nothing may escape into the event loop: a failing report shows no pages.
    try {
        m_report->PrintOut(*printer);
    } catch (const Failure &f) {
        m_lastError = f.Description();
    } catch (const std::exception &e) {
        m_lastError = QString::fromUtf8(e.what());
    }
}
