#pragma once

#include "spreadsheet/WorkbookReader.h"

class TZipPackage;

// The readers of each kind of workbook; each throws TUnreadable with the reason.
QList<TWorksheetTexts> ReadXlsx(TZipPackage& package);
QList<TWorksheetTexts> ReadOds(TZipPackage& package);
QList<TWorksheetTexts> ReadXls(const QByteArray& bytes);
// Comma-, semicolon- or tab-separated text in UTF-8 (with or without a byte order mark),
// UTF-16 with its byte order mark, or else GB18030.
QList<TWorksheetTexts> ReadTextTable(const QByteArray& bytes, const QString& sheetName);
