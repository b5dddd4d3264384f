#include "app/shell/StartupMessage.h"

#include "app/shell/Deklarationen.h"
#include "app/shell/ProgramLog.h"
#include "platform/common/LanguageClass.h"
#include "platform/common/LocalSettings.h"
#include "platform/widgets/UiServices.h"

namespace StartupMessage {

namespace {

bool &dataReportedFlag()
{
    static bool reported = false;
    return reported;
}

qint32 storedLanguage()
{
    try {
        return LocalSettings::instance().Language();
    } catch (...) {
        Log::ignored(lcProgram());
        return 0;
    }
}

// The table text when the language table of the data folder can be read; "" otherwise.
QString tableText(Kind kind, qint32 language)
{
    try {
        if (gLanguage && gLanguage->isLoaded())
            return gLanguage->Text(kind);
        LanguageClass table;
        table.setLanguage(language);
        table.setDataPath(LocalSettings::instance().DataFolder() + QStringLiteral("Daten/"));
        table.Load();
        return table.Text(kind);
    } catch (...) {
        Log::ignored(lcProgram());
        return QString();
    }
}

} // namespace

QString builtInText(Kind kind, qint32 language)
{
    const int column = language == 0 ? 0 : language == 1 ? 1 : 2;
    const char *const texts[7][3] = {
        {"Der Datenordner %1 wurde nicht gefunden.\nDas Programm startet ohne Verbindung zu den Daten.",
         "Le dossier de données %1 est introuvable.\nLe programme démarre sans connexion aux données.",
         "The data folder %1 cannot be found.\nThe program starts without a connection to the data."},
        {"Die lokale INI-Datei %1 fehlt. Bitte installieren Sie das Programm neu!",
         "Le fichier INI local %1 est absent. Veuillez réinstaller le programme !",
         "Local INI file missing: %1. Please reinstall!"},
        {"Die Daten können nicht verwendet werden:\n%1\nDas Programm startet ohne Verbindung zu den Daten.",
         "Les données ne peuvent pas être utilisées :\n%1\nLe programme démarre sans connexion aux données.",
         "The data cannot be used:\n%1\nThe program starts without a connection to the data."},
        {"Die lokale INI-Datei ist zu groß, um eine zu sein, und wurde beiseitegelegt:\n%1\nDas Programm startet mit "
         "den Voreinstellungen.",
         "Le fichier INI local est trop grand pour en être un et a été mis de côté :\n%1\nLe programme démarre avec "
         "les réglages par défaut.",
         "The local INI file is too large to be one and was set aside:\n%1\nThe program starts with the default "
         "settings."},
        {"Der Datenträger des Datenordners ist voll:\n%1\nDas Programm arbeitet wie in einem schreibgeschützten "
         "Datenordner: Einstellungen werden nicht gespeichert.",
         "Le disque du dossier de données est plein :\n%1\nLe programme fonctionne comme dans un dossier de données "
         "en lecture seule : les réglages ne sont pas enregistrés.",
         "The disk of the data folder is full:\n%1\nThe program works as in a read-only data folder: settings are "
         "not saved."},
        {"Die lokale INI-Datei ist nicht lesbar und wurde beiseitegelegt:\n%1\nDas Programm startet mit den "
         "Voreinstellungen.",
         "Le fichier INI local est illisible et a été mis de côté :\n%1\nLe programme démarre avec les réglages par "
         "défaut.",
         "The local INI file cannot be read and was set aside:\n%1\nThe program starts with the default settings."},
        {"Die lokale INI-Datei darf von diesem Benutzer nicht gelesen werden:\n%1\nDas Programm startet mit den "
         "Voreinstellungen; Einstellungen gelten nur bis zum Beenden, die Datei bleibt unverändert.",
         "Le fichier INI local ne peut pas être lu par cet utilisateur :\n%1\nLe programme démarre avec les "
         "réglages par défaut ; les réglages ne valent que jusqu'à la fermeture, le fichier reste inchangé.",
         "The local INI file cannot be read by this user:\n%1\nThe program starts with the default settings; "
         "settings hold until the program ends, and the file is left as it is."},
    };
    // A folder in use or of an earlier version has its own words only in the tables (the program's
    // own copy stands in for a text the folder's tables lack), which are there whenever the
    // catalogue is: without them the words about unusable data serve.
    int row = 2;
    switch (kind) {
    case DataFolderMissing:
        row = 0;
        break;
    case SettingsFileMissing:
        row = 1;
        break;
    case SettingsSetAside:
        row = 3;
        break;
    case DiskFull:
        row = 4;
        break;
    case SettingsDamaged:
        row = 5;
        break;
    case SettingsUnreadable:
        row = 6;
        break;
    default:
        break;
    }
    return QString::fromUtf8(texts[row][column]);
}

QString compose(const QString &pattern, const QString &detail)
{
    if (pattern.contains(QLatin1String("%1")))
        return QString(pattern).replace(QLatin1String("%1"), detail);
    return pattern + QLatin1Char('\n') + detail;
}

QString text(Kind kind, const QString &detail)
{
    const qint32 language = storedLanguage();
    QString pattern = tableText(kind, language);
    if (pattern.trimmed().isEmpty())
        pattern = builtInText(kind, language);
    return compose(pattern, detail);
}

void reset()
{
    dataReportedFlag() = false;
}

void report(Kind kind, const QString &detail)
{
    if (kind == DataFolderMissing || kind == DataUnusable || kind == DataInUseOneUser || kind == DataInUseByOther
        || kind == DataOfEarlierVersion) {
        if (dataReportedFlag())
            return;
        dataReportedFlag() = true;
    }
    MsgBox(text(kind, detail), UiServices::vbCritical);
}

} // namespace StartupMessage
