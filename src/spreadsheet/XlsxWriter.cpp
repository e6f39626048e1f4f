/*
 * Produces .xlsx bytes through libxlsxwriter, which can only write to a named file. A temporary
 * file is created and closed to obtain a name, the library writes the workbook there, and the file
 * is reopened and read back whole. QTemporaryFile removes the file when `place` goes out of scope.
 * Any failure throws TWorkbookError after the library's workbook is closed.
 */
#include "spreadsheet/XlsxWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include "spreadsheet/CNumbers.h"

namespace {

[[noreturn]] void Fail(const QString& reason)
{
    throw TWorkbookError(reason);
}

} // namespace

QByteArray XlsxBytes(const TWorksheet& sheet)
{
    const TCNumbers numbers;
    // libxlsxwriter writes to a named file only
    QTemporaryFile place(QDir::tempPath() + QStringLiteral("/trvkcut-XXXXXX.xlsx"));
    if (!place.open())
        Fail(place.errorString());
    // Closed so the library can open the same path itself; the object keeps the file and its name
    // until it is destroyed.
    place.close();

    lxw_workbook* book = workbook_new(QFile::encodeName(place.fileName()).constData());
    if (!book)
        Fail(QStringLiteral("libxlsxwriter"));
    lxw_worksheet* ws = workbook_add_worksheet(book, sheet.Name().toUtf8().constData());
    if (!ws) {
        // Closing also frees the library's workbook before the throw leaves this function.
        workbook_close(book);
        Fail(QCoreApplication::translate("Workbook", "工作表名称无效：") + sheet.Name());
    }
    for (const auto& [placeOf, cell] : sheet.Cells()) {
        // TWorksheet counts from 1 and the library from 0: row 1, column 1 is written at (0, 0).
        const auto row = lxw_row_t(placeOf.first - 1);
        const auto col = lxw_col_t(placeOf.second - 1);
        const lxw_error written = cell.number
                                      ? worksheet_write_number(ws, row, col, cell.value, nullptr)
                                      : worksheet_write_string(ws, row, col, cell.text.toUtf8().constData(), nullptr);
        if (written != LXW_NO_ERROR) { // no cell is left out of a workbook said to be written
            workbook_close(book);
            Fail(written == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED
                     ? QCoreApplication::translate("Workbook", "第 %1 行第 %2 列的文字超过 32767 个字符")
                           .arg(placeOf.first)
                           .arg(placeOf.second)
                     : QString::fromUtf8(lxw_strerror(written)));
        }
    }
    const lxw_error error = workbook_close(book);
    if (error != LXW_NO_ERROR)
        Fail(QString::fromUtf8(lxw_strerror(error)));
    // Reopened to read back what the library wrote under that name.
    if (!place.open())
        Fail(place.errorString());
    return place.readAll();
}
