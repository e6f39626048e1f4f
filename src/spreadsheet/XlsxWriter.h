#pragma once

#include "spreadsheet/Workbook.h"

// An Office Open XML workbook through libxlsxwriter.
void SaveXlsx(const TWorksheet& sheet, const QString& fileName);
