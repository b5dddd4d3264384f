#pragma once

#include <QString>
#include <QtGlobal>

// The messages of a start-up that cannot use its data: one plain message box per failure,
// naming the file or folder, in the chosen language (from the language table of the data
// folder when it can be read, else the program's own text), instead of the technical error
// window. After the data folder itself was reported missing, nothing more is reported.
namespace StartupMessage {

// The numbers are those of the texts in the language tables; %1 stands for the file, folder or
// the failure that names it.
enum Kind : qint32 { SettingsDamaged = 189, DataFolderMissing = 190, SettingsFileMissing = 191, DataUnusable = 192,
                     SettingsSetAside = 193, DiskFull = 194, SettingsUnreadable = 197,
                     // Another copy of the program holds the catalogue: this folder is set up for one
                     // user at a time, or that copy's settings set it up so.
                     DataInUseOneUser = 2700, DataInUseByOther = 2701,
                     // The data folder was built by an earlier version: how to build it again.
                     DataOfEarlierVersion = 2702 };

// The program's own text of `kind` in `language` (0 German, 1 French, any other English).
QString builtInText(Kind kind, qint32 language);
// `pattern` with %1 replaced by `detail`; a pattern without %1 gets the detail on a line of its own.
QString compose(const QString &pattern, const QString &detail);
// The text shown: the table's entry where it can be read, else the built-in one.
QString text(Kind kind, const QString &detail);

// A new start: everything may be reported again.
void reset();
// Shows the message unless the data folder was already reported missing or the data were
// already reported unusable (or in use) in this start.
void report(Kind kind, const QString &detail);

} // namespace StartupMessage
