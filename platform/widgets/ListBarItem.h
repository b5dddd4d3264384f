#pragma once

#include <QIcon>
#include <QMetaType>
#include <QString>

class ListBar;
class ListBarGroup;

// One entry of a listbar group: key, caption, icons and a free Boolean tag. Owned by its group;
// a pointer stays valid until the item is removed.
class ListBarItem
{
public:
    const QString &Key() const { return m_key; }
    const QString &Text() const { return m_text; }
    void setText(const QString &text);
    QIcon IconLarge() const { return m_large; }
    void setIconLarge(const QIcon &icon);
    QIcon IconSmall() const { return m_small; }
    void setIconSmall(const QIcon &icon);
    bool Tag() const { return m_tag; }
    void setTag(bool tag) { m_tag = tag; }
    ListBarGroup *Group() const { return m_group; }
    int Index() const;   // 1-based position in its group

private:
    friend class ListBarGroup;
    ListBarItem(ListBarGroup *group, QString key, QString text) : m_group(group), m_key(std::move(key)), m_text(std::move(text)) {}

    ListBarGroup *m_group;
    QString m_key;
    QString m_text;
    QIcon m_large;
    QIcon m_small;
    bool m_tag = false;
};

Q_DECLARE_METATYPE(ListBarItem *)
