#include "platform/widgets/PlainText.h"
#include "platform/widgets/QtUiServices.h"
#include "platform/widgets/ScriptedUiServices.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

class tst_UiServices : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void scriptedMessageBoxes_data();
    void scriptedMessageBoxes();
    void scopeInstallsAndRestores();
    void scriptedFileFolderAndPrinter();
    void filterFromPipes_data();
    void filterFromPipes();
    void standardMessageBoxAnswers_data();
    void standardMessageBoxAnswers();
    void shortMessageShowsItsTitleWhole();
    void dataTextsArePlainText();
    void busyPointerIsASettingNotACount();
    void busyPointerEndsOnEveryWayOut();
};

void tst_UiServices::initTestCase()
{
    QApplication::setApplicationDisplayName(QStringLiteral("Quarvik 2010"));
}

void tst_UiServices::scriptedMessageBoxes_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QList<int>>("queued");
    QTest::addColumn<int>("answer");

    QTest::newRow("16 critical") << 16 << QList<int>{} << int(UiServices::vbOK);
    QTest::newRow("48 exclamation") << 48 << QList<int>{} << int(UiServices::vbOK);
    QTest::newRow("64 information") << 64 << QList<int>{} << int(UiServices::vbOK);
    QTest::newRow("36 question, nothing queued: Yes") << 36 << QList<int>{} << int(UiServices::vbYes);
    QTest::newRow("36 question answered No") << 36 << QList<int>{UiServices::vbNo} << int(UiServices::vbNo);
}

void tst_UiServices::scriptedMessageBoxes()
{
    QFETCH(int, style);
    QFETCH(QList<int>, queued);
    QFETCH(int, answer);
    ScriptedUiServices fake;
    ScriptedUiServices::Scope scope(fake);
    for (int a : queued)
        fake.msgBoxAnswers.enqueue(a);
    QCOMPARE(MsgBox(QStringLiteral("text 30"), style), answer);
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].prompt, QStringLiteral("text 30"));
    QCOMPARE(fake.messages[0].style, style);
    QCOMPARE(fake.messages[0].title, QString());
    QCOMPARE(fake.messages[0].shownTitle, QStringLiteral("Quarvik 2010"));
    QCOMPARE(MsgBox(QStringLiteral("again"), style, QStringLiteral("Own")), ScriptedUiServices::firstButton(style));
    QCOMPARE(fake.messages[1].shownTitle, QStringLiteral("Own"));
}

void tst_UiServices::scopeInstallsAndRestores()
{
    UiServices *standard = &UiServices::instance();
    QVERIFY(dynamic_cast<QtUiServices *>(standard));
    {
        ScriptedUiServices outer;
        ScriptedUiServices::Scope a(outer);
        {
            ScriptedUiServices inner;
            ScriptedUiServices::Scope b(inner);
            QCOMPARE(&UiServices::instance(), static_cast<UiServices *>(&inner));
        }
        QCOMPARE(&UiServices::instance(), static_cast<UiServices *>(&outer));
    }
    QCOMPARE(&UiServices::instance(), standard);
}

void tst_UiServices::scriptedFileFolderAndPrinter()
{
    ScriptedUiServices fake;
    ScriptedUiServices::Scope scope(fake);
    UiServices &ui = UiServices::instance();

    fake.fileAnswers.enqueue(QStringLiteral("/tmp/a.anl"));
    UiServices::FileRequest r;
    r.title = QStringLiteral("Analyse speichern");
    r.filter = UiServices::filterFromPipes(QStringLiteral("Analysen (*.anl)|*.anl|"));
    QCOMPARE(ui.GetSaveFileName(r), QStringLiteral("/tmp/a.anl"));
    QCOMPARE(ui.GetOpenFileName(r), QString());   // nothing queued: cancelled
    QCOMPARE(fake.fileCalls.size(), 2);
    QVERIFY(fake.fileCalls[0].save);
    QVERIFY(!fake.fileCalls[1].save);
    QCOMPARE(fake.fileCalls[0].request.filter, QStringLiteral("Analysen (*.anl)"));

    fake.folderAnswers.enqueue(QStringLiteral("/data/"));
    QCOMPARE(ui.BrowseForFolder(QString(), QStringLiteral("/start")), QStringLiteral("/data/"));
    QCOMPARE(fake.folderCalls, QStringList{QStringLiteral("/start")});

    fake.printerNames = {QStringLiteral("Office"), QStringLiteral("Lab")};
    fake.defaultPrinter = QStringLiteral("Office");
    QCOMPARE(ui.PrinterNames().size(), 2);
    QCOMPARE(ui.DefaultPrinterName(), QStringLiteral("Office"));
    QPrinter printer;
    QVERIFY(!ui.ChoosePrinter(printer));
    fake.choosePrinterAnswer = true;
    QVERIFY(ui.ChoosePrinter(printer));
    QCOMPARE(fake.choosePrinterCalls, 2);

    ui.SetBusy(true);
    ui.SetBusy(false);
    QCOMPARE(fake.busyCalls, (QList<bool>{true, false}));
    QVERIFY(!ui.IsBusy());
}

void tst_UiServices::filterFromPipes_data()
{
    QTest::addColumn<QString>("pipes");
    QTest::addColumn<QString>("filter");
    QTest::newRow("description names its pattern") << "Analysen (*.anl)|*.anl|" << "Analysen (*.anl)";
    QTest::newRow("plain description") << "Text|*.txt" << "Text (*.txt)";
    QTest::newRow("several patterns") << "Tables|*.txt;*.csv|" << "Tables (*.txt *.csv)";
    QTest::newRow("two filters") << "Text (*.txt)|*.txt|All|*.*|" << "Text (*.txt);;All (*.*)";
    QTest::newRow("empty") << "" << "";
}

void tst_UiServices::filterFromPipes()
{
    QFETCH(QString, pipes);
    QFETCH(QString, filter);
    QCOMPARE(UiServices::filterFromPipes(pipes), filter);
}

void tst_UiServices::standardMessageBoxAnswers_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("press");      // QMessageBox::StandardButton
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("answer");
    QTest::newRow("16") << 16 << int(QMessageBox::Ok) << int(QMessageBox::Critical) << 1;
    QTest::newRow("36 Yes") << 36 << int(QMessageBox::Yes) << int(QMessageBox::Question) << 6;
    QTest::newRow("36 No") << 36 << int(QMessageBox::No) << int(QMessageBox::Question) << 7;
    QTest::newRow("48") << 48 << int(QMessageBox::Ok) << int(QMessageBox::Warning) << 1;
    QTest::newRow("64") << 64 << int(QMessageBox::Ok) << int(QMessageBox::Information) << 1;
}

// The standard box, answered by a timer so that the test never waits on the window.
void tst_UiServices::standardMessageBoxAnswers()
{
    QFETCH(int, style);
    QFETCH(int, press);
    QFETCH(int, icon);
    QFETCH(int, answer);
    QtUiServices ui;
    QString title;
    int shownIcon = -1;
    QTimer timer;
    timer.setInterval(20);
    connect(&timer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        shownIcon = int(box->icon());
        if (QAbstractButton *b = box->button(QMessageBox::StandardButton(press)))
            b->click();
        else
            box->reject();
    });
    timer.start();
    QCOMPARE(ui.MsgBox(QStringLiteral("prompt"), style, QString()), answer);
    QCOMPARE(title, QStringLiteral("Quarvik 2010"));
    QCOMPARE(shownIcon, icon);
}

// A message as short as a folder (the data folder that Ctrl+Shift+P shows) keeps its box wide
// enough for the title beside the buttons of the title bar.
void tst_UiServices::shortMessageShowsItsTitleWhole()
{
    QtUiServices ui;
    QString title;
    int width = 0;
    QTimer timer;
    timer.setInterval(20);
    connect(&timer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        title = box->windowTitle();
        width = box->width();
        box->button(QMessageBox::Ok)->click();
    });
    timer.start();
    ui.MsgBox(QStringLiteral("/d/"), UiServices::vbInformation, QStringLiteral("Quarvik 2010 – Stahlschlüssel"));
    QCOMPARE(title, QStringLiteral("Quarvik 2010 – Stahlschlüssel"));
    QFont bold = QApplication::font();
    bold.setBold(true);
    QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(title) + 100, qPrintable(QString::number(width)));
}

// A link put into a language table or a catalogue text is shown as written: the message box and
// the labels read no HTML, so nothing on screen can open a file.
void tst_UiServices::dataTextsArePlainText()
{
    const QString planted = QStringLiteral("<a href=\"file:///etc/passwd\">open me</a>");
    QtUiServices ui;
    int format = -1;
    QString shown;
    QTimer timer;
    timer.setInterval(20);
    connect(&timer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        format = int(box->textFormat());
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    timer.start();
    ui.MsgBox(planted, UiServices::vbOKOnly, QString());
    QCOMPARE(format, int(Qt::PlainText));
    QCOMPARE(shown, planted);

    PlainText::guardLabels();
    QWidget window;
    auto *label = new QLabel(planted, &window);
    label->setOpenExternalLinks(true);
    auto *own = new QLabel(&window);
    own->setProperty(PlainText::RichTextProperty, true);
    own->setTextFormat(Qt::RichText);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(!label->openExternalLinks());
    QCOMPARE(own->textFormat(), Qt::RichText);

    const QString tip = PlainText::toolTip(planted);
    QVERIFY(tip.contains(QStringLiteral("&lt;a href")));
    QCOMPARE(PlainText::toolTip(QStringLiteral("Suchen")), QStringLiteral("Suchen"));
}

void tst_UiServices::busyPointerIsASettingNotACount()
{
    QtUiServices ui;
    QVERIFY(!QGuiApplication::overrideCursor());
    ui.SetBusy(true);
    ui.SetBusy(true);
    QVERIFY(ui.IsBusy());
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ui.SetBusy(false);
    QVERIFY(!ui.IsBusy());
    QVERIFY(!QGuiApplication::overrideCursor());
    ui.SetBusy(false);   // no pointer of someone else's is taken away
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    ui.SetBusy(false);
    QVERIFY(QGuiApplication::overrideCursor());
    QGuiApplication::restoreOverrideCursor();
}

void tst_UiServices::busyPointerEndsOnEveryWayOut()
{
    ScriptedUiServices fake;
    ScriptedUiServices::Scope scope(fake);
    {
        const BusyPointer busy;
        QVERIFY(fake.IsBusy());
    }
    QVERIFY(!fake.IsBusy());
    try {
        const BusyPointer busy;
        throw std::runtime_error("failed");
    } catch (const std::runtime_error &) {
        QVERIFY(!fake.IsBusy());
    }
}

QTEST_MAIN(tst_UiServices)
#include "tst_uiservices.moc"
