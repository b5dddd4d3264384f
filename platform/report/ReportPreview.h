#pragma once

#include "platform/report/Report.h"

#include <QPrinter>
#include <QString>
#include <QWidget>

class QPrintPreviewWidget;

// Shows a report's pages at the width of the widget; the user pages through them by scrolling.
// A report that cannot be shown leaves the view empty and says why in lastError().
class ReportPreview : public QWidget
{
    Q_OBJECT
public:
    explicit ReportPreview(QWidget *parent = nullptr);
    ~ReportPreview() override;

    void setReport(const ReportPtr &report);
    ReportPtr report() const { return m_report; }
    QString lastError() const { return m_lastError; }
    QPrintPreviewWidget *previewWidget() const { return m_preview; }
    int pageCount() const;

private:
    void paintPages(QPrinter *printer);

    ReportPtr m_report;
    QString m_lastError;
    QPrinter m_printer;
    QPrintPreviewWidget *m_preview = nullptr;
};
