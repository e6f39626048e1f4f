#include "optimizer/SchemeBound.h"

#include <algorithm>
#include <cmath>

TSchemeBound AreaBound(const TD2RRawArr& raws, const TD2REleArr& eles, const TEdge& edges)
{
    TSchemeBound bound;
    double parts = 0;
    for (const TD2REle& e : eles) {
        parts += std::max(e.Count, 0) * e.Length * e.Width;
        bound.pieces += std::max(e.Count, 0);
    }
    double largestUsable = 0;
    double bestRatio = 0; // usable over whole area
    for (const TD2RRaw& r : raws) {
        const double usable = std::max(0.0, r.Length - edges.Left - edges.Right) *
                              std::max(0.0, r.Width - edges.Top - edges.Bottom);
        if (r.Count < 1 || !(usable > 0))
            continue;
        largestUsable = std::max(largestUsable, usable);
        bestRatio = std::max(bestRatio, usable / (r.Length * r.Width));
    }
    if (!(largestUsable > 0 && parts > 0))
        return bound;
    constexpr double largest = 9e18; // beyond it the figure says nothing anyway
    const double sheets = std::ceil(parts / largestUsable - 1e-9);
    bound.source = TSchemeBound::TSource::Area;
    bound.sheets = sheets < largest ? static_cast<qint64>(sheets) : static_cast<qint64>(largest);
    bound.area = parts / bestRatio;
    return bound;
}

double PatternValueCeiling(const TD2RRaw& sheet, const TD2REleArr& eles, const std::vector<double>& values,
                           const TD2RPrm& prm)
{
    const double kerf = prm.BladeWidth;
    const double capX = sheet.Length - prm.Edg.Left - prm.Edg.Right + kerf;
    const double capY = sheet.Width - prm.Edg.Top - prm.Edg.Bottom + kerf;
    if (!(capX > kerf && capY > kerf))
        return 0;
    double smallest = std::max(capX, capY);
    for (const TD2REle& e : eles) {
        if (e.Count > 0)
            smallest = std::min({smallest, e.Length + kerf - prm.wucha, e.Width + kerf - prm.wucha});
    }
    const double step = std::max(capX, capY) / TSchemeBound::GridCells;
    if (smallest < step)
        return -1;
    const int X = static_cast<int>(std::floor(capX / step + 1e-9));
    const int Y = static_cast<int>(std::floor(capY / step + 1e-9));
    const auto at = [Y](int x, int y) { return static_cast<size_t>(x) * static_cast<size_t>(Y + 1) + y; };
    std::vector<double> best(static_cast<size_t>(X + 1) * static_cast<size_t>(Y + 1), 0);
    // the most valuable single piece in every box, then the best of the cuts across it
    for (int i = 0; i < eles.size(); ++i) {
        const TD2REle& e = eles[i];
        if (e.Count <= 0)
            continue;
        const auto cells = [&](double size) {
            return static_cast<int>(std::floor((size + kerf - prm.wucha) / step));
        };
        for (const bool turned : {false, true}) {
            if (turned && e.Rotation != 1)
                continue;
            const int x = cells(turned ? e.Width : e.Length);
            const int y = cells(turned ? e.Length : e.Width);
            if (x <= X && y <= Y)
                best[at(x, y)] = std::max(best[at(x, y)], values[static_cast<size_t>(i)]);
        }
    }
    for (int x = 0; x <= X; ++x) {
        for (int y = 0; y <= Y; ++y) {
            double v = best[at(x, y)];
            if (x > 0)
                v = std::max(v, best[at(x - 1, y)]);
            if (y > 0)
                v = std::max(v, best[at(x, y - 1)]);
            for (int a = 1; a <= x / 2; ++a)
                v = std::max(v, best[at(a, y)] + best[at(x - a, y)]);
            for (int b = 1; b <= y / 2; ++b)
                v = std::max(v, best[at(x, b)] + best[at(x, y - b)]);
            best[at(x, y)] = v;
        }
    }
    return best[at(X, Y)];
}

TSchemeBound ValueBound(const TD2RRawArr& raws, const TD2REleArr& eles, const std::vector<double>& values,
                        const TD2RPrm& prm, TSchemeBound::TSource source)
{
    TSchemeBound bound;
    double total = 0;
    for (int i = 0; i < eles.size(); ++i) {
        total += std::max(eles[i].Count, 0) * values[static_cast<size_t>(i)];
        bound.pieces += std::max(eles[i].Count, 0);
    }
    double mostOnASheet = 0;
    double leastAreaPerValue = -1;
    for (const TD2RRaw& r : raws) {
        if (r.Count < 1)
            continue;
        const double ceiling = PatternValueCeiling(r, eles, values, prm);
        if (ceiling < 0)
            return {};
        if (ceiling <= 0)
            continue;
        mostOnASheet = std::max(mostOnASheet, ceiling);
        const double areaPerValue = r.Length * r.Width / ceiling;
        leastAreaPerValue = leastAreaPerValue < 0 ? areaPerValue : std::min(leastAreaPerValue, areaPerValue);
    }
    if (!(total > 0 && mostOnASheet > 0))
        return {};
    // every piece must fit some sheet, or no scheme holds the whole value
    for (int i = 0; i < eles.size(); ++i) {
        const TD2REle& e = eles[i];
        const bool fits = e.Count <= 0 || std::any_of(raws.begin(), raws.end(), [&](const TD2RRaw& r) {
                              const double l = r.Length - prm.Edg.Left - prm.Edg.Right + prm.wucha;
                              const double w = r.Width - prm.Edg.Top - prm.Edg.Bottom + prm.wucha;
                              return r.Count > 0 && ((e.Length <= l && e.Width <= w) ||
                                                     (e.Rotation == 1 && e.Width <= l && e.Length <= w));
                          });
        if (!fits)
            return {};
    }
    bound.source = source;
    bound.sheets = static_cast<qint64>(std::ceil(std::min(total / mostOnASheet - 1e-9, 9e18)));
    bound.area = total * leastAreaPerValue;
    return bound;
}

TSchemeBound BestBound(const TD2RRawArr& raws, const TD2REleArr& eles,
                       const std::vector<std::vector<double>>& lpValues, const TD2RPrm& prm)
{
    TSchemeBound bound = AreaBound(raws, eles, prm.Edg);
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
        const bool wide = 2 * e.Length + prm.BladeWidth > largestLength + prm.wucha;
        const bool deep = 2 * e.Width + prm.BladeWidth > largestWidth + prm.wucha;
        const bool turnedWide = 2 * e.Width + prm.BladeWidth > largestLength + prm.wucha;
        const bool turnedDeep = 2 * e.Length + prm.BladeWidth > largestWidth + prm.wucha;
        large.push_back(wide && deep && (e.Rotation != 1 || (turnedWide && turnedDeep)) ? 1 : 0);
    }
    using enum TSchemeBound::TSource;
    bound = Higher(bound, ValueBound(raws, eles, areas, prm, Pieces));
    bound = Higher(bound, ValueBound(raws, eles, large, prm, Pieces));
    for (const std::vector<double>& values : lpValues) {
        if (values.size() == static_cast<size_t>(eles.size()))
            bound = Higher(bound, ValueBound(raws, eles, values, prm, Lp));
    }
    // whole sheets, each no smaller than the smallest
    double smallest = 0;
    for (const TD2RRaw& r : raws) {
        if (r.Count > 0)
            smallest = smallest > 0 ? std::min(smallest, r.Length * r.Width) : r.Length * r.Width;
    }
    bound.area = std::max(bound.area, bound.sheets * smallest);
    return bound;
}

TSchemeBound Higher(const TSchemeBound& a, const TSchemeBound& b)
{
    if (!a.IsSet())
        return b;
    if (!b.IsSet())
        return a;
    TSchemeBound higher = b.area > a.area || (b.area == a.area && b.sheets > a.sheets) ? b : a;
    higher.sheets = std::max(a.sheets, b.sheets);
    higher.area = std::max(a.area, b.area);
    higher.pieces = std::max(a.pieces, b.pieces);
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
    return bound.area > 0 ? (SheetAreaOf(schame) / bound.area - 1) * 100 : 0;
}

bool MeetsBound(const TD2RSchame& schame, const TSchemeBound& bound)
{
    if (!bound.IsSet() || schame.isEmpty())
        return false;
    qint64 pieces = 0;
    for (const TD2RGene& gene : schame)
        pieces += qint64(gene.RawCount) * gene.EleList.size();
    return pieces >= bound.pieces && SheetAreaOf(schame) <= bound.area * (1 + 1e-9);
}
