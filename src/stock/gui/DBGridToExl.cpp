#include "stock/gui/DBGridToExl.h"

#include <QHeaderView>
#include <QTableView>

#include "platform/TDialogs.h"
#include "spreadsheet/Workbook.h"

void TDBGridToExl::DBGridInFoToExcel(const QString& FileName, const QString&, const QTableView& makeDBGrid)
{
    const QAbstractItemModel& source = *makeDBGrid.model();
    const QHeaderView& header = *makeDBGrid.horizontalHeader();
    QList<int> columns; // logical, in the order shown
    for (int visual = 0; visual < header.count(); ++visual) {
        const int logical = header.logicalIndex(visual);
        if (!makeDBGrid.isColumnHidden(logical))
            columns.append(logical);
    }
    TWorksheet sheet(QStringLiteral("[Tarvek]报表"));
    for (qsizetype c = 0; c < columns.size(); ++c) {
        const int col = static_cast<int>(c + 1);
        sheet.SetText(1, col, source.headerData(columns[c], Qt::Horizontal).toString());
        for (int row = 0; row < source.rowCount(); ++row)
            sheet.SetText(row + 2, col, source.index(row, columns[c]).data().toString());
    }
    try {
        SaveWorkbook(sheet, FileName);
    } catch (const TWorkbookError& e) {
        Dialogs().ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    Dialogs().MessageBox(QStringLiteral("提示"), QStringLiteral("导出完毕!"));
}
