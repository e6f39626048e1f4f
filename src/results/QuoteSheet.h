#pragma once

#include "results/Quote.h"
#include "spreadsheet/Workbook.h"

// The quote as a worksheet, amounts as numbers: the heading with the customer and the date,
// one row per part row, the edge work per type, the cutting charge, the net amount, the tax
// and the total. The PDF is printed from the same rows.
TWorksheet QuoteSheet(const TQuote& quote);
