#include "spreadsheet/Workbook.h"

#include "spreadsheet/XlsWriter.h"
#include "spreadsheet/XlsxWriter.h"

TWorksheet::TWorksheet(const QString& title)
{
    for (const QChar c : title.left(31)) {
        const bool forbidden = QStringLiteral("[]:*?/\\").contains(c);
        name += forbidden ? QChar(c.unicode() - 0x20 + 0xFF00) : c; // the full-width form
    }
}

void SaveWorkbook(const TWorksheet& sheet, const QString& fileName)
{
    if (fileName.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        SaveXlsx(sheet, fileName);
    else
        SaveXls(sheet, fileName);
}

QString WorkbookFilter(const QString& xlsFilter)
{
    return xlsFilter + QStringLiteral("|Excel 工作簿|*.xlsx");
}
