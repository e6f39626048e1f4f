#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "optimizer/UnitD2Rect.h"

// What a sheet of a preferred row costs in the LP against a normal one of the same area.
constexpr double PreferredSheetCost = 0.001;

// Where the deep search starts: the genes of the cutting-stock LP's solution rounded down,
// then those of the LP of what that leaves, rounded again, and so on (diving), and the LP's
// value of a piece of each part.
struct TLpStart
{
    TD2RSchame genes; // in the order they were fixed; RawIndex into the sorted sheet rows, RawCount set
    // The genes fixed by the first rounding and by each dive after it: the first levels[k]
    // genes, rising.
    std::vector<int> levels;
    std::vector<int> partsLeft;  // per part index, after all the genes
    std::vector<int> sheetsLeft; // per sheet row, after all the genes
    std::vector<double> duals;   // per part index, for one piece
    // Likewise when every sheet costs its area and the stock is left open.
    std::vector<double> areaDuals;
    // The duals of the round whose guillotine patterns gave the highest least cost by
    // Lagrange; empty when that knapsack was not used.
    std::vector<double> boundDuals;
};

// The cutting-stock LP by column generation: minimise the sheet area used, or the price
// under the price priority (preferred rows almost free, so they are used first), so that
// every piece is cut within the stock, over the strip knapsack's two-stage patterns in the
// directions the layout style and first cut allow and the sheet packer's; each round prices
// a pattern per sheet row and direction with the LP's duals and adds those that lower the
// area; when none does, the guillotine knapsack prices (regular layout, either first cut
// allowed, tables small enough), until its patterns no longer pay either. At most `rounds`
// rounds for each LP, and dives until nothing is left to cut or nothing more can be fixed;
// fewer when `stopped` says so; the same result on every run.
TLpStart LpStart(const TD2RRawArr& raws, const TD2REleArr& eles, const TD2RPrm& prm, std::uint64_t seed,
                 int rounds, const std::function<bool()>& stopped);
