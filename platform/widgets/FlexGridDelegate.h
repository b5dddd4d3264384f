#pragma once

#include <QStyledItemDelegate>

// Paints a grid cell: background, picture, text with the cell's alignment, colour and weight.
// Drawn by hand so that a screen of cells costs no style round trips.
class FlexGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    FlexGridDelegate(bool head, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // A cell whose text is cut shows the whole of it as a tooltip.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // What a cell of `width` pixels shows of a one-line text: the text, or its front with "…"
    // when it does not fit. Never its end alone: a right-aligned "1000" must not read "000".
    // Wrapped and multi-line texts are drawn as they are.
    static QString shownText(const QFontMetrics &metrics, const QString &text, int width, bool wrap);
    // The room for text in a cell rectangle.
    static QRect textRect(const QRect &cell) { return cell.adjusted(3, 1, -3, -1); }

    int highlight = 1;       // 0 never, 1 always, 2 while the grid has the focus
    bool wordWrap = false;
    bool gridHasFocus = false;

private:
    bool m_head;
};
