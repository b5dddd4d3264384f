#pragma once

#include "platform/common/LanguageFile.h"

#include <QHash>
#include <QList>
#include <QString>

// The texts of the interface in the chosen language: numbered texts and the captions of
// windows and their controls, read from the tables german.txt, french.txt and english.txt of
// the data path. The user-defined language (ownlanguage.txt, same format) lies over the chosen
// language while it is switched on: its entries replace those of the same key, and what it
// leaves out still comes from the chosen language. A missing user-defined file is no failure.
//
// The window side (translating a form, editing the user-defined texts) builds on Caption(),
// entries(), ownLanguageEntries() and SaveOwnLanguage().
class LanguageClass
{
public:
    qint32 Language() const { return m_language; }
    // Takes effect at once when the tables are loaded; 0 German, 1 French, any other English.
    void setLanguage(qint32 language);
    QString DataPath() const { return m_dataPath; }
    void setDataPath(const QString &path) { m_dataPath = path; }
    // Reads the table of the language (fails with 53 when it is missing) and, while switched
    // on, the user-defined one.
    void Load();
    bool isLoaded() const { return m_loaded; }

    bool OwnLanguage() const { return m_ownLanguage; }
    void setOwnLanguage(bool on);
    bool OwnLanguageChanged() const { return m_ownLanguageChanged; }
    void setOwnLanguageChanged(bool changed) { m_ownLanguageChanged = changed; }
    QString HelpFile() const { return m_helpFile; }
    void setHelpFile(const QString &file) { m_helpFile = file; }

    // The table's text; once a table is loaded, a number it lacks or leaves blank gives the text the
    // program was built with ("" when that has none either).
    QString Text(qint32 number) const;
    // The caption entry of a window or control ("frmMain", "frmMain.cmdOK", "frmMain.optMode(1)");
    // "" when there is none, see hasCaption().
    QString Caption(const QString &key) const;
    bool hasCaption(const QString &key) const;
    // Every entry in effect, in file order (the chosen language's, then the user's own additions).
    QList<LanguageEntry> entries() const;

    static QString tableFileName(qint32 language);
    QString tablePath() const;
    QString ownLanguagePath() const;
    QList<LanguageEntry> ownLanguageEntries() const;
    // Writes the user-defined file and reads it again when it is in use.
    void SaveOwnLanguage(const QList<LanguageEntry> &entries);

private:
    void rebuild();

    qint32 m_language = 0;
    QString m_dataPath;
    QString m_helpFile;
    bool m_ownLanguage = false;
    bool m_ownLanguageChanged = false;
    bool m_loaded = false;
    QList<LanguageEntry> m_base;
    QList<LanguageEntry> m_own;
    QList<LanguageEntry> m_effective;
    QHash<QString, QString> m_byKey;
};
