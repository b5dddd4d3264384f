// The composition, suppliers and standard comparison pages on their own, over the sample data
// folder: their empty states, a steel whose suppliers or product shapes cannot be read, the comparison's
// tooltips and a change of language.
#include "BrowseFixtures.h"

#include "app/browse/ComparisonRows.h"
#include "app/browse/CompositionRows.h"
#include "app/browse/uctlCompositionView.h"
#include "app/browse/uctlStandardComparison.h"
#include "app/browse/uctlSupplier.h"
#include "app/shell/MaterialDisplayInfo.h"
#include "app/shell/ShowError.h"
#include "app/shell/frmError.h"
#include "objects/connection/Application.h"
#include "objects/material/Material.h"
#include "platform/common/LocalSettings.h"
#include "platform/dao/Database.h"
#include "platform/dao/Workspace.h"
#include "platform/widgets/FlexGrid.h"
#include "platform/widgets/KeyCodes.h"
#include "platform/widgets/ScriptedUiServices.h"
#include "tools/DataFolderBuilder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using BrowseFixtures::listTexts;

class TestMaterialPages : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_folder;
    ScriptedUiServices m_ui;
    std::unique_ptr<ScriptedUiServices::Scope> m_scope;
    QStringList m_errors;
    std::shared_ptr<Application> m_app;
    std::shared_ptr<DialogLanguage> m_language;

    // 1.4301 as its European material number.
    MaterialRef steel1_4301() const { return m_app->Material(QStringLiteral("1"), QStringLiteral("10"), Variant(1)); }

    // While it lives, the connection reads a copy of the catalogue without `table`; restore() (or
    // the end of its scope, also when a check failed) puts the catalogue back.
    class CatalogueWithout
    {
    public:
        CatalogueWithout(TestMaterialPages &test, const QString &table) : m_app(*test.m_app)
        {
            const QString copy = test.m_dir.path() + QStringLiteral("/damaged.mdb");
            QFile::remove(copy);
            if (!QFile::copy(test.m_folder + QStringLiteral("Quarvik.MDB"), copy))
                return;
            m_damaged = Database::open(copy, false, false);
            m_damaged->Execute(QStringLiteral("DROP TABLE ") + table);
            m_good = m_app.Connection()->Database();
            m_app.Connection()->setDatabase(m_damaged);
        }
        ~CatalogueWithout() { restore(); }
        CatalogueWithout(const CatalogueWithout &) = delete;
        CatalogueWithout &operator=(const CatalogueWithout &) = delete;
        bool active() const { return m_damaged != nullptr; }
        void restore()
        {
            if (!m_damaged)
                return;
            m_app.Connection()->setDatabase(m_good);
            m_damaged->Close();
            m_damaged.reset();
        }

    private:
        Application &m_app;
        DatabasePtr m_good;
        DatabasePtr m_damaged;
    };

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        m_folder = m_dir.path() + QLatin1Char('/');
        QString error;
        QVERIFY2(DataFolderBuilder::build(QStringLiteral(QUARVIK_SOURCE_DIR "/data"), m_folder,
                                          DataFolderBuilder::Options(), &error),
                 qPrintable(error));
        LocalSettings::setDataFolder(m_folder);
        Engine::setSystemDB(m_folder + QStringLiteral("QV2010.LG"));
        m_scope = std::make_unique<ScriptedUiServices::Scope>(m_ui);
        setErrorWindowPresenter([this](frmError &w) { m_errors << w.txtError(1)->text(); });
        m_app = std::make_shared<Application>();
        m_app->OpenConnection();
        QVERIFY(m_app->LoggedIn());
    }
    void cleanupTestCase()
    {
        m_app->CloseConnection();
        m_app.reset();
        setErrorWindowPresenter({});
        m_scope.reset();
        LocalSettings::setDataFolder(QString());
    }
    void init()
    {
        m_errors.clear();
        m_language = BrowseFixtures::dialogLanguage();
    }

    // Without a material each page shows its empty state and reports nothing.
    void withoutMaterial()
    {
        uctlCompositionView composition;
        composition.setDialogLanguage(m_language);
        composition.Show();
        QCOMPARE(composition.grid()->Rows(), 2);
        QCOMPARE(composition.grid()->TextMatrix(1, CompositionRows::ColElement), m_language->LanguageClass()->Text(78));
        QVERIFY(composition.grid()->MergeRow(1));
        QVERIFY(!composition.grid()->isEnabled());
        QVERIFY(!composition.analysisCombo()->isEnabled());
        QCOMPARE(composition.analysisCombo()->count(), 0);

        uctlSupplier supplier;
        supplier.setDialogLanguage(m_language);
        supplier.Show();
        QCOMPARE(supplier.shapeCombo()->count(), 0);
        QVERIFY(!supplier.shapeCombo()->isEnabled());
        QCOMPARE(supplier.supplierList()->count(), 0);
        supplier.ShowSupplierInfo();

        // The no-data text lies over the shown columns; nothing can be activated.
        uctlStandardComparison comparison;
        comparison.setDialogLanguage(m_language);
        comparison.resize(600, 300);
        comparison.Show();
        FlexGrid *grid = comparison.grid();
        QCOMPARE(grid->Rows(), 2);
        QVERIFY(!grid->isEnabled());
        QVERIFY(grid->MergeRow(1));
        QVERIFY(grid->ColWidth(ComparisonRows::ColCountry) > 0);
        QCOMPARE(grid->TextMatrix(1, ComparisonRows::ColCountry), m_language->LanguageClass()->Text(8));
        QCOMPARE(grid->MergedRange(1, ComparisonRows::ColCountry).second, int(ComparisonRows::ColFiller));
        QSignalSpy selected(&comparison, &IPage::MaterialSelected);
        grid->setRow(1);
        comparison.grdNormenvergleich_DblClick();
        QCOMPARE(selected.size(), 0);
        QCOMPARE(m_errors, QStringList());
    }

    // The shapes of 1.4301 cannot be read: the combo stays disabled and both suppliers are listed;
    // a chosen supplier still shows its address, and of its shapes that they could not be read.
    void productShapesFailToLoad()
    {
        CatalogueWithout damaged(*this, QStringLiteral("zuoStahl_Firma_Lieferform"));
        QVERIFY(damaged.active());
        const MaterialRef m = steel1_4301();
        QSignalSpy libraryErrors(m.get(), &Material::Error);

        auto info = std::make_shared<MaterialDisplayInfo>();
        QSignalSpy supplierShown(info.get(), &MaterialDisplayInfo::SupplierChanged);
        uctlSupplier page;
        page.setDialogLanguage(m_language);
        page.setMaterialDisplayInfo(info);
        page.setMaterial(m);
        page.Show();
        page.supplierList()->setCurrentRow(0);
        damaged.restore();

        QVERIFY(libraryErrors.size() >= 1);
        QVERIFY(!page.shapeCombo()->isEnabled());
        QCOMPARE(listTexts(page.supplierList()),
                 (QStringList{"(F) Aciéries Morvan SA", "(D) Halvorsen Edelstahl GmbH"}));
        QVERIFY(page.addressBox()->toPlainText().startsWith(QStringLiteral("Aciéries Morvan SA")));
        QCOMPARE(page.shapesBox()->toPlainText(), m_language->LanguageClass()->Text(1801));
        QCOMPARE(supplierShown.size(), 1);
        QCOMPARE(m_errors, QStringList());
    }

    // The suppliers of 1.4301 cannot be read, its shapes can: the list says so in place of the
    // suppliers and nothing there can be chosen; a shape still lists its suppliers, and a chosen
    // one says that its address could not be read.
    void suppliersFailToLoad()
    {
        CatalogueWithout damaged(*this, QStringLiteral("zuoStahl_Firma"));
        QVERIFY(damaged.active());
        const MaterialRef m = steel1_4301();
        QSignalSpy libraryErrors(m.get(), &Material::Error);
        const QString unread = m_language->LanguageClass()->Text(1801);

        auto info = std::make_shared<MaterialDisplayInfo>();
        QSignalSpy supplierShown(info.get(), &MaterialDisplayInfo::SupplierChanged);
        uctlSupplier page;
        page.setDialogLanguage(m_language);
        page.setMaterialDisplayInfo(info);
        page.setMaterial(m);
        page.resize(700, 400);
        page.show();
        page.Show();
        QListWidget *list = page.supplierList();
        QCOMPARE(listTexts(list), QStringList{unread});
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QVERIFY(!list->item(0)->isSelected());
        QCOMPARE(page.addressBox()->toPlainText(), QString());

        QComboBox *combo = page.shapeCombo();
        QVERIFY(combo->isEnabled());
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QVERIFY(combo->currentIndex() > 0);
        QVERIFY(list->count() > 0);
        QVERIFY(!listTexts(list).contains(unread));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(page.addressBox()->toPlainText(), unread);
        QVERIFY(!page.shapesBox()->toPlainText().isEmpty());
        damaged.restore();

        QVERIFY(libraryErrors.size() >= 1);
        QCOMPARE(supplierShown.size(), 0);
        QCOMPARE(m_errors, QStringList());
    }

    // A change of language while shapes are shown rebuilds the combo in the new language and
    // drops the chosen supplier.
    void languageChangeRebuildsShapes()
    {
        uctlSupplier page;
        page.setDialogLanguage(m_language);
        page.setMaterial(steel1_4301());
        page.resize(700, 400);
        page.show();
        page.Show();
        QCOMPARE(page.shapeCombo()->itemText(0), QStringLiteral("(All)"));
        page.supplierList()->setCurrentRow(1);
        QVERIFY(!page.addressBox()->toPlainText().isEmpty());
        m_language->LanguageClass()->setLanguage(0);
        m_language->ExecAfterLanguageChange();
        QCOMPARE(page.shapeCombo()->itemText(0), QStringLiteral("(Alle)"));
        QCOMPARE(page.caption(uctlSupplier::CapSupplierList)->text(), QStringLiteral("Lieferfirma"));
        QCOMPARE(page.supplierList()->currentRow(), -1);
        QCOMPARE(page.supplierList()->count(), 2);
        QCOMPARE(page.addressBox()->toPlainText(), QString());
    }

    // Hovering: the status text every time; the standard's description only over the current
    // row, once per row entered; a click on a row describes its standard, unless the row's key
    // cell names no standard.
    void comparisonTooltips()
    {
        uctlStandardComparison page;
        page.setDialogLanguage(m_language);
        page.setApplicationClass(m_app);
        page.setMaterial(steel1_4301());
        page.Show();
        FlexGrid *grid = page.grid();
        QVERIFY(grid->Rows() > 3);
        QCOMPARE(grid->Row(), 0);
        QSignalSpy status(&page, &IPage::DisplayStatusBarText);
        QSignalSpy shown(&page, &IPage::DisplayToolTip);
        QSignalSpy hidden(&page, &IPage::HideToolTip);

        page.grdNormenvergleich_MouseMove(2);
        QCOMPARE(status.size(), 1);
        QCOMPARE(status.at(0).at(0).toString(), m_language->LanguageClass()->Text(80));
        QCOMPARE(hidden.size(), 1);
        page.grdNormenvergleich_MouseMove(2);
        QCOMPARE(status.size(), 2);
        QCOMPARE(hidden.size(), 1);
        QCOMPARE(shown.size(), 0);

        // A row past the hovered one whose designation rests on a standard (former French
        // designations name none).
        int described = 3;
        while (described < grid->Rows() && grid->TextMatrix(described, ComparisonRows::ColStandard).toInt() == 0)
            ++described;
        QVERIFY(described < grid->Rows());
        grid->setRow(described);
        page.grdNormenvergleich_Click();
        QCOMPARE(shown.size(), 1);
        const QString description = shown.at(0).at(0).toString();
        QCOMPARE(description,
                 m_app->StandardInformations(grid->TextMatrix(described, ComparisonRows::ColStandard).toInt()));
        QVERIFY(!description.isEmpty());
        page.grdNormenvergleich_MouseMove(described);
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1).at(1).toInt(), 0);

        // The middle button makes the row under the mouse current.
        page.grdNormenvergleich_MouseDown(KeyCodes::MiddleButton, 2);
        QCOMPARE(grid->Row(), 2);
        page.grdNormenvergleich_MouseDown(KeyCodes::LeftButton, 1);
        QCOMPARE(grid->Row(), 2);

        grid->setTextMatrix(2, ComparisonRows::ColStandard, QStringLiteral("EN 10088"));
        page.grdNormenvergleich_Click();
        page.grdNormenvergleich_MouseMove(1);
        page.grdNormenvergleich_MouseMove(2);
        QCOMPARE(shown.size(), 2);
        QCOMPARE(m_errors, QStringList());
    }

    // Enter on a row does what a double-click does; on the title row neither raises anything.
    void comparisonRowByKeyboard()
    {
        uctlStandardComparison page;
        page.setDialogLanguage(m_language);
        page.setMaterial(steel1_4301());
        page.resize(600, 300);
        page.show();
        page.Show();
        FlexGrid *grid = page.grid();
        QSignalSpy selected(&page, &IPage::MaterialSelected);
        page.grdNormenvergleich_DblClick();
        QCOMPARE(selected.size(), 0);
        grid->setRow(2);
        const QString designation = grid->TextMatrix(2, ComparisonRows::ColDesignation);
        grid->setFocus();
        QTest::keyClick(grid->focusProxy(), Qt::Key_Return);
        QCOMPARE(selected.size(), 1);
        const auto am = selected.at(0).at(0).value<ActivatedMaterial>();
        QCOMPARE(am.Designation, designation);
        QCOMPARE(am.IdSteel, grid->TextMatrix(2, ComparisonRows::ColSteel));
        // The page filled itself again (here from the same material).
        QCOMPARE(grid->Row(), 0);
    }

    // A long remark is broken into lines that fit its column, and its row grows with them; a
    // wider page joins the lines again without gluing words together.
    void remarksWrappedOnResize()
    {
        uctlCompositionView page;
        page.setDialogLanguage(m_language);
        page.setMaterial(steel1_4301());
        page.resize(700, 400);
        page.show();
        page.Show();
        FlexGrid *grid = page.grid();
        const QString remark = QStringLiteral("only for long products and forgings up to 160 mm thick, by agreement");
        grid->setTextMatrix(1, CompositionRows::ColOthers, remark);
        page.resize(500, 400);
        QCoreApplication::processEvents();
        const QString wrapped = grid->TextMatrix(1, CompositionRows::ColOthers);
        QVERIFY2(wrapped.contains(QStringLiteral("\r\n")), qPrintable(wrapped));
        for (const QString &line : wrapped.split(QStringLiteral("\r\n")))
            QVERIFY(grid->TextWidth(line) <= grid->ColWidth(CompositionRows::ColOthers));
        QCOMPARE(grid->RowHeight(1), grid->TextHeight(wrapped) + 150);
        page.resize(4000, 400);
        QCoreApplication::processEvents();
        QCOMPARE(grid->TextMatrix(1, CompositionRows::ColOthers), remark);
        QCOMPARE(grid->RowHeight(1), grid->TextHeight(remark) + 50);
        QCOMPARE(m_errors, QStringList());
    }

    // The steel's analyses, the selected designation's first; Show again starts from the first.
    void compositionShownAgain()
    {
        uctlCompositionView page;
        page.setDialogLanguage(m_language);
        page.setMaterial(steel1_4301());
        page.Show();
        QComboBox *combo = page.analysisCombo();
        QVERIFY(combo->count() >= 2);
        combo->setCurrentIndex(combo->count() - 1);
        const int lastRows = page.grid()->Rows();
        QVERIFY(lastRows > 1);
        page.Show();
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(page.grid()->isEnabled());
        page.Clear();
        QCOMPARE(combo->count(), 0);
        QCOMPARE(page.grid()->Rows(), 1);
        QCOMPARE(page.footnoteBox()->toPlainText(), QString());
        QCOMPARE(m_errors, QStringList());
    }
};

QTEST_MAIN(TestMaterialPages)
#include "tst_materialpages.moc"
