#include "app/browse/uctlInfo.h"
#include "app/shell/DialogLanguage.h"
#include "app/shell/IPageDescription.h"
#include "app/shell/IPageSelection.h"
#include "app/shell/MainMenu.h"
#include "platform/common/LanguageClass.h"
#include "tests/app/shell/MainWindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

// The language menu on the sample data folder with the program's own pages.
class TestLanguageSwitch : public QObject
{
    Q_OBJECT
private:
    MainWindowFixture f;

    void setFavorite(int slot, const QString &value)
    {
        QSettings store(f.folder + QStringLiteral("favorites.ini"), QSettings::IniFormat);
        store.setValue(FavoriteStore::keyOf(slot), value);
    }

    int checkedLanguage() const
    {
        int checked = -1;
        for (int i = 0; i < 3; ++i) {
            if (f.frm->menuItem(QStringLiteral("mnuSprache"), i)->isChecked())
                checked = checked == -1 ? i : -2;
        }
        return checked;
    }

    QString infoText() const
    {
        return static_cast<uctlInfo *>(f.frm->uctlInfo())->textBox()->toPlainText();
    }

    QString descriptionFrame() const
    {
        return f.frm->uctlDescription()->findChild<QGroupBox *>(QStringLiteral("fraBeschreibung"))->title();
    }

private slots:
    void init() { QVERIFY(f.init()); }
    void cleanup() { f.cleanup(); }

    // 1.4301 on its information page with the suppliers page added as a favourite; English chosen:
    // menus, listbar, page captions and the information text in English, the same steel, the
    // favourite kept, the listbar group unchanged.
    void toEnglish()
    {
        setFavorite(5, QStringLiteral("0"));
        f.load(nullptr);
        QVERIFY(f.errors.isEmpty());
        f.frm->ActivateMaterial(MainWindowFixture::steel14301());
        f.frm->mnuUebersicht_Click(1);
        QCOMPARE(f.frm->ViewIndex(), qint32(MainView::Suppliers));
        QVERIFY(!f.item(QStringLiteral("FAV_LIEFERFIRMEN")));
        f.frm->mnuFavoriten_Click(0);
        QVERIFY(f.item(QStringLiteral("FAV_LIEFERFIRMEN")));
        f.frm->mnuUebersicht_Click(5);
        QCOMPARE(f.frm->ViewIndex(), qint32(MainView::Info));
        QVERIFY(infoText().contains(QStringLiteral("Haushaltsgeräte")));
        QCOMPARE(f.frm->SSListBar1()->CurrentGroup()->Key(), QStringLiteral("UEBERSICHT"));
        QCOMPARE(descriptionFrame(), QStringLiteral(" Beschreibung "));

        QSignalSpy before(f.frm->dialogLanguage().get(), &DialogLanguage::BeforeLanguageChange);
        QSignalSpy after(f.frm->dialogLanguage().get(), &DialogLanguage::AfterLanguageChange);
        f.frm->menuItem(QStringLiteral("mnuSprache"), MainMenu::Sprache::English)->trigger();

        QVERIFY(f.errors.isEmpty());
        QCOMPARE(before.count(), 1);
        QCOMPARE(after.count(), 1);
        QCOMPARE(LocalSettings::instance().Language(), 2);
        QCOMPARE(f.frm->dialogLanguage()->Language(), 2);
        QCOMPARE(checkedLanguage(), 2);
        QCOMPARE(f.frm->topMenu(0)->title(), QStringLiteral("&File"));
        QCOMPARE(f.frm->menuItem(QStringLiteral("mnuSprache"), MainMenu::Sprache::English)->text(), QStringLiteral("English"));
        QCOMPARE(f.frm->SSListBar1()->Group(QStringLiteral("UEBERSICHT"))->Caption(), QStringLiteral("Overview"));
        QCOMPARE(f.item(QStringLiteral("LIEFERFIRMEN"))->Text(), QStringLiteral("Suppliers"));
        QCOMPARE(f.item(QStringLiteral("FAV_LIEFERFIRMEN"))->Text(), QStringLiteral("Suppliers"));
        QCOMPARE(descriptionFrame(), QStringLiteral(" Description "));
        QVERIFY(infoText().contains(QStringLiteral("Household appliances")));
        QCOMPARE(f.frm->currentSteelCaption(), QStringLiteral("1.4301 "));
        QCOMPARE(f.frm->overviewCaption(), QStringLiteral(" Info"));
        QCOMPARE(f.frm->SSListBar1()->CurrentGroup()->Key(), QStringLiteral("UEBERSICHT"));
        QCOMPARE(f.frm->ViewIndex(), qint32(MainView::Info));
        QVERIFY(!f.ui.IsBusy());

        // The language in use chosen again: its mark, and nothing else.
        f.frm->menuItem(QStringLiteral("mnuSprache"), MainMenu::Sprache::English)->trigger();
        QCOMPARE(before.count(), 1);
        QCOMPARE(after.count(), 1);
        QCOMPARE(checkedLanguage(), 2);
        QVERIFY(!f.ui.IsBusy());

        // The favourite added survives the end of the program too.
        QVERIFY(f.frm->close());
        f.frm.reset();
        QSettings store(f.folder + QStringLiteral("favorites.ini"), QSettings::IniFormat);
        QCOMPARE(store.value(FavoriteStore::keyOf(5)).toString(), QStringLiteral("5"));
    }

    // A language whose table is missing changes nothing: one error naming the file, German
    // stays with its mark, no page hears of a change, the pointer is back.
    void missingTable()
    {
        QVERIFY(QFile::remove(f.folder + QStringLiteral("Daten/french.txt")));
        f.load(nullptr);
        f.frm->ActivateMaterial(MainWindowFixture::steel14301());
        QSignalSpy before(f.frm->dialogLanguage().get(), &DialogLanguage::BeforeLanguageChange);
        QSignalSpy after(f.frm->dialogLanguage().get(), &DialogLanguage::AfterLanguageChange);
        f.frm->menuItem(QStringLiteral("mnuSprache"), MainMenu::Sprache::French)->trigger();

        QCOMPARE(f.errors.size(), 1);
        QVERIFY(f.errors.first().description.contains(QStringLiteral("french.txt")));
        QCOMPARE(checkedLanguage(), 0);
        QCOMPARE(LocalSettings::instance().Language(), 0);
        QCOMPARE(f.frm->dialogLanguage()->Language(), 0);
        QCOMPARE(gLanguage->Language(), 0);
        QCOMPARE(before.count(), 0);
        QCOMPARE(after.count(), 0);
        QCOMPARE(f.frm->topMenu(0)->title(), QStringLiteral("&Datei"));
        QCOMPARE(f.frm->currentSteelCaption(), QStringLiteral("1.4301 "));
        QVERIFY(!f.ui.IsBusy());
    }

    // Loading and unloading the user-defined texts rebuild the favourites from memory and keep
    // the current group; the menu offers the one that is possible.
    void ownLanguage()
    {
        QFile own(f.folder + QStringLiteral("Daten/ownlanguage.txt"));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("frmMain.SSListBar1.Item.INFO\tMeine Info\n");
        own.close();
        f.load(nullptr);
        f.frm->ActivateMaterial(MainWindowFixture::steel14301());
        f.frm->mnuUebersicht_Click(2);
        f.frm->mnuFavoriten_Click(1);
        QVERIFY(!f.item(QStringLiteral("FAV_MECH_EIGENSCHAFTEN")));

        f.frm->mnuEigeneSprache_Click(1);
        QCOMPARE(f.item(QStringLiteral("FAV_INFO"))->Text(), QStringLiteral("Meine Info"));
        QVERIFY(!f.item(QStringLiteral("FAV_MECH_EIGENSCHAFTEN")));
        QCOMPARE(f.frm->SSListBar1()->CurrentGroup()->Key(), QStringLiteral("UEBERSICHT"));
        QVERIFY(!f.frm->menuItem(QStringLiteral("mnuEigeneSprache"), MainMenu::EigeneSprache::Load)->isEnabled());
        QVERIFY(f.frm->menuItem(QStringLiteral("mnuEigeneSprache"), MainMenu::EigeneSprache::Unload)->isEnabled());
        QVERIFY(LocalSettings::instance().OwnLanguage());

        f.frm->mnuEigeneSprache_Click(2);
        QCOMPARE(f.item(QStringLiteral("FAV_INFO"))->Text(), QStringLiteral("Info"));
        QVERIFY(f.frm->menuItem(QStringLiteral("mnuEigeneSprache"), MainMenu::EigeneSprache::Load)->isEnabled());
        QVERIFY(!LocalSettings::instance().OwnLanguage());
        QVERIFY(!f.ui.IsBusy());
        QVERIFY(f.errors.isEmpty());
    }

    // The user-defined texts in use carry the mark of their menu item; unloading them gives back
    // every text of the language underneath, those the program set itself (the lists' "all"
    // entries, the connection state) included, also after a switch to another language.
    void ownLanguageInUseAndUnloaded()
    {
        QFile own(f.folder + QStringLiteral("Daten/ownlanguage.txt"));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("13\t(Everything)\n69\tWired up\n");
        own.close();
        f.load(nullptr);
        auto *groups = f.frm->uctlSelection()->findChild<QComboBox *>(QStringLiteral("cboStahlgruppe"));
        QVERIFY(groups);
        QAction *userDefined = f.frm->menuItem(QStringLiteral("mnuSprache"), MainMenu::Sprache::OwnLanguage);
        auto shown = [&] { return QStringList{groups->itemText(0), f.frm->panelText(QStringLiteral("LINKS"))}; };
        QCOMPARE(shown(), (QStringList{QStringLiteral("(Alle)"), QStringLiteral("Verbunden")}));
        QVERIFY(!userDefined->isChecked());

        f.frm->menuItem(QStringLiteral("mnuEigeneSprache"), MainMenu::EigeneSprache::Load)->trigger();
        QCOMPARE(shown(), (QStringList{QStringLiteral("(Everything)"), QStringLiteral("Wired up")}));
        QVERIFY(userDefined->isChecked());
        QCOMPARE(checkedLanguage(), 0);

        f.frm->menuItem(QStringLiteral("mnuEigeneSprache"), MainMenu::EigeneSprache::Unload)->trigger();
        QCOMPARE(shown(), (QStringList{QStringLiteral("(Alle)"), QStringLiteral("Verbunden")}));
        QVERIFY(!userDefined->isChecked());

        f.frm->menuItem(QStringLiteral("mnuEigeneSprache"), MainMenu::EigeneSprache::Load)->trigger();
        f.frm->menuItem(QStringLiteral("mnuSprache"), MainMenu::Sprache::French)->trigger();
        QCOMPARE(shown(), (QStringList{QStringLiteral("(Everything)"), QStringLiteral("Wired up")}));
        QVERIFY(userDefined->isChecked());
        QCOMPARE(checkedLanguage(), 1);
        f.frm->menuItem(QStringLiteral("mnuEigeneSprache"), MainMenu::EigeneSprache::Unload)->trigger();
        QCOMPARE(shown(), (QStringList{QStringLiteral("(Tout)"), QStringLiteral("Connecté")}));
        QVERIFY(!userDefined->isChecked());
        QVERIFY(f.errors.isEmpty());
        QVERIFY(!f.ui.IsBusy());
    }

    // Started with the user-defined texts in use: the menu says so from the start.
    void startedWithOwnLanguage()
    {
        QFile own(f.folder + QStringLiteral("Daten/ownlanguage.txt"));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("69\tWired up\n");
        own.close();
        LocalSettings::instance().setOwnLanguage(true);
        f.load(nullptr);
        QVERIFY(f.frm->menuItem(QStringLiteral("mnuSprache"), MainMenu::Sprache::OwnLanguage)->isChecked());
        QCOMPARE(checkedLanguage(), 0);
        QVERIFY(!f.frm->menuItem(QStringLiteral("mnuEigeneSprache"), MainMenu::EigeneSprache::Load)->isEnabled());
        QCOMPARE(f.frm->panelText(QStringLiteral("LINKS")), QStringLiteral("Wired up"));
        f.frm->menuItem(QStringLiteral("mnuEigeneSprache"), MainMenu::EigeneSprache::Unload)->trigger();
        QVERIFY(!f.frm->menuItem(QStringLiteral("mnuSprache"), MainMenu::Sprache::OwnLanguage)->isChecked());
        QCOMPARE(f.frm->panelText(QStringLiteral("LINKS")), QStringLiteral("Verbunden"));
        QVERIFY(f.errors.isEmpty());
    }
};

QTEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
