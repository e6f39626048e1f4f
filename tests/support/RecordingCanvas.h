/*
 * Gives drawing code a TCanvas that writes each call into ops as a line of text, so tests can
 * compare what was drawn. Text sizes come from charWidth and textHeight, and ClipRect returns the
 * size given to the constructor. Brush colour and style are only stored, then written into each
 * later rect line.
 */
#pragma once

#include <QStringList>

#include "results/Canvas.h"

// Records every drawing call with fixed text metrics: each character is `charWidth`
// pixels wide, every text `textHeight` high. Rectangles are written with the brush they
// were drawn with, e.g. "rect 3,30,100,60 solid #ffffff"; texts as "text 3,3 图[1]".
class TRecordingCanvas final : public TCanvas
{
public:
    explicit TRecordingCanvas(int width = 1000, int height = 1000) : clip(0, 0, width, height) {}

    void SetPenWidth(int width) override { ops << QStringLiteral("pen %1").arg(width); }
    // Colours are written as #rrggbb, with two lowercase hex digits each: red 255, green 0 and
    // blue 16 give #ff0010.
    void SetPenColor(TColor color) override
    {
        ops << QStringLiteral("pencolor %1")
                   .arg(QStringLiteral("#%1%2%3")
                            .arg(color.red, 2, 16, QLatin1Char('0'))
                            .arg(color.green, 2, 16, QLatin1Char('0'))
                            .arg(color.blue, 2, 16, QLatin1Char('0')));
    }
    void Line(int x1, int y1, int x2, int y2) override
    {
        ops << QStringLiteral("line %1,%2,%3,%4").arg(x1).arg(y1).arg(x2).arg(y2);
    }
    void SetFontSize(int points) override { ops << QStringLiteral("font %1").arg(points); }
    // Brush changes are not recorded themselves; Rectangle writes the current colour and style.
    void SetBrushColor(TColor color) override { brushColor = color; }
    void SetBrushStyle(BrushStyle style) override { brushStyle = style; }
    // With the default 8 pixels, "图[1]" has 4 characters and measures 32.
    int TextWidth(const QString& text) override { return charWidth * int(text.size()); }
    int TextHeight(const QString&) override { return textHeight; }
    void TextOut(int x, int y, const QString& text) override
    {
        ops << QStringLiteral("text %1,%2 %3").arg(x).arg(y).arg(text);
    }
    void Rectangle(int x1, int y1, int x2, int y2) override
    {
        // The two-argument arg fills %5 and %6 together, so a style or colour text is never taken
        // for a later placeholder.
        ops << QStringLiteral("rect %1,%2,%3,%4 %5 %6")
                   .arg(x1)
                   .arg(y1)
                   .arg(x2)
                   .arg(y2)
                   .arg(Style(), ColorName());
    }
    QRect ClipRect() const override { return clip; }
    void StretchDraw(const QRect& target, const QString& pictureFile) override
    {
        ops << QStringLiteral("picture %1,%2,%3,%4 %5")
                   .arg(target.left())
                   .arg(target.top())
                   .arg(target.width())
                   .arg(target.height())
                   .arg(pictureFile);
    }

    // The recorded calls that start with `prefix`.
    QStringList Ops(const QString& prefix) const
    {
        // The prefix "rect" matches every rectangle whatever its coordinates, while a prefix such
        // as "text 3," picks out one column.
        QStringList found;
        for (const QString& op : ops) {
            if (op.startsWith(prefix))
                found << op;
        }
        return found;
    }

    QStringList ops;
    int charWidth = 8;
    int textHeight = 13;

private:
    // FDiagonal is written as hatch; any other style gives an empty text.
    QString Style() const
    {
        switch (brushStyle) {
        case BrushStyle::Solid:
            return QStringLiteral("solid");
        case BrushStyle::Clear:
            return QStringLiteral("clear");
        case BrushStyle::FDiagonal:
            return QStringLiteral("hatch");
        }
        return QString();
    }

    QString ColorName() const
    {
        return QStringLiteral("#%1%2%3")
            .arg(brushColor.red, 2, 16, QLatin1Char('0'))
            .arg(brushColor.green, 2, 16, QLatin1Char('0'))
            .arg(brushColor.blue, 2, 16, QLatin1Char('0'));
    }

    QRect clip;
    TColor brushColor;
    // Stays solid until a SetBrushStyle call changes it.
    BrushStyle brushStyle = BrushStyle::Solid;
};
