#pragma once

#include <QString>
#include <exception>

// The one exception type that crosses our interfaces: a run-time failure that a member lets
// reach its caller's trap. Number and Description as the failing layer reports them; Modul and
// Procedure name where it arose, when known.
class Failure : public std::exception
{
public:
    enum Number {
        InvalidProcedureCall = 5,
        Overflow = 6,
        OutOfMemory = 7,
        SubscriptOutOfRange = 9,
        TypeMismatch = 13,
        FileNotFound = 53,
        FileAccessError = 75,
        InvalidUseOfNull = 94,
        ObjectNotSet = 91,
        KeyAlreadyAssociated = 457,
        PrinterError = 482,
        SqlError = 3000,
        InvalidArgument = 3001,
        NoCurrentRecord = 3021,
        CouldNotFindFile = 3024,
        DiskFull = 3026,
        ReadOnlyDatabase = 3027,
        WorkgroupFileMissing = 3028,
        InvalidAccount = 3029,
        PreviousVersion = 3041,   // a file built by an earlier version lacks what this one reads
        FileInUse = 3045,
        CouldNotLockFile = 3050,
        DatabaseExists = 3204,
        CurrentlyLocked = 3218,
        ItemNotFound = 3265,
        UnrecognizedFormat = 3343,
        ObjectInvalid = 3420,
        ElementNotFound = 32811
    };

    Failure(int number, QString description, QString modul = QString(), QString procedure = QString())
        : m_number(number), m_description(std::move(description)), m_modul(std::move(modul)),
          m_procedure(std::move(procedure)), m_what(m_description.toUtf8())
    {
    }

    int Number() const { return m_number; }
    const QString &Description() const { return m_description; }
    const QString &Modul() const { return m_modul; }
    const QString &Procedure() const { return m_procedure; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_description;
    QString m_modul;
    QString m_procedure;
    QByteArray m_what;
};
