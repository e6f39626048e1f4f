#pragma once

#include "optimizer/UnitD2Rect.h"

// Saw work of one cutting pattern on one sheet. A cut is one straight pass of the saw
// across the whole of a free rectangle. The parts are freed by the fewest such cuts a
// guillotine saw needs: a free rectangle is cut along every line that crosses it
// without crossing a part, first along one direction, then the pieces along the other
// (both orders tried, the fewer cuts kept, then the shorter total). A piece that holds
// one part with no more than the kerf (and the tolerance) around it, or only waste, needs
// no further cut. The edge trims are counted apart: top and bottom across the sheet's
// length first, then left and right across what is left of its width.
struct TCutStats
{
    qint64 cuts = 0;   // of one sheet, or totals over many
    double length = 0; // mm
    qint64 trimCuts = 0;
    double trimLength = 0;
};

TCutStats CountCuts(const TD2RGene& gene, const TD2RPrm& prm);

// The fewest sheets the parts can need by area: the parts' total area over the largest
// usable sheet area (trims taken off), rounded up; 0 without parts or usable sheets.
qint64 SheetLowerBound(const TD2RRawArr& raws, const TD2REleArr& eles, const TEdge& edges);
