#pragma once

#include "platform/widgets/FlexGridData.h"

#include <QAbstractTableModel>

// One of the two parts of a grid as a table model: the fixed (heading) rows, or the rows below
// them. Row i of the body part is grid row fixedRows + i.
class FlexGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Role { BoldRole = Qt::UserRole + 1, PictureAlignmentRole };

    FlexGridModel(FlexGridData &data, bool head, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int gridRow(int modelRow) const { return m_head ? modelRow : modelRow + m_data.fixedRows(); }
    int modelRow(int gridRow) const { return m_head ? gridRow : gridRow - m_data.fixedRows(); }
    bool holds(int gridRow) const;
    // Row count of this part for a grid of `rows` rows with `fixed` heading rows.
    int partCount(int rows, int fixed) const;

    void setEditable(bool editable) { m_editable = editable; }
    void cellsChanged(int firstGridRow, int lastGridRow, int firstCol, int lastCol);
    // Around a change of the grid's row count (fixed rows unchanged).
    void beginRowCount(int oldRows, int newRows);
    void endRowCount();
    void beginInsertAt(int gridRow);
    void beginRemoveAt(int gridRow);
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }
    void endInsertAt() { endInsertRows(); }
    void endRemoveAt() { endRemoveRows(); }

private:
    FlexGridData &m_data;
    bool m_head;
    bool m_editable = false;
    int m_pending = 0;   // 1 insert, 2 remove, 3 reset
};
