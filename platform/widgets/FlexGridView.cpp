#include "platform/widgets/FlexGridView.h"

void FlexGridView::ensureLayout()
{
    executeDelayedItemsLayout();
    updateGeometries();
}

void FlexGridView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    emit painted();
}
