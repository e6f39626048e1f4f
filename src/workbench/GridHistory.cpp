/*
 * Keeps an undo history of a grid's data cells, where column 0 and row 0 are not recorded. Record
 * and RecordEdit copy the affected rows, run the change, compare, and push a TRowsCommand that
 * holds only the rows that differ, with their cells before and after. QUndoStack::push calls redo
 * at once, so the command's first redo is skipped because the change is already made. Undo and
 * later redos write one side back. Typing steps carry their cell, and QUndoStack merges
 * consecutive ones in the same cell into one step.
 */
#include "workbench/GridHistory.h"

#include <QPoint>

namespace {

struct TRowChange
{
    int row;
    QStringList before;
    QStringList after;
};

// The rows one step changed, with their cells before and after it.
class TRowsCommand final : public QUndoCommand
{
public:
    // cell: the edited cell of a typing step (merged with the next keystrokes in it), or
    // (-1, -1) for any other step.
    TRowsCommand(TStringGrid& grid, const QString& text, std::vector<TRowChange> changes, QPoint cell)
        : QUndoCommand(text), grid(grid), changes(std::move(changes)), cell(cell)
    {}

    // QUndoStack never tries to merge a command whose id is -1. All typing steps share id 1, so
    // mergeWith then decides by the cell.
    int id() const override { return cell.x() < 0 ? -1 : 1; }

    bool mergeWith(const QUndoCommand* other) override
    {
        // The cast holds because this stack only receives TRowsCommand objects, pushed by
        // TGridHistory.
        const auto* next = static_cast<const TRowsCommand*>(other);
        if (next->cell != cell)
            return false;
        // A typing step covers one row, because RecordEdit compares a single row, so only the
        // front entry is merged. It keeps the first keystroke's before and takes the latest after,
        // so one undo restores the text from before the typing began.
        changes.front().after = next->changes.front().after;
        return true;
    }

    void undo() override { Apply(&TRowChange::before); }

    void redo() override
    {
        // pushed is true only for the redo that push makes, so every later redo writes the after
        // cells.
        if (std::exchange(pushed, false))
            return; // the change is made already when the step is recorded
        Apply(&TRowChange::after);
    }

private:
    // side is a pointer to member that selects before or after. The cells go from column 1 because
    // Rows leaves out column 0.
    void Apply(QStringList TRowChange::*side)
    {
        TStringGrid::TUpdateBlock block(grid);
        for (const TRowChange& change : changes) {
            const QStringList& cells = change.*side;
            for (qsizetype c = 0; c < cells.size(); ++c)
                grid.SetCell(static_cast<int>(c + 1), change.row, cells[c]);
        }
    }

    TStringGrid& grid;
    std::vector<TRowChange> changes;
    const QPoint cell;
    bool pushed = true;
};

// Pairs the snapshots by index, with index i standing for grid row first + i. For example, with
// first 1 and indexes 1 and 2 differing, rows 2 and 3 are kept. Rows beyond the shorter list are
// ignored.
std::vector<TRowChange> Changes(int first, const QList<QStringList>& before, const QList<QStringList>& after)
{
    std::vector<TRowChange> changes;
    for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i) {
        if (before[i] != after[i])
            changes.push_back(TRowChange{first + static_cast<int>(i), before[i], after[i]});
    }
    return changes;
}

} // namespace

TGridHistory::TGridHistory(TStringGrid& grid, QObject* parent) : QObject(parent), grid(grid)
{
    // Past 100 steps QUndoStack drops the oldest ones. The limit is set here while the stack is
    // still empty.
    stack.setUndoLimit(100);
}

// When last < first the result is empty, and the reserve is clamped to 0 so it never receives a
// negative count.
QList<QStringList> TGridHistory::Rows(int first, int last) const
{
    QList<QStringList> rows;
    rows.reserve(std::max(last - first + 1, 0));
    for (int r = first; r <= last; ++r) {
        QStringList cells;
        cells.reserve(grid.ColCount() - 1);
        for (int c = 1; c < grid.ColCount(); ++c)
            cells << grid.Cell(c, r);
        rows << cells;
    }
    return rows;
}

void TGridHistory::Record(const QString& text, const std::function<void()>& change)
{
    // Row 0 is the header. Both snapshots use this same last row, so rows beyond it are never
    // compared.
    const int last = grid.RowCount() - 1;
    const QList<QStringList> before = Rows(1, last);
    change();
    std::vector<TRowChange> changes = Changes(1, before, Rows(1, last));
    // A change that leaves every data cell as it was pushes no step.
    if (!changes.empty())
        stack.push(new TRowsCommand(grid, text, std::move(changes), QPoint(-1, -1)));
}

void TGridHistory::RecordEdit(int col, int row, const std::function<void()>& change)
{
    // Only the edited row is compared, so the cell rules run inside change are recorded only for
    // the cells they touch in that row.
    const QList<QStringList> before = Rows(row, row);
    change();
    std::vector<TRowChange> changes = Changes(row, before, Rows(row, row));
    // A cell at column 0 or more gives the step id 1, so it merges with the next keystroke in the
    // same cell.
    if (!changes.empty())
        stack.push(new TRowsCommand(grid, tr("输入"), std::move(changes), QPoint(col, row)));
}
