// The property pages on the sample data folder: choose a steel, open its mechanical, physical
// and heat-treatment pages, and narrow them to one standard.
#include "SampleWindowTest.h"
#include "app/browse/uctlMaterialList.h"
#include "app/browse/uctlPropertiesView.h"
#include "app/browse/uctlPropertyViewGrid.h"
#include "app/browse/uctlSelection.h"
#include "app/shell/Deklarationen.h"
#include "app/shell/DialogLanguage.h"
#include "app/shell/frmMain.h"
#include "objects/connection/Application.h"
#include "objects/material/Material.h"
#include "platform/common/LanguageClass.h"
#include "platform/widgets/FlexGrid.h"
#include "platform/widgets/ListBar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

class TestPropertyPages : public SampleWindowTest
{
    Q_OBJECT
private:
    ::uctlSelection *selection() const { return static_cast<::uctlSelection *>(m_frm->uctlSelection()); }
    ::uctlPropertiesView *page() const { return static_cast<::uctlPropertiesView *>(m_frm->uctlPropertiesView()); }
    FlexGrid *grid() const { return page()->propertyGrid()->grid(); }

    void open(const char *key)
    {
        m_frm->OpenListItem(m_frm->SSListBar1()->Item(QString::fromLatin1(key)));
        QVERIFY(page()->isVisible());
        QVERIFY(grid()->isVisible());
    }
    // Grid rows as text: a merged row as its text, any other row as its cells joined by "|".
    QStringList shownRows() const
    {
        QStringList rows;
        for (int r = 0; r < grid()->Rows(); ++r) {
            if (grid()->MergeRow(r)) {
                rows << grid()->TextMatrix(r, 0);
                continue;
            }
            QStringList cells;
            for (int c = 0; c < grid()->Cols(); ++c)
                cells << grid()->TextMatrix(r, c);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    // "dimension|value|unit" of the data rows under every name row that contains `name`.
    QStringList valuesOf(const QString &name) const
    {
        QStringList values;
        bool under = false;
        for (int r = 0; r < grid()->Rows(); ++r) {
            if (grid()->MergeRow(r))
                under = grid()->TextMatrix(r, 0).contains(name);
            else if (under && !grid()->TextMatrix(r, 1).isEmpty())
                values << grid()->TextMatrix(r, 0) + QLatin1Char('|') + grid()->TextMatrix(r, 1) + QLatin1Char('|')
                        + grid()->TextMatrix(r, 2);
        }
        return values;
    }
    void chooseStandard(const QString &shortName)
    {
        QComboBox *combo = page()->standardCombo();
        combo->setFocus();
        // Arrow keys walk the entries; each one fills the grid for its standard.
        QTest::keyClick(combo, Qt::Key_Home);
        while (!combo->currentText().startsWith(shortName) && combo->currentIndex() < combo->count() - 1)
            QTest::keyClick(combo, Qt::Key_Down);
        QVERIFY2(combo->currentText().startsWith(shortName), qPrintable(combo->currentText()));
    }

private slots:
    void initTestCase() { startWindow(2); }
    void cleanupTestCase() { stopWindow(); }
    void init() { m_errors.clear(); }
    void cleanup() { QCOMPARE(m_errors, QStringList()); }

    void mechanicalPageByStandard()
    {
        choose(QStringLiteral("1.4301"));
        open("MECH_EIGENSCHAFTEN");
        QCOMPARE(m_frm->ViewIndex(), qint32(MainView::MechanicalProperties));
        QComboBox *combo = page()->standardCombo();
        QCOMPARE(combo->itemText(0), QStringLiteral("(All)"));
        QVERIFY(combo->count() >= 3);
        const QStringList all = shownRows();
        QVERIFY(all.contains(QStringLiteral("Mechanical properties")));
        QVERIFY2(valuesOf(QStringLiteral("Rm")).contains(QStringLiteral("<=13.5 mm|520 - 720|MPa")),
                 qPrintable(valuesOf(QStringLiteral("Rm")).join(QLatin1Char('\n'))));
        QVERIFY(valuesOf(QStringLiteral("Rm")).contains(QStringLiteral("<=160 mm|500 - 700|MPa")));
        // The headline names the columns in the chosen language.
        QVERIFY(all.contains(QRegularExpression(QStringLiteral("Dimension\\|Value\\|.*"))));

        // Narrowed to the bars standard: only its values stay.
        chooseStandard(QStringLiteral("EN 10088-3"));
        QVERIFY(shownRows() != all);
        QCOMPARE(valuesOf(QStringLiteral("Rm")), QStringList{QStringLiteral("<=160 mm|500 - 700|MPa")});
        // Back to all standards.
        QTest::keyClick(combo, Qt::Key_Home);
        QCOMPARE(shownRows(), all);

        // Each standard once, in the order of its first bag: the remarks of EN 10088-1 come after the
        // mechanical bags, in the combo and in the grid.
        QStringList standards;
        for (int i = 1; i < combo->count(); ++i)
            standards << combo->itemText(i).section(QLatin1Char(':'), 0, 0);
        QCOMPARE(standards, (QStringList{"EN 10088-2", "EN 10088-3", "EN 10088-1"}));
        QVERIFY(combo->itemText(1).startsWith(QStringLiteral("EN 10088-2: Stainless steels - Part 2")));
        QVERIFY(all.indexOf(QStringLiteral("Remarks")) > all.lastIndexOf(QStringLiteral("Mechanical properties")));
        // A standard with remarks only shows them, without the no-data text.
        chooseStandard(QStringLiteral("EN 10088-1"));
        QCOMPARE(shownRows().first(), QStringLiteral("Remarks"));
        QVERIFY(!shownRows().contains(QStringLiteral("No mechanical properties are available for this material.")));

        // The page is filled anew each time it is opened: the choice starts at all standards.
        chooseStandard(QStringLiteral("EN 10088-3"));
        open("MECH_EIGENSCHAFTEN");
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(shownRows(), all);
    }

    // Opened from the listbar, the page has the focus on its standard choice; Tab goes on to the grid.
    void keyboard()
    {
        choose(QStringLiteral("1.4301"));
        QVERIFY(QTest::qWaitForWindowActive(m_frm.get()));
        open("MECH_EIGENSCHAFTEN");
        QCOMPARE(QApplication::focusWidget(), page()->standardCombo());
        QTest::keyClick(page()->standardCombo(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget());
        QVERIFY(grid()->isAncestorOf(QApplication::focusWidget()));
    }

    void physicalAndHeatTreatmentPages()
    {
        choose(QStringLiteral("1.4301"));
        open("PHYS_EIGENSCHAFTEN");
        QCOMPARE(m_frm->ViewIndex(), qint32(MainView::PhysicalProperties));
        QVERIFY(shownRows().contains(QStringLiteral("Physical properties")));
        QVERIFY2(valuesOf(QStringLiteral("Density")).contains(QStringLiteral("|~ 7.9|kg/dm³"))
                     || valuesOf(QStringLiteral("Density")).contains(QStringLiteral("|>=7.9|kg/dm³")),
                 qPrintable(shownRows().join(QLatin1Char('\n'))));

        open("WBH_EIGENSCHAFTEN");
        QCOMPARE(m_frm->ViewIndex(), qint32(MainView::HeatTreatment));
        const QStringList annealing = valuesOf(QStringLiteral("Solution annealing"));
        QVERIFY2(!annealing.isEmpty() && annealing.first().contains(QStringLiteral(" - ")),
                 qPrintable(shownRows().join(QLatin1Char('\n'))));
    }

    // A quenched and tempered steel: its values for +QT stand one per dimension range.
    void quenchedAndTemperedByDimension()
    {
        choose(QStringLiteral("42CrMo4"));
        open("MECH_EIGENSCHAFTEN");
        const QStringList rows = shownRows();
        const int qt = rows.indexOf(QRegularExpression(QStringLiteral("\\+QT .*")));
        QVERIFY2(qt > 0, qPrintable(rows.join(QLatin1Char('\n'))));
        const QStringList rm = valuesOf(QStringLiteral("Rm"));
        QVERIFY2(rm.size() >= 3, qPrintable(rows.join(QLatin1Char('\n'))));
        QVERIFY(rm.contains(QStringLiteral("16 - 40 mm|1000 - 1200|MPa")));
        for (const QString &v : rm)
            QVERIFY2(v.contains(QStringLiteral(" mm|")) && v.endsWith(QStringLiteral("|MPa")), qPrintable(v));
    }

    // The heat-treatment page says it has no data only when it shows nothing: S355J2 has no heat treatment but
    // its welding table (the CEV), which the page shows without the note; X6Cr13 has neither.
    void heatTreatmentNoDataNote_data()
    {
        QTest::addColumn<QString>("steel");
        QTest::addColumn<bool>("note");
        QTest::addColumn<bool>("welding");
        QTest::newRow("welding only") << "S355J2" << false << true;
        QTest::newRow("nothing") << "X6Cr13" << true << false;
    }
    void heatTreatmentNoDataNote()
    {
        QFETCH(QString, steel);
        QFETCH(bool, note);
        QFETCH(bool, welding);
        choose(steel);
        open("WBH_EIGENSCHAFTEN");
        const QStringList rows = shownRows();
        const QString all = rows.join(QLatin1Char('\n'));
        QCOMPARE(all.contains(QStringLiteral("No heat-treatment data are available for this material.")), note);
        QCOMPARE(all.contains(QStringLiteral("CEV")), welding);
        if (note)
            QCOMPARE(rows.first(), QStringLiteral("No heat-treatment data are available for this material."));
    }

    // The +A hardness of C45 holds for no product form: it stands under a heading that says so,
    // not under the form of the rows above it.
    void valueWithoutFormUnderItsOwnHeading()
    {
        choose(QStringLiteral("C45"));
        open("MECH_EIGENSCHAFTEN");
        const QStringList rows = shownRows();
        const int heading = int(rows.indexOf(QStringLiteral("no particular product form")));
        QVERIFY2(heading > 0, qPrintable(rows.join(QLatin1Char('\n'))));
        const int annealed = int(rows.indexOf(QRegularExpression(QStringLiteral("\\+A\\b.*"))));
        QVERIFY2(annealed > heading, qPrintable(rows.join(QLatin1Char('\n'))));
    }

    // A steel without values of a page's types: the page's own no-data text in the grid.
    void noDataText_data()
    {
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("mechanical") << "1.4112" << "MECH_EIGENSCHAFTEN"
                                    << "No mechanical properties are available for this material.";
        QTest::newRow("heat treatment") << "Q235B" << "WBH_EIGENSCHAFTEN"
                                        << "No heat-treatment data are available for this material.";
        QTest::newRow("physical") << "1.2379" << "PHYS_EIGENSCHAFTEN"
                                  << "No physical properties are available for this material.";
    }
    void noDataText()
    {
        QFETCH(QString, designation);
        QFETCH(QString, key);
        QFETCH(QString, text);
        choose(designation);
        open(key.toLatin1().constData());
        QCOMPARE(page()->standardCombo()->count(), 1);
        QCOMPARE(grid()->Rows(), 1);
        QCOMPARE(grid()->TextMatrix(0, 0), text);
        QVERIFY(grid()->MergeRow(0));
    }

    // Without a material the page shows its empty state and reports nothing.
    void noMaterial()
    {
        uctlPropertiesView view;
        view.setDialogLanguage(m_frm->dialogLanguage());
        view.setFirstPropertyType(1);
        view.setSecondPropertyType(4);
        view.resize(600, 400);
        view.show();
        view.Show();
        QCOMPARE(view.standardCombo()->count(), 1);
        QCOMPARE(view.standardCombo()->itemText(0), QStringLiteral("(All)"));
        QVERIFY(!view.propertyGrid()->isVisible());
        QCOMPARE(view.propertyGrid()->grid()->Rows(), 1);
    }

    // After a change of language a page in view is filled again in the new language.
    void languageChange()
    {
        choose(QStringLiteral("1.4301"));
        open("MECH_EIGENSCHAFTEN");
        chooseStandard(QStringLiteral("EN 10088-3"));
        const auto language = m_frm->dialogLanguage();
        language->LanguageClass()->setLanguage(0);
        language->LanguageClass()->Load();
        language->ExecAfterLanguageChange();
        QCOMPARE(page()->standardCombo()->itemText(0), QStringLiteral("(Alle)"));
        QCOMPARE(page()->standardCombo()->currentIndex(), 0);
        QCOMPARE(page()->findChild<QLabel *>(QStringLiteral("lblStandard"))->text(), QStringLiteral("Norm"));
        QVERIFY(shownRows().contains(QRegularExpression(QStringLiteral("Abmessung\\|Wert\\|.*"))));
        language->LanguageClass()->setLanguage(2);
        language->LanguageClass()->Load();
        language->ExecAfterLanguageChange();
        QCOMPARE(page()->findChild<QLabel *>(QStringLiteral("lblStandard"))->text(), QStringLiteral("Standard"));
    }
};

QTEST_MAIN(TestPropertyPages)
#include "tst_propertypages.moc"
