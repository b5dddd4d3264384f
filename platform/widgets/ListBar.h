#pragma once

#include "platform/widgets/ListBarGroup.h"

#include <QStringList>
#include <QWidget>

class QFontMetrics;

// Navigation bar of stacked groups: the headings of the groups stand above and below the items
// of the current group. Groups and items are addressed by 1-based position or by key; the
// items of all groups together are numbered across the groups in group order.
class ListBar : public QWidget
{
    Q_OBJECT
public:
    enum { ElementNotFound = 35601 };

    explicit ListBar(QWidget *parent = nullptr);
    ~ListBar() override;

    // Groups; a key the listbar already holds throws Failure 457.
    ListBarGroup *AddGroup(const QString &key, const QString &caption);
    int GroupCount() const { return int(m_groups.size()); }
    ListBarGroup *Group(int position) const;          // nullptr when there is none
    ListBarGroup *Group(const QString &key) const;

    // Current group. Setting it from code asks nobody; a user's click asks BeforeGroupChange.
    ListBarGroup *CurrentGroup() const;
    void setCurrentGroup(int position);
    void setCurrentGroup(const QString &key);
    void setCurrentGroup(ListBarGroup *group);

    // All items across the groups
    int ItemCount() const;
    ListBarItem *Item(int position) const;            // nullptr when there is none
    ListBarItem *Item(const QString &key) const;
    int ItemIndex(const ListBarItem *item) const;     // 0 when not in the listbar

    QSize sizeHint() const override { return QSize(130, 300); }
    // The narrowest width at which every heading and every caption shows whole, a caption on at
    // most two lines.
    QSize minimumSizeHint() const override;

    // Where a heading or an item of the current group is drawn (empty when not drawn).
    QRect GroupRect(int position) const;
    QRect ItemRect(const ListBarItem *item) const;
    // The lines an item's caption is drawn in: broken between words onto at most `maxLines`
    // lines of `width` pixels, the last one elided when the rest does not fit.
    static QStringList captionLines(const QString &caption, const QFontMetrics &metrics, int width, int maxLines);
    // The caption lines of an item as drawn now; an elided caption shows whole as its tooltip.
    QStringList ItemCaptionLines(const ListBarItem *item) const;
    // The current group scrolls by whole items: by its scroll buttons (drawn where these answer a
    // rectangle, empty while there is nothing to scroll to that way) and by the wheel. A change
    // of group or of the group's icon size starts again at its first item.
    int FirstShownItem() const { return m_first + 1; }   // 1-based position in the current group
    QRect ScrollUpRect() const;
    QRect ScrollDownRect() const;
    // The keyboard reaches the listbar by Tab: Up and Down (Home, End) walk the headings and the
    // items of the current group in the order they are drawn; Enter or Space opens the group of
    // a heading as a click does, or raises ItemClick for an item. Where that stands now (the
    // focus frame is drawn around it): an item, or else the heading of KeyboardGroup.
    const ListBarItem *KeyboardItem() const { return m_keyItem; }
    int KeyboardGroup() const { return m_keyItem ? 0 : m_keyGroup + 1; }

signals:
    void ItemClick(ListBarItem *item);
    // Before a user's click changes the current group; setting cancel keeps the old one.
    void BeforeGroupChange(ListBarGroup *newGroup, ListBarGroup *oldGroup, bool &cancel);
    void CurrentGroupChanged(ListBarGroup *newGroup, ListBarGroup *oldGroup);
    void MouseMove(int button, int shift, double x, double y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    friend class ListBarGroup;
    friend class ListBarItem;
    void changed();
    void itemRemoved(const ListBarItem *item);
    bool keyTaken(const QString &key) const;
    void changeGroup(int index, bool asked);
    int headerHeight() const;
    int itemHeight(const ListBarItem *item) const;
    int captionWidth(const ListBarGroup *group) const;
    QRect itemsArea() const;
    QRect itemBox(const ListBarItem *item) const;     // unclipped; empty above the first shown
    int lastFirst() const;                            // the first item shown when scrolled to the end
    void scrollBy(int items);
    void groupReset(const ListBarGroup *group);
    ListBarItem *itemAt(const QPoint &pos) const;
    int groupAt(const QPoint &pos) const;
    // The keyboard's stops in drawing order: the headings down to the current group, its items,
    // the headings below it. A stop is a group (item nullptr) or an item.
    struct KeyStop
    {
        int group;
        const ListBarItem *item;
    };
    std::vector<KeyStop> keyStops() const;
    void moveKeyStop(int to);
    void keyActivate();

    std::vector<std::unique_ptr<ListBarGroup>> m_groups;
    int m_current = -1;               // 0-based
    int m_first = 0;                  // 0-based: the first item of the current group shown
    int m_wheel = 0;                  // wheel turn not yet worth a whole item
    const ListBarItem *m_hover = nullptr;
    const ListBarItem *m_pressed = nullptr;
    int m_keyGroup = 0;                       // 0-based; the keyboard stands on its heading ...
    const ListBarItem *m_keyItem = nullptr;   // ... unless it stands on this item
};
