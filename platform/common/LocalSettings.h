#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <memory>

class QSettings;

// The program's local settings, kept in Quarv2010.ini of the data folder (section [Settings],
// keys named like the members). Process-wide: instance() makes it on first use.
//
// The data folder is QUARVIK_DATA_FOLDER, else the folder data/ beside the program; tests point
// it elsewhere with setDataFolder() and start afresh with reset(). Folder members return an
// absolute prefix ending in "/"; a stored folder that is empty or relative is taken relative to
// the data folder, so a data folder can be moved as a whole. Check-box members store 0 or 1;
// any stored value other than 0 reads as 1.
//
// Many programs may share one data folder. A value is written only when it changes, under a
// lock of the folder (Quarv2010.lck) that is waited for two seconds at most: while another
// program holds it (a program that hangs), the value is kept in this program, read back from
// here, and written with the next change or when the settings are let go.
class LocalSettings
{
public:
    static LocalSettings &instance();
    // Uses `folder` as the data folder from now on (empty: back to the environment) and drops the
    // current instance, so the next instance() reads that folder's file.
    static void setDataFolder(const QString &folder);
    static void reset();

    ~LocalSettings();

    QString DataFolder() const { return m_dataFolder; }
    QString fileName() const;
    // False once a write could not reach the file (a read-only data folder): the values written
    // since still hold for this run, but the next start will not see them.
    bool saved() const;

    qint32 InstallMode() const;
    QString DatabaseFolder() const;
    // The database folder as stored: empty for the data folder itself, relative to it, or
    // absolute. Written back as it is, a copied or moved data folder keeps finding its files.
    QString StoredDatabaseFolder() const;
    void setDatabaseFolder(const QString &folder);
    QString SecondFolder() const;
    void setSecondFolder(const QString &folder);
    QString MarkerFolder() const;
    QString ApplicationPath() const;
    void setApplicationPath(const QString &path);

    qint32 Language() const;
    void setLanguage(qint32 language);
    bool OwnLanguage() const;
    void setOwnLanguage(bool on);
    qint32 StartCounter() const;
    void setStartCounter(qint32 counter);
    qint32 LargeIcons() const;   // icon-size index: 0 large, 1 small
    void setLargeIcons(qint32 index);

    qint16 FitFormsToScreen() const;
    void setFitFormsToScreen(qint16 value);
    qint16 ElementDirectInput() const;
    void setElementDirectInput(qint16 value);
    qint16 SuppressNationalEnDesignations() const;
    void setSuppressNationalEnDesignations(qint16 value);
    qint16 ActivateLastSteel() const;
    void setActivateLastSteel(qint16 value);
    qint16 DirectSearch() const;
    void setDirectSearch(qint16 value);
    qint16 ConfirmExit() const;
    void setConfirmExit(qint16 value);

    QString LastIdSteel() const;
    void setLastIdSteel(const QString &value);
    QString LastIdDesignation() const;
    void setLastIdDesignation(const QString &value);
    QString LastIdDesignationCountry() const;
    void setLastIdDesignationCountry(const QString &value);
    QString LastDesignation() const;
    void setLastDesignation(const QString &value);
    QString LastDesignationType() const;
    void setLastDesignationType(const QString &value);

private:
    explicit LocalSettings(const QString &dataFolder);
    QString text(const char *key) const;
    void setText(const char *key, const QString &value);
    // Writes the values not yet in the file; false when the folder's lock could not be had.
    bool writePending();
    qint32 number(const char *key, qint32 fallback) const;
    void setNumber(const char *key, qint64 value);
    qint16 checkBox(const char *key) const;
    QString folder(const char *key) const;

    QString m_dataFolder;
    std::unique_ptr<QSettings> m_settings;
    QHash<QString, QString> m_pending;
    bool m_lockMissed = false;
};
