#pragma once

#include "spreadsheet/Workbook.h"

#include <QByteArray>

// An Office Open XML workbook through libxlsxwriter.
QByteArray XlsxBytes(const TWorksheet& sheet);
