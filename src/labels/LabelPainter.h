#pragma once

#include <optional>

#include <QDate>
#include <QSet>

#include "labels/LabelData.h"
#include "labels/LabelTemplate.h"
#include "results/Canvas.h"

// Pictures of labels live in the folder "default" beside the program. A name that would
// lead out of it (a folder part, "..", an absolute path) names no picture.
std::optional<QString> LabelPicturePath(const QString& name);

// A barcode of `text`, Code 128 (set A, B where needed), its top-left corner at (left,
// top): bars `height` high with the module and ratio rules of Code128::ElementWidths, the
// text centred below them. A text no set holds gets a framed mark "不可编码" where the bars
// would be, and the text below it. Returns the width drawn.
int DrawBarcode(TCanvas& canvas, int left, int top, int modul, double ratio, int height, const QString& text);

// A date element's text: "2026-12-13".
QString LabelDateText(const QDate& date);

// Draws the elements of labels on a printer's page (PrintLable): positions in printer
// pixels, sizes from the printer's resolution.
class TLabelPainter
{
public:
    TLabelPainter(TCanvas& canvas, const TLabelRows& rows, double barcodeRatio, int dpiX, int dpiY);

    // Element kind fl at (x1, y1) (pictures stretched to (x2, y2)) for label data row
    // curRow (from 1): static text, field, image, date ("yyyy-MM-dd"), barcode (0.5 mm
    // module, 10 mm bars); str the element's content, _fsize its points.
    void PrintLable(int fl, int x1, int y1, int x2, int y2, int curRow, const QString& str, int _fsize);

    // One label: every element at its place, design pixels carried over in millimetres
    // (designPixelsPerMm of the screen it was designed on) from the label's top-left
    // corner (left, top) in printer pixels.
    void PrintLabel(const TLabelElements& elements, int curRow, int left, int top, double designPixelsPerMm);

    int MmToPrinterX(double mm) const;
    int MmToPrinterY(double mm) const;

    // Pictures that were asked for and not found, each named once.
    const QSet<QString>& MissingPictures() const { return missing; }

    QDate today;

private:
    TCanvas& canvas;
    const TLabelRows& rows;
    const double barcodeRatio;
    const int dpiX;
    const int dpiY;
    QSet<QString> missing;
};
