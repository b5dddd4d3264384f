#include "platform/widgets/ImageList.h"

#include "platform/core/Failure.h"

void ImageList::Add(const QString &key, const QPixmap &picture)
{
    if (!key.isEmpty() && Contains(key))
        throw Failure(Failure::KeyAlreadyAssociated, QStringLiteral("Key is not unique in collection: %1").arg(key),
                      QStringLiteral("ImageList"));
    m_entries.push_back({key, picture});
}

bool ImageList::Contains(const QString &key) const
{
    for (const Entry &e : m_entries)
        if (e.key == key)
            return true;
    return false;
}

QPixmap ImageList::Picture(const QString &key) const
{
    for (const Entry &e : m_entries)
        if (e.key == key)
            return e.picture;
    return QPixmap();
}

QPixmap ImageList::Picture(int position) const
{
    return position >= 1 && position <= Count() ? m_entries[size_t(position - 1)].picture : QPixmap();
}

QString ImageList::Key(int position) const
{
    return position >= 1 && position <= Count() ? m_entries[size_t(position - 1)].key : QString();
}
