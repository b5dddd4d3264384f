#pragma once

#include "app/shell/IResultCombination.h"
#include "platform/core/ExceptionInfo.h"

#include <memory>

class CombinationResultList;
class FlexGrid;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStatusBar;

// The result-combination window: the user ticks at least two of the latest results (designation
// search, standard and advanced composition search, property search) that can take part and
// combines them; the grid lists the designations found in every ticked result. Choosing a row
// (double-click or Enter) reports its designation occurrence, which the main window selects on the
// pages whose results took part. The grid has one row per item of the combination; rows are
// filled as they come into view, so a long result costs only what is shown.
class frmErgebniskombination : public IResultCombination
{
    Q_OBJECT
public:
    enum Column { ColDesignation = 0, ColMaterialNo = 1, ColOccurrence = 4, ColOrder = 5, ColumnCount = 6 };
    // The page of the help that F1 opens in this window.
    static constexpr int HelpContextId = 38;
    static constexpr int CatalogueReplacedText = 195;
    static constexpr int NothingInCommonText = 2651;

    explicit frmErgebniskombination(QWidget *parent = nullptr);
    ~frmErgebniskombination() override;

    void setApplication(ApplicationRef application) override;
    void setDialogLanguage(DialogLanguageRef language) override;
    void setCombinationResultBuilder(CombinationResultBuilderRef builder) override;
    void CloseDialog() override;
    // The combination is emptied and the status bar says why; the user combines again.
    void CatalogueReplaced() override;

    // The combine button.
    void Combine();
    void ShowChoices();
    void ShowCombination();

    FlexGrid *grid() const { return grdResult; }
    QCheckBox *choice(int index) const { return chkResult[index]; }
    QPushButton *combineButton() const { return cmdCombine; }
    QString statusText() const;

    // The first showing opens the window over the main window's pages, beside its listbar, wide
    // enough for the longest status text.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void InitResultGrid();
    void choiceClicked();
    void DisplayItems(int firstRow, int lastRow);
    void RaiseSelection();
    void translate();
    void layoutWindow();
    void placeOverPages();
    void clearGrid();
    QString text(int number) const;

    ApplicationRef m_application;
    DialogLanguageRef m_DialogLang;
    CombinationResultBuilderRef m_CombResultBuilder;
    std::shared_ptr<CombinationResultList> m_list;
    bool m_loaded = false;
    bool m_placed = false;
    bool m_filling = false;

    QGroupBox *fraCombination;
    QCheckBox *chkResult[4];
    QLabel *Label1;
    QPushButton *cmdCombine;
    QGroupBox *fraResult;
    FlexGrid *grdResult;
    QStatusBar *StatusBar1;
};
