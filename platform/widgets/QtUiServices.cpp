#include "platform/widgets/QtUiServices.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

QWidget *owner()
{
    return QApplication::activeWindow();
}

QString startPath(const UiServices::FileRequest &r)
{
    if (r.fileName.isEmpty())
        return r.folder;
    if (r.folder.isEmpty())
        return r.fileName;
    return QDir(r.folder).filePath(r.fileName);
}

}

QtUiServices::~QtUiServices()
{
    if (m_busy && qApp)
        QGuiApplication::restoreOverrideCursor();
}

int QtUiServices::MsgBox(const QString &prompt, int style, const QString &title)
{
    QMessageBox box(owner());
    box.setWindowTitle(title.isEmpty() ? applicationTitle() : title);
    // Prompts carry texts of the data folder: never read as HTML, never a link that opens something.
    box.setTextFormat(Qt::PlainText);
    box.setText(prompt);
    switch (style & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    struct Button { QMessageBox::StandardButton qt; int answer; };
    QList<Button> buttons;
    switch (style & 0x0F) {
    case vbOKCancel: buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore:
        buttons = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo: buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: buttons = {{QMessageBox::Ok, vbOK}}; break;
    }
    QMessageBox::StandardButtons all;
    for (const Button &b : buttons)
        all |= b.qt;
    box.setStandardButtons(all);
    const int defaultIndex = std::min(int(buttons.size()) - 1, (style & 0x300) >> 8);
    box.setDefaultButton(buttons[defaultIndex].qt);
    box.setEscapeButton(buttons.last().qt);
    // A short prompt (a folder) makes a narrow box: it stays wide enough for its title. The box
    // lays itself out anew when its icon or buttons change, so this comes last.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(titleBarWidth(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    const int pressed = box.exec();
    for (const Button &b : buttons)
        if (pressed == b.qt)
            return b.answer;
    return buttons.last().answer;
}

QString QtUiServices::GetOpenFileName(const FileRequest &r)
{
    return QFileDialog::getOpenFileName(owner(), r.title, startPath(r), r.filter);
}

QString QtUiServices::GetSaveFileName(const FileRequest &r)
{
    QFileDialog dialog(owner(), r.title, startPath(r), r.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!r.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(r.defaultSuffix);
    if (!r.confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString QtUiServices::BrowseForFolder(const QString &title, const QString &startFolder)
{
    return QFileDialog::getExistingDirectory(owner(), title, startFolder);
}

QStringList QtUiServices::PrinterNames()
{
    return QPrinterInfo::availablePrinterNames();
}

QString QtUiServices::DefaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName();
}

bool QtUiServices::ChoosePrinter(QPrinter &printer)
{
    QPrintDialog dialog(&printer, owner());
    return dialog.exec() == QDialog::Accepted;
}

void QtUiServices::SetBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

bool QtUiServices::IsBusy() const
{
    return m_busy;
}
