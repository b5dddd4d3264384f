#pragma once

#include <QString>

// The text report of one error as the error window saves it: twelve lines, each ending in CR LF.
namespace ErrorReport {

struct Content
{
    QString programVersion;   // as programVersion() gives it
    QString objectsVersion;
    QString serviceVersion;
    QString modul;
    QString procedure;
    QString number;           // the texts of the window, as shown
    QString description;
};

// Major without leading zeros, minor and revision with four digits: 1.0000.0012.
QString programVersion(int major, int minor, int revision);
// The version of this program.
QString currentProgramVersion();
QString text(const Content &content);
// Writes the text as UTF-8, complete or not at all; false with the reason when it failed.
bool write(const QString &path, const Content &content, QString *reason = nullptr);

} // namespace ErrorReport
