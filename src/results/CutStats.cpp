#include "results/CutStats.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace {

struct TRegion
{
    double x1, y1, x2, y2;
    auto Key() const { return std::make_tuple(x1, y1, x2, y2); }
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

class TGuillotine
{
public:
    TGuillotine(const TD2REleLay& parts, double kerf, double tolerance)
        : parts(parts), slack(kerf + tolerance + 1e-6), straddle(tolerance + 1e-6)
    {}

    TCost Cost(const TRegion& r)
    {
        const std::vector<int> inside = PartsIn(r);
        if (inside.empty() || (inside.size() == 1 && Fills(parts[inside[0]], r)))
            return TCost();
        const auto key = r.Key();
        if (const auto found = memo.find(key); found != memo.end())
            return found->second;
        TCost best{std::numeric_limits<int>::max() / 2, 0};
        for (const bool vertical : {true, false}) {
            if (const auto cost = Split(r, inside, vertical); cost && *cost < best)
                best = *cost;
        }
        if (best.cuts == std::numeric_limits<int>::max() / 2) // not guillotine: one cut per part side
            best = TCost{int(inside.size()) * 2, 0};
        memo[key] = best;
        return best;
    }

private:
    double Lo(const TRectEle& p, bool vertical) const { return vertical ? p.px : p.py; }
    double Hi(const TRectEle& p, bool vertical) const { return vertical ? p.px + p.Length : p.py + p.Width; }

    std::vector<int> PartsIn(const TRegion& r) const
    {
        std::vector<int> inside;
        for (int i = 0; i < parts.size(); ++i) {
            const double cx = parts[i].px + parts[i].Length / 2;
            const double cy = parts[i].py + parts[i].Width / 2;
            if (cx >= r.x1 && cx < r.x2 && cy >= r.y1 && cy < r.y2)
                inside.push_back(i);
        }
        return inside;
    }

    bool Fills(const TRectEle& p, const TRegion& r) const
    {
        return p.px - r.x1 <= slack && p.py - r.y1 <= slack && r.x2 - (p.px + p.Length) <= slack &&
               r.y2 - (p.py + p.Width) <= slack;
    }

    // Every line across r in one direction that no part crosses, then the pieces.
    std::optional<TCost> Split(const TRegion& r, const std::vector<int>& inside, bool vertical)
    {
        const double low = vertical ? r.x1 : r.y1;
        const double high = vertical ? r.x2 : r.y2;
        std::vector<double> candidates;
        for (const int i : inside) {
            candidates.push_back(Lo(parts[i], vertical));
            candidates.push_back(Hi(parts[i], vertical));
        }
        std::sort(candidates.begin(), candidates.end());
        std::vector<double> lines;
        for (const double c : candidates) {
            if (c - low <= slack || high - c <= slack)
                continue;
            const bool crosses = std::any_of(inside.begin(), inside.end(), [&](int i) {
                return Lo(parts[i], vertical) < c - straddle && Hi(parts[i], vertical) > c + straddle;
            });
            if (!crosses && (lines.empty() || c - lines.back() > slack))
                lines.push_back(c);
        }
        if (lines.empty())
            return std::nullopt;
        const double across = vertical ? r.y2 - r.y1 : r.x2 - r.x1;
        TCost total{int(lines.size()), across * double(lines.size())};
        double from = low;
        lines.push_back(high);
        for (const double to : lines) {
            const TRegion piece = vertical ? TRegion{from, r.y1, to, r.y2} : TRegion{r.x1, from, r.x2, to};
            const TCost inner = Cost(piece);
            total.cuts += inner.cuts;
            total.length += inner.length;
            from = to;
        }
        return total;
    }

    const TD2REleLay& parts;
    const double slack; // gaps up to the kerf (and tolerance) are eaten by the saw
    const double straddle;
    std::map<std::tuple<double, double, double, double>, TCost> memo;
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
    TGuillotine saw(gene.EleList, prm.BladeWidth, prm.wucha);
    const TCost cost =
        saw.Cost(TRegion{double(e.Left), double(e.Top), gene.RawLength - e.Right, gene.RawWidth - e.Bottom});
    stats.cuts = cost.cuts;
    stats.length = cost.length;
    return stats;
}

int SheetLowerBound(const TD2RRawArr& raws, const TD2REleArr& eles, const TEdge& edges)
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
    if (usable <= 0 || parts <= 0)
        return 0;
    return static_cast<int>(std::ceil(parts / usable - 1e-9));
}
