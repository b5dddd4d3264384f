#include "app/shell/ExportFolder.h"

#include <QDir>
#include <QStandardPaths>

QString exportFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (base.isEmpty())
        base = QDir::homePath();
    const QString folder = QDir(base).filePath(QStringLiteral("Quarvik 2010"));
    if (!QDir().mkpath(folder))
        return {};
    return QDir::cleanPath(folder) + QLatin1Char('/');
}
