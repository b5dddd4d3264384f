#include "platform/common/SystemToolsGui.h"
#include "platform/core/Twips.h"
#include "platform/widgets/ScriptedUiServices.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

class TestSystemToolsGui : public QObject
{
    Q_OBJECT
private slots:
    void documentUrl_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("web page") << "https://example.org/a?b=1" << QUrl(QStringLiteral("https://example.org/a?b=1"));
        QTest::newRow("web page without scheme") << "www.example.org" << QUrl(QStringLiteral("http://www.example.org"));
        QTest::newRow("mail") << "mailto:info@example.org" << QUrl(QStringLiteral("mailto:info@example.org"));
        QTest::newRow("file") << "/opt/quarvik/readme german.html"
                              << QUrl::fromLocalFile(QStringLiteral("/opt/quarvik/readme german.html"));
        QTest::newRow("file with hash") << "/tmp/a#b.html" << QUrl::fromLocalFile(QStringLiteral("/tmp/a#b.html"));
    }
    void documentUrl()
    {
        QFETCH(QString, target);
        QFETCH(QUrl, url);
        QCOMPARE(SystemToolsGui::documentUrl(target), url);
    }

    void openDocumentHandsTheUrlOn()
    {
        QList<QUrl> opened;
        SystemToolsGui::setDocumentOpener([&](const QUrl &url) {
            opened << url;
            return true;
        });
        QVERIFY(SystemToolsGui::OpenDocument(QStringLiteral(" /opt/quarvik/liesmich.html ")));
        QVERIFY(!SystemToolsGui::OpenDocument(QStringLiteral("  ")));
        SystemToolsGui::setDocumentOpener({});
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/opt/quarvik/liesmich.html"))});
    }

    void browseForFolderAsksTheServices()
    {
        ScriptedUiServices ui;
        ScriptedUiServices::Scope scope(ui);
        ui.folderAnswers << QStringLiteral("/srv/quarvik");
        QCOMPARE(SystemToolsGui::BrowseForFolder(nullptr), QStringLiteral("/srv/quarvik"));
        QCOMPARE(SystemToolsGui::BrowseForFolder(nullptr), QString());
        QCOMPARE(ui.folderCalls.size(), 2);
    }

    void dropDownSize()
    {
        Twips::setDpi(96);
        QComboBox combo;
        combo.resize(80, 24);
        for (int i = 0; i < 40; ++i)
            combo.addItem(QString::number(i));
        SystemToolsGui::SetDropDownWidth(nullptr, 4500, &combo);
        QCOMPARE(combo.view()->minimumWidth(), 300);
        // Never narrower than the combo itself.
        SystemToolsGui::SetDropDownWidth(nullptr, 150, &combo);
        QCOMPARE(combo.view()->minimumWidth(), 80);

        // The rows are measured as the list shows them, in the style the height brings along.
        SystemToolsGui::SetDropDownHeight(nullptr, &combo, 1);
        const int row = combo.view()->sizeHintForRow(0);
        QVERIFY(row > 0);
        SystemToolsGui::SetDropDownHeight(nullptr, &combo, int(Twips::fromPixels(row * 12 + row / 2)));
        QCOMPARE(combo.maxVisibleItems(), 12);
        SystemToolsGui::SetDropDownHeight(nullptr, &combo, 1);
        QCOMPARE(combo.maxVisibleItems(), 1);
    }

    // The open list shows the rows asked for, with a scroll bar, whatever the widget style.
    void dropDownOpensWithTheRowsAskedFor()
    {
        QComboBox combo;
        for (int i = 0; i < 200; ++i)
            combo.addItem(QStringLiteral("Entry %1").arg(i));
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        SystemToolsGui::SetDropDownHeight(nullptr, &combo, 1);
        const int row = combo.view()->sizeHintForRow(0);
        SystemToolsGui::SetDropDownHeight(nullptr, &combo, int(Twips::fromPixels(row * 8 + row / 2)));
        QCOMPARE(combo.maxVisibleItems(), 8);
        combo.showPopup();
        QWidget *popup = combo.view()->window();
        QTRY_VERIFY(popup->isVisible());
        QVERIFY2(popup->height() < row * 11, qPrintable(QString::number(popup->height())));
        QVERIFY(combo.view()->verticalScrollBar()->isVisible());
        combo.hidePopup();
    }

    // A dialog opens centred over its owner and, however large it asks to be, whole on the screen:
    // measured by the frame the window system gives it once shown, not by the frame the placing
    // reckoned with.
    void prepareFormKeepsTheWindowOnTheScreen()
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const QRect area = screen->availableGeometry();
        QWidget owner;
        owner.setGeometry(area.adjusted(area.width() / 8, area.height() / 8, -area.width() / 4, -area.height() / 4));
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        const QRect ownerFrame = owner.frameGeometry();
        QVERIFY(ownerFrame != owner.geometry());

        QDialog dialog(&owner);
        dialog.resize(area.width() / 2, area.height() / 2);
        dialog.move(area.right() + 500, area.bottom() + 500);
        SystemToolsGui::PrepareForm(&dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(area.contains(dialog.frameGeometry()));
        QVERIFY((dialog.frameGeometry().center() - ownerFrame.center()).manhattanLength() <= 1);
        dialog.close();

        QDialog huge(&owner);
        huge.resize(area.width() * 2, area.height() * 2);
        SystemToolsGui::PrepareForm(&huge);
        huge.show();
        QVERIFY(QTest::qWaitForWindowExposed(&huge));
        const QRect outer = huge.frameGeometry();
        QVERIFY2(area.contains(outer), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(outer.x()).arg(outer.y())
                                                       .arg(outer.width()).arg(outer.height())));
        huge.close();
    }

    // The window's inside, so that the window with the frame (4, 30, 4, 4) lies inside the area: as
    // large as asked where it fits, centred over its owner (or the area) as far as the area lets
    // it, and never with its title bar above the area's top.
    void placeInArea_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("over");
        QTest::addColumn<QRect>("placed");
        const QRect screen800(0, 0, 800, 600);
        const QRect screen1024(0, 0, 1024, 768);
        // The frame is 408x334 around 400x300: 196 pixels to the left and right of it, 133 above
        // and below.
        QTest::newRow("fits, centred on the screen")
            << QSize(400, 300) << screen800 << QRect() << QRect(196 + 4, 133 + 30, 400, 300);
        QTest::newRow("the screen's size, 800x600")
            << QSize(800, 600) << screen800 << QRect() << QRect(4, 30, 800 - 8, 600 - 34);
        // 828 wide with the frame: 98 to either side.
        QTest::newRow("the preview at 1024x768")
            << QSize(820, 900) << screen1024 << QRect() << QRect(98 + 4, 30, 820, 768 - 34);
        QTest::newRow("a panel above the work area")
            << QSize(820, 900) << QRect(0, 24, 1024, 744) << QRect() << QRect(98 + 4, 24 + 30, 820, 744 - 34);
        QTest::newRow("owner at the top left corner")
            << QSize(400, 300) << screen800 << QRect(0, 0, 300, 40) << QRect(4, 30, 400, 300);
        QTest::newRow("owner off the lower right")
            << QSize(400, 300) << screen1024 << QRect(1000, 700, 400, 400)
            << QRect(1024 - 408 + 4, 768 - 334 + 30, 400, 300);
        // Centred over the owner's 600x400 at (100, 100), whose middle is (399.5, 299.5).
        QTest::newRow("centred over its owner")
            << QSize(200, 100) << screen1024 << QRect(100, 100, 600, 400) << QRect(400 - 104 + 4, 300 - 67 + 30, 200, 100);
    }
    void placeInArea()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, area);
        QFETCH(QRect, over);
        QFETCH(QRect, placed);
        QCOMPARE(SystemToolsGui::placeInArea(size, QMargins(4, 30, 4, 4), area, over), placed);
    }
};

QTEST_MAIN(TestSystemToolsGui)
#include "tst_systemtoolsgui.moc"
