#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <vector>

// Pictures by key (and by 1-based position) for image combos and grid cells.
class ImageList
{
public:
    // A key the list already holds throws Failure 457.
    void Add(const QString &key, const QPixmap &picture);
    int Count() const { return int(m_entries.size()); }
    bool Contains(const QString &key) const;
    QPixmap Picture(const QString &key) const;     // null when missing
    QPixmap Picture(int position) const;
    QString Key(int position) const;

private:
    struct Entry
    {
        QString key;
        QPixmap picture;
    };
    std::vector<Entry> m_entries;
};
