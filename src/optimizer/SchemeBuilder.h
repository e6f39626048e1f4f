#pragma once

#include <vector>

#include "optimizer/SheetPacker.h"
#include "optimizer/UnitD2Rect.h"

// Builds one complete cutting scheme: pick a sheet row, pack one sheet of it, repeat the
// pattern on as many sheets as the scarcest part and the stock allow, book, go on until
// the stock or the parts run out.
class TSchemeBuilder
{
public:
    static constexpr int MaxRepeat = 99999999; // sheets one gene is cut on at most

    // raws: the optimizer's sheet list, sorted by area, largest first.
    TSchemeBuilder(const TD2RRawArr& raws, const TD2RPrm& prm);

    // Appends the genes of one scheme for the parts in their current order; neither list
    // is changed.
    void BuildSchame(const TD2REleArr& eles, TD2RSchame& schame);

    // Tests make the n-th build from now on, on any thread, throw std::runtime_error
    // (0: none).
    static void FailBuildForTesting(int n);

    // Preferred rows (Prio exactly 1) first, uniformly among rows of the same kind.
    static int PickRaw(const Int2Arr& candidates, int& position);

    // How many sheets the gene's pattern is cut on: as often as its scarcest part and the
    // stock of its sheet row allow.
    int GetRepeatCount(const std::vector<int>& sheetCounts, const std::vector<int>& partCounts,
                       const TD2RGene& gene);

private:
    void CountOccurrences(const TD2RGene& gene); // the gene's parts and their pieces on a sheet

    const TD2RRawArr& raws;
    TSheetPacker packer;
    std::vector<int> sheetCounts;
    std::vector<int> partCounts;
    std::vector<int> sortedParts;
    std::vector<std::pair<int, int>> occurrences; // part index, pieces on one sheet
    Int2Arr candidates;
    IntArr available;
};
