#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// What the main window called on its pages, in order: "uctlSelection.Init", "uctlInfo.setText()".
struct CallLog
{
    static QStringList &calls()
    {
        static QStringList list;
        return list;
    }
    static void add(const QObject *page, const QString &call) { calls() << page->objectName() + QLatin1Char('.') + call; }
    // The calls made on one page, without its name.
    static QStringList of(const QString &page)
    {
        QStringList out;
        const QString prefix = page + QLatin1Char('.');
        for (const QString &c : calls()) {
            if (c.startsWith(prefix))
                out << c.mid(prefix.size());
        }
        return out;
    }
    static int count(const QString &call) { return int(calls().count(call)); }
};
