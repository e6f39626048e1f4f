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

// The narrowest bar of a barcode, in millimetres: a quarter millimetre times the template's
// barcode width ratio (2.0: half a millimetre), so every ratio draws a true symbol.
double BarcodeModuleMm(double ratio);
constexpr double BarcodeHeightMm = 10;

// What a barcode drawing covers: the symbol's modules, and the symbol with its text.
struct TDrawnSymbol
{
    QRect symbol;
    QRect box;
};

// A Code 128 symbol of `text`, its top-left corner at (left, top): bars `height` high, a
// module `modul` wide, the text centred below them. A text Code 128 cannot hold gets a
// framed mark "不可编码" where the bars would be, and the text below it.
TDrawnSymbol DrawBarcode(TCanvas& canvas, int left, int top, int modul, int height, const QString& text);
// A QR Code of `text`, its top-left corner at (left, top), each module `modul` square; the
// framed mark "不可编码" for a text too long.
TDrawnSymbol DrawQrCode(TCanvas& canvas, int left, int top, int modul, const QString& text);
// The white a scanner needs around a symbol of a kind (barcode or QR code) drawn at
// `symbol` with modules `modul` wide: ten modules beside a barcode, four around a QR code.
QRect QuietZone(int kind, const QRect& symbol, int modul);

// A date element's text: "2026-12-13".
QString LabelDateText(const QDate& date);

// Draws the elements of labels on a printer's page (PrintLable): positions in printer
// pixels, sizes from the printer's resolution.
class TLabelPainter
{
public:
    TLabelPainter(TCanvas& canvas, const TLabelRows& rows, double barcodeRatio, int dpiX, int dpiY);

    // Element kind fl at (x1, y1) (pictures stretched to (x2, y2)) for label data row
    // curRow (from 1): static text, field, image, date ("yyyy-MM-dd"), barcode (the
    // ratio's module, 10 mm bars), QR code; str the element's content, _fsize its points.
    void PrintLable(int fl, int x1, int y1, int x2, int y2, int curRow, const QString& str, int _fsize);

    // One label: every element at its place, design pixels carried over in millimetres
    // (designPixelsPerMm of the screen it was designed on) from the label's top-left
    // corner (left, top) in printer pixels.
    void PrintLabel(const TLabelElements& elements, int curRow, int left, int top, double designPixelsPerMm);

    int MmToPrinterX(double mm) const;
    int MmToPrinterY(double mm) const;
    // A barcode's module in printer pixels, at least one.
    int Module() const;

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
