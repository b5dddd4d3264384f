// The tolerance dialog of the fuzzy property search: what OK accepts, what it refuses, and the
// whole entry selected on entering the field.
#include "app/property/DlgPropertyFuzzyPara.h"
#include "app/shell/ShowError.h"
#include "app/shell/frmError.h"
#include "platform/widgets/NumEntry.h"
#include "platform/widgets/ScriptedUiServices.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestDlgPropertyFuzzyPara : public QObject
{
    Q_OBJECT
    ScriptedUiServices m_ui;
    std::unique_ptr<ScriptedUiServices::Scope> m_scope;
    QStringList m_errors;

private slots:
    void initTestCase()
    {
        m_scope = std::make_unique<ScriptedUiServices::Scope>(m_ui);
        setErrorWindowPresenter([this](frmError &w) { m_errors << w.txtError(0)->text() + '.' + w.txtError(1)->text(); });
    }
    void cleanupTestCase()
    {
        setErrorWindowPresenter({});
        m_scope.reset();
    }
    void init()
    {
        m_ui.messages.clear();
        m_errors.clear();
    }

    void okTakesATolerance_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("errors");
        QTest::newRow("twenty") << "20" << true << 20.0 << 0 << 0;
        QTest::newRow("zero") << "0" << true << 0.0 << 0 << 0;
        QTest::newRow("blanks around") << " 33 " << true << 33.0 << 0 << 0;
        QTest::newRow("empty") << "" << false << 0.0 << 1 << 0;
        QTest::newRow("blank") << "   " << false << 0.0 << 1 << 0;
        QTest::newRow("no number") << "abc" << false << 0.0 << 0 << 1;
    }
    void okTakesATolerance()
    {
        QFETCH(QString, entry);
        QFETCH(bool, ok);
        QFETCH(double, tolerance);
        QFETCH(int, messages);
        QFETCH(int, errors);
        DlgPropertyFuzzyPara dialog(nullptr);
        dialog.show();
        dialog.setToleranceText(entry);
        QTest::mouseClick(dialog.cmdOk(), Qt::LeftButton);
        QCOMPARE(dialog.Ok(), ok);
        QCOMPARE(dialog.isVisible(), !ok);
        if (ok)
            QCOMPARE(dialog.Tolerance(), tolerance);
        QCOMPARE(m_ui.messages.size(), messages);
        if (messages)
            QCOMPARE(m_ui.messages[0].style, int(UiServices::vbExclamation));
        QCOMPARE(m_errors.size(), errors);
        if (errors)
            QCOMPARE(m_errors[0], QStringLiteral("DlgPropertyFuzzyPara.cmdOk_Click"));
    }

    void cancelAndEnter()
    {
        DlgPropertyFuzzyPara cancelled(nullptr);
        cancelled.show();
        QTest::mouseClick(cancelled.cmdCancel(), Qt::LeftButton);
        QVERIFY(!cancelled.Ok());
        QVERIFY(!cancelled.isVisible());

        DlgPropertyFuzzyPara typed(nullptr);
        typed.show();
        QVERIFY(QTest::qWaitForWindowActive(&typed));
        typed.txtMaxTol()->setFocus();
        QTRY_VERIFY(typed.txtMaxTol()->hasSelectedText());
        QCOMPARE(typed.txtMaxTol()->selectedText(), QStringLiteral("20"));
        QTest::keyClicks(typed.txtMaxTol(), QStringLiteral("7"));
        QCOMPARE(typed.txtMaxTol()->Text(), QStringLiteral("7"));
        QTest::keyClick(typed.txtMaxTol(), Qt::Key_Return);
        QVERIFY(typed.Ok());
        QCOMPARE(typed.Tolerance(), 7.0);
    }
};

QTEST_MAIN(TestDlgPropertyFuzzyPara)
#include "tst_dlgpropertyfuzzypara.moc"
