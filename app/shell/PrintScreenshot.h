#pragma once

#include <QString>

class QApplication;

// Starts the program, makes 1.4301 the current steel and saves pictures of its print settings
// (standards, analysis and mechanical properties chosen) and of the preview of its data sheet.
// Returns the exit code: 0 when both pictures were saved.
int picturePrinting(QApplication &app, const QString &settingsFile, const QString &previewFile);
