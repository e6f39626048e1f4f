/*
 * Computes floors under the sheets and sheet area that any scheme cutting every cuttable piece
 * must use. Parts that fit no stocked sheet are set aside first. AreaBound divides the rest's area
 * by the best sheet. ValueBound values the parts, takes the most one sheet's guillotine pattern
 * can hold, and divides the total by it. PreferredBound does the same by a Lagrange cost, for
 * schemes that use every preferred sheet. BestBound merges all of these through Higher, and
 * FloorOf, GapPercent and MeetsBound set a built scheme against the result.
 */
#include "optimizer/SchemeBound.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "optimizer/ColumnGeneration.h"
#include "optimizer/GuillotineKnapsack.h"

namespace {

// Sheets no fewer than `sheets`, a figure beyond 9e18 (which says nothing anyway) held there.
qint64 WholeSheets(double sheets)
{
    // The 1e-9 keeps a quotient that is whole but for rounding from going up one: 2.0000000001
    // gives 2, while 2.5 gives 3.
    return static_cast<qint64>(std::ceil(std::min(sheets - 1e-9, 9e18)));
}

// What a piece takes of a sheet at the least: its sides less the tolerance.
double LeastArea(const TD2REle& e, int tolerance)
{
    return std::max(0.0, e.Length - tolerance) * std::max(0.0, e.Width - tolerance);
}

double UsableArea(const TD2RRaw& r, const TEdge& edges)
{
    return std::max(0.0, r.Length - edges.Left - edges.Right) *
           std::max(0.0, r.Width - edges.Top - edges.Bottom);
}

} // namespace

bool PartFitsSheet(const TD2REle& e, const TD2RRaw& r, const TEdge& edges, int tolerance)
{
    // The tolerance is added to the room rather than taken off the part. For a 2440×1220 sheet
    // with 10 mm trims on each side and a tolerance of 2, a part fits in 2422×1202, or turned if
    // Rotation is 1.
    const double l = r.Length - edges.Left - edges.Right + tolerance;
    const double w = r.Width - edges.Top - edges.Bottom + tolerance;
    return (e.Length <= l && e.Width <= w) || (e.Rotation == 1 && e.Width <= l && e.Length <= w);
}

TD2REleArr CuttablePieces(const TD2RRawArr& raws, const TD2REleArr& eles, const TD2RPrm& prm,
                          qint64* uncuttable)
{
    TD2REleArr cuttable = eles;
    qint64 left = 0;
    for (TD2REle& e : cuttable) {
        const bool fits = std::any_of(raws.begin(), raws.end(), [&](const TD2RRaw& r) {
            return r.Count > 0 && PartFitsSheet(e, r, prm.Edg, prm.wucha);
        });
        // Only rows with pieces to cut are zeroed and counted, so rows with a count of 0 or less
        // add nothing to `uncuttable`.
        if (e.Count > 0 && !fits) {
            left += e.Count;
            e.Count = 0;
        }
    }
    if (uncuttable)
        *uncuttable = left;
    return cuttable;
}

TSchemeBound AreaBound(const TD2RRawArr& raws, const TD2REleArr& eles, const TD2RPrm& prm)
{
    TSchemeBound bound;
    const TEdge& edges = prm.Edg;
    double parts = 0;
    for (const TD2REle& e : CuttablePieces(raws, eles, prm, &bound.uncuttable)) {
        parts += std::max(e.Count, 0) * LeastArea(e, prm.wucha);
        bound.pieces += std::max(e.Count, 0);
    }
    double largestUsable = 0;
    double bestRatio = 0; // usable over whole area
    for (const TD2RRaw& r : raws) {
        const double usable = UsableArea(r, edges);
        if (r.Count < 1 || !(usable > 0))
            continue;
        largestUsable = std::max(largestUsable, usable);
        bestRatio = std::max(bestRatio, usable / (r.Length * r.Width));
    }
    if (!(largestUsable > 0 && parts > 0))
        return bound;
    bound.source = TSchemeBound::TSource::Area;
    // For 5,000,000 mm² of parts and 2,000,000 mm² usable on the largest sheet, 2.5 rounds up to 3
    // sheets; the area floor adds back the trims at the best usable-to-whole ratio.
    bound.sheets = WholeSheets(parts / largestUsable);
    bound.area = parts / bestRatio;
    return bound;
}

double PatternValueCeiling(const TD2RRaw& sheet, const TD2REleArr& eles, const std::vector<double>& values,
                           const TD2RPrm& prm, const std::function<bool()>& stopped)
{
    const double exact =
        TGuillotineKnapsack(prm, TGuillotineKnapsack::TRounding::Down, stopped).Ceiling(eles, values, sheet);
    if (exact >= 0 || (stopped && stopped()))
        return exact;
    const double kerf = prm.BladeWidth;
    // Kerf is added to the room because n pieces with n − 1 cuts between them fit when n × (size +
    // kerf) ≤ usable + kerf; the pieces below take their size plus kerf the same way.
    const double capX = sheet.Length - prm.Edg.Left - prm.Edg.Right + kerf;
    const double capY = sheet.Width - prm.Edg.Top - prm.Edg.Bottom + kerf;
    if (!(capX > kerf && capY > kerf))
        return 0;
    // For a room of 2430×1210 the step is 5.0625 mm, giving X = 480 and Y = 239.
    const double step = std::max(capX, capY) / TSchemeBound::GridCells;
    const int X = static_cast<int>(std::floor(capX / step + 1e-9));
    const int Y = static_cast<int>(std::floor(capY / step + 1e-9));
    struct TPiece
    {
        int x, y;
        double value;
    };
    std::vector<TPiece> pieces; // every piece that fits, in each way it may lie
    std::vector<int> xs;
    std::vector<int> ys;
    for (int i = 0; i < eles.size(); ++i) {
        const TD2REle& e = eles[i];
        if (e.Count <= 0 || values[static_cast<size_t>(i)] <= 0)
            continue;
        const auto cells = [&](double size) {
            // Pieces are rounded down to whole cells while the room is kept, so a real pattern's
            // pieces also fit on the grid and the grid's value is not below the real one.
            return static_cast<int>(std::floor((size + kerf - prm.wucha) / step));
        };
        for (const bool turned : {false, true}) {
            if (turned && e.Rotation != 1)
                continue;
            const int x = cells(turned ? e.Width : e.Length);
            const int y = cells(turned ? e.Length : e.Width);
            // A piece under one cell could be placed without limit on the grid, so no ceiling is
            // given.
            if (x < 1 || y < 1)
                return -1; // a piece below the grid's step
            if (x <= X && y <= Y) {
                pieces.push_back({x, y, values[static_cast<size_t>(i)]});
                xs.push_back(x);
                ys.push_back(y);
            }
        }
    }
    if (pieces.empty())
        return 0;
    const std::vector<int> rx = ReachedPositions(xs, X);
    const std::vector<int> ry = ReachedPositions(ys, Y);
    const std::vector<int> lastX = LastAtOrBefore(rx, X);
    const std::vector<int> lastY = LastAtOrBefore(ry, Y);
    const auto nx = static_cast<int>(rx.size());
    const auto ny = static_cast<int>(ry.size());
    // best is a row-major nx × ny table with one entry per box rx[i] × ry[j]; lastX and lastY map
    // a grid length to the index a box of that length is counted in.
    const auto at = [ny](int i, int j) { return static_cast<size_t>(i) * static_cast<size_t>(ny) + j; };
    std::vector<double> best(static_cast<size_t>(nx) * static_cast<size_t>(ny), 0);
    // the most valuable single piece in every box, then the best of the cuts across it
    for (const TPiece& p : pieces) {
        const size_t box = at(lastX[static_cast<size_t>(p.x)], lastY[static_cast<size_t>(p.y)]);
        best[box] = std::max(best[box], p.value);
    }
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            double v = best[at(i, j)];
            if (i > 0)
                v = std::max(v, best[at(i - 1, j)]);
            if (j > 0)
                v = std::max(v, best[at(i, j - 1)]);
            const int x = rx[static_cast<size_t>(i)];
            const int y = ry[static_cast<size_t>(j)];
            // A cut across the length splits the box at rx[k] and x − rx[k]. Only k with 2 × rx[k]
            // ≤ x are tried, as the cut at x − rx[k] gives the same two parts. The remainder is
            // looked up through lastX, and the next loop does the same across the depth.
            for (int k = 1; k < nx && 2 * rx[static_cast<size_t>(k)] <= x; ++k)
                v = std::max(v, best[at(k, j)] +
                                    best[at(lastX[static_cast<size_t>(x - rx[static_cast<size_t>(k)])], j)]);
            for (int k = 1; k < ny && 2 * ry[static_cast<size_t>(k)] <= y; ++k)
                v = std::max(v, best[at(i, k)] +
                                    best[at(i, lastY[static_cast<size_t>(y - ry[static_cast<size_t>(k)])])]);
            best[at(i, j)] = v;
        }
    }
    return best[at(nx - 1, ny - 1)];
}

namespace {

// The pieces of the job, and their total value.
qint64 PiecesOf(const TD2REleArr& eles)
{
    qint64 pieces = 0;
    for (const TD2REle& e : eles)
        pieces += std::max(e.Count, 0);
    return pieces;
}

double TotalValue(const TD2REleArr& eles, const std::vector<double>& values)
{
    double total = 0;
    for (int i = 0; i < eles.size(); ++i)
        total += std::max(eles[i].Count, 0) * values[static_cast<size_t>(i)];
    return total;
}

// The pattern ceiling of every sheet row by the values, 0 for a row without stock; none
// when one cannot be had or `stopped` says so first.
std::optional<std::vector<double>> CeilingsOf(const TD2RRawArr& raws, const TD2REleArr& eles,
                                              const std::vector<double>& values, const TD2RPrm& prm,
                                              const std::function<bool()>& stopped)
{
    std::vector<double> ceilings;
    for (const TD2RRaw& r : raws) {
        if (r.Count < 1) {
            ceilings.push_back(0);
            continue;
        }
        // stopped is called before each knapsack, so it must be set. A stop, or any ceiling that
        // cannot be had, drops the whole set.
        const double ceiling = stopped() ? -1 : PatternValueCeiling(r, eles, values, prm, stopped);
        if (ceiling < 0)
            return std::nullopt;
        ceilings.push_back(ceiling);
    }
    return ceilings;
}

} // namespace

TSchemeBound ValueBound(const TD2RRawArr& raws, const TD2REleArr& eles, const std::vector<double>& values,
                        const TD2RPrm& prm, TSchemeBound::TSource source,
                        const std::function<bool()>& stopped)
{
    const double total = TotalValue(eles, values);
    if (!(total > 0))
        return {};
    const std::optional<std::vector<double>> ceilings = CeilingsOf(raws, eles, values, prm, stopped);
    if (!ceilings)
        return {};
    double mostOnASheet = 0;
    double leastAreaPerValue = -1;
    for (int r = 0; r < raws.size(); ++r) {
        const double ceiling = (*ceilings)[static_cast<size_t>(r)];
        if (ceiling <= 0)
            continue;
        mostOnASheet = std::max(mostOnASheet, ceiling);
        // This is whole sheet area per unit of value: a sheet of 2,976,800 mm² holding at most 2.5
        // costs 1,190,720 mm² per unit. The least such figure times the total floors the area.
        const double areaPerValue = raws[r].Length * raws[r].Width / ceiling;
        leastAreaPerValue = leastAreaPerValue < 0 ? areaPerValue : std::min(leastAreaPerValue, areaPerValue);
    }
    if (!(mostOnASheet > 0))
        return {};
    // every piece must fit some sheet, or no scheme holds the whole value
    for (int i = 0; i < eles.size(); ++i) {
        const TD2REle& e = eles[i];
        const bool fits = e.Count <= 0 || std::any_of(raws.begin(), raws.end(), [&](const TD2RRaw& r) {
                              return r.Count > 0 && PartFitsSheet(e, r, prm.Edg, prm.wucha);
                          });
        if (!fits)
            return {};
    }
    TSchemeBound bound;
    bound.source = source;
    bound.pieces = PiecesOf(eles);
    // For a total of 10 and at most 3 on any sheet, 10 / 3 rounds up to 4 sheets.
    bound.sheets = WholeSheets(total / mostOnASheet);
    bound.area = total * leastAreaPerValue;
    return bound;
}

double LeastCost(double total, const std::vector<double>& costs, const std::vector<double>& ceilings,
                 const std::vector<qint64>& stocks)
{
    double scale = 1;
    for (size_t r = 0; r < costs.size(); ++r) {
        // Only open-stock rows set the scale: their sheets are unlimited, so each must cost no
        // less than the scaled value it holds.
        if (stocks[r] < 0 && ceilings[r] > 0)
            scale = std::min(scale, costs[r] / ceilings[r]);
    }
    double least = scale * total;
    for (size_t r = 0; r < costs.size(); ++r) {
        if (stocks[r] >= 0)
            least += double(stocks[r]) * std::min(0.0, costs[r] - scale * ceilings[r]);
    }
    return least;
}

TSchemeBound PreferredBound(const TD2RRawArr& raws, const TD2REleArr& eles, const std::vector<double>& values,
                            const TD2RPrm& prm, const std::function<bool()>& stopped)
{
    const double total = TotalValue(eles, values);
    const qint64 pieces = PiecesOf(eles);
    qint64 preferredSheets = 0;
    double preferredArea = 0;
    double preferredUsable = 0;
    double normalArea = -1; // of one sheet, while every normal row has the same
    double largestNormal = 0;
    for (const TD2RRaw& r : raws) {
        if (r.Count <= 0)
            continue;
        if (r.Prio == 1) {
            preferredSheets += r.Count;
            preferredArea += double(r.Count) * r.Length * r.Width;
            preferredUsable += double(r.Count) * UsableArea(r, prm.Edg);
            continue;
        }
        const double area = r.Length * r.Width;
        // normalArea keeps the one area while every normal row shares it, and stays 0 once two
        // differ.
        normalArea = normalArea < 0 || normalArea == area ? area : 0;
        largestNormal = std::max(largestNormal, area);
    }
    if (preferredSheets == 0 || !(largestNormal > 0) || !(total > 0))
        return {};
    // every preferred sheet is used when the pieces that fit each preferred row are more
    for (const TD2RRaw& r : raws) {
        if (r.Count <= 0 || r.Prio != 1)
            continue;
        double fitting = 0;
        for (const TD2REle& e : eles) {
            if (PartFitsSheet(e, r, prm.Edg, 0))
                fitting += std::max(e.Count, 0) * LeastArea(e, prm.wucha);
        }
        // Fit is checked here without the tolerance. Unless the pieces fitting each preferred row
        // have more area than all preferred sheets' usable area, a scheme need not fill them, and
        // no bound is given.
        if (!(fitting > preferredUsable))
            return {};
    }
    const std::optional<std::vector<double>> ceilings = CeilingsOf(raws, eles, values, prm, stopped);
    if (!ceilings)
        return {};
    std::vector<double> costs;
    std::vector<qint64> stocks;
    for (const TD2RRaw& r : raws) {
        costs.push_back(r.Length * r.Width * (r.Prio == 1 ? PreferredSheetCost : 1));
        // A row with at least as many sheets as the job has pieces counts as open stock (-1).
        stocks.push_back(r.Count < pieces ? std::max(r.Count, 0) : -1);
    }
    // The least cost counts preferred sheets at PreferredSheetCost per mm². A scheme here uses
    // them all, so their full cost is taken off and what is left is normal sheet area.
    const double normal =
        std::max(0.0, LeastCost(total, costs, *ceilings, stocks) - PreferredSheetCost * preferredArea);
    TSchemeBound bound;
    bound.source = TSchemeBound::TSource::Lp;
    bound.pieces = pieces;
    bound.sheets = preferredSheets + WholeSheets(normal / largestNormal);
    bound.area =
        preferredArea + (normalArea > 0 ? double(WholeSheets(normal / normalArea)) * normalArea : normal);
    return bound;
}

TSchemeFloors BestBound(const TD2RRawArr& raws, const TD2REleArr& jobEles,
                        const std::vector<std::vector<double>>& lpValues,
                        const std::vector<double>& preferredValues, const TD2RPrm& prm,
                        const std::function<bool()>& stopped)
{
    TSchemeBound bound = AreaBound(raws, jobEles, prm);
    const TD2REleArr eles = CuttablePieces(raws, jobEles, prm);
    std::vector<double> areas;
    std::vector<double> large; // pieces no two of which share the largest sheet
    double largestLength = 0;
    double largestWidth = 0;
    for (const TD2RRaw& r : raws) {
        if (r.Count > 0 && r.Length * r.Width > largestLength * largestWidth) {
            largestLength = r.Length - prm.Edg.Left - prm.Edg.Right;
            largestWidth = r.Width - prm.Edg.Top - prm.Edg.Bottom;
        }
    }
    for (const TD2REle& e : eles) {
        areas.push_back(e.Length * e.Width);
        // A piece is large when two of it, with a kerf between, exceed the largest sheet's usable
        // length and also its width, turned too if it may be. With 2420×1200 usable, a blade of 4
        // and no tolerance, 1300×700 gives 2604 > 2420 and 1404 > 1200. Valued 1 each, such pieces
        // floor the sheets by their count.
        const bool wide = 2 * e.Length + prm.BladeWidth > largestLength + prm.wucha;
        const bool deep = 2 * e.Width + prm.BladeWidth > largestWidth + prm.wucha;
        const bool turnedWide = 2 * e.Width + prm.BladeWidth > largestLength + prm.wucha;
        const bool turnedDeep = 2 * e.Length + prm.BladeWidth > largestWidth + prm.wucha;
        large.push_back(wide && deep && (e.Rotation != 1 || (turnedWide && turnedDeep)) ? 1 : 0);
    }
    using enum TSchemeBound::TSource;
    bound = Higher(bound, ValueBound(raws, eles, areas, prm, Pieces, stopped));
    bound = Higher(bound, ValueBound(raws, eles, large, prm, Pieces, stopped));
    for (const std::vector<double>& values : lpValues) {
        if (values.size() == static_cast<size_t>(eles.size()))
            bound = Higher(bound, ValueBound(raws, eles, values, prm, Lp, stopped));
    }
    // whole sheets, each no smaller than the smallest
    double smallest = 0;
    for (const TD2RRaw& r : raws) {
        if (r.Count > 0)
            smallest = smallest > 0 ? std::min(smallest, r.Length * r.Width) : r.Length * r.Width;
    }
    // Every sheet used is at least the smallest stocked one, so the area is at least the sheets
    // times it.
    bound.area = std::max(bound.area, bound.sheets * smallest);
    TSchemeFloors floors{bound, bound};
    if (preferredValues.size() == static_cast<size_t>(eles.size()))
        floors.preferredUsed = Higher(bound, PreferredBound(raws, eles, preferredValues, prm, stopped));
    return floors;
}

bool UsesEveryPreferredSheet(const TD2RSchame& schame, const TD2RRawArr& raws)
{
    std::vector<qint64> used(static_cast<size_t>(raws.size()), 0);
    for (const TD2RGene& gene : schame) {
        if (gene.RawIndex >= 0 && gene.RawIndex < raws.size())
            used[static_cast<size_t>(gene.RawIndex)] += gene.RawCount;
    }
    for (int r = 0; r < raws.size(); ++r) {
        if (raws[r].Prio == 1 && used[static_cast<size_t>(r)] < raws[r].Count)
            return false;
    }
    return true;
}

TSchemeBound FloorOf(const TSchemeFloors& floors, const TD2RSchame& schame, const TD2RRawArr& raws)
{
    return UsesEveryPreferredSheet(schame, raws) ? floors.preferredUsed : floors.all;
}

TSchemeBound Higher(const TSchemeBound& a, const TSchemeBound& b)
{
    if (!a.IsSet())
        return b;
    if (!b.IsSet())
        return a;
    // The source follows the higher area, and a tie goes to the higher sheet count, then to a.
    // Every count is the larger of the two, so the result may mix both floors.
    TSchemeBound higher = b.area > a.area || (b.area == a.area && b.sheets > a.sheets) ? b : a;
    higher.sheets = std::max(a.sheets, b.sheets);
    higher.area = std::max(a.area, b.area);
    higher.pieces = std::max(a.pieces, b.pieces);
    higher.uncuttable = std::max(a.uncuttable, b.uncuttable);
    return higher;
}

double SheetAreaOf(const TD2RSchame& schame)
{
    double area = 0;
    for (const TD2RGene& gene : schame)
        area += gene.RawLength * gene.RawWidth * gene.RawCount;
    return area;
}

double GapPercent(const TD2RSchame& schame, const TSchemeBound& bound)
{
    // For 3,300,000 mm² used against a floor of 3,000,000 mm² the gap is 10%; a floor of area 0
    // gives 0.
    return bound.area > 0 ? (SheetAreaOf(schame) / bound.area - 1) * 100 : 0;
}

bool CutsEveryPiece(const TD2RSchame& schame, const TSchemeBound& bound)
{
    qint64 pieces = 0;
    for (const TD2RGene& gene : schame)
        pieces += qint64(gene.RawCount) * gene.EleList.size();
    return !schame.isEmpty() && pieces >= bound.pieces;
}

bool MeetsBound(const TD2RSchame& schame, const TSchemeBound& bound)
{
    // The relative 1e-9 slack lets a scheme equal to the floor but for rounding still meet it.
    return bound.IsSet() && CutsEveryPiece(schame, bound) && SheetAreaOf(schame) <= bound.area * (1 + 1e-9);
}
