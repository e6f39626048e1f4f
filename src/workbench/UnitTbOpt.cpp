/*
 * Row operations, cell rules and the workbook export for the string grids that hold the sheet and
 * part lists. Every helper leaves column 0 alone and treats row 0 as the caption row, so data rows
 * run from 1 to RowCount() - 1. The row commands act on the grid's current cell through Row() and
 * Col(). The number of rows never changes, so inserting pushes the last row's texts out and
 * deleting empties the last row. Bulk edits write their cells while a TStringGrid::TUpdateBlock is
 * alive.
 */
#include "workbench/UnitTbOpt.h"

#include <algorithm>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>

#include "platform/TDialogs.h"
#include "results/ResultSheets.h"
#include "store/UnitBLL.h"

namespace {

// Copies columns 1 onwards only, so the row number in column 0 stays with its position.
void CopyRow(TStringGrid& grid, int from, int to)
{
    for (int c = 1; c < grid.ColCount(); ++c)
        grid.SetCell(c, to, grid.Cell(c, from));
}

void EmptyRow(TStringGrid& grid, int row)
{
    for (int c = 1; c < grid.ColCount(); ++c)
        grid.SetCell(c, row, QString());
}

void SwapRows(TStringGrid& grid, int a, int b)
{
    for (int c = 1; c < grid.ColCount(); ++c) {
        const QString text = grid.Cell(c, a);
        grid.SetCell(c, a, grid.Cell(c, b));
        grid.SetCell(c, b, text);
    }
}

// Row 0 holds captions, so on a grid of 11 rows the data rows are 1 to 10.
int LastRow(const TStringGrid& grid)
{
    return grid.RowCount() - 1;
}

} // namespace

int TbPasteClipboard(TStringGrid& grid)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // With no clipboard object nothing is pasted and no lines count as dropped.
    return clipboard ? PasteText(grid, clipboard->text()) : 0;
}

int PasteText(TStringGrid& grid, const QString& text)
{
    // An empty text, or a current cell in the row-number column, pastes nothing.
    if (text.isEmpty() || grid.Col() < 1)
        return 0;
    // Lines end with CR LF (spreadsheets on Windows) or a lone LF or CR (elsewhere).
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineBreak);
    // "a\tb\n" splits into "a\tb" and "", and the empty tail is dropped. A lone "\n" leaves one
    // empty line, which still writes an empty text into the current cell.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast(); // the break after the last line ends it; it starts no line
    TStringGrid::TUpdateBlock block(grid);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int row = grid.Row() + static_cast<int>(i);
        // Returns how many lines are left unpasted. For example, 3 lines starting one row above
        // the last row fill 2 rows, and the third line gives 3 - 2 = 1.
        if (row > LastRow(grid))
            return static_cast<int>(lines.size() - i);
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        qsizetype field = 0;
        for (int col = grid.Col(); col < grid.ColCount() && field < fields.size(); ++col) {
            // Hidden columns (width -1) are skipped without using up a field, so fields land only
            // in visible columns. Extra fields are dropped, and cells past the last field keep
            // their texts.
            if (grid.ColWidth(col) == -1)
                continue;
            grid.SetCell(col, row, fields[field++]);
        }
    }
    return 0;
}

void TbInsertRow(TStringGrid& grid)
{
    TStringGrid::TUpdateBlock block(grid);
    // Walks from the bottom up so each row is copied before it is overwritten.
    for (int r = LastRow(grid); r > grid.Row(); --r)
        CopyRow(grid, r - 1, r);
    EmptyRow(grid, grid.Row());
}

void TbMoveRowUp(TStringGrid& grid)
{
    if (grid.Row() <= 1)
        return;
    SwapRows(grid, grid.Row(), grid.Row() - 1);
    grid.SetRow(grid.Row() - 1);
}

void TbMoveRowDown(TStringGrid& grid)
{
    // Refuses the last row, which has nothing below it, and the caption row.
    if (grid.Row() >= LastRow(grid) || grid.Row() < 1)
        return;
    SwapRows(grid, grid.Row(), grid.Row() + 1);
    grid.SetRow(grid.Row() + 1);
}

void TbDeleteRow(TStringGrid& grid)
{
    if (grid.Row() < 1)
        return;
    TStringGrid::TUpdateBlock block(grid);
    // Top-down order, so each row takes the texts of the one below before that row is overwritten
    // in turn.
    for (int r = grid.Row(); r < LastRow(grid); ++r)
        CopyRow(grid, r + 1, r);
    EmptyRow(grid, LastRow(grid));
}

void TbClearRows(TStringGrid& grid)
{
    TStringGrid::TUpdateBlock block(grid);
    for (int r = 1; r <= LastRow(grid); ++r)
        EmptyRow(grid, r);
}

void FillGrainColumn(TStringGrid& grid, const QString& value)
{
    TStringGrid::TUpdateBlock block(grid);
    for (int r = 1; r <= LastRow(grid); ++r) {
        // Stops at the first row whose columns 2, 3 and 4 are all empty, so rows further down keep
        // column 5 even if they hold data.
        if (grid.Cell(2, r).isEmpty() && grid.Cell(3, r).isEmpty() && grid.Cell(4, r).isEmpty())
            break;
        grid.SetCell(5, r, value);
    }
}

bool IsDecimalText(const QString& text)
{
    QLocale locale;
    // Grouped digits are refused, so in an English locale "1.5" passes and "1,500" does not. An
    // empty or blank text also fails.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    locale.toDouble(text.trimmed(), &ok);
    return ok;
}

void RawCellRule(TStringGrid& grid, int col, int row)
{
    // Clearing a cell triggers no rule.
    if (grid.Cell(col, row).isEmpty())
        return;
    // The count is filled before the number check below runs.
    if ((!grid.Cell(3, row).isEmpty() || !grid.Cell(4, row).isEmpty()) && grid.Cell(6, row).isEmpty())
        grid.SetCell(6, row, QStringLiteral("9999999"));
    if ((col == 3 || col == 4 || col == 5 || col == 6) && !IsDecimalText(grid.Cell(col, row)))
        grid.SetCell(col, row, QString());
}

void EleCellRule(TStringGrid& grid, int col, int row)
{
    if (grid.Cell(col, row).isEmpty())
        return;
    if ((!grid.Cell(2, row).isEmpty() || !grid.Cell(3, row).isEmpty()) && grid.Cell(4, row).isEmpty() &&
        col != 4)
        grid.SetCell(4, row, QStringLiteral("1"));
    // A part count the user typed is never overwritten; only an empty one gets "1".
    if ((col == 2 || col == 3 || col == 4) && !IsDecimalText(grid.Cell(col, row)))
        grid.SetCell(col, row, QString());
}

void TbExportXls(const TStringGrid& grid, const QString& fileName, const QList<int>& numberColumns)
{
    QList<int> shown;
    // Column 0 is included when it is visible, so the row numbers are exported as the first
    // workbook column.
    for (int c = 0; c < grid.ColCount(); ++c) {
        if (grid.ColWidth(c) != -1)
            shown.append(c);
    }
    // A row counts as empty when every visible cell except column 0 is empty; the row number alone
    // does not make it data.
    const auto emptyRow = [&](int row) {
        return std::all_of(shown.begin(), shown.end(),
                           [&](int c) { return c == 0 || grid.Cell(c, row).isEmpty(); });
    };
    TWorksheet sheet(ReportSheetName());
    int sheetRow = 1;
    for (int row = 0; row < grid.RowCount(); ++row) {
        // Export stops at the first empty row, so data rows below a gap are not written.
        if (row > 0 && emptyRow(row))
            break;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const QString text = grid.Cell(shown[i], row);
            // Row 0 is always written as text. In the other rows a cell becomes a number only when
            // it parses with LocaleNumber; anything else stays text.
            const std::optional<double> number =
                row > 0 && (shown[i] == 0 || numberColumns.contains(shown[i])) ? LocaleNumber(text.trimmed())
                                                                               : std::nullopt;
            if (number)
                sheet.SetNumber(sheetRow, static_cast<int>(i + 1), *number);
            else
                sheet.SetText(sheetRow, static_cast<int>(i + 1), text);
        }
        ++sheetRow;
    }
    SaveWorkbook(sheet, fileName);
    // Shown only after SaveWorkbook returns; when it throws, no message appears.
    Dialogs().MessageBox(QCoreApplication::translate("TbOpt", "提示"),
                         QCoreApplication::translate("TbOpt", "导出完毕!"));
}
