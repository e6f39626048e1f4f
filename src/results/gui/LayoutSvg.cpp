#include "results/gui/LayoutSvg.h"

#include <algorithm>

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include "results/CuttingPlan.h"
#include "results/UnitD2RectDisp.h"
#include "results/gui/QtCanvas.h"

namespace {

// QSvgGenerator takes whole dots per inch: at 254 dpi ten dots are a millimetre, so the
// drawing's size comes out in exact millimetres while the view box counts millimetres.
constexpr int DotsPerInch = 254;
constexpr int DotsPerMm = 10;
const QColor PartFill(255, 255, 225);
const QColor OffcutFill(215, 240, 215);
const QColor CutColor(220, 0, 0);

QPen Pen(const QColor& color, double widthMm, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(color, widthMm, style);
    pen.setCosmetic(false);
    return pen;
}

double NumberHeight(const TPlanCut& cut, double sheetSide)
{
    return std::clamp(std::min(sheetSide / 60, cut.Length() / 3), 1.0, 100.0);
}

// A text centred in its box, as large as fits: a font of 100 units scaled by size / 100.
struct TSvgText
{
    QRectF box;
    QString text;
    double size = 0;

    QRectF Cell() const
    {
        const QSizeF cell(QFontMetrics(Font()).horizontalAdvance(text) * size / 100, size);
        return QRectF(box.center() - QPointF(cell.width(), cell.height()) / 2, cell);
    }

    static QFont Font()
    {
        QFont font = TQtCanvas::DrawingFont(10);
        font.setPixelSize(100);
        return font;
    }
};

void AddText(QList<TSvgText>& texts, const QRectF& box, const QString& text)
{
    if (text.isEmpty())
        return;
    const double textWidth = std::max(1, QFontMetrics(TSvgText::Font()).horizontalAdvance(text));
    const double size = std::min({box.height() / 3, box.width() * 0.9 * 100 / textWidth, 60.0});
    if (size >= 1)
        texts.append({box, text, size});
}

// The parts' labels and sizes: the label over the size where both are shown.
QList<TSvgText> PartTexts(const TD2RGene& gene, const TShowSet& showSet)
{
    QList<TSvgText> texts;
    for (const TRectEle& e : gene.EleList) {
        const QRectF box(e.px, e.py, e.Length, e.Width);
        const QString label = PartLabel(e, showSet);
        const QString size = showSet.ShowSize == 1 ? QStringLiteral("%1×%2").arg(QString::number(e.Length),
                                                                                 QString::number(e.Width))
                                                   : QString();
        const double half = e.Width / 2;
        if (label.isEmpty() || size.isEmpty()) {
            AddText(texts, box, label + size);
        } else {
            AddText(texts, QRectF(e.px, e.py, e.Length, half), label);
            AddText(texts, QRectF(e.px, e.py + half, e.Length, half), size);
        }
    }
    return texts;
}

void DrawParts(QPainter& painter, const TD2RGene& gene)
{
    painter.setPen(Pen(Qt::black, 0.5));
    painter.setBrush(PartFill);
    for (const TRectEle& e : gene.EleList)
        painter.drawRect(QRectF(e.px, e.py, e.Length, e.Width));
}

// The texts but those a cut number covers.
void DrawTexts(QPainter& painter, const QList<TSvgText>& texts, const QList<QRectF>& numbers)
{
    painter.setPen(Pen(Qt::black, 0.5));
    painter.setFont(TSvgText::Font());
    for (const TSvgText& t : texts) {
        const QRectF cell = t.Cell();
        if (std::ranges::any_of(numbers, [&](const QRectF& n) { return n.intersects(cell); }))
            continue;
        painter.save();
        painter.translate(t.box.center());
        painter.scale(t.size / 100, t.size / 100);
        painter.drawText(QRectF(-t.box.width() * 50 / t.size, -50, t.box.width() * 100 / t.size, 100),
                         Qt::AlignCenter, t.text);
        painter.restore();
    }
}

void DrawOffcuts(QPainter& painter, const TD2RGene& gene)
{
    painter.setPen(Pen(QColor(0, 128, 0), 0.5));
    painter.setBrush(OffcutFill);
    for (const TRectR& r : gene.RectArr) {
        if (!r.IsEmpty())
            painter.drawRect(QRectF(r.px, r.py, r.Length, r.Width));
    }
}

// Where each cut's number goes: a box a sixtieth of the sheet's longer side tall, less on a
// cut too short for that, clear of the texts where the cut has room.
QList<QRectF> NumberBoxes(const TCuttingPlan& plan, double sheetSide, const QList<TSvgText>& texts)
{
    const QFontMetricsF metrics(TSvgText::Font());
    QList<QRectF> cells;
    for (const TSvgText& t : texts)
        cells.append(t.Cell());
    return CutNumberBoxes(
        plan,
        [&](const TPlanCut& cut) {
            const double height = NumberHeight(cut, sheetSide);
            return QSizeF(metrics.horizontalAdvance(QString::number(cut.number)) * height / 100 + height / 2,
                          height * 1.2);
        },
        cells);
}

// Each cut a red line, its number in its box.
void DrawCuts(QPainter& painter, const TCuttingPlan& plan, double sheetSide, const QList<QRectF>& boxes)
{
    painter.setPen(Pen(CutColor, 0.8));
    for (const TPlanCut& cut : plan.cuts)
        painter.drawLine(cut.Line());
    painter.setFont(TSvgText::Font());
    for (qsizetype i = 0; i < plan.cuts.size(); ++i) {
        const QRectF& box = boxes[i];
        if (box.isEmpty())
            continue;
        painter.setPen(Pen(CutColor, 0.5));
        painter.setBrush(Qt::white);
        painter.drawRect(box);
        const double scale = NumberHeight(plan.cuts[i], sheetSide) / 100;
        painter.save();
        painter.translate(box.center());
        painter.scale(scale, scale);
        painter.drawText(QRectF(-box.width() / scale / 2, -box.height() / scale / 2, box.width() / scale,
                                box.height() / scale),
                         Qt::AlignCenter, QString::number(plan.cuts[i].number));
        painter.restore();
    }
}

// QSvgGenerator names the first family of a font only; a viewer without it would show no
// Chinese at all, so every text names the usual CJK fonts and a generic family after it.
QByteArray WithFallbackFonts(const QByteArray& svg)
{
    static const QRegularExpression family(QStringLiteral("font-family=\"[^\"]*\""));
    return QString::fromUtf8(svg)
        .replace(family,
                 QStringLiteral("font-family=\"'WenQuanYi Micro Hei', 'Noto Sans CJK SC', sans-serif\""))
        .toUtf8();
}

} // namespace

QByteArray LayoutSvg(const TD2RGene& gene, const TD2RPrm& prm, const TShowSet& showSet)
{
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(DotsPerInch);
    generator.setSize(QSize(qCeil(gene.RawLength * DotsPerMm), qCeil(gene.RawWidth * DotsPerMm)));
    generator.setViewBox(QRectF(0, 0, gene.RawLength, gene.RawWidth));
    generator.setTitle(
        QStringLiteral("%1×%2").arg(QString::number(gene.RawLength), QString::number(gene.RawWidth)));
    QPainter painter(&generator);
    painter.setPen(Pen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(0, 0, gene.RawLength, gene.RawWidth));
    const TEdge& e = prm.Edg;
    if (e.Top > 0 || e.Bottom > 0 || e.Left > 0 || e.Right > 0) {
        painter.setPen(Pen(Qt::gray, 0.5, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(
            QRectF(e.Left, e.Top, gene.RawLength - e.Left - e.Right, gene.RawWidth - e.Top - e.Bottom));
    }
    DrawOffcuts(painter, gene);
    DrawParts(painter, gene);
    const TCuttingPlan plan = CuttingPlan(gene, prm);
    const double sheetSide = std::max(gene.RawLength, gene.RawWidth);
    const QList<TSvgText> texts = PartTexts(gene, showSet);
    const QList<QRectF> numbers = NumberBoxes(plan, sheetSide, texts);
    DrawTexts(painter, texts, numbers);
    DrawCuts(painter, plan, sheetSide, numbers);
    painter.end();
    return WithFallbackFonts(svg);
}
