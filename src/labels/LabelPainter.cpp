#include "labels/LabelPainter.h"

#include <cmath>

#include <QDir>
#include <QFileInfo>

#include "labels/Code128.h"
#include "platform/Places.h"

namespace {

const QString Unencodable = QStringLiteral("不可编码");

} // namespace

std::optional<QString> LabelPicturePath(const QString& name)
{
    const QString clean = name.trimmed();
    if (clean.isEmpty() || clean.contains(QLatin1Char('/')) || clean.contains(QLatin1Char('\\')) ||
        clean == QLatin1String("..") || clean == QLatin1String(".") || QDir::isAbsolutePath(clean))
        return std::nullopt;
    const QString path = QDir(AppDir()).filePath(QStringLiteral("default/") + clean);
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

int DrawBarcode(TCanvas& canvas, int left, int top, int modul, double ratio, int height, const QString& text)
{
    const std::optional<QList<int>> values = Code128::SymbolValues(text);
    canvas.SetBrushColor(TColor{0, 0, 0});
    canvas.SetBrushStyle(TCanvas::BrushStyle::Solid);
    canvas.SetPenWidth(0);
    int width = 0;
    if (values) {
        const QList<int> widths = Code128::ElementWidths(Code128::Modules(*values), modul, ratio);
        int x = left;
        for (qsizetype i = 0; i < widths.size(); ++i) {
            if (i % 2 == 0) // bars; the spaces between them are left
                canvas.Rectangle(x, top, x + widths[i], top + height);
            x += widths[i];
        }
        width = x - left;
    } else {
        width = std::max(canvas.TextWidth(Unencodable), canvas.TextWidth(text)) + 4 * modul;
        canvas.SetBrushStyle(TCanvas::BrushStyle::Clear);
        canvas.Rectangle(left, top, left + width, top + height);
        canvas.TextOut(left + (width - canvas.TextWidth(Unencodable)) / 2,
                       top + (height - canvas.TextHeight(Unencodable)) / 2, Unencodable);
    }
    canvas.SetBrushColor(TColor{});
    canvas.SetBrushStyle(TCanvas::BrushStyle::Clear);
    canvas.SetPenWidth(1);
    canvas.TextOut(left + (width - canvas.TextWidth(text)) / 2, top + height, text);
    return width;
}

QString LabelDateText(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

TLabelPainter::TLabelPainter(TCanvas& canvas, const TLabelRows& rows, double barcodeRatio, int dpiX, int dpiY)
    : today(Now().date()), canvas(canvas), rows(rows), barcodeRatio(barcodeRatio), dpiX(dpiX), dpiY(dpiY)
{}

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
        DrawBarcode(canvas, x1, y1, MmToPrinterX(0.5), barcodeRatio, MmToPrinterY(10),
                    LabelFieldValue(rows, curRow - 1, str, false));
        break;
    default:
        break;
    }
}

void TLabelPainter::PrintLabel(const TLabelElements& elements, int curRow, int left, int top,
                               double designPixelsPerMm)
{
    const auto x = [&](const TLabelElement& e, LabelElementField f) {
        return left + MmToPrinterX(ElementNumber(e, f) / designPixelsPerMm);
    };
    const auto y = [&](const TLabelElement& e, LabelElementField f) {
        return top + MmToPrinterY(ElementNumber(e, f) / designPixelsPerMm);
    };
    for (const TLabelElement& e : elements)
        PrintLable(ElementNumber(e, lbType), x(e, px1), y(e, py1), x(e, px2), y(e, py2), curRow,
                   e.value(content), ElementNumber(e, fsize));
}
