/*
 * Reads every sheet of a workbook as texts. The bytes are loaded under a size bound, checked
 * again, and handed to the reader their leading signature picks, falling back to a separated-text
 * table. Each reader's TUnreadable, and running out of memory, become one TWorkbookError naming
 * the file through Fail.
 */
#include "spreadsheet/WorkbookReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/InputBounds.h"
#include "spreadsheet/read/Readers.h"
#include "spreadsheet/read/SheetBuilder.h"
#include "spreadsheet/read/ZipPackage.h"

namespace {

[[noreturn]] void Fail(const QString& fileName, const QString& reason)
{
    throw TWorkbookError(QCoreApplication::translate("Workbook", "无法读取文件：%1（%2）")
                             .arg(QDir::toNativeSeparators(fileName), reason));
}

QList<TWorksheetTexts> ReadContent(const QByteArray& bytes, const QString& fileName)
{
    if (bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) // a compound file: legacy Excel
        return ReadXls(bytes);
    if (bytes.startsWith("PK\x03\x04")) {
        TZipPackage package(bytes);
        // content.xml is checked before [Content_Types].xml, so a zip holding both is read as
        // OpenDocument.
        if (package.Has(QStringLiteral("content.xml")))
            return ReadOds(package);
        if (package.Has(QStringLiteral("[Content_Types].xml")))
            return ReadXlsx(package);
        throw TUnreadable(QCoreApplication::translate("Workbook", "不是 Excel 或 OpenDocument 工作簿"));
    }
    // Any content starting with "PK" but lacking the full local-header signature is refused as a
    // damaged zip, even a text table whose first characters are those letters.
    if (bytes.startsWith("PK"))
        throw TUnreadable(QCoreApplication::translate("Workbook", "不是完整的工作簿（zip 文件已损坏）"));
    // A NUL byte means binary content unless a UTF-16 byte order mark accounts for it.
    if (bytes.contains('\0') && !bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF"))
        throw TUnreadable(QCoreApplication::translate("Workbook", "不是工作簿，也不是文本表格"));
    // The sheet takes the file name without its last extension: "report.v2.csv" gives "report.v2".
    return ReadTextTable(bytes, QFileInfo(fileName).completeBaseName());
}

} // namespace

QList<TWorksheetTexts> ReadWorkbook(const QString& fileName)
{
    QByteArray bytes;
    try {
        bytes = ReadAtMost(fileName, MaxWorkbookBytes);
    } catch (const TReadError& e) {
        Fail(fileName, e.Reason());
    }
    return ReadWorkbook(bytes, fileName);
}

QList<TWorksheetTexts> ReadWorkbook(const QByteArray& bytes, const QString& fileName)
{
    // Checked here as well because bytes passed in directly never went through ReadAtMost.
    if (bytes.size() > MaxWorkbookBytes)
        Fail(fileName, QCoreApplication::translate("Workbook", "超过 %1 MB").arg(MaxWorkbookBytes >> 20));
    if (bytes.isEmpty())
        Fail(fileName, QCoreApplication::translate("Workbook", "文件是空的"));
    try {
        return ReadContent(bytes, fileName);
    } catch (const TUnreadable& e) {
        Fail(fileName, e.Reason());
    } catch (const std::bad_alloc&) {
        Fail(fileName, QCoreApplication::translate("Workbook", "内存不足"));
    }
}

bool IsWorkbookContent(const QByteArray& bytes)
{
    // Only the two signatures ReadContent dispatches on; a text table does not count, and any zip
    // passes whether or not it holds a workbook.
    return bytes.startsWith("PK\x03\x04") || bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

TSheetTexts ReadFirstSheet(const QString& fileName)
{
    const QList<TWorksheetTexts> sheets = ReadWorkbook(fileName);
    // An empty workbook gives an empty sheet rather than an error.
    return sheets.isEmpty() ? TSheetTexts() : sheets.first().rows;
}
