#pragma once

#include <functional>

#include <QUndoStack>

#include "platform/TStringGrid.h"

// The undo history of one input grid. Every change made through it is one step that
// Undo takes back and Redo makes again: a typed cell (with the cell rules it set off,
// successive keystrokes in one cell being one step), a paste, a row operation. Only the
// rows a step changed are kept.
class TGridHistory : public QObject
{
    Q_OBJECT

public:
    explicit TGridHistory(TStringGrid& grid, QObject* parent = nullptr);

    QUndoStack& Stack() { return stack; }

    // Runs `change`, which may touch any data cell, as one step named `text`.
    void Record(const QString& text, const std::function<void()>& change);
    // Runs `change`, an edit of cell (col, row) that touches only that row.
    void RecordEdit(int col, int row, const std::function<void()>& change);
    // The grid was filled from elsewhere (a file, a new job): nothing to take back.
    void Clear() { stack.clear(); }

private:
    // Data cells of rows first..last (inclusive), row by row.
    QList<QStringList> Rows(int first, int last) const;

    TStringGrid& grid;
    QUndoStack stack;
};
