#include "spreadsheet/XlsxWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

namespace {

[[noreturn]] void Fail(const QString& fileName, const QString& reason)
{
    throw TWorkbookError(QStringLiteral("无法写入文件：%1\n%2").arg(fileName, reason));
}

} // namespace

void SaveXlsx(const TWorksheet& sheet, const QString& fileName)
{
    // a name beside the target, taken by the finished workbook in one step
    QTemporaryFile place(QFileInfo(fileName).absolutePath() + QStringLiteral("/.trvkcut-XXXXXX.xlsx"));
    if (!place.open())
        Fail(fileName, place.errorString());
    const QByteArray temporary = QFile::encodeName(place.fileName());
    place.close();

    lxw_workbook* book = workbook_new(temporary.constData());
    if (!book)
        Fail(fileName, QStringLiteral("libxlsxwriter"));
    lxw_worksheet* ws = workbook_add_worksheet(book, sheet.Name().toUtf8().constData());
    if (!ws) {
        workbook_close(book);
        QFile::remove(place.fileName());
        Fail(fileName, QStringLiteral("工作表名称无效：") + sheet.Name());
    }
    for (const auto& [placeOf, cell] : sheet.Cells()) {
        const auto row = lxw_row_t(placeOf.first - 1);
        const auto col = lxw_col_t(placeOf.second - 1);
        if (cell.number)
            worksheet_write_number(ws, row, col, cell.value, nullptr);
        else
            worksheet_write_string(ws, row, col, cell.text.toUtf8().constData(), nullptr);
    }
    const lxw_error error = workbook_close(book);
    if (error != LXW_NO_ERROR)
        Fail(fileName, QString::fromUtf8(lxw_strerror(error)));
    if (std::rename(temporary.constData(), QFile::encodeName(fileName).constData()) != 0) {
        QFile::remove(place.fileName());
        Fail(fileName, QString::fromLocal8Bit(std::strerror(errno)));
    }
}
