#pragma once

#include <QByteArray>

#include "optimizer/UnitD2Rect.h"
#include "results/ResultTypes.h"

// One layout as an SVG drawing in millimetres (the view box is the sheet, y downwards as on
// screen): the sheet's outline, what the trims leave (dashed), every part and offcut a
// rectangle, the saw's cuts with their numbers when the layout can be cut so, and each
// part's label and size as the display settings ask.
QByteArray LayoutSvg(const TD2RGene& gene, const TD2RPrm& prm, const TShowSet& showSet);
