#pragma once

#include "platform/widgets/UiServices.h"

// The standard services: Qt's message box, file, folder and print dialogs, and the application's
// override cursor as the busy pointer.
class QtUiServices : public UiServices
{
public:
    ~QtUiServices() override;

    int MsgBox(const QString &prompt, int style, const QString &title) override;
    QString GetOpenFileName(const FileRequest &request) override;
    QString GetSaveFileName(const FileRequest &request) override;
    QString BrowseForFolder(const QString &title, const QString &startFolder) override;
    QStringList PrinterNames() override;
    QString DefaultPrinterName() override;
    bool ChoosePrinter(QPrinter &printer) override;
    void SetBusy(bool busy) override;
    bool IsBusy() const override;

private:
    bool m_busy = false;
};
