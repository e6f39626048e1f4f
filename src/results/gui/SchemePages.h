#pragma once

#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QStringList>

#include "results/SchemeSummary.h"
#include "results/gui/LayoutPages.h"

// What pages of layouts carry besides the drawings.
struct TSchemePages
{
    QString heading;            // above everything; none when empty
    QList<QStringList> summary; // a table under the heading; none when empty
    bool details = false;       // under each layout: its parts and the saw's work
    TD2RPrm prm;                // the parameters the saw's work is counted with
};

// The pages of a scheme's report: the summary table under the heading; with details each
// layout's parts and saw work.
TSchemePages ReportPages(const QString& heading, const TSchemeFigures& figures, bool details);

// The chosen layouts in the order given, one under another, as many as fit on a page:
// each as wide as the printable width (a sheet too tall for a page is drawn smaller), dpi
// from the device's resolution. Indexes of no drawable layout are passed over.
void PrintLayouts(QPagedPaintDevice& device, const QList<int>& indexes, const TD2RSchame& schame,
                  const TD2Rslt& result, const TLayoutStyle& style, const TSchemePages& extras = {});

// Every layout of a scheme, in order.
QList<int> AllLayouts(const TD2RSchame& schame);

// The pages of a scheme's PDF: A4 with margins of 10 mm, 600 dots per inch.
void SetUpSchemePdf(QPdfWriter& pdf, const QString& title);
