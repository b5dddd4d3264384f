#pragma once

#include "app/composition/CompositionRows.h"
#include "app/composition/uctlCompositionGrid.h"
#include "platform/widgets/ImageCombo.h"
#include "platform/widgets/NumEntry.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

// What the composition entry grid shows a user: its rows and the cell the cursor stands in.
namespace CompositionGridProbe {

// The rows as "element;min;max;value;further1;further2", empty cells at the end left off,
// and "/inside" or "/outside" after a row of the advanced mode that names its method.
inline QStringList contents(const uctlCompositionGrid *grid)
{
    using namespace CompositionRows;
    QStringList out;
    for (const Row &r : grid->rows()) {
        QStringList cells;
        for (int c = ColElement; c <= ColFurther2; ++c)
            cells << r[size_t(c)];
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        QString line = cells.join(QLatin1Char(';'));
        if (grid->IsAdvanced() && !r[ColMethod].isEmpty())
            line += QLatin1Char('/') + r[ColMethod];
        out << line;
    }
    return out;
}

// "row,col" of the editor that has the focus, "-" when no editor of the grid has it.
inline QString cursor(const uctlCompositionGrid *grid)
{
    using namespace CompositionRows;
    QWidget *focus = QApplication::focusWidget();
    int col = -1;
    if (focus && (focus == grid->elementCombo() || focus == grid->elementText()))
        col = ColElement;
    for (int i = 0; i < 5; ++i) {
        if (focus && focus == grid->item(i))
            col = ColMin + i;
    }
    if (focus && focus == grid->methodCombo())
        col = ColPicture;
    if (col < 0)
        return QStringLiteral("-");
    return QString::number(grid->currentRow()) + QLatin1Char(',') + QString::number(col);
}

} // namespace CompositionGridProbe
