#pragma once

#include <optional>
#include <vector>

#include "optimizer/UnitD2Rect.h"

// The guillotine saw's view of a pattern: which full-span lines free its parts, and the
// fewest such cuts. Shared by the cut statistics and the cutting plan.

struct TRegion
{
    double x1, y1, x2, y2;
};

// The parts whose centre lies in the region, by index in the gene's list.
std::vector<int> PartsWithin(const TD2RGene& gene, const TRegion& region);

struct TCost
{
    int cuts = 0;
    double length = 0;
    bool operator<(const TCost& other) const
    {
        return cuts != other.cuts ? cuts < other.cuts : length < other.length;
    }
};

// The parts inside a region, in six orders: along x and along y, each by start, by end
// and by centre. The orders are sorted once for the sheet; a region's pieces take their
// parts from the region's orders as they stand, so no piece sorts again.
struct TPartSet
{
    enum Order { ByStart, ByEnd, ByCentre };
    std::vector<int> order[2][3]; // [axis: 0 x, 1 y][Order]

    size_t size() const { return order[0][ByStart].size(); }
    bool empty() const { return size() == 0; }
};

// A region cut along every line in one direction: the lines, the pieces between them (the
// last one up to the region's end), whether a piece still needs cutting (more than one
// part, or one that does not fill it), the parts of those that do, and the part of a
// piece that holds one (-1 for none or several).
struct TPieces
{
    std::vector<double> lines;
    std::vector<TRegion> regions;
    std::vector<char> open;
    std::vector<TPartSet> parts;
    std::vector<int> only;
};

class TGuillotine
{
public:
    TGuillotine(const TD2REleLay& parts, double kerf, double tolerance);

    TPartSet Sorted(const std::vector<int>& inside) const;

    // The cheapest way to free the parts of r (those whose centres lie in it). A piece cut
    // off by lines in one direction has no further line in that direction (it would have
    // been one of them), so only the first region tries both.
    TCost Cost(const TRegion& r, const TPartSet& inside, std::optional<bool> lastVertical = {},
               int depth = 0);

    // The direction of the cheapest way, none when no line crosses r in a direction tried.
    std::optional<bool> BestDirection(const TRegion& r, const TPartSet& inside,
                                      std::optional<bool> lastVertical);

    // The pieces of r cut along every line in one direction.
    TPieces Pieces(const TRegion& r, const TPartSet& inside, bool vertical);

    // A region that needs no cut: no part, or one part that fills it.
    bool Finished(const TRegion& r, const TPartSet& inside) const;

private:
    // Deeper than any real layout; a foreign file may nest its parts without end.
    static constexpr int MaxDepth = 1000;

    static double Positive(double value) { return value > 0 ? value : 0; } // NaN too
    static TCost NotGuillotine(size_t count);

    double Lo(int i, bool vertical) const { return boxes[static_cast<size_t>(i)].lo[vertical ? 0 : 1]; }
    double Hi(int i, bool vertical) const { return boxes[static_cast<size_t>(i)].hi[vertical ? 0 : 1]; }
    double Centre(int i, bool vertical) const { return (Lo(i, vertical) + Hi(i, vertical)) / 2; }
    bool Fills(int i, const TRegion& r) const;
    std::vector<double> Lines(const TRegion& r, const TPartSet& inside, bool vertical) const;
    std::optional<TCost> Split(const TRegion& r, const TPartSet& inside, bool vertical, int depth);

    struct TBox // a part's extent along x and y, kept close together
    {
        double lo[2];
        double hi[2];
    };

    std::vector<TBox> boxes;
    const double slack; // gaps up to the kerf (and tolerance) are eaten by the saw
    const double straddle;
    std::vector<int> pieceOf; // scratch of Pieces: the piece of each part
};
