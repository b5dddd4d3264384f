// The composition search on the sample data folder, as an engineer uses it: take over the analysis
// of 1.4301, search exactly and fuzzily, save and load the query, and hand a file that needs the
// advanced search to the advanced page.
#include "tests/app/browse/SampleWindowTest.h"

#include "app/composition/AnalysisFile.h"
#include "app/browse/uctlMaterialList.h"
#include "app/composition/DlgFuzzyPara.h"
#include "app/composition/uctlCompositionGrid.h"
#include "app/composition/uctlCompositionSearch.h"
#include "app/shell/Deklarationen.h"
#include "app/shell/ExportFolder.h"
#include "objects/material/Material.h"
#include "objects/search/CombinationResultBuilder.h"
#include "platform/common/LanguageClass.h"
#include "platform/common/LocalSettings.h"
#include "platform/widgets/FlexGrid.h"
#include "platform/widgets/NumEntry.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

using namespace CompositionRows;

class TestCompositionSearchEndToEnd : public SampleWindowTest
{
    Q_OBJECT
private:
    uctlCompositionSearch *simple() const { return static_cast<uctlCompositionSearch *>(m_frm->uctlCompositionSearch()); }
    uctlCompositionSearch *advanced() const
    {
        return static_cast<uctlCompositionSearch *>(m_frm->uctlAdvancedCompositionSearch());
    }
    QString text(int n) const { return gLanguage->Text(n); }
    static QPushButton *button(uctlCompositionSearch *page, const char *name)
    {
        return page->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    static QStringList elements(const Rows &rows)
    {
        QStringList out;
        for (const Row &r : rows) {
            if (!r[ColElement].isEmpty())
                out << r[ColElement];
        }
        return out;
    }
    static int hitRow(uctlCompositionSearch *page, const QString &designation)
    {
        FlexGrid *g = page->materialList()->grid();
        for (int r = 0; r < g->Rows(); ++r) {
            if (g->TextMatrix(r, 0) == designation)
                return r;
        }
        return -1;
    }
    void takeOver(uctlCompositionSearch *page)
    {
        page->Show();
        // The narrower of the two analyses (EN 10088-2): the other one (EN 10088-3) admits more
        // sulphur, so that both fit a search with its ranges and the narrower is shown.
        auto *analyses = page->findChild<QComboBox *>(QStringLiteral("cboSuchenAnalyse"));
        const int own = analyses->findText(QStringLiteral("X5CrNi18-10 (EN 10088-2)"));
        QVERIFY(own >= 0);
        analyses->setCurrentIndex(own);
        QPushButton *take = button(page, "cmdAnalyseUebernehmen");
        QVERIFY(take->isEnabled());
        take->click();
        QVERIFY(elements(page->compositionGrid()->rows()).contains(QStringLiteral("Cr")));
    }
    QString writeFile(const QString &name, const QByteArray &rows)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write("Analyse\r\nD\r\nTest\r\n\r\n" + rows);
        return path;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        startWindow(-1, QSize(1200, 860));
        if (QTest::currentTestFailed())
            return;

        // 1.4301 becomes the current steel through the selection page.
        choose(QStringLiteral("1.4301"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(m_frm->material());
        QCOMPARE(m_frm->material()->MaterialNo(), QStringLiteral("1.4301"));
        m_frm->ShowCompositionSearchView();
        m_frm->RefreshViewState();
        m_frm->SelectCompositionTab(0);
        QVERIFY(simple()->isVisible());
    }
    void cleanupTestCase()
    {
        uctlCompositionSearch::setFuzzyDialogPresenter({});
        stopWindow();
    }
    void init()
    {
        m_errors.clear();
        m_ui.messages.clear();
        m_ui.fileCalls.clear();
        m_frm->SelectCompositionTab(0);
    }
    void cleanup() { QCOMPARE(m_errors, QStringList()); }

    // The analysis of 1.4301 taken over and searched exactly finds 1.4301, whose analysis then
    // shows no deviation from the query.
    void takeOverAndExactSearch()
    {
        uctlCompositionSearch *page = simple();
        takeOver(page);
        QVERIFY(!page->analysisCaption().isEmpty());
        button(page, "cmdAnalyseSuchen")->click();
        QVERIFY(page->hits());
        const int count = page->hits()->RecordCount();
        QVERIFY(count > 0);
        QCOMPARE(page->statusBarText(), QString::number(count) + QLatin1Char(' ') + text(37));
        QCOMPARE(m_frm->combinationResultBuilder()->CompositionCombinationPossible(), true);

        const int row = hitRow(page, QStringLiteral("1.4301"));
        QVERIFY(row >= 0);
        page->materialList()->grid()->setRow(row);
        FlexGrid *hits = page->hitGrid();
        QVERIFY(hits->Rows() > 2);
        bool sawCr = false;
        for (int r = 2; r < hits->Rows(); ++r) {
            if (hits->TextMatrix(r, 1) == QStringLiteral("Cr"))
                sawCr = true;
            for (int c : {7, 8}) {
                const QString dev = hits->TextMatrix(r, c);
                QVERIFY2(dev.isEmpty() || dev == QStringLiteral("-") || dev == QStringLiteral("0"),
                         qPrintable(hits->TextMatrix(r, 1) + QStringLiteral(": ") + dev));
            }
        }
        QVERIFY(sawCr);
        QCOMPARE(m_ui.messages.size(), 0);
    }

    // Five wanted analyses within 20 %: at least five hits, and their count in the status text.
    void fuzzySearch()
    {
        uctlCompositionSearch *page = simple();
        takeOver(page);
        QStringList offered;
        uctlCompositionSearch::setFuzzyDialogPresenter([&offered](DlgFuzzyPara &d) {
            offered << d.txtCount->text() + QLatin1Char('/') + d.txtMaxTol->text();
            d.txtCount->setText(QStringLiteral("5"));
            d.txtMaxTol->setText(QStringLiteral("20"));
            d.Ok = true;
        });
        button(page, "cmdAnalyseFuzzySearch")->click();
        QVERIFY(page->hits());
        const int count = page->hits()->RecordCount();
        QVERIFY2(count >= 5, qPrintable(QString::number(count)));
        QCOMPARE(page->statusBarText(), QString::number(count) + QLatin1Char(' ') + text(37));
        QCOMPARE(page->materialList()->Count(), count);

        // The confirmed values are offered again; an empty tolerance is refused without a search.
        uctlCompositionSearch::setFuzzyDialogPresenter([&offered](DlgFuzzyPara &d) {
            offered << d.txtCount->text() + QLatin1Char('/') + d.txtMaxTol->text();
            d.txtMaxTol->setText(QString());
            d.Ok = true;
        });
        const RecordsetPtr before = page->hits();
        button(page, "cmdAnalyseFuzzySearch")->click();
        QCOMPARE(page->hits(), before);
        QCOMPARE(m_ui.messages.size(), 1);
        QCOMPARE(m_ui.messages[0].prompt, text(42));
        uctlCompositionSearch::setFuzzyDialogPresenter([&offered](DlgFuzzyPara &d) {
            offered << d.txtCount->text() + QLatin1Char('/') + d.txtMaxTol->text();
        });
        button(page, "cmdAnalyseFuzzySearch")->click();   // cancelled: nothing happens
        QCOMPARE(page->hits(), before);
        QCOMPARE(offered, (QStringList{"1/50", "5/20", "5/"}));
        QVERIFY(button(page, "cmdAnalyseSuchen")->isEnabled());
    }

    // Saved in the simple mode, cleared, loaded again: the same rows.
    void saveResetLoad()
    {
        uctlCompositionSearch *page = simple();
        takeOver(page);
        uctlCompositionGrid *grid = page->compositionGrid();
        grid->moveTo(1, ColFurther1);
        grid->item(ColFurther1 - ColMin)->setText(QStringLiteral("5"));
        Rows before = grid->rows();
        removeEmptyRows(before);
        QVERIFY(before.size() >= 3);

        const QString path = m_dir.filePath(QStringLiteral("query.ANL"));
        m_ui.fileAnswers << path;
        page->SaveComposition();
        QCOMPARE(m_ui.fileCalls.size(), 1);
        QCOMPARE(m_ui.fileCalls[0].request.folder, exportFolder());
        QVERIFY(QFile::exists(path));

        page->ResetControl();
        QVERIFY(elements(grid->rows()).isEmpty());
        m_ui.fileAnswers << path;
        page->LoadComposition(QString());
        // The open dialog starts in the folder the analysis was saved in.
        QCOMPARE(m_ui.fileCalls.size(), 2);
        QCOMPARE(m_ui.fileCalls[1].request.folder, QDir::cleanPath(m_dir.path()) + QLatin1Char('/'));
        Rows after = grid->rows();
        removeEmptyRows(after);
        QCOMPARE(after.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i) {
            for (int c : {ColElement, ColMin, ColMax, ColValue, ColFurther1, ColFurther2})
                QCOMPARE(after[i][size_t(c)], before[i][size_t(c)]);
        }
        QCOMPARE(m_ui.messages.size(), 0);
    }

    // A file with an inside range needs the advanced search: the simple page asks, and Yes shows
    // the rows in the advanced page; No changes nothing on either page.
    void advancedFileFromTheSimplePage_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("no") << int(UiServices::vbNo);
        QTest::newRow("yes") << int(UiServices::vbYes);
    }
    void advancedFileFromTheSimplePage()
    {
        QFETCH(int, answer);
        const QString path = writeFile(QStringLiteral("advanced.anl"), "Cr;17;19;;;;inside\r\nNi;8;10;;2;4;outside\r\n");
        simple()->compositionGrid()->Clear();
        advanced()->compositionGrid()->Clear();
        m_ui.msgBoxAnswers << answer;
        simple()->LoadComposition(path);
        QCOMPARE(m_ui.messages.size(), 1);
        QCOMPARE(m_ui.messages[0].prompt, text(88));
        QVERIFY(elements(simple()->compositionGrid()->rows()).isEmpty());
        if (answer == UiServices::vbNo) {
            QVERIFY(elements(advanced()->compositionGrid()->rows()).isEmpty());
            return;
        }
        QVERIFY(advanced()->isVisible());
        const Rows rows = advanced()->compositionGrid()->rows();
        QCOMPARE(elements(rows), (QStringList{"Cr", "Ni"}));
        QCOMPARE(rows[0][ColMethod], Inside);
        QCOMPARE(rows[1][ColFurther2], QStringLiteral("4"));
    }

    // A damaged file is refused with its name and line; the query stays as it was.
    void damagedFileRefused()
    {
        uctlCompositionSearch *page = simple();
        takeOver(page);
        const Rows before = page->compositionGrid()->rows();
        const QString path = writeFile(QStringLiteral("damaged.anl"), "Cr;17;19;;;;\r\nNi;8\r\n");
        page->LoadComposition(path);
        QCOMPARE(m_ui.messages.size(), 1);
        QVERIFY(m_ui.messages[0].prompt.contains(path));
        QVERIFY(m_ui.messages[0].prompt.contains(QStringLiteral("6")));
        QCOMPARE(page->compositionGrid()->rows(), before);

        m_ui.messages.clear();
        page->LoadComposition(m_dir.filePath(QStringLiteral("missing.anl")));
        QCOMPARE(m_ui.messages.size(), 1);
        QVERIFY(m_ui.messages[0].prompt.contains(QStringLiteral("missing.anl")));
        m_ui.messages.clear();
        page->LoadComposition(m_dir.filePath(QStringLiteral("query.txt")));
        QCOMPARE(m_ui.messages.size(), 1);
        QCOMPARE(m_ui.messages[0].prompt, text(46));
        QCOMPARE(page->compositionGrid()->rows(), before);

        // A file far larger than any analysis is refused unread.
        m_ui.messages.clear();
        const QString huge = writeFile(QStringLiteral("huge.anl"), "Analyse\r\n");
        QVERIFY(QFile::resize(huge, AnalysisFile::MaximumSize + 1));
        page->LoadComposition(huge);
        QCOMPARE(m_ui.messages.size(), 1);
        QVERIFY(m_ui.messages[0].prompt.contains(huge));
        QCOMPARE(page->compositionGrid()->rows(), before);
    }

    // The advanced page searches with its own methods and hands its result over as the extended one.
    void advancedSearch()
    {
        m_frm->SelectCompositionTab(1);
        uctlCompositionSearch *page = advanced();
        takeOver(page);
        button(page, "cmdAnalyseSuchen")->click();
        QVERIFY(page->hits());
        QVERIFY(page->hits()->RecordCount() > 0);
        QVERIFY(hitRow(page, QStringLiteral("1.4301")) >= 0);
        QCOMPARE(m_frm->combinationResultBuilder()->ExtendedCompositionCombinationPossible(), true);
    }

    // A search the library refuses shows its error once and leaves the combination nothing of the
    // search before it; nothing holds that search's hits any longer.
    void failedSearchHandsOverNothing()
    {
        uctlCompositionSearch *page = simple();
        takeOver(page);
        button(page, "cmdAnalyseSuchen")->click();
        QVERIFY(m_frm->combinationResultBuilder()->CompositionCombinationPossible());
        const std::weak_ptr<Recordset> previous = page->hits();
        QVERIFY(!previous.expired());
        uctlCompositionGrid *grid = page->compositionGrid();
        grid->moveTo(1, ColMin);
        grid->item(0)->setText(QStringLiteral("1e"));   // set by code: the field's own check is passed by
        button(page, "cmdAnalyseSuchen")->click();
        QCOMPARE(m_errors.size(), 1);
        m_errors.clear();
        QVERIFY(!page->hits());
        QVERIFY(previous.expired());
        QVERIFY(!m_frm->combinationResultBuilder()->CompositionCombinationPossible());
        QCOMPARE(page->materialList()->Count(), 0);
        QCOMPARE(page->statusBarText(), text(48));
    }

    // An empty query is refused by the grid and nothing is searched.
    void emptyQuery()
    {
        uctlCompositionSearch *page = simple();
        page->compositionGrid()->Clear();
        button(page, "cmdAnalyseSuchen")->click();
        QCOMPARE(m_ui.messages.size(), 1);
        QCOMPARE(m_ui.messages[0].prompt, text(44));
        QCOMPARE(page->materialList()->Count(), 0);
        QCOMPARE(page->compositionGrid()->Count(), 2);
    }

    // Typed in by keyboard: an element, its range, Enter to the next row.
    void typedByKeyboard()
    {
        LocalSettings::instance().setElementDirectInput(1);
        uctlCompositionSearch *page = simple();
        uctlCompositionGrid *grid = page->compositionGrid();
        grid->ChangeElementEntry();
        grid->Clear();
        QLineEdit *element = grid->elementText();
        QVERIFY(element->isVisible());
        QTest::keyClicks(element, QStringLiteral("cr"));
        QTest::keyClick(element, Qt::Key_Tab);
        QCOMPARE(grid->rows()[0][ColElement], QStringLiteral("Cr"));
        QTest::keyClicks(grid->item(0), QStringLiteral("17"));
        QTest::keyClick(grid->item(0), Qt::Key_Tab);
        QTest::keyClicks(grid->item(1), QStringLiteral("19.5"));
        QTest::keyClick(grid->item(1), Qt::Key_Return);
        QCOMPARE(grid->currentRow(), 2);
        QTest::keyClicks(grid->elementText(), QStringLiteral("Xy"));
        QTest::keyClick(grid->elementText(), Qt::Key_Return);
        QCOMPARE(m_ui.messages.size(), 1);
        QCOMPARE(m_ui.messages[0].prompt, text(85));
        QCOMPARE(grid->elementText()->text(), QString());
        QTest::keyClicks(grid->elementText(), QStringLiteral("CR"));
        QTest::keyClick(grid->elementText(), Qt::Key_Return);
        QCOMPARE(m_ui.messages.size(), 2);
        QCOMPARE(m_ui.messages[1].prompt, text(30));
        const Row cr = grid->rows()[0];
        QCOMPARE(cr[ColMin], QStringLiteral("17"));
        QCOMPARE(cr[ColMax], QStringLiteral("19.5"));
        LocalSettings::instance().setElementDirectInput(0);
        grid->ChangeElementEntry();
    }
};

QTEST_MAIN(TestCompositionSearchEndToEnd)
#include "tst_compositionsearch_e2e.moc"
