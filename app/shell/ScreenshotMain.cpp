// Starts the program as usual and saves a picture of its main window from the screen, for the
// documentation. Usage: quarvik_screenshot <png file> [<view key> <designation>] (run under an X
// server, e.g. Xvfb). With a view key (a listbar key such as CHEM_ANALYSE) the designation is
// activated first and that view opened.
#include "app/shell/ActivatedMaterial.h"
#include "app/shell/Deklarationen.h"
#include "app/shell/Quarvis.h"
#include "app/shell/frmMain.h"
#include "platform/dao/Recordset.h"
#include "platform/widgets/ListBar.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>

namespace {

// The designation's row of the full designation list; false when the list does not hold it.
bool findDesignation(const QString &designation, ActivatedMaterial &am)
{
    if (!gMaterialList || !gMaterialList->FindFirst(QStringLiteral("Bezeichnung"), designation))
        return false;
    const Recordset &rs = *gMaterialList;
    am.IdSteel = rs.Field(QStringLiteral("Id_Stahl")).toString();
    am.IdDesignation = rs.Field(QStringLiteral("Id_Stahlbez")).toString();
    am.idDesignationCountry = rs.Field(QStringLiteral("Id_StahlbezVorkommen")).toString();
    am.DesignationType = rs.Field(QStringLiteral("Kennung")).toString();
    am.Designation = designation;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarvik 2010"));
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: quarvik_screenshot <png file> [<view key> <designation>]\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const QString viewKey = argc == 4 ? QString::fromLocal8Bit(argv[2]) : QString();
    const QString designation = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    if (!Quarvis::Main())
        return 1;
    int rc = 1;
    const auto grab = [&] {
        if (gMainWindow) {
            const QRect frame = gMainWindow->frameGeometry();
            const QPixmap screen = gMainWindow->screen()->grabWindow(0);
            if (screen.copy(frame).save(file))
                rc = 0;
        }
        app.exit(rc);
    };
    QTimer::singleShot(1500, &app, [&] {
        if (viewKey.isEmpty() || !gMainWindow) {
            grab();
            return;
        }
        ActivatedMaterial am;
        ListBarItem *item = gMainWindow->SSListBar1()->Item(viewKey);
        if (!findDesignation(designation, am) || !item) {
            std::fprintf(stderr, "quarvik_screenshot: no designation %s or no view %s\n", qPrintable(designation),
                         qPrintable(viewKey));
            app.exit(1);
            return;
        }
        gMainWindow->ActivateMaterial(am);
        gMainWindow->OpenListItem(item);
        QTimer::singleShot(700, &app, grab);
    });
    app.exec();
    return rc;
}
