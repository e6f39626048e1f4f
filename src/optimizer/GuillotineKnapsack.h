#pragma once

#include <functional>
#include <vector>

#include "optimizer/UnitD2Rect.h"

// The positions up to `side` (in cells) that sums of the sizes reach, rising from 0 (the
// normal positions): a cut moved back to the last of them still leaves every piece of its
// pattern room.
std::vector<int> ReachedPositions(const std::vector<int>& sizes, int side);

// For every cell up to `side`, the index of the last of the rising positions at or before it.
std::vector<int> LastAtOrBefore(const std::vector<int>& positions, int side);

// The most valuable guillotine pattern of one sheet, of any number of stages, with every
// piece any number of times: the recursive knapsack of cuts over the raster points of the
// pieces' sizes in whole millimetres (the kerf added to each), which is exact for whole
// millimetres. Parts are turned only without grain.
class TGuillotineKnapsack
{
public:
    // Raster boxes times the cuts tried in each, at most: some 0.3 s.
    static constexpr double MaxWork = 1e9;

    enum class TRounding {
        Up,   // sizes rounded up and no tolerance: every pattern fits as it is given
        Down, // sizes rounded down less the tolerance: no pattern of the sheet holds more
    };

    // A table is given up when `stopped` says so (asked every 64 columns).
    TGuillotineKnapsack(const TD2RPrm& prm, TRounding rounding, std::function<bool()> stopped = {});

    // values: per part index, for one piece; only the parts in `available` with a value
    // are cut. The pattern's value, its pieces, leftovers, EleArea and maxBin in `gene`; 0
    // when nothing fits, -1 when the table would take more than MaxWork or was given up.
    double Pack(const TD2REleArr& parts, const IntArr& available, const std::vector<double>& values,
                const TD2RRaw& sheet, TD2RGene& gene);

    // The most any pattern of the sheet holds of the values, float sums allowed for; 0 when
    // nothing fits, -1 as Pack.
    double Ceiling(const TD2REleArr& parts, const std::vector<double>& values, const TD2RRaw& sheet);

private:
    struct Piece
    {
        int part;
        int xh;
        int x, y; // cells, kerf included
        double length, width;
    };
    enum class TKind : char { None, Piece, Narrower, Lower, Along, Across };
    struct TChoice
    {
        TKind kind = TKind::None;
        int arg = 0;
    };

    // The most each raster box holds; false when nothing fits, the table would take more
    // than MaxWork or it was given up.
    bool Fill(const TD2REleArr& parts, const IntArr& available, const std::vector<double>& values,
              const TD2RRaw& sheet);
    size_t BoxOf(const Piece& piece) const;
    TChoice ChoiceAt(int i, int j) const;
    void Emit(int i, int j, double x, double y, double length, double width, TD2RGene& gene) const;

    const double kerf;
    const TEdge edges;
    const TRounding rounding;
    const int tolerance;
    const std::function<bool()> stopped;
    int capX = 0, capY = 0;
    std::vector<Piece> pieces;
    std::vector<int> rx, ry;       // raster points, cells
    std::vector<int> lastX, lastY; // per cell, the index of the last raster point at or before it
    std::vector<int> cutsAcross, cutsAcrossRest; // per cut across a box: the lower and the upper box
    std::vector<size_t> cutsAcrossStart;         // per box width, where its cuts begin
    std::vector<float> worth;                    // per part index, a piece's value
    std::vector<float> best;                     // the most a raster box (i, j) holds, at i * ry.size() + j
};
