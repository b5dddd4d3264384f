#include "app/shell/ErrorReport.h"
#include "app/shell/ShowError.h"
#include "app/shell/frmError.h"
#include "objects/connection/Application.h"
#include "objects/connection/Error.h"
#include "platform/common/LocalSettings.h"
#include "platform/widgets/ScriptedUiServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TestErrorWindow : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settingsDir;
    ScriptedUiServices m_ui;
    UiServices *m_before = nullptr;

    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    struct Shown
    {
        QString title, modul, procedure, number, description, saveCaption, okCaption;
        QStringList labels;
    };
    static Shown capture(frmError &w)
    {
        Shown s;
        s.title = w.windowTitle();
        s.modul = w.txtError(0)->text();
        s.procedure = w.txtError(1)->text();
        s.number = w.txtError(2)->text();
        s.description = w.txtError(3)->text();
        s.saveCaption = w.cmdSpeichern()->text();
        s.okCaption = w.cmdOk()->text();
        for (int i = 0; i < 4; ++i)
            s.labels << w.findChild<QLabel *>(QStringLiteral("Label1(%1)").arg(i))->text();
        return s;
    }

private slots:
    void initTestCase()
    {
        LocalSettings::setDataFolder(m_settingsDir.path());
        m_before = UiServices::install(&m_ui);
        frmError::setVersionSource([] { return qMakePair(QStringLiteral("6.01.0000"), QStringLiteral("6.00.0003")); });
    }
    void cleanupTestCase()
    {
        setErrorWindowPresenter({});
        frmError::setVersionSource({});
        UiServices::install(m_before);
        LocalSettings::setDataFolder(QString());
    }
    void init()
    {
        m_ui.messages.clear();
        m_ui.fileCalls.clear();
        m_ui.fileAnswers.clear();
        m_ui.busyCalls.clear();
        LocalSettings::instance().setLanguage(0);
    }

    void showErrorFillsTheWindow_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("save");
        QTest::newRow("german") << 0 << "&Speichern";
        QTest::newRow("french") << 1 << "&Mémoriser";
        QTest::newRow("english") << 2 << "&Save";
        QTest::newRow("own language") << 3 << "&Save";
    }
    void showErrorFillsTheWindow()
    {
        QFETCH(int, language);
        QFETCH(QString, save);
        LocalSettings::instance().setLanguage(language);
        m_ui.busy = true;
        QList<Shown> shown;
        setErrorWindowPresenter([&](frmError &w) { shown << capture(w); });
        ShowError(QStringLiteral("frmMain"), QStringLiteral("ActivateMaterial"), -2147217900,
                  QStringLiteral("Zeile 1\nZeile 2"));
        setErrorWindowPresenter({});
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].title, QStringLiteral("Quarvik 2010 - Error"));
        QCOMPARE(shown[0].modul, QStringLiteral("frmMain"));
        QCOMPARE(shown[0].procedure, QStringLiteral("ActivateMaterial"));
        QCOMPARE(shown[0].number, QStringLiteral("-2147217900"));
        QCOMPARE(shown[0].description, QStringLiteral("Zeile 1\nZeile 2"));
        QCOMPARE(shown[0].okCaption, QStringLiteral("&Ok"));
        QCOMPARE(shown[0].saveCaption, save);
        QCOMPARE(shown[0].labels, (QStringList{QStringLiteral("Modul"), QStringLiteral("Procedur"),
                                               QStringLiteral("Number"), QStringLiteral("Description")}));
        // The busy pointer a failing caller left on is taken back before the window shows.
        QVERIFY(!m_ui.busy);
    }

    void libraryRecordIsShownAsItCame()
    {
        Error err;
        err.fill(3044, QStringLiteral("Pfad ungültig"), QStringLiteral("Connection"), QStringLiteral("connectDB"));
        QList<Shown> shown;
        setErrorWindowPresenter([&](frmError &w) { shown << capture(w); });
        ShowError(err);
        ShowError(QStringLiteral("Allgemein"), QStringLiteral("fillCombo"), 13, QStringLiteral("Type mismatch"));
        setErrorWindowPresenter({});
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].modul, QStringLiteral("Connection"));
        QCOMPARE(shown[0].procedure, QStringLiteral("connectDB"));
        QCOMPARE(shown[0].number, QStringLiteral("3044"));
        QCOMPARE(shown[0].description, QStringLiteral("Pfad ungültig"));
        QCOMPARE(shown[1].modul, QStringLiteral("Allgemein"));
    }

    // One damaged table fails every part of a page, and every key typed, alike: one window for the
    // failure; another failure gets its own.
    void sameFailureIsShownOnce()
    {
        QList<Shown> shown;
        bool again = true;
        setErrorWindowPresenter([&](frmError &w) {
            shown << capture(w);
            // Failing again while its window is open changes nothing either.
            if (again)
                ShowError(QStringLiteral("PropertyManager"), QStringLiteral("GetProperties"), 3343,
                      QStringLiteral("no such table: tabMechanik"));
        });
        for (const char *procedure : {"GetProperties", "GetPropertyFootnotes", "GetPropertyStandards"})
            ShowError(QStringLiteral("PropertyManager"), QString::fromLatin1(procedure), 3343,
                      QStringLiteral("no such table: tabMechanik"));
        ShowError(QStringLiteral("MaterialManager"), QStringLiteral("GetMaterials"), 3343,
                  QStringLiteral("database disk image is malformed"));
        for (int key = 0; key < 5; ++key) {
            ShowError(QStringLiteral("MaterialManager"), QStringLiteral("GetMaterials"), 3343,
                      QStringLiteral("database disk image is malformed"));
            ShowError(QStringLiteral("PropertyManager"), QStringLiteral("GetProperties"), 3343,
                      QStringLiteral("no such table: tabMechanik"));
        }
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].description, QStringLiteral("no such table: tabMechanik"));
        QCOMPARE(shown[1].description, QStringLiteral("database disk image is malformed"));
        // Return is a new request: its failure is the user's news again.
        again = false;
        QLineEdit box;
        QTest::keyClick(&box, Qt::Key_Return);
        ShowError(QStringLiteral("MaterialManager"), QStringLiteral("GetMaterials"), 3343,
                  QStringLiteral("database disk image is malformed"));
        setErrorWindowPresenter({});
        QCOMPARE(shown.size(), 3);
    }

    void programVersion_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("text");
        QTest::newRow("1.0.12") << 1 << 0 << 12 << "1.0000.0012";
        QTest::newRow("6.1.0") << 6 << 1 << 0 << "6.0001.0000";
        QTest::newRow("two-digit major") << 12 << 345 << 6789 << "12.0345.6789";
    }
    void programVersion()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, text);
        QCOMPARE(ErrorReport::programVersion(major, minor, revision), text);
    }

    void savedReportIsExactText_data()
    {
        QTest::addColumn<qint32>("number");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QByteArray>("numberLine");
        QTest::addColumn<QByteArray>("descriptionLine");
        QTest::newRow("negative number, umlaut") << -3044 << QStringLiteral("Datei ungültig")
                                                 << QByteArray("Number:            -3044")
                                                 << QByteArray("Description:       Datei ung\xC3\xBCltig");
        QTest::newRow("empty description") << 91 << QString() << QByteArray("Number:            91")
                                           << QByteArray("Description:       ");
    }
    void savedReportIsExactText()
    {
        QFETCH(qint32, number);
        QFETCH(QString, description);
        QFETCH(QByteArray, numberLine);
        QFETCH(QByteArray, descriptionLine);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/report.txt");
        {
            // An existing report is replaced without a question, and nothing of it stays.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(2000, 'x'));
        }
        m_ui.fileAnswers << path;
        frmError w;
        w.setModul(QStringLiteral("MaterialDisplayInfo"));
        w.setProdedure(QStringLiteral("showData"));
        w.setNumber(number);
        w.setDescription(description);
        w.show();
        QTest::mouseClick(w.cmdSpeichern(), Qt::LeftButton);

        QCOMPARE(m_ui.fileCalls.size(), 1);
        const UiServices::FileRequest &request = m_ui.fileCalls[0].request;
        QVERIFY(m_ui.fileCalls[0].save);
        QCOMPARE(request.title, QStringLiteral("Save Error"));
        QCOMPARE(request.folder, QCoreApplication::applicationDirPath());
        QCOMPARE(request.fileName, QString());
        QCOMPARE(request.filter, QStringLiteral("Error (*.txt)"));
        QVERIFY(!request.confirmOverwrite);

        const QByteArray expected = "Quarvik 2010\r\n"
                                    "===================\r\n"
                                    "\r\n"
                                    "\r\n"
                                    "Programm Version:  "
                                    + ErrorReport::currentProgramVersion().toUtf8()
                                    + "\r\n"
                                      "Objects Version:  6.01.0000\r\n"
                                      "Service Version: 6.00.0003\r\n"
                                      "\r\n"
                                      "Modul:             MaterialDisplayInfo\r\n"
                                      "Procedure:         showData\r\n"
                                    + numberLine + "\r\n" + descriptionLine + "\r\n";
        QCOMPARE(readAll(path), expected);
        QVERIFY(m_ui.messages.isEmpty());
    }

    void reportTakesWhatTheWindowShowsNow()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/edited.txt");
        m_ui.fileAnswers << path;
        frmError w;
        w.setModul(QStringLiteral("frmMain"));
        w.setProdedure(QStringLiteral("PrintMaterial"));
        w.setNumber(5);
        w.setDescription(QStringLiteral("before"));
        w.txtError(3)->setText(QStringLiteral("after the user's note"));
        QVERIFY(w.saveReport());
        QVERIFY(readAll(path).endsWith("Description:       after the user's note\r\n"));
        QCOMPARE(readAll(path).count("\r\n"), 12);
    }

    void reportNamesTheLibraryVersions()
    {
        frmError::setVersionSource({});
        Application application;
        const ErrorReport::Content content = frmError().reportContent();
        frmError::setVersionSource([] { return qMakePair(QStringLiteral("6.01.0000"), QStringLiteral("6.00.0003")); });
        QCOMPARE(content.objectsVersion, application.Version());
        QCOMPARE(content.serviceVersion, application.ServiceVersion());
        QVERIFY(!content.objectsVersion.isEmpty());
    }

    void cancelledSaveWritesNothing()
    {
        QTemporaryDir dir;
        frmError w;
        QVERIFY(!w.saveReport());
        QCOMPARE(m_ui.fileCalls.size(), 1);
        QVERIFY(QDir(dir.path()).isEmpty());
        QVERIFY(m_ui.messages.isEmpty());
    }

    void unwritableReportIsReported()
    {
        LocalSettings::instance().setLanguage(2);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/no such folder/report.txt");
        m_ui.fileAnswers << path;
        frmError w;
        w.setNumber(1);
        QVERIFY(!w.saveReport());
        QVERIFY(!QFile::exists(path));
        QCOMPARE(m_ui.messages.size(), 1);
        QVERIFY(m_ui.messages[0].prompt.startsWith(QStringLiteral("The error report could not be saved:\n") + path));
        QCOMPARE(m_ui.messages[0].style, int(UiServices::vbExclamation));
    }

    void okClosesTheWindow()
    {
        frmError w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.cmdOk(), Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(TestErrorWindow)
#include "tst_errorwindow.moc"
