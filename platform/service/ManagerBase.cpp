#include "platform/service/ManagerBase.h"

#include "platform/core/Log.h"

#include <QMetaMethod>

ManagerBase::ManagerBase(QString modul, QObject *parent) : QObject(parent), m_modul(std::move(modul))
{
}

QString ManagerBase::languageSuffix(int language)
{
    switch (language) {
    case 1:
        return QStringLiteral("_F");
    case 2:
        return QStringLiteral("_E");
    default:
        return QStringLiteral("_D");
    }
}

Database &ManagerBase::usable(const DatabasePtr &db)
{
    if (!db)
        throw Failure(Failure::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    if (!db->IsOpen())
        throw Failure(Failure::ObjectInvalid, QStringLiteral("Object invalid or no longer set."));
    return *db;
}

void ManagerBase::raise(int number, const QString &description, const char *procedure) noexcept
{
    try {
        auto ex = std::make_shared<ExceptionInfo>();
        ex->Number = number;
        ex->Modul = m_modul;
        ex->Procedure = QString::fromLatin1(procedure);
        ex->Description = description;
        // Nobody to tell (a manager made for one quick read): the failure leaves a trace at least.
        if (!isSignalConnected(QMetaMethod::fromSignal(&ManagerBase::ManagerException)))
            qCWarning(lcPlatform).noquote() << QStringLiteral("%1.%2: passed over: %3 %4")
                                                   .arg(m_modul, ex->Procedure)
                                                   .arg(number)
                                                   .arg(description);
        emit ManagerException(ex);
    } catch (...) {
        // A listener's own failure must not turn the manager's trapped failure into a crash.
        Log::ignored(lcPlatform());
    }
}
