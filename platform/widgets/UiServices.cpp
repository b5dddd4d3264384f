#include "platform/widgets/UiServices.h"

#include "platform/widgets/QtUiServices.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

namespace {
UiServices *g_installed = nullptr;
}

UiServices::~UiServices() = default;

UiServices &UiServices::instance()
{
    if (g_installed)
        return *g_installed;
    static QtUiServices standard;
    return standard;
}

UiServices *UiServices::install(UiServices *services)
{
    UiServices *before = g_installed;
    g_installed = services;
    return before;
}

QString UiServices::applicationTitle()
{
    QString t = QGuiApplication::applicationDisplayName();
    if (t.isEmpty())
        t = QCoreApplication::applicationName();
    return t;
}

int UiServices::titleBarWidth(const QString &title)
{
    QFont titleFont = QGuiApplication::font();
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(title) + 120;
}

QString UiServices::filterFromPipes(const QString &pipes)
{
    const QStringList parts = pipes.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        if (description.isEmpty() && patterns.isEmpty())
            continue;
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString suffix = QLatin1Char('(') + patterns + QLatin1Char(')');
        filters << (description.endsWith(suffix) ? description : description + QLatin1Char(' ') + suffix);
    }
    return filters.join(QLatin1String(";;"));
}

int MsgBox(const QString &prompt, int style, const QString &title)
{
    return UiServices::instance().MsgBox(prompt, style, title);
}
