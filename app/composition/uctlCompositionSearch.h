#pragma once

#include "app/shell/IPageCompositionSearch.h"
#include "platform/dao/Recordset.h"
#include "platform/common/CompositionSearchItems.h"
#include "platform/widgets/ImageList.h"

#include <functional>
#include <memory>

class Dictionary;
class DlgFuzzyPara;
class FlexGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class uctlCompositionGrid;
class uctlMaterialList;

// The composition search: the user writes element ranges (or loads them from an analysis file, or
// takes over an analysis of the current steel), picks a country and searches exactly or with a
// tolerance. The hits come in a designation list; the highlighted hit's analysis is set against
// the query beside it, with the deviations in percent. Every result goes to the combination
// builder (the simple page's as the composition result, the advanced page's as the extended one).
class uctlCompositionSearch : public IPageCompositionSearch
{
    Q_OBJECT
public:
    explicit uctlCompositionSearch(QWidget *parent = nullptr);
    ~uctlCompositionSearch() override;

    QString UserControlName() const { return objectName(); }
    void setApplication(ApplicationRef application) override;
    void setDialogLanguage(DialogLanguageRef language) override;
    void setCombinationResultBuilder(CombinationResultBuilderRef builder) override;
    void setList(ListRef list) override;
    void setIsAdvanced(bool advanced) override;
    bool IsAdvanced() const { return m_IsAdvanced; }
    void setMaterial(MaterialRef material) override;
    void setStatusBarText(const QString &text);

    void ResetControl() override;
    void ChangeElementEntry() override;
    void SelectDesignation(const QString &designationCountryId) override;
    void Show() override;
    void LoadComposition(const QString &file) override;
    void SaveComposition() override;
    void Search() override { Search(false, 0, 0); }
    void ReloadHits() override;
    void Search(bool isFuzzy, qint32 reqCompositions, qint32 maxTolerance);
    // The fuzzy button: asks for the parameters, checks them and searches.
    void FuzzySearch();
    // The take-over button.
    void CopyComposition();

    // Tests answer the fuzzy dialog instead of a user; empty: shown modally.
    static void setFuzzyDialogPresenter(std::function<void(DlgFuzzyPara &)> presenter);

    uctlCompositionGrid *compositionGrid() const { return m_grid; }
    uctlMaterialList *materialList() const { return m_materialList; }
    FlexGrid *hitGrid() const { return grdTreffer; }
    RecordsetPtr hits() const { return m_rsHits; }
    QString statusBarText() const { return m_StatusBarText; }
    QString analysisCaption() const;

protected:
    // The page itself takes no keys: the editors over the query's current row take the focus.
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The status bar shows the count of the page in view.
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The editors on the query's current cell, with the focus.
    void focusQuery();
    void InitHitGrid();
    void layoutPage();
    void EnableSearchControls(bool enable);
    void SearchComposition(bool isFuzzy, qint32 reqCompositions, qint32 maxTolerance);
    // The query of m_SearchItems with the country and kind of m_lastSearch; the hits replace m_rsHits.
    void runLastSearch();
    void handOver();
    void ShowSearchResult();
    void ShowHitAnalysis();
    void SelectCountryOfMaterial();
    void countriesAvailable(const std::shared_ptr<Dictionary> &countries);
    void clearHitGrid();
    void showAnalysisLabel(const QString &caption);
    void hideAnalysisLabel();
    void showFileFault(const QString &file, int textNumber, int line, const QString &detail);
    QString text(int number) const;
    void translate();

    ApplicationRef m_Application;
    MaterialRef m_Material;
    CombinationResultBuilderRef m_CombinationResultBuilder;
    ListRef m_objList;
    DialogLanguageRef m_objDialogLanguage;
    bool m_IsAdvanced = false;
    QString m_StatusBarText;
    RecordsetPtr m_rsHits;
    CompositionSearchItemsPtr m_SearchItems;
    // How the hits of m_rsHits were searched, beside the query rows of m_SearchItems.
    struct LastSearch
    {
        qint32 countryId = 0;
        // What the country box showed: a renewed catalogue may give the country another id.
        QString countryText;
        bool isFuzzy = false;
        qint32 reqCompositions = 0;
        qint32 maxTolerance = 0;
    } m_lastSearch;
    QString m_sReqCompositions = QStringLiteral("1");
    QString m_sMaxTolerance = QStringLiteral("50");
    int m_savedCountry = -1;
    bool m_bAnalyseComboEnabled = false;
    int m_disableDepth = 0;
    bool m_searching = false;
    bool m_materialChanged = false;   // since the last Show
    ImageList imlAnalyse;

    QGroupBox *fraUebernahme;
    QComboBox *cboSuchenAnalyse;
    QLabel *lblSuchenAnalyse;
    QLabel *lblAnalyseSuchen[2];
    QPushButton *cmdAnalyseUebernehmen;
    QGroupBox *fraAnalyseSuchen;
    uctlCompositionGrid *m_grid;
    QComboBox *cboSuchenLand;
    QPushButton *cmdAnalyseSuchen;
    QPushButton *cmdAnalyseFuzzySearch;
    QPushButton *cmdAnalyseEintragLoeschen;
    QPushButton *cmdAnalyseListeLoeschen;
    QGroupBox *fraAnalyseErgebnis;
    uctlMaterialList *m_materialList;
    FlexGrid *grdTreffer;
};
