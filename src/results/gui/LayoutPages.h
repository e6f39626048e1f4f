#pragma once

#include <QImage>
#include <QPaintDevice>

#include "optimizer/UnitD2Rect.h"
#include "results/Canvas.h"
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
    bool showPlan = false; // the saw's cuts, numbered, over the drawing
    TD2RPrm sawPrm;        // kerf, trims and tolerance the plan is made with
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

// DrawPBT of layout pbID in the given style: margins posX, posY in millimetres, dpi
// pixels per millimetre, dv millimetres per pixel. Returns the pixel row of the sheet's
// bottom edge; MeasureLayout finds it on the device without painting.
int DrawLayout(TCanvas& canvas, int pbID, int posX, int posY, int dpi, const TD2RGene& gene,
               const TD2Rslt& result, double dv, const TLayoutStyle& style);
int MeasureLayout(QPaintDevice* device, int pbID, int posX, int posY, int dpi, const TD2RGene& gene,
                  const TD2Rslt& result, double dv, const TLayoutStyle& style);

// A sheet that can be drawn to scale: positive, finite sizes of a sane proportion. A
// scheme read from a foreign file may hold anything.
bool Drawable(const TD2RGene& gene);

// Whole pixels per millimetre of a device.
int PixelsPerMm(const QPaintDevice& device);
