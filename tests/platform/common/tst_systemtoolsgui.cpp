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

    void prepareFormKeepsTheWindowOnTheScreen()
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const QRect area = screen->availableGeometry();
        QDialog dialog;
        dialog.resize(area.width() / 2, area.height() / 2);
        dialog.move(area.right() + 500, area.bottom() + 500);
        SystemToolsGui::PrepareForm(&dialog);
        // The window with its title bar and borders is what lies centred on the screen.
        const QRect outer = dialog.geometry().marginsAdded(SystemToolsGui::frameMargins(&dialog));
        QVERIFY(area.contains(outer));
        QVERIFY((outer.center() - area.center()).manhattanLength() <= 1);

        QDialog huge;
        huge.resize(area.width() * 2, area.height() * 2);
        SystemToolsGui::PrepareForm(&huge);
        QVERIFY(area.contains(huge.geometry().marginsAdded(SystemToolsGui::frameMargins(&huge))));
    }

    // The window, frame included, inside the area: as large as asked where it fits, centred over
    // its owner as far as the area lets it, and never with its title bar above the area's top.
    void placeInArea_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("over");
        QTest::addColumn<QSize>("placed");   // with the frame of placeInArea() below
        const QRect screen800(0, 0, 800, 600);
        const QRect screen1024(0, 0, 1024, 768);
        QTest::newRow("fits, centred on the screen") << QSize(400, 300) << screen800 << QRect() << QSize(400, 300);
        QTest::newRow("the screen's size, 800x600") << QSize(800, 600) << screen800 << QRect() << QSize(792, 566);
        QTest::newRow("the preview at 1024x768") << QSize(820, 900) << screen1024 << QRect() << QSize(820, 734);
        QTest::newRow("a panel above the work area") << QSize(820, 900) << QRect(0, 24, 1024, 744) << QRect()
                                                     << QSize(820, 710);
        QTest::newRow("owner at the top edge") << QSize(400, 300) << screen800 << QRect(0, 0, 300, 40)
                                               << QSize(400, 300);
        QTest::newRow("owner off the lower right") << QSize(400, 300) << screen1024
                                                   << QRect(1000, 700, 400, 400) << QSize(400, 300);
    }
    void placeInArea()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, area);
        QFETCH(QRect, over);
        QFETCH(QSize, placed);
        const QMargins frame(4, 30, 4, 4);
        const QRect inside = SystemToolsGui::placeInArea(size, frame, area, over);
        QCOMPARE(inside.size(), placed);
        const QRect outer = inside.marginsAdded(frame);
        QVERIFY2(area.contains(outer), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(outer.x()).arg(outer.y())
                                                       .arg(outer.width()).arg(outer.height())));
        const QPoint centre = (over.isValid() ? over : area).center();
        // Centred where the area leaves room on both sides.
        if (outer.left() > area.left() && outer.right() < area.right())
            QVERIFY(qAbs(outer.center().x() - centre.x()) <= 1);
        if (outer.top() > area.top() && outer.bottom() < area.bottom())
            QVERIFY(qAbs(outer.center().y() - centre.y()) <= 1);
    }
};

QTEST_MAIN(TestSystemToolsGui)
#include "tst_systemtoolsgui.moc"
