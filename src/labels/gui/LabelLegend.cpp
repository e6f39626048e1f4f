/*
 * Builds the fixed 240 × 250 legend picture the print dialog shows beside its size settings. It
 * has a sheet outline, two columns by three rows of 70 × 40 px labels touching each other, a
 * dashed frame inside each, and blue dimension lines for the four sizes, with a wrapped note
 * below.
 */
#include "labels/gui/LabelLegend.h"

#include <QCoreApplication>
#include <QPainter>

#include "results/gui/QtCanvas.h"

namespace {

// A dimension line with arrow heads from `from` to `to`, its text beside it.
void Dimension(QPainter& painter, QPointF from, QPointF to, const QString& text, QPointF textAt)
{
    painter.drawLine(from, to);
    const QLineF line(from, to);
    // Each end gets two 7-px strokes at 25° either side of the line: at from along its direction,
    // at to reversed by 180°, so both heads point out to the ends.
    for (const auto& [tip, angle] : {std::pair{from, line.angle()}, std::pair{to, line.angle() + 180}}) {
        QLineF head = QLineF::fromPolar(7, angle + 25);
        head.translate(tip);
        painter.drawLine(head);
        head = QLineF::fromPolar(7, angle - 25);
        head.translate(tip);
        painter.drawLine(head);
    }
    painter.drawText(textAt, text);
}

} // namespace

QImage LabelLegendImage()
{
    QImage image(240, 250, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(TQtCanvas::DrawingFont(8));
    const QRectF sheet(10, 10, 220, 190);
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.drawRect(sheet);
    const double left = 60, top = 50, width = 70, height = 40;
    painter.setPen(QPen(Qt::black, 1));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 2; ++col) {
            // The grid spans x 60–200 and y 50–170 inside the sheet's 10–230 by 10–200, and the
            // dimension lines below sit just outside those edges.
            const QRectF label(left + col * width, top + row * height, width, height);
            painter.drawRect(label);
            painter.setPen(QPen(Qt::gray, 1, Qt::DashLine)); // the frame printed inside a label
            painter.drawRect(label.adjusted(5, 5, -5, -5));
            painter.setPen(QPen(Qt::black, 1));
        }
    }
    painter.setPen(QPen(Qt::blue, 1));
    // Left gap from the sheet edge at x 10 to the grid at 60, drawn at y 150 across the bottom
    // row.
    Dimension(painter, {sheet.left(), 150}, {left, 150}, QCoreApplication::translate("LabelLegend", "左间距"),
              {14, 144});
    Dimension(painter, {95, sheet.top()}, {95, top}, QCoreApplication::translate("LabelLegend", "上间距"),
              {100, 36});
    Dimension(painter, {left, 175}, {left + width, 175}, QCoreApplication::translate("LabelLegend", "标签宽"),
              {left + 16, 190});
    Dimension(painter, {210, top}, {210, top + height}, QCoreApplication::translate("LabelLegend", "标签高"),
              {176, top + 24});
    painter.setPen(Qt::black);
    painter.drawText(
        QRectF(10, 204, 220, 44), Qt::TextWordWrap,
        QCoreApplication::translate(
            "LabelLegend", "标签宽、高按标签的外轮廓（相邻标签的间距）量取，不是标签内打印的边框。"));
    return image;
}
