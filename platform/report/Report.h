#pragma once

#include "platform/report/ReportContent.h"
#include "platform/report/ReportDatabase.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportLayout.h"

#include <QString>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QPrinter;

// A report opened from its design file: its tables (and those of each subreport) can be pointed
// at a data source; the data are read when the report is first printed, exported or shown, and
// kept until Refresh. Every failure (missing design, section, data file, or an output that
// cannot be written) throws Failure to the caller.
class Report
{
public:
    // The design file; fails with 53 when it is missing and 5 when it is no report design.
    static std::shared_ptr<Report> OpenReport(const QString &path);

    QString Name() const { return m_name; }
    const ReportDefinition &Definition() const { return *m_definition; }
    // The tables of this report (the main report: those of its own sections and header).
    ReportDatabase &Database() { return m_database; }
    // A named subreport of the main report; fails with 9 when the design has no such subreport.
    std::shared_ptr<Report> OpenSubreport(const QString &name);

    // Reads the data (once); throws when a data file cannot be read.
    const ReportContent &Content();
    // Forgets the data read, so that the next output reads them again.
    void Refresh();
    // Pages laid out on the given paper.
    QList<ReportPage> Pages(const ReportPageSetup &setup = ReportPageSetup());
    int PageCount(const ReportPageSetup &setup = ReportPageSetup()) { return int(Pages(setup).size()); }

    // Prints onto the printer's paper (used for printing and for the preview).
    void PrintOut(QPrinter &printer);
    // Writes the report as PDF on A4, complete or not at all.
    void ExportPdf(const QString &path);
    // Paints every page onto a paged device whose page layout is already set.
    void Render(QPagedPaintDevice &device);

private:
    Report() = default;
    QString locationOf(const QString &table) const;

    QString m_name;
    std::shared_ptr<const ReportDefinition> m_definition;
    ReportDatabase m_database;
    QList<std::shared_ptr<Report>> m_subreports;
    std::optional<ReportContent> m_content;
};

using ReportPtr = std::shared_ptr<Report>;
