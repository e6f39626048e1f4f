/*
 * Builds the bytes of a one-sheet workbook and saves them in one piece. The file name's extension
 * picks the .xlsx or .xls generator, and failures from either generator or from the write leave as
 * TWorkbookError.
 */
#include "spreadsheet/Workbook.h"

#include <QCoreApplication>

#include "platform/OutputFiles.h"
#include "spreadsheet/XlsWriter.h"
#include "spreadsheet/XlsxWriter.h"

TWorksheet::TWorksheet(const QString& title)
{
    for (const QChar c : title.left(31)) {
        const bool forbidden = QStringLiteral("[]:*?/\\").contains(c);
        // Subtracting 0x20 and adding 0xFF00 moves an ASCII character to its full-width form: '['
        // (0x5B) becomes 0xFF3B. Truncating to 31 first keeps the name within that length, since
        // each replacement is one character.
        name += forbidden ? QChar(c.unicode() - 0x20 + 0xFF00) : c; // the full-width form
    }
}

void SaveWorkbook(const TWorksheet& sheet, const QString& fileName)
{
    QByteArray bytes;
    try {
        bytes = fileName.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive) ? XlsxBytes(sheet)
                                                                                : XlsBytes(sheet);
    } catch (const TWorkbookError& e) {
        // Re-thrown through TOutputError's message so a generator failure names the file the same
        // way a write failure does.
        throw TWorkbookError(TOutputError(fileName, QString::fromUtf8(e.what())).Message());
    }
    try {
        WriteWholeFile(fileName, bytes);
    } catch (const TOutputError& e) {
        throw TWorkbookError(e.Message());
    }
}

QString WorkbookFilter(const QString& xlsFilter)
{
    return xlsFilter + QCoreApplication::translate("Workbook", "|Excel 工作簿|*.xlsx");
}
