#pragma once

#include <QRect>
#include <QString>

struct TColor
{
    int red = 255;
    int green = 255;
    int blue = 255;

    bool operator==(const TColor&) const = default;
};

// What the layout and label drawings need of a canvas. Rectangles cover x1 .. x2 - 1 and
// y1 .. y2 - 1: outlined with the pen, filled with the brush unless it is clear. Text is
// placed by its top-left corner; its cell is filled with the brush colour unless the
// brush is clear. A picture is a BMP, JPEG or PNG file stretched over its target.
class TCanvas
{
public:
    enum class BrushStyle { Solid, Clear, FDiagonal };

    virtual ~TCanvas() = default;

    virtual void SetPenWidth(int width) = 0;
    virtual void SetPenColor(TColor color) = 0; // black until set
    // A straight line from (x1, y1) to (x2, y2) with the pen.
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    virtual void SetFontSize(int points) = 0;
    virtual void SetBrushColor(TColor color) = 0;
    virtual void SetBrushStyle(BrushStyle style) = 0;
    virtual int TextWidth(const QString& text) = 0;
    virtual int TextHeight(const QString& text) = 0;
    virtual void TextOut(int x, int y, const QString& text) = 0;
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual QRect ClipRect() const = 0;
    virtual void StretchDraw(const QRect& target, const QString& pictureFile) = 0;
};
