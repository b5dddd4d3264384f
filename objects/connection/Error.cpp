#include "objects/connection/Error.h"

#include "platform/core/Failure.h"

void Error::fill(const Failure &failure, const QString &modul, const QString &procedure)
{
    fill(failure.Number(), failure.Description(), modul, procedure);
}

void Error::fill(qint32 number, const QString &description, const QString &modul, const QString &procedure)
{
    m_number = number;
    m_description = description;
    m_modul = modul;
    m_procedure = procedure;
}

void Error::copyFrom(const Error &source)
{
    m_description = source.Description();
    m_modul = source.Modul();
    m_number = source.Number();
    m_procedure = source.Procedure();
}

void Error::copyFrom(const ExceptionInfo &source)
{
    m_description = source.Description;
    m_modul = source.Modul;
    m_number = source.Number;
    m_procedure = source.Procedure;
}
