/*
 * Builds a quote from a scheme in three passes. The first sums the sheets' price and gathers
 * pieces, charged area and (parts rule) price per part number. The second puts lines in the job's
 * part order with name and size. The third shares the sheets' price by area under the sheets rule
 * and totals the material price. Edge totals and cut length come from EdgeTotals and
 * CountSchemeCuts.
 */
#include "results/Quote.h"

#include <QHash>

#include "results/CutStats.h"

double TQuote::EdgePrice() const
{
    double price = 0;
    for (const TEdgeTotal& edge : edges)
        price += edge.Price();
    return price;
}

TQuote MakeQuote(const TD2RSchame& schame, const TD2RPrm& prm, const TD2REleArr& eles,
                 const TEdgeTypes& edgeTypes, const TQuoteTerms& terms)
{
    TQuote quote;
    quote.terms = terms;
    QHash<int, TQuoteLine> byRow;
    double sheetsPrice = 0;
    for (const TD2RGene& gene : schame) {
        // mm² divided by 1e6 gives m² at the sheet's price per m², e.g. 2 sheets of 2440×1220 at
        // 100 cost 2 × 2.9768 × 100 = 595.36.
        sheetsPrice += gene.RawCount * gene.RawLength * gene.RawWidth / 1e6 * gene.RawPrice;
        for (const TRectEle& piece : gene.EleList) {
            TQuoteLine& line = byRow[piece.XH];
            const double area = piece.Length * piece.Width / 1e6;
            // The minimum applies only under the parts rule, e.g. a 300×200 piece of 0.06 m² with
            // minArea 0.3 is charged 0.3 m².
            const double charged = terms.rule == TQuoteRule::Parts ? std::max(area, terms.minArea) : area;
            line.pieces += gene.RawCount;
            line.area += gene.RawCount * charged;
            if (terms.rule == TQuoteRule::Parts)
                line.price += gene.RawCount * charged * gene.RawPrice;
        }
    }
    double allArea = 0;
    for (const TD2REle& part : eles) {
        // Parts the scheme does not cut get no line, and placed part numbers missing from `eles`
        // never reach the quote.
        if (!byRow.contains(part.XH))
            continue;
        TQuoteLine line = byRow.value(part.XH);
        line.xh = part.XH;
        line.name = part.Name1;
        line.length = part.Length;
        line.width = part.Width;
        allArea += line.area;
        quote.lines.append(line);
    }
    for (TQuoteLine& line : quote.lines) {
        if (terms.rule == TQuoteRule::Sheets && allArea > 0)
            line.price = sheetsPrice * line.area / allArea;
        quote.materialPrice += line.price;
    }
    quote.edges = EdgeTotals(schame, eles, edgeTypes);
    // CountSchemeCuts gives millimetres; dividing by 1000 gives metres for CutPrice.
    quote.cutMetres = CountSchemeCuts(schame, prm).length / 1000;
    return quote;
}
