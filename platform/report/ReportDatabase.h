#pragma once

#include "platform/report/ReportTable.h"

#include <QList>
#include <QString>

// The tables of a report or of one of its subreports.
class ReportDatabase
{
public:
    int Count() const { return int(m_tables.size()); }
    // 1-based; null outside 1..Count.
    ReportTablePtr Item(int index) const
    {
        return index >= 1 && index <= Count() ? m_tables.at(index - 1) : nullptr;
    }
    const QList<ReportTablePtr> &Tables() const { return m_tables; }
    ReportTablePtr find(const QString &name) const
    {
        for (const ReportTablePtr &t : m_tables) {
            if (t->Name().compare(name, Qt::CaseInsensitive) == 0)
                return t;
        }
        return nullptr;
    }
    void add(const ReportTablePtr &table) { m_tables << table; }

private:
    QList<ReportTablePtr> m_tables;
};
