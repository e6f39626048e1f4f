#pragma once

#include <QList>
#include <QStringList>

#include "spreadsheet/Workbook.h"

// The first worksheet of a workbook as texts, row by row from the first row to the last
// one used, each row as wide as the used range: texts as they stand, numbers in their
// shortest form (2440, 12.5), dates as "yyyy-mm-dd", TRUE / FALSE, empty cells "".
// Legacy .xls through freexl, .xlsx and .ods through liborcus, told apart by their
// content. A file that cannot be read throws TWorkbookError naming it.
using TSheetTexts = QList<QStringList>;
TSheetTexts ReadFirstSheet(const QString& fileName);

// A number as a spreadsheet shows it in the general format.
QString CellNumberText(double value);
