#pragma once

#include "tools/DataFolderBuilder.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>

// Small data folders for the tests of the managers, the connection and the lists: the schema of
// data/schema plus the fixture catalogue of this folder (and any further INSERTs).
namespace FixtureFolder {

inline QString readText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

inline QString catalogue()
{
    return readText(QStringLiteral(QUARVIK_SOURCE_DIR "/tests/platform/service/fixture_catalogue.sql"));
}

// Builds into `folder` (a path ending in "/"). Returns the builder's error, empty on success.
inline QString build(const QString &folder, int installMode = 2, const QStringList &extraSql = {})
{
    DataFolderBuilder::Options options;
    options.loadCatalogueFiles = false;
    options.extraSql = QStringList{catalogue()} + extraSql;
    options.installMode = installMode;
    options.copyLanguages = false;
    QString error;
    if (!DataFolderBuilder::build(QStringLiteral(QUARVIK_SOURCE_DIR "/data"), folder, options, &error))
        return error.isEmpty() ? QStringLiteral("build failed") : error;
    // Texts the library reads by number, so that tests can tell the labels apart.
    const QList<QPair<const char *, const char *>> tables{
        {"german.txt", "84\tNachfolger\n97\tKonformitaet\n98\tVorgaenger\n"},
        {"french.txt", "84\tSuccesseur\n97\tConformite\n98\tPredecesseur\n"},
        {"english.txt", "84\tSuccessor\n97\tConformity\n98\tPredecessor\n"}};
    for (const auto &t : tables) {
        QFile table(folder + QStringLiteral("Daten/") + QString::fromLatin1(t.first));
        if (!table.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write the language tables");
        table.write(t.second);
    }
    return QString();
}

inline void setSetting(const QString &folder, const QString &key, const QVariant &value)
{
    QSettings ini(folder + QStringLiteral("Quarv2010.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Settings/") + key, value);
    ini.sync();
}

} // namespace FixtureFolder
