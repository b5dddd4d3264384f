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

    int highlight = 1;       // 0 never, 1 always, 2 while the grid has the focus
    bool wordWrap = false;
    bool gridHasFocus = false;

private:
    bool m_head;
};
