#pragma once

#include <optional>

#include <QList>
#include <QStringList>

#include "optimizer/UnitD2Rect.h"
#include "results/ResultTypes.h"

// A scheme's figures for the sheets of one material.
struct TMaterialResult
{
    QString material; // empty: the rows that name none
    TD2Rslt result;
};

// The materials of the scheme's sheets, each once, in the order its patterns bring them.
QStringList SchemeMaterials(const TD2RSchame& schame);

// The figures material by material, in the order the scheme's patterns bring them; none
// when no sheet of the scheme names a material. eles: the job's part list in job order.
QList<TMaterialResult> MaterialResults(const TD2RSchame& schame, const TD2RPrm& prm, const TD2REleArr& eles);

// The material as a summary names it: "（无材料）" for the rows that name none.
QString MaterialCaption(const QString& material);

// The sheets used by size: "2440×1220×2，1830×1220×1".
QString SheetsBySizeText(const TD2Rslt& result);

// Reusable offcuts: how many pieces, the largest (none when there is none) and their area.
qint64 OffcutPieces(const TD2Rslt& result);
std::optional<TBinSize> LargestOffcut(const TD2Rslt& result);
double OffcutArea(const TD2Rslt& result); // mm²

// "最大余料：", "2440×712", "余料面积：", "3.2㎡" (the size "无" without a reusable offcut).
QStringList OffcutSummaryRow(const TD2Rslt& result);

// One summary row: "茶玻 8mm：", "3 张：2440×1220×2，1830×1220×1", "净出材率：", "86.5%",
// "余料 2 块", then "价格 1234.0" when `price`.
QStringList MaterialSummaryRow(const TMaterialResult& material, bool price);
