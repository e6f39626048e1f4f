#pragma once

#include <QStringList>

#include "optimizer/UnitD2Rect.h"
#include "results/CuttingPlan.h"
#include "results/ResultTypes.h"

// Geometric and bookkeeping rules every scheme must keep; each returns the broken ones
// as readable texts (empty: valid).
//  - every part lies in the usable sheet and every leftover in the sheet, save for the
//    tolerance by which a turnable part may overhang its space;
//  - parts do not overlap, neighbours keep the kerf between them (less the tolerance);
//  - a part with grain keeps its orientation, every part its sizes;
//  - pieces within demand, sheets within stock; EleArea and maxBin as stated.
// sortedRaws: the optimizer's area-sorted sheet list that RawIndex refers to.
QStringList CheckScheme(const TD2RSchame& schame, const TD2RRawArr& sortedRaws, const TD2REleArr& eles,
                        const TD2RPrm& prm);

// The summary's figures and lists agree with the patterns.
QStringList CheckSummary(const TD2Rslt& result, const TD2RSchame& schame, const TD2REleArr& eles);

// The pattern's plan and its leftovers agree: every leftover lies in the usable sheet, off
// the parts (save the tolerance) and the other leftovers, no cut or kerf crosses it, and
// the plan's texts name exactly the listed leftovers (texts in the C locale).
QStringList CheckSawPlan(const TD2RGene& gene, const TD2RPrm& prm, const TCuttingPlan& plan);
