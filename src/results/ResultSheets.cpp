#include "results/ResultSheets.h"

TWorksheet CutPartsSheet(const TD2REleArr& parts)
{
    TWorksheet sheet(ReportSheetName);
    const QStringList header{QStringLiteral("序号"), QStringLiteral("长"),   QStringLiteral("宽"),
                             QStringLiteral("数量"), QStringLiteral("备注"), QStringLiteral("备注2"),
                             QStringLiteral("备注3")};
    for (qsizetype c = 0; c < header.size(); ++c)
        sheet.SetText(1, static_cast<int>(c + 1), header[c]);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const int row = static_cast<int>(i + 2);
        const TD2REle& p = parts[i];
        sheet.SetNumber(row, 1, p.XH);
        sheet.SetNumber(row, 2, p.Length);
        sheet.SetNumber(row, 3, p.Width);
        sheet.SetNumber(row, 4, p.Count);
        sheet.SetText(row, 5, p.Demo1);
        sheet.SetText(row, 6, p.Demo2);
        sheet.SetText(row, 7, p.Demo3);
    }
    return sheet;
}

TWorksheet TreeSheet(const TTreeList& tree)
{
    TWorksheet sheet(ReportSheetName);
    for (int c = 0; c < tree.ColumnCount(); ++c)
        sheet.SetText(1, c + 1, tree.Caption(c));
    for (int r = 0; r < tree.RowCount(); ++r) {
        for (int c = 0; c < tree.ColumnCount(); ++c)
            sheet.SetText(r + 2, c + 1, tree.Cell(r, c));
    }
    return sheet;
}
