#include "app/shell/Deklarationen.h"
#include "app/shell/Favorite.h"
#include "app/shell/MainMenu.h"
#include "app/shell/frmError.h"
#include "app/shell/frmHelp.h"
#include "app/shell/frmMain.h"
#include "app/shell/MaterialDisplayInfo.h"
#include "app/shell/ShowError.h"
#include "app/shell/StartupMessage.h"
#include "objects/connection/Application.h"
#include "objects/search/CombinationResultBuilder.h"
#include "platform/common/LocalSettings.h"
#include "platform/core/Twips.h"
#include "platform/dao/Workspace.h"
#include "platform/widgets/ListBar.h"
#include "platform/widgets/ScriptedUiServices.h"
#include "tests/app/shell/MainWindowFixture.h"
#include "tests/app/shell/fakes/FakePageFactory.h"
#include "tools/DataFolderBuilder.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

struct ShownError
{
    QString modul;
    QString procedure;
};

} // namespace

class TestFrmMain : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    ScriptedUiServices m_ui;
    std::unique_ptr<ScriptedUiServices::Scope> m_scope;
    QList<ShownError> m_errors;
    FakePageFactory m_factory;
    std::unique_ptr<frmMain> m_frm;
    int m_steps = 0;

    void setSetting(const QString &key, const QVariant &value)
    {
        QSettings ini(m_folder + QStringLiteral("Quarv2010.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Settings/") + key, value);
        ini.sync();
        LocalSettings::setDataFolder(m_folder);
    }

    // Loads a window on the copied sample folder as the start-up does, counting the steps.
    void load()
    {
        m_frm = std::make_unique<frmMain>(&m_factory);
        connect(m_frm.get(), &frmMain::InitializeStep, this, [this] { ++m_steps; });
        StartupMessage::reset();
        gStartingUp = true;
        m_frm->Load();
        gStartingUp = false;
    }

    ListBarItem *item(const QString &key) const { return m_frm->SSListBar1()->Item(key); }

    void activate(const QString &steel = QStringLiteral("1"), const QString &designation = QStringLiteral("10"))
    {
        ActivatedMaterial am;
        am.IdSteel = steel;
        am.IdDesignation = designation;
        am.idDesignationCountry = QStringLiteral("1");
        am.Designation = QStringLiteral("1.4301");
        am.DesignationType = QStringLiteral("W");
        m_frm->ActivateMaterial(am);
    }

    QStringList messages() const
    {
        QStringList out;
        for (const auto &m : m_ui.messages)
            out << m.prompt;
        return out;
    }

    FakeSelection *selection() const { return static_cast<FakeSelection *>(m_frm->uctlSelection()); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_folder = m_dir->path() + QLatin1Char('/');
        QVERIFY(MainWindowFixture::copyFolder(MainWindowFixture::sampleFolder(), m_folder));
        setSetting(QStringLiteral("StartCounter"), 1);
        Engine::setSystemDB(m_folder + QStringLiteral("QV2010.LG"));
        m_ui = ScriptedUiServices();
        m_scope = std::make_unique<ScriptedUiServices::Scope>(m_ui);
        m_errors.clear();
        setErrorWindowPresenter([this](frmError &w) {
            m_errors << ShownError{w.txtError(0)->text(), w.txtError(1)->text()};
        });
        CallLog::calls().clear();
        m_steps = 0;
        FavoriteStore::setDefaultFile(m_folder + QStringLiteral("favorites.ini"));
    }

    void cleanup()
    {
        m_frm.reset();
        setErrorWindowPresenter(nullptr);
        m_scope.reset();
        LocalSettings::setDataFolder(QString());
        FavoriteStore::setDefaultFile(QString());
        gLanguage.reset();
        gMaterialList.reset();
    }

    // Loading: steps raised, objects handed to the pages before they are used, and the state the
    // connection allows.
    void loading_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("status");
        QTest::newRow("connected") << true << 25 << QStringLiteral("Verbunden");
        QTest::newRow("no database") << false << 18 << QStringLiteral("Nicht verbunden");
    }
    void loading()
    {
        QFETCH(bool, connected);
        QFETCH(int, steps);
        QFETCH(QString, status);
        if (!connected)
            QVERIFY(QFile::remove(m_folder + QStringLiteral("Quarvik.MDB")));
        load();
        QCOMPARE(m_steps, steps);
        QCOMPARE(m_frm->application()->LoggedIn(), connected);
        QCOMPARE(m_frm->panelText(QStringLiteral("LINKS")), status);
        // A data folder that cannot be used is told in one plain message naming the file.
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(messages().size(), connected ? 0 : 1);
        if (!connected)
            QVERIFY2(messages().first().contains(m_folder + QStringLiteral("Quarvik.MDB")), qPrintable(messages().first()));
        QVERIFY(m_frm->LayoutEnabled());
        QCOMPARE(m_frm->ViewIndex(), qint32(MainView::Selection));

        const QStringList calls = CallLog::calls();
        auto before = [&](const QString &a, const QString &b) {
            const qsizetype ia = calls.indexOf(a);
            const qsizetype ib = calls.indexOf(b);
            return ia >= 0 && ib >= 0 && ia < ib;
        };
        QVERIFY(before(QStringLiteral("uctlSelection.setApplication"), QStringLiteral("uctlSelection.Init")));
        QVERIFY(before(QStringLiteral("uctlSelection.Init"), QStringLiteral("uctlPropertySearch.InitGrids")));
        QVERIFY(before(QStringLiteral("uctlAdvancedCompositionSearch.setIsAdvanced(1)"),
                       QStringLiteral("uctlPropertySearch.Init")));
        QCOMPARE(CallLog::count(QStringLiteral("uctlCompositionSearch.setIsAdvanced(0)")), 1);
        if (connected) {
            QVERIFY(before(QStringLiteral("uctlSelection.setList"), QStringLiteral("uctlSelection.Show")));
            QVERIFY(before(QStringLiteral("uctlSelection.Show"), QStringLiteral("uctlPropertySearch.InitFields")));
            for (const char *page : {"uctlPropertySearch", "uctlCompositionSearch", "uctlAdvancedCompositionSearch"})
                QCOMPARE(CallLog::count(QString::fromLatin1(page) + QStringLiteral(".setList")), 1);
        } else {
            QCOMPARE(CallLog::count(QStringLiteral("uctlSelection.setList")), 0);
            QCOMPARE(CallLog::count(QStringLiteral("uctlSelection.Show")), 0);
        }

        // What the connection allows: the view and favourites menus, the toolbar, the listbar and
        // the selection page; exit is always there.
        QCOMPARE(m_frm->topMenu(1)->menuAction()->isEnabled(), connected);
        QCOMPARE(m_frm->topMenu(3)->menuAction()->isEnabled(), connected);
        QVERIFY(m_frm->topMenu(0)->menuAction()->isEnabled());
        QCOMPARE(m_frm->menuItem(QStringLiteral("mnuDatei"), MainMenu::Datei::Print)->isEnabled(), connected);
        QVERIFY(m_frm->menuItem(QStringLiteral("mnuDatei"), MainMenu::Datei::Exit)->isEnabled());
        QCOMPARE(m_frm->menuItem(QStringLiteral("mnuOptionen"), MainMenu::Optionen::Sprache)->isEnabled(), connected);
        QCOMPARE(m_frm->SSListBar1()->isEnabled(), connected);
        QCOMPARE(m_frm->uctlSelection()->isEnabled(), connected);
        // Translated at load.
        QCOMPARE(m_frm->topMenu(0)->title(), QStringLiteral("&Datei"));
        QCOMPARE(m_frm->overviewCaption(), QStringLiteral("Auswahl "));
    }

    void translatedToEnglish()
    {
        setSetting(QStringLiteral("Language"), 2);
        load();
        QCOMPARE(m_frm->panelText(QStringLiteral("LINKS")), QStringLiteral("Connected"));
        QCOMPARE(m_frm->SSListBar1()->Group(2)->Caption(), QStringLiteral("Overview"));
        QVERIFY(m_frm->menuItem(QStringLiteral("mnuSprache"), MainMenu::Sprache::English)->isChecked());
        QVERIFY(!m_frm->menuItem(QStringLiteral("mnuSprache"), MainMenu::Sprache::German)->isChecked());
    }

    // The language menu marks the language in force, the user-defined one included.
    void languageMark_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << 0;
        QTest::newRow("French") << 1;
        QTest::newRow("user-defined") << 3;
    }
    void languageMark()
    {
        QFETCH(int, language);
        setSetting(QStringLiteral("Language"), language);
        load();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(m_frm->menuItem(QStringLiteral("mnuSprache"), i)->isChecked(), i == language);
    }

    // The last steel comes back at start-up only when the options ask for it.
    void lastSteelAtStartup_data()
    {
        QTest::addColumn<int>("activateLast");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("lastSteel");
        QTest::newRow("activate") << 1 << true << QStringLiteral("1");
        QTest::newRow("forget") << 0 << false << QStringLiteral("0");
    }
    void lastSteelAtStartup()
    {
        QFETCH(int, activateLast);
        QFETCH(bool, shown);
        QFETCH(QString, lastSteel);
        setSetting(QStringLiteral("ActivateLastSteel"), activateLast);
        setSetting(QStringLiteral("LastIdSteel"), QStringLiteral("1"));
        setSetting(QStringLiteral("LastIdDesignation"), QStringLiteral("10"));
        setSetting(QStringLiteral("LastIdDesignationCountry"), QStringLiteral("1"));
        setSetting(QStringLiteral("LastDesignation"), QStringLiteral("1.4301"));
        setSetting(QStringLiteral("LastDesignationType"), QStringLiteral("W"));
        load();
        QCOMPARE(m_frm->MaterialShown(), shown);
        QCOMPARE(bool(m_frm->material()), shown);
        QCOMPARE(m_frm->currentSteelCaption(), shown ? QStringLiteral("1.4301 ") : QString());
        QCOMPARE(LocalSettings::instance().LastIdSteel(), lastSteel);
        QCOMPARE(LocalSettings::instance().LastIdDesignation(), shown ? QStringLiteral("10") : QStringLiteral("0"));
        QVERIFY(m_errors.isEmpty());
    }

    // An incomplete request, or one for the steel "0" that the settings hold when none was kept,
    // changes nothing at all.
    void activateMaterialGuard_data()
    {
        QTest::addColumn<QString>("steel");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<bool>("activates");
        QTest::newRow("complete") << QStringLiteral("1") << QStringLiteral("10") << true;
        QTest::newRow("no steel") << QString() << QStringLiteral("10") << false;
        QTest::newRow("no designation") << QStringLiteral("1") << QString() << false;
        QTest::newRow("steel 0") << QStringLiteral("0") << QStringLiteral("0") << false;
        QTest::newRow("steel 0, stale designation") << QStringLiteral("0") << QStringLiteral("10") << false;
    }
    void activateMaterialGuard()
    {
        QFETCH(QString, steel);
        QFETCH(QString, designation);
        QFETCH(bool, activates);
        load();
        LocalSettings::instance().setLastIdSteel(QStringLiteral("keep"));
        item(QStringLiteral("LIEFERFIRMEN"))->setTag(true);
        CallLog::calls().clear();
        m_ui.busyCalls.clear();

        activate(steel, designation);

        QCOMPARE(m_frm->MaterialShown(), activates);
        QCOMPARE(bool(m_frm->material()), activates);
        QCOMPARE(LocalSettings::instance().LastIdSteel(), activates ? steel : QStringLiteral("keep"));
        QCOMPARE(item(QStringLiteral("LIEFERFIRMEN"))->Tag(), !activates);
        QCOMPARE(CallLog::count(QStringLiteral("uctlCompositionView.Clear")), activates ? 1 : 0);
        QVERIFY(!m_ui.busy);
        if (activates) {
            QCOMPARE(CallLog::of(QStringLiteral("uctlCompositionSearch")), QStringList{QStringLiteral("setMaterial")});
            QCOMPARE(static_cast<FakeCompositionView *>(m_frm->uctlCompositionView())->material, m_frm->material());
            QCOMPARE(m_frm->currentSteelCaption(), QStringLiteral("1.4301 "));
            const LocalSettings &s = LocalSettings::instance();
            QCOMPARE(s.LastIdDesignation(), QStringLiteral("10"));
            QCOMPARE(s.LastIdDesignationCountry(), QStringLiteral("1"));
            QCOMPARE(s.LastDesignation(), QStringLiteral("1.4301"));
            QCOMPARE(s.LastDesignationType(), QStringLiteral("W"));
        }
    }

    // After the options dropped the last steel the settings hold "0": showing the kept material
    // again must not open steel "0" under the label of an older one.
    void reactivateMaterial_data()
    {
        QTest::addColumn<QString>("steel");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<bool>("shown");
        QTest::newRow("kept steel") << QStringLiteral("1") << QStringLiteral("10") << true;
        QTest::newRow("none kept") << QStringLiteral("0") << QStringLiteral("0") << false;
        QTest::newRow("forgotten") << QString() << QString() << false;
    }
    void reactivateMaterial()
    {
        QFETCH(QString, steel);
        QFETCH(QString, designation);
        QFETCH(bool, shown);
        load();
        LocalSettings &s = LocalSettings::instance();
        s.setLastIdSteel(steel);
        s.setLastIdDesignation(designation);
        s.setLastIdDesignationCountry(QStringLiteral("1"));
        s.setLastDesignation(QStringLiteral("C45"));
        s.setLastDesignationType(QStringLiteral("K"));
        m_frm->ReactivateMaterial();
        QCOMPARE(m_frm->MaterialShown(), shown);
        QCOMPARE(m_frm->currentSteelCaption(), shown ? QStringLiteral("C45 ") : QString());
        QCOMPARE(s.LastIdSteel(), steel);

        // On the information view the text is read again.
        if (shown) {
            m_frm->OpenListItem(item(QStringLiteral("INFO")));
            CallLog::calls().clear();
            m_frm->ReactivateMaterial();
            QCOMPARE(CallLog::of(QStringLiteral("uctlInfo")).size(), 1);
        }
    }

    // A page's MaterialSelected activates the material; all but the selection page first drop
    // the supplier filter of the display record.
    void materialSelectedFromPages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("resetsFilter");
        QTest::newRow("selection") << QStringLiteral("uctlSelection") << false;
        QTest::newRow("property search") << QStringLiteral("uctlPropertySearch") << true;
        QTest::newRow("standard comparison") << QStringLiteral("uctlStandardComparison") << true;
        QTest::newRow("composition search") << QStringLiteral("uctlCompositionSearch") << true;
    }
    void materialSelectedFromPages()
    {
        QFETCH(QString, page);
        QFETCH(bool, resetsFilter);
        load();
        m_frm->materialDisplayInfo()->setShowSupplier(true);
        m_frm->materialDisplayInfo()->setFilterAddress(QStringLiteral("Filter address"));
        auto *sender = m_frm->findChild<IPage *>(page);
        QVERIFY(sender);
        ActivatedMaterial am;
        am.IdSteel = QStringLiteral("1");
        am.IdDesignation = QStringLiteral("10");
        am.Designation = QStringLiteral("1.4301");
        emit sender->MaterialSelected(am);
        QVERIFY(m_frm->MaterialShown());
        QCOMPARE(m_frm->materialDisplayInfo()->ShowSupplier(), !resetsFilter);
        QCOMPARE(m_frm->materialDisplayInfo()->FilterAddress().isEmpty(), resetsFilter);
        QVERIFY(m_frm->materialDisplayInfo()->MaterialNumber().startsWith(QLatin1String("1.4301")));
    }

    // The ten views: page shown, refill on first and second opening, command states, help context.
    void views_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("view");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("firstCalls");
        QTest::addColumn<QStringList>("againCalls");
        QTest::addColumn<QString>("commands");   // OPEN SAVE FIND file0 file1 file3
        QTest::addColumn<int>("help");

        const QString d = QStringLiteral("uctlDescription");
        const QStringList statusOnly{QStringLiteral("setStatusBarText()")};
        const QStringList compShow{QStringLiteral("uctlCompositionSearch.Show"),
                                   QStringLiteral("uctlAdvancedCompositionSearch.Show")};
        auto props = [](int help, int title, int first, int second) {
            const QString p = QStringLiteral("uctlPropertiesView.");
            return QStringList{p + QStringLiteral("SetHelpContextId(%1)").arg(help),
                               p + QStringLiteral("setTitle(%1)").arg(title),
                               p + QStringLiteral("setFirstPropertyType(%1)").arg(first),
                               p + QStringLiteral("setSecondPropertyType(%1)").arg(second), p + QStringLiteral("Show")};
        };
        QTest::newRow("1 selection") << "AUSWAHL" << 1 << QStringList{d, QStringLiteral("uctlSelection")}
                                     << QStringList{QStringLiteral("uctlSelection.setStatusBarText()")}
                                     << QStringList{QStringLiteral("uctlSelection.setStatusBarText()")} << "001000"
                                     << 16;
        QTest::newRow("2 composition search") << "SUCHEN_ANALYSE" << 2 << QStringList{QStringLiteral("tabCompositionSearch")}
                                              << compShow << QStringList{} << "111110" << 17;
        QTest::newRow("3 property search")
            << "SUCHEN_MECH_EIGENSCHAFTEN" << 3 << QStringList{QStringLiteral("uctlPropertySearch")}
            << QStringList{QStringLiteral("uctlPropertySearch.setStatusBarText()")}
            << QStringList{QStringLiteral("uctlPropertySearch.setStatusBarText()")} << "001000" << 18;
        QTest::newRow("4 composition") << "CHEM_ANALYSE" << 4 << QStringList{d, QStringLiteral("uctlCompositionView")}
                                       << QStringList{QStringLiteral("uctlCompositionView.Show")} << QStringList{}
                                       << "000000" << 19;
        QTest::newRow("5 suppliers") << "LIEFERFIRMEN" << 5 << QStringList{d, QStringLiteral("uctlSupplier")}
                                     << QStringList{QStringLiteral("uctlSupplier.Show"),
                                                    QStringLiteral("uctlSupplier.ShowSupplierInfo")}
                                     << QStringList{QStringLiteral("uctlSupplier.ShowSupplierInfo")} << "010001" << 25;
        QTest::newRow("6 mechanical") << "MECH_EIGENSCHAFTEN" << 6 << QStringList{d, QStringLiteral("uctlPropertiesView")}
                                      << props(20, 0, 1, 4) << props(20, 0, 1, 4) << "000000" << 20;
        QTest::newRow("7 physical") << "PHYS_EIGENSCHAFTEN" << 7 << QStringList{d, QStringLiteral("uctlPropertiesView")}
                                    << props(21, 1, 2, 0) << props(21, 1, 2, 0) << "000000" << 21;
        QTest::newRow("8 heat treatment") << "WBH_EIGENSCHAFTEN" << 8
                                          << QStringList{d, QStringLiteral("uctlPropertiesView")} << props(22, 2, 3, 5)
                                          << props(22, 2, 3, 5) << "000000" << 22;
        QTest::newRow("9 info") << "INFO" << 9 << QStringList{d, QStringLiteral("uctlInfo")}
                                << QStringList{QStringLiteral("uctlInfo.setText(*)")}
                                << QStringList{QStringLiteral("uctlInfo.setText(*)")} << "000000" << 23;
        QTest::newRow("10 comparison") << "NORMENVERGLEICH" << 10 << QStringList{d, QStringLiteral("uctlStandardComparison")}
                                       << QStringList{QStringLiteral("uctlStandardComparison.setStatusBarText()"),
                                                      QStringLiteral("uctlStandardComparison.Show")}
                                       << QStringList{} << "000000" << 24;
    }
    void views()
    {
        QFETCH(QString, key);
        QFETCH(int, view);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, firstCalls);
        QFETCH(QStringList, againCalls);
        QFETCH(QString, commands);
        QFETCH(int, help);
        load();
        activate();

        // Only what a view routine calls; settings and pass-ons of the material are left out.
        auto viewCalls = [] {
            QStringList out;
            for (QString c : CallLog::calls()) {
                if (c.startsWith(QLatin1String("uctlInfo.setText(")) && c != QLatin1String("uctlInfo.setText()"))
                    c = QStringLiteral("uctlInfo.setText(*)");
                out << c;
            }
            return out;
        };
        CallLog::calls().clear();
        m_frm->OpenListItem(item(key));
        QCOMPARE(m_frm->ViewIndex(), view);
        QCOMPARE(m_frm->HelpContextId(), help);
        QCOMPARE(viewCalls(), firstCalls);
        QVERIFY(item(key)->Tag());
        QVERIFY(m_frm->isEnabled());

        const QStringList pages{QStringLiteral("uctlDescription"), QStringLiteral("uctlSelection"),
                                QStringLiteral("tabCompositionSearch"), QStringLiteral("uctlPropertySearch"),
                                QStringLiteral("uctlCompositionView"), QStringLiteral("uctlSupplier"),
                                QStringLiteral("uctlPropertiesView"), QStringLiteral("uctlInfo"),
                                QStringLiteral("uctlStandardComparison")};
        for (const QString &page : pages) {
            auto *w = m_frm->findChild<QWidget *>(page);
            QVERIFY2(w, qPrintable(page));
            QVERIFY2(w->isHidden() != visible.contains(page), qPrintable(page));
        }

        QString states;
        for (const char *b : {"OPEN", "SAVE", "FIND"})
            states += m_frm->toolbarButton(QString::fromLatin1(b))->isEnabled() ? '1' : '0';
        for (int i : {0, 1, 3})
            states += m_frm->menuItem(QStringLiteral("mnuDatei"), i)->isEnabled() ? '1' : '0';
        QCOMPARE(states, commands);
        QVERIFY(m_frm->toolbarButton(QStringLiteral("NEW"))->isEnabled());
        QVERIFY(m_frm->toolbarButton(QStringLiteral("PRINT"))->isEnabled());

        CallLog::calls().clear();
        m_frm->OpenListItem(item(key));
        QCOMPARE(viewCalls(), againCalls);

        // A new material fills every page again.
        activate();
        CallLog::calls().clear();
        m_frm->OpenListItem(item(key));
        QCOMPARE(viewCalls(), firstCalls);
    }

    // The menus reach the same views through the listbar's items.
    void viewMenus()
    {
        load();
        activate();
        m_frm->menuItem(QStringLiteral("mnuUebersicht"), MainMenu::Uebersicht::StandardComparison)->trigger();
        QCOMPARE(m_frm->ViewIndex(), qint32(MainView::StandardComparison));
        QCOMPARE(m_frm->SSListBar1()->CurrentGroup()->Key(), QStringLiteral("UEBERSICHT"));
        QCOMPARE(m_frm->overviewCaption(), QStringLiteral(" Normenvergleich"));
        m_frm->menuItem(QStringLiteral("mnuSuchen"), MainMenu::Suchen::PropertySearch)->trigger();
        QCOMPARE(m_frm->ViewIndex(), qint32(MainView::PropertySearch));
        QCOMPARE(m_frm->SSListBar1()->CurrentGroup()->Key(), QStringLiteral("SUCHEN"));
    }

    // A page opened through its favourite after its own item is not filled twice.
    void favouriteTwin()
    {
        load();
        // With nothing stored every page is a favourite.
        QVERIFY(item(QStringLiteral("FAV_ANALYSE")));
        activate();
        m_frm->OpenListItem(item(QStringLiteral("CHEM_ANALYSE")));
        CallLog::calls().clear();
        m_frm->OpenListItem(item(QStringLiteral("FAV_ANALYSE")));
        QCOMPARE(m_frm->ViewIndex(), qint32(MainView::Composition));
        QCOMPARE(CallLog::count(QStringLiteral("uctlCompositionView.Show")), 0);
        QVERIFY(!m_frm->NeedsRefresh(QStringLiteral("CHEM_ANALYSE"), QStringLiteral("FAV_ANALYSE")));
        activate();
        QVERIFY(m_frm->NeedsRefresh(QStringLiteral("CHEM_ANALYSE"), QStringLiteral("FAV_ANALYSE")));
    }

    // Without a material the material views stay closed: message text 5, the view stays.
    void materialShownGuard_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("item") << QStringLiteral("CHEM_ANALYSE");
        QTest::newRow("comparison") << QStringLiteral("NORMENVERGLEICH");
    }
    void materialShownGuard()
    {
        QFETCH(QString, key);
        load();
        m_frm->OpenListItem(item(QStringLiteral("SUCHEN_ANALYSE")));
        CallLog::calls().clear();
        m_ui.messages.clear();
        m_frm->OpenListItem(item(key));
        QCOMPARE(messages(), QStringList{QStringLiteral("Bitte wählen Sie zuerst einen Werkstoff aus.")});
        QCOMPARE(m_ui.messages.first().style, int(UiServices::vbInformation));
        QCOMPARE(m_frm->ViewIndex(), qint32(MainView::CompositionSearch));
        QVERIFY(!m_frm->tabCompositionSearch()->isHidden());
        QVERIFY(item(key)->Tag());
        QCOMPARE(m_frm->overviewCaption(), QLatin1Char(' ') + item(key)->Text());
        QVERIFY(!CallLog::calls().join(QLatin1Char(' ')).contains(QLatin1String(".Show")));
    }

    void overviewGroupGuard_data()
    {
        QTest::addColumn<bool>("material");
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("refused");
        QTest::newRow("overview without material") << false << QStringLiteral("UEBERSICHT") << true;
        QTest::newRow("overview with material") << true << QStringLiteral("UEBERSICHT") << false;
        QTest::newRow("favourites without material") << false << QStringLiteral("FAVORITEN") << false;
    }
    void overviewGroupGuard()
    {
        QFETCH(bool, material);
        QFETCH(QString, group);
        QFETCH(bool, refused);
        load();
        if (material)
            activate();
        m_ui.messages.clear();
        ListBar *bar = m_frm->SSListBar1();
        bool cancel = false;
        emit bar->BeforeGroupChange(bar->Group(group), bar->Group(1), cancel);
        QCOMPARE(cancel, refused);
        QCOMPARE(m_ui.messages.size(), refused ? 1 : 0);
    }

    // The window disabled around the comparison's refill comes back however the refill ends.
    void comparisonRefillFailure()
    {
        load();
        activate();
        static_cast<FakeStandardComparison *>(m_frm->uctlStandardComparison())->failOnShow = true;
        m_frm->OpenListItem(item(QStringLiteral("NORMENVERGLEICH")));
        QVERIFY(m_frm->isEnabled());
        QCOMPARE(m_frm->ViewIndex(), qint32(MainView::StandardComparison));
    }

    void compositionTabs()
    {
        load();
        m_frm->OpenListItem(item(QStringLiteral("SUCHEN_ANALYSE")));
        m_frm->SelectCompositionTab(1);
        m_frm->OpenListItem(item(QStringLiteral("AUSWAHL")));
        m_frm->OpenListItem(item(QStringLiteral("SUCHEN_ANALYSE")));
        QVERIFY(!m_frm->uctlAdvancedCompositionSearch()->isHidden());
        QVERIFY(m_frm->uctlCompositionSearch()->isHidden());

        // A file the plain page cannot take goes to the advanced page, with the same name.
        m_frm->SelectCompositionTab(0);
        CallLog::calls().clear();
        emit m_frm->uctlCompositionSearch()->UnableToLoadStandardComparisonFromDisk(QStringLiteral("x.anl"));
        QCOMPARE(CallLog::calls(), QStringList{QStringLiteral("uctlAdvancedCompositionSearch.LoadComposition(x.anl)")});
        QVERIFY(!m_frm->uctlAdvancedCompositionSearch()->isHidden());
        QCOMPARE(m_frm->compositionTabs()->currentIndex(), 1);
    }

    // Hotkeys: counts, the data folder, the result combination; a plain key does nothing.
    void hotkeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("message");
        QTest::newRow("I on selection") << QStringLiteral("AUSWAHL") << int(Qt::Key_I)
                                        << QStringLiteral("Anzahl der Bezeichnungen = 1234; Gefiltert = 56") << QString();
        // An empty designation list has no last record to move to; the count is shown all the same.
        QTest::newRow("I on selection, empty list")
            << QStringLiteral("AUSWAHL") << int(Qt::Key_I)
            << QStringLiteral("Anzahl der Bezeichnungen = 1234; Gefiltert = 56") << QStringLiteral("empty list");
        QTest::newRow("I on composition") << QStringLiteral("CHEM_ANALYSE") << int(Qt::Key_I)
                                          << QStringLiteral("Anzahl der Analysen = *") << QString();
        QTest::newRow("I on comparison") << QStringLiteral("NORMENVERGLEICH") << int(Qt::Key_I)
                                         << QStringLiteral("Anzahl der Normenvergleiche = *") << QString();
        QTest::newRow("I on suppliers") << QStringLiteral("LIEFERFIRMEN") << int(Qt::Key_I) << QString() << QString();
        QTest::newRow("P") << QStringLiteral("AUSWAHL") << int(Qt::Key_P) << QStringLiteral("before")
                           << QStringLiteral("folder");
    }
    void hotkeys()
    {
        QFETCH(QString, key);
        QFETCH(int, keyCode);
        QFETCH(QString, panel);
        QFETCH(QString, message);
        load();
        selection()->count = 1234;
        selection()->isFilter = true;
        selection()->filterCount = 56;
        activate();
        m_frm->OpenListItem(item(key));
        m_frm->setPanelText(QStringLiteral("RECHTS"), QStringLiteral("before"));
        m_ui.messages.clear();
        if (message == QLatin1String("empty list"))
            gMaterialList = Recordset::fromRows({QStringLiteral("Id_Stahl")}, {});
        // Through the window's own look at the keys, before any control.
        QTest::keyClick(m_frm.get(), Qt::Key(keyCode), Qt::ControlModifier | Qt::ShiftModifier);
        if (panel.endsWith(QLatin1Char('*'))) {
            const QString shown = m_frm->panelText(QStringLiteral("RECHTS"));
            QVERIFY2(shown.startsWith(panel.chopped(1)), qPrintable(shown));
            bool number = false;
            shown.mid(panel.size() - 1).toInt(&number);
            QVERIFY(number);
        } else {
            QCOMPARE(m_frm->panelText(QStringLiteral("RECHTS")), panel);
        }
        if (message == QLatin1String("folder"))
            QCOMPARE(messages(), QStringList{m_folder});
        else if (message == QLatin1String("empty list"))
            QVERIFY(m_ui.messages.isEmpty() && m_errors.isEmpty());
        else
            QVERIFY(m_ui.messages.isEmpty());
    }

    void resultCombinationHotkey()
    {
        load();
        QVERIFY(m_frm->resultCombination()->isHidden());
        CallLog::calls().clear();
        m_frm->Form_KeyDown(Qt::Key_S, 3);
        QVERIFY(!m_frm->resultCombination()->isHidden());
        QCOMPARE(CallLog::of(QStringLiteral("frmErgebniskombination")),
                 (QStringList{QStringLiteral("setApplication"), QStringLiteral("setDialogLanguage"),
                              QStringLiteral("setCombinationResultBuilder")}));
        // Without both Ctrl and Shift nothing happens.
        m_frm->resultCombination()->hide();
        m_frm->Form_KeyDown(Qt::Key_S, 2);
        QVERIFY(m_frm->resultCombination()->isHidden());
    }

    // The result-combination window's choice goes to the pages whose results take part.
    void resultCombinationChoice_data()
    {
        QTest::addColumn<QString>("included");
        QTest::addColumn<QStringList>("calls");
        const QString sel = QStringLiteral(".SelectDesignation(7)");
        QTest::newRow("none") << QString() << QStringList{};
        QTest::newRow("designation") << QStringLiteral("D") << QStringList{QStringLiteral("uctlSelection") + sel};
        QTest::newRow("all") << QStringLiteral("DCEP")
                             << QStringList{QStringLiteral("uctlAdvancedCompositionSearch") + sel,
                                            QStringLiteral("uctlCompositionSearch") + sel,
                                            QStringLiteral("uctlSelection") + sel,
                                            QStringLiteral("uctlPropertySearch") + sel};
    }
    void resultCombinationChoice()
    {
        QFETCH(QString, included);
        QFETCH(QStringList, calls);
        load();
        CombinationResultBuilder &builder = *m_frm->combinationResultBuilder();
        builder.setIncludeDesignation(included.contains(QLatin1Char('D')));
        builder.setIncludeComposition(included.contains(QLatin1Char('C')));
        builder.setIncludeExtComposition(included.contains(QLatin1Char('E')));
        builder.setIncludeProperty(included.contains(QLatin1Char('P')));
        CallLog::calls().clear();
        emit m_frm->resultCombination()->MaterialSelected(QStringLiteral("7"));
        QCOMPARE(CallLog::calls(), calls);
    }

    // Closing: the question when the options ask for it, and the ordered shutdown.
    void closeRequest_data()
    {
        QTest::addColumn<int>("confirm");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("asked, no") << 1 << int(UiServices::vbNo) << false;
        QTest::newRow("asked, yes") << 1 << int(UiServices::vbYes) << true;
        QTest::newRow("not asked") << 0 << 0 << true;
    }
    void closeRequest()
    {
        QFETCH(int, confirm);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        setSetting(QStringLiteral("ConfirmExit"), confirm);
        load();
        m_frm->show();
        const std::shared_ptr<Application> app = m_frm->application();
        QPointer<IResultCombination> combination = m_frm->resultCombination();
        m_ui.messages.clear();
        if (answer)
            m_ui.msgBoxAnswers.enqueue(answer);
        CallLog::calls().clear();

        m_frm->menuItem(QStringLiteral("mnuDatei"), MainMenu::Datei::Exit)->trigger();

        QCOMPARE(m_ui.messages.size(), confirm);
        if (confirm) {
            QCOMPARE(messages().first(), QStringLiteral("Möchten Sie das Programm beenden?"));
            QCOMPARE(m_ui.messages.first().style, int(UiServices::vbYesNo | UiServices::vbQuestion));
        }
        QCOMPARE(m_frm->isVisible(), !closes);
        if (!closes)
            QVERIFY(m_frm->isEnabled());
        QCOMPARE(app->LoggedIn(), !closes);
        QCOMPARE(bool(m_frm->application()), !closes);
        QCOMPARE(bool(m_frm->dialogLanguage()), !closes);
        QCOMPARE(CallLog::count(QStringLiteral("frmErgebniskombination.CloseDialog")), closes ? 1 : 0);
        QCOMPARE(bool(gLanguage), !closes);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(combination.isNull(), closes);
    }

    // The tooltip: placement above the reported point, wrapping, hiding, and the timer.
    void toolTip()
    {
        load();
        m_frm->resize(1000, 700);
        m_frm->show();
        QFrame *tip = m_frm->picToolTip();
        QWidget *page = m_frm->uctlSelection();

        emit static_cast<IPage *>(page)->DisplayToolTip(QStringLiteral("X5CrNi18-10"), 80);
        QVERIFY(!tip->isHidden());
        QCOMPARE(m_frm->lblToolTip()->text(), QStringLiteral("X5CrNi18-10"));
        QCOMPARE(tip->x(), page->x());
        QCOMPARE(tip->y() + tip->height(), page->y() + 80 - Twips::toPixels(120));

        // An empty text hides the tooltip and keeps its caption.
        emit static_cast<IPage *>(page)->DisplayToolTip(QString(), 80);
        QVERIFY(tip->isHidden());
        QCOMPARE(m_frm->lblToolTip()->text(), QStringLiteral("X5CrNi18-10"));

        // The comparison's tooltip stands right above the page.
        activate();
        m_frm->OpenListItem(item(QStringLiteral("NORMENVERGLEICH")));
        IPage *comparison = m_frm->uctlStandardComparison();
        emit comparison->DisplayToolTip(QStringLiteral("EN 10088-2"), 300);
        QCOMPARE(tip->y() + tip->height(), comparison->y() - Twips::toPixels(120));

        // Too wide for the window: wrapped to the inner width less 300 twips beyond its left edge.
        const QString wide = QStringLiteral("word ").repeated(200);
        emit comparison->DisplayToolTip(wide, 0);
        QVERIFY(m_frm->lblToolTip()->wordWrap());
        QCOMPARE(m_frm->lblToolTip()->width(), m_frm->centralWidget()->width() - (tip->x() + Twips::toPixels(300)));

        // Moving onto the tooltip hides it and starts the timer; hiding stops the timer for good.
        m_frm->ToolTipMouseMove();
        QVERIFY(tip->isHidden());
        QVERIFY(m_frm->timerToolTip()->isActive());
        QCOMPARE(m_frm->timerToolTip()->interval(), 1000);
        emit comparison->HideToolTip();
        QVERIFY(!m_frm->timerToolTip()->isActive());

        // On the comparison view a tick hides the tooltip and stops the timer.
        m_frm->ToolTipMouseMove();
        tip->show();
        m_frm->timerToolTip_Timer();
        QVERIFY(tip->isHidden());
        QVERIFY(!m_frm->timerToolTip()->isActive());
    }

    // Moved out of the pointer's way, the selection page's tooltip comes back on the next tick while
    // the page holds the window's focus, also when another window of the program is active.
    void toolTipBackOnSelection_data()
    {
        QTest::addColumn<bool>("otherActive");
        QTest::newRow("main window active") << false;
        QTest::newRow("other window active") << true;
    }
    void toolTipBackOnSelection()
    {
        QFETCH(bool, otherActive);
        load();
        m_frm->show();
        m_frm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frm.get()));
        selection()->setFocusPolicy(Qt::StrongFocus);
        selection()->setFocus();
        QWidget other;
        if (otherActive) {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        m_frm->ToolTipMouseMove();
        QVERIFY(m_frm->picToolTip()->isHidden());
        m_frm->timerToolTip_Timer();
        QVERIFY(!m_frm->picToolTip()->isHidden());
        QVERIFY(!m_frm->timerToolTip()->isActive());
    }

    void statusTextFromPages()
    {
        load();
        emit m_frm->uctlDescription()->DisplayStatusBarText(QStringLiteral("EN 10088-2"));
        QCOMPARE(m_frm->panelText(QStringLiteral("RECHTS")), QStringLiteral("EN 10088-2"));
        emit m_frm->SSListBar1()->MouseMove(0, 0, 1, 1);
        QCOMPARE(m_frm->panelText(QStringLiteral("RECHTS")), QString());
    }

    void elementEntryChanged()
    {
        load();
        CallLog::calls().clear();
        m_frm->ElementInputVariantChanged();
        QCOMPARE(CallLog::calls(), (QStringList{QStringLiteral("uctlAdvancedCompositionSearch.ChangeElementEntry"),
                                                QStringLiteral("uctlCompositionSearch.ChangeElementEntry")}));
    }

    // Help opens at the context of the view shown; the contents item at the contents.
    void helpAtView()
    {
        load();
        gHelpFile = QStringLiteral(QUARVIK_SOURCE_DIR "/data/help/quarv2010_german");
        activate();
        m_frm->OpenListItem(item(QStringLiteral("LIEFERFIRMEN")));
        m_frm->menuItem(QStringLiteral("mnuHilfe"), MainMenu::Hilfe::Help)->trigger();
        frmHelp *help = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *h = qobject_cast<frmHelp *>(w))
                help = h;
        }
        QVERIFY(help);
        QVERIFY(help->currentPage().endsWith(QLatin1String("quarv2010_german/25.html")));
        m_frm->menuItem(QStringLiteral("mnuHilfe"), MainMenu::Hilfe::HelpContents)->trigger();
        QVERIFY(help->currentPage().endsWith(QLatin1String("quarv2010_german/0.html")));
        help->close();
        gHelpFile.clear();
    }

    // Laid out on every resize once loaded; never smaller than the minimum.
    void layoutOnResize()
    {
        load();
        m_frm->show();
        m_frm->resize(1600, 900);
        QTRY_COMPARE(m_frm->SSListBar1()->width(), Twips::toPixels(2800));
        QCOMPARE(m_frm->uctlDescription()->x(), m_frm->SSListBar1()->width());
        QCOMPARE(m_frm->uctlDescription()->height(), Twips::toPixels(2820));
        QCOMPARE(m_frm->minimumWidth(), 800);
        m_frm->resize(500, 300);
        QVERIFY(m_frm->width() >= 800);

        // A size reached while minimised is laid out when the window is restored.
        m_frm->resize(1000, 700);
        QTRY_COMPARE(m_frm->SSListBar1()->width(), Twips::toPixels(2456.25f));
        m_frm->setWindowState(Qt::WindowMinimized);
        m_frm->resize(1600, 900);
        m_frm->setWindowState(Qt::WindowNoState);
        QTRY_COMPARE(m_frm->SSListBar1()->width(), Twips::toPixels(2800));
        QCOMPARE(m_frm->uctlDescription()->width(), m_frm->centralWidget()->width() - Twips::toPixels(2800));

        // The layout shows the busy pointer while it runs and leaves the pointer as it found it.
        for (bool busyBefore : {false, true}) {
            m_ui.SetBusy(busyBefore);
            m_ui.busyCalls.clear();
            m_frm->resize(m_frm->width() + 40, m_frm->height());
            QTRY_VERIFY(!m_ui.busyCalls.isEmpty());
            QCOMPARE(m_ui.busyCalls.first(), true);
            QCOMPARE(m_ui.IsBusy(), busyBefore);
        }
        m_ui.SetBusy(false);
    }
};

QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
