#pragma once

#include "optimizer/UnitD2Rect.h"

// Under the utilisation priority, moves patterns onto smaller (or equally large) sheet
// rows that still have stock and still hold the parts with the right and bottom trims,
// wholly or for as many sheets as the row has left. No part moves on its sheet; a moved
// pattern's leftovers are what its saw plan leaves of the new sheet.
// raws: the optimizer's area-sorted sheet list that the genes' RawIndex refers to.
void ShrinkRaws(TD2RSchame& schame, const TD2RRawArr& raws, const TD2RPrm& prm);
