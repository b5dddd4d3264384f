#include "app/shell/Deklarationen.h"
#include "app/shell/Quarvis.h"
#include "app/shell/ShowError.h"
#include "app/shell/frmError.h"
#include "app/shell/IPageSelection.h"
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
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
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
    uctlMaterialList *list() const { return gMainWindow->uctlSelection()->findChild<uctlMaterialList *>(QStringLiteral("uctlMaterialList")); }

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

    // Blanks around the text do not count: the list moves to the designation and takes the focus.
    void searchTextTrimmed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found");
        QTest::newRow("trailing blank") << QStringLiteral("1.4301 ") << QStringLiteral("1.4301");
        QTest::newRow("leading blank") << QStringLiteral(" 1.4301") << QStringLiteral("1.4301");
        QTest::newRow("blanks and tab around") << QStringLiteral("  1.4301\t ") << QStringLiteral("1.4301");
        QTest::newRow("pattern with trailing blank") << QStringLiteral("1.430? ") << QStringLiteral("1.430");
    }
    void searchTextTrimmed()
    {
        QFETCH(QString, typed);
        QFETCH(QString, found);
        m_errors.clear();
        QLineEdit *box = searchBox();
        box->setFocus();
        box->clear();
        QTest::keyClick(box, Qt::Key_Return);
        box->setText(typed);
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(m_errors.isEmpty());
        FlexGrid *grid = list()->findChild<FlexGrid *>(QStringLiteral("grdMaterials"));
        QVERIFY(list()->Count() > 0);
        QVERIFY2(grid->TextMatrix(grid->Row(), 0).startsWith(found), qPrintable(grid->TextMatrix(grid->Row(), 0)));
    }

    // The filter lists build a prefix from the keys typed: "J", "a", "p" chooses Japan, not the
    // first country beginning with "p".
    void filterTypeAhead_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("country Jap") << QStringLiteral("cboLand") << QStringLiteral("Jap") << QStringLiteral("Japan");
        QTest::newRow("country Po") << QStringLiteral("cboLand") << QStringLiteral("Po") << QStringLiteral("Polen");
        QTest::newRow("country Pol, then a new start") << QStringLiteral("cboLand") << QStringLiteral("PolJ")
                                                        << QStringLiteral("Japan");
        QTest::newRow("country, lower case") << QStringLiteral("cboLand") << QStringLiteral("schwe") << QStringLiteral("Schwe");
    }
    void filterTypeAhead()
    {
        QFETCH(QString, combo);
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        auto *choice = gMainWindow->findChild<QComboBox *>(combo);
        QVERIFY(choice);
        choice->setFocus();
        QTest::keyClick(choice, Qt::Key_Home);
        QTest::keyClicks(choice, typed);
        QVERIFY2(choice->currentText().startsWith(chosen), qPrintable(choice->currentText()));
        choice->setCurrentIndex(0);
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
    // Each filter chosen with the arrow keys narrows the list (a standard without designations empties it) on "Anzeige Aktualisieren" (Space),
    // under the busy pointer; the reset brings the whole list back.
    void filtersByKeys_data()
    {
        QTest::addColumn<QString>("combo");
        for (const char *name : {"cboLand", "cboNormen", "cboStahlgruppe", "cboLieferfirma"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void filtersByKeys()
    {
        QFETCH(QString, combo);
        m_errors.clear();
        QLineEdit *box = searchBox();
        box->clear();
        QTest::keyClick(box, Qt::Key_Return);
        const int all = list()->Count();
        auto *choice = gMainWindow->findChild<QComboBox *>(combo);
        QVERIFY(choice);
        QTest::keyClick(choice, Qt::Key_Down);
        QVERIFY(choice->currentIndex() > 0);
        auto *refresh = gMainWindow->findChild<QPushButton *>(QStringLiteral("cmdAktualisieren"));
        m_ui->busyCalls.clear();
        QTest::keyClick(refresh, Qt::Key_Space);
        QVERIFY(!m_ui->busyCalls.isEmpty() && m_ui->busyCalls.first());
        QVERIFY(!m_ui->IsBusy());
        const int filtered = list()->Count();
        QTest::keyClick(gMainWindow->findChild<QPushButton *>(QStringLiteral("cmdFilterReset")), Qt::Key_Space);
        QVERIFY2(filtered < all, qPrintable(choice->currentText()));
        QCOMPARE(choice->currentIndex(), 0);
        QCOMPARE(list()->Count(), all);
        QVERIFY(m_errors.isEmpty());
    }
};

QTEST_MAIN(TestSelectionByKeyboard)
#include "tst_selectionbykeyboard.moc"
