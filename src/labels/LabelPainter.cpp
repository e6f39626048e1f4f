/*
 * Draws label elements on a TCanvas in printer pixels. Free functions draw a Code 128 or QR symbol
 * from Barcode's encoding, or a framed "不可编码" mark when encoding fails. They also give the quiet
 * zone around a drawn symbol and resolve picture names inside the data folder. TLabelPainter keeps
 * the grid rows, barcode ratio and printer resolution. PrintLabel converts each element's
 * design-pixel position to millimetres and then to printer pixels. It hands the result to
 * PrintLable, which draws by kind and records pictures not found.
 */
#include "labels/LabelPainter.h"

#include <cmath>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "labels/Barcode.h"
#include "platform/Places.h"
#include "store/DatabaseSchema.h"

namespace {

QString Unencodable()
{
    return QCoreApplication::translate("LabelPainter", "不可编码");
}

} // namespace

std::optional<QString> LabelPicturePath(const QString& name)
{
    const QString clean = name.trimmed();
    // Only a bare file name passes. Separators, "." and "..", and absolute paths are turned away
    // before the name is joined to the folder, and the joined path must then be an existing file.
    if (clean.isEmpty() || clean.contains(QLatin1Char('/')) || clean.contains(QLatin1Char('\\')) ||
        clean == QLatin1String("..") || clean == QLatin1String(".") || QDir::isAbsolutePath(clean))
        return std::nullopt;
    const QString path = QDir(DataDir()).filePath(QStringLiteral("default/") + clean);
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

double BarcodeModuleMm(double ratio)
{
    using namespace LabelLimits;
    // A NaN or infinite ratio gives 2.0, half a millimetre, because std::clamp would pass NaN
    // straight through; other ratios are clamped into the template limits.
    return 0.25 * (std::isfinite(ratio) ? std::clamp(ratio, MinBarRatio, MaxBarRatio) : 2.0);
}

namespace {

// The framed mark where a symbol cannot be drawn, `height` high and as wide as its texts.
QRect DrawUnencodable(TCanvas& canvas, int left, int top, int height, const QString& text, int modul)
{
    // The frame spans the wider of the mark and the element's text, plus four modules, so the text
    // that DrawBarcode centres under it fits within its width.
    const int width = std::max(canvas.TextWidth(Unencodable()), canvas.TextWidth(text)) + 4 * modul;
    canvas.SetBrushStyle(TCanvas::BrushStyle::Clear);
    canvas.Rectangle(left, top, left + width, top + height);
    canvas.TextOut(left + (width - canvas.TextWidth(Unencodable())) / 2,
                   top + (height - canvas.TextHeight(Unencodable())) / 2, Unencodable());
    return QRect(left, top, width, height);
}

void BlackBrush(TCanvas& canvas)
{
    canvas.SetBrushColor(TColor{0, 0, 0});
    canvas.SetBrushStyle(TCanvas::BrushStyle::Solid);
    canvas.SetPenWidth(0);
}

void ClearBrush(TCanvas& canvas)
{
    canvas.SetBrushColor(TColor{});
    canvas.SetBrushStyle(TCanvas::BrushStyle::Clear);
    canvas.SetPenWidth(1);
}

} // namespace

TDrawnSymbol DrawBarcode(TCanvas& canvas, int left, int top, int modul, int height, const QString& text)
{
    modul = std::max(modul, 1);
    QRect symbol;
    if (const std::optional<Barcode::TSymbol> encoded = Barcode::Encode(Barcode::TKind::Code128, text)) {
        BlackBrush(canvas);
        int x = left;
        const QList<int> runs = Barcode::Runs(*encoded);
        for (qsizetype i = 0; i < runs.size(); ++i) {
            // E.g. runs 2, 1, 3 at modul 2 paint 0–4, skip 4–6 and paint 6–12.
            if (i % 2 == 0) // bars; the spaces between them are left
                canvas.Rectangle(x, top, x + runs[i] * modul, top + height);
            x += runs[i] * modul;
        }
        symbol = QRect(left, top, x - left, height);
    } else {
        symbol = DrawUnencodable(canvas, left, top, height, text, modul);
    }
    ClearBrush(canvas);
    const int textWidth = canvas.TextWidth(text);
    canvas.TextOut(left + (symbol.width() - textWidth) / 2, top + height, text);
    // A text wider than the symbol starts left of `left`, and the box then reaches past the
    // symbol; an empty text adds no height.
    const QRect textCell(left + (symbol.width() - textWidth) / 2, top + height, textWidth,
                         text.isEmpty() ? 0 : canvas.TextHeight(text));
    return {symbol, symbol.united(textCell)};
}

TDrawnSymbol DrawQrCode(TCanvas& canvas, int left, int top, int modul, const QString& text)
{
    modul = std::max(modul, 1);
    const std::optional<Barcode::TSymbol> encoded = Barcode::Encode(Barcode::TKind::QrCode, text);
    if (!encoded) {
        const QRect mark =
            DrawUnencodable(canvas, left, top, 2 * canvas.TextHeight(Unencodable()), text, modul);
        ClearBrush(canvas);
        return {mark, mark};
    }
    BlackBrush(canvas);
    for (int row = 0; row < encoded->rows; ++row) {
        // E.g. dark columns 2, 3 and 4 give one rectangle from left + 2·modul to left + 5·modul;
        // the inner loop stops on the first light module or at the end of the row.
        for (int column = 0; column < encoded->columns;) { // one rectangle a run of dark modules
            if (!encoded->Dark(row, column)) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < encoded->columns && encoded->Dark(row, column))
                ++column;
            canvas.Rectangle(left + start * modul, top + row * modul, left + column * modul,
                             top + (row + 1) * modul);
        }
    }
    ClearBrush(canvas);
    const QRect symbol(left, top, encoded->columns * modul, encoded->rows * modul);
    return {symbol, symbol};
}

QRect QuietZone(int kind, const QRect& symbol, int modul)
{
    // QR codes get the margin on all four sides, barcodes only left and right.
    if (kind == LabelKind::QrCode) {
        const int margin = Barcode::QrCodeQuietModules * modul;
        return symbol.adjusted(-margin, -margin, margin, margin);
    }
    const int margin = Barcode::Code128QuietModules * modul;
    return symbol.adjusted(-margin, 0, margin, 0);
}

QString LabelDateText(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

TLabelPainter::TLabelPainter(TCanvas& canvas, const TLabelRows& rows, double barcodeRatio, int dpiX, int dpiY)
    : today(Now().date()), canvas(canvas), rows(rows), barcodeRatio(barcodeRatio), dpiX(dpiX), dpiY(dpiY)
{}

int TLabelPainter::Module() const
{
    // E.g. ratio 2.0 at 600 dpi: 0.5 mm → 11.8 → 12 pixels.
    return std::max(1, MmToPrinterX(BarcodeModuleMm(barcodeRatio)));
}

int TLabelPainter::MmToPrinterX(double mm) const
{
    return static_cast<int>(std::nearbyint(dpiX * mm / 25.4)); // halves to even
}

int TLabelPainter::MmToPrinterY(double mm) const
{
    return static_cast<int>(std::nearbyint(dpiY * mm / 25.4));
}

void TLabelPainter::PrintLable(int fl, int x1, int y1, int x2, int y2, int curRow, const QString& str,
                               int _fsize)
{
    canvas.SetBrushStyle(TCanvas::BrushStyle::Clear);
    switch (fl) {
    case LabelKind::Static:
        canvas.SetFontSize(_fsize);
        canvas.TextOut(x1, y1, str);
        break;
    case LabelKind::Field:
        canvas.SetFontSize(_fsize);
        canvas.TextOut(x1, y1, LabelFieldValue(rows, curRow - 1, str, false));
        break;
    case LabelKind::Image:
        // The literal "图片" marks a picture not chosen yet (see NewLabelElement) and prints as that
        // word. A name that resolves to no file is recorded in `missing` instead of being drawn.
        if (str == QStringLiteral("图片")) {
            canvas.TextOut(x1 + 1, y1 + 1, str);
        } else if (const std::optional<QString> picture = LabelPicturePath(str)) {
            canvas.StretchDraw(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), *picture);
        } else {
            missing.insert(str);
        }
        break;
    case LabelKind::Date:
        canvas.SetFontSize(_fsize);
        canvas.TextOut(x1, y1, LabelDateText(today));
        break;
    case LabelKind::Barcode:
        canvas.SetFontSize(_fsize);
        DrawBarcode(canvas, x1, y1, Module(), MmToPrinterY(BarcodeHeightMm),
                    LabelFieldValue(rows, curRow - 1, str, false));
        break;
    case LabelKind::QrCode:
        DrawQrCode(canvas, x1, y1, Module(), LabelQrText(rows, curRow - 1, str));
        break;
    default:
        break;
    }
}

void TLabelPainter::PrintLabel(const TLabelElements& elements, int curRow, int left, int top,
                               double designPixelsPerMm)
{
    const auto x = [&](const TLabelElement& e, LabelElementField f) {
        // E.g. px1 40 at 4 design pixels per mm is 10 mm, which at 300 dpi is 118 pixels past
        // `left`.
        return left + MmToPrinterX(ElementNumber(e, f) / designPixelsPerMm);
    };
    const auto y = [&](const TLabelElement& e, LabelElementField f) {
        return top + MmToPrinterY(ElementNumber(e, f) / designPixelsPerMm);
    };
    for (const TLabelElement& e : elements)
        PrintLable(ElementNumber(e, lbType), x(e, px1), y(e, py1), x(e, px2), y(e, py2), curRow,
                   e.value(content), ElementNumber(e, fsize));
}
