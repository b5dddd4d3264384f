#pragma once

#include "app/shell/PageTypes.h"

#include <QString>
#include <QWidget>

// The result-combination window as the main window sees it: loaded hidden, shown modeless on
// Ctrl+Shift+S, closed at shutdown.
class IResultCombination : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void setApplication(ApplicationRef application) = 0;
    virtual void setDialogLanguage(DialogLanguageRef language) = 0;
    virtual void setCombinationResultBuilder(CombinationResultBuilderRef builder) = 0;
    virtual void CloseDialog() = 0;
    // The catalogue was replaced: the combination read from the old files is emptied.
    virtual void CatalogueReplaced() {}

signals:
    void MaterialSelected(const QString &idDesignationCountry);
};
