/*
 * Shows a TStringGrid in Qt views, with grid row 0 as the horizontal header and every other grid
 * row shown one view row lower. Row and column counts are cached. The grid's CellChanged signal
 * becomes a header or cell update. Its Reset signal becomes a full model reset only when the
 * grid's shape no longer matches the cache.
 */
#include "platform/gui/StringGridModel.h"

#include <QBrush>
#include <QPalette>

TStringGridModel::TStringGridModel(TStringGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid(grid), rows(grid.RowCount() - 1), cols(grid.ColCount())
{
    connect(&grid, &TStringGrid::CellChanged, this, [this](int col, int row) {
        if (row == 0) {
            emit headerDataChanged(Qt::Horizontal, col, col);
        } else {
            // Grid row 3 is view row 2.
            const QModelIndex cell = index(row - 1, col);
            emit dataChanged(cell, cell);
        }
    });
    connect(&grid, &TStringGrid::Reset, this, &TStringGridModel::GridReset);
}

void TStringGridModel::GridReset()
{
    if (grid.RowCount() - 1 != rows || grid.ColCount() != cols) {
        // The cached counts change only between beginResetModel and endResetModel, so views see
        // the new shape only once the reset has begun.
        beginResetModel();
        // Clamped so a grid with no rows at all gives 0 view rows, not -1.
        rows = std::max(grid.RowCount() - 1, 0);
        cols = grid.ColCount();
        endResetModel();
        return;
    }
    // same shape: keep the view's current cell and open editor
    if (rows > 0 && cols > 0)
        emit dataChanged(index(0, 0), index(rows - 1, cols - 1));
    // Sent in every same-shape reset so header text is reread; with no columns the range is 0 to
    // 0.
    emit headerDataChanged(Qt::Horizontal, 0, std::max(cols - 1, 0));
}

int TStringGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows;
}

int TStringGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols;
}

QVariant TStringGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return grid.Cell(index.column(), index.row() + 1);
    if (role == Qt::BackgroundRole && index.column() == 0)
        return QPalette().brush(QPalette::Button);
    if (role == Qt::TextAlignmentRole && index.column() == 0)
        return int(Qt::AlignCenter);
    if (role == Qt::ToolTipRole && toolTips) {
        const QString tip = toolTips(index.column(), index.row() + 1);
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    return QVariant();
}

bool TStringGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only EditRole writes, and never into column 0; the row is shifted by one to address the
    // grid.
    if (!index.isValid() || role != Qt::EditRole || index.column() == 0)
        return false;
    grid.SetCell(index.column(), index.row() + 1, value.toString());
    return true;
}

QVariant TStringGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return grid.Cell(section, 0);
    // Vertical headers count from 1: view row 0 is labelled 1.
    return section + 1;
}

Qt::ItemFlags TStringGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}
