/*
 * Lays out one sheet at a time by guillotine cuts. Load turns the parts with pieces owed into
 * items with a fit index. Pack runs Attempts randomised layouts, each taking pieces as it places
 * them and giving them back before the next; it keeps the best by utilisation, then by largest
 * leftover rectangle, and writes it into the gene. Pack thus leaves the counts as it found them,
 * while Take debits pieces actually cut and compacts the items once enough parts are spent. Load
 * holds the part list by pointer, so the list must outlive every Pack.
 */
#include "optimizer/SheetPacker.h"

#include <algorithm>

#include "platform/RandomPick.h"

TSheetPacker::TSheetPacker(const TD2RPrm& prm)
    : blade(prm.BladeWidth), tolerance(prm.wucha), firstCut(prm.FirstCut), layStyle(prm.LayStyle),
      edges(prm.Edg)
{}

void TSheetPacker::LayoutSheet(const TD2REleArr& parts, const std::vector<int>& counts,
                               const IntArr& available, TD2RGene& gene, const TD2RRaw& sheet)
{
    Load(parts, counts, available);
    Pack(gene, sheet);
}

// Parts with no pieces owed get no item and keep position -1. The tolerance is taken off only for
// the fit test; placement and area use the true sizes.
void TSheetPacker::Load(const TD2REleArr& partList, const std::vector<int>& counts, const IntArr& available)
{
    parts = &partList;
    items.clear();
    left.clear();
    taken.clear();
    positionOf.assign(static_cast<size_t>(partList.size()), -1);
    for (const int index : available) {
        if (counts[static_cast<size_t>(index)] <= 0)
            continue;
        const TD2REle& part = partList[index];
        Item item;
        item.pl = part.Length;
        item.pw = part.Width;
        item.turnable = part.Rotation == 1;
        item.plt = part.Length - tolerance;
        item.pwt = part.Width - tolerance;
        item.eIndex = index;
        // A turnable part fits either way round exactly when its short side fits the
        // rectangle's short side and its long side the long side; a fixed part needs at
        // least that much.
        const double a = item.turnable ? item.plt : item.pl;
        const double b = item.turnable ? item.pwt : item.pw;
        // E.g. a turnable part with tolerated sizes 600 by 400 needs {400, 600}.
        item.need = {std::min(a, b), std::max(a, b)};
        items.push_back(item);
        left.push_back(counts[static_cast<size_t>(index)]);
    }
    Index();
}

// Renumbers positionOf and rebuilds the fit index from the items' needs, so spent starts over.
void TSheetPacker::Index()
{
    std::vector<TFitIndex::TNeed> needs;
    needs.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        positionOf[static_cast<size_t>(items[i].eIndex)] = static_cast<int>(i);
        needs.push_back(items[i].need);
    }
    fit.Reset(needs);
    spent = 0;
}

// Keeps the items with pieces left, in their order, and marks the dropped parts -1; Index then
// renumbers the survivors.
void TSheetPacker::DropSpent()
{
    size_t kept = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (left[i] > 0) {
            items[kept] = items[i];
            left[kept++] = left[i];
        } else {
            positionOf[static_cast<size_t>(items[i].eIndex)] = -1;
        }
    }
    items.resize(kept);
    left.resize(kept);
    Index();
}

// Unknown parts and non-positive amounts are ignored, and the count never goes below 0. DropSpent
// renumbers positions, so this must run only while taken is empty, as it is after Pack.
void TSheetPacker::Take(int eIndex, int n)
{
    const int position = positionOf[static_cast<size_t>(eIndex)];
    if (position < 0 || n <= 0)
        return;
    int& pieces = left[static_cast<size_t>(position)];
    const bool had = pieces > 0;
    pieces = std::max(0, pieces - n);
    if (had && pieces == 0) {
        fit.SetLive(static_cast<size_t>(position), false);
        // Compaction happens once the spent parts make up more than one in SpentOneIn of the
        // items.
        if (++spent * SpentOneIn > items.size())
            DropSpent();
    }
}

// A part is made live again only when its count comes back from 0.
void TSheetPacker::GiveBack()
{
    for (const int position : taken) {
        if (left[static_cast<size_t>(position)]++ == 0)
            fit.SetLive(static_cast<size_t>(position), true);
    }
    taken.clear();
}

void TSheetPacker::StartAttempt()
{
    GiveBack();
    attempt.placed.clear();
    attempt.rects.clear();
    attempt.EleArea = 0;
}

// The position is recorded so GiveBack can return the piece after the attempt.
void TSheetPacker::PlacePiece(int position)
{
    // A part whose pieces are all placed leaves the picks at once.
    taken.push_back(position);
    if (--left[static_cast<size_t>(position)] == 0)
        fit.SetLive(static_cast<size_t>(position), false);
}

void TSheetPacker::Pack(TD2RGene& gene, const TD2RRaw& sheet)
{
    const double area = sheet.Length * sheet.Width;
    const TRectR usable{double(edges.Left), double(edges.Top), sheet.Length - edges.Left - edges.Right,
                        sheet.Width - edges.Top - edges.Bottom};
    double bestUti = 0;
    double bestBin = 0;
    bool accepted = false;

    // Utilisation decides first and the largest leftover rectangle second. Swapping keeps the
    // winner in best without copying it. If no round beats zero on both, gene is left untouched.
    for (int round = 0; round < Attempts; ++round) {
        StartAttempt();
        PackRect(usable);

        const double u = attempt.EleArea / area;
        double m = 0;
        for (const TRectR& r : attempt.rects)
            m = std::max(m, r.Length * r.Width);
        if (u > bestUti || (u == bestUti && m > bestBin)) {
            bestUti = u;
            bestBin = m;
            std::swap(attempt, best);
            accepted = true;
        }
    }
    // Returns the last round's pieces, so Pack debits nothing.
    GiveBack();
    if (accepted)
        WriteGene(bestBin, gene);
}

// The gene is reset first. Each piece keeps its part index and XH, and the four blank fields are
// left for the caller to fill.
void TSheetPacker::WriteGene(double maxBin, TD2RGene& gene) const
{
    gene = TD2RGene();
    gene.EleList.reserve(static_cast<qsizetype>(best.placed.size()));
    for (const Placement& p : best.placed) {
        const int index = items[static_cast<size_t>(p.item)].eIndex;
        gene.EleList.append(
            TRectEle{index, (*parts)[index].XH, {}, {}, {}, {}, p.px, p.py, p.Length, p.Width});
    }
    gene.RectArr = TRectArr(best.rects.begin(), best.rects.end());
    gene.EleArea = best.EleArea;
    gene.maxBin = maxBin;
}

// The strip styles fix the direction. In the regular style, the first piece follows FirstCut when
// it is HD or VD, and every other split is a coin flip.
bool TSheetPacker::SplitHorizontally(bool firstPart) const
{
    switch (layStyle) {
    case TD2RLayStyle::HStrip:
        return true;
    case TD2RLayStyle::VStrip:
        return false;
    case TD2RLayStyle::regular:
        break;
    }
    if (firstPart && firstCut == TD2RFirstCut::HD)
        return true;
    if (firstPart && firstCut == TD2RFirstCut::VD)
        return false;
    return RandomPick(2) == 1;
}

void TSheetPacker::PackRect(const TRectR& rect)
{
    // An explicit stack instead of recursion: after a placement the second remainder is
    // pushed below the first, so the first is packed completely before the second.
    const size_t base = pending.size();
    pending.push_back(rect);
    while (pending.size() > base) {
        const TRectR r = pending.back();
        pending.pop_back();

        int position = -1;
        bool turned = false;
        if (PickEle(r, position, turned) < 0) {
            // A rectangle that no piece fits is kept whole as a leftover.
            attempt.rects.push_back(r);
            continue;
        }
        const Item& item = items[static_cast<size_t>(position)];
        const bool firstPart = attempt.placed.empty();
        const double Lp = turned ? item.pw : item.pl;
        const double Wp = turned ? item.pl : item.pw;
        attempt.placed.push_back(Placement{position, r.px, r.py, Lp, Wp});
        attempt.EleArea += item.pl * item.pw;
        PlacePiece(position);

        // E.g. take a 1000 by 500 rectangle, a 300 by 200 piece and a blade of 4. A horizontal
        // split leaves 1000 by 296 below the piece and 696 by 200 beside it, and the strip beside
        // it is popped first.
        const double restL = r.Length - Lp - blade;
        const double restW = r.Width - Wp - blade;
        if (SplitHorizontally(firstPart)) {
            if (restW > 0)
                pending.push_back(TRectR{r.px, r.py + Wp + blade, r.Length, restW});
            if (restL > 0)
                pending.push_back(TRectR{r.px + Lp + blade, r.py, restL, std::min(Wp, r.Width)});
        } else {
            if (restL > 0)
                pending.push_back(TRectR{r.px + Lp + blade, r.py, restL, r.Width});
            if (restW > 0)
                pending.push_back(TRectR{r.px, r.py + Wp + blade, std::min(Lp, r.Length), restW});
        }
    }
}

// A fixed part is never turned. When only one way round fits, that way is used; when both fit, the
// way that matches a rectangle side exactly wins, else a coin decides. E.g. 800 by 300 in 800 by
// 800 fits both ways and stays as entered.
bool TSheetPacker::Turned(const Item& item, double L, double W) const
{
    if (!item.turnable)
        return false;
    const bool asEntered = item.plt <= L && item.pwt <= W;
    const bool asTurned = item.pwt <= L && item.plt <= W;
    if (!(asEntered && asTurned))
        return asTurned;
    if (item.pl == L || item.pw == W)
        return false;
    if (item.pw == L || item.pl == W)
        return true;
    return RandomPick(2) == 0;
}

// Uniform among the fitting parts: in a long list parts drawn among all with pieces until
// one fits, and only when a few draws miss, the fitting ones listed and one drawn among
// them; a short list is listed at once.
long TSheetPacker::RandomFit(double L, double W, double rectShort, double rectLong)
{
    // The index check returns -1 before any draw when no live part can fit.
    if (!fit.AnyMayFit(rectShort, rectLong))
        return -1;
    for (int t = 0; fit.Live() > RandomFitListUpTo && t < RandomFitTries; ++t) {
        const size_t i = fit.KthLive(RandomPick(fit.Live()));
        if (NeedsMet(items[i], rectShort, rectLong) && FitsWithNeedsMet(items[i], L, W))
            return static_cast<long>(i);
    }
    size_t count = 0;
    // The short path tests every item itself, so left is checked here.
    if (items.size() <= static_cast<size_t>(RandomFitListUpTo)) {
        // every part looked at, without a branch to mispredict: a fitting one keeps its slot
        fitting.resize(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            fitting[count] = i;
            count +=
                (left[i] > 0) & NeedsMet(items[i], rectShort, rectLong) & FitsWithNeedsMet(items[i], L, W);
        }
    } else {
        fitting.clear();
        fit.ForEach(rectShort, rectLong, [&](size_t i) {
            if (FitsWithNeedsMet(items[i], L, W))
                fitting.push_back(i);
        });
        count = fitting.size();
    }
    if (count == 0)
        return -1;
    return static_cast<long>(fitting[static_cast<size_t>(RandomPick(static_cast<int>(count)))]);
}

int TSheetPacker::PickEle(const TRectR& rect, int& position, bool& turned)
{
    // With RandomFitOneIn n, first fit is used on n-1 draws in n and the uniform pick on the rest.
    const bool firstFit = RandomPick(RandomFitOneIn) != 0;
    const double L = rect.Length;
    const double W = rect.Width;
    const double rectShort = std::min(L, W);
    const double rectLong = std::max(L, W);
    // the index hands over only parts whose needs the rectangle meets
    const long chosen =
        firstFit ? fit.First(rectShort, rectLong, [&](size_t i) { return FitsWithNeedsMet(items[i], L, W); })
                 : RandomFit(L, W, rectShort, rectLong);
    if (chosen < 0)
        return -1;
    position = static_cast<int>(chosen);
    const Item& item = items[static_cast<size_t>(chosen)];
    turned = Turned(item, L, W);
    // Returns the part index; on -1, position and turned are left untouched.
    return item.eIndex;
}
