#pragma once

#include "app/shell/ActivatedMaterial.h"

#include <QString>
#include <QWidget>

// What every page hosted by the main window has in common: it is placed through its geometry,
// shown or hidden, can take the focus, and talks back to the main window only by these signals.
// A page raises the ones that fit it; the main window listens to all of them on every page.
// Y2 is a height inside the page, in pixels from its top edge.
class IPage : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void HideToolTip();
    void DisplayToolTip(const QString &sTooltip, int Y2);
    void DisplayStatusBarText(const QString &sStatusBarText);
    void MaterialSelected(const ActivatedMaterial &newMaterial);
};
