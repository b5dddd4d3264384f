#include "platform/widgets/FlexGridModel.h"

#include <QLocale>

FlexGridModel::FlexGridModel(FlexGridData &data, bool head, QObject *parent)
    : QAbstractTableModel(parent), m_data(data), m_head(head)
{
}

int FlexGridModel::partCount(int rows, int fixed) const
{
    return m_head ? std::min(rows, fixed) : std::max(0, rows - fixed);
}

int FlexGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : partCount(m_data.rowCount(), m_data.fixedRows());
}

int FlexGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_data.colCount();
}

bool FlexGridModel::holds(int gridRow) const
{
    const int fixed = m_data.fixedRows();
    return m_head ? gridRow >= 0 && gridRow < fixed && gridRow < m_data.rowCount()
                  : gridRow >= fixed && gridRow < m_data.rowCount();
}

QVariant FlexGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int r = gridRow(index.row());
    const int c = index.column();
    const FlexCellStyle *st = m_data.style(r, c);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        QString t = m_data.text(r, c);
        if (role == Qt::DisplayRole && t.contains(QLatin1Char('\r'))) {
            t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        }
        return t;
    }
    case Qt::TextAlignmentRole: {
        int code = st && st->alignment >= 0 ? st->alignment : m_data.column(c).alignment;
        if (code == flexAlignGeneral) {
            bool number = false;
            QLocale().toDouble(m_data.text(r, c).trimmed(), &number);
            return QVariant::fromValue(number ? Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter)
                                              : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        }
        return QVariant::fromValue(flexToQtAlignment(code));
    }
    case Qt::BackgroundRole:
        return st && st->back.isValid() ? QVariant(st->back) : QVariant();
    case Qt::ForegroundRole:
        return st && st->fore.isValid() ? QVariant(st->fore) : QVariant();
    case BoldRole:
        return st ? int(st->bold) : -1;
    case Qt::DecorationRole:
        return st && !st->picture.isNull() ? QVariant(st->picture) : QVariant();
    case PictureAlignmentRole:
        return st ? st->pictureAlignment : int(flexAlignCenterCenter);
    default:
        return QVariant();
    }
}

bool FlexGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    m_data.setText(gridRow(index.row()), index.column(), value.toString());
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_editable && !m_head && index.isValid())
        f |= Qt::ItemIsEditable;
    return f;
}

void FlexGridModel::cellsChanged(int firstGridRow, int lastGridRow, int firstCol, int lastCol)
{
    const int n = rowCount();
    int a = std::max(0, modelRow(firstGridRow));
    int b = std::min(n - 1, modelRow(lastGridRow));
    if (a > b || firstCol > lastCol || m_data.colCount() == 0)
        return;
    emit dataChanged(index(a, std::max(0, firstCol)), index(b, std::min(m_data.colCount() - 1, lastCol)));
}

void FlexGridModel::beginRowCount(int oldRows, int newRows)
{
    const int fixed = m_data.fixedRows();
    const int before = partCount(oldRows, fixed);
    const int after = partCount(newRows, fixed);
    m_pending = 0;
    if (before == 0 && after > 0) {
        // Filling an empty part: a reset lets the views size their row headers once instead of
        // inserting every row into them, which costs twice as long on a list of a million rows.
        beginResetModel();
        m_pending = 3;
    } else if (after > before) {
        beginInsertRows(QModelIndex(), before, after - 1);
        m_pending = 1;
    } else if (after < before) {
        beginRemoveRows(QModelIndex(), after, before - 1);
        m_pending = 2;
    }
}

void FlexGridModel::endRowCount()
{
    if (m_pending == 1)
        endInsertRows();
    else if (m_pending == 2)
        endRemoveRows();
    else if (m_pending == 3)
        endResetModel();
    m_pending = 0;
}

void FlexGridModel::beginInsertAt(int gridRow)
{
    const int r = modelRow(gridRow);
    beginInsertRows(QModelIndex(), r, r);
}

void FlexGridModel::beginRemoveAt(int gridRow)
{
    const int r = modelRow(gridRow);
    beginRemoveRows(QModelIndex(), r, r);
}
