#pragma once

#include "app/shell/IPageCompositionView.h"
#include "app/browse/PageLanguage.h"

class FlexGrid;
class QComboBox;
class QLabel;
class QPlainTextEdit;

// The chemical composition of the current material: a choice of its analyses, the element
// ranges of the chosen one in a grid, and the texts of the footnotes its elements refer to.
class uctlCompositionView : public IPageCompositionView
{
    Q_OBJECT
public:
    explicit uctlCompositionView(QWidget *parent = nullptr);

    QString UserControlName() const { return objectName(); }
    void setDialogLanguage(DialogLanguageRef language) override;
    void setMaterial(MaterialRef material) override;
    void Clear() override;
    void Show() override;

    void m_objDialogLanguage_AfterLanguageChange();

    FlexGrid *grid() const { return grdAnalyse; }
    QComboBox *analysisCombo() const { return cboAnalyse; }
    QPlainTextEdit *footnoteBox() const { return txtAnalyseFussnote; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void InitAnalyseGrid();
    void WrapOthersColumn();
    // False when the analyses could not be read.
    bool FillAnalyseCombo();
    // read false: says the analyses could not be read instead of that there are none.
    void ShowFirstAnalysis(bool read);
    void cboAnalyse_Click();

    QLabel *lblAnalyse;
    QComboBox *cboAnalyse;
    FlexGrid *grdAnalyse;
    QPlainTextEdit *txtAnalyseFussnote;
    PageLanguage m_objDialogLanguage;
    MaterialRef m_material;
    double m_scale = 1.0;
};
