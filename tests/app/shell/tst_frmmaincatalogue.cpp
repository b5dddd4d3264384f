// The catalogue refreshed by another program while the window is up, as the README says (new files
// written beside the old ones and renamed into place): the window reads its lists and the current
// steel again from the new files before the user's next key or click and says so once; a row of a
// list read from the old files is never opened; a search right after works.
#include "tests/app/browse/SampleWindowTest.h"

#include "app/combination/frmErgebniskombination.h"
#include "app/composition/uctlCompositionSearch.h"
#include "app/browse/uctlPropertiesView.h"
#include "app/browse/uctlPropertyViewGrid.h"
#include "app/property/uctlPropertySearch.h"
#include "app/shell/MainMenu.h"
#include "app/shell/MainView.h"
#include "app/shell/MaterialDisplayInfo.h"
#include "objects/material/Designations.h"
#include "objects/material/Material.h"
#include "platform/common/LanguageClass.h"
#include "platform/core/Twips.h"
#include "platform/dao/Database.h"
#include "platform/widgets/FlexGrid.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

namespace {

// The changes of a new edition, each made on the copy of the edition before it.
const char *const MoveDesignation =
    "UPDATE %1 SET Id_Stahl = (SELECT Id_Stahl FROM %1 WHERE Bezeichnung = '%3' LIMIT 1) WHERE Bezeichnung = '%2'";
const char *const RaiseTensileStrength =
    "UPDATE tabEigenschaftswerte SET Eigenschaft_min = 1100, Eigenschaft_max = 1300 WHERE Id_Eigenschaft = 1 AND "
    "Id_Eigenschaftswertmatrix IN (SELECT Id_Eigenschaftswertmatrix FROM zuoStahl_Eigenschaftsmatrix WHERE Id_Stahl = "
    "(SELECT Id_Stahl FROM tabStahlbez WHERE Bezeichnung = '%1' LIMIT 1))";

} // namespace

class TestCatalogueReplacement : public SampleWindowTest
{
    Q_OBJECT

    QString folder() const { return m_dir.path() + QLatin1Char('/'); }
    QString text(int number) const { return gLanguage->Text(number); }
    QString edition(int n) const { return m_dir.filePath(QStringLiteral("edition%1").arg(n)); }

    // A new edition in its own folder: the first edition's files with the designation `moved`
    // given to the steel of `to` (its ids then name another steel) and, when `raised` is given,
    // that steel's tensile strengths raised above 1000 MPa.
    QString makeEdition(const QString &moved, const QString &to, const QString &raised = {})
    {
        const QString out = edition(++m_editions);
        QDir().mkpath(out);
        for (const QString &file : {QStringLiteral("Quarvik.MDB"), QStringLiteral("Filter.mdb")}) {
            const QString path = out + QLatin1Char('/') + file;
            if (!QFile::copy(edition(0) + QLatin1Char('/') + file, path))
                return QString();
            const DatabasePtr db = Database::open(path, false, false);
            const bool main = file == QLatin1String("Quarvik.MDB");
            const QString table = main ? QStringLiteral("tabStahlbez") : QStringLiteral("tabSuchliste");
            if (db->Execute(QString::fromLatin1(MoveDesignation).arg(table, moved, to)) <= 0)
                return QString();
            if (main && !raised.isEmpty() && db->Execute(QString::fromLatin1(RaiseTensileStrength).arg(raised)) <= 0)
                return QString();
            db->Close();
        }
        return out;
    }
    // A new edition whose catalogue entries keep their texts under other ids: each swap gives the
    // entries `a` and `b` of an id column each other's id, in every table of both files that has
    // the column. `mainSql` runs on the main file afterwards.
    struct Swap
    {
        QString column;
        int a;
        int b;
    };
    QString makeRenumberedEdition(const QList<Swap> &swaps, const QString &mainSql = {})
    {
        const QString out = edition(++m_editions);
        QDir().mkpath(out);
        for (const QString &file : {QStringLiteral("Quarvik.MDB"), QStringLiteral("Filter.mdb")}) {
            const QString path = out + QLatin1Char('/') + file;
            if (!QFile::copy(edition(0) + QLatin1Char('/') + file, path))
                return QString();
            const DatabasePtr db = Database::open(path, false, false);
            for (const Swap &swap : swaps) {
                const RecordsetPtr tables = db->OpenRecordset(
                    QStringLiteral("SELECT m.name AS t, p.name AS c FROM sqlite_master m, pragma_table_info(m.name) p "
                                   "WHERE m.type = 'table' AND m.sql NOT LIKE 'CREATE VIRTUAL%' AND lower(p.name) = "
                                   "lower(?1)"),
                    {Variant(swap.column)});
                for (; !tables->Eof(); tables->MoveNext()) {
                    const QString table = tables->Field(QStringLiteral("t")).toString();
                    const QString column = tables->Field(QStringLiteral("c")).toString();
                    const QString move = QStringLiteral("UPDATE \"%1\" SET \"%2\" = ?1 WHERE \"%2\" = ?2").arg(table, column);
                    db->Execute(move, {Variant(-7777777), Variant(swap.a)});
                    db->Execute(move, {Variant(swap.a), Variant(swap.b)});
                    db->Execute(move, {Variant(swap.b), Variant(-7777777)});
                }
            }
            if (file == QLatin1String("Quarvik.MDB") && !mainSql.isEmpty() && db->Execute(mainSql) <= 0)
                return QString();
            db->Close();
        }
        return out;
    }
    // Another process puts the edition in place the way the README says: written beside the
    // files in use, then renamed over them.
    void replaceByAnotherProcess(const QString &from)
    {
        QVERIFY(!from.isEmpty());
        QProcess mover;
        mover.setWorkingDirectory(folder());
        mover.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("for f in Quarvik.MDB Filter.mdb; do cp \"$1/$f\" \"$f.new\" && mv \"$f.new\" \"$f\" "
                                    "|| exit 1; done"),
                     QStringLiteral("sh"), from});
        QVERIFY(mover.waitForFinished(30000));
        QCOMPARE(mover.exitStatus(), QProcess::NormalExit);
        QCOMPARE(mover.exitCode(), 0);
    }

    // Ansicht > the submenu at `submenu` (0 Suchen, 1 Übersicht) > the page at `index`.
    void viewMenuPage(int submenu, int index)
    {
        QApplication::setActiveWindow(m_frm.get());
        m_frm->activateWindow();
        key(Qt::Key_A, Qt::AltModifier);
        QVERIFY(QApplication::activePopupWidget());
        for (int i = 0; i < submenu; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Right);
        for (int i = 0; i < index; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        QVERIFY(!QApplication::activePopupWidget());
    }
    // Ansicht > Suchen > the search page at `index` (0 selection, 1 composition, 2 properties).
    void searchPage(int index) { viewMenuPage(0, index); }
    // Ansicht > Übersicht > the detail page at `index` (0 chemical composition, 2 mechanical properties).
    void overviewPage(int index) { viewMenuPage(1, index); }
    // The first row of the property search: a tensile strength ("Z…") of at least 1000, typed
    // from the property list onwards.
    void enterTensileCriterion()
    {
        QVERIFY(tabTo([this](QWidget *w) { return w == property()->comboEditor(0); }));
        type(QStringLiteral("Z"));
        key(Qt::Key_Tab);
        type(QStringLiteral("1000"));
    }
    // Every cell's text, joined.
    static QString cellsOf(FlexGrid *grid)
    {
        QStringList out;
        for (int r = 0; r < grid->Rows(); ++r) {
            for (int c = 0; c < grid->Cols(); ++c)
                out << grid->TextMatrix(r, c);
        }
        return out.join(QLatin1Char('|'));
    }

    static int rowOf(FlexGrid *grid, const QString &designation)
    {
        for (int r = 0; r < grid->Rows(); ++r) {
            if (grid->TextMatrix(r, 0) == designation)
                return r;
        }
        return -1;
    }
    static QStringList designations(FlexGrid *grid)
    {
        QStringList out;
        for (int r = 0; r < grid->Rows(); ++r)
            out << grid->TextMatrix(r, 0);
        return out;
    }
    static QWidget *body(FlexGrid *grid) { return static_cast<QAbstractScrollArea *>(grid->focusProxy())->viewport(); }
    static QPoint pointOf(FlexGrid *grid, int row)
    {
        const QPoint origin = body(grid)->mapTo(grid, QPoint(0, 0));
        return QPoint(Twips::toPixels(grid->ColPos(0) + 100) - origin.x(),
                      Twips::toPixels(grid->RowPos(row) + grid->RowHeight(row) / 2) - origin.y());
    }
    // The row clicked, as the user highlights it.
    static void clickRow(FlexGrid *grid, int row)
    {
        grid->setTopRow(row);
        QTest::mouseClick(body(grid), Qt::LeftButton, {}, pointOf(grid, row));
        QCOMPARE(grid->Row(), row);
    }
    // Enter or a double-click on the highlighted row.
    static void activate(FlexGrid *grid, bool byDoubleClick)
    {
        if (byDoubleClick) {
            QTest::mouseDClick(body(grid), Qt::LeftButton, {}, pointOf(grid, grid->Row()));
        } else {
            grid->setFocus();
            QTest::keyClick(grid->focusWidget() ? grid->focusWidget() : grid, Qt::Key_Return);
        }
    }

    uctlCompositionSearch *composition() const
    {
        return static_cast<uctlCompositionSearch *>(m_frm->uctlCompositionSearch());
    }
    uctlPropertySearch *property() const { return static_cast<uctlPropertySearch *>(m_frm->uctlPropertySearch()); }

    // The analysis of 1.4301 taken over and searched with its keys.
    void searchCompositionOf14301()
    {
        choose(QStringLiteral("1.4301"));
        if (QTest::currentTestFailed())
            return;
        searchPage(1);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(composition()->isVisible());
        key(Qt::Key_B, Qt::AltModifier);   // Übernehmen
        key(Qt::Key_S, Qt::AltModifier);   // Suchen
        QVERIFY(composition()->hits() && composition()->hits()->RecordCount() > 0);
        const QStringList hits = designations(composition()->materialList()->grid());
        QVERIFY2(hits.contains(QStringLiteral("1.4301")) && hits.contains(QStringLiteral("X5CrNi18-10")),
                 qPrintable(hits.join(QLatin1Char(','))));
    }

    int m_editions = 0;

private slots:
    void initTestCase()
    {
        QApplication::setKeyboardInputInterval(100);
        startActiveWindow();
        if (QTest::currentTestFailed())
            return;
        // The first edition, from which each test's new one is made.
        QVERIFY(QDir().mkpath(edition(0)));
        for (const QString &file : {QStringLiteral("Quarvik.MDB"), QStringLiteral("Filter.mdb")})
            QVERIFY(QFile::copy(folder() + file, edition(0) + QLatin1Char('/') + file));
    }
    void cleanupTestCase() { stopWindow(); }
    void init()
    {
        // Every test starts on the first edition, put back in place as a refresh would.
        replaceByAnotherProcess(edition(0));
        m_errors.clear();
        m_ui.messages.clear();
    }
    void cleanup()
    {
        if (frmErgebniskombination *w = combinationWindow())
            w->hide();
    }

    // A pattern search typed right after the replacement finds its designations at once; the
    // lists and the steel shown are read again at the first key, and only then.
    void searchRightAfterTheReplacement()
    {
        searchCompositionOf14301();
        if (QTest::currentTestFailed())
            return;
        choose(QStringLiteral("C45"));
        if (QTest::currentTestFailed())
            return;
        auto *selection = static_cast<::uctlSelection *>(m_frm->uctlSelection());
        auto *box = selection->findChild<QLineEdit *>(QStringLiteral("txtSuchen"));
        const RecordsetPtr hitsBefore = composition()->hits();
        replaceByAnotherProcess(makeEdition(QStringLiteral("1.4301"), QStringLiteral("1.7225")));

        // The click into the search box finds the new files.
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(m_frm->panelText(QStringLiteral("RECHTS")), text(195));
        const RecordsetPtr hitsAgain = composition()->hits();
        QVERIFY(hitsAgain && hitsAgain != hitsBefore);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("X5CrNi*"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(composition()->hits(), hitsAgain);
        QCOMPARE(box->text(), QStringLiteral("X5CrNi*"));
        uctlMaterialList *list = selection->materialList();
        QVERIFY(list->CurrentPos() >= 0);
        QVERIFY2(list->grid()->TextMatrix(list->CurrentPos(), 0).startsWith(QStringLiteral("X5CrNi")),
                 qPrintable(list->grid()->TextMatrix(list->CurrentPos(), 0)));
        // C45 kept its ids: it is still the steel shown, read from the new file.
        QVERIFY(m_frm->MaterialShown());
        QCOMPARE(m_frm->material()->MaterialNo(), QStringLiteral("1.0503"));
        QCOMPARE(m_errors, QStringList());
        QCOMPARE(m_ui.messages.size(), 0);
    }

    // A composition hit listed before the replacement, whose designation the new edition gives to
    // another steel: Enter or a double-click on it opens nothing; the search has run again and no
    // longer lists it, and 1.4301, the steel shown, is no longer shown.
    void compositionHitFromBefore_data()
    {
        QTest::addColumn<bool>("byDoubleClick");
        QTest::newRow("Enter") << false;
        QTest::newRow("double-click") << true;
    }
    void compositionHitFromBefore()
    {
        QFETCH(bool, byDoubleClick);
        searchCompositionOf14301();
        if (QTest::currentTestFailed())
            return;
        FlexGrid *hits = composition()->materialList()->grid();
        clickRow(hits, rowOf(hits, QStringLiteral("1.4301")));
        replaceByAnotherProcess(makeEdition(QStringLiteral("1.4301"), QStringLiteral("1.7225")));

        activate(hits, byDoubleClick);
        QVERIFY(!m_frm->MaterialShown());
        QVERIFY(!m_frm->material());
        QCOMPARE(m_frm->currentSteelCaption().trimmed(), QString());
        QCOMPARE(LocalSettings::instance().LastDesignation(), QString());
        QCOMPARE(m_frm->panelText(QStringLiteral("RECHTS")), text(195));
        const QStringList now = designations(hits);
        QVERIFY2(!now.contains(QStringLiteral("1.4301")) && now.contains(QStringLiteral("X5CrNi18-10")),
                 qPrintable(now.join(QLatin1Char(','))));
        QCOMPARE(m_errors, QStringList());
        QCOMPARE(m_ui.messages.size(), 0);

        // A row of the list read again opens its steel.
        clickRow(hits, rowOf(hits, QStringLiteral("X5CrNi18-10")));
        activate(hits, byDoubleClick);
        QVERIFY(m_frm->MaterialShown());
        QCOMPARE(m_frm->currentSteelCaption().trimmed(), QStringLiteral("X5CrNi18-10"));
        QCOMPARE(m_errors, QStringList());
    }

    // The property hits and the steel shown follow the new edition: S235JR, now above 1000 MPa,
    // comes into the hits; 42CrMo4, the steel shown, is read again and has 1.4301 among its
    // numbers there. Enter on a hit read before opens nothing.
    void propertyHitsAndSteelFollow()
    {
        choose(QStringLiteral("42CrMo4"));
        if (QTest::currentTestFailed())
            return;
        const MaterialRef before = m_frm->material();
        searchPage(2);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(property()->isVisible());
        enterTensileCriterion();
        if (QTest::currentTestFailed())
            return;
        key(Qt::Key_S, Qt::AltModifier);   // Suchen
        FlexGrid *hits = property()->hitList();
        QVERIFY(rowOf(hits, QStringLiteral("42CrMo4")) >= 0);
        QCOMPARE(rowOf(hits, QStringLiteral("S235JR")), -1);
        clickRow(hits, rowOf(hits, QStringLiteral("42CrMo4")));
        replaceByAnotherProcess(
            makeEdition(QStringLiteral("1.4301"), QStringLiteral("1.7225"), QStringLiteral("S235JR")));

        activate(hits, false);
        QCOMPARE(m_frm->panelText(QStringLiteral("RECHTS")), text(195));
        QVERIFY2(rowOf(hits, QStringLiteral("S235JR")) >= 0, qPrintable(designations(hits).join(QLatin1Char(','))));
        QVERIFY(m_frm->MaterialShown());
        QVERIFY(m_frm->material() && m_frm->material() != before);
        QStringList numbers;
        for (const auto &d : *m_frm->material()->MaterialNumbers())
            numbers << d->Designation;
        QVERIFY2(numbers.contains(QStringLiteral("1.4301")), qPrintable(numbers.join(QLatin1Char(','))));
        QCOMPARE(LocalSettings::instance().LastDesignation(), QStringLiteral("42CrMo4"));
        QCOMPARE(m_errors, QStringList());
        QCOMPARE(m_ui.messages.size(), 0);
    }

    // The steel shown on a detail page when the new edition comes: read again there when its
    // designation still names it (its tensile strength raised in the new file shows at once);
    // otherwise nothing of it stays and the selection is shown.
    void steelOnADetailPage_data()
    {
        QTest::addColumn<QString>("designation");
        QTest::addColumn<bool>("keeps");
        QTest::newRow("kept, values changed") << QStringLiteral("C45") << true;
        QTest::newRow("designation moved to another steel") << QStringLiteral("1.4301") << false;
    }
    void steelOnADetailPage()
    {
        QFETCH(QString, designation);
        QFETCH(bool, keeps);
        choose(designation);
        if (QTest::currentTestFailed())
            return;
        overviewPage(2);   // mechanical properties
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_frm->ViewIndex(), qint32(MainView::MechanicalProperties));
        FlexGrid *values = static_cast<uctlPropertiesView *>(m_frm->uctlPropertiesView())->propertyGrid()->grid();
        QVERIFY(values->isVisible());
        QVERIFY(!cellsOf(values).contains(QStringLiteral("1100")));
        replaceByAnotherProcess(
            makeEdition(QStringLiteral("1.4301"), QStringLiteral("1.7225"), keeps ? designation : QString()));

        QTest::mouseClick(body(values), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(m_frm->panelText(QStringLiteral("RECHTS")), text(195));
        if (keeps) {
            QVERIFY(m_frm->MaterialShown());
            QCOMPARE(m_frm->ViewIndex(), qint32(MainView::MechanicalProperties));
            QCOMPARE(m_frm->currentSteelCaption().trimmed(), designation);
            QVERIFY2(cellsOf(values).contains(QStringLiteral("1100")), qPrintable(cellsOf(values)));
        } else {
            QVERIFY(!m_frm->MaterialShown());
            QCOMPARE(m_frm->ViewIndex(), qint32(MainView::Selection));
            QVERIFY(m_frm->uctlSelection()->isVisible());
            QCOMPARE(m_frm->currentSteelCaption().trimmed(), QString());
            QCOMPARE(m_frm->materialDisplayInfo()->MaterialNumber(), QString());
            QCOMPARE(LocalSettings::instance().LastIdSteel(), QString());
        }
        QCOMPARE(m_errors, QStringList());
        QCOMPARE(m_ui.messages.size(), 0);
    }

    // A combination built before the replacement is emptied with the reason in its status bar;
    // its row opens nothing.
    void combinationFromBefore()
    {
        searchCompositionOf14301();
        if (QTest::currentTestFailed())
            return;
        key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        frmErgebniskombination *window = combinationWindow();
        QVERIFY(window && window->isVisible());
        for (int i : {0, 1}) {
            QCheckBox *box = window->choice(i);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            QVERIFY(box->isChecked());
        }
        QTest::mouseClick(window->combineButton(), Qt::LeftButton);
        FlexGrid *grid = window->grid();
        const int row = rowOf(grid, QStringLiteral("1.4301"));
        QVERIFY(row >= 0);
        clickRow(grid, row);
        replaceByAnotherProcess(makeEdition(QStringLiteral("1.4301"), QStringLiteral("1.7225")));

        activate(grid, true);
        QCOMPARE(grid->Rows(), 0);
        QCOMPARE(window->statusText(), text(195));
        QVERIFY(!window->choice(0)->isChecked());
        QCOMPARE(m_frm->panelText(QStringLiteral("RECHTS")), text(195));
        QCOMPARE(m_errors, QStringList());
        QCOMPARE(m_ui.messages.size(), 0);
    }

    // Catalogue filters chosen before and after a new edition that gives the countries and the
    // standards other ids (their texts the same): the choice is kept by what it shows, and a
    // filter chosen afterwards selects the steels it names in the new file.
    void selectionFiltersFollowTheirTexts_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::newRow("countries") << QStringLiteral("cboLand") << QStringLiteral("Id_Land") << 1 << 2;
        QTest::newRow("standards") << QStringLiteral("cboNormen") << QStringLiteral("ID_Norm") << 3 << 10;
    }
    void selectionFiltersFollowTheirTexts()
    {
        QFETCH(QString, box);
        QFETCH(QString, column);
        QFETCH(int, a);
        QFETCH(int, b);
        searchPage(0);
        if (QTest::currentTestFailed())
            return;
        auto *selection = static_cast<::uctlSelection *>(m_frm->uctlSelection());
        auto *combo = selection->findChild<QComboBox *>(box);
        auto *apply = selection->findChild<QPushButton *>(QStringLiteral("cmdAktualisieren"));
        auto *reset = selection->findChild<QPushButton *>(QStringLiteral("cmdFilterReset"));
        QVERIFY(combo && apply && reset);
        FlexGrid *list = selection->materialList()->grid();
        // The texts of the two entries, as the first edition names them.
        auto textOf = [&](int id) {
            if (box == QLatin1String("cboLand"))
                return combo->itemText(combo->findData(id));
            const DatabasePtr db = Database::open(edition(0) + QStringLiteral("/Filter.mdb"), false, true);
            const RecordsetPtr rs =
                db->OpenRecordset(QStringLiteral("SELECT Name FROM tabNorm WHERE ID_Norm = ?1"), {Variant(id)});
            return rs->Field(QStringLiteral("Name")).toString();
        };
        const QString textA = textOf(a);
        const QString textB = textOf(b);
        QVERIFY(!textA.isEmpty() && !textB.isEmpty());
        auto choose = [&](const QString &entry) {
            QTest::mouseClick(reset, Qt::LeftButton);
            QVERIFY(tabTo([combo](QWidget *w) { return w == combo; }));
            type(entry);
            QCOMPARE(combo->currentText(), entry);
            QTest::mouseClick(apply, Qt::LeftButton);
        };
        choose(textB);
        const QStringList listB = designations(list);
        choose(textA);
        const QStringList listA = designations(list);
        QVERIFY(!listA.isEmpty() && !listB.isEmpty() && listA != listB);
        replaceByAnotherProcess(makeRenumberedEdition({{column, a, b}}));

        // The first click finds the new files: the choice stays, the list is read with its new id.
        QTest::mouseClick(body(list), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(m_frm->panelText(QStringLiteral("RECHTS")), text(195));
        QCOMPARE(combo->currentText(), textA);
        QCOMPARE(designations(list), listA);
        // A filter chosen now selects the steels it names.
        choose(textB);
        QCOMPARE(designations(list), listB);
        QCOMPARE(m_errors, QStringList());
        QCOMPARE(m_ui.messages.size(), 0);
        QTest::mouseClick(reset, Qt::LeftButton);   // the tests after it choose from the whole list
    }

    // A property criterion entered before a new edition that gives the properties other ids: the
    // search after it looks for the same property (found by its name and unit), whether the hits
    // were shown already or the user searches only then. A property the new file no longer has
    // loses its row, with one message, and is never searched by its old id.
    void propertyCriterionFollowsItsProperty_data()
    {
        QTest::addColumn<bool>("searchedBefore");
        QTest::addColumn<bool>("propertyGone");
        QTest::newRow("hits shown, ids moved") << true << false;
        QTest::newRow("entered only, ids moved") << false << false;
        QTest::newRow("property gone") << true << true;
    }
    void propertyCriterionFollowsItsProperty()
    {
        QFETCH(bool, searchedBefore);
        QFETCH(bool, propertyGone);
        searchPage(2);
        if (QTest::currentTestFailed())
            return;
        FlexGrid *grid = property()->searchGrid();
        FlexGrid *hits = property()->hitList();
        auto enterCriterion = [&] {
            key(Qt::Key_L, Qt::AltModifier);   // Liste löschen (yes)
            enterTensileCriterion();
        };
        enterCriterion();
        if (QTest::currentTestFailed())
            return;
        const QString name = grid->TextMatrix(2, 1);
        QVERIFY2(name.startsWith(QStringLiteral("Z")), qPrintable(name));
        QCOMPARE(grid->TextMatrix(2, 19), QStringLiteral("1"));
        key(Qt::Key_S, Qt::AltModifier);   // Suchen
        const QStringList before = designations(hits);
        QVERIFY(before.contains(QStringLiteral("42CrMo4")));
        if (!searchedBefore) {
            enterCriterion();
            if (QTest::currentTestFailed())
                return;
        }
        m_ui.messages.clear();
        const QString rename =
            QStringLiteral("UPDATE tabEigenschaft SET Eigenschaft_D = Eigenschaft_D || ' (alt)', Eigenschaft_F = "
                           "Eigenschaft_F || ' (alt)', Eigenschaft_E = Eigenschaft_E || ' (alt)' WHERE Id_Eigenschaft = 2");
        replaceByAnotherProcess(makeRenumberedEdition({{QStringLiteral("Id_Eigenschaft"), 1, 2}},
                                                      propertyGone ? rename : QString()));

        if (propertyGone) {
            QTest::mouseClick(body(grid), Qt::LeftButton, {}, QPoint(10, 10));
            QCOMPARE(m_frm->panelText(QStringLiteral("RECHTS")), text(195));
            QCOMPARE(m_ui.messages.size(), 1);
            QCOMPARE(m_ui.messages[0].prompt, text(196).replace(QStringLiteral("%1"), name));
            for (int r = 2; r < grid->Rows(); ++r)
                QCOMPARE(grid->TextMatrix(r, 1), QString());
            QCOMPARE(hits->Rows(), 0);
            QVERIFY(!property()->materialItems());
        } else {
            key(Qt::Key_S, Qt::AltModifier);   // Suchen
            QCOMPARE(grid->TextMatrix(2, 1), name);
            QCOMPARE(grid->TextMatrix(2, 19), QStringLiteral("2"));
            QCOMPARE(designations(hits), before);
            QCOMPARE(m_ui.messages.size(), 0);
        }
        QCOMPARE(m_errors, QStringList());
    }

    // The composition hits of a search limited to a country, when a new edition gives the
    // countries other ids: read again for the country the box shows, by its text.
    void compositionCountryFollowsItsText()
    {
        searchCompositionOf14301();
        if (QTest::currentTestFailed())
            return;
        auto *country = composition()->findChild<QComboBox *>(QStringLiteral("cboSuchenLand"));
        QVERIFY(country);
        QVERIFY(tabTo([country](QWidget *w) { return w == country; }));
        type(QStringLiteral("Deutschland"));
        const QString shown = country->currentText();
        QVERIFY2(shown.startsWith(QStringLiteral("Deutschland")), qPrintable(shown));
        key(Qt::Key_S, Qt::AltModifier);   // Suchen
        FlexGrid *hits = composition()->materialList()->grid();
        const QStringList before = designations(hits);
        QVERIFY(!before.isEmpty());
        replaceByAnotherProcess(makeRenumberedEdition({{QStringLiteral("Id_Land"), 1, 2}}));

        QTest::mouseClick(body(hits), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(m_frm->panelText(QStringLiteral("RECHTS")), text(195));
        QCOMPARE(country->currentText(), shown);
        QCOMPARE(designations(hits), before);
        QCOMPARE(m_errors, QStringList());
        QCOMPARE(m_ui.messages.size(), 0);
    }

    // The choice lists read again (a new edition, or another language) while the editors stand
    // over a row: the property editor still shows the row's property, and leaving it keeps it.
    void propertyEditorKeepsItsRow_data()
    {
        QTest::addColumn<bool>("renewed");
        QTest::newRow("catalogue renewed") << true;
        QTest::newRow("language changed") << false;
    }
    void propertyEditorKeepsItsRow()
    {
        QFETCH(bool, renewed);
        searchPage(2);
        if (QTest::currentTestFailed())
            return;
        FlexGrid *grid = property()->searchGrid();
        QComboBox *editor = property()->comboEditor(0);
        key(Qt::Key_L, Qt::AltModifier);   // Liste löschen (yes)
        enterTensileCriterion();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!grid->TextMatrix(2, 1).isEmpty());
        m_ui.messages.clear();
        if (renewed)
            replaceByAnotherProcess(makeRenumberedEdition({{QStringLiteral("Id_Eigenschaft"), 1, 2}}));
        else
            m_frm->menuItem(QStringLiteral("mnuSprache"), MainMenu::Sprache::English)->trigger();
        const QString name = renewed ? grid->TextMatrix(2, 1) : QString();

        // Back into the property editor (the new files are found at this key) and out of it again.
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(!grid->TextMatrix(2, 1).isEmpty());
        QCOMPARE(editor->currentText(), grid->TextMatrix(2, 1));
        key(Qt::Key_Tab);
        QVERIFY(!grid->TextMatrix(2, 1).isEmpty());
        if (renewed) {
            QCOMPARE(grid->TextMatrix(2, 1), name);
            QCOMPARE(grid->TextMatrix(2, 19), QStringLiteral("2"));
        } else {
            m_frm->menuItem(QStringLiteral("mnuSprache"), MainMenu::Sprache::German)->trigger();
        }
        QCOMPARE(grid->TextMatrix(2, 2), QStringLiteral("1000"));
        QCOMPARE(m_errors, QStringList());
        QCOMPARE(m_ui.messages.size(), 0);
    }
};

QTEST_MAIN(TestCatalogueReplacement)
#include "tst_frmmaincatalogue.moc"
