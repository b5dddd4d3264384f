#include "platform/widgets/ListBar.h"

#include "platform/core/Failure.h"
#include "platform/core/Twips.h"
#include "platform/widgets/KeyCodes.h"

#include <QMouseEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QStyleOptionButton>
#include <QWheelEvent>

namespace {
constexpr int LargeIcon = 32;
constexpr int SmallIcon = 16;
}

ListBar::ListBar(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ListBar::~ListBar() = default;

ListBarGroup *ListBar::AddGroup(const QString &key, const QString &caption)
{
    if (!key.isEmpty() && Group(key))
        throw Failure(Failure::KeyAlreadyAssociated,
                      QStringLiteral("Key is not unique in collection: %1").arg(key), QStringLiteral("ListBar"));
    m_groups.push_back(std::unique_ptr<ListBarGroup>(new ListBarGroup(this, key, caption)));
    if (m_current < 0)
        m_current = 0;
    changed();
    return m_groups.back().get();
}

ListBarGroup *ListBar::Group(int position) const
{
    if (position < 1 || position > GroupCount())
        return nullptr;
    return m_groups[size_t(position - 1)].get();
}

ListBarGroup *ListBar::Group(const QString &key) const
{
    if (key.isEmpty())
        return nullptr;
    for (const auto &g : m_groups)
        if (g->Key() == key)
            return g.get();
    return nullptr;
}

ListBarGroup *ListBar::CurrentGroup() const
{
    return m_current >= 0 ? m_groups[size_t(m_current)].get() : nullptr;
}

void ListBar::setCurrentGroup(int position)
{
    if (!Group(position))
        throw Failure(ElementNotFound, QStringLiteral("Element not found"), QStringLiteral("ListBar"));
    changeGroup(position - 1, false);
}

void ListBar::setCurrentGroup(const QString &key)
{
    ListBarGroup *g = Group(key);
    if (!g)
        throw Failure(ElementNotFound, QStringLiteral("Element not found: %1").arg(key), QStringLiteral("ListBar"));
    changeGroup(g->Index() - 1, false);
}

void ListBar::setCurrentGroup(ListBarGroup *group)
{
    if (!group || group->Bar() != this)
        throw Failure(ElementNotFound, QStringLiteral("Element not found"), QStringLiteral("ListBar"));
    changeGroup(group->Index() - 1, false);
}

void ListBar::changeGroup(int index, bool asked)
{
    if (index == m_current)
        return;
    ListBarGroup *oldGroup = CurrentGroup();
    ListBarGroup *newGroup = m_groups[size_t(index)].get();
    if (asked) {
        bool cancel = false;
        emit BeforeGroupChange(newGroup, oldGroup, cancel);
        if (cancel)
            return;
    }
    m_current = index;
    m_scroll = 0;
    m_hover = nullptr;
    update();
    emit CurrentGroupChanged(newGroup, oldGroup);
}

int ListBar::ItemCount() const
{
    int n = 0;
    for (const auto &g : m_groups)
        n += g->Count();
    return n;
}

ListBarItem *ListBar::Item(int position) const
{
    if (position < 1)
        return nullptr;
    for (const auto &g : m_groups) {
        if (position <= g->Count())
            return g->Item(position);
        position -= g->Count();
    }
    return nullptr;
}

ListBarItem *ListBar::Item(const QString &key) const
{
    for (const auto &g : m_groups)
        if (ListBarItem *i = g->Item(key))
            return i;
    return nullptr;
}

int ListBar::ItemIndex(const ListBarItem *item) const
{
    int before = 0;
    for (const auto &g : m_groups) {
        const int i = g->indexOf(item);
        if (i >= 0)
            return before + i + 1;
        before += g->Count();
    }
    return 0;
}

bool ListBar::keyTaken(const QString &key) const
{
    return !key.isEmpty() && Item(key) != nullptr;
}

void ListBar::changed()
{
    update();
}

void ListBar::itemRemoved(const ListBarItem *item)
{
    if (m_hover == item)
        m_hover = nullptr;
    if (m_pressed == item)
        m_pressed = nullptr;
}

// ---- layout -------------------------------------------------------------------------------

int ListBar::headerHeight() const
{
    return fontMetrics().height() + 10;
}

int ListBar::itemHeight(const ListBarGroup *group) const
{
    const int fh = fontMetrics().height();
    // Large icons leave room for a caption of two lines.
    return group->IconSize() == ListBarGroup::Small ? std::max(SmallIcon, fh) + 10 : LargeIcon + 2 * fh + 16;
}

QRect ListBar::GroupRect(int position) const
{
    if (!Group(position))
        return QRect();
    const int i = position - 1;
    const int h = headerHeight();
    const int n = GroupCount();
    const int y = i <= m_current ? i * h : height() - (n - i) * h;
    return QRect(0, y, width(), h);
}

QRect ListBar::itemsArea() const
{
    if (m_current < 0)
        return QRect();
    const int h = headerHeight();
    const int top = (m_current + 1) * h;
    const int bottom = height() - (GroupCount() - m_current - 1) * h;
    return QRect(0, top, width(), std::max(0, bottom - top));
}

QRect ListBar::ItemRect(const ListBarItem *item) const
{
    const ListBarGroup *g = CurrentGroup();
    if (!item || !g || item->Group() != g)
        return QRect();
    const QRect area = itemsArea();
    const int ih = itemHeight(g);
    const QRect r(area.x(), area.y() + (item->Index() - 1) * ih - m_scroll, area.width(), ih);
    return r.intersected(area);
}

ListBarItem *ListBar::itemAt(const QPoint &pos) const
{
    const ListBarGroup *g = CurrentGroup();
    if (!g || !itemsArea().contains(pos))
        return nullptr;
    for (int i = 1; i <= g->Count(); ++i)
        if (ItemRect(g->Item(i)).contains(pos))
            return g->Item(i);
    return nullptr;
}

int ListBar::groupAt(const QPoint &pos) const
{
    for (int i = 1; i <= GroupCount(); ++i)
        if (GroupRect(i).contains(pos))
            return i;
    return 0;
}

// ---- painting and input -------------------------------------------------------------------

void ListBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Dark));
    for (int i = 1; i <= GroupCount(); ++i) {
        QStyleOptionButton o;
        o.initFrom(this);
        o.rect = GroupRect(i);
        o.text = Group(i)->Caption();
        o.state |= QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButton, &o, &p, this);
    }
    const ListBarGroup *g = CurrentGroup();
    if (!g)
        return;
    const QRect area = itemsArea();
    p.setClipRect(area);
    const bool small = g->IconSize() == ListBarGroup::Small;
    for (int i = 1; i <= g->Count(); ++i) {
        const ListBarItem *item = g->Item(i);
        const QRect r = ItemRect(item);
        if (r.isEmpty())
            continue;
        if (item == m_hover) {
            p.setPen(palette().color(QPalette::Light));
            p.drawRect(r.adjusted(2, 1, -3, -2));
        }
        p.setPen(palette().color(QPalette::BrightText));
        const QIcon icon = small ? (item->IconSmall().isNull() ? item->IconLarge() : item->IconSmall())
                                 : (item->IconLarge().isNull() ? item->IconSmall() : item->IconLarge());
        const QStringList lines = ItemCaptionLines(item);
        if (small) {
            const QRect ir(r.x() + 8, r.y() + (r.height() - SmallIcon) / 2, SmallIcon, SmallIcon);
            icon.paint(&p, ir);
            p.drawText(r.adjusted(8 + SmallIcon + 6, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, lines.value(0));
        } else {
            const QRect ir(r.x() + (r.width() - LargeIcon) / 2, r.y() + 6, LargeIcon, LargeIcon);
            icon.paint(&p, ir);
            const int fh = fontMetrics().height();
            for (int l = 0; l < lines.size(); ++l)
                p.drawText(QRect(r.x() + 2, ir.bottom() + 4 + l * fh, r.width() - 4, fh), Qt::AlignHCenter | Qt::AlignTop,
                           lines.at(l));
        }
    }
}

QStringList ListBar::captionLines(const QString &caption, const QFontMetrics &metrics, int width, int maxLines)
{
    QStringList lines;
    if (width <= 0 || maxLines <= 0)
        return lines;
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString line;
    qsizetype w = 0;
    for (; w < words.size(); ++w) {
        const QString candidate = line.isEmpty() ? words.at(w) : line + QLatin1Char(' ') + words.at(w);
        if (line.isEmpty() || metrics.horizontalAdvance(candidate) <= width) {
            line = candidate;
            continue;
        }
        if (lines.size() == maxLines - 1)
            break;
        lines << line;
        line = words.at(w);
    }
    // What does not fit goes onto the last line, which is then elided.
    if (w < words.size())
        line += QLatin1Char(' ') + words.mid(w).join(QLatin1Char(' '));
    if (!line.isEmpty())
        lines << line;
    for (QString &l : lines) {
        if (metrics.horizontalAdvance(l) > width)
            l = metrics.elidedText(l, Qt::ElideRight, width);
    }
    return lines;
}

QStringList ListBar::ItemCaptionLines(const ListBarItem *item) const
{
    const ListBarGroup *g = item ? item->Group() : nullptr;
    if (!g)
        return {};
    const bool small = g->IconSize() == ListBarGroup::Small;
    const int width = small ? this->width() - (8 + SmallIcon + 6) - 4 : this->width() - 4;
    return captionLines(item->Text(), fontMetrics(), width, small ? 1 : 2);
}

bool ListBar::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const ListBarItem *item = itemAt(help->pos());
        if (item && ItemCaptionLines(item).join(QLatin1Char(' ')) != item->Text().simplified())
            QToolTip::showText(help->globalPos(), item->Text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void ListBar::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    m_pressed = nullptr;
    if (event->button() != Qt::LeftButton)
        return;
    if (const int g = groupAt(pos)) {
        changeGroup(g - 1, true);
        return;
    }
    m_pressed = itemAt(pos);
}

void ListBar::mouseReleaseEvent(QMouseEvent *event)
{
    const ListBarItem *pressed = m_pressed;
    m_pressed = nullptr;
    if (event->button() != Qt::LeftButton || !pressed)
        return;
    ListBarItem *item = itemAt(event->position().toPoint());
    if (item == pressed)
        emit ItemClick(item);
}

void ListBar::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const ListBarItem *hover = itemAt(pos);
    if (hover != m_hover) {
        m_hover = hover;
        update();
    }
    emit MouseMove(KeyCodes::buttons(event->buttons()), KeyCodes::shiftState(event->modifiers()),
                   Twips::fromPixels(pos.x()), Twips::fromPixels(pos.y()));
}

void ListBar::leaveEvent(QEvent *)
{
    if (m_hover) {
        m_hover = nullptr;
        update();
    }
}

void ListBar::wheelEvent(QWheelEvent *event)
{
    const ListBarGroup *g = CurrentGroup();
    if (!g)
        return;
    const int content = g->Count() * itemHeight(g);
    const int maxScroll = std::max(0, content - itemsArea().height());
    m_scroll = std::clamp(m_scroll - event->angleDelta().y() / 4, 0, maxScroll);
    update();
}
