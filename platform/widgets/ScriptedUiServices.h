#pragma once

#include "platform/widgets/UiServices.h"

#include <QList>
#include <QQueue>

#include <functional>

// Services for tests: every call is recorded, and the answers come from queues filled ahead.
// Nothing is shown. With an empty queue a message box answers its first button, a file or
// folder dialog answers "" (cancelled), the printer set-up answers choosePrinterAnswer.
// Install it for a scope with ScriptedUiServices::Scope.
class ScriptedUiServices : public UiServices
{
public:
    struct Message
    {
        QString prompt;
        int style = 0;
        QString title;          // as given
        QString shownTitle;     // what the box would show
        int answer = 0;
    };
    struct FileCall
    {
        bool save = false;
        FileRequest request;
    };

    class Scope
    {
    public:
        explicit Scope(UiServices &services) : m_before(UiServices::install(&services)) {}
        ~Scope() { UiServices::install(m_before); }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
    private:
        UiServices *m_before;
    };

    int MsgBox(const QString &prompt, int style, const QString &title) override;
    QString GetOpenFileName(const FileRequest &request) override;
    QString GetSaveFileName(const FileRequest &request) override;
    QString BrowseForFolder(const QString &title, const QString &startFolder) override;
    QStringList PrinterNames() override { return printerNames; }
    QString DefaultPrinterName() override { return defaultPrinter; }
    bool ChoosePrinter(QPrinter &printer) override;
    void SetBusy(bool busy) override;
    bool IsBusy() const override { return busy; }

    // The answer a message box of this style gives when no answer is queued.
    static int firstButton(int style);

    // Scripted answers
    QQueue<int> msgBoxAnswers;
    QQueue<QString> fileAnswers;
    QQueue<QString> folderAnswers;
    QStringList printerNames;
    QString defaultPrinter;
    bool choosePrinterAnswer = false;
    // Runs while a message box is up, before it answers: what the program holds while it asks
    // (a print run's database) can be looked at.
    std::function<void(const Message &)> whileMessageShown;

    // Record
    QList<Message> messages;
    QList<FileCall> fileCalls;
    QStringList folderCalls;            // the start folders
    int choosePrinterCalls = 0;
    QList<bool> busyCalls;
    bool busy = false;
};
