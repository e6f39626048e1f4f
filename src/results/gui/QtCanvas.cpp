/*
 * Implements TCanvas on a QPainter that stays open for the canvas's whole life. The constructor
 * starts it on the device with the drawing font and a black pen. Each setter edits the painter's
 * current pen or font in place, so a colour or width set earlier survives later calls. Brush
 * colour and style are only stored; Rectangle and TextOut build the brush from them when they
 * draw. Text is measured with the device's own font metrics, so widths match what gets painted.
 */
#include "results/gui/QtCanvas.h"

#include <QFontMetrics>
#include <QImage>

TQtCanvas::TQtCanvas(QPaintDevice* device)
    : device(device), painter(device), font(DrawingFont(9)),
      penScale(std::max(1, device->logicalDpiX() / 150))
{
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, penScale));
}

QFont TQtCanvas::DrawingFont(int points)
{
    QFont font;
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Sans Serif")});
    font.setPointSize(std::max(points, 1));
    return font;
}

void TQtCanvas::SetPenWidth(int width)
{
    QPen pen = painter.pen();
    // Width 2 on the 600-dpi writer becomes 8 device pixels.
    pen.setWidth(width * penScale);
    painter.setPen(pen);
}

void TQtCanvas::SetPenColor(TColor color)
{
    QPen pen = painter.pen();
    pen.setColor(QColor(color.red, color.green, color.blue));
    painter.setPen(pen);
}

void TQtCanvas::Line(int x1, int y1, int x2, int y2)
{
    painter.drawLine(x1, y1, x2, y2);
}

void TQtCanvas::SetFontSize(int points)
{
    font.setPointSize(std::max(points, 1));
    painter.setFont(font);
}

void TQtCanvas::SetBrushColor(TColor color)
{
    brushColor = QColor(color.red, color.green, color.blue);
}

void TQtCanvas::SetBrushStyle(BrushStyle style)
{
    brushStyle = style;
}

int TQtCanvas::TextWidth(const QString& text)
{
    return QFontMetrics(font, device).horizontalAdvance(text);
}

int TQtCanvas::TextHeight(const QString&)
{
    return QFontMetrics(font, device).height();
}

void TQtCanvas::TextOut(int x, int y, const QString& text)
{
    const QFontMetrics metrics(font, device);
    if (brushStyle != BrushStyle::Clear) // a hatch fills the cell with its lines, as under the text
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), Brush());
    // drawText takes the baseline, so adding the ascent puts the text's top at y, the same top the
    // filled cell starts at.
    painter.drawText(x, y + metrics.ascent(), text);
}

QBrush TQtCanvas::Brush() const
{
    switch (brushStyle) {
    case BrushStyle::Solid:
        return QBrush(brushColor);
    case BrushStyle::FDiagonal:
        return QBrush(brushColor, Qt::FDiagPattern);
    case BrushStyle::Clear:
        break;
    }
    return Qt::NoBrush;
}

void TQtCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    // Empty or inverted corners draw nothing rather than a flipped rectangle.
    if (x2 <= x1 || y2 <= y1)
        return;
    // Set on each call because SetBrushColor and SetBrushStyle only store their values.
    painter.setBrush(Brush());
    painter.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1)); // a 1-pixel outline on x1 and x2 - 1
}

QRect TQtCanvas::ClipRect() const
{
    return QRect(0, 0, device->width(), device->height());
}

void TQtCanvas::StretchDraw(const QRect& target, const QString& pictureFile)
{
    const QImage picture(pictureFile);
    // A missing or unreadable file leaves the target untouched.
    if (!picture.isNull())
        painter.drawImage(target, picture);
}
