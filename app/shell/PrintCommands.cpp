#include "app/shell/PrintCommands.h"

#include "app/shell/Allgemein.h"
#include "app/shell/Deklarationen.h"
#include "app/shell/PrintOutput.h"
#include "app/shell/ShowError.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmPrintSettings.h"
#include "objects/search/ResultMemory.h"
#include "platform/common/LanguageClass.h"
#include "platform/common/LocalSettings.h"
#include "platform/core/Failure.h"
#include "platform/widgets/UiServices.h"

#include <QPrinter>

namespace {

template <typename F>
void trapped(const char *procedure, F &&body)
{
    try {
        body();
    } catch (const Failure &f) {
        ShowError(QStringLiteral("frmMain"), QString::fromLatin1(procedure), f.Number(), f.Description());
    } catch (const std::exception &e) {
        ShowError(QStringLiteral("frmMain"), QString::fromLatin1(procedure), Failure::InvalidProcedureCall,
                  QString::fromUtf8(e.what()));
    }
    UiServices::instance().SetBusy(false);
}

} // namespace

void PrintCurrentMaterial(frmMain &window)
{
    if (!window.material()) {
        MsgBox(gLanguage ? gLanguage->Text(5) : QString(), UiServices::vbInformation);
        return;
    }
    trapped("PrintMaterial", [&window] {
        frmPrintSettings settings(&window);
        settings.setMaterialClass(window.material());
        settings.setApplication(window.application());
        settings.setDialogLanguage(window.dialogLanguage());
        settings.setDesignation(LocalSettings::instance().LastDesignation());
        settings.Load();
        settings.showModal();
    });
    // The report's pages, pictures and print database are gone with the dialog.
    ResultMemory::handBack();
}

void SetUpPrinter(frmMain &)
{
    trapped("showPrinterSettingsDialog", [] {
        UiServices &ui = UiServices::instance();
        if (ui.PrinterNames().isEmpty()) {
            MsgBox(PrintOutput::text(PrintOutput::NoPrinterInstalled), UiServices::vbInformation);
            return;
        }
        QPrinter printer;
        printer.setPrinterName(Allgemein::CurrentPrinterName());
        if (ui.ChoosePrinter(printer))
            Allgemein::SetDefaultPrinter(printer.printerName());
    });
}
