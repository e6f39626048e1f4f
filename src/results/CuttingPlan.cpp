#include "results/CuttingPlan.h"

#include <deque>

#include "results/Guillotine.h"
#include "results/UnitD2RectDisp.h"

namespace {

const QString NotGuillotine = QStringLiteral("不是一刀切排版");

QString SizeOf(const TRegion& r)
{
    return SizeText(r.x2 - r.x1) + QStringLiteral("×") + SizeText(r.y2 - r.y1);
}

// What a piece is once cut free.
QString PieceText(const TRegion& r, bool open, int only, const TD2REleLay& parts)
{
    if (open)
        return QStringLiteral("条 ") + SizeOf(r);
    if (only >= 0)
        return QStringLiteral("件%1 ").arg(parts[only].XH) + SizeOf(r);
    return QStringLiteral("余料 ") + SizeOf(r);
}

struct TOpenPiece
{
    TRegion region;
    TPartSet parts;
    std::optional<bool> lastVertical;
    int stage;
};

} // namespace

QString CutDirectionText(const TPlanCut& cut)
{
    return cut.vertical ? QStringLiteral("竖") : QStringLiteral("横");
}

TCuttingPlan CuttingPlan(const TD2RGene& gene, const TD2RPrm& prm)
{
    TCuttingPlan plan;
    const TEdge& e = prm.Edg;
    const double kerf = std::max(prm.BladeWidth, 0.0);
    const double bottom = gene.RawWidth - e.Bottom;
    const double right = gene.RawLength - e.Right;
    const auto add = [&](TPlanCut cut) {
        cut.number = static_cast<int>(plan.cuts.size()) + 1;
        cut.kerf = kerf;
        plan.cuts.append(cut);
    };
    if (e.Top > 0)
        add({0, 0, false, double(e.Top), double(e.Top), 0, gene.RawLength, 0, QStringLiteral("修边")});
    if (e.Bottom > 0)
        add({0, 0, false, double(e.Bottom), bottom, 0, gene.RawLength, 0, QStringLiteral("修边")});
    if (e.Left > 0)
        add({0, 0, true, double(e.Left), double(e.Left), double(e.Top), bottom, 0, QStringLiteral("修边")});
    if (e.Right > 0)
        add({0, 0, true, double(e.Right), right, double(e.Top), bottom, 0, QStringLiteral("修边")});

    const TRegion usable{double(e.Left), double(e.Top), right, bottom};
    const std::vector<int> inside = PartsWithin(gene, usable);
    TGuillotine saw(gene.EleList, prm.BladeWidth, prm.wucha);
    std::deque<TOpenPiece> pending{{usable, saw.Sorted(inside), std::nullopt, 1}};
    // breadth first: every cut of a stage before the next stage's
    while (!pending.empty()) {
        TOpenPiece piece = std::move(pending.front());
        pending.pop_front();
        if (saw.Finished(piece.region, piece.parts))
            continue;
        const std::optional<bool> vertical = saw.BestDirection(piece.region, piece.parts, piece.lastVertical);
        if (!vertical) {
            plan.cuts.clear();
            plan.error = NotGuillotine;
            return plan;
        }
        TPieces cut = saw.Pieces(piece.region, piece.parts, *vertical);
        const TRegion& r = piece.region;
        // a piece past a cut starts past the kerf
        const auto freed = [&](size_t p) {
            TRegion region = cut.regions[p];
            double& low = *vertical ? region.x1 : region.y1;
            const double high = *vertical ? region.x2 : region.y2;
            if (p > 0)
                low = std::min(low + kerf, high);
            return PieceText(region, cut.open[p], cut.only[p], gene.EleList);
        };
        double edge = *vertical ? r.x1 : r.y1;
        for (size_t k = 0; k < cut.lines.size(); ++k) {
            const double at = cut.lines[k];
            QString result = freed(k);
            if (k + 1 == cut.lines.size())
                result += QStringLiteral("；余下 ") + freed(k + 1);
            add({0, piece.stage, *vertical, at - edge, at, *vertical ? r.y1 : r.x1, *vertical ? r.y2 : r.x2,
                 0, result});
            edge = at + kerf;
        }
        for (size_t p = 0; p < cut.regions.size(); ++p) {
            if (cut.open[p])
                pending.push_back({cut.regions[p], std::move(cut.parts[p]), *vertical, piece.stage + 1});
        }
    }
    return plan;
}

QList<QStringList> PlanRows(const TCuttingPlan& plan)
{
    if (!plan.IsGuillotine())
        return {{QString(), QString(), QString(), QString(), plan.error}};
    QList<QStringList> rows;
    for (const TPlanCut& cut : plan.cuts) {
        const QString direction = cut.stage == 0 ? CutDirectionText(cut) + QStringLiteral("（修边）")
                                                 : CutDirectionText(cut) + QString::number(cut.stage);
        rows.append({QString::number(cut.number), direction, SizeText(cut.position), SizeText(cut.Length()),
                     cut.result});
    }
    return rows;
}

void DrawCutPlan(TCanvas& canvas, const TCuttingPlan& plan, int x0, int yTop, double dv)
{
    canvas.SetPenColor(TColor{220, 0, 0});
    canvas.SetPenWidth(1);
    canvas.SetBrushColor(TColor{});
    canvas.SetBrushStyle(TCanvas::BrushStyle::Solid);
    for (const TPlanCut& cut : plan.cuts) {
        const int at = ToPixels(cut.at, dv);
        const int from = ToPixels(cut.from, dv);
        const int to = ToPixels(cut.to, dv);
        if (cut.vertical)
            canvas.Line(x0 + at, yTop + from, x0 + at, yTop + to);
        else
            canvas.Line(x0 + from, yTop + at, x0 + to, yTop + at);
        const QString number = QString::number(cut.number);
        const int x = cut.vertical ? x0 + at - canvas.TextWidth(number) / 2 : x0 + from + 2;
        const int y = cut.vertical ? yTop + from + 2 : yTop + at - canvas.TextHeight(number) / 2;
        canvas.TextOut(x, y, number);
    }
    canvas.SetPenColor(TColor{0, 0, 0});
}
