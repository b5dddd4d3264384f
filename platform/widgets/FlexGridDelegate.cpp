#include "platform/widgets/FlexGridDelegate.h"

#include "platform/widgets/FlexGridModel.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

FlexGridDelegate::FlexGridDelegate(bool head, QObject *parent) : QStyledItemDelegate(parent), m_head(head)
{
}

void FlexGridDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QPalette &pal = option.palette;
    const bool selected = !m_head && (option.state & QStyle::State_Selected)
        && (highlight == 1 || (highlight == 2 && gridHasFocus));
    const QRect r = option.rect;

    QColor back;
    QColor fore;
    if (selected) {
        back = pal.color(QPalette::Highlight);
        fore = pal.color(QPalette::HighlightedText);
    } else {
        const QVariant b = index.data(Qt::BackgroundRole);
        back = b.isValid() ? b.value<QColor>() : pal.color(m_head ? QPalette::Button : QPalette::Base);
        const QVariant f = index.data(Qt::ForegroundRole);
        fore = f.isValid() ? f.value<QColor>() : pal.color(m_head ? QPalette::ButtonText : QPalette::Text);
    }
    if (!(option.state & QStyle::State_Enabled))
        fore = pal.color(QPalette::Disabled, QPalette::Text);
    p->fillRect(r, back);

    const QVariant pic = index.data(Qt::DecorationRole);
    if (pic.isValid()) {
        const QPixmap pm = pic.value<QPixmap>();
        const Qt::Alignment a = flexToQtAlignment(index.data(FlexGridModel::PictureAlignmentRole).toInt());
        const QSize s = pm.deviceIndependentSize().toSize();
        QRect target = QStyle::alignedRect(Qt::LeftToRight, a, s, r.adjusted(1, 1, -1, -1));
        p->drawPixmap(target, pm);
    }

    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    QFont font = option.font;
    const int bold = index.data(FlexGridModel::BoldRole).toInt();
    if (bold >= 0)
        font.setBold(bold == 1);
    p->save();
    p->setFont(font);
    p->setPen(fore);
    p->setClipRect(r);
    Qt::Alignment a = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    int flags = int(a);
    if (wordWrap)
        flags |= Qt::TextWordWrap;
    const QRect room = textRect(r);
    p->drawText(room, flags, shownText(QFontMetrics(font), text, room.width(), wordWrap));
    p->restore();
}

QString FlexGridDelegate::shownText(const QFontMetrics &metrics, const QString &text, int width, bool wrap)
{
    if (wrap || text.contains(QLatin1Char('\n')) || metrics.horizontalAdvance(text) <= width)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, std::max(width, metrics.horizontalAdvance(QChar(0x2026))));
}

bool FlexGridDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    if (event && event->type() == QEvent::ToolTip && index.isValid()) {
        const QString text = index.data(Qt::DisplayRole).toString();
        QFont font = option.font;
        const int bold = index.data(FlexGridModel::BoldRole).toInt();
        if (bold >= 0)
            font.setBold(bold == 1);
        const QFontMetrics metrics(font);
        if (!text.isEmpty() && shownText(metrics, text, textRect(option.rect).width(), wordWrap) != text) {
            QToolTip::showText(event->globalPos(), text, view ? view->viewport() : nullptr, option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
