#include "app/shell/MainCommands.h"
#include "app/shell/frmHelp.h"
#include "objects/connection/Application.h"
#include "tests/app/shell/MainWindowFixture.h"
#include "tests/app/shell/fakes/FakePageFactory.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QTest>

using MainCommands::Command;

namespace {

const char *const ViewKeys[11] = {"", "AUSWAHL", "SUCHEN_ANALYSE", "SUCHEN_MECH_EIGENSCHAFTEN", "CHEM_ANALYSE",
                                  "LIEFERFIRMEN", "MECH_EIGENSCHAFTEN", "PHYS_EIGENSCHAFTEN", "WBH_EIGENSCHAFTEN",
                                  "INFO", "NORMENVERGLEICH"};

frmHelp *helpWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *help = qobject_cast<frmHelp *>(w))
            return help;
    }
    return nullptr;
}

QString helpPage()
{
    const frmHelp *help = helpWindow();
    return help && help->isVisible() ? QFileInfo(help->currentPage()).completeBaseName() : QString();
}

} // namespace

class TestFrmMainCommands : public QObject
{
    Q_OBJECT
private:
    MainWindowFixture f;
    FakePageFactory m_factory;

    // The window on a view; view 2 with its tab; views 4 and later with 1.4301 shown.
    void showView(int view, int tab, bool material)
    {
        f.load(&m_factory);
        if (material)
            f.frm->ActivateMaterial(MainWindowFixture::steel14301());
        f.frm->OpenListItem(f.item(QLatin1String(ViewKeys[view])));
        if (view == 2) {
            f.frm->compositionTabs()->setCurrentIndex(tab);
            f.frm->SelectCompositionTab(tab);
        }
        QCOMPARE(f.frm->ViewIndex(), view);
        CallLog::calls().clear();
        f.ui.messages.clear();
        f.ui.fileCalls.clear();
        f.ui.choosePrinterCalls = 0;
        f.dialogs.clear();
    }

    // What happened: page calls, messages, file dialogs, dialogs, the help page, the favourites,
    // the end of the window.
    QStringList effects(int favouritesBefore, const QString &helpBefore) const
    {
        QStringList out = CallLog::calls();
        for (const QString &m : f.messages())
            out << QStringLiteral("message: ") + m;
        for (const auto &c : f.ui.fileCalls)
            out << (c.save ? QStringLiteral("save file dialog") : QStringLiteral("open file dialog"));
        for (const QString &d : f.dialogs)
            out << QStringLiteral("dialog: ") + d;
        if (f.ui.choosePrinterCalls > 0)
            out << QStringLiteral("printer choice");
        if (helpPage() != helpBefore)
            out << QStringLiteral("help: ") + helpPage();
        if (!f.frm->application()) {
            out << QStringLiteral("closed");
        } else {
            const int favourites = f.frm->SSListBar1()->Group(QStringLiteral("FAVORITEN"))->Count();
            if (favourites != favouritesBefore)
                out << QStringLiteral("favourites: %1").arg(favourites);
        }
        return out;
    }

private slots:
    void init()
    {
        QVERIFY(f.init());
        f.setSetting(QStringLiteral("ConfirmExit"), 0);
        f.ui.printerNames = QStringList{QStringLiteral("Office")};
        CallLog::calls().clear();
        if (frmHelp *help = helpWindow())
            help->hide();
        gHelpFile = QStringLiteral(QUARVIK_SOURCE_DIR "/data/help/quarv2010_german");
    }
    void cleanup() { f.cleanup(); }

    // Every menu index and toolbar key by view: the command of the table, and what the window
    // then does with its pages and dialogs. "nothing" checks that nothing at all happened.
    void dispatch_data()
    {
        QTest::addColumn<QString>("source");   // "Toolbar1" or a menu's name
        QTest::addColumn<QString>("key");      // button key or item index
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("material");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("effect");
        const QString text5 = QStringLiteral("message: Bitte wählen Sie zuerst einen Werkstoff aus.");
        const QString nothing = QStringLiteral("nothing");
        struct Row
        {
            const char *name;
            const char *source;
            const char *key;
            int view;
            int tab;
            bool material;
            const char *command;
            QString effect;
        };
        const Row rows[] = {
            // Toolbar by view: selection, plain and advanced composition search, property search,
            // suppliers, one more detail view.
            {"NEW on a detail view", "Toolbar1", "NEW", 4, 0, true, "ForgetMaterial", "uctlCompositionSearch.ResetControl"},
            {"OPEN selection", "Toolbar1", "OPEN", 1, 0, false, "None", nothing},
            {"OPEN composition", "Toolbar1", "OPEN", 2, 0, false, "LoadAnalysis", "uctlCompositionSearch.LoadComposition()"},
            {"OPEN advanced", "Toolbar1", "OPEN", 2, 1, false, "LoadAnalysis", "uctlAdvancedCompositionSearch.LoadComposition()"},
            {"OPEN property search", "Toolbar1", "OPEN", 3, 0, false, "None", nothing},
            {"OPEN detail", "Toolbar1", "OPEN", 4, 0, true, "None", nothing},
            {"SAVE selection", "Toolbar1", "SAVE", 1, 0, false, "None", nothing},
            {"SAVE composition", "Toolbar1", "SAVE", 2, 0, false, "SaveAnalysis", "uctlCompositionSearch.SaveComposition"},
            {"SAVE advanced", "Toolbar1", "SAVE", 2, 1, false, "SaveAnalysis", "uctlAdvancedCompositionSearch.SaveComposition"},
            {"SAVE property search", "Toolbar1", "SAVE", 3, 0, false, "None", nothing},
            {"SAVE suppliers", "Toolbar1", "SAVE", 5, 0, true, "ExportSupplierAddresses", "save file dialog"},
            {"SAVE detail", "Toolbar1", "SAVE", 4, 0, true, "None", nothing},
            {"FIND selection", "Toolbar1", "FIND", 1, 0, false, "SearchSelection", "uctlSelection.Search"},
            {"FIND composition", "Toolbar1", "FIND", 2, 0, false, "SearchComposition", "uctlCompositionSearch.Search"},
            {"FIND advanced", "Toolbar1", "FIND", 2, 1, false, "SearchComposition", "uctlAdvancedCompositionSearch.Search"},
            {"FIND property search", "Toolbar1", "FIND", 3, 0, false, "SearchProperty", "uctlPropertySearch.Search(2,0)"},
            {"FIND detail", "Toolbar1", "FIND", 4, 0, true, "None", nothing},
            {"PRINT without material", "Toolbar1", "PRINT", 1, 0, false, "Print", text5},
            {"PRINT property search", "Toolbar1", "PRINT", 3, 0, false, "Print", text5},
            // File menu
            {"load analysis advanced", "mnuDatei", "0", 2, 1, false, "LoadAnalysis", "uctlAdvancedCompositionSearch.LoadComposition()"},
            {"save analysis plain", "mnuDatei", "1", 2, 0, false, "SaveAnalysis", "uctlCompositionSearch.SaveComposition"},
            {"separator", "mnuDatei", "2", 1, 0, false, "None", nothing},
            {"export suppliers", "mnuDatei", "3", 5, 0, true, "ExportSupplierAddresses", "save file dialog"},
            {"export without material", "mnuDatei", "3", 1, 0, false, "ExportSupplierAddresses", text5},
            {"printer set-up without material", "mnuDatei", "5", 2, 0, false, "PrinterSetup", "printer choice"},
            {"print without material", "mnuDatei", "6", 1, 0, false, "Print", text5},
            {"exit", "mnuDatei", "11", 1, 0, false, "Exit", "closed"},
            // Options, favourites, help
            {"language submenu", "mnuOptionen", "0", 1, 0, false, "None", nothing},
            {"options", "mnuOptionen", "2", 1, 0, false, "Options", "dialog: dlgOptionen"},
            {"add a favourite twice", "mnuFavoriten", "0", 4, 0, true, "AddFavorite", nothing},
            {"remove a favourite", "mnuFavoriten", "1", 4, 0, true, "RemoveFavorite", "favourites: 9"},
            {"about", "mnuHilfe", "0", 1, 0, false, "About", "dialog: dlgInfo"},
            {"users", "mnuHilfe", "1", 3, 0, false, "Users", "dialog: dlgBenutzer"},
            {"help separator", "mnuHilfe", "2", 1, 0, false, "None", nothing},
            {"help on the view", "mnuHilfe", "3", 4, 0, true, "Help", "help: 19"},
            {"help contents", "mnuHilfe", "4", 4, 0, true, "HelpContents", "help: 0"},
            {"read me", "mnuHilfe", "6", 1, 0, false, "Readme", "help: 110"},
        };
        for (const Row &r : rows) {
            QTest::newRow(r.name) << QString::fromLatin1(r.source) << QString::fromLatin1(r.key) << r.view << r.tab
                                  << r.material << QString::fromLatin1(r.command) << r.effect;
        }
    }
    void dispatch()
    {
        QFETCH(QString, source);
        QFETCH(QString, key);
        QFETCH(int, view);
        QFETCH(int, tab);
        QFETCH(bool, material);
        QFETCH(QString, command);
        QFETCH(QString, effect);

        const bool toolbar = source == QLatin1String("Toolbar1");
        const struct
        {
            const char *name;
            MainCommands::Menu menu;
        } menus[] = {{"mnuDatei", MainCommands::Menu::Datei},
                     {"mnuOptionen", MainCommands::Menu::Optionen},
                     {"mnuFavoriten", MainCommands::Menu::Favoriten},
                     {"mnuHilfe", MainCommands::Menu::Hilfe}};
        Command expected = Command::None;
        if (toolbar) {
            expected = MainCommands::toolbarCommand(key, view);
        } else {
            for (const auto &m : menus) {
                if (source == QLatin1String(m.name))
                    expected = MainCommands::menuCommand(m.menu, key.toInt());
            }
        }
        QCOMPARE(MainCommands::name(expected), command);

        showView(view, tab, material);
        const int favouritesBefore = f.frm->SSListBar1()->Group(QStringLiteral("FAVORITEN"))->Count();
        const QString helpBefore = helpPage();
        QAction *action = toolbar ? f.frm->toolbarButton(key) : f.frm->menuItem(source, key.toInt());
        QVERIFY(action);
        const int index = key.toInt();
        if (toolbar) {
            // A button is enabled exactly where it does something.
            QCOMPARE(action->isEnabled(), expected != Command::None);
            f.frm->Toolbar1_ButtonClick(key);
        } else if (source == QLatin1String("mnuDatei")) {
            f.frm->mnuDatei_Click(index);
        } else if (source == QLatin1String("mnuOptionen")) {
            f.frm->mnuOptionen_Click(index);
        } else if (source == QLatin1String("mnuFavoriten")) {
            f.frm->mnuFavoriten_Click(index);
        } else {
            f.frm->mnuHilfe_Click(index);
        }

        const QStringList happened = effects(favouritesBefore, helpBefore);
        if (effect == QLatin1String("nothing"))
            QVERIFY2(happened.isEmpty(), qPrintable(happened.join(QStringLiteral("; "))));
        else
            QVERIFY2(happened.contains(effect), qPrintable(happened.join(QStringLiteral("; "))));
    }

    // Ctrl+P right after the start, with no material shown, offers the printer choice.
    void printerSetUpRightAfterStart()
    {
        f.load(&m_factory);
        QVERIFY(!f.frm->MaterialShown());
        f.frm->show();
        f.frm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.frm.get()));
        f.ui.messages.clear();
        f.ui.choosePrinterCalls = 0;
        QTest::keyClick(f.frm.get(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(f.ui.choosePrinterCalls, 1);
        QCOMPARE(f.messages(), QStringList());
        QVERIFY(!f.ui.IsBusy());
    }

    // The toolbar's NEW forgets the material: the selection view, no material, nothing kept for
    // the next start; print and export then ask for a material.
    void newForgetsTheMaterial()
    {
        showView(10, 0, true);
        f.frm->Toolbar1_ButtonClick(QStringLiteral("NEW"));
        QCOMPARE(f.frm->ViewIndex(), qint32(MainView::Selection));
        QVERIFY(!f.frm->MaterialShown());
        QVERIFY(!f.frm->material());
        QVERIFY(f.frm->uctlSelection()->isVisibleTo(f.frm.get()));
        QVERIFY(!f.frm->uctlStandardComparison()->isVisibleTo(f.frm.get()));
        QVERIFY(f.frm->currentSteelCaption().isEmpty());
        const LocalSettings &settings = LocalSettings::instance();
        QCOMPARE(settings.LastIdSteel(), QString());
        QCOMPARE(settings.LastIdDesignation(), QString());
        QCOMPARE(settings.LastDesignation(), QString());
        for (int i = 1; i <= f.frm->SSListBar1()->ItemCount(); ++i)
            QVERIFY(!f.frm->SSListBar1()->Item(i)->Tag());
        QVERIFY(CallLog::calls().contains(QStringLiteral("uctlSupplier.setMaterial")));

        f.frm->mnuDatei_Click(6);
        f.frm->mnuDatei_Click(3);
        QCOMPARE(f.messages(), QStringList(2, QStringLiteral("Bitte wählen Sie zuerst einen Werkstoff aus.")));
        QVERIFY(f.ui.fileCalls.isEmpty());
        QVERIFY(!f.ui.IsBusy());
    }

    // An activation that failed before the material was made leaves the flag set but no
    // material: print and export ask for one instead of working on nothing; the printer set-up
    // needs none.
    void flagWithoutMaterial()
    {
        showView(1, 0, false);
        static_cast<FakeCompositionView *>(f.frm->uctlCompositionView())->failOnClear = true;
        f.frm->ActivateMaterial(MainWindowFixture::steel14301());
        QCOMPARE(f.errors.size(), 1);
        QVERIFY(f.frm->MaterialShown());
        QVERIFY(!f.frm->material());
        f.ui.messages.clear();
        f.ui.choosePrinterCalls = 0;
        f.frm->mnuDatei_Click(6);
        f.frm->mnuDatei_Click(5);
        f.frm->mnuDatei_Click(3);
        QCOMPARE(f.messages(), QStringList(2, QStringLiteral("Bitte wählen Sie zuerst einen Werkstoff aus.")));
        QCOMPARE(f.ui.choosePrinterCalls, 1);
        QVERIFY(f.ui.fileCalls.isEmpty());
    }
};

QTEST_MAIN(TestFrmMainCommands)
#include "tst_frmmaincommands.moc"
