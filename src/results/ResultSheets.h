#pragma once

#include "optimizer/UnitD2Rect.h"
#include "results/TreeList.h"
#include "spreadsheet/Workbook.h"

// The worksheets the result exports write; every sheet is named "[Tarvek]报表".
inline const QString ReportSheetName = QStringLiteral("[Tarvek]报表");

// "序号", "长", "宽", "数量", "备注", "备注2", "备注3", then a row per part: number,
// length, width and count as numbers, the notes as texts (the name is not written).
TWorksheet CutPartsSheet(const TD2REleArr& parts);

// A result list as it stands: its captions (hidden columns too), then its rows, as texts.
TWorksheet TreeSheet(const TTreeList& tree);
