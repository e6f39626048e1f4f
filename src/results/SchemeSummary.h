#pragma once

#include "optimizer/EdgeWork.h"
#include "optimizer/SchemeBound.h"
#include "optimizer/UnitD2Rect.h"
#include "results/ResultTypes.h"
#include "results/TreeList.h"

// A scheme and what it was made from and of, as the summary list shows it.
struct TSchemeFigures
{
    const TD2RSchame& schame;
    const TD2Rslt& result;
    const TD2RPrm& prm; // the parameters the scheme was made with
    const TD2RRawArr& raws;
    const TD2REleArr& eles;
    int showPrice = 0;         // 1: the price total too
    TSchemeBound bound = {};   // the deep search's, when it made the scheme
    TEdgeTypes edgeTypes = {}; // what the parts' edge work is named and priced by
};

// After a deep search: "下界 N 张", then the gap to the bound's area or "已达下界" when the
// scheme meets it (no gap when the scheme leaves pieces uncut); nothing without a bound.
QStringList DeepBoundTexts(const TD2RSchame& schame, const TSchemeBound& bound);

// The summary rows of the result: of a job of several materials first a row per material
// (MaterialSummaryRow), then the totals, and after their first two the saw's figures: kerf,
// trims and the area's lower bound of sheets, then the cuts and their length over all
// sheets, the metres of edge work per type, then the deep search's bound (none without a
// scheme).
void OutSummary(TTreeList& tree, const TSchemeFigures& figures);
QList<QStringList> SummaryRows(const TSchemeFigures& figures);

// "切割方案：job" for the job's file (its name without folder and suffix), "切割方案" without.
QString SchemeHeading(const QString& jobFile);

// The rows of a layout's part table: "序号", "名称", "尺寸", "每张件数", "张数", then one
// row per part number with its size as placed.
QList<QStringList> LayoutPartRows(const TD2RGene& gene);

// The saw's work on one sheet of a layout and on all sheets cut this way.
QString LayoutSawText(const TD2RGene& gene, const TD2RPrm& prm);
