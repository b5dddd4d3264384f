#pragma once

#include "app/browse/DesignationFinder.h"
#include "app/shell/ActivatedMaterial.h"
#include "app/shell/PageTypes.h"
#include "platform/dao/Recordset.h"

#include <QString>
#include <QWidget>

#include <memory>

class FlexGrid;

// The list of designations a host page hands over as a recordset. Every row gets its count at
// once, so the scroll bar reflects the whole result, but cells are read a page at a time as rows
// come into view, and only the page in view is held. List type 0 shows the designation alone; 1 adds the material number of each
// row. The list positions only inside the recordset it was given and reports the highlighted and
// the chosen row as new ActivatedMaterial records.
class uctlMaterialList : public QWidget
{
    Q_OBJECT
public:
    explicit uctlMaterialList(QWidget *parent = nullptr);

    QString UserControlName() const { return objectName(); }
    void setApplication(ApplicationRef application) { m_application = std::move(application); }
    void setStatusBarText(const QString &text) { m_statusBarText = text; }
    QString StatusBarText() const { return m_statusBarText; }
    void setDialogLanguage(DialogLanguageRef language) { m_dialogLanguage = std::move(language); }
    // Borrowed: the list moves its current record freely but never closes it. Setting it shows
    // nothing; the host calls Show.
    void setItems(RecordsetPtr items);
    RecordsetPtr Items() const { return m_items; }
    // Lays the columns out again at once.
    void setListType(qint32 listType);
    qint32 ListType() const { return m_listType; }

    qint32 Count() const;
    qint32 CurrentPos() const;
    void SelectDesignation(const QString &designationCountryId);
    void ClearList();
    void Show();
    void SelectFirstItem();
    // Positions on the first designation beginning with the text (blanks removed); True when found.
    bool Search(const QString &sSearch);

    // Rows read per page: at least 60, and never fewer than the rows in view.
    static int pageSize(int rowsInView) { return rowsInView > MinPageRows ? rowsInView : MinPageRows; }
    static constexpr int MinPageRows = 60;

    FlexGrid *grid() const { return m_grid; }
    // How many pages and rows were read from the recordset since the list was made.
    qint64 pagesRead() const { return m_pagesRead; }
    qint64 rowsRead() const { return m_rowsRead; }

signals:
    void MaterialSelected(const ActivatedMaterial &newMaterial);
    void MaterialHighlited(const ActivatedMaterial &newMaterial);
    void DisplayStatusBarText(const QString &sStatusBarText);
    void HideToolTip();
    void DisplayToolTip(const QString &sTooltip, int Y2);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    enum Column { ColDesignation = 0, ColMaterialNo = 1, ColSteel = 2, ColDesignationId = 3, ColOccurrence = 4,
                  ColKind = 5, ColumnCount = 6 };

    void setUpColumns();
    void setColumnWidths(int materialNoMargin);
    void DisplayItems(int firstRow);
    void fillRow(const Recordset &rec, qint32 row);
    // Gives back the rows first..end-1 of the page held before.
    void forgetRows(int first, int end);
    void resolveColumns();
    ActivatedMaterial currentMaterial();
    void moveTo(int row);
    QString text(int number) const;
    void report(const QString &procedure, int number, const QString &description);
    void onMouseMove(double y);

    FlexGrid *m_grid;
    ApplicationRef m_application;
    DialogLanguageRef m_dialogLanguage;
    RecordsetPtr m_items;
    QString m_statusBarText;
    qint32 m_listType = 0;
    double m_scale = 1.0;
    int m_materialNoMargin = 0;
    int m_widestMaterialNo = 0;       // twips: the widest number shown since the list came
    bool m_filling = false;
    // The list shown is still being read: its reader goes on once the first page is drawn.
    bool m_readOnWhenDrawn = false;
    qint64 m_pagesRead = 0;
    qint64 m_rowsRead = 0;
    // The rows of the page drawn last (first, one past the last); -1 before any.
    int m_pageFirst = -1;
    int m_pageEnd = -1;
    // Column numbers of the recordset, looked up once per recordset.
    int m_fDesignation = -1;
    int m_fSearch = -1;
    std::unique_ptr<DesignationFinder::Finder> m_finder;   // made on the first positioning in a list
    int m_fSteel = -1;
    int m_fDesignationId = -1;
    int m_fOccurrence = -1;
    int m_fKind = -1;
    int m_fCountry = -1;
};
