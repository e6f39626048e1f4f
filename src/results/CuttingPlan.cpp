#include "results/CuttingPlan.h"

#include <cmath>
#include <deque>

#include <QHash>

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

// Boxes already placed, found through the cells of a grid no smaller than any box, so a
// box lies in at most four cells.
class TPlacedBoxes
{
public:
    explicit TPlacedBoxes(double cellSize) : cell(cellSize) {}

    bool IsFree(const QRectF& box) const
    {
        bool free = true;
        ForCells(box, [&](quint64 key) {
            for (const qsizetype i : cells.value(key))
                free = free && !boxes[i].intersects(box);
        });
        return free;
    }

    void Add(const QRectF& box)
    {
        ForCells(box, [&](quint64 key) { cells[key].append(boxes.size()); });
        boxes.append(box);
    }

private:
    template <class F> void ForCells(const QRectF& box, F&& visit) const
    {
        const auto index = [this](double v) { return static_cast<qint64>(std::floor(v / cell)); };
        for (qint64 x = index(box.left()); x <= index(box.right()); ++x) {
            for (qint64 y = index(box.top()); y <= index(box.bottom()); ++y)
                visit(static_cast<quint64>(x) << 32 ^ static_cast<quint32>(y));
        }
    }

    double cell;
    QList<QRectF> boxes;
    QHash<quint64, QList<qsizetype>> cells;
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

QList<QRectF> CutNumberBoxes(const TCuttingPlan& plan, const std::function<QSizeF(const TPlanCut&)>& sizeOf,
                             const QList<QRectF>& keepClear)
{
    QList<QSizeF> sizes;
    double cell = 1;
    for (const TPlanCut& cut : plan.cuts) {
        sizes.append(sizeOf(cut));
        cell = std::max({cell, sizes.last().width(), sizes.last().height()});
    }
    TPlacedBoxes placed(cell);
    TPlacedBoxes texts(cell);
    for (const QRectF& text : keepClear)
        texts.Add(text);
    const auto firstFree = [&](const TPlanCut& cut, QSizeF size, bool clearOfTexts) {
        const double along = cut.vertical ? size.height() : size.width();
        const double gap = along / 8;
        for (double start = cut.from + gap; along > 0 && start + along <= cut.to; start += along + gap) {
            const QRectF box = cut.vertical ? QRectF(QPointF(cut.at - size.width() / 2, start), size)
                                            : QRectF(QPointF(start, cut.at - size.height() / 2), size);
            if (placed.IsFree(box) && (!clearOfTexts || texts.IsFree(box)))
                return box;
        }
        return QRectF();
    };
    QList<QRectF> boxes;
    for (qsizetype i = 0; i < plan.cuts.size(); ++i) {
        QRectF box = firstFree(plan.cuts[i], sizes[i], true);
        if (box.isEmpty()) // a number over a label rather than none
            box = firstFree(plan.cuts[i], sizes[i], false);
        if (!box.isEmpty())
            placed.Add(box);
        boxes.append(box);
    }
    return boxes;
}

QList<QRect> CutNumberCells(TCanvas& canvas, const TCuttingPlan& plan, int x0, int yTop, double dv,
                            const QList<QRect>& keepClear)
{
    const auto sizeOf = [&](const TPlanCut& cut) {
        const QString number = QString::number(cut.number);
        return QSize(canvas.TextWidth(number) + 4, canvas.TextHeight(number) + 2);
    };
    QList<QRectF> texts;
    for (const QRect& text : keepClear)
        texts.append(QRectF(QPointF(text.x() - x0, text.y() - yTop) * dv, QSizeF(text.size()) * dv));
    const QList<QRectF> boxes = CutNumberBoxes(
        plan, [&](const TPlanCut& cut) { return QSizeF(sizeOf(cut)) * dv; }, texts);
    QList<QRect> cells;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        cells.append(boxes[i].isEmpty() ? QRect()
                                        : QRect(QPoint(x0 + ToPixels(boxes[i].left(), dv),
                                                       yTop + ToPixels(boxes[i].top(), dv)),
                                                sizeOf(plan.cuts[i])));
    }
    return cells;
}

void DrawCutPlan(TCanvas& canvas, const TCuttingPlan& plan, int x0, int yTop, double dv,
                 const QList<QRect>& numberCells)
{
    const TColor red{220, 0, 0};
    canvas.SetPenColor(red);
    canvas.SetPenWidth(1);
    for (const TPlanCut& cut : plan.cuts) {
        const QLineF line = cut.Line();
        canvas.Line(x0 + ToPixels(line.x1(), dv), yTop + ToPixels(line.y1(), dv),
                    x0 + ToPixels(line.x2(), dv), yTop + ToPixels(line.y2(), dv));
    }
    canvas.SetBrushColor(TColor{255, 255, 255});
    canvas.SetBrushStyle(TCanvas::BrushStyle::Solid);
    for (qsizetype i = 0; i < plan.cuts.size() && i < numberCells.size(); ++i) {
        const QRect& cell = numberCells[i];
        if (cell.isEmpty())
            continue;
        canvas.Rectangle(cell.left(), cell.top(), cell.right() + 1, cell.bottom() + 1);
        canvas.TextOut(cell.left() + 2, cell.top() + 1, QString::number(plan.cuts[i].number));
    }
    canvas.SetPenColor(TColor{0, 0, 0});
}
