#pragma once

#include <QMargins>
#include <QRect>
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
    // screen's available area, its title bar and frame included.
    static void PrepareForm(QWidget *form);
    // The title bar and borders the window system puts around a window: the real ones once it is
    // shown, an estimate from the style before.
    static QMargins frameMargins(const QWidget *form);
    // Where a window's inside goes so that the window, frame included, lies within `area`:
    // no larger than the area leaves, centred over `over` (the area when empty) as far as the area
    // lets it. Never above the area's top edge, so that the title bar stays on the screen.
    static QRect placeInArea(QSize size, const QMargins &frame, const QRect &area, const QRect &over = QRect());
    static QRect fitToArea(QSize size, const QRect &area, const QWidget *form)
    {
        return placeInArea(size, frameMargins(form), area);
    }
    // The chosen folder, or "" when the user cancelled. The browser opens at startFolder.
    static QString BrowseForFolder(QWidget *ownerWindow, const QString &startFolder = QString());
    // Opens a file or web page with the desktop's program for it; false when that failed.
    static bool OpenDocument(const QString &target);
    // The URL OpenDocument hands on: web and mail addresses as they are, anything else a local file.
    static QUrl documentUrl(const QString &target);
    // Tests replace the desktop; an empty function restores it.
    static void setDocumentOpener(std::function<bool(const QUrl &)> opener);
};
