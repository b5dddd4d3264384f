#pragma once

#include "platform/report/Report.h"

#include <QDialog>
#include <functional>

class QPushButton;
class ReportPreview;

// The data sheet on screen before it goes to paper: its pages at the width of the window, paged
// through by scrolling, with a button that prints it as the print settings would.
class frmPrintPreview : public QDialog
{
    Q_OBJECT
public:
    explicit frmPrintPreview(QWidget *parent = nullptr);
    ~frmPrintPreview() override;

    // The report to show; set before Load.
    void setReport(const ReportPtr &report) { m_report = report; }
    ReportPtr report() const { return m_report; }
    // The name the PDF file is proposed under when there is no printer.
    void setDesignation(const QString &designation) { m_designation = designation; }

    // Shows the report; a report that cannot be shown is reported in a message box and the
    // window stays empty.
    void Load();
    // Shows the window modally. Tests replace the modal run; an empty function restores it.
    void showModal();
    static void setPresenter(std::function<void(frmPrintPreview &)> presenter);

    void cmdPrint_Click();

    ReportPreview *crViewer() const { return m_crViewer; }
    QPushButton *cmdPrint() const { return m_cmdPrint; }
    QPushButton *cmdClose() const { return m_cmdClose; }

private:
    ReportPtr m_report;
    QString m_designation;
    ReportPreview *m_crViewer = nullptr;
    QPushButton *m_cmdPrint = nullptr;
    QPushButton *m_cmdClose = nullptr;
};
