/*
 * Keeps the texts in a row-major vector, with one width per column and a current cell, and turns
 * each change into signals. Changed emits Reset or CellChanged unless a TUpdateBlock is open; in
 * that case it only marks a pending change, which the outermost block's destructor reports as one
 * Reset. Width and current-cell changes signal directly, even inside a block.
 */
#include "platform/TStringGrid.h"

#include <algorithm>

namespace {
constexpr int DefaultColWidth = 64;
}

TStringGrid::TStringGrid(int colCount, int rowCount, QObject* parent) : QObject(parent)
{
    Resize(colCount, rowCount);
}

void TStringGrid::Resize(int cols, int rows)
{
    cols = std::max(cols, 0);
    rows = std::max(rows, 0);
    // A fresh vector is filled by moving the overlap, because a new column count shifts every
    // row's offset: cell (2,1) sits at 6 with 4 columns but at 5 with 3.
    std::vector<QString> next(static_cast<size_t>(cols) * static_cast<size_t>(rows));
    const int keepCols = std::min(cols, colCount);
    const int keepRows = std::min(rows, rowCount);
    for (int r = 0; r < keepRows; ++r) {
        for (int c = 0; c < keepCols; ++c)
            next[size_t(r) * size_t(cols) + size_t(c)] =
                std::move(cells[size_t(r) * size_t(colCount) + size_t(c)]);
    }
    cells = std::move(next);
    // New columns get the default width, and the columns that remain keep theirs.
    widths.resize(static_cast<size_t>(cols), DefaultColWidth);
    colCount = cols;
    rowCount = rows;
    // The current cell is clamped into the new size, falling to 0 when the grid is empty.
    currentCol = std::clamp(currentCol, 0, std::max(cols - 1, 0));
    currentRow = std::clamp(currentRow, 0, std::max(rows - 1, 0));
    Changed(-1, -1);
}

void TStringGrid::SetRowCount(int count)
{
    if (count != rowCount)
        Resize(colCount, count);
}

QString TStringGrid::Cell(int col, int row) const
{
    if (col < 0 || row < 0 || col >= colCount || row >= rowCount)
        return QString();
    return cells[size_t(row) * size_t(colCount) + size_t(col)];
}

void TStringGrid::SetCell(int col, int row, const QString& text)
{
    if (col < 0 || row < 0 || col >= colCount || row >= rowCount)
        return;
    QString& cell = cells[size_t(row) * size_t(colCount) + size_t(col)];
    // Writing the same text again emits nothing.
    if (cell == text)
        return;
    cell = text;
    Changed(col, row);
}

int TStringGrid::ColWidth(int col) const
{
    return col >= 0 && col < colCount ? widths[size_t(col)] : 0;
}

void TStringGrid::SetColWidth(int col, int width)
{
    if (col < 0 || col >= colCount || widths[size_t(col)] == width)
        return;
    widths[size_t(col)] = width;
    emit ColWidthChanged(col);
}

void TStringGrid::SetCol(int col)
{
    col = std::clamp(col, 0, std::max(colCount - 1, 0));
    if (col == currentCol)
        return;
    currentCol = col;
    emit CurrentChanged(currentCol, currentRow);
}

void TStringGrid::SetRow(int row)
{
    row = std::clamp(row, 0, std::max(rowCount - 1, 0));
    if (row == currentRow)
        return;
    currentRow = row;
    emit CurrentChanged(currentCol, currentRow);
}

void TStringGrid::Changed(int col, int row)
{
    if (updateDepth > 0) {
        changedInUpdate = true;
        return;
    }
    if (col < 0)
        emit Reset();
    else
        emit CellChanged(col, row);
}

TStringGrid::TUpdateBlock::TUpdateBlock(TStringGrid& grid) : grid(grid)
{
    ++grid.updateDepth;
}

TStringGrid::TUpdateBlock::~TUpdateBlock()
{
    // Only the outermost block reports, and only when something changed inside it.
    if (--grid.updateDepth == 0 && grid.changedInUpdate) {
        grid.changedInUpdate = false;
        emit grid.Reset();
    }
}
