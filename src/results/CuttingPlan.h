#pragma once

#include <functional>

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QStringList>

#include "optimizer/CutTree.h"
#include "optimizer/UnitD2Rect.h"
#include "results/Canvas.h"
#include "results/TreeList.h"

// What a cut frees, the same in every language.
enum class TCutKind { Trim, Strip, Part, Offcut };

// One cut of a guillotine saw.
struct TPlanCut
{
    int number = 0;        // in cutting order, from 1
    int stage = 0;         // 0 a trim, 1 across the whole sheet, 2 across a strip, ...
    bool vertical = false; // along the sheet's width (x constant), else along its length
    double position = 0;   // from the edge of the piece being cut: where the fence is set
    double at = 0;         // where on the sheet: x of a vertical cut, y of a horizontal one
    double from = 0;       // the span of the cut along its line, on the sheet
    double to = 0;
    double kerf = 0;
    int after = 0;  // the number of the cut that must come first (0: none): the one before it
                    // in its piece, or the one that freed its piece
    QString result; // what the cut frees: "件3 600×400", "条 2440×600", "余料 300×200"
    TCutKind kind = TCutKind::Trim;

    double Length() const { return to - from; }
    QLineF Line() const { return vertical ? QLineF(at, from, at, to) : QLineF(from, at, to, at); }
};

// How a pattern is cut, as its saw's cut tree has it (CutTree.h): the trims first, then stage
// by stage every full-span cut. In the order of the fewest cuts each stage's cuts go piece by
// piece in the order of the pieces; grouped by fence they are reordered within the stage
// so that cuts at one fence setting follow each other wherever a cut still comes after the
// one it needs (and the plain order is kept where grouping would not set the fence fewer
// times). A pattern no sequence of full-span cuts separates gets `error` and no cuts.
struct TCuttingPlan
{
    QList<TPlanCut> cuts;
    QString error;                           // "不是一刀切排版" when the layout cannot be cut so
    TCutOrder order = TCutOrder::FewestCuts; // the order the cuts are in

    bool IsGuillotine() const { return error.isEmpty(); }
    // How often the fence is set anew: each cut at another position than the one before it.
    int FenceChanges() const;
};

// The plan in the order prm.CutOrder asks for.
TCuttingPlan CuttingPlan(const TD2RGene& gene, const TD2RPrm& prm);
TCuttingPlan CuttingPlan(const TCutTree& tree, const TD2RGene& gene, TCutOrder order);

// "trim", "strip", "part", "offcut": the kind as programs read it.
QString CutKindName(TCutKind kind);

// "最少刀数" or "按靠尺分组".
QString CutOrderText(TCutOrder order);

// "横" for a cut along the sheet's length, "竖" for one along its width.
QString CutDirectionText(const TPlanCut& cut);

// The plan as the tables show it: 步骤, 方向, 靠尺位置, 长度, 得到 (a trim's direction says
// 修边), and a last row telling how often the fence is set, in which order ("靠尺调整 5 次
// （按靠尺分组）"); a layout that cannot be cut so gives one row with the reason.
QStringList PlanCaptions();
TTreeList* MakePlanTree(QObject* parent = nullptr); // the saw's cuts of one layout
QList<QStringList> PlanRows(const TCuttingPlan& plan);

// Where each cut's number goes, in the sheet's millimetres: a box of the size `sizeOf` gives,
// on the cut near its start, moved along the cut past the numbers of earlier cuts and, where
// the cut has room, past the texts `keepClear` holds (the parts' labels); an empty box where
// the cut has no free room for it (its number is left out).
QList<QRectF> CutNumberBoxes(const TCuttingPlan& plan, const std::function<QSizeF(const TPlanCut&)>& sizeOf,
                             const QList<QRectF>& keepClear = {});

// The boxes of the cut numbers over a layout drawn with its sheet's top-left corner at
// (x0, yTop), dv mm per pixel, in the canvas's pixels: as CutNumberBoxes places them, clear
// of the texts `keepClear` holds where the cuts have room.
QList<QRect> CutNumberCells(TCanvas& canvas, const TCuttingPlan& plan, int x0, int yTop, double dv,
                            const QList<QRect>& keepClear);

// The cuts over a layout drawn with its sheet's top-left corner at (x0, yTop): each a red
// line, with its number in its cell where it has one.
void DrawCutPlan(TCanvas& canvas, const TCuttingPlan& plan, int x0, int yTop, double dv,
                 const QList<QRect>& numberCells);
