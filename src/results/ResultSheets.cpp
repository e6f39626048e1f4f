/*
 * Writes result lists into worksheets with the report's name, a heading in row 1 and one data row
 * per item from row 2. PartsSheet serves both the cut and the uncut lists; the uncut list is first
 * turned into part rows. A material column is added last only when the data names a material.
 */
#include "results/ResultSheets.h"

#include <QCoreApplication>

#include <algorithm>

#include "optimizer/MaterialGroups.h"

namespace {

TWorksheet Headed(const QStringList& header)
{
    // Every exported list uses the same sheet name, from ReportSheetName.
    TWorksheet sheet(ReportSheetName());
    for (qsizetype c = 0; c < header.size(); ++c)
        sheet.SetText(1, static_cast<int>(c + 1), header[c]);
    return sheet;
}

QString MaterialHeader()
{
    return QCoreApplication::translate("ResultSheets", "材料");
}

TWorksheet PartsSheet(const TD2REleArr& parts, const TD2REleArr& ordered)
{
    QStringList header{QCoreApplication::translate("ResultSheets", "序号"),
                       QCoreApplication::translate("ResultSheets", "名称"),
                       QCoreApplication::translate("ResultSheets", "长"),
                       QCoreApplication::translate("ResultSheets", "宽"),
                       QCoreApplication::translate("ResultSheets", "数量"),
                       QCoreApplication::translate("ResultSheets", "备注"),
                       QCoreApplication::translate("ResultSheets", "备注2"),
                       QCoreApplication::translate("ResultSheets", "备注3")};
    // The material column is added as the ninth column when UsesMaterials reports materials in the
    // job list.
    const bool materials = UsesMaterials({}, ordered);
    if (materials)
        header << MaterialHeader();
    TWorksheet sheet = Headed(header);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const int row = static_cast<int>(i + 2);
        const TD2REle& part = parts[i];
        // XH is read as a 1-based index into the job list, e.g. XH 3 reads ordered[2]; XH 0 or any
        // number past the list's end falls back to the row's own name and size as placed.
        const bool known = part.XH >= 1 && part.XH <= ordered.size();
        const TD2REle& asOrdered = known ? ordered[part.XH - 1] : part;
        sheet.SetNumber(row, 1, part.XH);
        sheet.SetText(row, 2, asOrdered.Name1);
        sheet.SetNumber(row, 3, asOrdered.Length);
        sheet.SetNumber(row, 4, asOrdered.Width);
        // The count always comes from the row itself, never from the job list.
        sheet.SetNumber(row, 5, part.Count);
        sheet.SetText(row, 6, asOrdered.Demo1);
        sheet.SetText(row, 7, asOrdered.Demo2);
        sheet.SetText(row, 8, asOrdered.Demo3);
        if (materials)
            sheet.SetText(row, 9, asOrdered.Material);
    }
    return sheet;
}

} // namespace

TWorksheet CutPartsSheet(const TD2REleArr& cut, const TD2REleArr& ordered)
{
    return PartsSheet(cut, ordered);
}

TWorksheet OffcutsSheet(const TBinSizeArr& offcuts)
{
    QStringList header{QCoreApplication::translate("ResultSheets", "原材名称"),
                       QCoreApplication::translate("ResultSheets", "长"),
                       QCoreApplication::translate("ResultSheets", "宽"),
                       QCoreApplication::translate("ResultSheets", "数量")};
    // A single offcut naming a material adds the column; offcuts without one then show an empty
    // cell there.
    const bool materials =
        std::ranges::any_of(offcuts, [](const TBinSize& offcut) { return !offcut.material.isEmpty(); });
    if (materials)
        header << MaterialHeader();
    TWorksheet sheet = Headed(header);
    for (qsizetype i = 0; i < offcuts.size(); ++i) {
        const int row = static_cast<int>(i + 2);
        sheet.SetText(row, 1, offcuts[i].rawName);
        sheet.SetNumber(row, 2, offcuts[i].length);
        sheet.SetNumber(row, 3, offcuts[i].width);
        // Counts are qint64 and are converted to double for the number cell.
        sheet.SetNumber(row, 4, double(offcuts[i].count));
        if (materials)
            sheet.SetText(row, 5, offcuts[i].material);
    }
    return sheet;
}

TWorksheet UncutPartsSheet(const TNoCutArr& uncut, const TD2REleArr& ordered)
{
    TD2REleArr parts;
    // Uncut entries carry no notes or material; for a known part number, PartsSheet takes these
    // from the job list.
    for (const TEleCut& left : uncut) {
        TD2REle part;
        part.XH = left.XH;
        part.Name1 = left.Name;
        part.Length = left.length;
        part.Width = left.width;
        part.Count = left.count;
        parts << part;
    }
    return PartsSheet(parts, ordered);
}

QString ReportSheetName()
{
    return QCoreApplication::translate("ResultSheets", "[Tarvek]报表");
}
