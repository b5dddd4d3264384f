#pragma once

#include "app/composition/AnalysisFile.h"
#include "app/composition/CompositionRows.h"
#include "app/shell/PageTypes.h"
#include "platform/widgets/ImageList.h"

#include <QWidget>

#include <array>
#include <memory>

struct ChemicalCompostion;
class Elements;
class FlexGrid;
class ImageCombo;
class NumEntry;
class QComboBox;
class QLineEdit;

// The composition entry grid: one row per element with its range or single value, two tolerances
// and, in the advanced mode, the search method. The grid is never edited in place: the editors
// stand over the current row, and every edit goes through CompositionRows into the row it names.
// Enter moves down (Shift+Enter up), Tab along the row and on to the next row; Tab from the end
// of an empty last row leaves the grid.
class uctlCompositionGrid : public QWidget
{
    Q_OBJECT
public:
    explicit uctlCompositionGrid(QWidget *parent = nullptr);
    ~uctlCompositionGrid() override;

    QString UserControlName() const { return objectName(); }
    void setIsAdvanced(bool advanced);
    bool IsAdvanced() const { return m_advanced; }
    // Rows of the grid, the heading row included.
    int Count() const;
    void setList(ListRef list);
    void setDialogLanguage(DialogLanguageRef language);
    // The element list as the catalogue delivers it (also called by setList's event).
    void setElements(const std::shared_ptr<Elements> &elements);

    void AddEmptyRow();
    void Clear();
    // Drops empty rows and checks the rest; false after a message.
    bool isValid();
    void RemoveActiveRow();
    bool ValidateRows();
    // The analysis of a material as query rows (every row "outside").
    void ShowComposition(const ChemicalCompostion &composition);
    CompositionSearchItemsPtr GetCompositionSearchItems() const;
    // Takes the focused editor's value first; false after a message (nothing written then).
    bool WriteFile(const QString &file, const QString &line2, const QString &line3, const QString &line4);
    // The rows of a file that parsed whole.
    void ReadFile(const QList<AnalysisFile::Line> &lines);
    // The catalogue's elements as the grid offers them (empty before they came).
    const QList<CompositionRows::KnownElement> &knownElements() const { return m_known; }
    void ChangeElementEntry();

    const CompositionRows::Rows &rows() const { return m_rows; }
    FlexGrid *grid() const { return grdSearch; }
    // The editors, for the page's layout and for tests.
    QComboBox *elementCombo() const { return cboElement; }
    QLineEdit *elementText() const { return txtElement; }
    NumEntry *item(int i) const { return txtItem[size_t(i)]; }
    ImageCombo *methodCombo() const { return cboSearchMethod; }
    // Grid row (1-based data rows) and column the editors stand on.
    int currentRow() const { return m_row; }
    int currentCol() const { return m_col; }
    void moveTo(int row, int col);
    // After isValid refused the rows: the editors stand on the cell at fault (the minimum of a
    // row whose range is reversed, the first element cell of an empty query) and it has the focus.
    void showFault();

signals:
    void Change();

protected:
    void resizeEvent(QResizeEvent *event) override;
    // The editors stand over the current row whenever the grid is in view.
    void showEvent(QShowEvent *event) override;
    // The grid stands in the page's tab order: Tab from the control before it (Shift+Tab from
    // the one after it) brings the editors back, on the current row, and focuses its first (last)
    // cell; Shift+Tab out of the first cell passes the grid by.
    void focusInEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setColumnWidths();
    void translate();
    QString methodName(const QString &method) const;
    void refresh();
    void refreshRow(int gridRow);
    void ShowRow(bool focus);
    void hideEditors();
    void loadEditors();
    QWidget *editorOf(int col) const;
    void writeItem(int index);
    void applyExclusion(int index);
    // Whether the element editor shows another element than its row holds.
    bool elementEdited() const;
    // Checks an edited element and writes it into its row. Unless it passed, the editors stay
    // where they are: a refused element (after a message) leaves the row as it was, the list's
    // first entry removes the row.
    enum class ElementCheck { Passed, Refused, RowRemoved };
    ElementCheck commitElement();
    ElementCheck checkElementCombo();
    ElementCheck checkElementText();
    void loadElementEditors();
    int columnOf(const QObject *editor) const;
    void writeMethod();
    void PosRow(int fromCol, bool enter, bool back);
    int lastVisibleCol() const;
    CompositionRows::Row &rowAt(int gridRow);
    QString text(int number) const;
    bool directInput() const;

    FlexGrid *grdSearch;
    QComboBox *cboElement;
    QLineEdit *txtElement;
    std::array<NumEntry *, 5> txtItem{};
    ImageCombo *cboSearchMethod;
    ImageList ImageList1;

    ListRef m_list;
    DialogLanguageRef m_language;
    QList<CompositionRows::KnownElement> m_known;
    CompositionRows::Rows m_rows;
    bool m_advanced = false;
    int m_row = 1;
    int m_col = 1;
    bool m_loading = false;        // editors are being filled from the row: nothing is written back
    bool m_suppressChange = false;
    bool m_placing = false;
    bool m_leavingBackwards = false;   // Shift+Tab out of the first cell: the grid itself is passed by
    // The cell isValid found at fault (grid row, column); row 0 for none.
    int m_faultRow = 0;
    int m_faultCol = 0;
};
