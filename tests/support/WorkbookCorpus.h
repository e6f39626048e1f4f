#pragma once

#include <QStringList>

// The workbooks of tests/spreadsheet/workbooks, each saved by the program its name gives
// (make_workbooks.sh there): one table of parts and, but in the text tables, a second
// sheet of sheets.
inline const QStringList CorpusWorkbooks{
    QStringLiteral("libreoffice.ods"),    QStringLiteral("libreoffice.xlsx"),
    QStringLiteral("libreoffice.xls"),    QStringLiteral("gnumeric.xlsx"),
    QStringLiteral("gnumeric.xls"),       QStringLiteral("xlsxwriter.xlsx"),
    QStringLiteral("sheetjs.xlsx"),       QStringLiteral("sheetjs.xls"),
    QStringLiteral("openpyxl.xlsx"),      QStringLiteral("xlwt.xls"),
    QStringLiteral("excel-utf8-bom.csv"), QStringLiteral("excel-gb18030.csv"),
    QStringLiteral("excel-utf16.txt")};

inline QString CorpusWorkbook(const QString& file)
{
    return QStringLiteral(TRVK_TESTS_DIR "/spreadsheet/workbooks/") + file;
}
