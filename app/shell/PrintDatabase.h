#pragma once

#include "platform/core/SafeFile.h"

#include <QString>

// The scratch print database of one print run: a copy of the template Daten/print_org.mdb of the
// data folder, named print.mdb, in a folder of the run's own (mode 0700, in the temporary folder),
// removed with the object. Each run writes and reads its own copy, so two programs printing on
// one data folder never print each other's sheet, and nothing is written into the data folder.
class PrintDatabase
{
public:
    // Copies the template; throws Failure when there is none (53) or it cannot be copied (3045).
    PrintDatabase();
    PrintDatabase(const PrintDatabase &) = delete;
    PrintDatabase &operator=(const PrintDatabase &) = delete;

    // The folder of print.mdb, ending in "/": what the writer and the report are given.
    QString folder() const { return m_folder; }
    QString path() const { return m_place.scratchPath(); }

    // Daten/print_org.mdb of the data folder.
    static QString templatePath();
    // The largest template copied; a larger file in its place is no template.
    static constexpr qint64 TemplateLimit = 64 * 1024 * 1024;

private:
    // Never committed: the folder it makes is the run's own and goes with it.
    SafeFile::Replacement m_place;
    QString m_folder;
};
