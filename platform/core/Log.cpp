#include "platform/core/Log.h"

#include "platform/core/Failure.h"

#include <cstring>
#include <exception>

Q_LOGGING_CATEGORY(lcPlatform, "quarvik.platform")

namespace Log {

QString currentFailure()
{
    try {
        throw;
    } catch (const Failure &f) {
        QString text = QString::number(f.Number()) + QLatin1Char(' ') + f.Description();
        if (!f.Modul().isEmpty() || !f.Procedure().isEmpty())
            text += QStringLiteral(" (%1.%2)").arg(f.Modul(), f.Procedure());
        return text;
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

void ignored(const QLoggingCategory &category, const char *file, const char *function, int line) noexcept
{
    try {
        const char *slash = std::strrchr(file, '/');
        qCWarning(category).noquote() << QStringLiteral("%1:%2 (%3): passed over: %4")
                                             .arg(QString::fromUtf8(slash ? slash + 1 : file))
                                             .arg(line)
                                             .arg(QString::fromUtf8(function), currentFailure());
    } catch (...) {
        // The log is a help, never a new failure.
    }
}

} // namespace Log
