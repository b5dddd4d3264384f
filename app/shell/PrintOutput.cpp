#include "app/shell/PrintOutput.h"

#include "app/shell/Allgemein.h"
#include "app/shell/Deklarationen.h"
#include "app/shell/ExportFolder.h"
#include "platform/common/LanguageClass.h"
#include "platform/core/Failure.h"
#include "platform/report/Report.h"
#include "platform/widgets/UiServices.h"

#include <QDir>
#include <QPrinter>
#include <QRegularExpression>

namespace PrintOutput {

QString text(qint32 number)
{
    return gLanguage ? gLanguage->Text(number) : QString();
}

bool printerUsable(const QString &name, const QStringList &installed)
{
    return !name.isEmpty() && installed.contains(name);
}

QString pdfFileName(const QString &designation)
{
    static const QRegularExpression unsafe(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f])"));
    QString name = designation.trimmed();
    name.replace(unsafe, QStringLiteral("_"));
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QStringLiteral("Datenblatt"));
    return name + QStringLiteral(".pdf");
}

namespace {

Outcome savePdf(Report &report, const QString &designation)
{
    UiServices &ui = UiServices::instance();
    const int answer = ui.MsgBox(text(NoPrinterOfferPdf), UiServices::vbYesNo | UiServices::vbQuestion);
    if (answer != UiServices::vbYes)
        return Outcome::Cancelled;
    UiServices::FileRequest request;
    request.title = text(SavePdfTitle);
    request.folder = exportFolder();
    request.fileName = pdfFileName(designation);
    request.filter = text(PdfFiles) + QStringLiteral(" (*.pdf)");
    request.defaultSuffix = QStringLiteral("pdf");
    const QString path = ui.GetSaveFileName(request);
    if (path.isEmpty())
        return Outcome::Cancelled;
    {
        const BusyPointer busy;
        report.ExportPdf(path);
    }
    // The user chose the name in a dialog that has closed: the sheet did not go to paper, so the
    // file is named where it can be found.
    ui.MsgBox(text(PdfSavedAt).replace(QStringLiteral("%1"), QDir::toNativeSeparators(path)), UiServices::vbInformation);
    return Outcome::SavedAsPdf;
}

} // namespace

Outcome PrintOrSavePdf(Report &report, const QString &designation)
{
    UiServices &ui = UiServices::instance();
    const QString name = Allgemein::CurrentPrinterName();
    if (!printerUsable(name, ui.PrinterNames()))
        return savePdf(report, designation);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(name);
    // Qt keeps its own choice when it does not know the name: that printer cannot be used.
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat || printer.printerName() != name)
        return savePdf(report, designation);
    {
        const BusyPointer busy;
        report.PrintOut(printer);
    }
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        throw Failure(482, QStringLiteral("Printer error: %1").arg(name), QStringLiteral("PrintOutput"),
                      QStringLiteral("PrintOrSavePdf"));
    return Outcome::Printed;
}

} // namespace PrintOutput
