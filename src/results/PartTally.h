#pragma once

#include <QList>

#include "optimizer/UnitD2Rect.h"

// The parts of one layout: a row per part number (name, size as placed and notes of its
// first placement), Count the pieces on one sheet, by ascending part number.
TD2REleArr LayoutParts(const TD2RGene& gene);

// The parts of the chosen layouts (chosen[i] for gene i): a row per part number, Count the
// pieces over all sheets (a placement on a layout cut on n sheets is n pieces), by
// ascending part number.
TD2REleArr CutParts(const TD2RSchame& schame, const QList<bool>& chosen);

// Ascending part numbers; rows of one number keep their order.
void SortElesByXH(TD2REleArr& eles);
