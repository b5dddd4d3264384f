// Starts the program as usual and saves a picture of its main window from the screen, for the
// documentation. Usage: quarvik_screenshot <png file> [scene] (run under an X server, e.g. Xvfb);
// the scenes composition-simple and composition-advanced show a composition search with hits.
#include "app/composition/CompositionScreenshot.h"
#include "app/shell/Deklarationen.h"
#include "app/shell/Quarvis.h"
#include "app/shell/frmMain.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarvik 2010"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: quarvik_screenshot <png file>\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    if (!Quarvis::Main())
        return 1;
    int rc = 1;
    const QString scene = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QTimer::singleShot(1000, &app, [&] {
        if (gMainWindow && scene.startsWith(QStringLiteral("composition-")))
            prepareCompositionScreenshot(*gMainWindow, scene == QStringLiteral("composition-advanced"));
    });
    QTimer::singleShot(2500, &app, [&] {
        if (gMainWindow) {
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
