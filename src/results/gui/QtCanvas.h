#pragma once

#include <QFont>
#include <QPainter>

#include "results/Canvas.h"

// TCanvas on a QPainter over any paint device: an image, a pixmap, a printer or a PDF
// writer. Text uses the CJK font the program installs; point sizes follow the device's
// resolution. The default brush is solid white, the pen black; on a printer a pen of width
// 1 is as wide as a screen's pixel (about 0.2 mm), not one of the printer's dots.
class TQtCanvas final : public TCanvas
{
public:
    explicit TQtCanvas(QPaintDevice* device);

    void SetPenWidth(int width) override;
    void SetPenColor(TColor color) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void SetFontSize(int points) override;
    void SetBrushColor(TColor color) override;
    void SetBrushStyle(BrushStyle style) override;
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
    void TextOut(int x, int y, const QString& text) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    QRect ClipRect() const override;
    void StretchDraw(const QRect& target, const QString& pictureFile) override;

    // The family list of the drawings' font, CJK first.
    static QFont DrawingFont(int points);

private:
    QBrush Brush() const;

    QPaintDevice* device;
    QPainter painter;
    QFont font;
    const int penScale; // device pixels per pen width
    QColor brushColor = Qt::white;
    BrushStyle brushStyle = BrushStyle::Solid;
};
