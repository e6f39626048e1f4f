#include "results/CutStats.h"

#include <algorithm>
#include <cmath>

#include "results/Guillotine.h"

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
    const std::vector<int> inside = PartsWithin(gene, usable);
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
