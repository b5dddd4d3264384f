#pragma once

#include <QString>
#include <QStringList>

class Report;

// Sending a data sheet to the program's printer. Printing never ends silently: without an
// installed printer, or with one that cannot be used, the user is offered a PDF file instead.
namespace PrintOutput {

enum class Outcome { Printed, SavedAsPdf, Cancelled };

// The numbered texts of printing, in the interface language.
enum Text : qint32 {
    NoPrinterOfferPdf = 121,
    SavePdfTitle = 122,
    PdfFiles = 123,
    NoPrinterInstalled = 124,
    PdfSavedAt = 2650,
};
QString text(qint32 number);

// A printer name the program can print on: not empty and among the installed printers.
bool printerUsable(const QString &name, const QStringList &installed);
// A file name from the designation of the sheet: characters a file name cannot hold become "_".
QString pdfFileName(const QString &designation);

// Prints the report on the program's printer, or writes it as a PDF file the user chooses when
// there is no usable printer. A failing printer or file throws Failure.
Outcome PrintOrSavePdf(Report &report, const QString &designation);

} // namespace PrintOutput
