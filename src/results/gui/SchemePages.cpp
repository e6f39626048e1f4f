#include "results/gui/SchemePages.h"

#include <algorithm>
#include <numeric>

#include "results/CuttingPlan.h"
#include "results/gui/QtCanvas.h"

namespace {

// Hands out room on the pages one block under another: a block that does not fit below
// what the page holds starts a new page.
class TPageFlow
{
public:
    TPageFlow(QPagedPaintDevice& device, int gap) : device(device), gap(gap) {}

    // The top of a block `height` pixels high, at a multiple of `step` pixels.
    int Place(int height, int step = 1)
    {
        y = (y + step - 1) / step * step;
        KeepRoom(height);
        const int top = y;
        y += height;
        return top;
    }

    // A new page unless `height` pixels fit below what the page holds.
    void KeepRoom(int height)
    {
        if (y > 0 && y + height > device.height()) {
            device.newPage();
            y = 0;
            ++page;
        }
    }

    void Gap() { y += gap; }
    int Page() const { return page; }
    int Width() const { return device.width(); }
    int Height() const { return device.height(); }

private:
    QPagedPaintDevice& device;
    const int gap;
    int y = 0;
    int page = 0;
};

// `text` shortened with "…" until it is at most `width` pixels wide.
QString Elided(TCanvas& canvas, const QString& text, int width)
{
    if (canvas.TextWidth(text) <= width)
        return text;
    for (qsizetype keep = text.size() - 1; keep > 0; --keep) {
        const QString shorter = text.left(keep) + QStringLiteral("…");
        if (canvas.TextWidth(shorter) <= width)
            return shorter;
    }
    return QString();
}

enum class TCaptions { None, FirstRow };

// Rows of texts in ruled cells, as wide as their texts need or, when that is wider than the
// page, narrowed in proportion (texts too long for a cell are shortened). A row that does
// not fit on the page starts the next, under the captions again when the first row holds
// them.
void DrawTable(TCanvas& canvas, TPageFlow& flow, const QList<QStringList>& rows, int pad,
               TCaptions captions = TCaptions::FirstRow)
{
    qsizetype columns = 0;
    for (const QStringList& row : rows)
        columns = std::max(columns, row.size());
    if (columns == 0)
        return;
    QList<int> widths(columns, 0);
    for (const QStringList& row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], canvas.TextWidth(row[c]) + 2 * pad);
    }
    const qint64 natural = std::accumulate(widths.begin(), widths.end(), qint64(0));
    if (natural > flow.Width() - 1) {
        for (int& w : widths)
            w = static_cast<int>(w * qint64(flow.Width() - 1) / natural);
    }
    const int height = canvas.TextHeight(QStringLiteral("序")) + 2 * pad;
    canvas.SetBrushStyle(TCanvas::BrushStyle::Clear);
    const auto drawRow = [&](const QStringList& row, int top) {
        int x = 0;
        for (qsizetype c = 0; c < columns; ++c) {
            canvas.Rectangle(x, top, x + widths[c] + 1, top + height + 1);
            const QString text = Elided(canvas, row.value(c), widths[c] - 2 * pad);
            canvas.TextOut(x + pad, top + pad, text);
            x += widths[c];
        }
    };
    flow.KeepRoom(2 * height); // the first row under the captions
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const int page = flow.Page();
        int top = flow.Place(height);
        if (r > 0 && flow.Page() != page && captions == TCaptions::FirstRow) {
            drawRow(rows.first(), top);
            top = flow.Place(height);
        }
        drawRow(rows[r], top);
    }
}

// The layout as wide as the page; a sheet taller than a page is drawn smaller until it fits.
void DrawLayoutBlock(TCanvas& canvas, TPageFlow& flow, QPagedPaintDevice& device, int pbID,
                     const TD2RGene& gene, const TD2Rslt& result, const TLayoutStyle& style)
{
    const int dpi = std::max(PixelsPerMm(device), 1);
    double dv = gene.RawLength / std::max(flow.Width() - 1, 1);
    int bottom = MeasureLayout(&device, pbID, 0, 0, dpi, gene, result, dv, style);
    if (bottom >= flow.Height()) {
        const int above = bottom - static_cast<int>(gene.RawWidth / dv);
        dv = std::max(dv, gene.RawWidth / std::max(flow.Height() - above - 1, 1));
        bottom = MeasureLayout(&device, pbID, 0, 0, dpi, gene, result, dv, style);
    }
    const int top = flow.Place(bottom + 1, dpi);
    DrawLayout(canvas, pbID, 0, top / dpi, dpi, gene, result, dv, style);
}

} // namespace

TSchemePages ReportPages(const QString& heading, const TSchemeFigures& figures, bool details)
{
    TSchemePages pages;
    pages.heading = heading;
    pages.summary = SummaryRows(figures);
    pages.details = details;
    pages.prm = figures.prm;
    return pages;
}

void PrintLayouts(QPagedPaintDevice& device, const QList<int>& indexes, const TD2RSchame& schame,
                  const TD2Rslt& result, const TLayoutStyle& style, const TSchemePages& extras)
{
    TQtCanvas canvas(&device);
    const int mm = std::max(PixelsPerMm(device), 1);
    TPageFlow flow(device, 5 * mm);
    const int pad = mm;
    if (!extras.heading.isEmpty()) {
        canvas.SetFontSize(style.fontSize + 5);
        canvas.TextOut(0, flow.Place(canvas.TextHeight(extras.heading)), extras.heading);
        flow.Gap();
    }
    if (!extras.summary.isEmpty()) {
        canvas.SetFontSize(style.fontSize);
        DrawTable(canvas, flow, extras.summary, pad, TCaptions::None);
        flow.Gap();
    }
    for (const int pbID : indexes) {
        if (pbID < 0 || pbID >= schame.size() || !Drawable(schame[pbID]))
            continue;
        const TD2RGene& gene = schame[pbID];
        DrawLayoutBlock(canvas, flow, device, pbID, gene, result, style);
        if (extras.details) {
            flow.Gap();
            canvas.SetFontSize(style.fontSize);
            DrawTable(canvas, flow, LayoutPartRows(gene), pad);
            const QString saw = LayoutSawText(gene, extras.prm);
            canvas.TextOut(0, flow.Place(canvas.TextHeight(saw) + pad) + pad, saw);
            flow.Gap();
            DrawTable(canvas, flow,
                      QList<QStringList>{PlanCaptions()} + PlanRows(CuttingPlan(gene, extras.prm)), pad);
        }
        flow.Gap();
    }
}

QList<int> AllLayouts(const TD2RSchame& schame)
{
    QList<int> all;
    for (int i = 0; i < schame.size(); ++i)
        all.append(i);
    return all;
}

void SetUpSchemePdf(QPdfWriter& pdf, const QString& title)
{
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    pdf.setResolution(600);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("TRVKCut"));
}
