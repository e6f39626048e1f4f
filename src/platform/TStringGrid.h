#pragma once

#include <vector>

#include <QObject>
#include <QString>

// A grid of texts addressed as Cell(column, row); row 0 is the header. Column widths
// are pixels, -1 hides a column. Views watch the signals; bulk changes made inside an
// TUpdateBlock are announced once, as a reset.
class TStringGrid : public QObject
{
    Q_OBJECT

public:
    explicit TStringGrid(int colCount = 1, int rowCount = 1, QObject* parent = nullptr);

    int ColCount() const { return colCount; }
    int RowCount() const { return rowCount; }
    void SetRowCount(int count); // keeps the texts of the rows that remain

    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text); // outside the grid: ignored

    int ColWidth(int col) const;
    void SetColWidth(int col, int width);

    int Col() const { return currentCol; }
    int Row() const { return currentRow; }
    void SetCol(int col);
    void SetRow(int row);

    class TUpdateBlock
    {
    public:
        explicit TUpdateBlock(TStringGrid& grid);
        ~TUpdateBlock();
        TUpdateBlock(const TUpdateBlock&) = delete;
        TUpdateBlock& operator=(const TUpdateBlock&) = delete;

    private:
        TStringGrid& grid;
    };

signals:
    void CellChanged(int col, int row);
    void Reset(); // sizes or many cells changed
    void ColWidthChanged(int col);
    void CurrentChanged(int col, int row);

private:
    void Resize(int cols, int rows);
    void Changed(int col, int row);

    int colCount = 0;
    int rowCount = 0;
    std::vector<QString> cells; // row-major
    std::vector<int> widths;
    int currentCol = 0;
    int currentRow = 0;
    int updateDepth = 0;
    bool changedInUpdate = false;
};
