#pragma once

#include "platform/core/ExceptionInfo.h"

#include <QString>
#include <memory>

class Failure;

// The record of a failure that a library operation trapped: number and message as the failing
// layer reported them, and the class and procedure where it was met. Shared by the raiser of
// an Error signal and every listener. The program only reads it; the setters and the fill and
// copy helpers are for the library.
class Error
{
public:
    qint32 Number() const { return m_number; }
    QString Modul() const { return m_modul; }
    QString Procedure() const { return m_procedure; }
    QString Description() const { return m_description; }

    // library-internal
    void setNumber(qint32 number) { m_number = number; }
    void setModul(const QString &modul) { m_modul = modul; }
    void setProcedure(const QString &procedure) { m_procedure = procedure; }
    void setDescription(const QString &description) { m_description = description; }

    // At a trapped failure: its number and message, and the trapping class and procedure.
    void fill(const Failure &failure, const QString &modul, const QString &procedure);
    void fill(qint32 number, const QString &description, const QString &modul, const QString &procedure);
    // Passing on another object's failure: Modul and Procedure keep naming where it arose.
    void copyFrom(const Error &source);
    void copyFrom(const ExceptionInfo &source);

private:
    qint32 m_number = 0;
    QString m_modul;
    QString m_procedure;
    QString m_description;
};

using ErrorPtr = std::shared_ptr<Error>;
