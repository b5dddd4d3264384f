#pragma once

#include "objects/connection/Error.h"
#include "objects/search/PropertySearchFields.h"
#include "platform/core/Dictionary.h"
#include "platform/dao/Database.h"

#include <QObject>
#include <QString>
#include <memory>

class Connection;
class PropertySearchManager;

// What the property search page builds its grid from: the column layout (read once per object),
// the seven pick lists by name ("Eigenschaft", "Zustand", "Abkuehlung", "Dauer", "Form",
// "Probenlage", "Klassifizierung"), the search id of an entry, and a property's unit and
// tendency codes. Everything is read through the property-search manager.
class PropertyMaskInit : public QObject
{
    Q_OBJECT
public:
    explicit PropertyMaskInit(QObject *parent = nullptr);
    ~PropertyMaskInit() override;

    // Cached after the first complete read; a failed read is tried again at the next call.
    PropertySearchFieldsPtr PropertySearchFields();
    // Key = entry id (text), value = its name; an unknown list name gives an empty dictionary.
    Dictionary GetSearchItems(const QString &sTable);
    // 0 for an unknown list name or when the look-up fails.
    qint32 GetSearchId(const QString &table, qint32 Id);
    // These three fail to the caller when there is no connection.
    QString GetPropteryUnitByID(qint32 idProperty);
    qint32 GetTemperatureTendencyByID(qint32 idProperty);
    qint32 GetDRMTendencyByID(qint32 idProperty);
    // Always null: failures come only through the Error signal.
    ErrorPtr LastError() const { return m_lastError; }

    // library-internal
    void Init(std::shared_ptr<Connection> conn);

signals:
    void Error(ErrorPtr err);

private:
    DatabasePtr database() const;
    // A manager for one call whose exceptions become Error reports; `failed` is set when it
    // reported one.
    std::unique_ptr<PropertySearchManager> manager(bool *failed = nullptr);
    void report(const Failure &f, const char *procedure);
    void report(int number, const QString &description, const char *procedure);

    std::shared_ptr<Connection> m_connection;
    bool m_loaded = false;
    PropertySearchFieldsPtr m_fields;
    ErrorPtr m_lastError;
};

using PropertyMaskInitPtr = std::shared_ptr<PropertyMaskInit>;
