#pragma once

#include <QList>
#include <QStringList>

#include "spreadsheet/Worksheet.h"

// A worksheet as texts, row by row from the first row to the last one used, each row up to
// its last cell that holds something (an empty row is an empty list): texts as they stand, numbers in their
// shortest form (2440, 12.5, a percent as its number: 0.25), dates as "yyyy-MM-dd" (and " hh:mm:ss" with a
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
// (64 MB, read no further whatever its size claims; inflated parts as much; 100,000 rows,
// 1,000 columns, two million cells, 32,767 characters a cell and 32 million in all; 128
// attributes an XML element); one that cannot be read, or passes them, throws
// TWorkbookError naming it and the reason.
inline constexpr qint64 MaxWorkbookBytes = qint64(64) << 20;
QList<TWorksheetTexts> ReadWorkbook(const QString& fileName);
// The same of a file's bytes read already.
QList<TWorksheetTexts> ReadWorkbook(const QByteArray& bytes, const QString& fileName);

// Whether the bytes start as an .xlsx, .ods or .xls file does.
bool IsWorkbookContent(const QByteArray& bytes);

// The first worksheet of ReadWorkbook.
TSheetTexts ReadFirstSheet(const QString& fileName);
