#pragma once

#include <vector>

#include "optimizer/UnitD2Rect.h"

// Randomised guillotine packing of one sheet: a free rectangle takes one part at its
// corner nearest the origin, the rest is split by two straight cuts into two free
// rectangles, packed the same way depth first. LayoutSheet keeps the best of twenty
// attempts.
//
// The attempts work on counts and indexes only, and the gene names its parts by row
// number (XH) and index: their texts are added only to the scheme the search keeps.
// Buffers live as long as the packer, so a placement allocates nothing.
class TSheetPacker
{
public:
    static constexpr int Attempts = 20;
    // One pick in this many takes a part at random among those that fit; the others take
    // the first that fits.
    static constexpr int RandomFitOneIn = 10;

    explicit TSheetPacker(const TD2RPrm& prm);

    // parts: the builder's part list; counts: its remaining pieces (same indexes);
    // available: indexes of the parts that may be chosen, in list order. Writes the best
    // attempt into gene (EleList without texts, RectArr, EleArea, maxBin; other fields
    // emptied), or
    // leaves gene as it is when no attempt is accepted.
    void LayoutSheet(const TD2REleArr& parts, const std::vector<int>& counts, const IntArr& available,
                     TD2RGene& gene, const TD2RRaw& sheet);

    // Steps of one attempt, open to tests: take the parts, reset the working copies, pack
    // one free rectangle and everything cut from it (the first remainder is served
    // completely before the second), choose a part for a rectangle.
    void Load(const TD2REleArr& parts, const std::vector<int>& counts, const IntArr& available);
    void StartAttempt();
    void PackRect(const TRectR& rect);

    // The available entry to place in rect (-1: none fits); position is the entry's place
    // in the available list, turned whether it is placed turned by 90 degrees.
    int PickEle(const TRectR& rect, int& position, bool& turned);

private:
    struct Item // one available part, in available-list order
    {
        double pl, pw;            // as entered
        double plt, pwt;          // less the tolerance, for turnable parts
        double fitShort, fitLong; // a rectangle needs at least these short and long sides
        int eIndex;
        bool turnable;
    };
    struct Placement
    {
        int item;
        double px, py, Length, Width;
    };
    struct Attempt
    {
        std::vector<Placement> placed;
        std::vector<TRectR> rects;
        double EleArea = 0;
    };

    static constexpr int BlockSize = 8;

    void PlacePiece(int position);
    void UpdateBlockBounds(size_t block);
    [[gnu::always_inline]] inline bool Fits(const Item& item, double L, double W, bool& turned) const;
    bool SplitHorizontally(bool firstPart) const;
    void WriteGene(const TD2REleArr& parts, double maxBin, TD2RGene& gene) const;

    const double blade;
    const int tolerance;
    const TD2RFirstCut firstCut;
    const TD2RLayStyle layStyle;
    const TEdge edges;

    std::vector<Item> items;
    std::vector<int> startCounts; // per item, at the start of every attempt
    std::vector<int> left;        // per item, pieces still to place in this attempt
    // Smallest fitShort / fitLong of the parts of a block that still have pieces, and of
    // all blocks; a rectangle with a shorter side skips the block or the whole scan.
    std::vector<double> startShort, startLong, blockShort, blockLong;
    double startAllShort = 0, startAllLong = 0, allShort = 0, allLong = 0;
    std::vector<int> fitting; // random fit: the fitting items, one slot per item
    std::vector<char> fittingTurned;
    std::vector<TRectR> pending; // free rectangles still to pack
    Attempt attempt, best;
};
