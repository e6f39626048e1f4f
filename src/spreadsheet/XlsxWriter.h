#pragma once

#include "spreadsheet/Worksheet.h"

#include <QByteArray>

// An Office Open XML workbook through libxlsxwriter.
QByteArray XlsxBytes(const TWorksheet& sheet);
