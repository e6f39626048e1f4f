#pragma once

#include <QList>
#include <QStringList>

#include "spreadsheet/Worksheet.h"

// A worksheet as texts, row by row from the first row to the last one used, each row as
// wide as the used range: texts as they stand, numbers in their shortest form (2440,
// 12.5, a percent as its number: 0.25), dates as "yyyy-MM-dd" (and " hh:mm:ss" with a
// time of day), times as "hh:mm:ss", TRUE / FALSE, a formula as its stored result,
// empty cells "".
using TSheetTexts = QList<QStringList>;

struct TWorksheetTexts
{
    QString name;
    TSheetTexts rows;
};

// Every worksheet of a workbook, told apart by its content, not its name: .xlsx / .xlsm
// (Office Open XML, shared or inline strings, absolute or relative part names), .xls
// (BIFF8, and BIFF5 of Excel 5 and 95), .ods (OpenDocument), or comma-, semicolon- or
// tab-separated text (UTF-8, UTF-16 with its byte order mark, GB18030), the last as one
// sheet named after the file. A file is held to bounds before anything is made for it
// (64 MB, inflated parts as much, 100,000 rows, 1,000 columns, two million cells); one
// that cannot be read, or passes them, throws TWorkbookError naming it and the reason.
QList<TWorksheetTexts> ReadWorkbook(const QString& fileName);

// The first worksheet of ReadWorkbook.
TSheetTexts ReadFirstSheet(const QString& fileName);
