#pragma once

#include "spreadsheet/Worksheet.h"

// Saves the worksheet as a workbook: an Office Open XML workbook for a name ending in
// ".xlsx", else a legacy .xls workbook (BIFF8). The file is written beside its place and
// takes it only when complete; a failure leaves what was there.
void SaveWorkbook(const TWorksheet& sheet, const QString& fileName);

// The file filters of a save dialog: the one given first, then the other format.
QString WorkbookFilter(const QString& xlsFilter);
