#pragma once

#include <QByteArray>

#include "spreadsheet/Worksheet.h"

// A legacy Excel workbook: the BIFF8 records of one worksheet in the "Workbook" stream of
// a compound file. Texts are UTF-16; at most 65,536 rows and 256 columns.
QByteArray XlsBytes(const TWorksheet& sheet);

// A compound file holding one stream, "Workbook".
QByteArray CompoundFile(QByteArray workbookStream);
