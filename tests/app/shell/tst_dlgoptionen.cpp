#include "app/shell/dlgOptionen.h"
#include "tests/app/shell/MainWindowFixture.h"
#include "tests/app/shell/fakes/FakePageFactory.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {
using Box = std::function<QCheckBox *(dlgOptionen &)>;
using Stored = std::function<qint16()>;
} // namespace
Q_DECLARE_METATYPE(Box)
Q_DECLARE_METATYPE(Stored)

class TestDlgOptionen : public QObject
{
    Q_OBJECT
private:
    MainWindowFixture f;
    FakePageFactory m_factory;

    QStringList reactions() const
    {
        QStringList out;
        for (const QString &c : CallLog::calls()) {
            if (c.endsWith(QLatin1String("ChangeElementEntry")) || c.endsWith(QLatin1String("ReloadMaterialList")))
                out << c;
        }
        return out;
    }

private slots:
    void init() { QVERIFY(f.init()); }
    void cleanup() { f.cleanup(); }

    // Each option toggled in the dialog from the menu, confirmed or cancelled: what is stored
    // and what the main window does about it.
    void toggle_data()
    {
        QTest::addColumn<Box>("box");
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("reactions");
        const struct
        {
            const char *name;
            Box box;
            Stored stored;
            QStringList onOk;
        } options[] = {
            {"last steel", [](dlgOptionen &d) { return d.chkLetztenStahlAktivieren(); },
             [] { return LocalSettings::instance().ActivateLastSteel(); }, {}},
            {"fit to screen", [](dlgOptionen &d) { return d.chkMaskenAnpassen(); },
             [] { return LocalSettings::instance().FitFormsToScreen(); }, {}},
            {"confirm exit", [](dlgOptionen &d) { return d.chkProgrammende(); },
             [] { return LocalSettings::instance().ConfirmExit(); }, {}},
            {"direct search", [](dlgOptionen &d) { return d.chkDirektsuche(); },
             [] { return LocalSettings::instance().DirectSearch(); }, {}},
            {"suppress EN", [](dlgOptionen &d) { return d.chkSuppressNationalEnDesignations(); },
             [] { return LocalSettings::instance().SuppressNationalEnDesignations(); },
             {QStringLiteral("uctlSelection.ReloadMaterialList")}},
            {"element input", [](dlgOptionen &d) { return d.chkElementDirekt(); },
             [] { return LocalSettings::instance().ElementDirectInput(); },
             {QStringLiteral("uctlAdvancedCompositionSearch.ChangeElementEntry"),
              QStringLiteral("uctlCompositionSearch.ChangeElementEntry")}},
        };
        for (const auto &o : options) {
            QTest::newRow(qPrintable(QStringLiteral("%1 OK").arg(QLatin1String(o.name))))
                << o.box << o.stored << true << o.onOk;
            QTest::newRow(qPrintable(QStringLiteral("%1 Cancel").arg(QLatin1String(o.name))))
                << o.box << o.stored << false << QStringList();
        }
    }
    void toggle()
    {
        QFETCH(Box, box);
        QFETCH(Stored, stored);
        QFETCH(bool, ok);
        QFETCH(QStringList, reactions);
        f.load(&m_factory);
        const qint16 before = stored();
        const QString folderBefore = LocalSettings::instance().DatabaseFolder();
        bool shownAsStored = false;
        f.onDialog = [&](QDialog &dialog) {
            auto &options = static_cast<dlgOptionen &>(dialog);
            shownAsStored = box(options)->isChecked() == (before == 1);
            box(options)->click();
            (ok ? options.cmdOk() : options.cmdAbbrechen())->click();
            return dialog.result();
        };
        CallLog::calls().clear();
        f.frm->mnuOptionen_Click(2);
        QCOMPARE(f.dialogs, QStringList{QStringLiteral("dlgOptionen")});
        QVERIFY(shownAsStored);
        LocalSettings::reset();
        QCOMPARE(stored(), qint16(ok ? 1 - before : before));
        QCOMPARE(LocalSettings::instance().DatabaseFolder(), folderBefore);
        QCOMPARE(this->reactions(), reactions);
        QVERIFY(f.messages().isEmpty());
    }

    // Toggled twice, the element input is what it was: no event.
    void elementInputTwice()
    {
        f.load(&m_factory);
        f.onDialog = [](QDialog &dialog) {
            auto &options = static_cast<dlgOptionen &>(dialog);
            options.chkElementDirekt()->click();
            options.chkElementDirekt()->click();
            options.cmdOk()->click();
            return dialog.result();
        };
        CallLog::calls().clear();
        f.frm->mnuOptionen_Click(2);
        QVERIFY(reactions().isEmpty());
    }

    // Without a connection there is no designation list to read again.
    void suppressWithoutConnection()
    {
        QVERIFY(QFile::remove(f.folder + QStringLiteral("Quarvik.MDB")));
        f.load(&m_factory);
        f.errors.clear();
        f.onDialog = [](QDialog &dialog) {
            auto &options = static_cast<dlgOptionen &>(dialog);
            options.chkSuppressNationalEnDesignations()->click();
            options.cmdOk()->click();
            return dialog.result();
        };
        CallLog::calls().clear();
        f.frm->mnuOptionen_Click(2);
        QCOMPARE(f.dialogs.size(), 1);
        QVERIFY(reactions().isEmpty());
    }

    // A path is stored normalised into both folders; blanks keep them.
    void databaseFolder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("changes");
        QTest::newRow("blanks") << QStringLiteral("   ") << false;
        QTest::newRow("a folder") << QStringLiteral("elsewhere") << true;
    }
    void databaseFolder()
    {
        QFETCH(QString, typed);
        QFETCH(bool, changes);
        dlgOptionen dialog;
        const QString before = LocalSettings::instance().DatabaseFolder();
        dialog.txtPfade()->setText(typed);
        dialog.cmdOk()->click();
        LocalSettings::reset();
        const LocalSettings &settings = LocalSettings::instance();
        QCOMPARE(settings.DatabaseFolder() != before, changes);
        QCOMPARE(settings.SecondFolder(), settings.DatabaseFolder());
    }

    // The folders are stored as the user gives them: OK without a change writes back what was
    // stored (empty or relative stays so, a copied data folder keeps finding its files); a typed
    // folder, relative or absolute, goes normalised into both.
    void storedFolderTexts_data()
    {
        QTest::addColumn<QString>("storedDatabase");
        QTest::addColumn<QString>("storedSecond");
        QTest::addColumn<QString>("typed");   // null: the field is not touched
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("second");
        QTest::newRow("empty, unchanged") << "" << "" << QString() << "" << "";
        QTest::newRow("relative, unchanged") << "db/" << "db/" << QString() << "db/" << "db/";
        QTest::newRow("second folder of its own, unchanged") << "db/" << "old/" << QString() << "db/" << "old/";
        QTest::newRow("absolute, unchanged") << "/srv/quarvik/" << "/srv/quarvik/" << QString() << "/srv/quarvik/"
                                             << "/srv/quarvik/";
        QTest::newRow("blanks typed") << "db/" << "db/" << "   " << "db/" << "db/";
        QTest::newRow("relative typed") << "" << "" << "elsewhere" << "elsewhere/" << "elsewhere/";
        QTest::newRow("backslashes typed") << "" << "" << "sub\\db" << "sub/db/" << "sub/db/";
        QTest::newRow("absolute typed") << "db/" << "db/" << "/srv/quarvik" << "/srv/quarvik/" << "/srv/quarvik/";
    }
    void storedFolderTexts()
    {
        QFETCH(QString, storedDatabase);
        QFETCH(QString, storedSecond);
        QFETCH(QString, typed);
        QFETCH(QString, database);
        QFETCH(QString, second);
        f.setSetting(QStringLiteral("DatabaseFolder"), storedDatabase);
        f.setSetting(QStringLiteral("SecondFolder"), storedSecond);
        const QString resolved = LocalSettings::instance().DatabaseFolder();

        dlgOptionen dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.txtPfade()->text(), storedDatabase);
        QCOMPARE(dialog.txtPfade()->toolTip(), QDir::toNativeSeparators(resolved));
        if (!typed.isNull()) {
            dialog.txtPfade()->setFocus();
            dialog.txtPfade()->selectAll();
            QTest::keyClick(dialog.txtPfade(), Qt::Key_Delete);
            QTest::keyClicks(dialog.txtPfade(), typed);
        }
        QTest::mouseClick(dialog.cmdOk(), Qt::LeftButton);
        LocalSettings::reset();

        QSettings ini(f.folder + QStringLiteral("Quarv2010.ini"), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("Settings/DatabaseFolder")).toString(), database);
        QCOMPARE(ini.value(QStringLiteral("Settings/SecondFolder")).toString(), second);
    }

    // A folder browser that was cancelled leaves the path as it was.
    void browseCancelled()
    {
        dlgOptionen dialog;
        const QString before = dialog.txtPfade()->text();
        f.ui.folderAnswers.enqueue(QStringLiteral("  "));
        dialog.cmdDBSuchen()->click();
        QCOMPARE(dialog.txtPfade()->text(), before);
        f.ui.folderAnswers.enqueue(QStringLiteral("/srv/quarvik"));
        dialog.cmdDBSuchen()->click();
        QCOMPARE(dialog.txtPfade()->text(), QStringLiteral("/srv/quarvik"));
    }

    // The folder browser opens at the folder the field shows, also one typed just now.
    void browseStartsAtTheField()
    {
        f.setSetting(QStringLiteral("DatabaseFolder"), QStringLiteral("/srv/catalogue/"));
        dlgOptionen dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.txtPfade()->text(), QStringLiteral("/srv/catalogue/"));
        QTest::mouseClick(dialog.cmdDBSuchen(), Qt::LeftButton);
        QCOMPARE(f.ui.folderCalls, QStringList{QStringLiteral("/srv/catalogue/")});

        dialog.txtPfade()->setFocus();
        dialog.txtPfade()->selectAll();
        QTest::keyClicks(dialog.txtPfade(), QStringLiteral("/srv/quarvik/"));
        QTest::mouseClick(dialog.cmdDBSuchen(), Qt::LeftButton);
        QCOMPARE(f.ui.folderCalls.value(1), QStringLiteral("/srv/quarvik/"));

        // A relative folder lies below the data folder; an empty field means the folder in use.
        dialog.txtPfade()->selectAll();
        QTest::keyClicks(dialog.txtPfade(), QStringLiteral("db"));
        QTest::mouseClick(dialog.cmdDBSuchen(), Qt::LeftButton);
        QCOMPARE(f.ui.folderCalls.value(2), f.folder + QStringLiteral("db/"));
        dialog.txtPfade()->selectAll();
        QTest::keyClick(dialog.txtPfade(), Qt::Key_Delete);
        QTest::mouseClick(dialog.cmdDBSuchen(), Qt::LeftButton);
        QCOMPARE(f.ui.folderCalls.value(3), QStringLiteral("/srv/catalogue/"));
    }

    // Settings that cannot be written are not lost in silence: a message names the file.
    void settingsNotWritten()
    {
        f.load(&m_factory);
        const QString ini = f.folder + QStringLiteral("Quarv2010.ini");
        QVERIFY(QFile::remove(ini));
        QVERIFY(QDir().mkdir(ini));
        LocalSettings::reset();
        dlgOptionen dialog;
        dialog.chkProgrammende()->click();
        dialog.cmdOk()->click();
        QCOMPARE(f.messages().size(), 1);
        QVERIFY(f.messages().first().contains(ini));
        QVERIFY(f.messages().first().startsWith(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden.")));
    }
};

QTEST_MAIN(TestDlgOptionen)
#include "tst_dlgoptionen.moc"
