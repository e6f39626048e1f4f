/*
 * Builds one cutting scheme in a loop. Each pass picks a sheet row from the candidates, has the
 * packer lay out one sheet from the parts still owed, repeats that layout on as many sheets as
 * stock and parts allow, and debits both. The packer is loaded once per build and kept in step
 * through Take, so each Pack sees only what is still owed. GetRepeatCount leaves the gene's part
 * tallies in occurrences, and BuildSchame then reads them to debit the parts, so the two calls
 * must stay in that order.
 */
#include "optimizer/SchemeBuilder.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "platform/RandomPick.h"

void DeleteInt2(Int2Arr& list, int position)
{
    list.removeAt(position);
}

TSchemeBuilder::TSchemeBuilder(const TD2RRawArr& raws, const TD2RPrm& prm) : raws(raws), packer(prm) {}

// Counts the rows with Prio 1, then finds the drawn one among them by counting down. E.g. Prio
// [0,1,1] gives preferred 2; a draw of 1 passes position 1 and stops at 2. position reports the
// entry so the caller can drop it, and candidates must not be empty.
int TSchemeBuilder::PickRaw(const Int2Arr& candidates, int& position)
{
    int preferred = 0;
    for (const TRawCandidate& c : candidates)
        preferred += c.Prio == 1;
    if (preferred == 0) {
        position = RandomPick(static_cast<int>(candidates.size()));
        return candidates[position].Index;
    }
    int wanted = RandomPick(preferred);
    for (position = 0; position < candidates.size(); ++position) {
        if (candidates[position].Prio == 1 && wanted-- == 0)
            break;
    }
    return candidates[position].Index;
}

// Sorts the gene's part indices and collapses equal runs; e.g. [3,1,3] becomes (1,1),(3,2).
void TSchemeBuilder::CountOccurrences(const TD2RGene& gene)
{
    sortedParts.clear();
    for (const TRectEle& e : gene.EleList)
        sortedParts.push_back(e.eIndex);
    std::sort(sortedParts.begin(), sortedParts.end());
    occurrences.clear();
    for (size_t i = 0; i < sortedParts.size();) {
        size_t j = i;
        while (j < sortedParts.size() && sortedParts[j] == sortedParts[i])
            ++j;
        occurrences.push_back({sortedParts[i], static_cast<int>(j - i)});
        i = j;
    }
}

// Integer division gives the whole sheets each part's remaining count covers. E.g. 7 left of a
// part placed twice per sheet allows 3, and a row stock of 5 keeps it at 3.
int TSchemeBuilder::GetRepeatCount(const std::vector<int>& sheetCounts, const std::vector<int>& partCounts,
                                   const TD2RGene& gene)
{
    CountOccurrences(gene);
    int a = MaxRepeat;
    for (const auto& [part, pieces] : occurrences)
        a = std::min(a, partCounts[static_cast<size_t>(part)] / pieces);
    return std::min(a, sheetCounts[static_cast<size_t>(gene.RawIndex)]);
}

namespace {

std::atomic<int> buildsBeforeFailure{0};

} // namespace

void TSchemeBuilder::FailBuildForTesting(int n)
{
    buildsBeforeFailure = n;
}

void TSchemeBuilder::BuildSchame(const TD2REleArr& eles, TD2RSchame& schame)
{
    // Only a positive counter is decremented. With n = 2, the first build brings it to 1 and the
    // second brings it to 0 and throws.
    if (buildsBeforeFailure.load(std::memory_order_relaxed) > 0 && --buildsBeforeFailure == 0)
        throw std::runtime_error("a build failed as the test asked");
    sheetCounts.clear();
    candidates.clear();
    for (int i = 0; i < raws.size(); ++i) {
        sheetCounts.push_back(raws[i].Count);
        candidates.append(TRawCandidate{raws[i].Prio, i});
    }
    partCounts.clear();
    available.clear();
    for (int i = 0; i < eles.size(); ++i) {
        partCounts.push_back(eles[i].Count);
        if (eles[i].Count > 0) // a row with nothing to cut is never offered
            available.append(i);
    }
    packer.Load(eles, partCounts, available); // once: each sheet then costs what lands on it

    TD2RGene gene;
    while (!candidates.isEmpty() && packer.AnyLeft()) {
        int position = 0;
        const int b = PickRaw(candidates, position);
        const TD2RRaw& sheet = raws[b];
        // A row whose stock is used up is dropped without packing.
        if (sheetCounts[static_cast<size_t>(b)] == 0) {
            DeleteInt2(candidates, position);
            continue;
        }
        gene.EleList.clear();
        gene.EleArea = 0;
        packer.Pack(gene, sheet);
        // Nothing fitted this row, so it leaves the candidates while other rows can still take the
        // parts.
        if (gene.EleList.isEmpty()) {
            DeleteInt2(candidates, position);
            continue;
        }
        SetSheet(gene, b, sheet);
        const int n = GetRepeatCount(sheetCounts, partCounts, gene);
        gene.RawCount = n;
        schame.append(gene);

        int& stock = sheetCounts[static_cast<size_t>(b)];
        stock -= n;
        if (stock == 0)
            DeleteInt2(candidates, position);
        // The parts are debited both here and in the packer, so the next Pack lays out only what
        // is still owed.
        for (const auto& [part, pieces] : occurrences) { // counted by GetRepeatCount
            partCounts[static_cast<size_t>(part)] -= n * pieces;
            packer.Take(part, n * pieces);
        }
    }
}
