/*
 * Finds how a pattern's parts are freed by full-span cuts, and at what cost. Sorted builds a
 * region's six part orders once. Cost recursively tries splitting a region along every clear line
 * in one direction (Split, then Pieces, then Lines), recursing into the still-open pieces in the
 * other direction. Costs compare by cut count, then by cut length. When no split exists,
 * NotGuillotine's two cuts per part stand in. pieceOf is scratch that each Pieces call overwrites
 * and reads only before it returns.
 */
#include "results/Guillotine.h"

#include <algorithm>
#include <limits>

TGuillotine::TGuillotine(const TD2REleLay& parts, double kerf, double tolerance)
    : slack(Positive(kerf) + Positive(tolerance) + 1e-6), straddle(Positive(tolerance) + 1e-6),
      pieceOf(static_cast<size_t>(parts.size()))
{
    boxes.reserve(static_cast<size_t>(parts.size()));
    for (const TRectEle& p : parts)
        boxes.push_back(TBox{{p.px, p.py}, {p.px + p.Length, p.py + p.Width}});
}

TPartSet TGuillotine::Sorted(const std::vector<int>& inside) const
{
    TPartSet set;
    for (int axis = 0; axis < 2; ++axis) {
        const bool vertical = axis == 0;
        auto sorted = [&](auto key) {
            std::vector<int> order = inside;
            // The stable sort keeps parts with equal keys in the order `inside` gives them.
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
            return order;
        };
        set.order[axis][TPartSet::ByStart] = sorted([&](int i) { return Lo(i, vertical); });
        set.order[axis][TPartSet::ByEnd] = sorted([&](int i) { return Hi(i, vertical); });
        set.order[axis][TPartSet::ByCentre] = sorted([&](int i) { return Centre(i, vertical); });
    }
    return set;
}

bool TGuillotine::Finished(const TRegion& r, const TPartSet& inside) const
{
    // The single part is found through the x-by-start order; it finishes the region only if it
    // fills it.
    return inside.empty() || (inside.size() == 1 && Fills(inside.order[0][0].front(), r));
}

TCost TGuillotine::Cost(const TRegion& r, const TPartSet& inside, std::optional<bool> lastVertical, int depth)
{
    if (Finished(r, inside))
        return TCost();
    std::optional<TCost> best;
    // Past MaxDepth no split is tried, so the region costs as if it could not be cut through.
    if (depth < MaxDepth) {
        for (const bool vertical : {true, false}) {
            // Comparing the optional to a bool is false when it is empty, so a region with no
            // previous direction tries both.
            if (lastVertical == vertical)
                continue;
            if (const auto cost = Split(r, inside, vertical, depth); cost && (!best || *cost < *best))
                best = cost;
        }
    }
    // With no usable split in any direction tried, the cost is two cuts per part.
    return best.value_or(NotGuillotine(inside.size()));
}

std::optional<bool> TGuillotine::BestDirection(const TRegion& r, const TPartSet& inside,
                                               std::optional<bool> lastVertical)
{
    std::optional<bool> direction;
    std::optional<TCost> best;
    for (const bool vertical : {true, false}) {
        if (lastVertical == vertical)
            continue;
        // Each trial costs the whole subtree from depth 0, as Cost would; the direction is kept
        // only when strictly cheaper.
        if (const auto cost = Split(r, inside, vertical, 0); cost && (!best || *cost < *best)) {
            best = cost;
            direction = vertical;
        }
    }
    return direction;
}

// What a saw that cannot cut through needs: one cut per part side.
TCost TGuillotine::NotGuillotine(size_t count)
{
    // The count is capped at 2^29, so doubling it stays within int; such a cost has zero length.
    // Example: 3 parts give 6 cuts.
    return TCost{static_cast<int>(std::min<size_t>(count, 1u << 29)) * 2, 0};
}

bool TGuillotine::Fills(int i, const TRegion& r) const
{
    const TBox& b = boxes[static_cast<size_t>(i)];
    // A part fills the region when each of its sides lies within slack inside the region's
    // matching side.
    return b.lo[0] - r.x1 <= slack && b.lo[1] - r.y1 <= slack && r.x2 - b.hi[0] <= slack &&
           r.y2 - b.hi[1] <= slack;
}

// The lines across r in one direction that no part crosses: a part edge (starts and ends
// in one ascending walk) is such a line when no part starting before it reaches past it.
std::vector<double> TGuillotine::Lines(const TRegion& r, const TPartSet& inside, bool vertical) const
{
    const int axis = vertical ? 0 : 1;
    const double low = vertical ? r.x1 : r.y1;
    const double high = vertical ? r.x2 : r.y2;
    const std::vector<int>& starts = inside.order[axis][TPartSet::ByStart];
    const std::vector<int>& ends = inside.order[axis][TPartSet::ByEnd];
    std::vector<double> lines;
    size_t s = 0;
    size_t e = 0;
    size_t started = 0;
    double reach = -std::numeric_limits<double>::infinity();
    while (s < starts.size() || e < ends.size()) {
        const bool takeStart =
            e == ends.size() || (s < starts.size() && Lo(starts[s], vertical) <= Hi(ends[e], vertical));
        const double c = takeStart ? Lo(starts[s++], vertical) : Hi(ends[e++], vertical);
        // reach becomes the furthest end of any part that starts more than straddle before c.
        for (; started < starts.size() && Lo(starts[started], vertical) < c - straddle; ++started)
            reach = std::max(reach, Hi(starts[started], vertical));
        // Positions within slack of the region's own edges are not cuts.
        if (c - low <= slack || high - c <= slack)
            continue;
        // Example with kerf 3 and tolerance 0 (slack just over 3): parts on [0,600] and [603,1200]
        // in a 0-1200 region give a line at 600; 603 is within slack of it and adds none, and 0
        // and 1200 lie at the region's edges.
        if (reach <= c + straddle && (lines.empty() || c - lines.back() > slack))
            lines.push_back(c);
    }
    return lines;
}

TPieces TGuillotine::Pieces(const TRegion& r, const TPartSet& inside, bool vertical)
{
    TPieces pieces;
    pieces.lines = Lines(r, inside, vertical);
    std::vector<double> ends = pieces.lines;
    // The last piece runs from the last line to the region's end.
    ends.push_back(vertical ? r.x2 : r.y2);

    // each part to the piece its centre lies in; a piece of one part that fills it, or of
    // none, needs no more; the others take their parts from every order
    const int axis = vertical ? 0 : 1;
    double from = vertical ? r.x1 : r.y1;
    for (const double end : ends) {
        pieces.regions.push_back(vertical ? TRegion{from, r.y1, end, r.y2} : TRegion{r.x1, from, r.x2, end});
        from = end;
    }
    std::vector<int> count(ends.size(), 0);
    std::vector<int> only(ends.size(), -1);
    size_t piece = 0;
    for (const int i : inside.order[axis][TPartSet::ByCentre]) {
        // Walks parts by centre; a part whose centre passes the last line falls into the last
        // piece.
        while (Centre(i, vertical) >= ends[piece] && piece + 1 < ends.size())
            ++piece;
        pieceOf[static_cast<size_t>(i)] = static_cast<int>(piece);
        ++count[piece];
        only[piece] = i;
    }
    pieces.open.resize(ends.size());
    pieces.only.resize(ends.size());
    for (size_t p = 0; p < ends.size(); ++p) {
        // A piece needs more cuts when it holds several parts, or one part that does not fill it.
        pieces.open[p] = count[p] > 1 || (count[p] == 1 && !Fills(only[p], pieces.regions[p]));
        pieces.only[p] = count[p] == 1 ? only[p] : -1;
    }
    pieces.parts.resize(ends.size());
    // Copying each of the six orders in sequence keeps them sorted, so no piece sorts again; parts
    // of closed pieces are dropped.
    for (int a = 0; a < 2; ++a) {
        for (int o = 0; o < 3; ++o) {
            for (const int i : inside.order[a][o]) {
                const size_t p = static_cast<size_t>(pieceOf[static_cast<size_t>(i)]);
                if (pieces.open[p])
                    pieces.parts[p].order[a][o].push_back(i);
            }
        }
    }
    return pieces;
}

// Every line across r in one direction, then the pieces between them.
std::optional<TCost> TGuillotine::Split(const TRegion& r, const TPartSet& inside, bool vertical, int depth)
{
    TPieces pieces = Pieces(r, inside, vertical);
    // A direction with no clear line cannot be used here.
    if (pieces.lines.empty())
        return std::nullopt;
    const double across = vertical ? r.y2 - r.y1 : r.x2 - r.x1;
    // Each line is one cut spanning the region's whole other side. Example: two vertical lines
    // across a region 1220 high cost 2 cuts and 2440 length.
    TCost total{int(pieces.lines.size()), across * double(pieces.lines.size())};
    for (size_t p = 0; p < pieces.regions.size(); ++p) {
        if (!pieces.open[p])
            continue;
        // An open piece may only be cut in the other direction next.
        const TCost inner = Cost(pieces.regions[p], pieces.parts[p], vertical, depth + 1);
        // Frees a piece's orders as soon as it is costed.
        pieces.parts[p] = TPartSet(); // done with it
        total.cuts += inner.cuts;
        total.length += inner.length;
    }
    return total;
}

std::vector<int> PartsWithin(const TD2RGene& gene, const TRegion& region)
{
    std::vector<int> inside;
    for (int i = 0; i < gene.EleList.size(); ++i) {
        const TRectEle& p = gene.EleList[i];
        const double cx = p.px + p.Length / 2;
        const double cy = p.py + p.Width / 2;
        // Half-open bounds: a centre exactly on x2 or y2 belongs to the next region, not this one.
        if (cx >= region.x1 && cx < region.x2 && cy >= region.y1 && cy < region.y2)
            inside.push_back(i);
    }
    return inside;
}
