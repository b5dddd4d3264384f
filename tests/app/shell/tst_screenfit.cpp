// The program's windows on a small screen (800x600 or 1024x768, as the build chooses): the main
// window keeps its title bar and its lower edge on the screen, and so does the print preview.
#include "tests/app/browse/SampleWindowTest.h"

#include "app/shell/frmPrintPreview.h"
#include "platform/common/SystemToolsGui.h"

#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

class TestScreenFit : public SampleWindowTest
{
    Q_OBJECT
private:
    static QString where(const QRect &r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

private slots:
    void initTestCase()
    {
        // The window as it placed itself, not resized by the test.
        startWindow(-1, QSize());
    }
    void cleanupTestCase() { stopWindow(); }

    void theScreenIsSmall()
    {
        QCOMPARE(m_frm->screen()->geometry().size(), QSize(QUARVIK_SCREEN_WIDTH, QUARVIK_SCREEN_HEIGHT));
    }

    void mainWindowTitleBarOnTheScreen()
    {
        const QRect area = m_frm->screen()->availableGeometry();
        const QMargins frame = SystemToolsGui::frameMargins(m_frm.get());
        QVERIFY(!frame.isNull());
        const QRect outer = m_frm->geometry().marginsAdded(frame);
        QVERIFY2(outer.top() >= area.top(), qPrintable(where(outer)));
        QVERIFY2(outer.bottom() <= area.bottom(), qPrintable(where(outer)));
    }

    void previewEndsAboveTheLowerEdge()
    {
        frmPrintPreview preview(m_frm.get());
        SystemToolsGui::PrepareForm(&preview);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        const QRect area = preview.screen()->availableGeometry();
        const QRect outer = preview.geometry().marginsAdded(SystemToolsGui::frameMargins(&preview));
        QVERIFY2(area.contains(outer), qPrintable(where(outer)));
        // Still a page's width where the screen has room for it.
        QVERIFY(preview.width() >= std::min(820, area.width() - 40));
    }

    void combinationWindowOnTheScreen()
    {
        m_frm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frm.get()));
        key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        frmErgebniskombination *window = combinationWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect area = window->screen()->availableGeometry();
        const QRect outer = window->geometry().marginsAdded(SystemToolsGui::frameMargins(window));
        QVERIFY2(area.contains(outer), qPrintable(where(outer)));
        window->close();
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QStringLiteral(R"({"screens":[{"name":"small","x":0,"y":0,"width":%1,"height":%2,)"
                              R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                   .arg(QUARVIK_SCREEN_WIDTH)
                   .arg(QUARVIK_SCREEN_HEIGHT)
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    TestScreenFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenfit.moc"
