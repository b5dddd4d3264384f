// Starts the program as usual and saves a picture of its main window from the screen, for the
// documentation. Usage: quarvik_screenshot <png file> [<designation> <view key>] (run under an X
// server, e.g. Xvfb). With a designation, the steel is found and chosen on the selection page as a
// user would, and the view of that listbar key (e.g. MECH_EIGENSCHAFTEN) is opened. The single
// argument composition-simple or composition-advanced shows a composition search with hits instead,
// combination the result-combination window with the composition and designation results;
// dialog-options, dialog-about, dialog-users or dialog-export shows that dialog over the window;
// propertysearch the property search with Rm at least 1000 MPa searched and 42CrMo4 chosen.
// With --print <settings png> <preview png> it pictures the print settings and preview of 1.4301.
#include "app/browse/uctlMaterialList.h"
#include "app/browse/uctlSelection.h"
#include "app/combination/CombinationScreenshot.h"
#include "app/composition/CompositionScreenshot.h"
#include "app/property/uctlPropertySearch.h"
#include "app/shell/Deklarationen.h"
#include "app/shell/PrintScreenshot.h"
#include "app/shell/ExportFolder.h"
#include "app/shell/dlgBenutzer.h"
#include "app/shell/dlgInfo.h"
#include "app/shell/dlgOptionen.h"
#include "app/shell/dlgSteuerdatei.h"
#include "objects/connection/Application.h"
#include "app/shell/Quarvis.h"
#include "app/shell/frmMain.h"
#include "platform/widgets/FlexGrid.h"
#include "platform/widgets/ListBar.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <cstdio>

namespace {
// The engineer's search: tensile strength at least 1000 MPa, with 42CrMo4 chosen among the hits.
void propertySearchScene(frmMain &w)
{
    w.resize(1260, 860);
    w.mnuSuchen_Click(2);
    auto *page = static_cast<uctlPropertySearch *>(w.uctlPropertySearch());
    FlexGrid *grid = page->searchGrid();
    QComboBox *property = page->comboEditor(0);
    const int entry = property->findData(1);
    grid->setTextMatrix(2, 1, property->itemText(entry));
    grid->setTextMatrix(2, 2, QStringLiteral("1000"));
    grid->setTextMatrix(2, 4, QStringLiteral("MPa"));
    grid->setTextMatrix(2, 19, QStringLiteral("1"));
    page->Search(2, 0);
    for (int r = 0; r < page->hitList()->Rows(); ++r) {
        if (page->hitText(r, 0) == QLatin1String("42CrMo4"))
            page->SelectDesignation(page->hitText(r, 4));
    }
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarvik 2010"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: quarvik_screenshot <png file>\n");
        return 2;
    }
    if (QString::fromLocal8Bit(argv[1]) == QLatin1String("--print"))
        return argc < 4 ? 2 : picturePrinting(app, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    const QString file = QString::fromLocal8Bit(argv[1]);
    if (!Quarvis::Main())
        return 1;
    const bool propertySearch = argc == 3 && QLatin1String(argv[2]) == QLatin1String("propertysearch");
    QTimer::singleShot(800, &app, [&] {
        if (gMainWindow && propertySearch)
            propertySearchScene(*gMainWindow);
    });
    if (argc >= 4 && gMainWindow) {
        auto *selection = static_cast<uctlSelection *>(gMainWindow->uctlSelection());
        if (auto *box = selection->findChild<QLineEdit *>(QStringLiteral("txtSuchen")))
            box->setText(QString::fromLocal8Bit(argv[2]));
        selection->Search();
        QWidget *list = selection->materialList()->grid()->focusProxy();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(list, &enter);
        if (!gMainWindow->MaterialShown()) {
            std::fprintf(stderr, "no steel chosen for %s\n", argv[2]);
            return 1;
        }
        gMainWindow->OpenListItem(gMainWindow->SSListBar1()->Item(QString::fromLatin1(argv[3])));
    }
    int rc = 1;
    const QString scene = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    QPointer<QDialog> dialog;
    QPointer<QWidget> shown;
    QTimer::singleShot(1000, &app, [&] {
        if (gMainWindow && scene.startsWith(QStringLiteral("composition-")))
            prepareCompositionScreenshot(*gMainWindow, scene == QStringLiteral("composition-advanced"));
        if (gMainWindow && scene == QStringLiteral("combination"))
            shown = prepareCombinationScreenshot(*gMainWindow);
        if (!gMainWindow)
            return;
        if (scene == QLatin1String("dialog-options")) {
            dialog = new dlgOptionen(gMainWindow);
        } else if (scene == QLatin1String("dialog-about")) {
            dialog = new dlgInfo(gMainWindow);
        } else if (scene == QLatin1String("dialog-users")) {
            auto *users = new dlgBenutzer(gMainWindow);
            users->setUsers(gMainWindow->application()->Users());
            dialog = users;
        } else if (scene == QLatin1String("dialog-export")) {
            auto *export_ = new dlgSteuerdatei(gMainWindow);
            export_->setFilename(exportFolder() + QStringLiteral("suppliers.txt"));
            dialog = export_;
        }
        if (dialog)
            dialog->show();
    });
    QTimer::singleShot(2500, &app, [&] {
        if (gMainWindow) {
            const QRect frame = dialog ? dialog->frameGeometry() : gMainWindow->frameGeometry();
            const QPixmap screen = gMainWindow->screen()->grabWindow(0);
            // A window of its own is drawn by itself: without a window manager it may lie anywhere.
            // The property search scene enlarges the main window, which then draws itself too.
            const QPixmap picture =
                shown ? shown->grab() : (propertySearch ? gMainWindow->grab() : screen.copy(frame));
            if (picture.save(file))
                rc = 0;
        }
        app.exit(rc);
    });
    app.exec();
    return rc;
}
