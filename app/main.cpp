#include "app/shell/Quarvis.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarvik 2010"));
    if (!Quarvis::Main())
        return 0;
    return app.exec();
}
