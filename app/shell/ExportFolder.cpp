#include "app/shell/ExportFolder.h"

#include <QDir>
#include <QFileInfo>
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

namespace {
QString &lastAnalysisFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString analysisFolder()
{
    const QString last = lastAnalysisFolder();
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : exportFolder();
}

void rememberAnalysisFile(const QString &file)
{
    const QFileInfo info(file);
    if (!file.trimmed().isEmpty() && info.absoluteDir().exists())
        lastAnalysisFolder() = QDir::cleanPath(info.absolutePath()) + QLatin1Char('/');
}
