#include "optimizer/SchemeFinisher.h"

#include "optimizer/CutTree.h"

#include <algorithm>
#include <vector>

namespace {

// The leftovers are what the saw leaves of the new sheet.
void MoveToRow(TD2RGene& gene, const TD2RRaw& row, int rowIndex, const TD2RPrm& prm)
{
    SetSheet(gene, rowIndex, row);
    SetSawOffcuts(gene, prm);
}

bool RowHoldsPattern(const TD2RRaw& row, const TD2RGene& gene, const TEdge& edges)
{
    double bL = 0;
    double bW = 0;
    for (const TRectEle& e : gene.EleList) {
        bL = std::max(bL, e.px + e.Length);
        bW = std::max(bW, e.py + e.Width);
    }
    bL += edges.Right;
    bW += edges.Bottom;
    return row.Length <= gene.RawLength && row.Width <= gene.RawWidth && row.Length >= bL && row.Width >= bW;
}

} // namespace

void ShrinkRaws(TD2RSchame& schame, const TD2RRawArr& raws, const TD2RPrm& prm)
{
    if (prm.Priority != TD2RPriority::Uti)
        return;
    std::vector<int> stock;
    for (const TD2RRaw& raw : raws)
        stock.push_back(raw.Count);
    for (const TD2RGene& gene : std::as_const(schame))
        stock[static_cast<size_t>(gene.RawIndex)] -= gene.RawCount;

    for (int r = 0; r < raws.size(); ++r) {
        int& free = stock[static_cast<size_t>(r)];
        const qsizetype examined = schame.size(); // copies appended now wait for the next row
        for (qsizetype i = 0; i < examined && free != 0; ++i) {
            TD2RGene& gene = schame[i];
            if (gene.RawIndex == r || !RowHoldsPattern(raws[r], gene, prm.Edg))
                continue;
            if (free < gene.RawCount) { // split: the sheets the row lacks stay where they were
                TD2RGene rest = gene;
                rest.RawCount = gene.RawCount - free;
                gene.RawCount = free;
                schame.append(rest);
            }
            TD2RGene& moved = schame[i];
            free -= moved.RawCount;
            MoveToRow(moved, raws[r], r, prm);
        }
    }
}
