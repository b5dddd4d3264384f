#include "platform/widgets/KeyCodes.h"
#include "platform/widgets/NumEntry.h"
#include "platform/widgets/NumEntryRules.h"

#include <QApplication>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Two fields in a window, in tab order: first, then second.
struct Pair
{
    Pair()
    {
        auto *l = new QVBoxLayout(&window);
        first = new NumEntry(&window);
        second = new NumEntry(&window);
        first->setIndex(2);
        second->setIndex(3);
        l->addWidget(first);
        l->addWidget(second);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
    }
    QWidget window;
    NumEntry *first;
    NumEntry *second;
};

}

class tst_NumEntry : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void accepts_data();
    void accepts();
    void format_data();
    void format();
    void typing_data();
    void typing();
    void decimalKeyTypesTheSystemSeparator();
    void textByCodeIsTakenAsItIs();
    void enterRaisesKeyDownAndTypesNothing();
    void tabMovesAlongTheTabOrderAfterValidation();
    void refusedValidationKeepsTheFocus();
    void leavingFormatsWhenEnabled();
    void selectionAndColour();
};

void tst_NumEntry::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void tst_NumEntry::accepts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("front");
    QTest::addColumn<int>("back");
    QTest::addColumn<double>("max");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("expected");

    QTest::newRow("empty") << "" << 3 << 0 << 0.0 << false << "." << true;
    QTest::newRow("front digits full") << "123" << 3 << 0 << 0.0 << false << "." << true;
    QTest::newRow("front digits over") << "1234" << 3 << 0 << 0.0 << false << "." << false;
    QTest::newRow("no decimals allowed") << "12.5" << 3 << 0 << 0.0 << false << "." << false;
    QTest::newRow("separator while typing") << "12." << 3 << 9 << 0.0 << false << "." << true;
    QTest::newRow("nine decimals") << "1.123456789" << 3 << 9 << 0.0 << false << "." << true;
    QTest::newRow("ten decimals") << "1.1234567891" << 3 << 9 << 0.0 << false << "." << false;
    QTest::newRow("leading separator") << ".5" << 3 << 1 << 0.0 << false << "." << true;
    QTest::newRow("minus refused") << "-5" << 9 << 9 << 0.0 << false << "." << false;
    QTest::newRow("minus allowed") << "-5" << 9 << 9 << 0.0 << true << "." << true;
    QTest::newRow("minus alone while typing") << "-" << 9 << 9 << 0.0 << true << "." << true;
    QTest::newRow("minus behind digits") << "5-" << 9 << 9 << 0.0 << true << "." << false;
    QTest::newRow("two minus") << "--5" << 9 << 9 << 0.0 << true << "." << false;
    QTest::newRow("at max") << "999999999" << 9 << 9 << 999999999.0 << false << "." << true;
    QTest::newRow("over max") << "150" << 9 << 9 << 100.0 << false << "." << false;
    QTest::newRow("max with decimals") << "100.01" << 9 << 9 << 100.0 << false << "." << false;
    QTest::newRow("below -max") << "-150" << 9 << 9 << 100.0 << true << "." << false;
    QTest::newRow("decimal comma") << "12,5" << 3 << 9 << 0.0 << false << "," << true;
    QTest::newRow("point under a comma locale") << "12.5" << 3 << 9 << 0.0 << false << "," << false;
    QTest::newRow("letters") << "1e5" << 9 << 9 << 0.0 << false << "." << false;
    QTest::newRow("blank") << " 1" << 9 << 9 << 0.0 << false << "." << false;
    QTest::newRow("other digits") << QString::fromUtf8("١") << 9 << 9 << 0.0 << false << "." << false;
}

void tst_NumEntry::accepts()
{
    QFETCH(QString, text);
    QFETCH(int, front);
    QFETCH(int, back);
    QFETCH(double, max);
    QFETCH(bool, negative);
    QFETCH(QString, separator);
    QFETCH(bool, expected);
    NumEntryRules::Limits l;
    l.frontNumbers = front;
    l.backNumbers = back;
    l.max = max;
    l.allowNegative = negative;
    l.separator = separator.at(0);
    QCOMPARE(NumEntryRules::accepts(text, l), expected);
}

void tst_NumEntry::format_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("back");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole number") << "50" << 0 << "50";
    QTest::newRow("decimals added") << "5" << 2 << "5.00";
    QTest::newRow("separator at the end") << "5." << 1 << "5.0";
    QTest::newRow("minus zero") << "-0" << 0 << "0";
    QTest::newRow("minus alone stays") << "-" << 2 << "-";
}

void tst_NumEntry::format()
{
    QFETCH(QString, text);
    QFETCH(int, back);
    QFETCH(QString, expected);
    NumEntryRules::Limits l;
    l.backNumbers = back;
    l.allowNegative = true;
    QCOMPARE(NumEntryRules::format(text, l), expected);
}

void tst_NumEntry::typing_data()
{
    QTest::addColumn<int>("front");
    QTest::addColumn<int>("back");
    QTest::addColumn<double>("max");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");

    QTest::newRow("element grid field") << 3 << 9 << 0.0 << false << "12a3.45" << "123.45";
    QTest::newRow("fourth front digit refused") << 3 << 9 << 0.0 << false << "1234" << "123";
    QTest::newRow("tolerance: no separator") << 3 << 0 << 0.0 << false << "5.0" << "50";
    QTest::newRow("minus refused") << 9 << 9 << 999999999.0 << false << "-5" << "5";
    QTest::newRow("minus taken") << 9 << 9 << 999999999.0 << true << "-5" << "-5";
    QTest::newRow("minus only first") << 9 << 9 << 999999999.0 << true << "5-" << "5";
    QTest::newRow("max") << 9 << 9 << 100.0 << false << "150" << "15";
}

void tst_NumEntry::typing()
{
    QFETCH(int, front);
    QFETCH(int, back);
    QFETCH(double, max);
    QFETCH(bool, negative);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    NumEntry e;
    e.setFrontNumbers(front);
    e.setBackNumbers(back);
    e.setMax(max);
    e.setAllowNegativ(negative);
    e.setFormatEnabled(false);
    QSignalSpy change(&e, &NumEntry::Change);
    QSignalSpy press(&e, &NumEntry::KeyPress);
    QTest::keyClicks(&e, keys);
    QCOMPARE(e.Text(), expected);
    QCOMPARE(press.size(), keys.size());         // every key is reported, taken or not
    QCOMPARE(change.size(), expected.size());     // every character taken is a change
}

void tst_NumEntry::decimalKeyTypesTheSystemSeparator()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    NumEntry e;
    QLocale::setDefault(QLocale::c());
    e.setBackNumbers(2);
    QTest::keyClicks(&e, "1.5");
    QCOMPARE(e.Text(), QStringLiteral("1,5"));
}

void tst_NumEntry::textByCodeIsTakenAsItIs()
{
    NumEntry e;
    e.setFrontNumbers(3);
    e.setBackNumbers(0);
    QSignalSpy change(&e, &NumEntry::Change);
    e.setText(QStringLiteral("12.5"));
    QCOMPARE(e.Text(), QStringLiteral("12.5"));
    QCOMPARE(change.size(), 1);
    QCOMPARE(change[0][0].toInt(), 0);
    e.setIndex(4);
    e.setText(QString());
    QCOMPARE(change[1][0].toInt(), 4);
}

void tst_NumEntry::enterRaisesKeyDownAndTypesNothing()
{
    NumEntry e;
    e.setIndex(1);
    e.setText(QStringLiteral("7"));
    QSignalSpy down(&e, &NumEntry::KeyDown);
    QSignalSpy change(&e, &NumEntry::Change);
    QTest::keyClick(&e, Qt::Key_Return);
    QCOMPARE(down.size(), 1);
    QCOMPARE(down[0], (QVariantList{1, int(KeyCodes::Return), 0}));
    QTest::keyClick(&e, Qt::Key_Enter, Qt::ShiftModifier);
    QCOMPARE(down.last(), (QVariantList{1, int(KeyCodes::Return), int(KeyCodes::ShiftMask)}));
    QCOMPARE(e.Text(), QStringLiteral("7"));
    QCOMPARE(change.size(), 0);
}

void tst_NumEntry::tabMovesAlongTheTabOrderAfterValidation()
{
    Pair p;
    QSignalSpy down(p.first, &NumEntry::KeyDown);
    QSignalSpy lost(p.first, &NumEntry::LostFocus);
    QSignalSpy got(p.second, &NumEntry::GotFocus);
    QList<int> validated;
    connect(p.first, &NumEntry::Validate, p.first, [&](int index, bool &) { validated << index; });

    QTest::keyClick(p.first, Qt::Key_Tab);
    QTRY_VERIFY(p.second->hasFocus());
    QCOMPARE(validated, QList<int>{2});       // once, not again when the focus leaves
    QCOMPARE(down.size(), 0);                 // Tab is no key event of the field
    QCOMPARE(lost.size(), 1);
    QCOMPARE(lost[0][0].toInt(), 2);
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0][0].toInt(), 3);

    QTest::keyClick(p.second, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(p.first->hasFocus());
}

void tst_NumEntry::refusedValidationKeepsTheFocus()
{
    Pair p;
    connect(p.first, &NumEntry::Validate, p.first, [&](int, bool &cancel) { cancel = p.first->Text().isEmpty(); });
    QSignalSpy lost(p.first, &NumEntry::LostFocus);
    QTest::keyClick(p.first, Qt::Key_Tab);
    QVERIFY(p.first->hasFocus());
    QCOMPARE(lost.size(), 0);

    // The focus taken away by other means comes back.
    p.second->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(p.first->hasFocus());

    p.first->setText(QStringLiteral("3"));
    QTest::keyClick(p.first, Qt::Key_Tab);
    QTRY_VERIFY(p.second->hasFocus());
}

void tst_NumEntry::leavingFormatsWhenEnabled()
{
    Pair p;
    p.first->setBackNumbers(2);
    p.first->setText(QStringLiteral("5"));
    p.second->setFormatEnabled(false);
    p.second->setBackNumbers(2);
    p.second->setText(QStringLiteral("5"));
    QTest::keyClick(p.first, Qt::Key_Tab);
    QTRY_VERIFY(p.second->hasFocus());
    QCOMPARE(p.first->Text(), QStringLiteral("5.00"));
    QTest::keyClick(p.second, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(p.first->hasFocus());
    QCOMPARE(p.second->Text(), QStringLiteral("5"));
}

void tst_NumEntry::selectionAndColour()
{
    NumEntry e;
    e.setText(QStringLiteral("12345"));
    e.setSelStart(1);
    e.setSelLength(3);
    QCOMPARE(e.selectedText(), QStringLiteral("234"));
    e.setSelStart(0);
    e.setSelLength(99);
    QCOMPARE(e.selectedText(), QStringLiteral("12345"));
    e.setBackColor(QColor(0xFF, 0xFF, 0xC0));
    QCOMPARE(e.BackColor(), QColor(0xFF, 0xFF, 0xC0));
    QCOMPARE(e.Alignment(), 1);
    QVERIFY(e.QLineEdit::alignment() & Qt::AlignRight);
    e.setTag(QStringLiteral("3|2"));
    QCOMPARE(e.Tag(), QStringLiteral("3|2"));
}

QTEST_MAIN(tst_NumEntry)
#include "tst_numentry.moc"
