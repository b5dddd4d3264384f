#include "app/combination/CombinationScreenshot.h"

#include "app/combination/frmErgebniskombination.h"
#include "app/composition/CompositionScreenshot.h"
#include "app/shell/frmMain.h"
#include "platform/widgets/FlexGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

QWidget *prepareCombinationScreenshot(frmMain &window)
{
    if (!prepareCompositionScreenshot(window, false))
        return nullptr;
    window.Form_KeyDown(Qt::Key_S, 3);
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *combination = qobject_cast<frmErgebniskombination *>(w);
        if (!combination || !combination->isVisible())
            continue;
        combination->move(window.geometry().topLeft() + QPoint(40, 40));
        combination->choice(0)->setChecked(true);
        combination->choice(1)->setChecked(true);
        combination->combineButton()->click();
        combination->grid()->setRow(0);
        return combination;
    }
    return nullptr;
}
