#include "app/shell/MaterialDisplayInfo.h"
#include "app/shell/ShowError.h"
#include "app/shell/frmError.h"
#include "objects/connection/Application.h"
#include "objects/material/Material.h"
#include "platform/common/LanguageClass.h"
#include "platform/common/LocalSettings.h"
#include "platform/dao/Workspace.h"
#include "tools/DataFolderBuilder.h"

#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

class TestMaterialDisplayInfo : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_folder;
    std::unique_ptr<Application> m_app;

    MaterialPtr material(const QString &steel, const QString &designation, int occurrence)
    {
        return m_app->Material(steel, designation, Variant(occurrence));
    }
    // The display as the main window sets it up for an activation.
    void prepare(MaterialDisplayInfo &info, const MaterialPtr &m, int page = 3)
    {
        info.setLanguageClass(m_app->LanguageObject());
        info.setMaterial(m);
        info.setPage(page);
    }

private slots:
    void initTestCase()
    {
        m_folder = m_dir.path() + QStringLiteral("/data/");
        DataFolderBuilder::Options options;
        options.loadCatalogueFiles = false;
        options.extraSql = {readText(QStringLiteral(QUARVIK_SOURCE_DIR "/tests/app/shell/displayinfo_fixture.sql"))};
        options.installMode = 2;
        QString error;
        QVERIFY2(DataFolderBuilder::build(QStringLiteral(QUARVIK_SOURCE_DIR "/data"), m_folder, options, &error),
                 qPrintable(error));
        LocalSettings::setDataFolder(m_folder);
        Engine::setSystemDB(m_folder + QStringLiteral("QV2010.LG"));
        m_app = std::make_unique<Application>();
        m_app->OpenConnection();
        QVERIFY(m_app->LoggedIn());
    }
    void cleanupTestCase()
    {
        setErrorWindowPresenter({});
        if (m_app)
            m_app->CloseConnection();
        m_app.reset();
        LocalSettings::setDataFolder(QString());
    }

    void showBuildsTheTexts()
    {
        MaterialDisplayInfo info;
        prepare(info, material(QStringLiteral("100"), QStringLiteral("1001"), 2002));
        QSignalSpy changed(&info, &MaterialDisplayInfo::InfoChanged);
        info.Show();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(info.MaterialNumber(), QStringLiteral("1.4301"));
        QCOMPARE(info.Symbols(), QStringLiteral("X5CrNi18-10; X4CrNi18-10"));
        QCOMPARE(info.Steelgroup(), QStringLiteral("Nichtrostend"));
        QCOMPARE(info.Country(), QStringLiteral("Europa"));
        // "-" (guide values) beside a real standard is left out.
        QCOMPARE(info.Standards(), QStringLiteral("EN 10088-2"));
        QCOMPARE(info.Tradenames(), QString());
        QCOMPARE(info.Supplier(), QString());
    }

    void noStandardInTheInterfaceLanguage()
    {
        auto french = std::make_shared<LanguageClass>();
        french->setDataPath(m_folder + QStringLiteral("Daten/"));
        french->setLanguage(1);
        french->Load();
        MaterialDisplayInfo info;
        prepare(info, material(QStringLiteral("105"), QStringLiteral("1050"), 2050));
        info.setLanguageClass(french);
        info.Show();
        QCOMPARE(info.Standards(), QStringLiteral("Non normalisé"));
    }

    void materialWithoutSymbolsOrStandards()
    {
        MaterialDisplayInfo info;
        prepare(info, material(QStringLiteral("104"), QStringLiteral("1040"), 2040));
        info.Show();
        QCOMPARE(info.MaterialNumber(), QStringLiteral("1.4310"));
        QCOMPARE(info.Symbols(), QString());
        QCOMPARE(info.Standards(), QString());
        QCOMPARE(info.Tradenames(), QString());
    }

    void tradenamesFollowTheSupplierFilterOnTheSelectionView_data()
    {
        QTest::addColumn<QString>("designation");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("companyId");
        QTest::addColumn<QString>("tradenames");
        const QString nord = QStringLiteral("Nordinox 18; Nordinox Plus");
        QTest::newRow("selection view, filter 2") << "1005" << 2007 << 1 << 2 << "Sudinox";
        QTest::newRow("other view, filter 2 still set") << "1005" << 2007 << 3 << 2 << nord;
        QTest::newRow("selection view, no filter") << "1005" << 2007 << 1 << 0 << nord;
        QTest::newRow("symbol, selection view, filter 1") << "1001" << 2002 << 1 << 1 << nord;
        QTest::newRow("symbol, other view") << "1001" << 2002 << 7 << 1 << "";
    }
    void tradenamesFollowTheSupplierFilterOnTheSelectionView()
    {
        QFETCH(QString, designation);
        QFETCH(int, occurrence);
        QFETCH(int, page);
        QFETCH(int, companyId);
        QFETCH(QString, tradenames);
        MaterialDisplayInfo info;
        prepare(info, material(QStringLiteral("100"), designation, occurrence), page);
        info.setCompanyId(companyId);
        info.Show();
        QCOMPARE(info.Tradenames(), tradenames);
    }

    void supplierOfATradeNameOrOfTheFilter_data()
    {
        QTest::addColumn<QString>("designation");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<bool>("showSupplier");
        QTest::addColumn<QString>("supplier");
        const QString filter = QStringLiteral("Südstahl\r\nBergweg 2");
        const QString own = QStringLiteral("Nordstahl\r\nHafenweg 1\r\nD-20095 Hamburg");
        QTest::newRow("trade name, filter shown") << "1005" << 2007 << true << own;
        QTest::newRow("trade name, filter not shown") << "1005" << 2007 << false << own;
        QTest::newRow("symbol, filter shown") << "1001" << 2002 << true << filter;
        QTest::newRow("symbol, filter not shown") << "1001" << 2002 << false << "";
    }
    void supplierOfATradeNameOrOfTheFilter()
    {
        QFETCH(QString, designation);
        QFETCH(int, occurrence);
        QFETCH(bool, showSupplier);
        QFETCH(QString, supplier);
        MaterialDisplayInfo info;
        info.setFilterAddress(QStringLiteral("Südstahl\r\nBergweg 2"));
        info.setShowSupplier(showSupplier);
        info.setCompanyId(2);
        prepare(info, material(QStringLiteral("100"), designation, occurrence), 1);
        info.Show();
        QCOMPARE(info.Supplier(), supplier);
    }

    void showWithoutMaterialEmptiesSilently()
    {
        MaterialDisplayInfo info;
        prepare(info, material(QStringLiteral("100"), QStringLiteral("1001"), 2002));
        info.Show();
        QVERIFY(!info.MaterialNumber().isEmpty());
        info.setMaterial(nullptr);
        QSignalSpy changed(&info, &MaterialDisplayInfo::InfoChanged);
        info.Show();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(info.MaterialNumber(), QString());
        QCOMPARE(info.Standards(), QString());
    }

    void clearAnnouncesEvenWithoutMaterial()
    {
        MaterialDisplayInfo info;
        QSignalSpy changed(&info, &MaterialDisplayInfo::InfoChanged);
        info.Clear();
        QCOMPARE(changed.count(), 1);

        prepare(info, material(QStringLiteral("100"), QStringLiteral("1001"), 2002));
        info.Show();
        info.Clear();
        QCOMPARE(changed.count(), 3);
        QVERIFY(!info.Material());
        QCOMPARE(info.Symbols(), QString());
        QCOMPARE(info.Country(), QString());
    }

    void supplierPageAnnouncesAndReturns()
    {
        MaterialDisplayInfo info;
        prepare(info, material(QStringLiteral("100"), QStringLiteral("1005"), 2007));
        info.Show();
        QStringList log;
        connect(&info, &MaterialDisplayInfo::SupplierChanged, this, [&](const QString &s) { log << QStringLiteral("supplier ") + s; });
        connect(&info, &MaterialDisplayInfo::TradeNamesChanged, this, [&](const QString &t) { log << QStringLiteral("names ") + t; });
        info.ChangeSupplierDisplay(QStringLiteral("Südstahl"));
        info.ChangeTradeNamesDisplay(QStringLiteral("Sudinox"));
        // The announced texts are not the material's own.
        QCOMPARE(info.Supplier(), QStringLiteral("Nordstahl\r\nHafenweg 1\r\nD-20095 Hamburg"));
        QCOMPARE(info.Tradenames(), QStringLiteral("Nordinox 18; Nordinox Plus"));
        info.ResetToMaterial();
        QCOMPARE(log, (QStringList{QStringLiteral("supplier Südstahl"), QStringLiteral("names Sudinox"),
                                   QStringLiteral("supplier Nordstahl\r\nHafenweg 1\r\nD-20095 Hamburg"),
                                   QStringLiteral("names Nordinox 18; Nordinox Plus")}));
    }

    void failurePartWayLeavesNoStaleTexts()
    {
        MaterialDisplayInfo info;
        prepare(info, material(QStringLiteral("100"), QStringLiteral("1001"), 2002));
        info.Show();
        QVERIFY(!info.Symbols().isEmpty());
        // Without a language object the "-" standard cannot be shown: the second material fails
        // after its material number was taken.
        info.setLanguageClass(nullptr);
        info.setMaterial(material(QStringLiteral("105"), QStringLiteral("1050"), 2050));
        QStringList shown;
        QStringList textsDuringError;
        setErrorWindowPresenter([&](frmError &w) {
            shown << w.txtError(0)->text() << w.txtError(1)->text() << w.txtError(2)->text();
            textsDuringError << info.MaterialNumber() << info.Symbols();
        });
        QSignalSpy changed(&info, &MaterialDisplayInfo::InfoChanged);
        info.Show();
        setErrorWindowPresenter({});
        QCOMPARE(shown, (QStringList{QStringLiteral("MaterialDisplayInfo"), QStringLiteral("showData"), QStringLiteral("91")}));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(textsDuringError, (QStringList{QString(), QString()}));
        QCOMPARE(info.MaterialNumber(), QString());
        QCOMPARE(info.Symbols(), QString());
        QCOMPARE(info.Standards(), QString());
        QCOMPARE(info.Supplier(), QString());
    }

    void standardsText_data()
    {
        QTest::addColumn<QStringList>("standards");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QStringList() << "";
        QTest::newRow("only no standard") << QStringList{QStringLiteral("-")} << "(none)";
        // The guide-value document beside real standards is no standard of the steel.
        QTest::newRow("between others") << QStringList{QStringLiteral("A"), QStringLiteral("-"), QStringLiteral("B")}
                                        << "A\r\nB";
        QTest::newRow("twice alone") << QStringList{QStringLiteral("-"), QStringLiteral("-")} << "(none)";
        QTest::newRow("dash inside a name stays") << QStringList{QStringLiteral("-AISI"), QStringLiteral(" - ")}
                                                  << "-AISI\r\n - ";
    }
    void standardsText()
    {
        QFETCH(QStringList, standards);
        QFETCH(QString, text);
        QCOMPARE(MaterialDisplayInfo::standardsText(standards, QStringLiteral("(none)")), text);
    }
};

QTEST_MAIN(TestMaterialDisplayInfo)
#include "tst_materialdisplayinfo.moc"
