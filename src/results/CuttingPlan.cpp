/*
 * Turns a saw's cut tree into a numbered cutting plan, lays the cut numbers out, and draws the
 * plan. CuttingPlan walks the tree's cuts in order, numbers them from 1, and labels each with the
 * piece it frees and the rest it leaves. With the by-fence order it reorders the cuts through
 * GroupedByFence, and keeps that order only when it does not set the fence more often. PlanRows
 * turns a plan into table rows. CutNumberBoxes places number boxes in sheet millimetres, using two
 * TPlacedBoxes grids. CutNumberCells turns those boxes into canvas pixels, and DrawCutPlan draws
 * the lines and the boxes, matched to the cuts by index.
 */
#include "results/CuttingPlan.h"

#include <cmath>

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include "results/ResultTexts.h"

namespace {

QString NotGuillotine()
{
    return QCoreApplication::translate("CuttingPlan", "不是一刀切排版");
}

// Maps a saw piece's kind to the plan's kind; Offcut, and any value the switch does not name,
// gives Offcut.
TCutKind KindOf(const TSawPiece& piece)
{
    switch (piece.kind) {
    case TSawPiece::TKind::Strip:
        return TCutKind::Strip;
    case TSawPiece::TKind::Part:
        return TCutKind::Part;
    case TSawPiece::TKind::Offcut:
        break;
    }
    return TCutKind::Offcut;
}

// What a piece is once cut free.
QString PieceText(const TSawPiece& piece, const TD2REleLay& parts)
{
    // The size is length before width, each formatted by SizeText.
    const QString size = SizeText(piece.Length()) + QStringLiteral("×") + SizeText(piece.Width());
    switch (piece.kind) {
    case TSawPiece::TKind::Strip:
        return QCoreApplication::translate("CuttingPlan", "条 ") + size;
    case TSawPiece::TKind::Part:
        // piece.part indexes the layout's part list, so it must be in range for Part pieces; the
        // text shows that part's XH, not the index.
        return QCoreApplication::translate("CuttingPlan", "件%1 ").arg(parts[piece.part].XH) + size;
    case TSawPiece::TKind::Offcut:
        break;
    }
    return QCoreApplication::translate("CuttingPlan", "余料 ") + size;
}

constexpr double SameFence = 0.005; // mm: two positions the fence is not moved between

bool AtOneFence(double a, double b)
{
    // Strictly less: positions exactly 0.005 mm apart count as two fence settings.
    return std::abs(a - b) < SameFence;
}

// Within each stage the cut to make next is one at the fence as it stands, else one at the
// position most of the cuts that may come next share; a cut never before the one it needs.
TCuttingPlan GroupedByFence(const TCuttingPlan& plain)
{
    // Copies every field of the plain plan, including error, then rebuilds only the cuts and marks
    // the order as by fence.
    TCuttingPlan grouped = plain;
    grouped.cuts.clear();
    grouped.order = TCutOrder::ByFence;
    // Old numbers of the cuts already placed, so a cut becomes ready once the cut it waits for is
    // in.
    QSet<int> made;
    const auto ready = [&made](const TPlanCut& cut) { return cut.after == 0 || made.contains(cut.after); };
    // Takes each run of consecutive cuts with one stage in turn, so cuts of different stages are
    // never interleaved; this relies on plain keeping each stage's cuts together.
    for (qsizetype first = 0; first < plain.cuts.size();) {
        qsizetype end = first;
        while (end < plain.cuts.size() && plain.cuts[end].stage == plain.cuts[first].stage)
            ++end;
        QList<TPlanCut> left = plain.cuts.mid(first, end - first);
        // Each round moves exactly one ready cut of the stage from left to the end of the grouped
        // list.
        while (!left.isEmpty()) {
            QList<qsizetype> next;
            for (qsizetype i = 0; i < left.size(); ++i) {
                if (ready(left[i]))
                    next << i;
            }
            const auto sharing = [&](double position) {
                return std::count_if(next.begin(), next.end(),
                                     [&](qsizetype i) { return AtOneFence(left[i].position, position); });
            };
            // The default pick is the earliest ready cut in plain order.
            qsizetype pick = next.first();
            // Prefers a ready cut at the fence as it stands, which may be the last cut of the
            // previous stage.
            const auto atFence = std::find_if(next.begin(), next.end(), [&](qsizetype i) {
                return !grouped.cuts.isEmpty() && AtOneFence(left[i].position, grouped.cuts.last().position);
            });
            if (atFence != next.end()) {
                pick = *atFence;
            } else {
                // Otherwise takes the ready cut whose position most ready cuts share; the
                // comparison is strict, so ties keep the earlier cut. Example: ready cuts at 600,
                // 300 and 300 with the fence at 100 share 1, 2 and 2, so the first 300 is picked.
                for (const qsizetype i : next) {
                    if (sharing(left[i].position) > sharing(left[pick].position))
                        pick = i;
                }
            }
            // Records the old number so that the cuts waiting on it become ready in the next
            // round.
            made.insert(left[pick].number);
            grouped.cuts.append(left.takeAt(pick));
        }
        first = end;
    }
    // numbered in the new order
    QHash<int, int> renumbered;
    // Maps each old number to its new place, 1 to n.
    for (qsizetype i = 0; i < grouped.cuts.size(); ++i)
        renumbered.insert(grouped.cuts[i].number, static_cast<int>(i) + 1);
    for (TPlanCut& cut : grouped.cuts) {
        cut.number = renumbered.value(cut.number);
        // An `after` of 0 has no entry and stays 0 through value()'s default, since no cut is
        // numbered 0.
        cut.after = renumbered.value(cut.after);
    }
    return grouped;
}

// Boxes already placed, found through the cells of a grid no smaller than any box, so a
// box lies in at most four cells.
class TPlacedBoxes
{
public:
    // cellSize only sets the grid spacing; a larger box still works, because ForCells visits every
    // cell the box covers.
    explicit TPlacedBoxes(double cellSize) : cell(cellSize) {}

    // Tests only the boxes listed in the cells this box touches; QRectF::intersects needs an
    // overlap of non-zero area, so boxes that only touch count as free.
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
        // The box's index is its position in boxes before it is appended, and it is listed under
        // every cell it covers.
        ForCells(box, [&](quint64 key) { cells[key].append(boxes.size()); });
        boxes.append(box);
    }

private:
    template <class F> void ForCells(const QRectF& box, F&& visit) const
    {
        // floor puts negative coordinates into negative cell indices rather than folding them into
        // cell 0.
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

int TCuttingPlan::FenceChanges() const
{
    // Counts adjacent pairs of cuts at different positions; the first setting is not counted, so
    // zero or one cut gives 0. Example: positions 600, 600, 300 give 1.
    int changes = 0;
    for (qsizetype i = 1; i < cuts.size(); ++i)
        changes += AtOneFence(cuts[i].position, cuts[i - 1].position) ? 0 : 1;
    return changes;
}

QString CutOrderText(TCutOrder order)
{
    return order == TCutOrder::ByFence ? QCoreApplication::translate("CuttingPlan", "按靠尺分组")
                                       : QCoreApplication::translate("CuttingPlan", "最少刀数");
}

QString CutDirectionText(const TPlanCut& cut)
{
    return cut.vertical ? QCoreApplication::translate("CuttingPlan", "竖")
                        : QCoreApplication::translate("CuttingPlan", "横");
}

TCuttingPlan CuttingPlan(const TD2RGene& gene, const TD2RPrm& prm)
{
    // Builds the saw's cut tree for this gene and these settings, then orders the cuts as
    // prm.CutOrder asks.
    return CuttingPlan(SawCutTree(gene, prm), gene, prm.CutOrder);
}

TCuttingPlan CuttingPlan(const TCutTree& tree, const TD2RGene& gene, TCutOrder order)
{
    TCuttingPlan plan;
    // A tree that is not guillotine gives a plan with only the error set, no cuts, and the default
    // order.
    if (!tree.guillotine) {
        plan.error = NotGuillotine();
        return plan;
    }
    const QString trim = QCoreApplication::translate("CuttingPlan", "修边");
    for (const TSawCut& c : tree.cuts) {
        // Each cut starts as a trim with the trim text, numbered by its place in the tree's list.
        TPlanCut cut{static_cast<int>(plan.cuts.size()) + 1,
                     c.stage,
                     c.vertical,
                     c.position,
                     c.at,
                     c.from,
                     c.to,
                     tree.kerf,
                     c.after,
                     trim,
                     TCutKind::Trim};
        // A cut that frees no piece (freed < 0) keeps the trim kind and text.
        if (c.freed >= 0) {
            const TSawPiece& freed = tree.pieces[static_cast<size_t>(c.freed)];
            cut.kind = KindOf(freed);
            cut.result = PieceText(freed, gene.EleList);
            // The piece left over, when the tree names one, is appended after the freed piece.
            if (c.rest >= 0)
                cut.result += QCoreApplication::translate("CuttingPlan", "；余下 ") +
                              PieceText(tree.pieces[static_cast<size_t>(c.rest)], gene.EleList);
        }
        plan.cuts.append(cut);
    }
    if (order == TCutOrder::ByFence) {
        TCuttingPlan grouped = GroupedByFence(plan);
        // On a tie in fence changes the grouped order wins; otherwise the plain plan is returned,
        // still marked FewestCuts.
        if (grouped.FenceChanges() <= plan.FenceChanges())
            return grouped;
    }
    return plan;
}

QString CutKindName(TCutKind kind)
{
    // The names are fixed and not translated; Trim, and any value not listed, gives "trim".
    switch (kind) {
    case TCutKind::Strip:
        return QStringLiteral("strip");
    case TCutKind::Part:
        return QStringLiteral("part");
    case TCutKind::Offcut:
        return QStringLiteral("offcut");
    case TCutKind::Trim:
        break;
    }
    return QStringLiteral("trim");
}

TTreeList* MakePlanTree(QObject* parent)
{
    // Its columns come from PlanCaptions, the same five that PlanRows fills.
    return new TTreeList(PlanCaptions(), parent);
}

QStringList PlanCaptions()
{
    return {QCoreApplication::translate("CuttingPlan", "步骤"),
            QCoreApplication::translate("CuttingPlan", "方向"),
            QCoreApplication::translate("CuttingPlan", "靠尺位置"),
            QCoreApplication::translate("CuttingPlan", "长度"),
            QCoreApplication::translate("CuttingPlan", "得到")};
}

QList<QStringList> PlanRows(const TCuttingPlan& plan)
{
    // The error row leaves the first four columns empty and puts the reason in the last.
    if (!plan.IsGuillotine())
        return {{QString(), QString(), QString(), QString(), plan.error}};
    QList<QStringList> rows;
    for (const TPlanCut& cut : plan.cuts) {
        // Stage 0 shows the direction with the trim marker; any other stage shows the direction
        // followed by the stage number.
        const QString direction =
            cut.stage == 0 ? CutDirectionText(cut) + QCoreApplication::translate("CuttingPlan", "（修边）")
                           : CutDirectionText(cut) + QString::number(cut.stage);
        rows.append({QString::number(cut.number), direction, SizeText(cut.position), SizeText(cut.Length()),
                     cut.result});
    }
    // The closing summary row counts fence changes in the order the plan holds.
    rows.append({QString(), QString(), QString(), QString(),
                 QCoreApplication::translate("CuttingPlan", "靠尺调整 %1 次（%2）")
                     .arg(plan.FenceChanges())
                     .arg(CutOrderText(plan.order))});
    return rows;
}

QList<QRectF> CutNumberBoxes(const TCuttingPlan& plan, const std::function<QSizeF(const TPlanCut&)>& sizeOf,
                             const QList<QRectF>& keepClear)
{
    QList<QSizeF> sizes;
    // cell starts at 1 mm and grows to the largest width or height of any number box, so each box
    // spans at most two cells along each axis.
    double cell = 1;
    for (const TPlanCut& cut : plan.cuts) {
        sizes.append(sizeOf(cut));
        cell = std::max({cell, sizes.last().width(), sizes.last().height()});
    }
    TPlacedBoxes placed(cell);
    // placed holds numbers already placed and texts holds the labels to avoid; the two are kept
    // apart so the fallback pass can ignore the labels.
    TPlacedBoxes texts(cell);
    for (const QRectF& text : keepClear)
        texts.Add(text);
    const auto firstFree = [&](const TPlanCut& cut, QSizeF size, bool clearOfTexts) {
        // along is the box's extent along the cut; a gap of an eighth of it comes before the first
        // try and between tries. Example: a horizontal cut from 0 to 100 with a 16-wide box tries
        // starts 2, 20, 38, 56 and 74, stopping once start + 16 would pass 100.
        const double along = cut.vertical ? size.height() : size.width();
        const double gap = along / 8;
        // A box with no extent along the cut makes no try; each try is centred across the cut's
        // line at cut.at.
        for (double start = cut.from + gap; along > 0 && start + along <= cut.to; start += along + gap) {
            const QRectF box = cut.vertical ? QRectF(QPointF(cut.at - size.width() / 2, start), size)
                                            : QRectF(QPointF(start, cut.at - size.height() / 2), size);
            if (placed.IsFree(box) && (!clearOfTexts || texts.IsFree(box)))
                return box;
        }
        // No free slot along the cut gives an empty box.
        return QRectF();
    };
    QList<QRectF> boxes;
    for (qsizetype i = 0; i < plan.cuts.size(); ++i) {
        QRectF box = firstFree(plan.cuts[i], sizes[i], true);
        if (box.isEmpty()) // a number over a label rather than none
            box = firstFree(plan.cuts[i], sizes[i], false);
        // Empty boxes are not registered; the result stays index-aligned with plan.cuts.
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
        // The padding of 4 by 2 pixels leaves room for the text offsets of 2 and 1 that
        // DrawCutPlan uses.
        return QSize(canvas.TextWidth(number) + 4, canvas.TextHeight(number) + 2);
    };
    QList<QRectF> texts;
    for (const QRect& text : keepClear)
        texts.append(QRectF(QPointF(text.x() - x0, text.y() - yTop) * dv, QSizeF(text.size()) * dv));
    const QList<QRectF> boxes = CutNumberBoxes(
        plan, [&](const TPlanCut& cut) { return QSizeF(sizeOf(cut)) * dv; }, texts);
    QList<QRect> cells;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        // Only the corner is converted back to pixels; the size comes again from sizeOf in pixels,
        // so a cell fits its text exactly and is not rounded from millimetres. An empty box gives
        // an empty QRect, which DrawCutPlan skips.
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
    // Every cut's line is drawn, whether or not it has a number cell.
    for (const TPlanCut& cut : plan.cuts) {
        const QLineF line = cut.Line();
        canvas.Line(x0 + ToPixels(line.x1(), dv), yTop + ToPixels(line.y1(), dv),
                    x0 + ToPixels(line.x2(), dv), yTop + ToPixels(line.y2(), dv));
    }
    canvas.SetBrushColor(TColor{255, 255, 255});
    canvas.SetBrushStyle(TCanvas::BrushStyle::Solid);
    // Cells are matched to cuts by index, up to the shorter of the two lists.
    for (qsizetype i = 0; i < plan.cuts.size() && i < numberCells.size(); ++i) {
        const QRect& cell = numberCells[i];
        if (cell.isEmpty())
            continue;
        // Passes one past QRect's right and bottom edges, which QRect reports inclusively.
        canvas.Rectangle(cell.left(), cell.top(), cell.right() + 1, cell.bottom() + 1);
        canvas.TextOut(cell.left() + 2, cell.top() + 1, QString::number(plan.cuts[i].number));
    }
    // Only the pen colour is reset afterwards; the white solid brush stays set on the canvas.
    canvas.SetPenColor(TColor{0, 0, 0});
}
