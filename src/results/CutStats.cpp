#include "results/CutStats.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

struct TRegion
{
    double x1, y1, x2, y2;
};

struct TCost
{
    int cuts = 0;
    double length = 0;
    bool operator<(const TCost& other) const
    {
        return cuts != other.cuts ? cuts < other.cuts : length < other.length;
    }
};

// The parts inside a region, in six orders: along x and along y, each by start, by end
// and by centre. The orders are sorted once for the sheet; a region's pieces take their
// parts from the region's orders as they stand, so no piece sorts again.
struct TPartSet
{
    enum Order { ByStart, ByEnd, ByCentre };
    std::vector<int> order[2][3]; // [axis: 0 x, 1 y][Order]

    size_t size() const { return order[0][ByStart].size(); }
    bool empty() const { return size() == 0; }
};

class TGuillotine
{
public:
    TGuillotine(const TD2REleLay& parts, double kerf, double tolerance)
        : slack(Positive(kerf) + Positive(tolerance) + 1e-6), straddle(Positive(tolerance) + 1e-6),
          pieceOf(static_cast<size_t>(parts.size()))
    {
        boxes.reserve(static_cast<size_t>(parts.size()));
        for (const TRectEle& p : parts)
            boxes.push_back(TBox{{p.px, p.py}, {p.px + p.Length, p.py + p.Width}});
    }

    TPartSet Sorted(const std::vector<int>& inside) const
    {
        TPartSet set;
        for (int axis = 0; axis < 2; ++axis) {
            const bool vertical = axis == 0;
            auto sorted = [&](auto key) {
                std::vector<int> order = inside;
                std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
                return order;
            };
            set.order[axis][TPartSet::ByStart] = sorted([&](int i) { return Lo(i, vertical); });
            set.order[axis][TPartSet::ByEnd] = sorted([&](int i) { return Hi(i, vertical); });
            set.order[axis][TPartSet::ByCentre] = sorted([&](int i) { return Centre(i, vertical); });
        }
        return set;
    }

    // The cheapest way to free the parts of r (those whose centres lie in it). A piece cut
    // off by lines in one direction has no further line in that direction (it would have
    // been one of them), so only the first region tries both.
    TCost Cost(const TRegion& r, const TPartSet& inside, std::optional<bool> lastVertical = {}, int depth = 0)
    {
        if (inside.empty() || (inside.size() == 1 && Fills(inside.order[0][0].front(), r)))
            return TCost();
        std::optional<TCost> best;
        if (depth < MaxDepth) {
            for (const bool vertical : {true, false}) {
                if (lastVertical == vertical)
                    continue;
                if (const auto cost = Split(r, inside, vertical, depth); cost && (!best || *cost < *best))
                    best = cost;
            }
        }
        return best.value_or(NotGuillotine(inside.size()));
    }

private:
    // Deeper than any real layout; a foreign file may nest its parts without end.
    static constexpr int MaxDepth = 1000;

    static double Positive(double value) { return value > 0 ? value : 0; } // NaN too

    // What a saw that cannot cut through needs: one cut per part side.
    static TCost NotGuillotine(size_t count)
    {
        return TCost{static_cast<int>(std::min<size_t>(count, 1u << 29)) * 2, 0};
    }

    double Lo(int i, bool vertical) const { return boxes[static_cast<size_t>(i)].lo[vertical ? 0 : 1]; }
    double Hi(int i, bool vertical) const { return boxes[static_cast<size_t>(i)].hi[vertical ? 0 : 1]; }
    double Centre(int i, bool vertical) const { return (Lo(i, vertical) + Hi(i, vertical)) / 2; }

    bool Fills(int i, const TRegion& r) const
    {
        const TBox& b = boxes[static_cast<size_t>(i)];
        return b.lo[0] - r.x1 <= slack && b.lo[1] - r.y1 <= slack && r.x2 - b.hi[0] <= slack &&
               r.y2 - b.hi[1] <= slack;
    }

    // The lines across r in one direction that no part crosses: a part edge (starts and
    // ends in one ascending walk) is such a line when no part starting before it reaches
    // past it.
    std::vector<double> Lines(const TRegion& r, const TPartSet& inside, bool vertical) const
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
            for (; started < starts.size() && Lo(starts[started], vertical) < c - straddle; ++started)
                reach = std::max(reach, Hi(starts[started], vertical));
            if (c - low <= slack || high - c <= slack)
                continue;
            if (reach <= c + straddle && (lines.empty() || c - lines.back() > slack))
                lines.push_back(c);
        }
        return lines;
    }

    // Every line across r in one direction, then the pieces between them.
    std::optional<TCost> Split(const TRegion& r, const TPartSet& inside, bool vertical, int depth)
    {
        std::vector<double> lines = Lines(r, inside, vertical);
        if (lines.empty())
            return std::nullopt;
        const double across = vertical ? r.y2 - r.y1 : r.x2 - r.x1;
        TCost total{int(lines.size()), across * double(lines.size())};
        lines.push_back(vertical ? r.x2 : r.y2);

        // each part to the piece its centre lies in; a piece of one part that fills it, or
        // of none, needs no more; the others take their parts from every order
        const int axis = vertical ? 0 : 1;
        std::vector<double> from{vertical ? r.x1 : r.y1};
        from.insert(from.end(), lines.begin(), lines.end() - 1);
        std::vector<int> count(lines.size(), 0);
        std::vector<int> only(lines.size(), -1);
        size_t piece = 0;
        for (const int i : inside.order[axis][TPartSet::ByCentre]) {
            while (Centre(i, vertical) >= lines[piece] && piece + 1 < lines.size())
                ++piece;
            pieceOf[static_cast<size_t>(i)] = static_cast<int>(piece);
            ++count[piece];
            only[piece] = i;
        }
        auto region = [&](size_t p) {
            return vertical ? TRegion{from[p], r.y1, lines[p], r.y2} : TRegion{r.x1, from[p], r.x2, lines[p]};
        };
        std::vector<char> open(lines.size(), 0);
        for (size_t p = 0; p < lines.size(); ++p)
            open[p] = count[p] > 1 || (count[p] == 1 && !Fills(only[p], region(p)));
        std::vector<TPartSet> pieces(lines.size());
        for (int a = 0; a < 2; ++a) {
            for (int o = 0; o < 3; ++o) {
                for (const int i : inside.order[a][o]) {
                    const size_t p = static_cast<size_t>(pieceOf[static_cast<size_t>(i)]);
                    if (open[p])
                        pieces[p].order[a][o].push_back(i);
                }
            }
        }
        for (size_t p = 0; p < lines.size(); ++p) {
            if (!open[p])
                continue;
            const TCost inner = Cost(region(p), pieces[p], vertical, depth + 1);
            pieces[p] = TPartSet(); // done with it
            total.cuts += inner.cuts;
            total.length += inner.length;
        }
        return total;
    }

    struct TBox // a part's extent along x and y, kept close together
    {
        double lo[2];
        double hi[2];
    };

    std::vector<TBox> boxes;
    const double slack; // gaps up to the kerf (and tolerance) are eaten by the saw
    const double straddle;
    std::vector<int> pieceOf; // scratch of Split: the piece of each part
};

} // namespace

TCutStats CountCuts(const TD2RGene& gene, const TD2RPrm& prm)
{
    TCutStats stats;
    const TEdge& e = prm.Edg;
    const double innerWidth = gene.RawWidth - e.Top - e.Bottom;
    for (const auto& [trim, length] : {std::pair{e.Top, gene.RawLength}, std::pair{e.Bottom, gene.RawLength},
                                       std::pair{e.Left, innerWidth}, std::pair{e.Right, innerWidth}}) {
        if (trim > 0) {
            ++stats.trimCuts;
            stats.trimLength += length;
        }
    }
    const TRegion usable{double(e.Left), double(e.Top), gene.RawLength - e.Right, gene.RawWidth - e.Bottom};
    std::vector<int> inside;
    for (int i = 0; i < gene.EleList.size(); ++i) {
        const TRectEle& p = gene.EleList[i];
        const double cx = p.px + p.Length / 2;
        const double cy = p.py + p.Width / 2;
        if (cx >= usable.x1 && cx < usable.x2 && cy >= usable.y1 && cy < usable.y2)
            inside.push_back(i);
    }
    TGuillotine saw(gene.EleList, prm.BladeWidth, prm.wucha);
    const TCost cost = saw.Cost(usable, saw.Sorted(inside));
    stats.cuts = cost.cuts;
    stats.length = cost.length;
    return stats;
}

qint64 SheetLowerBound(const TD2RRawArr& raws, const TD2REleArr& eles, const TEdge& edges)
{
    double usable = 0;
    for (const TD2RRaw& r : raws) {
        if (r.Count >= 1)
            usable = std::max(usable,
                              (r.Length - edges.Left - edges.Right) * (r.Width - edges.Top - edges.Bottom));
    }
    double parts = 0;
    for (const TD2REle& e : eles)
        parts += std::max(e.Count, 0) * e.Length * e.Width;
    if (!(usable > 0 && parts > 0))
        return 0;
    const double sheets = std::ceil(parts / usable - 1e-9);
    constexpr double largest = 9e18; // beyond it the figure says nothing anyway
    return sheets < largest ? static_cast<qint64>(sheets) : static_cast<qint64>(largest);
}
