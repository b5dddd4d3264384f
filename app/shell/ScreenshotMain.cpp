// Starts the program as usual and saves a picture of its main window from the screen, for the
// documentation. Usage: quarvik_screenshot <png file> [<designation> <view key>] (run under an X
// server, e.g. Xvfb). With a designation, the steel is found and chosen on the selection page as a
// user would, and the view of that listbar key (e.g. MECH_EIGENSCHAFTEN) is opened. The single
// argument composition-simple or composition-advanced shows a composition search with hits instead.
// With --print <settings png> <preview png> it chooses 1.4301 and pictures the print settings
// and the preview of its data sheet.
#include "app/browse/uctlMaterialList.h"
#include "app/browse/uctlSelection.h"
#include "app/composition/CompositionScreenshot.h"
#include "app/shell/Deklarationen.h"
#include "app/shell/PrintCommands.h"
#include "app/shell/Quarvis.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmPrintPreview.h"
#include "app/shell/frmPrintSettings.h"
#include "platform/widgets/FlexGrid.h"
#include "platform/widgets/ListBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>

namespace {

// The steel found and chosen on the selection page as a user would.
bool chooseSteel(frmMain &window, const QString &designation)
{
    auto *selection = static_cast<uctlSelection *>(window.uctlSelection());
    if (auto *box = selection->findChild<QLineEdit *>(QStringLiteral("txtSuchen")))
        box->setText(designation);
    selection->Search();
    QWidget *list = selection->materialList()->grid()->focusProxy();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(list, &enter);
    return window.MaterialShown();
}

bool pictureWindow(QWidget *window, const QString &file)
{
    window->show();
    window->raise();
    window->activateWindow();
    QApplication::processEvents();
    return window->grab().save(file);
}

// The print settings with standards, analysis and mechanical properties chosen, then the preview.
bool picturePrinting(frmMain &window, const QString &settingsFile, const QString &previewFile)
{
    bool ok = false;
    frmPrintPreview::setPresenter([&](frmPrintPreview &preview) {
        preview.resize(760, 900);
        ok = ok && pictureWindow(&preview, previewFile);
    });
    frmPrintSettings::setPresenter([&](frmPrintSettings &settings) {
        for (int box : {0, 1, 4, 14, 6, 7})
            settings.chkPrintoptions(box)->click();
        ok = pictureWindow(&settings, settingsFile);
        settings.cmdPrint(0)->click();
    });
    PrintCurrentMaterial(window);
    frmPrintSettings::setPresenter(nullptr);
    frmPrintPreview::setPresenter(nullptr);
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarvik 2010"));
    const bool printing = argc >= 2 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--print");
    if (argc < 2 || (printing && argc < 4)) {
        std::fprintf(stderr, "usage: quarvik_screenshot <png file> [<designation> <view key>]\n"
                             "       quarvik_screenshot --print <settings png> <preview png>\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[printing ? 2 : 1]);
    if (!Quarvis::Main())
        return 1;
    const QString steel = printing ? QStringLiteral("1.4301") : QString::fromLocal8Bit(argc >= 4 ? argv[2] : "");
    if (!steel.isEmpty() && gMainWindow) {
        if (!chooseSteel(*gMainWindow, steel)) {
            std::fprintf(stderr, "no steel chosen for %s\n", qPrintable(steel));
            return 1;
        }
        if (!printing)
            gMainWindow->OpenListItem(gMainWindow->SSListBar1()->Item(QString::fromLatin1(argv[3])));
    }
    int rc = 1;
    const QString scene = !printing && argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    QTimer::singleShot(1000, &app, [&] {
        if (gMainWindow && scene.startsWith(QStringLiteral("composition-")))
            prepareCompositionScreenshot(*gMainWindow, scene == QStringLiteral("composition-advanced"));
    });
    QTimer::singleShot(2500, &app, [&] {
        if (gMainWindow && printing) {
            if (picturePrinting(*gMainWindow, file, QString::fromLocal8Bit(argv[3])))
                rc = 0;
        } else if (gMainWindow) {
            const QRect frame = gMainWindow->frameGeometry();
            const QPixmap screen = gMainWindow->screen()->grabWindow(0);
            if (screen.copy(frame).save(file))
                rc = 0;
        }
        app.exit(rc);
    });
    app.exec();
    return rc;
}
