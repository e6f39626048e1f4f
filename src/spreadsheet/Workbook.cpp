#include "spreadsheet/Workbook.h"

#include <QDir>
#include <QSaveFile>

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
    const auto fail = [&](const QString& reason) {
        throw TWorkbookError(
            QStringLiteral("无法写入文件：%1\n%2").arg(QDir::toNativeSeparators(fileName), reason));
    };
    QByteArray bytes;
    try {
        bytes = fileName.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive) ? XlsxBytes(sheet)
                                                                                : XlsBytes(sheet);
    } catch (const TWorkbookError& e) {
        fail(QString::fromUtf8(e.what()));
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(file.errorString());
}

QString WorkbookFilter(const QString& xlsFilter)
{
    return xlsFilter + QStringLiteral("|Excel 工作簿|*.xlsx");
}
