#pragma once

#include <QByteArray>

#include "optimizer/UnitD2Rect.h"

// One layout as a DXF drawing (AutoCAD 2000) in millimetres, the sheet's bottom-left corner at
// the origin and y upwards: layers SHEET (the outline), TRIMS (what the trims leave),
// PARTS and OFFCUTS (each a closed polyline), CUTS (the saw's cuts, when the layout can be
// cut so) and TEXTS (part numbers and sizes, in ASCII for every reader).
QByteArray LayoutDxf(const TD2RGene& gene, const TD2RPrm& prm);
