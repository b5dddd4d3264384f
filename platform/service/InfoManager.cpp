#include "platform/service/InfoManager.h"

QString InfoManager::Version()
{
    return guarded("Version", QString(), [] {
        return QStringLiteral("%1.%2.%3")
            .arg(QUARVIK_SERVICE_VERSION_MAJOR)
            .arg(QUARVIK_SERVICE_VERSION_MINOR, 2, 10, QLatin1Char('0'))
            .arg(QUARVIK_SERVICE_VERSION_PATCH, 4, 10, QLatin1Char('0'));
    });
}
