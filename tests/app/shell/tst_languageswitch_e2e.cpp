// The language menu used as a user uses it, German, English, French and back to German, with a
// steel shown, both search pages filled and searched and the result combination open: after each
// switch no window shows a text of another language.
#include "tests/app/browse/SampleWindowTest.h"

#include "app/browse/uctlMaterialList.h"
#include "app/browse/uctlPropertyViewGrid.h"
#include "app/combination/frmErgebniskombination.h"
#include "app/composition/uctlCompositionGrid.h"
#include "app/composition/uctlCompositionSearch.h"
#include "app/property/SearchGridRules.h"
#include "app/property/uctlPropertySearch.h"
#include "app/shell/MainMenu.h"
#include "app/shell/Quarvis.h"
#include "app/shell/frmHelp.h"
#include "platform/common/LanguageFile.h"
#include "platform/widgets/ListBarGroup.h"
#include "platform/core/Twips.h"
#include "platform/widgets/NumEntry.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <sqlite3.h>

namespace {

constexpr int German = 0;
constexpr int French = 1;
constexpr int English = 2;
constexpr int TensileStrength = 1;   // Id_Eigenschaft of Rm in the sample catalogue
using SearchGridRules::PropertyIdColumn;

// Which languages a text belongs to, bit 1 << language; a text is cut into trimmed lines first.
using Owners = QHash<QString, int>;

void own(Owners &owners, const QString &text, int language)
{
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        owners[line] |= 1 << language;
        QString plain = line;
        plain.remove(QLatin1Char('&'));
        if (plain != line)
            owners[plain] |= 1 << language;
    }
}

// Every text of the three language tables.
void ownTables(Owners &owners)
{
    const char *const files[] = {"german.txt", "french.txt", "english.txt"};
    for (int language = 0; language < 3; ++language) {
        const QString path = QStringLiteral(QUARVIK_SOURCE_DIR "/data/languages/") + QLatin1String(files[language]);
        for (const LanguageEntry &e : LanguageFile::read(path))
            own(owners, e.text, language);
    }
}

// The titles of the help pages and of the help window.
void ownHelp(Owners &owners)
{
    const char *const folders[] = {"german", "french", "english"};
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    for (int language = 0; language < 3; ++language) {
        const QDir dir(QStringLiteral(QUARVIK_SOURCE_DIR "/data/help/quarv2010_") + QLatin1String(folders[language]));
        own(owners, frmHelp::helpWord(language), language);
        for (const QString &name : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString page = QString::fromUtf8(f.readAll());
            const QString t = title.match(page).captured(1);
            own(owners, t, language);
            own(owners, frmHelp::helpWord(language) + QStringLiteral(" - ") + t, language);
        }
    }
}

// Every language-bound text of the catalogue: the columns ending in _D, _F and _E.
void ownCatalogue(Owners &owners, const QString &database)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return;
    }
    auto rows = [db](const QString &sql, const std::function<void(sqlite3_stmt *)> &each) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW)
                each(st);
        }
        sqlite3_finalize(st);
    };
    auto text = [](sqlite3_stmt *st, int col) {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, col)));
    };
    QStringList tables;
    rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"),
         [&](sqlite3_stmt *st) { tables << text(st, 0); });
    const QString suffixes[] = {QStringLiteral("_D"), QStringLiteral("_F"), QStringLiteral("_E")};
    for (const QString &table : std::as_const(tables)) {
        QStringList columns;
        rows(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table), [&](sqlite3_stmt *st) { columns << text(st, 1); });
        for (const QString &column : std::as_const(columns)) {
            for (int language = 0; language < 3; ++language) {
                if (!column.endsWith(suffixes[language]))
                    continue;
                rows(QStringLiteral("SELECT DISTINCT \"%1\" FROM \"%2\"").arg(column, table),
                     [&](sqlite3_stmt *st) { own(owners, text(st, 0), language); });
            }
        }
    }
    sqlite3_close(db);
}

QString plainOf(const QString &text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// The texts a widget shows, each with a name that says where it was found.
void textsOf(QWidget *w, QList<QPair<QString, QString>> &out)
{
    const QString where = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
    auto add = [&](const QString &text, const QString &detail = QString()) {
        if (!text.trimmed().isEmpty())
            out << qMakePair(detail.isEmpty() ? where : where + QLatin1Char(' ') + detail, text);
    };
    if (w->isWindow())
        add(w->windowTitle(), QStringLiteral("title"));
    if (auto *l = qobject_cast<QLabel *>(w))
        add(plainOf(l->text()));
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        add(b->text());
    else if (auto *g = qobject_cast<QGroupBox *>(w))
        add(g->title());
    else if (auto *t = qobject_cast<QTabBar *>(w)) {
        for (int i = 0; i < t->count(); ++i)
            add(t->tabText(i), QStringLiteral("tab %1").arg(i));
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        for (int i = 0; i < c->count(); ++i)
            add(c->itemText(i), QStringLiteral("entry %1").arg(i));
    } else if (auto *e = qobject_cast<QLineEdit *>(w))
        add(e->text());
    else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        add(p->toPlainText());
    else if (auto *x = qobject_cast<QTextEdit *>(w))
        add(x->toPlainText());
    else if (auto *list = qobject_cast<QListWidget *>(w)) {
        for (int i = 0; i < list->count(); ++i)
            add(list->item(i)->text(), QStringLiteral("entry %1").arg(i));
    } else if (auto *s = qobject_cast<QStatusBar *>(w))
        add(s->currentMessage());
    else if (auto *m = qobject_cast<QMenuBar *>(w)) {
        std::function<void(const QList<QAction *> &, const QString &)> walk = [&](const QList<QAction *> &actions,
                                                                                  const QString &path) {
            for (QAction *a : actions) {
                add(a->text(), path + QLatin1Char('/') + a->text());
                if (a->menu())
                    walk(a->menu()->actions(), path + QLatin1Char('/') + a->text());
            }
        };
        walk(m->actions(), QString());
    } else if (auto *bar = qobject_cast<ListBar *>(w)) {
        for (int g = 1; g <= bar->GroupCount(); ++g) {
            ListBarGroup *group = bar->Group(g);
            add(group->Caption(), group->Key());
            for (int i = 1; i <= group->Count(); ++i)
                add(group->Item(i)->Text(), group->Item(i)->Key());
        }
    } else if (auto *grid = qobject_cast<FlexGrid *>(w)) {
        for (int r = 0; r < grid->Rows(); ++r) {
            for (int col = 0; col < grid->Cols(); ++col) {
                if (grid->ColWidth(col) > 0)
                    add(grid->TextMatrix(r, col), QStringLiteral("(%1,%2)").arg(r).arg(col));
            }
        }
    }
}

} // namespace

class TestLanguageSwitchEverywhere : public SampleWindowTest
{
    Q_OBJECT
private:
    Owners m_owners;
    QPointer<frmErgebniskombination> m_combination;
    QPointer<frmHelp> m_help;

    uctlCompositionSearch *simple() const { return static_cast<uctlCompositionSearch *>(m_frm->uctlCompositionSearch()); }
    uctlCompositionSearch *advanced() const
    {
        return static_cast<uctlCompositionSearch *>(m_frm->uctlAdvancedCompositionSearch());
    }
    uctlPropertySearch *property() const { return static_cast<uctlPropertySearch *>(m_frm->uctlPropertySearch()); }

    // A check box reacts on its box and caption only: it is clicked near its left end.
    static void click(QWidget *w)
    {
        const QPoint at = qobject_cast<QCheckBox *>(w) ? QPoint(6, w->height() / 2) : w->rect().center();
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
    }

    // A listbar heading or item clicked as the user clicks it.
    void open(const QString &group, const QString &item = QString())
    {
        ListBar *bar = m_frm->SSListBar1();
        ListBarGroup *g = bar->Group(group);
        QVERIFY(g);
        if (bar->CurrentGroup() != g)
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->GroupRect(g->Index()).center());
        QCOMPARE(bar->CurrentGroup(), g);
        if (item.isEmpty())
            return;
        ListBarItem *entry = bar->Item(item);
        QVERIFY(entry);
        const QRect rect = bar->ItemRect(entry);
        QVERIFY2(!rect.isEmpty(), qPrintable(item));
        QTest::mouseClick(bar, Qt::LeftButton, {}, rect.center());
    }

    void compositionTab(int tab)
    {
        QTabBar *tabs = m_frm->compositionTabs();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        QCOMPARE(tabs->currentIndex(), tab);
    }

    // The language chosen through the menu bar: Options, Language, then the language.
    void chooseLanguage(int language)
    {
        QMenuBar *bar = m_frm->menuBar();
        QMenu *options = m_frm->topMenu(2);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(options->menuAction()).center());
        QTRY_VERIFY(options->isVisible());
        QAction *languages = m_frm->menuItem(QStringLiteral("mnuOptionen"), MainMenu::Optionen::Sprache);
        QTest::mouseClick(options, Qt::LeftButton, {}, options->actionGeometry(languages).center());
        QMenu *sub = languages->menu();
        QTRY_VERIFY(sub->isVisible());
        QAction *chosen = m_frm->menuItem(QStringLiteral("mnuSprache"), language);
        QTest::mouseClick(sub, Qt::LeftButton, {}, sub->actionGeometry(chosen).center());
        QTRY_VERIFY(!options->isVisible());
        QCOMPARE(LocalSettings::instance().Language(), language);
    }

    // Every text of every shown window that belongs to another language only.
    QStringList foreignTexts(int language) const
    {
        QList<QPair<QString, QString>> texts;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || qobject_cast<QMenu *>(top))
                continue;
            textsOf(top, texts);
            for (QWidget *w : top->findChildren<QWidget *>()) {
                if (w->isVisible())
                    textsOf(w, texts);
            }
        }
        QStringList out;
        for (const auto &[where, text] : std::as_const(texts)) {
            for (const QString &raw : text.split(QLatin1Char('\n'))) {
                QString line = raw.trimmed();
                // A count before a word ("12 hits") is the program's, the word is the table's.
                static const QRegularExpression count(QStringLiteral("^[0-9]+ "));
                static const QRegularExpression joints(QStringLiteral(" = |; "));
                QStringList candidates{line, QString(line).remove(count)};
                for (const QString &part : line.split(joints, Qt::SkipEmptyParts))
                    candidates << part.trimmed();
                for (const QString &candidate : std::as_const(candidates)) {
                    const int owners = m_owners.value(candidate);
                    if (owners != 0 && !(owners & (1 << language))) {
                        out << where + QStringLiteral(": ") + candidate;
                        break;
                    }
                }
            }
        }
        out.removeDuplicates();
        return out;
    }

    // Every page in turn, each checked while it is shown.
    QStringList foreignOnEveryPage(int language)
    {
        QStringList out;
        auto check = [&](const QString &page) {
            for (const QString &f : foreignTexts(language))
                out << page + QStringLiteral(" | ") + f;
        };
        open(QStringLiteral("SUCHEN"), QStringLiteral("AUSWAHL"));
        // The count of the list in the status bar, as Ctrl+Shift+I asks for it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_frm.get(), Qt::Key_I,
                        Qt::ControlModifier | Qt::ShiftModifier);
        [&] { QVERIFY(m_frm->panelText(QStringLiteral("RECHTS")).contains(QStringLiteral(" = "))); }();
        check(QStringLiteral("AUSWAHL"));
        open(QStringLiteral("SUCHEN"), QStringLiteral("SUCHEN_ANALYSE"));
        compositionTab(0);
        check(QStringLiteral("SUCHEN_ANALYSE simple"));
        compositionTab(1);
        check(QStringLiteral("SUCHEN_ANALYSE advanced"));
        open(QStringLiteral("SUCHEN"), QStringLiteral("SUCHEN_MECH_EIGENSCHAFTEN"));
        check(QStringLiteral("SUCHEN_MECH_EIGENSCHAFTEN"));
        for (const char *key : {"CHEM_ANALYSE", "LIEFERFIRMEN", "MECH_EIGENSCHAFTEN", "PHYS_EIGENSCHAFTEN",
                                "WBH_EIGENSCHAFTEN", "INFO", "NORMENVERGLEICH"}) {
            open(QStringLiteral("UEBERSICHT"), QLatin1String(key));
            check(QLatin1String(key));
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        ownTables(m_owners);
        ownHelp(m_owners);
        QApplication::setKeyboardInputInterval(100);
        startWindow(German, QSize(1200, 860));
        if (QTest::currentTestFailed())
            return;
        // The help of the start language, as the start-up chooses it.
        Quarvis::SetHelpFile(German);
        ownCatalogue(m_owners, m_dir.path() + QStringLiteral("/Quarvik.MDB"));
        QVERIFY(m_owners.size() > 500);
    }
    void cleanupTestCase()
    {
        if (m_help)
            delete m_help.data();
        stopWindow();
    }

    void everyTextFollows()
    {
        choose(QStringLiteral("1.4301"));
        if (QTest::currentTestFailed())
            return;

        // The analysis of 1.4301 taken over and searched on both composition tabs.
        open(QStringLiteral("SUCHEN"), QStringLiteral("SUCHEN_ANALYSE"));
        for (int tab : {1, 0}) {
            compositionTab(tab);
            uctlCompositionSearch *page = tab == 0 ? simple() : advanced();
            click(page->findChild<QPushButton *>(QStringLiteral("cmdAnalyseUebernehmen")));
            click(page->findChild<QPushButton *>(QStringLiteral("cmdAnalyseSuchen")));
            QVERIFY(page->hits() && page->hits()->RecordCount() > 0);
        }
        // The hit 1.4301 with its analysis beside the query: the balance element among its rows.
        FlexGrid *hits = simple()->materialList()->grid();
        for (int r = 0; r < hits->Rows(); ++r) {
            if (hits->TextMatrix(r, 0) == QStringLiteral("1.4301"))
                hits->setRow(r);
        }
        QVERIFY(simple()->hitGrid()->Rows() > 2);

        // Rm at least 500 MPa searched on the property page, the first hit's details shown.
        open(QStringLiteral("SUCHEN"), QStringLiteral("SUCHEN_MECH_EIGENSCHAFTEN"));
        // The page opens with the keyboard on the first property cell: "Z" for the tensile
        // strength, Tab, 500.
        FlexGrid *grid = property()->searchGrid();
        QVERIFY(qobject_cast<QComboBox *>(QApplication::focusWidget()));
        QTest::qWait(QApplication::keyboardInputInterval() + 20);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Z"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(qobject_cast<NumEntry *>(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("500"));
        QCOMPARE(grid->TextMatrix(2, PropertyIdColumn), QString::number(TensileStrength));
        click(property()->findChild<QPushButton *>(QStringLiteral("cmdMechSuchen")));
        QVERIFY(property()->hitList()->Rows() > 0);
        const QString enteredGerman = grid->TextMatrix(2, 1);
        QVERIFY(!enteredGerman.isEmpty());
        QVERIFY(property()->details()->grid()->Rows() > 0);

        // The result combination opened by its key, and the help by F1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *c = qobject_cast<frmErgebniskombination *>(w))
                m_combination = c;
        }
        QVERIFY(m_combination && m_combination->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(m_combination.data()));
        click(m_combination->choice(0));
        click(m_combination->choice(1));
        QVERIFY(m_combination->choice(0)->isChecked() && m_combination->choice(1)->isChecked());
        click(m_combination->combineButton());
        QVERIFY(m_combination->grid()->Rows() > 0);
        const int combined = m_combination->grid()->Rows();
        QApplication::setActiveWindow(m_frm.get());
        QTest::keyClick(m_frm.get(), Qt::Key_F1);
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *h = qobject_cast<frmHelp *>(w))
                m_help = h;
        }
        QVERIFY(m_help && m_help->isVisible());

        const QStringList atStart = foreignOnEveryPage(German);
        QVERIFY2(atStart.isEmpty(), qPrintable(atStart.join(QLatin1Char('\n'))));
        const int simpleHits = simple()->hits()->RecordCount();
        const int propertyHits = property()->hitList()->Rows();
        for (int language : {English, French, German}) {
            chooseLanguage(language);
            const QStringList foreign = foreignOnEveryPage(language);
            QVERIFY2(foreign.isEmpty(), qPrintable(QStringLiteral("language %1:\n").arg(language)
                                                   + foreign.join(QLatin1Char('\n'))));
            // Results and entries stay; only their words change.
            QCOMPARE(simple()->hits()->RecordCount(), simpleHits);
            QCOMPARE(property()->hitList()->Rows(), propertyHits);
            QCOMPARE(property()->searchGrid()->TextMatrix(2, 2), QStringLiteral("500"));
            QCOMPARE(m_combination->grid()->Rows(), combined);
            QVERIFY(m_combination->choice(1)->isChecked());
        }
        QCOMPARE(property()->searchGrid()->TextMatrix(2, 1), enteredGerman);
        QCOMPARE(m_errors, QStringList());
    }
};

QTEST_MAIN(TestLanguageSwitchEverywhere)
#include "tst_languageswitch_e2e.moc"
