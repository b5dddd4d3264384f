#pragma once

#include "app/property/SearchGridRules.h"
#include "app/shell/IPagePropertySearch.h"
#include "objects/search/MaterialItems.h"
#include "platform/core/Dictionary.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class FlexGrid;
class NumEntry;
class PropertyMaskInit;
class PropertySearch;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class uctlPropertyViewGrid;

// The page on which the user searches steels by property values. Each row of the search grid
// names a property with its value range and further conditions; the rows are filled through
// editors laid over the current row. A search turns every row into an SQL and an XML filter,
// shows the hits (ascending catalogue order) and the property values of the current hit that
// match any row, and hands the hits to the result combination.
class uctlPropertySearch : public IPagePropertySearch
{
    Q_OBJECT
public:
    explicit uctlPropertySearch(QWidget *parent = nullptr);
    ~uctlPropertySearch() override;

    void setCombinationResultBuilder(CombinationResultBuilderRef builder) override;
    QString UserControlName() const { return objectName(); }
    void setStatusBarText(const QString &text) override;
    void setApplication(ApplicationRef application) override;
    void setList(ListRef list) override;
    void setDialogLanguage(DialogLanguageRef language) override;
    void SelectDesignation(const QString &designationCountryId) override;
    void ManualResize() override;
    void Init() override;
    void Search(qint32 searchMethod, double adjustmentValue) override;
    void ReloadHits() override;
    // The top of the editors of the current row, in twips within the search frame.
    double CalcTopPosForMechEntryFields();
    void InitGrids() override;
    void InitSearchGrid();
    void Clear() override;
    void InitFields() override;

    // The fuzzy search button: asks for the tolerance and searches with it.
    void cmdFuzzySearch_Click();
    void cmdMechEintragLoeschen_Click();
    void cmdMechListeLoeschen_Click();

    // Handlers of the catalogue list's and the language holder's events.
    void m_objList_PropertyCountriesAvailable(const std::shared_ptr<Dictionary> &dicCountries);
    void m_objDialogLanguage_BeforeLanguageChange();
    void m_objDialogLanguage_AfterLanguageChange();

    FlexGrid *searchGrid() const { return grdMechSuchen; }
    // The hit list holds the texts of the rows in view (and the current row) only; the others
    // are written when they come into view. hitText answers any row's text, writing the row first.
    FlexGrid *hitList() const { return grdMechTrefferliste; }
    QString hitText(int row, int col);
    uctlPropertyViewGrid *details() const { return grdResultDetails; }
    QComboBox *countryCombo() const { return cboMechLand; }
    QComboBox *comboEditor(int n) const { return cboMechSuchen[n]; }
    NumEntry *numberEditor(int n) const { return txtMechSuchen[n]; }
    // The result of the last search (null after a failed one or before any).
    MaterialItemsPtr materialItems() const { return m_materialItems; }
    QString toleranceText() const { return m_toleranceText; }
    QString statusText() const { return m_statusBarText; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    // The status bar shows the count of the page in view.
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // The page itself takes no keys: the editor of the grid's current cell takes the focus.
    void focusInEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::shared_ptr<PropertyMaskInit> mask() const;
    SearchGridRules::Mask maskFields() const;
    bool loggedIn() const;
    QString text(int number) const;
    void reportError(const QString &procedure, int number, const QString &description);

    // Search
    bool runSearch(qint32 searchMethod, double adjustmentValue);
    bool tidyAndCheck();
    // The editors on the cell the check found at fault, its editor focused.
    void enterFault();
    // The choices of the rows looked up by what they show in the lists as read now; rows whose
    // choice is gone are removed, with one message. False when that left no row with a property.
    bool reassignRowIds();
    // The combo editors over a row show what the row holds, in the lists as filled now.
    void showRowChoicesInEditors();
    void ShowHitList();
    void fillHitRows(int first, int last);
    void fillHitRow(int row);
    void forgetHitRows(int keepFirst, int keepLast);
    void releaseHits();
    void ShowProperties();
    void ActivateHit();
    void EnableControlsMech(bool enabled);
    void showStatus(const QString &text);
    void hitListMouseMove(double y);

    // Grid rows as texts and back
    SearchGridRules::Rows gridRows() const;
    void setGridRows(const SearchGridRules::Rows &rows);
    void deleteCurrentRow();

    // Cell editors
    void HideEntryFieldsMech();
    void SetRowHeightsMech(bool enlargeCurrent);
    void PositionEntryFieldsMech(const SearchGridRules::Mask &fields);
    void setControlWidthMech(const SearchGridRules::Mask &fields);
    void TextIntoControlMech(const SearchGridRules::Mask &fields);
    void TextIntoGridMech(const QString &tag, const QString &value);
    void grdMechSuchen_EnterCell();
    void PosRowMech(int keyCode, int shift, const QString &tag);
    void cboMechSuchen_Click(int n);
    // The check of the property combo when the user leaves it or presses Enter in it. Unless
    // it passed, the key is used up: a refused property (after message 56) leaves the row as it
    // was, the list's first entry removes the row.
    enum class PropertyCheck { Passed, Refused, RowRemoved };
    PropertyCheck cboMechSuchen_Validate(int n, bool enter = false);
    bool propertyEdited() const;
    void SetUnitMech(const QString &unit, int row);
    void txtMechSuchen_GotFocus(int n);
    void txtMechSuchen_LostFocus(int n);
    void txtWorkaroundMech_GotFocus(int n, bool backwards);
    // Shift+Tab in an editor: true when it stood in the row's first column and was handled.
    bool shiftTabBeforeTheRow(QObject *editor);
    // The grid scrolled sideways until the column of the editor with that tag shows whole.
    void showColumn(const QString &tag);
    // A data row with nothing written in it (the ids beside the cells aside).
    bool rowIsEmpty(int row) const;
    // The grid, its editors and the focus traps.
    bool isGridPart(const QWidget *w) const;
    // The focus to the control before the grid (after it) in the tab order.
    void leaveGrid(bool forward);
    QWidget *editorOf(const PropertySearchField &field) const;

    void layoutPage();
    // What each column needs to show its heading and its values whole (twips).
    QList<int> columnNeeds(const SearchGridRules::Mask &fields) const;
    // The columns laid out anew when a value written into `col` no longer fits it.
    void refitColumn(int col);

    QGroupBox *fraMechSuchen;
    FlexGrid *grdMechSuchen;
    QLabel *lblMechLand;
    QComboBox *cboMechLand;
    QPushButton *cmdMechSuchen;
    QPushButton *cmdFuzzySearch;
    QPushButton *cmdMechEintragLoeschen;
    QPushButton *cmdMechListeLoeschen;
    QComboBox *cboMechSuchen[8];
    NumEntry *txtMechSuchen[10];
    QLineEdit *txtWorkaroundMech[2];
    QGroupBox *fraMechErgebnis;
    FlexGrid *grdMechTrefferliste;
    uctlPropertyViewGrid *grdResultDetails;

    CombinationResultBuilderRef m_combinationResultBuilder;
    ApplicationRef m_application;
    ListRef m_objList;
    DialogLanguageRef m_objDialogLanguage;
    QList<QMetaObject::Connection> m_listConnections;
    QList<QMetaObject::Connection> m_languageConnections;

    QString m_statusBarText;
    QString m_toleranceText = QStringLiteral("20");
    std::shared_ptr<PropertySearch> m_propertySearch;
    MaterialItemsPtr m_materialItems;
    // The item shown in each row of the hit list (0-based indexes into m_materialItems).
    std::vector<int> m_hitOrder;
    // Rows of the hit list written since it was last thinned out.
    int m_hitRowsWritten = 0;
    std::unique_ptr<Dictionary> m_savedSelection;
    double m_scale = 1.0;
    int m_lastEnteredRow = 0;
    bool m_settingUp = false;
    bool m_ready = false;
    bool m_scrollGuard = false;
    bool m_searching = false;
    // The cell (row, column) to mend after the check refused the rows, or to go back to after a
    // search without hits.
    std::optional<std::pair<int, int>> m_faultCell;
    // The cell of the editor that had the focus last ("row|col").
    QString m_lastEditorTag;
    // The kind of the last search, for running it again.
    qint32 m_lastMethod = 2;
    double m_lastAdjustment = 0;
};
