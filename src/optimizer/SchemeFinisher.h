#pragma once

#include <cstdint>

#include <QHash>

#include "optimizer/UnitD2Rect.h"

// Under the utilisation priority, moves patterns onto smaller (or equally large) sheet
// rows that still have stock and still hold the parts with the right and bottom trims,
// wholly or for as many sheets as the row has left. No part moves on its sheet; a moved
// pattern's leftovers are what its saw plan leaves of the new sheet.
// raws: the optimizer's area-sorted sheet list that the genes' RawIndex refers to.
void ShrinkRaws(TD2RSchame& schame, const TD2RRawArr& raws, const TD2RPrm& prm);

// 余料集中: every pattern cut on a single sheet that is used less than the scheme's sheets on
// average is packed anew — the same pieces on the same sheet — when a packing leaves a larger
// reusable offcut (as the saw leaves it). `parts` gives each part row (by row number) its
// sizes, grain and texts; `seed` the packings' random stream.
void ConcentrateOffcuts(TD2RSchame& schame, const QHash<int, TD2REle>& parts, const TD2RPrm& prm,
                        std::uint64_t seed);

// The largest reusable offcut of one sheet of the pattern, mm² (0 without one).
double LargestReusableOffcut(const TD2RGene& gene, const TBin& bin);
