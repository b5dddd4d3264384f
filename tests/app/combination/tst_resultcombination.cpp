// The result-combination window: on the sample data folder a designation search and a composition
// search of 1.4301 combined, and the chosen row selected on both pages; on a generated catalogue a
// long combination scrolled to its end, every item shown once.
#include "tests/app/browse/SampleWindowTest.h"

#include "app/browse/uctlMaterialList.h"
#include "app/browse/uctlSelection.h"
#include "app/combination/frmErgebniskombination.h"
#include "app/composition/uctlCompositionSearch.h"
#include "app/shell/DialogLanguage.h"
#include "app/shell/IPageSelection.h"
#include "objects/search/CombinationResultBuilder.h"
#include "platform/common/LanguageClass.h"
#include "platform/dao/Database.h"
#include "platform/widgets/FlexGrid.h"
#include "tools/CatalogueGenerator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

class TestResultCombination : public SampleWindowTest
{
    Q_OBJECT
private:
    static QWidget *findWindow()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<frmErgebniskombination *>(w))
                return w;
        }
        return nullptr;
    }
    static QString designationAt(uctlMaterialList *list)
    {
        const int row = list->CurrentPos();
        return row < 0 ? QString() : list->grid()->TextMatrix(row, 0);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        startWindow(-1, QSize(1200, 860));
    }
    void cleanupTestCase() { stopWindow(); }

    // A designation search and a composition search of 1.4301, combined: 1.4301 is in the grid,
    // and choosing its row selects it on both pages.
    void designationAndComposition()
    {
        choose(QStringLiteral("1.4301"));
        if (QTest::currentTestFailed())
            return;
        auto *selection = static_cast<::uctlSelection *>(m_frm->uctlSelection());

        m_frm->ShowCompositionSearchView();
        m_frm->RefreshViewState();
        auto *composition = static_cast<uctlCompositionSearch *>(m_frm->uctlCompositionSearch());
        composition->Show();
        composition->findChild<QPushButton *>(QStringLiteral("cmdAnalyseUebernehmen"))->click();
        composition->findChild<QPushButton *>(QStringLiteral("cmdAnalyseSuchen"))->click();
        QVERIFY(composition->hits() && composition->hits()->RecordCount() > 0);
        // Away from 1.4301 on both pages, so that the choice must bring it back.
        composition->materialList()->grid()->setRow(composition->materialList()->Count() - 1);
        selection->materialList()->grid()->setRow(selection->materialList()->Count() - 1);

        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : m_frm.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        frmErgebniskombination *w = qobject_cast<frmErgebniskombination *>(findWindow());
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(w->choice(0)->isEnabled());
        QVERIFY(w->choice(1)->isEnabled());
        QVERIFY(!w->choice(2)->isEnabled());
        QVERIFY(!w->choice(3)->isEnabled());
        QVERIFY(!w->combineButton()->isEnabled());
        w->choice(0)->setChecked(true);
        QVERIFY(!w->combineButton()->isEnabled());
        w->choice(1)->setChecked(true);
        QVERIFY(w->combineButton()->isEnabled());
        w->combineButton()->click();

        FlexGrid *grid = w->grid();
        int row = -1;
        for (int r = 0; r < grid->Rows(); ++r) {
            if (grid->TextMatrix(r, frmErgebniskombination::ColDesignation) == QStringLiteral("1.4301"))
                row = r;
        }
        QVERIFY(row >= 0);
        QCOMPARE(grid->TextMatrix(row, frmErgebniskombination::ColMaterialNo), QStringLiteral("1.4301"));
        grid->setRow(row);
        grid->setFocus();
        QTest::keyClick(grid->focusWidget() ? grid->focusWidget() : grid, Qt::Key_Return);
        QCOMPARE(designationAt(composition->materialList()), QStringLiteral("1.4301"));
        QCOMPARE(designationAt(selection->materialList()), QStringLiteral("1.4301"));

        // A new search withdraws the ticks and empties the grid.
        composition->findChild<QPushButton *>(QStringLiteral("cmdAnalyseSuchen"))->click();
        QVERIFY(!w->choice(0)->isChecked());
        QVERIFY(!w->choice(1)->isChecked());
        QCOMPARE(grid->Rows(), 0);
        QVERIFY(!w->combineButton()->isEnabled());
        QCOMPARE(m_errors, QStringList());
        w->hide();
    }

    // More than 61 items scrolled to the end: every item once, each row filled.
    void longCombinationScrolled()
    {
        const QString folder = m_dir.filePath(QStringLiteral("generated/"));
        CatalogueGenerator::Sizes sizes;
        QString error;
        QVERIFY2(CatalogueGenerator::generate(QStringLiteral(QUARVIK_SOURCE_DIR "/data"), folder, 0.01, &sizes, &error),
                 qPrintable(error));
        const DatabasePtr db = Database::open(folder + QStringLiteral("Quarvik.MDB"), false, true);
        const QString part = QStringLiteral("SELECT b.Id_Stahl, b.Id_Stahlbez, v.Id_StahlbezVorkommen, b.Bezeichnung, "
                                            "v.IndexSort, v.Id_Land FROM tabStahlbezVorkommen v JOIN tabStahlbez b "
                                            "ON b.Id_Stahlbez = v.Id_Stahlbez ORDER BY v.Id_StahlbezVorkommen "
                                            "LIMIT 3000 OFFSET %1");
        const RecordsetPtr first = db->OpenRecordset(part.arg(0));
        const RecordsetPtr second = db->OpenRecordset(part.arg(1000));
        QVERIFY(first->RecordCount() > 2000);

        auto builder = std::make_shared<CombinationResultBuilder>();
        builder->SetDesignationResultSet(first, true);
        builder->SetCompositionResultSet(second, true);
        frmErgebniskombination w;
        w.setCombinationResultBuilder(builder);
        w.resize(400, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.choice(0)->setChecked(true);
        w.choice(1)->setChecked(true);
        w.combineButton()->click();
        FlexGrid *grid = w.grid();
        const int count = grid->Rows();
        QVERIFY2(count > 61, qPrintable(QString::number(count)));
        QCOMPARE(count, builder->Build()->Count());

        // Scrolled by pages, then resized and scrolled back and forth.
        const int step = std::max(1, grid->BottomRow() - grid->TopRow());
        for (int top = 0; top < count; top += step) {
            grid->setTopRow(top);
            QCoreApplication::processEvents();
        }
        w.resize(400, 800);
        QCoreApplication::processEvents();
        for (int top = count - 1; top >= 0; top -= 3 * step) {
            grid->setTopRow(top);
            QCoreApplication::processEvents();
        }
        grid->setTopRow(count - 1);
        QCoreApplication::processEvents();

        QSet<QString> seen;
        for (int r = 0; r < grid->Rows(); ++r) {
            QVERIFY2(grid->IsRowFilled(r), qPrintable(QString::number(r)));
            const QString key = grid->TextMatrix(r, frmErgebniskombination::ColOccurrence);
            QVERIFY(!key.isEmpty());
            QVERIFY2(!seen.contains(key), qPrintable(key));
            seen.insert(key);
        }
        QCOMPARE(grid->Rows(), count);
        QCOMPARE(seen.size(), 2000);

        // Enter on an empty grid chooses nothing.
        QSignalSpy chosen(&w, &IResultCombination::MaterialSelected);
        builder->Reset();
        QCOMPARE(grid->Rows(), 0);
        grid->setFocus();
        QTest::keyClick(grid->focusWidget() ? grid->focusWidget() : grid, Qt::Key_Return);
        QCOMPARE(chosen.count(), 0);
    }
};

QTEST_MAIN(TestResultCombination)
#include "tst_resultcombination.moc"
