#pragma once

#include "platform/report/Report.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class ReportPreview;

// The data sheet on screen before it goes to paper: it opens fitted to the width of the window;
// the user pages forward and back ("page n of m"), zooms in and out or fits it to the width again,
// and prints it as the print settings would. The title names the steel.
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
    QPushButton *cmdPreviousPage() const { return m_cmdPrevious; }
    QPushButton *cmdNextPage() const { return m_cmdNext; }
    QPushButton *cmdZoomIn() const { return m_cmdZoomIn; }
    QPushButton *cmdZoomOut() const { return m_cmdZoomOut; }
    QPushButton *cmdFitWidth() const { return m_cmdFitWidth; }
    QLabel *lblPage() const { return m_lblPage; }
    // The page itself, where the focus stands when the window opens: Page Down and Page Up page,
    // Home and End go to the first and the last page, Ctrl++ and Ctrl+- zoom. Enter prints nothing.
    QWidget *pageView() const { return m_pageView; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPage();
    void goToPage(int page);
    // Zoomed in or out, the left edge of the text stays in view.
    void zoom(bool in);

    ReportPtr m_report;
    QString m_designation;
    ReportPreview *m_crViewer = nullptr;
    QPushButton *m_cmdPrint = nullptr;
    QPushButton *m_cmdClose = nullptr;
    QPushButton *m_cmdPrevious = nullptr;
    QPushButton *m_cmdNext = nullptr;
    QPushButton *m_cmdZoomIn = nullptr;
    QPushButton *m_cmdZoomOut = nullptr;
    QPushButton *m_cmdFitWidth = nullptr;
    QLabel *m_lblPage = nullptr;
    QWidget *m_pageView = nullptr;
};
