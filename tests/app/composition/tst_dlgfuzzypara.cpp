// The fuzzy parameters dialog as the user meets it: the two fields typed over, OK, Enter,
// Cancel, Escape; what the caller reads back afterwards; values that are no count refused with
// the dialog kept open.
#include "app/composition/DlgFuzzyPara.h"
#include "platform/widgets/NumEntry.h"
#include "platform/widgets/ScriptedUiServices.h"

#include <QPushButton>
#include <QtTest>

class TestDlgFuzzyPara : public QObject
{
    Q_OBJECT
    ScriptedUiServices m_ui;
    ScriptedUiServices::Scope m_scope{m_ui};

private:
    static QPushButton *button(DlgFuzzyPara &d, const char *name)
    {
        auto *b = d.findChild<QPushButton *>(QString::fromLatin1(name));
        if (!b)
            qFatal("no button %s", name);
        return b;
    }

private slots:
    void leave_data()
    {
        QTest::addColumn<QString>("count");   // typed over the count; null: left as offered
        QTest::addColumn<QString>("tolerance");
        QTest::addColumn<QString>("leave");   // "OK", "Cancel", "Enter", "Escape"
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("countAfter");
        QTest::addColumn<QString>("toleranceAfter");
        QTest::newRow("OK unchanged") << QString() << QString() << "OK" << true << "1" << "50";
        QTest::newRow("typed over, OK") << "5" << "20" << "OK" << true << "5" << "20";
        QTest::newRow("typed over, Enter") << "12" << "7" << "Enter" << true << "12" << "7";
        // Refused: the dialog stays open with the values as typed.
        QTest::newRow("tolerance emptied, OK") << QString() << "" << "OK" << false << "1" << "";
        QTest::newRow("count 0, Enter") << "0" << QString() << "Enter" << false << "0" << "50";
        QTest::newRow("four digits take three") << "1234" << "9999" << "OK" << true << "123" << "999";
        QTest::newRow("letters are not taken") << "a7" << "x" << "OK" << true << "7" << "50";
        QTest::newRow("typed over, Cancel") << "5" << "20" << "Cancel" << false << "5" << "20";
        QTest::newRow("typed over, Escape") << "5" << "20" << "Escape" << false << "5" << "20";
    }
    void leave()
    {
        QFETCH(QString, count);
        QFETCH(QString, tolerance);
        QFETCH(QString, leave);
        QFETCH(bool, ok);
        QFETCH(QString, countAfter);
        QFETCH(QString, toleranceAfter);

        DlgFuzzyPara dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QVERIFY(!dialog.Ok);
        // Each field selects its text when it gets the focus: typing replaces the offered value.
        auto typeOver = [](NumEntry *field, const QString &typed) {
            field->setFocus();
            QTRY_COMPARE(field->selectedText(), field->text());
            if (typed.isEmpty())
                QTest::keyClick(field, Qt::Key_Delete);
            else
                QTest::keyClicks(field, typed);
        };
        if (!count.isNull())
            typeOver(dialog.txtCount, count);
        if (!tolerance.isNull())
            typeOver(dialog.txtMaxTol, tolerance);
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        if (leave == QLatin1String("OK"))
            QTest::mouseClick(button(dialog, "cmdOk"), Qt::LeftButton);
        else if (leave == QLatin1String("Cancel"))
            QTest::mouseClick(button(dialog, "cmdCancel"), Qt::LeftButton);
        else
            QTest::keyClick(focused, leave == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Escape);

        const bool refused = !ok && (leave == QLatin1String("OK") || leave == QLatin1String("Enter"));
        QCOMPARE(dialog.isVisible(), refused);
        QCOMPARE(m_ui.messages.size(), refused ? 1 : 0);
        m_ui.messages.clear();
        QCOMPARE(dialog.Ok, ok);
        QCOMPARE(dialog.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(dialog.txtCount->text(), countAfter);
        QCOMPARE(dialog.txtMaxTol->text(), toleranceAfter);
    }

    // Tab goes from the count to the tolerance and selects it; the values the caller offers are
    // what the fields show.
    void offeredValuesAndTab()
    {
        DlgFuzzyPara dialog;
        dialog.txtCount->setText(QStringLiteral("5"));
        dialog.txtMaxTol->setText(QStringLiteral("20"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.txtCount->setFocus();
        QTest::keyClick(dialog.txtCount, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.txtMaxTol);
        QTRY_COMPARE(dialog.txtMaxTol->selectedText(), QStringLiteral("20"));
        QTest::keyClicks(dialog.txtMaxTol, QStringLiteral("30"));
        QCOMPARE(dialog.txtMaxTol->text(), QStringLiteral("30"));
        QCOMPARE(dialog.txtCount->text(), QStringLiteral("5"));
    }
};

QTEST_MAIN(TestDlgFuzzyPara)
#include "tst_dlgfuzzypara.moc"
