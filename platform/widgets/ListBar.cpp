#include "platform/widgets/ListBar.h"

#include "platform/core/Failure.h"
#include "platform/core/Twips.h"
#include "platform/widgets/KeyCodes.h"

#include <QKeyEvent>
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
    // In the Tab order for the keyboard; a click does not take the focus from the page.
    setFocusPolicy(Qt::TabFocus);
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
    m_first = 0;
    m_wheel = 0;
    m_hover = nullptr;
    // The keyboard goes on from the first item of the group it opened.
    m_keyGroup = index;
    m_keyItem = newGroup->Count() > 0 ? newGroup->Item(1) : nullptr;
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
    m_first = std::clamp(m_first, 0, lastFirst());
    updateGeometry();
    update();
}

void ListBar::groupReset(const ListBarGroup *group)
{
    if (group == CurrentGroup()) {
        m_first = 0;
        m_wheel = 0;
        m_hover = nullptr;
    }
    changed();
}

void ListBar::itemRemoved(const ListBarItem *item)
{
    if (m_keyItem == item) {
        m_keyItem = nullptr;
        m_keyGroup = std::max(m_current, 0);
    }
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

int ListBar::captionWidth(const ListBarGroup *group) const
{
    return group->IconSize() == ListBarGroup::Small ? width() - (8 + SmallIcon + 6) - 4 : width() - 4;
}

int ListBar::itemHeight(const ListBarItem *item) const
{
    const ListBarGroup *g = item->Group();
    const int fh = fontMetrics().height();
    // Large icons leave room for a caption of two lines; a small icon's caption takes a second
    // line only when it needs one.
    if (g->IconSize() != ListBarGroup::Small)
        return LargeIcon + 2 * fh + 16;
    const int lines = int(std::max<qsizetype>(1, ItemCaptionLines(item).size()));
    return std::max(SmallIcon, lines * fh) + 10;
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

QRect ListBar::itemBox(const ListBarItem *item) const
{
    const ListBarGroup *g = CurrentGroup();
    if (!item || !g || item->Group() != g || item->Index() - 1 < m_first)
        return QRect();
    const QRect area = itemsArea();
    int y = area.y();
    for (int i = m_first + 1; i < item->Index(); ++i)
        y += itemHeight(g->Item(i));
    return QRect(area.x(), y, area.width(), itemHeight(item));
}

QRect ListBar::ItemRect(const ListBarItem *item) const
{
    return itemBox(item).intersected(itemsArea());
}

int ListBar::lastFirst() const
{
    const ListBarGroup *g = CurrentGroup();
    if (!g || g->Count() == 0)
        return 0;
    const int room = itemsArea().height();
    int used = 0;
    int first = g->Count();
    while (first > 0) {
        used += itemHeight(g->Item(first));
        if (used > room)
            break;
        --first;
    }
    // `first` is 1-based here: the last item that no longer fits with those below it.
    return std::min(first, g->Count() - 1);
}

QRect ListBar::ScrollUpRect() const
{
    if (m_first <= 0)
        return QRect();
    const QRect area = itemsArea();
    const int s = SmallIcon + 2;
    return QRect(area.right() - s - 3, area.top() + 3, s, s);
}

QRect ListBar::ScrollDownRect() const
{
    if (m_first >= lastFirst())
        return QRect();
    const QRect area = itemsArea();
    const int s = SmallIcon + 2;
    return QRect(area.right() - s - 3, area.bottom() - s - 3, s, s);
}

void ListBar::scrollBy(int items)
{
    const int first = std::clamp(m_first + items, 0, lastFirst());
    if (first == m_first)
        return;
    m_first = first;
    m_hover = nullptr;
    update();
}

QSize ListBar::minimumSizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    // The narrowest width of a caption broken onto at most two lines between words.
    const auto twoLines = [&fm](const QString &caption) {
        const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        int best = fm.horizontalAdvance(words.join(QLatin1Char(' ')));
        for (qsizetype k = 1; k < words.size(); ++k)
            best = std::min(best, std::max(fm.horizontalAdvance(words.mid(0, k).join(QLatin1Char(' '))),
                                           fm.horizontalAdvance(words.mid(k).join(QLatin1Char(' ')))));
        return best;
    };
    int w = 0;
    for (const auto &g : m_groups) {
        QStyleOptionButton o;
        o.initFrom(this);
        o.text = g->Caption();
        const QSize text(fm.horizontalAdvance(g->Caption()), fm.height());
        w = std::max(w, style()->sizeFromContents(QStyle::CT_PushButton, &o, text, this).width());
        const int margin = g->IconSize() == ListBarGroup::Small ? 8 + SmallIcon + 6 + 4 : 4;
        for (int i = 1; i <= g->Count(); ++i)
            w = std::max(w, twoLines(g->Item(i)->Text()) + margin);
    }
    return QSize(w, 3 * headerHeight());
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
    const bool small = g->IconSize() == ListBarGroup::Small;
    for (int i = m_first + 1; i <= g->Count(); ++i) {
        const ListBarItem *item = g->Item(i);
        const QRect r = itemBox(item);
        if (r.top() > area.bottom())
            break;
        // An item cut by the area's bottom edge draws only what lies inside it.
        p.setClipRect(r.intersected(area));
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
            p.drawText(r.adjusted(8 + SmallIcon + 6, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       lines.join(QLatin1Char('\n')));
        } else {
            const QRect ir(r.x() + (r.width() - LargeIcon) / 2, r.y() + 6, LargeIcon, LargeIcon);
            icon.paint(&p, ir);
            const int fh = fontMetrics().height();
            for (int l = 0; l < lines.size(); ++l)
                p.drawText(QRect(r.x() + 2, ir.bottom() + 4 + l * fh, r.width() - 4, fh), Qt::AlignHCenter | Qt::AlignTop,
                           lines.at(l));
        }
    }
    p.setClipping(false);
    if (hasFocus()) {
        // Where the keyboard stands, drawn plainly enough to be found on the dark bar and on a
        // heading alike.
        const QRect r = (m_keyItem ? ItemRect(m_keyItem) : GroupRect(m_keyGroup + 1)).adjusted(2, 2, -3, -3);
        if (!r.isEmpty()) {
            p.setPen(QPen(palette().color(QPalette::Highlight), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
        }
    }
    for (const auto &[rect, arrow] : {std::pair{ScrollUpRect(), QStyle::PE_IndicatorArrowUp},
                                      std::pair{ScrollDownRect(), QStyle::PE_IndicatorArrowDown}}) {
        if (rect.isEmpty())
            continue;
        QStyleOptionButton o;
        o.initFrom(this);
        o.rect = rect;
        o.state |= QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButton, &o, &p, this);
        QStyleOption a;
        a.initFrom(this);
        a.rect = rect.adjusted(3, 3, -3, -3);
        style()->drawPrimitive(arrow, &a, &p, this);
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
    return captionLines(item->Text(), fontMetrics(), captionWidth(g), 2);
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
    if (ScrollUpRect().contains(pos)) {
        scrollBy(-1);
        return;
    }
    if (ScrollDownRect().contains(pos)) {
        scrollBy(1);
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
    if (!CurrentGroup())
        return;
    // One notch of the wheel is one item; a fine wheel gathers its turn until it makes one.
    m_wheel += event->angleDelta().y();
    const int items = m_wheel / 120;
    m_wheel -= items * 120;
    scrollBy(-items);
    event->accept();
}

void ListBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_first = std::clamp(m_first, 0, lastFirst());
}

// ---- keyboard -----------------------------------------------------------------------------

std::vector<ListBar::KeyStop> ListBar::keyStops() const
{
    std::vector<KeyStop> stops;
    for (int g = 0; g < GroupCount(); ++g) {
        stops.push_back({g, nullptr});
        if (g != m_current)
            continue;
        const ListBarGroup *group = m_groups[size_t(g)].get();
        for (int i = 1; i <= group->Count(); ++i)
            stops.push_back({g, group->Item(i)});
    }
    return stops;
}

void ListBar::moveKeyStop(int to)
{
    const std::vector<KeyStop> stops = keyStops();
    if (stops.empty())
        return;
    const KeyStop &stop = stops[size_t(std::clamp(to, 0, int(stops.size()) - 1))];
    m_keyGroup = stop.group;
    m_keyItem = stop.item;
    // The item the keyboard stands on is scrolled into view.
    if (m_keyItem) {
        const int index = m_keyItem->Index() - 1;
        if (index < m_first)
            m_first = index;
        while (m_first < lastFirst() && itemBox(m_keyItem).bottom() > itemsArea().bottom())
            ++m_first;
    }
    update();
}

void ListBar::keyActivate()
{
    if (m_keyItem) {
        // The handler may rebuild the group, and the item with it.
        emit ItemClick(const_cast<ListBarItem *>(m_keyItem));
        return;
    }
    if (m_keyGroup >= 0 && m_keyGroup < GroupCount())
        changeGroup(m_keyGroup, true);
}

void ListBar::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & ~(Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const std::vector<KeyStop> stops = keyStops();
    int at = 0;
    for (size_t i = 0; i < stops.size(); ++i) {
        if (stops[i].group == m_keyGroup && stops[i].item == m_keyItem)
            at = int(i);
    }
    switch (event->key()) {
    case Qt::Key_Up: moveKeyStop(at - 1); break;
    case Qt::Key_Down: moveKeyStop(at + 1); break;
    case Qt::Key_Home: moveKeyStop(0); break;
    case Qt::Key_End: moveKeyStop(int(stops.size()) - 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: keyActivate(); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void ListBar::focusInEvent(QFocusEvent *event)
{
    // The keyboard starts where the group stands that is shown now.
    const bool known = m_keyGroup == m_current && (!m_keyItem || m_keyItem->Group() == CurrentGroup());
    if (!known) {
        m_keyGroup = std::max(m_current, 0);
        m_keyItem = nullptr;
    }
    QWidget::focusInEvent(event);
    update();
}

void ListBar::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}
