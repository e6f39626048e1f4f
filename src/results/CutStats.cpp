/*
 * Counts the saw cuts and their total length for one sheet pattern and for a whole scheme, keeping
 * stage-0 cuts apart as trim cuts. The single-gene count takes its tree from SawCutTree. The
 * scheme total multiplies each pattern's counts by its RawCount. SheetLowerBound adds up an area
 * bound on sheets for each material group.
 */
#include "results/CutStats.h"

#include "optimizer/MaterialGroups.h"
#include "optimizer/SchemeBound.h"

TCutStats CountCuts(const TD2RGene& gene, const TD2RPrm& prm)
{
    return CountCuts(SawCutTree(gene, prm), gene);
}

TCutStats CountCuts(const TCutTree& tree, const TD2RGene& gene)
{
    TCutStats stats;
    // For example, 5 parts give a base of 10 cuts, and the tree's own cuts are still added on top.
    if (!tree.guillotine) // what a saw that cannot cut through needs: one cut per part side
        stats.cuts = 2 * qint64(gene.EleList.size());
    for (const TSawCut& cut : tree.cuts) {
        (cut.stage == 0 ? stats.trimCuts : stats.cuts) += 1;
        (cut.stage == 0 ? stats.trimLength : stats.length) += cut.Length();
    }
    return stats;
}

TCutStats CountSchemeCuts(const TD2RSchame& schame, const TD2RPrm& prm)
{
    TCutStats total;
    for (const TD2RGene& gene : schame) {
        const TCutStats sheet = CountCuts(gene, prm);
        // A pattern cut 3 times with 7 cuts per sheet adds 21 to the total.
        total.cuts += gene.RawCount * sheet.cuts;
        total.length += gene.RawCount * sheet.length;
        total.trimCuts += gene.RawCount * sheet.trimCuts;
        total.trimLength += gene.RawCount * sheet.trimLength;
    }
    return total;
}

qint64 SheetLowerBound(const TD2RRawArr& raws, const TD2REleArr& eles, const TD2RPrm& prm)
{
    qint64 sheets = 0;
    for (const TMaterialGroup& group : MaterialGroups(raws, eles))
        sheets += AreaBound(group.raws, group.eles, prm).sheets;
    return sheets;
}
