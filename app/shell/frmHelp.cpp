#include "app/shell/frmHelp.h"

#include "app/shell/Deklarationen.h"

#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QPointer<frmHelp> g_window;
}

frmHelp::frmHelp(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Quarvik 2010"));
    m_browser = new QTextBrowser(this);
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 520);
}

QString frmHelp::pagePath(const QString &helpFolder, int contextId)
{
    const QString page = helpFolder + QLatin1Char('/') + QString::number(contextId) + QStringLiteral(".html");
    if (QFileInfo::exists(page))
        return page;
    return helpFolder + QStringLiteral("/0.html");
}

void frmHelp::showPage(const QString &path)
{
    m_page = path;
    m_browser->setSearchPaths({QFileInfo(path).absolutePath()});
    m_browser->setSource(QUrl::fromLocalFile(path));
}

frmHelp *frmHelp::ShowHelp(int contextId)
{
    if (!g_window) {
        g_window = new frmHelp();
        g_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    g_window->showPage(pagePath(gHelpFile, contextId));
    g_window->show();
    g_window->raise();
    return g_window;
}
