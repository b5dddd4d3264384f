#include "app/shell/dlgBenutzer.h"
#include "app/shell/dlgInfo.h"
#include "app/shell/dlgSteuerdatei.h"
#include "app/shell/ExportFolder.h"
#include "objects/connection/Application.h"
#include "platform/common/Publisher.h"
#include "tests/app/shell/MainWindowFixture.h"
#include "tests/app/shell/fakes/FakePageFactory.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

class TestShellDialogs : public QObject
{
    Q_OBJECT
private:
    MainWindowFixture f;
    FakePageFactory m_factory;

    // The window on the suppliers of 1.4301, the export's file dialog answered with `file`.
    void onSuppliers(const QString &file)
    {
        f.load(&m_factory);
        f.frm->ActivateMaterial(MainWindowFixture::steel14301());
        f.frm->OpenListItem(f.item(QStringLiteral("LIEFERFIRMEN")));
        f.ui.fileAnswers.enqueue(file);
    }

    static QStringList fileLines(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

private slots:
    void init() { QVERIFY(f.init()); }
    void cleanup() { f.cleanup(); }

    // Two programs on one data folder: the dialog lists both, in the roster's order.
    void connectedUsers()
    {
        // A shared installation: single-user mode opens the databases exclusively.
        f.setSetting(QStringLiteral("InstallMode"), 2);
        f.load(&m_factory);
        Application second;
        QString failure;
        connect(&second, &Application::Error, this, [&](const ErrorPtr &e) { failure = e->Description(); });
        second.OpenConnection(false);
        QVERIFY2(second.LoggedIn(), qPrintable(failure));
        const QStringList roster = f.frm->application()->Users();
        QCOMPARE(roster.size(), 2);
        QStringList listed;
        f.onDialog = [&](QDialog &dialog) {
            const QListWidget *list = static_cast<dlgBenutzer &>(dialog).lstUser();
            for (int i = 0; i < list->count(); ++i)
                listed << list->item(i)->text();
            return int(QDialog::Accepted);
        };
        f.frm->mnuHilfe_Click(1);
        QCOMPARE(listed, roster);
        second.CloseConnection();
    }

    void usersAsGiven()
    {
        dlgBenutzer dialog;
        dialog.setUsers({QStringLiteral("anna"), QStringLiteral("bert"), QStringLiteral("anna")});
        QCOMPARE(dialog.lstUser()->count(), 3);
        QCOMPARE(dialog.lstUser()->item(2)->text(), QStringLiteral("anna"));
        dialog.setUsers({});
        QCOMPARE(dialog.lstUser()->count(), 0);
    }

    void versionText_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("text");
        QTest::newRow("6.2.15") << 6 << 2 << 15 << QStringLiteral("Version 6.02.0015");
        QTest::newRow("10.0.0") << 10 << 0 << 0 << QStringLiteral("Version 10.00.0000");
    }
    void versionText()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, text);
        QCOMPARE(dlgInfo::versionText(major, minor, revision), text);
    }

    // The about box shows the program's version; its system information names the versions and
    // the folders in use.
    void about()
    {
        f.load(&m_factory);
        QString version;
        QString system;
        f.onDialog = [&](QDialog &dialog) {
            if (auto *about = qobject_cast<dlgInfo *>(&dialog)) {
                version = about->lblVersion()->text();
                about->cmdSysinfo()->click();
            } else if (auto *info = qobject_cast<frmSystemInfo *>(&dialog)) {
                system = info->text();
            }
            return int(QDialog::Accepted);
        };
        f.frm->mnuHilfe_Click(0);
        QCOMPARE(f.dialogs, (QStringList{QStringLiteral("dlgInfo"), QStringLiteral("frmSystemInfo")}));
        QCOMPARE(version, dlgInfo::currentVersionText());
        QVERIFY(QRegularExpression(QStringLiteral("^Version \\d{1,2}\\.\\d{2}\\.\\d{4}$")).match(version).hasMatch());
        QVERIFY(system.contains(QLatin1String(qVersion())));
        QVERIFY(system.contains(QStringLiteral("SQLite: 3.")));
        QVERIFY(system.contains(LocalSettings::instance().DataFolder()));
        QVERIFY(f.errors.isEmpty());
    }

    // The about box of each language names the platform the program runs on and the one
    // publisher with its address and numbers, in the words of that language; it speaks of no
    // other system.
    void aboutNamesPlatformAndPublisher_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QStringList>("contact");
        QTest::newRow("German") << 0 << "für den Linux-Desktop"
                                << QStringList{"Telefon +49 40 0000000", "Telefax +49 40 0000001"};
        QTest::newRow("French") << 1 << "pour le bureau Linux" << QStringList{"Tél. +49 40 0000000", "Fax +49 40 0000001"};
        QTest::newRow("English") << 2 << "for the Linux desktop"
                                 << QStringList{"Phone +49 40 0000000", "Fax +49 40 0000001"};
    }
    void aboutNamesPlatformAndPublisher()
    {
        QFETCH(int, language);
        QFETCH(QString, platform);
        QFETCH(QStringList, contact);
        f.setSetting(QStringLiteral("Language"), language);
        dlgInfo about;
        QStringList shown;
        for (int i = 0; i < 14; ++i) {
            if (!about.lblAnzeige(i)->isHidden())
                shown << about.lblAnzeige(i)->text();
        }
        const QString all = shown.join(QLatin1Char('\n'));
        QVERIFY2(shown.contains(platform), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("Qt 6")), qPrintable(all));
        QVERIFY2(!all.contains(QStringLiteral("Windows")), qPrintable(all));
        for (const char *line : {Publisher::Name, Publisher::Street, Publisher::Town, Publisher::WebAddress})
            QVERIFY2(all.contains(QString::fromUtf8(line)), line);
        for (const QString &line : contact)
            QVERIFY2(shown.contains(line), qPrintable(all));
    }

    // From the file menu to the file: the chosen name, the header line and one line per supplier.
    void exportSuppliers()
    {
        const QString file = f.folder + QStringLiteral("suppliers.txt");
        onSuppliers(file);
        bool proposed = false;
        f.onDialog = [&](QDialog &dialog) {
            auto &d = static_cast<dlgSteuerdatei &>(dialog);
            proposed = d.txtFile()->text() == file && d.txtSplitter()->text() == QLatin1String(";")
                && d.chkHeader()->isChecked() && d.txtFile()->isReadOnly();
            d.cmdOk()->click();
            return d.result();
        };
        f.frm->mnuDatei_Click(3);
        QVERIFY(proposed);
        QCOMPARE(f.ui.fileCalls.size(), 1);
        QVERIFY(f.ui.fileCalls.first().save);
        QCOMPARE(f.ui.fileCalls.first().request.folder, exportFolder());
        QCOMPARE(f.ui.fileCalls.first().request.title, QStringLiteral("Steuerdatei festlegen"));
        QVERIFY(f.ui.fileCalls.first().request.filter.startsWith(QStringLiteral("Textdateien (*.txt)")));
        const QStringList lines = fileLines(file);
        QCOMPARE(lines.size(), 3);
        // The header names the columns in the interface language.
        QVERIFY2(lines[0].startsWith(QStringLiteral("Name;Name 2;Straße;PLZ;Ort;Land;Telefon;")), qPrintable(lines[0]));
        QVERIFY(lines[1].startsWith(QStringLiteral("Aciéries Morvan SA;")) || lines[1].startsWith(QStringLiteral("Halvorsen")));
        QVERIFY(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Halvorsen Edelstahl GmbH;Werk Lindenau;")));
        QVERIFY(f.errors.isEmpty());
    }

    // The export dialog shows the chosen file's name whole; a path too long for the screen shows
    // its end, the name, not its first folders.
    void exportShowsTheFileName_data()
    {
        QTest::addColumn<QString>("folders");
        QTest::addColumn<bool>("whole");
        QTest::newRow("short path") << QString() << true;
        QTest::newRow("deep path") << QStringLiteral("Abteilung Werkstoffpruefung/Lieferantenverzeichnisse des Jahres 2026/"
                                                     "Nichtrostende Staehle und Werkzeugstaehle/Quartal 4/Einkauf/")
                                   << false;
    }
    void exportShowsTheFileName()
    {
        QFETCH(QString, folders);
        QFETCH(bool, whole);
        QVERIFY(QDir().mkpath(f.folder + folders));
        const QString name = QStringLiteral("Lieferfirmen 1.4301.txt");
        const QString file = f.folder + folders + name;
        onSuppliers(file);
        QString shown;
        f.onDialog = [&](QDialog &dialog) {
            auto &d = static_cast<dlgSteuerdatei &>(dialog);
            d.show();
            if (QTest::qWaitForWindowExposed(&d)) {
                const QLineEdit *field = d.txtFile();
                const QRect room = field->contentsRect();
                const int nameWidth = field->fontMetrics().horizontalAdvance(name);
                // The end of the text stands in the field, and the name before it.
                const QRect end = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
                const bool endShown = field->cursorPosition() == file.size() && room.contains(end.center())
                    && end.left() - nameWidth >= room.left();
                const bool wholeShown = field->fontMetrics().horizontalAdvance(file) < room.width();
                shown = QStringLiteral("%1 %2 %3").arg(field->text()).arg(endShown).arg(wholeShown);
                if (!endShown || wholeShown != whole)
                    shown.prepend(QStringLiteral("cut: "));
            }
            d.reject();
            return d.result();
        };
        f.frm->mnuDatei_Click(3);
        QVERIFY2(!shown.isEmpty() && !shown.startsWith(QStringLiteral("cut: ")), qPrintable(shown));
    }

    // In another language the file dialog and the file's header speak it too.
    void exportSuppliersInTheChosenLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("header");
        QTest::newRow("French") << 1 << "Choisir le fichier de données" << "Fichiers texte (*.txt)" << "Nom;Nom 2;Rue;Code postal;Ville;Pays;";
        QTest::newRow("English") << 2 << "Choose the data file" << "Text files (*.txt)" << "Name;Name 2;Street;Postal code;Town;Country;";
    }
    void exportSuppliersInTheChosenLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        QFETCH(QString, header);
        const QString file = f.folder + QStringLiteral("suppliers.txt");
        onSuppliers(file);
        f.frm->menuItem(QStringLiteral("mnuSprache"), language)->trigger();
        f.onDialog = [&](QDialog &dialog) {
            static_cast<dlgSteuerdatei &>(dialog).cmdOk()->click();
            return dialog.result();
        };
        f.frm->mnuDatei_Click(3);
        QCOMPARE(f.ui.fileCalls.size(), 1);
        QCOMPARE(f.ui.fileCalls.first().request.title, title);
        QVERIFY2(f.ui.fileCalls.first().request.filter.startsWith(filter), qPrintable(f.ui.fileCalls.first().request.filter));
        const QStringList lines = fileLines(file);
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines.first().startsWith(header), qPrintable(lines.first()));
        QVERIFY(f.errors.isEmpty());
    }

    // A separator a reader could not split at is refused and the dialog stays; Cancel writes nothing.
    void refusedSeparator_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::newRow("empty") << QString();
        QTest::newRow("quote") << QStringLiteral("\"");
    }
    void refusedSeparator()
    {
        QFETCH(QString, separator);
        const QString file = f.folder + QStringLiteral("refused.txt");
        onSuppliers(file);
        bool stayed = false;
        f.onDialog = [&](QDialog &dialog) {
            auto &d = static_cast<dlgSteuerdatei &>(dialog);
            d.txtSplitter()->setText(separator);
            d.cmdOk()->click();
            stayed = d.result() != QDialog::Accepted;
            d.cmdAbbrechen()->click();
            return d.result();
        };
        f.frm->mnuDatei_Click(3);
        QVERIFY(stayed);
        QCOMPARE(f.messages().size(), 1);
        QVERIFY(f.messages().first().startsWith(QStringLiteral("Bitte geben Sie ein Trennzeichen ein.")));
        QVERIFY(!QFile::exists(file));
    }

    void separators_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("usable");
        QTest::newRow(";") << QStringLiteral(";") << true;
        QTest::newRow("tab") << QStringLiteral("\t") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("quote") << QStringLiteral("\"") << false;
        QTest::newRow("CR") << QStringLiteral("\r") << false;
        QTest::newRow("LF") << QStringLiteral("\n") << false;
    }
    void separators()
    {
        QFETCH(QString, separator);
        QFETCH(bool, usable);
        QCOMPARE(dlgSteuerdatei::isUsableSeparator(separator), usable);
    }

    // A cancelled file dialog, or a name of blanks, opens no export dialog.
    void exportCancelled_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancelled") << QString();
        QTest::newRow("blanks") << QStringLiteral("   ");
    }
    void exportCancelled()
    {
        QFETCH(QString, answer);
        onSuppliers(answer);
        f.frm->Toolbar1_ButtonClick(QStringLiteral("SAVE"));
        QCOMPARE(f.ui.fileCalls.size(), 1);
        QVERIFY(f.dialogs.isEmpty());
    }
};

QTEST_MAIN(TestShellDialogs)
#include "tst_shelldialogs.moc"
