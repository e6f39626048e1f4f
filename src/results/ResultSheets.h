#pragma once

#include "optimizer/UnitD2Rect.h"
#include "results/ResultTypes.h"
#include "spreadsheet/Workbook.h"

// The worksheets the result exports write; every sheet is named "[Tarvek]报表". Each has a
// heading row; numbers are number cells, names and notes texts.
// The name of an exported list's worksheet, "[Tarvek]报表".
QString ReportSheetName();

// "序号", "名称", "长", "宽", "数量", "备注", "备注2", "备注3", then a row per part of `cut`
// (LayoutParts, CutParts): its name, notes and size as ordered in `ordered` (the job's part
// list; a part it does not hold keeps the size as placed); "材料" last when the job names
// materials.
TWorksheet CutPartsSheet(const TD2REleArr& cut, const TD2REleArr& ordered);

// "原材名称", "长", "宽", "数量": the reusable offcuts; "材料" too when they name one.
TWorksheet OffcutsSheet(const TBinSizeArr& offcuts);

// The parts left uncut as CutPartsSheet lists parts.
TWorksheet UncutPartsSheet(const TNoCutArr& uncut, const TD2REleArr& ordered);
