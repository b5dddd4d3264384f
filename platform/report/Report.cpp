#include "platform/report/Report.h"

#include "platform/core/Failure.h"
#include "platform/core/SafeFile.h"
#include "platform/dao/Database.h"
#include "platform/report/ReportBinder.h"
#include "platform/report/ReportPainter.h"

#include <QBuffer>
#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace {

ReportPageSetup setupOf(const QPageLayout &layout)
{
    const QRectF full = layout.fullRect(QPageLayout::Point);
    ReportPageSetup setup;
    setup.width = full.width() * 20;
    setup.height = full.height() * 20;
    return setup;
}

} // namespace

ReportPtr Report::OpenReport(const QString &path)
{
    auto definition = std::make_shared<const ReportDefinition>(ReportDefinition::load(path));
    const QString folder = QFileInfo(path).absolutePath() + QLatin1Char('/');
    const QString location = definition->database.isEmpty() ? QString() : folder + definition->database;

    ReportPtr report(new Report());
    report->m_name = definition->title;
    report->m_definition = definition;
    for (const QString &table : definition->mainTables())
        report->m_database.add(std::make_shared<ReportTable>(table, location));
    for (const ReportSection &section : definition->sections) {
        if (!section.subreport)
            continue;
        ReportPtr sub(new Report());
        sub->m_name = section.name;
        sub->m_definition = definition;
        for (const QString &table : section.tables())
            sub->m_database.add(std::make_shared<ReportTable>(table, location));
        report->m_subreports << sub;
    }
    return report;
}

ReportPtr Report::OpenSubreport(const QString &name)
{
    for (const ReportPtr &sub : std::as_const(m_subreports)) {
        if (sub->Name() == name)
            return sub;
    }
    throw Failure(Failure::SubscriptOutOfRange, QStringLiteral("Invalid subreport name: %1").arg(name),
                  QStringLiteral("Report"), QStringLiteral("OpenSubreport"));
}

QString Report::locationOf(const QString &table) const
{
    if (const ReportTablePtr t = m_database.find(table))
        return t->Location();
    for (const ReportPtr &sub : m_subreports) {
        if (const ReportTablePtr t = sub->m_database.find(table))
            return t->Location();
    }
    throw Failure(Failure::ItemNotFound, QStringLiteral("The report has no table %1").arg(table),
                  QStringLiteral("Report"), QStringLiteral("Content"));
}

const ReportContent &Report::Content()
{
    if (!m_content) {
        QHash<QString, DatabasePtr> open;
        auto reader = [&](const QString &table) -> RecordsetPtr {
            const QString location = locationOf(table);
            if (location.isEmpty())
                throw Failure(Failure::CouldNotFindFile,
                              QStringLiteral("The table %1 has no data source").arg(table), QStringLiteral("Report"),
                              QStringLiteral("Content"));
            DatabasePtr &db = open[location];
            if (!db)
                db = Database::open(location, false, true);
            // Table names come from the design, which only admits plain identifiers.
            return db->OpenRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
        };
        try {
            m_content = ReportBinder::bind(*m_definition, reader, QDate::currentDate());
        } catch (...) {
            for (const DatabasePtr &db : std::as_const(open)) {
                if (db)
                    db->Close();
            }
            throw;
        }
        for (const DatabasePtr &db : std::as_const(open))
            db->Close();
    }
    return *m_content;
}

void Report::Refresh()
{
    m_content.reset();
}

QList<ReportPage> Report::Pages(const ReportPageSetup &setup)
{
    return ReportLayout::layout(Content(), setup);
}

void Report::Render(QPagedPaintDevice &device)
{
    const QList<ReportPage> pages = Pages(setupOf(device.pageLayout()));
    QPainter painter;
    if (!painter.begin(&device))
        throw Failure(Failure::FileAccessError, QStringLiteral("The output device cannot be painted on"),
                      QStringLiteral("Report"), QStringLiteral("Render"));
    const double sx = device.logicalDpiX() / 1440.0;
    const double sy = device.logicalDpiY() / 1440.0;
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0)
            device.newPage();
        painter.save();
        painter.scale(sx, sy);
        ReportPainter::paint(painter, pages.at(i));
        painter.restore();
    }
    painter.end();
}

void Report::PrintOut(QPrinter &printer)
{
    // Our layout keeps its own margins; the paper's whole area is ours.
    printer.setFullPage(true);
    if (!m_name.isEmpty() && printer.docName().isEmpty())
        printer.setDocName(m_name);
    Render(printer);
}

void Report::ExportPdf(const QString &path)
{
    const ReportContent &content = Content();
    // Made in memory and written beside the file, then renamed into place (never through a link).
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("Quarvik 2010"));
        QString title = content.title;
        if (!content.designation.isEmpty())
            title += QStringLiteral(" - ") + content.designation;
        writer.setTitle(title);
        Render(writer);
    }
    if (!SafeFile::write(path, file.data()))
        throw Failure(Failure::FileAccessError, QStringLiteral("Path/File access error: %1").arg(path),
                      QStringLiteral("Report"), QStringLiteral("ExportPdf"));
}
