#include "results/CutStats.h"

#include <algorithm>
#include <cmath>

#include "optimizer/SchemeBound.h"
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
    return AreaBound(raws, eles, edges).sheets;
}
