#pragma once

#include <QWidget>

class QTextBrowser;

// The help window: the program's own HTML help of the interface language (gHelpFile), one page
// per help context; page 0 is the contents. One window serves the whole run; it opens centred on
// the main window and Escape closes it.
class frmHelp : public QWidget
{
    Q_OBJECT
public:
    explicit frmHelp(QWidget *parent = nullptr);

    // Opens the page of that context, or the contents when the help has no page for it; without
    // the help's pages, a message names their folder and no window opens (nullptr).
    static frmHelp *ShowHelp(int contextId);
    static QString missingText(qint32 language);
    // An open help window shows the page it shows in the help of the language now chosen
    // (gHelpFile); without a window nothing happens.
    static void FollowLanguage();
    // The page a context opens in a help folder; the contents page when there is none.
    static QString pagePath(const QString &helpFolder, int contextId);

    // Shows the page; the window's title names the help and the page's own title.
    void showPage(const QString &path);
    static QString title(const QString &pageTitle);
    static QString helpWord(qint32 language);
    QString currentPage() const { return m_page; }
    QTextBrowser *browser() const { return m_browser; }

private:
    QTextBrowser *m_browser = nullptr;
    QString m_page;
};
