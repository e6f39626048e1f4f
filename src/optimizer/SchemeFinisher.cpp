/*
 * Reworks a finished scheme. ShrinkRaws moves patterns unchanged onto other sheet rows that still
 * have stock and hold them, splitting a pattern when a row has fewer sheets than it needs.
 * ConcentrateOffcuts repacks under-used single-sheet patterns with the same pieces and keeps a
 * layout only when its largest reusable offcut, as LargestReusableOffcut measures it, grows.
 */
#include "optimizer/SchemeFinisher.h"

#include "optimizer/CutTree.h"
#include "optimizer/SheetPacker.h"
#include "platform/RandomPick.h"

#include <algorithm>
#include <vector>

namespace {

// The leftovers are what the saw leaves of the new sheet.
void MoveToRow(TD2RGene& gene, const TD2RRaw& row, int rowIndex, const TD2RPrm& prm)
{
    SetSheet(gene, rowIndex, row);
    SetSawOffcuts(gene, prm);
}

// The pieces' far edges give the pattern's extent. Their positions already start past the left and
// top trims, so only the right and bottom trims are added. E.g. pieces reaching 1200 by 600 with
// trims of 10 need a row of at least 1210 by 610 and no larger than the current sheet.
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
    // Stock starts as each row's count less the sheets the scheme already cuts from it.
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
            // E.g. for a pattern on 5 sheets and a row with 3 free, 3 sheets move. A copy on 2
            // sheets stays on the old row and is tried again from the next row on.
            if (free < gene.RawCount) { // split: the sheets the row lacks stay where they were
                TD2RGene rest = gene;
                rest.RawCount = gene.RawCount - free;
                gene.RawCount = free;
                schame.append(rest);
            }
            // Taken again because append may reallocate the list and leave gene dangling.
            TD2RGene& moved = schame[i];
            free -= moved.RawCount;
            MoveToRow(moved, raws[r], r, prm);
        }
    }
}

double LargestReusableOffcut(const TD2RGene& gene, const TBin& bin)
{
    double largest = 0;
    for (const TRectR& r : gene.RectArr) {
        if (IsReusableOffcut(r, bin))
            largest = std::max(largest, r.Length * r.Width);
    }
    return largest;
}

namespace {

constexpr int RepackTries = 8; // of twenty attempts each

// The pattern's pieces as a part list, largest first (first fit packs them tight); empty
// when a piece names no part row.
bool PiecesOf(const TD2RGene& gene, const QHash<int, TD2REle>& parts, TD2REleArr& pieces,
              std::vector<int>& counts)
{
    QHash<int, qsizetype> indexOf;
    for (const TRectEle& e : gene.EleList) {
        if (!parts.contains(e.XH))
            return false;
        if (!indexOf.contains(e.XH)) {
            indexOf.insert(e.XH, pieces.size());
            pieces.append(parts.value(e.XH));
        }
    }
    std::ranges::stable_sort(pieces, std::greater<>(), [](const TD2REle& p) { return p.Length * p.Width; });
    counts.assign(static_cast<size_t>(pieces.size()), 0);
    for (qsizetype i = 0; i < pieces.size(); ++i)
        indexOf[pieces[i].XH] = i;
    for (const TRectEle& e : gene.EleList)
        ++counts[static_cast<size_t>(indexOf.value(e.XH))];
    return true;
}

void Repack(TD2RGene& gene, const QHash<int, TD2REle>& parts, const TD2RPrm& prm, TSheetPacker& packer,
            std::uint64_t seed)
{
    TD2REleArr pieces;
    std::vector<int> counts;
    if (!PiecesOf(gene, parts, pieces, counts))
        return;
    IntArr available;
    for (int i = 0; i < pieces.size(); ++i)
        available.append(i);
    TD2RRaw sheet;
    sheet.Length = gene.RawLength;
    sheet.Width = gene.RawWidth;
    sheet.Count = 1;
    // The current layout is scored the same way first, so a packing replaces it only when its
    // offcut is strictly larger.
    SetSawOffcuts(gene, prm);
    double largest = LargestReusableOffcut(gene, prm.Bin);
    TD2RGene best = gene;
    for (int t = 0; t < RepackTries; ++t) {
        // Each try reseeds from the seed and its number, so the same seed yields the same layouts.
        RandomSeed(StreamSeed(seed, static_cast<std::uint64_t>(t)));
        TD2RGene packed;
        packer.LayoutSheet(pieces, counts, available, packed, sheet);
        if (packed.EleList.size() != gene.EleList.size())
            continue; // not every piece found room
        TD2RGene candidate = gene;
        candidate.EleList = packed.EleList;
        candidate.EleArea = packed.EleArea;
        SetSawOffcuts(candidate, prm);
        if (const double l = LargestReusableOffcut(candidate, prm.Bin); l > largest) {
            largest = l;
            best = candidate;
        }
    }
    for (TRectEle& e : best.EleList) { // the texts the packer leaves out
        const TD2REle& part = parts[e.XH];
        e.Name = part.Name1;
        e.Demo1 = part.Demo1;
        e.Demo2 = part.Demo2;
        e.Demo3 = part.Demo3;
    }
    gene = best;
}

} // namespace

void ConcentrateOffcuts(TD2RSchame& schame, const QHash<int, TD2REle>& parts, const TD2RPrm& prm,
                        std::uint64_t seed)
{
    // Average utilisation is part area over sheet area across all sheets. E.g. at 0.8, a 2440 by
    // 1220 sheet holding 2000000 of parts falls below 2381440 and is repacked. Patterns cut on
    // several sheets stay as they are.
    double sheetArea = 0;
    double partArea = 0;
    for (const TD2RGene& gene : std::as_const(schame)) {
        sheetArea += gene.RawCount * gene.RawLength * gene.RawWidth;
        partArea += gene.RawCount * gene.EleArea;
    }
    if (sheetArea <= 0)
        return;
    const double average = partArea / sheetArea;
    TSheetPacker packer(prm);
    for (qsizetype g = 0; g < schame.size(); ++g) {
        TD2RGene& gene = schame[g];
        // Each pattern's seed comes from its place in the list, so repacking one does not shift
        // another's stream.
        if (gene.RawCount == 1 && gene.EleArea < average * gene.RawLength * gene.RawWidth)
            Repack(gene, parts, prm, packer, StreamSeed(seed, static_cast<std::uint64_t>(g)));
    }
}
