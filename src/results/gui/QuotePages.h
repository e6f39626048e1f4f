#pragma once

#include "spreadsheet/Workbook.h"

class QPagedPaintDevice;

// A quote's rows (QuoteSheet) printed as a document: its first row as the title, the rest
// as a table, amounts with two decimals; pages as the device has them.
void PrintQuote(QPagedPaintDevice& device, const TWorksheet& sheet);
