#include "app/shell/frmError.h"

#include "objects/connection/Application.h"
#include "platform/common/LocalSettings.h"
#include "platform/common/SystemToolsGui.h"
#include "platform/core/Languages.h"
#include "platform/widgets/UiServices.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

frmError::VersionSource &versionSource()
{
    static frmError::VersionSource source;
    return source;
}

QPair<QString, QString> libraryVersions()
{
    if (versionSource())
        return versionSource()();
    // A fresh entry object, only for its version texts; what it reports goes nowhere.
    Application application;
    return {application.Version(), application.ServiceVersion()};
}

QString notWrittenText(qint32 language, const QString &path, const QString &reason)
{
    QString text;
    switch (language) {
    case German:
        text = QStringLiteral("Der Fehlerbericht konnte nicht gespeichert werden:");
        break;
    case French:
        text = QStringLiteral("Le rapport d'erreur n'a pas pu être enregistré :");
        break;
    default:
        text = QStringLiteral("The error report could not be saved:");
        break;
    }
    return text + QStringLiteral("\n") + path + QStringLiteral("\n\n") + reason;
}

} // namespace

frmError::frmError(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmError"));
    const qint32 language = LocalSettings::instance().Language();

    static const char *const captions[4] = {"Modul", "Procedur", "Number", "Description"};
    auto *grid = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        m_label1[i] = new QLabel(QString::fromLatin1(captions[i]), this);
        m_label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        m_txtError[i] = new QLineEdit(this);
        m_txtError[i]->setObjectName(QStringLiteral("txtError(%1)").arg(i));
        m_label1[i]->setBuddy(m_txtError[i]);
        grid->addWidget(m_label1[i], i, 0);
        grid->addWidget(m_txtError[i], i, 1);
    }
    m_cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    m_cmdOk->setObjectName(QStringLiteral("cmdOk"));
    m_cmdOk->setDefault(true);
    m_cmdSpeichern = new QPushButton(saveCaption(language), this);
    m_cmdSpeichern->setObjectName(QStringLiteral("cmdSpeichern"));
    connect(m_cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cmdSpeichern, &QPushButton::clicked, this, &frmError::saveReport);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdSpeichern);
    buttons->addWidget(m_cmdOk);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setMinimumWidth(460);
    setWindowTitle(QStringLiteral("Quarvik 2010 - Error"));
    adjustSize();
    SystemToolsGui::PrepareForm(this);
}

QString frmError::saveCaption(qint32 language)
{
    switch (language) {
    case German:
        return QStringLiteral("&Speichern");
    case French:
        return QStringLiteral("&Mémoriser");
    default:
        return QStringLiteral("&Save");
    }
}

void frmError::setVersionSource(VersionSource source)
{
    versionSource() = std::move(source);
}

void frmError::setModul(const QString &modul)
{
    m_txtError[0]->setText(modul);
}

void frmError::setProdedure(const QString &procedure)
{
    m_txtError[1]->setText(procedure);
}

void frmError::setNumber(qint32 number)
{
    m_txtError[2]->setText(QString::number(number));
}

void frmError::setDescription(const QString &description)
{
    m_txtError[3]->setText(description);
}

ErrorReport::Content frmError::reportContent() const
{
    ErrorReport::Content content;
    content.programVersion = ErrorReport::currentProgramVersion();
    const QPair<QString, QString> versions = libraryVersions();
    content.objectsVersion = versions.first;
    content.serviceVersion = versions.second;
    content.modul = m_txtError[0]->text();
    content.procedure = m_txtError[1]->text();
    content.number = m_txtError[2]->text();
    content.description = m_txtError[3]->text();
    return content;
}

bool frmError::saveReport()
{
    UiServices::FileRequest request;
    request.title = QStringLiteral("Save Error");
    request.folder = QCoreApplication::applicationDirPath();
    request.filter = UiServices::filterFromPipes(QStringLiteral("Error (*.txt)|*.txt|"));
    request.confirmOverwrite = false;
    const QString path = UiServices::instance().GetSaveFileName(request);
    if (path.isEmpty())
        return false;
    QString reason;
    if (ErrorReport::write(path, reportContent(), &reason))
        return true;
    MsgBox(notWrittenText(LocalSettings::instance().Language(), path, reason), UiServices::vbExclamation);
    return false;
}
