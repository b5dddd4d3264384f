#pragma once

#include <QString>
#include <QStringList>

class QPrinter;

// What the pages ask of the user through the platform's standard windows: message boxes, file
// and folder choice, the printer, and the busy pointer. One instance serves the process; tests
// install their own (ScriptedUiServices) so that nothing modal ever waits for a user.
class UiServices
{
public:
    // Message box styles: buttons + icon (+ default button), as the pages write them.
    enum Style : int {
        vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
        vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
        vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512
    };
    // Answers of a message box.
    enum Answer : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

    struct FileRequest
    {
        QString title;
        QString folder;           // where the dialog starts
        QString fileName;         // proposed name
        QString filter;           // "Analysen (*.anl);;All (*)"; see filterFromPipes
        QString defaultSuffix;    // appended when the user types none
        bool confirmOverwrite = true;
    };

    virtual ~UiServices();

    // An empty title shows the application's title.
    virtual int MsgBox(const QString &prompt, int style = vbOKOnly, const QString &title = QString()) = 0;
    // The chosen file, or "" when the user cancelled.
    virtual QString GetOpenFileName(const FileRequest &request) = 0;
    virtual QString GetSaveFileName(const FileRequest &request) = 0;
    // The chosen folder, or "" when the user cancelled.
    virtual QString BrowseForFolder(const QString &title, const QString &startFolder) = 0;
    virtual QStringList PrinterNames() = 0;
    virtual QString DefaultPrinterName() = 0;
    // The printer set-up window on `printer`; false when the user cancelled.
    virtual bool ChoosePrinter(QPrinter &printer) = 0;
    // The busy pointer is a setting, not a count: one SetBusy(false) ends any number of
    // SetBusy(true).
    virtual void SetBusy(bool busy) = 0;
    virtual bool IsBusy() const = 0;

    static UiServices &instance();
    // Installs the services every later call uses; nullptr goes back to the standard ones.
    // Returns the services installed before. The caller keeps ownership.
    static UiServices *install(UiServices *services);
    static QString applicationTitle();
    // The width a window needs to show `title` whole beside the buttons of its title bar.
    static int titleBarWidth(const QString &title);
    // "Analysen (*.anl)|*.anl|" (description|patterns pairs) in the form the file dialogs take.
    static QString filterFromPipes(const QString &pipes);
};

// The busy pointer for a scope, taken back on every way out.
class BusyPointer
{
public:
    BusyPointer() { UiServices::instance().SetBusy(true); }
    ~BusyPointer() { UiServices::instance().SetBusy(false); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

// Shorthand for UiServices::instance().MsgBox.
int MsgBox(const QString &prompt, int style = UiServices::vbOKOnly, const QString &title = QString());
