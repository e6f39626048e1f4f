/*
 * Draws and sizes a layout's picture for the screen and for images. DrawLayout wraps DrawPBT. With
 * the cutting plan shown, it first draws on a canvas that only measures, to learn where the part
 * texts fall. It then finds cut-number cells clear of those texts and draws for real with those
 * cells kept clear, the plan on top. MeasureLayout runs the same steps on a canvas that paints
 * nothing, to get the bottom pixel. RenderLayoutImage picks the scale from the image width,
 * measures, rescales when too tall, then paints on a white image.
 */
#include "results/gui/LayoutPages.h"

#include <cmath>

#include <QFontMetrics>

#include "results/CuttingPlan.h"
#include "results/UnitD2RectDisp.h"
#include "results/gui/QtCanvas.h"

namespace {

// Measures text on a device and paints nothing.
class TMeasuringCanvas final : public TCanvas
{
public:
    // The font starts as the 9-point drawing font, and SetFontSize keeps at least 1 point.
    explicit TMeasuringCanvas(QPaintDevice* device) : device(device), font(TQtCanvas::DrawingFont(9)) {}

    void SetPenWidth(int) override {}
    void SetPenColor(TColor) override {}
    void Line(int, int, int, int) override {}
    void SetFontSize(int points) override { font.setPointSize(std::max(points, 1)); }
    void SetBrushColor(TColor) override {}
    void SetBrushStyle(BrushStyle) override {}
    int TextWidth(const QString& text) override { return QFontMetrics(font, device).horizontalAdvance(text); }
    int TextHeight(const QString&) override { return QFontMetrics(font, device).height(); }
    void TextOut(int, int, const QString&) override {}
    void Rectangle(int, int, int, int) override {}
    // The clip is the whole device, so DrawPBT wraps its summary line at the device's width.
    QRect ClipRect() const override { return QRect(0, 0, device->width(), device->height()); }
    void StretchDraw(const QRect&, const QString&) override {}

private:
    QPaintDevice* device;
    QFont font;
};

// Measures text as another canvas does and paints nothing.
class TTextMeasuringCanvas final : public TCanvas
{
public:
    // The metrics and clip are forwarded to the real canvas, so the trial pass wraps and places
    // texts exactly as the real pass will. SetFontSize is forwarded too and changes the real
    // canvas's font.
    explicit TTextMeasuringCanvas(TCanvas& canvas) : canvas(canvas) {}

    void SetPenWidth(int) override {}
    void SetPenColor(TColor) override {}
    void Line(int, int, int, int) override {}
    void SetFontSize(int points) override { canvas.SetFontSize(points); }
    void SetBrushColor(TColor) override {}
    void SetBrushStyle(BrushStyle) override {}
    int TextWidth(const QString& text) override { return canvas.TextWidth(text); }
    int TextHeight(const QString& text) override { return canvas.TextHeight(text); }
    void TextOut(int, int, const QString&) override {}
    void Rectangle(int, int, int, int) override {}
    QRect ClipRect() const override { return canvas.ClipRect(); }
    void StretchDraw(const QRect&, const QString&) override {}

private:
    TCanvas& canvas;
};

QImage WhiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

int DrawLayout(TCanvas& canvas, int pbID, int posX, int posY, int dpi, const TD2RGene& gene,
               const TD2Rslt& result, double dv, const TLayoutStyle& style)
{
    const auto draw = [&](TCanvas& on, TDrawnTexts* texts) {
        // parts filled white whatever the canvas drew before (the hatch of another layout)
        on.SetBrushColor(TColor{});
        on.SetBrushStyle(TCanvas::BrushStyle::Solid);
        on.SetPenColor(TColor{0, 0, 0});
        return TD2Result().DrawPBT(pbID, posX, posY, dpi, gene, on, result, dv, style.bin.Length,
                                   style.bin.Width, style.showSet, style.n7, style.n8, style.n9,
                                   style.fontSize, texts);
    };
    // Without the plan, one pass draws everything and keeps nothing clear.
    if (!style.showPlan)
        return draw(canvas, nullptr);
    // where the texts would go, the cut numbers clear of them where their cuts have room,
    // then the texts drawn clear of every number
    TTextMeasuringCanvas measuring(canvas);
    TDrawnTexts texts;
    const int bottom = draw(measuring, &texts);
    const TCuttingPlan plan = CuttingPlan(gene, style.sawPrm);
    const int x0 = posX * dpi;
    // DrawPBT returns the sheet's top plus its height in pixels, so the top is recovered from the
    // bottom.
    const int yTop = bottom - ToPixels(gene.RawWidth, dv);
    // The cut numbers are placed clear of the part texts from the first pass where their cuts have
    // room. Their cells then become what the second pass keeps clear.
    texts.keepClear = CutNumberCells(canvas, plan, x0, yTop, dv, texts.drawn);
    draw(canvas, &texts);
    DrawCutPlan(canvas, plan, x0, yTop, dv, texts.keepClear);
    return bottom;
}

int MeasureLayout(QPaintDevice* device, int pbID, int posX, int posY, int dpi, const TD2RGene& gene,
                  const TD2Rslt& result, double dv, const TLayoutStyle& style)
{
    TMeasuringCanvas canvas(device);
    return DrawLayout(canvas, pbID, posX, posY, dpi, gene, result, dv, style);
}

bool Drawable(const TD2RGene& gene)
{
    // Both sides must be finite and positive, with neither more than 1000 times the other. 2440×3
    // passes, 2440×2 does not.
    return std::isfinite(gene.RawLength) && std::isfinite(gene.RawWidth) && gene.RawLength > 0 &&
           gene.RawWidth > 0 && gene.RawWidth / gene.RawLength < 1000 &&
           gene.RawLength / gene.RawWidth < 1000;
}

int PixelsPerMm(const QPaintDevice& device)
{
    // Truncated: a logical 96 dpi gives 3 pixels per mm, not 3.78.
    return static_cast<int>(device.logicalDpiX() / 25.4);
}

QImage RenderLayoutImage(int pbID, const TD2RSchame& schame, const TD2Rslt& result, const TLayoutStyle& style,
                         int width, int bottomTrim, double dotsPerInch, bool* scaledDown)
{
    const TD2RGene& gene = schame[pbID];
    if (!Drawable(gene))
        return WhiteImage(width, 100);
    // mm per pixel chosen so the sheet's length fills the width less 10 pixels. For example 2440
    // mm on 1210 px gives about 2.03.
    double dv = gene.RawLength / (width - 10);
    const int dotsPerMeter = static_cast<int>(dotsPerInch / 0.0254);
    // One pixel high is enough: only the width and the resolution affect measuring.
    QImage image(width, 1, QImage::Format_RGB32); // measures only: the texts wrap at its width
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    const int dpi = PixelsPerMm(image);
    int bottom = MeasureLayout(&image, pbID, 1, 1, dpi, gene, result, dv, style);
    const double below = bottomTrim / dv + 10;
    // When the sheet plus the trim below would pass MaxImageSide, dv grows. The lines above the
    // sheet keep their height, and only the sheet and trim are fitted into the rest, less an
    // 11-pixel margin. The layout is then measured again at the new scale.
    if (bottom + below > MaxImageSide) {
        const double above = bottom - gene.RawWidth / dv; // title and size lines
        dv = (gene.RawWidth + bottomTrim) / std::max(MaxImageSide - above - 11, 1.0);
        bottom = MeasureLayout(&image, pbID, 1, 1, dpi, gene, result, dv, style);
        if (scaledDown)
            *scaledDown = true;
    }
    // The final height is the sheet's bottom, the trim and 10 pixels, but never more than
    // MaxImageSide.
    image = WhiteImage(width, std::min(bottom + static_cast<int>(bottomTrim / dv) + 10, MaxImageSide));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    TQtCanvas canvas(&image);
    DrawLayout(canvas, pbID, 1, 1, dpi, gene, result, dv, style);
    return image;
}

QImage ThumbnailImage(const TD2RGene& gene)
{
    constexpr int Size = 128;
    if (!Drawable(gene))
        return WhiteImage(Size, Size);
    const bool wide = gene.RawLength >= gene.RawWidth;
    // s is mm per pixel, set so the longer side spans the 128 pixels.
    const double s = (wide ? gene.RawLength : gene.RawWidth) / Size;
    const int workWidth = wide ? Size : ToPixels(gene.RawLength, s);
    const int workHeight = wide ? ToPixels(gene.RawWidth, s) : Size;
    QImage work = WhiteImage(std::max(workWidth, 1), std::max(workHeight, 1));
    {
        TQtCanvas canvas(&work);
        canvas.SetFontSize(8);
        canvas.Rectangle(0, 0, ToPixels(gene.RawLength, s), ToPixels(gene.RawWidth, s));
        for (const TRectEle& e : gene.EleList) {
            const int x1 = ToPixels(e.px, s);
            const int y1 = ToPixels(e.py, s);
            const int x2 = ToPixels(e.px + e.Length, s);
            const int y2 = ToPixels(e.py + e.Width, s);
            canvas.Rectangle(x1, y1, x2, y2);
            const QString label = QString::number(e.XH);
            const int tw = canvas.TextWidth(label);
            const int th = canvas.TextHeight(label);
            // The part number is drawn only when it fits wholly inside the part, centred.
            if (tw <= x2 - x1 && th <= y2 - y1)
                canvas.TextOut((x1 + x2 - tw) / 2, (y1 + y2 - th) / 2, label);
        }
    }
    QImage thumbnail = WhiteImage(Size, Size);
    QPainter painter(&thumbnail);
    // The work image is centred sideways and set against the bottom of the square.
    painter.drawImage((Size - workWidth) / 2, Size - workHeight, work);
    return thumbnail;
}
