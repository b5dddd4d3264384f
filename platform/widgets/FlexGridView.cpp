#include "platform/widgets/FlexGridView.h"

void FlexGridView::ensureLayout()
{
    executeDelayedItemsLayout();
    updateGeometries();
}
