#pragma once

#include "optimizer/UnitD2Rect.h"
#include "platform/TStringGrid.h"

// Rows that did not fit their grid.
struct TRowsLeftOut
{
    qsizetype sheets = 0;
    qsizetype parts = 0;
};

// Writes a job into the data rows of the two grids as a user would type it (numbers with
// the locale's decimal separator), for the business layer to read back; the grids are
// emptied first. Rows beyond a grid's last row are left out and counted.
TRowsLeftOut FillGrids(TStringGrid& sheets, TStringGrid& parts, const TD2RRawArr& raws,
                       const TD2REleArr& eles);
// The same for one grid: the rows left out.
qsizetype FillSheetRows(TStringGrid& sheets, const TD2RRawArr& raws);
qsizetype FillPartRows(TStringGrid& parts, const TD2REleArr& eles);

// Whether a data cell of the grid holds anything.
bool HoldsData(const TStringGrid& grid);
