#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QComboBox;
class QWidget;

// The common component's helpers that work on windows.
class SystemToolsGui
{
public:
    // Width of the combo's open list in twips; never narrower than the combo itself, nor than its
    // widest entry (as far as the screen allows). A closed combo too narrow for its entry shows the
    // whole entry as its tip.
    static void SetDropDownWidth(QWidget *form, int widthTwips, QComboBox *combo);
    // Height of the combo's open list in twips, as a number of visible entries (at least one).
    static void SetDropDownHeight(QWidget *form, QComboBox *combo, int heightTwips);
    // Before a dialog is first shown: centred over its owner (or the screen) and kept inside the
    // screen's available area.
    static void PrepareForm(QWidget *form);
    // The chosen folder, or "" when the user cancelled.
    static QString BrowseForFolder(QWidget *ownerWindow);
    // Opens a file or web page with the desktop's program for it; false when that failed.
    static bool OpenDocument(const QString &target);
    // The URL OpenDocument hands on: web and mail addresses as they are, anything else a local file.
    static QUrl documentUrl(const QString &target);
    // Tests replace the desktop; an empty function restores it.
    static void setDocumentOpener(std::function<bool(const QUrl &)> opener);
};
