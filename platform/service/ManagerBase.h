#pragma once

#include "platform/core/ExceptionInfo.h"
#include "platform/core/Failure.h"
#include "platform/dao/Database.h"

#include <QObject>
#include <QString>
#include <exception>
#include <new>
#include <utility>

// What every manager of the data-service component shares: a manager is made for one call,
// takes the open database first and never lets a failure escape; it raises ManagerException
// (Modul = the manager's class, Procedure = the member) and returns an empty result instead.
class ManagerBase : public QObject
{
    Q_OBJECT
public:
    explicit ManagerBase(QString modul, QObject *parent = nullptr);

    // The suffix of language-bound columns: _D German, _F French, _E English. Any other index
    // (no language of the catalogue) reads the German texts.
    static QString languageSuffix(int language);

signals:
    void ManagerException(ExceptionInfoPtr ex);

protected:
    // The database to query; a missing one fails with 91, a closed one with 3420.
    static Database &usable(const DatabasePtr &db);

    // Runs body; a failure is raised as ManagerException and `fallback` comes back.
    template <typename R, typename F>
    R guarded(const char *procedure, R fallback, F &&body) noexcept
    {
        try {
            return std::forward<F>(body)();
        } catch (const Failure &f) {
            raise(f.Number(), f.Description(), procedure);
        } catch (const std::bad_alloc &) {
            raise(7, QStringLiteral("Out of memory"), procedure);
        } catch (const std::exception &e) {
            raise(Failure::SqlError, QString::fromUtf8(e.what()), procedure);
        } catch (...) {
            raise(Failure::SqlError, QStringLiteral("Unknown failure"), procedure);
        }
        return fallback;
    }

private:
    void raise(int number, const QString &description, const char *procedure) noexcept;

    QString m_modul;
};
