/*
 * Writes what a table view shows to a one-sheet workbook, then reports the outcome in a dialog.
 * The view's header decides which columns are written and their order, and the model supplies the
 * titles and cell values.
 */
#include "stock/gui/DBGridToExl.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>

#include "platform/TDialogs.h"
#include "spreadsheet/Workbook.h"

void TDBGridToExl::DBGridInFoToExcel(const QString& FileName, const QString&, const QTableView& makeDBGrid)
{
    const QAbstractItemModel& source = *makeDBGrid.model();
    const QHeaderView& header = *makeDBGrid.horizontalHeader();
    QList<int> columns; // logical, in the order shown
    // Walking visual positions and mapping each to its logical column keeps any order the user
    // made by dragging headers. Hidden columns are left out.
    for (int visual = 0; visual < header.count(); ++visual) {
        const int logical = header.logicalIndex(visual);
        if (!makeDBGrid.isColumnHidden(logical))
            columns.append(logical);
    }
    TWorksheet sheet(QCoreApplication::translate("TDBGridToExl", "[Tarvek]报表"));
    for (qsizetype c = 0; c < columns.size(); ++c) {
        // Worksheet cells count from 1, and row 1 holds the titles, so model row r lands on sheet
        // row r + 2.
        const int col = static_cast<int>(c + 1);
        sheet.SetText(1, col, source.headerData(columns[c], Qt::Horizontal).toString());
        for (int row = 0; row < source.rowCount(); ++row) {
            const QVariant value = source.index(row, columns[c]).data();
            // Int, LongLong and Double values are written as numbers; every other value is written
            // as its text.
            const bool number = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int ||
                                value.typeId() == QMetaType::LongLong;
            if (number)
                sheet.SetNumber(row + 2, col, value.toDouble());
            else
                sheet.SetText(row + 2, col, value.toString());
        }
    }
    // A failed save shows its error and returns before the success message.
    try {
        SaveWorkbook(sheet, FileName);
    } catch (const TWorkbookError& e) {
        Dialogs().ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    Dialogs().MessageBox(QCoreApplication::translate("TDBGridToExl", "提示"),
                         QCoreApplication::translate("TDBGridToExl", "导出完毕!"));
}
