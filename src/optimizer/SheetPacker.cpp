#include "optimizer/SheetPacker.h"

#include <algorithm>
#include <limits>

#include "platform/RandomPick.h"

TSheetPacker::TSheetPacker(const TD2RPrm& prm)
    : blade(prm.BladeWidth), tolerance(prm.wucha), firstCut(prm.FirstCut), layStyle(prm.LayStyle),
      edges(prm.Edg)
{}

void TSheetPacker::Load(const TD2REleArr& parts, const std::vector<int>& counts, const IntArr& available)
{
    items.clear();
    startCounts.clear();
    for (const int index : available) {
        const TD2REle& part = parts[index];
        Item item;
        item.pl = part.Length;
        item.pw = part.Width;
        item.turnable = part.Rotation == 1;
        item.plt = part.Length - tolerance;
        item.pwt = part.Width - tolerance;
        // A turnable part fits either way round exactly when its short side fits the
        // rectangle's short side and its long side the long side; a fixed part needs at
        // least that much.
        const double a = item.turnable ? item.plt : item.pl;
        const double b = item.turnable ? item.pwt : item.pw;
        item.fitShort = std::min(a, b);
        item.fitLong = std::max(a, b);
        item.eIndex = index;
        items.push_back(item);
        startCounts.push_back(counts[static_cast<size_t>(index)]);
    }
    left.resize(items.size());
    fitting.resize(items.size());
    fittingTurned.resize(items.size());

    const size_t blocks = (items.size() + BlockSize - 1) / BlockSize;
    std::copy(startCounts.begin(), startCounts.end(), left.begin());
    blockShort.resize(blocks);
    blockLong.resize(blocks);
    for (size_t b = 0; b < blocks; ++b)
        UpdateBlockBounds(b);
    startShort = blockShort;
    startLong = blockLong;
    startAllShort = allShort;
    startAllLong = allLong;
}

void TSheetPacker::StartAttempt()
{
    std::copy(startCounts.begin(), startCounts.end(), left.begin());
    std::copy(startShort.begin(), startShort.end(), blockShort.begin());
    std::copy(startLong.begin(), startLong.end(), blockLong.begin());
    allShort = startAllShort;
    allLong = startAllLong;
    attempt.placed.clear();
    attempt.rects.clear();
    attempt.EleArea = 0;
}

void TSheetPacker::UpdateBlockBounds(size_t block)
{
    constexpr double none = std::numeric_limits<double>::infinity();
    double shortest = none;
    double longest = none;
    const size_t end = std::min(items.size(), (block + 1) * BlockSize);
    for (size_t j = block * BlockSize; j < end; ++j) {
        if (left[j] > 0) {
            shortest = std::min(shortest, items[j].fitShort);
            longest = std::min(longest, items[j].fitLong);
        }
    }
    blockShort[block] = shortest;
    blockLong[block] = longest;
    allShort = *std::min_element(blockShort.begin(), blockShort.end());
    allLong = *std::min_element(blockLong.begin(), blockLong.end());
}

void TSheetPacker::PlacePiece(int position)
{
    // A part whose pieces are all placed leaves the available list at once.
    if (--left[static_cast<size_t>(position)] == 0)
        UpdateBlockBounds(static_cast<size_t>(position) / BlockSize);
}

void TSheetPacker::LayoutSheet(const TD2REleArr& parts, const std::vector<int>& counts,
                               const IntArr& available, TD2RGene& gene, const TD2RRaw& sheet)
{
    Load(parts, counts, available);
    const double area = sheet.Length * sheet.Width;
    const TRectR usable{double(edges.Left), double(edges.Top), sheet.Length - edges.Left - edges.Right,
                        sheet.Width - edges.Top - edges.Bottom};
    double bestUti = 0;
    double bestBin = 0;
    bool accepted = false;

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
    if (accepted)
        WriteGene(parts, bestBin, gene);
}

void TSheetPacker::WriteGene(const TD2REleArr& parts, double maxBin, TD2RGene& gene) const
{
    gene = TD2RGene();
    gene.EleList.reserve(static_cast<qsizetype>(best.placed.size()));
    for (const Placement& p : best.placed) {
        const int index = items[static_cast<size_t>(p.item)].eIndex;
        gene.EleList.append(TRectEle{index, parts[index].XH, {}, {}, {}, {}, p.px, p.py, p.Length, p.Width});
    }
    gene.RectArr = TRectArr(best.rects.begin(), best.rects.end());
    gene.EleArea = best.EleArea;
    gene.maxBin = maxBin;
}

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

bool TSheetPacker::Fits(const Item& item, double L, double W, bool& turned) const
{
    if (!item.turnable) {
        turned = false;
        return item.pl <= L && item.pw <= W;
    }
    const bool asEntered = item.plt <= L && item.pwt <= W;
    const bool asTurned = item.pwt <= L && item.plt <= W;
    if (asEntered && asTurned) {
        if (item.pl == L || item.pw == W)
            turned = false;
        else if (item.pw == L || item.pl == W)
            turned = true;
        else
            turned = RandomPick(2) == 0;
        return true;
    }
    turned = asTurned;
    return asEntered || asTurned;
}

int TSheetPacker::PickEle(const TRectR& rect, int& position, bool& turned)
{
    const bool firstFit = RandomPick(RandomFitOneIn) != 0;
    const double L = rect.Length;
    const double W = rect.Width;
    const double rectShort = std::min(L, W);
    const double rectLong = std::max(L, W);
    const size_t count = items.size();
    if (allShort > rectShort || allLong > rectLong)
        return -1;

    size_t fitCount = 0;
    for (size_t b = 0; b * BlockSize < count; ++b) {
        // Blocks of parts that cannot fit either way round are skipped whole; the choice
        // and the draws are the same as for a scan of every part.
        if (blockShort[b] > rectShort || blockLong[b] > rectLong)
            continue;
        const size_t end = std::min(count, (b + 1) * BlockSize);
        for (size_t j = b * BlockSize; j < end; ++j) {
            const Item& item = items[j];
            if (left[j] <= 0 || item.fitShort > rectShort || item.fitLong > rectLong)
                continue;
            bool itemTurned = false;
            if (!Fits(item, L, W, itemTurned))
                continue;
            if (firstFit) {
                position = static_cast<int>(j);
                turned = itemTurned;
                return item.eIndex;
            }
            fitting[fitCount] = static_cast<int>(j);
            fittingTurned[fitCount++] = itemTurned;
        }
    }
    if (firstFit || fitCount == 0)
        return -1;
    const size_t pick = static_cast<size_t>(RandomPick(static_cast<int>(fitCount)));
    position = fitting[pick];
    turned = fittingTurned[pick] != 0;
    return items[static_cast<size_t>(position)].eIndex;
}
