#pragma once

#include "app/shell/IPageStandardComparison.h"
#include "app/browse/PageLanguage.h"

class FlexGrid;

// The equivalent designations of the current material in the standards of other countries. The
// current row's standard is described in a tooltip; a double-click (or Enter) makes that
// designation the material of the whole program.
class uctlStandardComparison : public IPageStandardComparison
{
    Q_OBJECT
public:
    explicit uctlStandardComparison(QWidget *parent = nullptr);

    QString UserControlName() const { return objectName(); }
    void setDialogLanguage(DialogLanguageRef language) override;
    void setStatusBarText(const QString &text) override { m_statusBarText = text; }
    QString StatusBarText() const { return m_statusBarText; }
    void setApplicationClass(ApplicationRef application) override { m_application = std::move(application); }
    void setMaterial(MaterialRef material) override { m_material = std::move(material); }
    void Show() override;

    void m_objDialogLanguage_AfterLanguageChange();

    FlexGrid *grid() const { return grdNormenvergleich; }
    // The grid's handlers, as the grid's events run them.
    void grdNormenvergleich_DblClick();
    void grdNormenvergleich_Click();
    void selectShownSteel();
    void grdNormenvergleich_MouseMove(int mouseRow);
    void grdNormenvergleich_MouseDown(int button, int mouseRow);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void InitComparisonGrid();
    void ShowStandardToolTip();
    QString standardInformation(int row) const;

    FlexGrid *grdNormenvergleich;
    PageLanguage m_objDialogLanguage;
    ApplicationRef m_application;
    MaterialRef m_material;
    QString m_statusBarText;
    qint32 m_lastMouseRow = -1;
};
