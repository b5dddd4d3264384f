#pragma once

#include "app/browse/PropertyViewRows.h"
#include "app/shell/PageTypes.h"

#include <QWidget>

class FlexGrid;

// The read-only grid of property values: each PropertyBag shown becomes a block of rows (type,
// standard and title, a headline row, the values grouped by form, condition and property name,
// then the bag's footnotes). The rows come from PropertyViewRows; this control writes them into
// its grid, sizes rows and columns and keeps the filler column at the width left over.
//
// How to use: set the DialogLanguage (headline texts), call Init, then ShowProperties once per
// bag to stack the bags; ShowScrollBar after filling. ShowValueInMergedRow writes a one-line
// message of the host across a row (row 0 after Init). MouseMove comes from the grid unchanged.
class uctlPropertyViewGrid : public QWidget
{
    Q_OBJECT
public:
    explicit uctlPropertyViewGrid(QWidget *parent = nullptr);

    void setDialogLanguage(DialogLanguageRef language);
    void SetHelpContextId(int id);
    // One empty row of 12 columns, merged rows allowed, vertical scroll bar only.
    void Init();
    // Appends the bag's block below the rows already in the grid.
    void ShowProperties(const PropertyBag &bag);
    // Colours are OLE colour values. The row must exist.
    void ShowValueInMergedRow(const QString &text, int row, bool bold = false, quint32 foreColor = 0,
                              quint32 backColor = 0xFFFFFF);
    void AddFootnoteAtBottom(const QString &sSymbol, const QString &sFootnote);
    // Both scroll bars once the columns no longer fit; never back.
    void ShowScrollBar();

    FlexGrid *grid() const { return grdProperties; }
    // The headline texts the rows are built with, in the language set.
    PropertyViewRows::Texts texts() const;

signals:
    void MouseMove(int button, int shift, double x, double y);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void writeRow(int gridRow, const PropertyViewRows::Row &row);
    void fitMergedRow(int row);
    void SetColumnWidths();
    // The width a merged text may take before it wraps, in pixels.
    int mergedTextWidth() const;

    FlexGrid *grdProperties;
    DialogLanguageRef m_objDialogLanguage;
};
