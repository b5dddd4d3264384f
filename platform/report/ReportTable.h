#pragma once

#include <QMap>
#include <QString>
#include <memory>

// One table a report reads: its name in the design, the file it is read from, and the driver
// and logon properties a caller sets on it.
class ReportTable
{
public:
    explicit ReportTable(QString name, QString location) : m_name(std::move(name)), m_location(std::move(location)) {}

    QString Name() const { return m_name; }
    QString Location() const { return m_location; }
    void setLocation(const QString &location) { m_location = location; }
    QString DllName() const { return m_dllName; }
    void setDllName(const QString &dllName) { m_dllName = dllName; }
    // Named connection properties ("Session UserID", ...); kept for the caller, the file needs no logon.
    QMap<QString, QString> &ConnectionProperties() { return m_properties; }
    const QMap<QString, QString> &ConnectionProperties() const { return m_properties; }

private:
    QString m_name;
    QString m_location;
    QString m_dllName;
    QMap<QString, QString> m_properties;
};

using ReportTablePtr = std::shared_ptr<ReportTable>;
