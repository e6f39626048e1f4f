#pragma once

#include <vector>

#include "optimizer/UnitD2Rect.h"

// The most valuable two-stage pattern of one sheet by dynamic programming: strips across
// the whole usable sheet, each a row of columns of equal parts stacked with the kerf
// between them. Strips run along the sheet's length (the first cuts horizontal) or across
// it. A strip of each height is the best knapsack of columns along the strip; the strips
// are the best knapsack of strips across the sheet; the part counts are then kept strip by
// strip. Parts are placed whole (no tolerance), turned only without grain; the gene gets
// its parts, leftovers (below each column, after each strip, below the last strip),
// EleArea and maxBin as the sheet packer records them.
class TStripKnapsack
{
public:
    static constexpr double MaxWork = 4e7; // table cells filled for a pattern, at most

    explicit TStripKnapsack(const TD2RPrm& prm);

    // values: per part index, for one piece. False when nothing fits.
    bool Pack(const TD2REleArr& parts, const std::vector<int>& counts, const IntArr& available,
              const std::vector<double>& values, const TD2RRaw& sheet, bool alongLength, TD2RGene& gene);

private:
    struct Item // a part in one orientation, in strip space (l along the strip)
    {
        int part;
        double l, w;
        bool turned;
    };
    struct Column
    {
        int item;
        int stack;
    };
    struct Strip
    {
        double height = 0;
        double value = 0;
        std::vector<Column> columns;
    };

    Strip BestStrip(double height, const std::vector<int>& left) const;
    void Emit(const TD2REleArr& parts, const std::vector<Strip>& strips, TD2RGene& gene) const;

    const double kerf;
    const TEdge edges;
    bool along = true; // strips along the sheet's length
    double stripLength = 0;
    double sheetDepth = 0;
    std::vector<Item> items;
    const std::vector<double>* values = nullptr;
    mutable std::vector<double> best; // the knapsacks' work space
    mutable std::vector<int> choice;
};
