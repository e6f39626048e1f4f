#pragma once

#include <QString>

#include "platform/TStringGrid.h"

// Row operations of the input grids. Each works on the grid's current cell, never
// touches column 0 (the row numbers) and never changes the number of rows.

// Pastes the clipboard text at the current cell: lines to consecutive rows, Tab-separated
// fields to the visible columns from the current one rightwards. Lines below the last row
// are dropped; both return how many. No cell rule runs on pasted text.
int TbPasteClipboard(TStringGrid& grid);
int PasteText(TStringGrid& grid, const QString& text);

void TbInsertRow(TStringGrid& grid);   // the last row's texts are lost
void TbMoveRowUp(TStringGrid& grid);   // and follows the row
void TbMoveRowDown(TStringGrid& grid); // and follows the row
void TbDeleteRow(TStringGrid& grid);   // the rows below move up, the last one is emptied
void TbClearRows(TStringGrid& grid);

// Column 5 of every part row before the first one without length, width and count.
void FillGrainColumn(TStringGrid& grid, const QString& value);

// The rules that run whenever the editor changes a cell: a count appears with a size
// ("9999999" sheets, "1" part), a size, price or count that is not a number is emptied.
void RawCellRule(TStringGrid& grid, int col, int row);
void EleCellRule(TStringGrid& grid, int col, int row);

// A decimal number in the user's locale, blanks around it allowed.
bool IsDecimalText(const QString& text);

// The grid's visible columns (width not -1, row numbers included) as a workbook: its
// captions, then its rows down to the first whose visible cells past the row number are
// all empty; the row numbers and the cells of `numberColumns` that hold numbers as number
// cells, the rest as texts. Then "导出完毕!". Throws TWorkbookError when it cannot be written.
void TbExportXls(const TStringGrid& grid, const QString& fileName, const QList<int>& numberColumns = {});
