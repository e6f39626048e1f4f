#pragma once

#include <QImage>
#include <QPagedPaintDevice>

#include "optimizer/UnitD2Rect.h"
#include "results/ResultTypes.h"

// What a layout drawing shows and how: display switches, the three size-summary
// switches, the font size and the smallest reusable offcut.
struct TLayoutStyle
{
    TShowSet showSet;
    bool n7 = false; // row numbers in the size summary
    bool n8 = false; // names
    bool n9 = true;  // sizes
    int fontSize = 9;
    TBin bin;
};

// The longer side of a layout image at most: a sheet that would be drawn taller is drawn
// smaller, to fit.
constexpr int MaxImageSide = 16000;

// Layout pbID drawn as the large view draws it: `width` pixels wide (more than 10, at most
// MaxImageSide), dv = sheet length / (width - 10), margins of 1 mm at the screen's
// resolution, as high as the drawing needs plus the bottom trim and 10 pixels. When that
// height would pass MaxImageSide, the sheet is drawn at the scale that fits and
// `scaledDown` (when given) is set.
QImage RenderLayoutImage(int pbID, const TD2RSchame& schame, const TD2Rslt& result, const TLayoutStyle& style,
                         int width, int bottomTrim, double dotsPerInch = 96, bool* scaledDown = nullptr);

// A 128 × 128 thumbnail of a pattern: sheet outline and parts scaled to 128 pixels along
// the sheet's longer side, part numbers where they fit, centred and flush with the bottom.
QImage ThumbnailImage(const TD2RGene& gene);

// Each chosen layout on a page of its own, in the order given, scaled to the printable
// width (and height) of the page, dpi from the device's resolution.
void PrintLayouts(QPagedPaintDevice& device, const QList<int>& indexes, const TD2RSchame& schame,
                  const TD2Rslt& result, const TLayoutStyle& style);
