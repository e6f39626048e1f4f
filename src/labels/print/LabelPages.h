#pragma once

#include <QImage>
#include <QPagedPaintDevice>
#include <QSet>

#include "labels/LabelData.h"
#include "labels/LabelTemplate.h"
#include "platform/TDialogs.h"

// The printers a label run is for: label sheets of lbRow × lbCol labels on an ordinary
// printer, or a barcode printer taking one label per page of the label's size.
enum class TLabelPrinterKind { Ordinary, Barcode };

// The design pixels per millimetre where no screen tells them (96 dots per inch).
constexpr double DefaultDesignPixelsPerMm = 96 / 25.4;

struct TLabelRun
{
    TLabelTemplate parameters;
    TLabelElements elements;
    TLabelRows rows;
    double designPixelsPerMm = DefaultDesignPixelsPerMm;
    TLabelPrinterKind printer = TLabelPrinterKind::Ordinary;
};

// The pages of a run, without margins: A4 sheets for the ordinary printer, pages of the
// label's size for the barcode printer.
TPrintPage LabelPage(const TLabelRun& run);

// Every label of the run, in row order, on pages set up as LabelPage says: on an ordinary
// printer's sheets from the top-left corner (left gap + column × label width, top gap +
// row × label height, a new page after lbRow × lbCol labels); on a barcode printer each
// on a page of its own. Answers the pictures that were not found.
QSet<QString> PrintLabels(QPagedPaintDevice& device, const TLabelRun& run);

// Label `row` (from 0) alone as an image of the label's size at `dotsPerInch`.
QImage RenderLabelImage(const TLabelRun& run, int row, double dotsPerInch);

// The label's size in millimetres from the template's texts (210 × 297 when empty).
QSizeF LabelSizeMm(const TLabelTemplate& parameters);

// How many whole labels an ordinary printer's sheet holds across and down after the gaps.
struct TLabelSheetFit
{
    int columns = 0;
    int rows = 0;

    bool Holds(const TLabelTemplate& parameters) const
    {
        return parameters.lbCol <= columns && parameters.lbRow <= rows;
    }
};
TLabelSheetFit LabelsOnASheet(const TLabelTemplate& parameters);
