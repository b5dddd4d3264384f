#pragma once

#include <QTableView>

// The table view behind each part of a grid; gives the grid the layout it needs at once instead
// of at the next event loop turn.
class FlexGridView : public QTableView
{
    Q_OBJECT
public:
    using QTableView::QTableView;
    void ensureLayout();
    void applyGeometries() { updateGeometries(); }

signals:
    void painted();

protected:
    void paintEvent(QPaintEvent *event) override;
};
