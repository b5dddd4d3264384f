#include "platform/widgets/ScriptedUiServices.h"


int ScriptedUiServices::firstButton(int style)
{
    switch (style & 0x0F) {
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNoCancel:
    case vbYesNo: return vbYes;
    case vbRetryCancel: return vbRetry;
    default: return vbOK;
    }
}

int ScriptedUiServices::MsgBox(const QString &prompt, int style, const QString &title)
{
    Message m;
    m.prompt = prompt;
    m.style = style;
    m.title = title;
    m.shownTitle = title.isEmpty() ? applicationTitle() : title;
    m.answer = msgBoxAnswers.isEmpty() ? firstButton(style) : msgBoxAnswers.dequeue();
    if (whileMessageShown)
        whileMessageShown(m);
    messages << m;
    return m.answer;
}

QString ScriptedUiServices::GetOpenFileName(const FileRequest &request)
{
    fileCalls << FileCall{false, request};
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

QString ScriptedUiServices::GetSaveFileName(const FileRequest &request)
{
    fileCalls << FileCall{true, request};
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

QString ScriptedUiServices::BrowseForFolder(const QString &, const QString &startFolder)
{
    folderCalls << startFolder;
    return folderAnswers.isEmpty() ? QString() : folderAnswers.dequeue();
}

bool ScriptedUiServices::ChoosePrinter(QPrinter &)
{
    ++choosePrinterCalls;
    return choosePrinterAnswer;
}

void ScriptedUiServices::SetBusy(bool b)
{
    busyCalls << b;
    busy = b;
}
