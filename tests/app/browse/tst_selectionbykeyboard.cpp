#include "app/shell/Deklarationen.h"
#include "app/shell/Quarvis.h"
#include "app/shell/ShowError.h"
#include "app/shell/frmError.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmNewVersion.h"
#include "app/browse/uctlMaterialList.h"
#include "objects/connection/Application.h"
#include "platform/common/LocalSettings.h"
#include "platform/common/SystemTools.h"
#include "platform/widgets/FlexGrid.h"
#include "platform/widgets/ScriptedUiServices.h"
#include "tools/DataFolderBuilder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The selection page of the whole program, worked by keyboard only.
class TestSelectionByKeyboard : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_folder;
    QStringList m_errors;
    std::unique_ptr<ScriptedUiServices> m_ui;
    std::unique_ptr<ScriptedUiServices::Scope> m_scope;

    QLineEdit *searchBox() const { return gMainWindow->findChild<QLineEdit *>(QStringLiteral("txtSuchen")); }
    uctlMaterialList *list() const { return gMainWindow->findChild<uctlMaterialList *>(QStringLiteral("uctlMaterialList")); }

private slots:
    void initTestCase()
    {
        m_folder = m_dir.path() + QLatin1Char('/');
        DataFolderBuilder::Options options;
        QString error;
        QVERIFY2(DataFolderBuilder::build(QStringLiteral(QUARVIK_SOURCE_DIR "/data"), m_folder, options, &error),
                 qPrintable(error));
        LocalSettings::setDataFolder(m_folder);
        SystemTools::setClock([] { return QDate(2013, 6, 30); });
        frmNewVersion::setPresenter([](frmNewVersion &) {});
        setErrorWindowPresenter([this](frmError &w) { m_errors << w.txtError(3)->text(); });
        m_ui = std::make_unique<ScriptedUiServices>();
        m_scope = std::make_unique<ScriptedUiServices::Scope>(*m_ui);
        QVERIFY(Quarvis::Main());
        QVERIFY(gMainWindow->application()->LoggedIn());
        QVERIFY(QTest::qWaitForWindowExposed(gMainWindow.data()));
        QApplication::setActiveWindow(gMainWindow.data());
    }
    void cleanupTestCase()
    {
        LocalSettings::instance().setConfirmExit(0);
        if (gMainWindow)
            gMainWindow->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_scope.reset();
        setErrorWindowPresenter(nullptr);
        frmNewVersion::setPresenter(nullptr);
        SystemTools::setClock(nullptr);
        LocalSettings::setDataFolder(QString());
    }

    // Whatever is typed, Enter shows no error, leaves no busy pointer and keeps a list to go on with.
    void patterns_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("hits");
        QTest::newRow("wildcard, lower case") << QStringLiteral("x5cr*") << true;
        QTest::newRow("wildcard, upper case") << QStringLiteral("X5CR*") << true;
        QTest::newRow("single places") << QStringLiteral("1.43??") << true;
        QTest::newRow("open bracket") << QStringLiteral("[") << false;
        QTest::newRow("unbalanced brackets") << QStringLiteral("a[b]c[") << false;
        QTest::newRow("quote") << QStringLiteral("'") << false;
        QTest::newRow("percent") << QStringLiteral("%") << false;
        QTest::newRow("sql look-alike") << QStringLiteral("x5cr%'--") << false;
        QTest::newRow("backslash") << QStringLiteral("\\") << false;
        QTest::newRow("empty") << QString() << true;
    }
    void patterns()
    {
        QFETCH(QString, typed);
        QFETCH(bool, hits);
        m_errors.clear();
        m_ui->messages.clear();
        QLineEdit *box = searchBox();
        QVERIFY(box);
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(QLatin1Char('\n'))));
        QVERIFY(m_ui->messages.isEmpty());
        QVERIFY(!m_ui->IsBusy());
        if (hits)
            QVERIFY(list()->Count() > 0);
        QCOMPARE(box->text(), typed);
    }

    // Tab from the search box into the list; arrows, page keys, Home and End move; Enter picks.
    void listByKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("where");
        QTest::newRow("down") << int(Qt::Key_Down) << QStringLiteral("second");
        QTest::newRow("page down") << int(Qt::Key_PageDown) << QStringLiteral("further");
        QTest::newRow("end") << int(Qt::Key_End) << QStringLiteral("last");
        QTest::newRow("home after end") << int(Qt::Key_Home) << QStringLiteral("first");
    }
    void listByKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, where);
        m_errors.clear();
        QLineEdit *box = searchBox();
        box->setFocus();
        box->clear();
        QTest::keyClick(box, Qt::Key_Return);
        FlexGrid *grid = list()->findChild<FlexGrid *>(QStringLiteral("grdMaterials"));
        QVERIFY(grid);
        const int first = grid->FixedRows();
        const int last = grid->Rows() - 1;
        QVERIFY(last > first + 20);
        QTest::keyClick(box, Qt::Key_Tab);
        QWidget *view = QApplication::focusWidget();
        QVERIFY(view && grid->isAncestorOf(view));
        if (where == QLatin1String("first"))
            QTest::keyClick(view, Qt::Key_End);
        QTest::keyClick(view, Qt::Key(key));
        const int row = grid->Row();
        if (where == QLatin1String("second"))
            QCOMPARE(row, first + 1);
        else if (where == QLatin1String("further"))
            QVERIFY(row > first + 1 && row < last);
        else if (where == QLatin1String("last"))
            QCOMPARE(row, last);
        else
            QCOMPARE(row, first);
        QVERIFY(row >= grid->TopRow() && row <= grid->BottomRow());

        const QString designation = grid->TextMatrix(row, 0);
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(m_errors.isEmpty());
        QVERIFY(gMainWindow->MaterialShown());
        QCOMPARE(gMainWindow->currentSteelCaption().trimmed(), designation);
        QVERIFY(!m_ui->IsBusy());
    }
};

QTEST_MAIN(TestSelectionByKeyboard)
#include "tst_selectionbykeyboard.moc"
