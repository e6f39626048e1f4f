#pragma once

#include <vector>

#include "optimizer/UnitD2Rect.h"

// How a guillotine saw cuts one pattern, worked out once for the cutting plan, the saw's
// figures and the offcuts. The trims come first (top, bottom, then left and right), then
// stage by stage every full-span cut across the pieces the stage before freed. A piece is
// cut along every line in one direction that no part crosses, except where the strip cut
// off would be only saw dust (no part, no wider than the kerf and the tolerance); its pieces
// are then cut the other way. The kerf lies on the waste side of a line: after the parts
// that end there, before a part that starts after waste. Of the two directions the first
// stage may take, the one with fewer cuts is kept, then the one with the shorter cuts.
struct TSawPiece
{
    enum class TKind { Strip, Part, Offcut };

    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // on the sheet, the kerfs taken off
    TKind kind = TKind::Offcut;            // a strip is cut further
    int part = -1;                         // the part of a Part piece, by index in the gene's list

    double Length() const { return x2 - x1; }
    double Width() const { return y2 - y1; }
};

// One pass of the saw across a whole piece (or, a trim, across the sheet).
struct TSawCut
{
    int stage = 0; // 0 a trim, 1 across the usable sheet, 2 across a strip, ...
    bool vertical = false;
    double at = 0;   // where the kerf starts: x of a vertical cut, y of a horizontal one
    double from = 0; // the span of the cut along its line
    double to = 0;
    double position = 0; // the fence: how far the kerf lies from the edge of the piece being cut
    int after = 0;       // the cut that must come first, numbered from 1 (0: none)
    int freed = -1;      // the piece it frees, by index in the tree's pieces (-1: a trim)
    int rest = -1;       // for the last cut across a piece: the piece left after it

    double Length() const { return to - from; }
};

struct TCutTree
{
    std::vector<TSawCut> cuts; // in cutting order: the trims, then stage by stage
    std::vector<TSawPiece> pieces;
    bool guillotine = true; // false: no sequence of full-span cuts frees the parts; no cuts then
    double kerf = 0;

    int TrimCuts() const;
    // The waste pieces, in the order the saw frees them.
    TRectArr Offcuts() const;
};

TCutTree SawCutTree(const TD2RGene& gene, const TD2RPrm& prm);

// The gene's leftover rectangles become the pieces its saw plan leaves, and its largest
// leftover their largest; a layout no saw separates keeps its own.
void SetSawOffcuts(TD2RGene& gene, const TD2RPrm& prm);
void SetSawOffcuts(TD2RSchame& schame, const TD2RPrm& prm);
