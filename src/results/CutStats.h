#pragma once

#include "optimizer/CutTree.h"
#include "optimizer/UnitD2Rect.h"

// Saw work of one cutting pattern on one sheet, as its cut tree (CutTree.h) has it: the
// cuts and their length, the edge trims counted apart.
struct TCutStats
{
    qint64 cuts = 0;   // of one sheet, or totals over many
    double length = 0; // mm
    qint64 trimCuts = 0;
    double trimLength = 0;
};

TCutStats CountCuts(const TD2RGene& gene, const TD2RPrm& prm);
TCutStats CountCuts(const TCutTree& tree, const TD2RGene& gene);
// Over every sheet the scheme cuts.
TCutStats CountSchemeCuts(const TD2RSchame& schame, const TD2RPrm& prm);

// The fewest sheets the parts can need by area: the total area of the parts that fit a
// sheet (sides less the tolerance) over the largest usable sheet area (trims taken off),
// rounded up; 0 without parts or usable sheets. Of a job of several materials, the sum of
// each material's.
qint64 SheetLowerBound(const TD2RRawArr& raws, const TD2REleArr& eles, const TD2RPrm& prm);
