#pragma once

#include <QString>

namespace Program {

// The program's own error record, field for field the library's. The program's procedures call
// ShowError directly and the library's events carry the library's record, so this one is for
// code that wants to keep an error before showing it.
class Error
{
public:
    qint32 Number() const { return m_number; }
    QString Modul() const { return m_modul; }
    QString Procedure() const { return m_procedure; }
    QString Description() const { return m_description; }

    void setNumber(qint32 number) { m_number = number; }
    void setModul(const QString &modul) { m_modul = modul; }
    void setProcedure(const QString &procedure) { m_procedure = procedure; }
    void setDescription(const QString &description) { m_description = description; }

private:
    qint32 m_number = 0;
    QString m_modul;
    QString m_procedure;
    QString m_description;
};

} // namespace Program
