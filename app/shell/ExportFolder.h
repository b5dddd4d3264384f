#pragma once

#include <QString>

// The folder files exported for the user start in (supplier exports, analysis files): a folder of
// the user's own, writable, created when missing. Ends in "/". Empty when it cannot be created.
QString exportFolder();

// The folder the analysis file dialogs start in: that of the analysis file last loaded or saved
// in this run, the export folder before the first.
QString analysisFolder();
void rememberAnalysisFile(const QString &file);
