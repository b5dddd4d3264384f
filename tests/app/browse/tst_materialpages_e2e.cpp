// The program on the sample data folder: 1.4301 chosen, its chemical composition, its suppliers by
// product shape, and its standard comparison, from which the American grade is opened.
#include "BrowseFixtures.h"
#include "SampleWindowTest.h"
#include "app/browse/ComparisonRows.h"
#include "app/browse/CompositionRows.h"
#include "app/browse/uctlCompositionView.h"
#include "app/browse/uctlDescription.h"
#include "app/browse/uctlStandardComparison.h"
#include "app/browse/uctlSupplier.h"
#include "objects/material/Material.h"
#include "platform/core/Twips.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>

using BrowseFixtures::listTexts;

class TestMaterialPagesEndToEnd : public SampleWindowTest
{
    Q_OBJECT
private:
    ::uctlCompositionView *composition() const
    {
        return static_cast<::uctlCompositionView *>(m_frm->uctlCompositionView());
    }
    ::uctlSupplier *suppliers() const { return static_cast<::uctlSupplier *>(m_frm->uctlSupplier()); }
    ::uctlStandardComparison *comparison() const
    {
        return static_cast<::uctlStandardComparison *>(m_frm->uctlStandardComparison());
    }

    void open(const char *key)
    {
        m_frm->OpenListItem(m_frm->SSListBar1()->Item(QString::fromLatin1(key)));
    }
    static int rowOf(const FlexGrid *grid, const QList<QPair<int, QString>> &cells)
    {
        for (int r = grid->FixedRows(); r < grid->Rows(); ++r) {
            bool all = true;
            for (const auto &[col, text] : cells)
                all = all && grid->TextMatrix(r, col) == text;
            if (all)
                return r;
        }
        return -1;
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        startWindow(2);
        choose(QStringLiteral("1.4301"));
        QCOMPARE(m_frm->currentSteelCaption().trimmed(), QStringLiteral("1.4301"));
    }
    void cleanupTestCase() { stopWindow(); }
    void init() { m_errors.clear(); }
    void cleanup() { QCOMPARE(m_errors, QStringList()); }

    // Cr with its two decimals; every analysis of 1.4301 can be chosen with the keyboard, and each
    // fills the grid with its own elements.
    void everyAnalysis()
    {
        open("CHEM_ANALYSE");
        QVERIFY(composition()->isVisible());
        FlexGrid *grid = composition()->grid();
        QComboBox *combo = composition()->analysisCombo();
        const auto analyses = m_frm->material()->ChemicalCompositions();
        QVERIFY(analyses && analyses->Count() >= 2);
        QCOMPARE(combo->count(), analyses->Count());
        QVERIFY(combo->isEnabled());
        QVERIFY(grid->isEnabled());
        const int cr = rowOf(grid, {{CompositionRows::ColElement, QStringLiteral("Cr")}});
        QVERIFY(cr > 0);
        QCOMPARE(grid->TextMatrix(cr, CompositionRows::ColMin) + QStringLiteral(" - ")
                     + grid->TextMatrix(cr, CompositionRows::ColMax),
                 QStringLiteral("17.50 - 19.50"));
        QVERIFY(rowOf(grid, {{CompositionRows::ColElement, QStringLiteral("Fe")},
                             {CompositionRows::ColMin, QStringLiteral("balance")}}) > 0);

        combo->setFocus();
        for (int i = 0; i < combo->count(); ++i) {
            if (i > 0)
                QTest::keyClick(combo, Qt::Key_Down);
            QCOMPARE(combo->currentIndex(), i);
            const auto analysis = analyses->Item(Variant(i + 1));
            QCOMPARE(combo->currentText(), analysis->CompositonDesignation);
            int shown = 0;
            for (const auto &e : *analysis->Elements)
                shown += e->OnlySearch ? 0 : 1;
            QCOMPARE(grid->Rows(), 1 + shown);
        }
    }

    // All shapes list both suppliers of 1.4301; a shape narrows the list; the chosen supplier's
    // address and shapes are shown, and the description shows that supplier for the moment.
    void suppliersByShape()
    {
        open("LIEFERFIRMEN");
        QVERIFY(suppliers()->isVisible());
        QComboBox *combo = suppliers()->shapeCombo();
        QListWidget *list = suppliers()->supplierList();
        const QStringList both{QStringLiteral("(F) Aciéries Morvan SA"), QStringLiteral("(D) Halvorsen Edelstahl GmbH")};
        QVERIFY(combo->isEnabled());
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->itemText(0), QStringLiteral("(All)"));
        QCOMPARE(listTexts(list), both);

        // The sample: Halvorsen delivers shapes 1, 2 and 3, Morvan shapes 3 and 4.
        const QList<QPair<int, QStringList>> shapes{{1, {both[1]}}, {3, both}, {4, {both[0]}}};
        for (const auto &[shapeId, expected] : shapes) {
            const int index = combo->findData(shapeId);
            QVERIFY(index > 0);
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Home);
            for (int i = 0; i < index; ++i)
                QTest::keyClick(combo, Qt::Key_Down);
            QCOMPARE(listTexts(list), expected);
        }
        QTest::keyClick(combo, Qt::Key_Home);
        QCOMPARE(listTexts(list), both);

        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 1);
        const QString address = suppliers()->addressBox()->toPlainText();
        QVERIFY2(address.startsWith(QStringLiteral("Halvorsen Edelstahl GmbH")), qPrintable(address));
        QStringList halvorsenShapes;
        for (int id : {1, 2, 3})
            halvorsenShapes << combo->itemText(combo->findData(id));
        QCOMPARE(suppliers()->shapesBox()->toPlainText(), halvorsenShapes.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        auto *description = static_cast<::uctlDescription *>(m_frm->uctlDescription());
        QCOMPARE(description->fieldText(uctlDescription::Supplier), address);
        QVERIFY(description->fieldText(uctlDescription::Tradenames).contains(QStringLiteral("HALVOX 18/10")));
    }

    // The comparison holds 304 for the USA; a double-click on it makes 304 the current material,
    // and the page shows 304's own comparison.
    void comparisonOpensTheAmericanGrade()
    {
        open("NORMENVERGLEICH");
        QVERIFY(comparison()->isVisible());
        FlexGrid *grid = comparison()->grid();
        QVERIFY(grid->isEnabled());
        const int usa = rowOf(grid, {{ComparisonRows::ColCountry, QStringLiteral("USA")},
                                     {ComparisonRows::ColDesignation, QStringLiteral("304")}});
        QVERIFY(usa > 0);

        QSignalSpy selected(comparison(), &IPage::MaterialSelected);
        // A point of the row's designation cell, in the grid's scrolling part.
        QWidget *body = static_cast<QAbstractScrollArea *>(grid->focusProxy())->viewport();
        const QPoint origin = body->mapTo(grid, QPoint(0, 0));
        const QPoint cell(Twips::toPixels(grid->ColPos(ComparisonRows::ColDesignation) + 100) - origin.x(),
                          Twips::toPixels(grid->RowPos(usa) + grid->RowHeight(usa) / 2) - origin.y());
        QTest::mouseClick(body, Qt::LeftButton, {}, cell);
        QCOMPARE(grid->Row(), usa);
        QTest::mouseDClick(body, Qt::LeftButton, {}, cell);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.at(0).at(0).value<ActivatedMaterial>().Designation, QStringLiteral("304"));

        QCOMPARE(m_frm->currentSteelCaption().trimmed(), QStringLiteral("304"));
        QCOMPARE(m_frm->material()->MaterialNo(), QStringLiteral("S30400"));
        const auto comparisons = m_frm->material()->StandardComparisons();
        QVERIFY(comparisons && comparisons->Count() > 0);
        QCOMPARE(grid->Rows(), 1 + comparisons->Count());
        QCOMPARE(rowOf(grid, {{ComparisonRows::ColCountry, QStringLiteral("USA")},
                              {ComparisonRows::ColDesignation, QStringLiteral("304")}}),
                 -1);
        QVERIFY(rowOf(grid, {{ComparisonRows::ColCountry, QStringLiteral("Germany")},
                             {ComparisonRows::ColMaterialDesignation, QStringLiteral("1.4301")}}) > 0);
    }
};

QTEST_MAIN(TestMaterialPagesEndToEnd)
#include "tst_materialpages_e2e.moc"
