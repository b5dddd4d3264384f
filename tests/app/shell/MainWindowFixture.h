#pragma once

#include "app/shell/Deklarationen.h"
#include "app/shell/Favorite.h"
#include "app/shell/ModalDialog.h"
#include "app/shell/ShowError.h"
#include "app/shell/frmError.h"
#include "app/shell/frmMain.h"
#include "platform/common/LocalSettings.h"
#include "platform/dao/Workspace.h"
#include "platform/widgets/ListBar.h"
#include "platform/widgets/ScriptedUiServices.h"
#include "tools/DataFolderBuilder.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// A main window on a fresh copy of the sample data folder, with scripted message boxes and file
// dialogs, recorded error windows and dialogs, and the favourites in a file of the copy.
class MainWindowFixture
{
public:
    struct ShownError
    {
        QString modul;
        QString procedure;
        QString description;
    };

    // The sample catalogue is built once per run.
    static QString sampleFolder()
    {
        static QTemporaryDir dir;
        static bool built = false;
        if (!built) {
            DataFolderBuilder::Options options;
            QString error;
            if (!DataFolderBuilder::build(QStringLiteral(QUARVIK_SOURCE_DIR "/data"), dir.path() + QLatin1Char('/'),
                                          options, &error))
                qFatal("sample data folder: %s", qPrintable(error));
            built = true;
        }
        return dir.path() + QLatin1Char('/');
    }

    static bool copyFolder(const QString &from, const QString &to)
    {
        QDir().mkpath(to);
        for (const QFileInfo &fi : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString target = to + fi.fileName();
            if (fi.isDir() ? !copyFolder(fi.filePath() + QLatin1Char('/'), target + QLatin1Char('/'))
                           : !QFile::copy(fi.filePath(), target))
                return false;
        }
        return true;
    }

    bool init()
    {
        dir = std::make_unique<QTemporaryDir>();
        folder = dir->path() + QLatin1Char('/');
        if (!copyFolder(sampleFolder(), folder))
            return false;
        setSetting(QStringLiteral("StartCounter"), 1);
        Engine::setSystemDB(folder + QStringLiteral("QV2010.LG"));
        ui = ScriptedUiServices();
        scope = std::make_unique<ScriptedUiServices::Scope>(ui);
        errors.clear();
        dialogs.clear();
        setErrorWindowPresenter([this](frmError &w) {
            errors << ShownError{w.txtError(0)->text(), w.txtError(1)->text(), w.txtError(3)->text()};
        });
        setModalPresenter([this](QDialog &d) {
            dialogs << QString::fromLatin1(d.metaObject()->className());
            return onDialog ? onDialog(d) : int(QDialog::Rejected);
        });
        FavoriteStore::setDefaultFile(folder + QStringLiteral("favorites.ini"));
        return true;
    }

    void cleanup()
    {
        frm.reset();
        setErrorWindowPresenter(nullptr);
        setModalPresenter(nullptr);
        onDialog = nullptr;
        scope.reset();
        LocalSettings::setDataFolder(QString());
        FavoriteStore::setDefaultFile(QString());
        gLanguage.reset();
        gMaterialList.reset();
    }

    void setSetting(const QString &key, const QVariant &value)
    {
        QSettings ini(folder + QStringLiteral("Quarv2010.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Settings/") + key, value);
        ini.sync();
        LocalSettings::setDataFolder(folder);
    }

    void load(PageFactory *factory)
    {
        frm = std::make_unique<frmMain>(factory);
        frm->Load();
    }

    // 1.4301 as the designation list hands it on.
    static ActivatedMaterial steel14301()
    {
        ActivatedMaterial am;
        am.IdSteel = QStringLiteral("1");
        am.IdDesignation = QStringLiteral("10");
        am.idDesignationCountry = QStringLiteral("1");
        am.Designation = QStringLiteral("1.4301");
        am.DesignationType = QStringLiteral("W");
        return am;
    }

    ListBarItem *item(const QString &key) const { return frm->SSListBar1()->Item(key); }

    QStringList messages() const
    {
        QStringList out;
        for (const auto &m : ui.messages)
            out << m.prompt;
        return out;
    }

    std::unique_ptr<QTemporaryDir> dir;
    QString folder;
    ScriptedUiServices ui;
    std::unique_ptr<ScriptedUiServices::Scope> scope;
    QList<ShownError> errors;
    QStringList dialogs;
    // Works a dialog the window opens; its result is the dialog's. Unset: the dialog is cancelled.
    std::function<int(QDialog &)> onDialog;
    std::unique_ptr<frmMain> frm;
};
