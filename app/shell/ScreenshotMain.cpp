// Starts the program as usual and saves a picture of its main window from the screen, for the
// documentation. Usage: quarvik_screenshot <png file> (run under an X server, e.g. Xvfb).
// With --print <settings png> <preview png> it chooses 1.4301 and pictures the print settings
// and the preview of its data sheet instead.
#include "app/shell/Deklarationen.h"
#include "app/shell/PrintCommands.h"
#include "app/shell/Quarvis.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmPrintPreview.h"
#include "app/shell/frmPrintSettings.h"
#include "objects/connection/Application.h"

#include <QApplication>
#include <QCheckBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>

namespace {

bool pictureWindow(QWidget *window, const QString &file)
{
    window->show();
    window->raise();
    window->activateWindow();
    QApplication::processEvents();
    return window->grab().save(file);
}

// 1.4301 as the selection page would hand it over; false when the catalogue lacks it.
bool choose1_4301(frmMain &window)
{
    const RecordsetPtr rs = window.application()->Connection()->Database()->OpenRecordset(
        QStringLiteral("SELECT b.Id_Stahl, b.Id_Stahlbez, v.Id_StahlbezVorkommen, b.Kennung FROM tabStahlbez b "
                       "JOIN tabStahlbezVorkommen v ON v.Id_Stahlbez = b.Id_Stahlbez "
                       "WHERE b.Bezeichnung = '1.4301' ORDER BY v.Id_StahlbezVorkommen"));
    if (rs->Eof())
        return false;
    ActivatedMaterial am;
    am.IdSteel = rs->Field(QStringLiteral("Id_Stahl")).toString();
    am.IdDesignation = rs->Field(QStringLiteral("Id_Stahlbez")).toString();
    am.idDesignationCountry = rs->Field(QStringLiteral("Id_StahlbezVorkommen")).toString();
    am.Designation = QStringLiteral("1.4301");
    am.DesignationType = rs->Field(QStringLiteral("Kennung")).toString();
    window.ActivateMaterial(am);
    return window.MaterialShown();
}

// The print settings with standards, analysis and mechanical properties chosen, then the preview.
bool picturePrinting(frmMain &window, const QString &settingsFile, const QString &previewFile)
{
    if (!choose1_4301(window))
        return false;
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
    const bool printing = argc >= 4 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--print");
    if (argc < 2 || (QString::fromLocal8Bit(argv[1]) == QLatin1String("--print") && !printing)) {
        std::fprintf(stderr, "usage: quarvik_screenshot <png file> | --print <settings png> <preview png>\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[printing ? 2 : 1]);
    if (!Quarvis::Main())
        return 1;
    int rc = 1;
    QTimer::singleShot(1500, &app, [&] {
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
