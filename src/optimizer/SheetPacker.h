#pragma once

#include <vector>

#include "optimizer/FitIndex.h"
#include "optimizer/UnitD2Rect.h"

// Randomised guillotine packing of one sheet: a free rectangle takes one part at its
// corner nearest the origin, the rest is split by two straight cuts into two free
// rectangles, packed the same way depth first. A sheet is the best of twenty attempts.
//
// A build loads its parts once and packs sheet after sheet from what is left: an attempt
// takes pieces and the next gives them back, so a sheet costs what lands on it, not the
// length of the order. A pick takes the first part in list order that fits (nine times in
// ten) or one drawn uniformly among those that fit, its orientation drawn when it fits both
// ways; the fit index finds either without looking at the parts that cannot fit.
//
// The gene names its parts by row number (XH) and index: their texts are added only to
// the scheme the search keeps. Buffers live as long as the packer.
class TSheetPacker
{
public:
    static constexpr int Attempts = 20;
    // One pick in this many takes a part at random among those that fit; the others take
    // the first that fits.
    static constexpr int RandomFitOneIn = 10;
    // A random pick in a long list first draws this many parts among all that have pieces,
    // keeping the first that fits (uniform among those that fit); only then does it list
    // them.
    static constexpr int RandomFitTries = 16;
    // Up to this many parts with pieces, listing the fitting ones costs less than the draws.
    static constexpr int RandomFitListUpTo = 256;
    // Once one part in this many has no pieces left, the list drops those parts.
    static constexpr size_t SpentOneIn = 5;

    explicit TSheetPacker(const TD2RPrm& prm);

    // One sheet from the parts given for it: Load, then Pack.
    void LayoutSheet(const TD2REleArr& parts, const std::vector<int>& counts, const IntArr& available,
                     TD2RGene& gene, const TD2RRaw& sheet);

    // parts: the builder's part list (it must outlive the packing); counts: its remaining
    // pieces (same indexes); available: indexes of the parts that may be chosen, in list
    // order.
    void Load(const TD2REleArr& parts, const std::vector<int>& counts, const IntArr& available);
    // The best attempt on the sheet into gene (EleList without texts, RectArr, EleArea,
    // maxBin; other fields emptied), or gene as it is when no attempt is accepted. Takes
    // nothing: the pieces stay until Take books them.
    void Pack(TD2RGene& gene, const TD2RRaw& sheet);
    // Books n pieces of part index eIndex (its pieces cut on the sheets of a pattern).
    void Take(int eIndex, int n);
    // Whether any part loaded still has pieces.
    bool AnyLeft() const { return fit.Live() > 0; }

    // Steps of one attempt, open to tests: start one (giving back what the one before took),
    // pack one free rectangle and everything cut from it (the first remainder is served
    // completely before the second), choose a part for a rectangle.
    void StartAttempt();
    void PackRect(const TRectR& rect);

    // The available entry to place in rect (-1: none fits); position is the entry's place
    // in the available list, turned whether it is placed turned by 90 degrees.
    int PickEle(const TRectR& rect, int& position, bool& turned);

private:
    struct Item // one available part, in available-list order
    {
        double pl, pw;   // as entered
        double plt, pwt; // less the tolerance, for turnable parts
        TFitIndex::TNeed need;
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

    void Index(); // the fit index made anew from the items, every one live
    // The parts that have no pieces left leave the list (the index looks past them until
    // then).
    void DropSpent();
    [[gnu::always_inline]] inline void PlacePiece(int position);
    void GiveBack(); // what the attempt took
    // Whether a part fits a rectangle L × W some way: its needs met, and then a turnable part
    // fits (its needs are exact), one with grain only if it fits as entered. Without
    // branches, for the scans of the list.
    static bool NeedsMet(const Item& item, double rectShort, double rectLong)
    {
        return (item.need.s <= rectShort) & (item.need.l <= rectLong);
    }
    static bool FitsWithNeedsMet(const Item& item, double L, double W)
    {
        return item.turnable | ((item.pl <= L) & (item.pw <= W));
    }
    [[gnu::always_inline]] inline bool Turned(const Item& item, double L,
                                              double W) const; // draws when it fits both ways
    long RandomFit(double L, double W, double rectShort, double rectLong);
    bool SplitHorizontally(bool firstPart) const;
    void WriteGene(double maxBin, TD2RGene& gene) const;

    const double blade;
    const int tolerance;
    const TD2RFirstCut firstCut;
    const TD2RLayStyle layStyle;
    const TEdge edges;

    const TD2REleArr* parts = nullptr;
    std::vector<Item> items;
    std::vector<int> left;       // per item, pieces not taken
    std::vector<int> positionOf; // per part index, its item (-1: not available)
    TFitIndex fit;
    size_t spent = 0;            // items with no pieces left since the index was made
    std::vector<int> taken;      // items the open attempt placed, one entry a piece
    std::vector<size_t> fitting; // random fit: the fitting items
    std::vector<TRectR> pending; // free rectangles still to pack
    Attempt attempt, best;
};
