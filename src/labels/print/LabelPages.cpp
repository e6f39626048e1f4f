/*
 * Turns a label template's text fields into millimetre sizes and lays labels out on pages.
 * LabelSizeMm and LabelsOnASheet answer the label size and how many fit a sheet; LabelPage sets
 * the page for the printer kind. PrintLabels then draws each data row through TLabelPainter at its
 * place on the grid. RenderLabelImage draws one row onto a white image of the label's size.
 */
#include "labels/print/LabelPages.h"

#include "labels/LabelPainter.h"
#include "results/gui/QtCanvas.h"

namespace {

// Unparsable text gives the fallback, so " 50 " gives 50 and an empty field gives the fallback.
double Mm(const QString& text, double fallback)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : fallback;
}

double RatioOf(const TLabelTemplate& parameters)
{
    bool ok = false;
    const double ratio = parameters.tmbl.trimmed().toDouble(&ok);
    // A scale ratio that doesn't parse or isn't positive falls back to 2.
    return ok && ratio > 0 ? ratio : 2.0;
}

} // namespace

QSizeF LabelSizeMm(const TLabelTemplate& parameters)
{
    return QSizeF(Mm(parameters.spCol, 210), Mm(parameters.spRow, 297));
}

TLabelSheetFit LabelsOnASheet(const TLabelTemplate& parameters)
{
    const QSizeF sheet = TPrintPage().sizeMm;
    const QSizeF label = LabelSizeMm(parameters);
    const auto fit = [](double room, double size) {
        // The 1e-9 keeps a quotient that lands just below a whole number from rounding down, so
        // room 200 and size 50 give 4. The result is capped at 1000, and a zero size gives 0.
        return size > 0 && room >= size ? static_cast<int>(std::min(room / size + 1e-9, 1000.0)) : 0;
    };
    return {fit(sheet.width() - Mm(parameters.marLeft, 0), label.width()),
            fit(sheet.height() - Mm(parameters.marTop, 0), label.height())};
}

TPrintPage LabelPage(const TLabelRun& run)
{
    TPrintPage page;
    // The ordinary printer keeps the default page size, which LabelsOnASheet also takes as the
    // sheet.
    if (run.printer == TLabelPrinterKind::Barcode)
        page.sizeMm = LabelSizeMm(run.parameters);
    page.marginsMm = QMarginsF();
    return page;
}

QSet<QString> PrintLabels(QPagedPaintDevice& device, const TLabelRun& run)
{
    const QSizeF label = LabelSizeMm(run.parameters);
    TQtCanvas canvas(&device);
    TLabelPainter painter(canvas, run.rows, RatioOf(run.parameters), device.logicalDpiX(),
                          device.logicalDpiY());
    // Zero or negative counts become 1, which keeps the modulo and division below from dividing by
    // zero.
    const int across = std::max(run.parameters.lbCol, 1);
    const int perPage =
        run.printer == TLabelPrinterKind::Barcode ? 1 : across * std::max(run.parameters.lbRow, 1);
    const double left = Mm(run.parameters.marLeft, 0);
    const double top = Mm(run.parameters.marTop, 0);
    for (int r = 0; r < run.rows.size(); ++r) {
        // With 3 across and 6 per page, row 7 gets place 1, so x is left + 1 × width and y is top.
        // Row 6 gets place 0 and starts a new page.
        const int place = r % perPage;
        if (r > 0 && place == 0)
            device.newPage();
        const double x =
            run.printer == TLabelPrinterKind::Barcode ? 0 : left + place % across * label.width();
        const double y =
            run.printer == TLabelPrinterKind::Barcode ? 0 : top + place / across * label.height();
        // The painter counts rows from 1, hence r + 1.
        painter.PrintLabel(run.elements, r + 1, painter.MmToPrinterX(x), painter.MmToPrinterY(y),
                           run.designPixelsPerMm);
    }
    return painter.MissingPictures();
}

QImage RenderLabelImage(const TLabelRun& run, int row, double dotsPerInch)
{
    const QSizeF label = LabelSizeMm(run.parameters);
    // Millimetres to pixels, truncated: 50 mm at 300 dpi gives 590 px.
    QImage image(static_cast<int>(label.width() * dotsPerInch / 25.4),
                 static_cast<int>(label.height() * dotsPerInch / 25.4), QImage::Format_RGB32);
    image.fill(Qt::white);
    // The dots per metre tell the painter the image's resolution: 300 dpi gives 11811.
    const int dotsPerMeter = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    TQtCanvas canvas(&image);
    TLabelPainter painter(canvas, run.rows, RatioOf(run.parameters),
                          static_cast<int>(std::lround(dotsPerInch)),
                          static_cast<int>(std::lround(dotsPerInch)));
    painter.PrintLabel(run.elements, row + 1, 0, 0, run.designPixelsPerMm);
    return image;
}
