#pragma once

#include <functional>

#include <QAbstractTableModel>

#include "platform/TStringGrid.h"

// A QTableView's window onto a TStringGrid: view row r is grid row r + 1 (grid row 0 is
// the header), view column c is grid column c. Column 0 (the row numbers) is read-only.
class TStringGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TStringGridModel(TStringGrid& grid, QObject* parent = nullptr);

    TStringGrid& Grid() const { return grid; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The tooltip of a cell (column, grid row), or none.
    void SetToolTips(std::function<QString(int col, int row)> tips) { toolTips = std::move(tips); }

private:
    void GridReset();

    TStringGrid& grid;
    std::function<QString(int, int)> toolTips;
    int rows = 0;
    int cols = 0;
};
