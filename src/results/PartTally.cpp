/*
 * Collapses placements into one row per part number, summing pieces in 64 bits and clamping to int
 * only when the rows are handed out. LayoutParts and CutParts each build a TTally, call Add for
 * every placement they count, then call Sorted once.
 */
#include "results/PartTally.h"

#include <algorithm>
#include <limits>

#include <QHash>

namespace {

// Adds `pieces` of each placement to its part number's row, the first placement making it.
// Counts of a foreign file may pass what a row holds: they stop at the largest.
class TTally
{
public:
    void Add(const TRectEle& placed, qint64 pieces)
    {
        // The hash maps a part number to its row index, so a repeat placement only adds to that
        // row's count; the first placement alone fixes name, size and notes.
        const auto known = rowOf.constFind(placed.XH);
        if (known != rowOf.constEnd()) {
            counts[*known] += pieces;
            return;
        }
        TD2REle row;
        row.XH = placed.XH;
        row.Name1 = placed.Name;
        row.Length = placed.Length;
        row.Width = placed.Width;
        row.Demo1 = placed.Demo1;
        row.Demo2 = placed.Demo2;
        row.Demo3 = placed.Demo3;
        rowOf.insert(placed.XH, rows.size());
        rows.append(row);
        counts.append(pieces);
    }

    TD2REleArr Sorted()
    {
        for (qsizetype i = 0; i < rows.size(); ++i)
            rows[i].Count = static_cast<int>(std::min<qint64>(counts[i], std::numeric_limits<int>::max()));
        SortElesByXH(rows);
        return rows;
    }

private:
    TD2REleArr rows;
    QList<qint64> counts;
    QHash<int, qsizetype> rowOf;
};

} // namespace

TD2REleArr LayoutParts(const TD2RGene& gene)
{
    TTally tally;
    for (const TRectEle& placed : gene.EleList)
        tally.Add(placed, 1);
    return tally.Sorted();
}

TD2REleArr CutParts(const TD2RSchame& schame, const QList<bool>& chosen)
{
    TTally tally;
    // The loop stops at the shorter of the two lists, so a gene with no entry in `chosen` is left
    // out.
    for (qsizetype i = 0; i < schame.size() && i < chosen.size(); ++i) {
        if (!chosen[i])
            continue;
        for (const TRectEle& placed : schame[i].EleList)
            tally.Add(placed, schame[i].RawCount);
    }
    return tally.Sorted();
}

void SortElesByXH(TD2REleArr& eles)
{
    std::stable_sort(eles.begin(), eles.end(),
                     [](const TD2REle& a, const TD2REle& b) { return a.XH < b.XH; });
}
