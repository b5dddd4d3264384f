#include "app/shell/ErrorReport.h"

#include "platform/core/SafeFile.h"

QString ErrorReport::programVersion(int major, int minor, int revision)
{
    return QStringLiteral("%1.%2.%3")
        .arg(major)
        .arg(minor, 4, 10, QLatin1Char('0'))
        .arg(revision, 4, 10, QLatin1Char('0'));
}

QString ErrorReport::currentProgramVersion()
{
    return programVersion(QUARVIK_VERSION_MAJOR, QUARVIK_VERSION_MINOR, QUARVIK_VERSION_PATCH);
}

QString ErrorReport::text(const Content &c)
{
    const QString lines[] = {
        QStringLiteral("Quarvik 2010"),
        QStringLiteral("==================="),
        QString(),
        QString(),
        QStringLiteral("Programm Version:  ") + c.programVersion,
        QStringLiteral("Objects Version:  ") + c.objectsVersion,
        QStringLiteral("Service Version: ") + c.serviceVersion,
        QString(),
        QStringLiteral("Modul:             ") + c.modul,
        QStringLiteral("Procedure:         ") + c.procedure,
        QStringLiteral("Number:            ") + c.number,
        QStringLiteral("Description:       ") + c.description,
    };
    QString out;
    for (const QString &line : lines)
        out += line + QStringLiteral("\r\n");
    return out;
}

bool ErrorReport::write(const QString &path, const Content &content, QString *reason)
{
    return SafeFile::write(path, text(content).toUtf8(), reason);
}
