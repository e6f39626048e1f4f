#pragma once

#include <map>
#include <stdexcept>

#include <QString>

// A workbook of one worksheet as the exports write it: cells addressed by row and column
// from 1, each a text or a number.
class TWorksheet
{
public:
    struct TCell
    {
        bool number = false;
        QString text;
        double value = 0;
    };

    // Characters a sheet name may not hold ([ ] : * ? / \) become their full-width forms,
    // so "[Tarvek]报表" reads the same and opens without a repair in every program.
    explicit TWorksheet(const QString& name);

    // An empty text leaves the cell empty (some readers refuse a text cell of no characters).
    void SetText(int row, int col, const QString& text)
    {
        if (text.isEmpty())
            cells.erase({row, col});
        else
            cells[{row, col}] = TCell{false, text, 0};
    }
    void SetNumber(int row, int col, double value) { cells[{row, col}] = TCell{true, QString(), value}; }

    const QString& Name() const { return name; }
    // By row, then column.
    const std::map<std::pair<int, int>, TCell>& Cells() const { return cells; }

private:
    QString name;
    std::map<std::pair<int, int>, TCell> cells;
};

// A workbook that cannot be written: one message naming the file and the reason.
class TWorkbookError : public std::runtime_error
{
public:
    explicit TWorkbookError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
