/*
 * Lays a quote out in fixed cells: the title in row 1, customer and date in row 2, the pricing
 * rule in row 3, the heading in row 5, then one row per part line from row 6. An optional block of
 * edge and cutting charges follows after a blank row, then the net amount, the tax and the total
 * after another gap. Every amount goes into AmountColumn, so it lines up under the heading's last
 * column, "金额". Amounts are written as numbers, so a spreadsheet can add them up; only labels are
 * text.
 */
#include "results/QuoteSheet.h"

#include <QCoreApplication>

#include "platform/NumberText.h"

namespace {

// The amounts' column: the last of the part rows'.
constexpr int AmountColumn = 7;

} // namespace

TWorksheet QuoteSheet(const TQuote& quote)
{
    TWorksheet sheet(QCoreApplication::translate("QuoteSheet", "报价单"));
    const TQuoteTerms& terms = quote.terms;
    sheet.SetText(1, 1, QCoreApplication::translate("QuoteSheet", "报价单"));
    sheet.SetText(2, 1, QCoreApplication::translate("QuoteSheet", "客户："));
    sheet.SetText(2, 2, terms.customer);
    sheet.SetText(2, 4, QCoreApplication::translate("QuoteSheet", "日期："));
    sheet.SetText(2, 5, terms.date.toString(Qt::ISODate));
    // Under the parts rule the heading states the minimum area charged per piece, written with the
    // locale's decimal separator.
    sheet.SetText(3, 1,
                  terms.rule == TQuoteRule::Sheets
                      ? QCoreApplication::translate("QuoteSheet", "计价：按所用原材")
                      : QCoreApplication::translate("QuoteSheet", "计价：按成品面积，每块至少 %1 m²")
                            .arg(GeneralText(terms.minArea, LocaleDecimalPoint())));
    // Row 4 stays empty between the heading block and the table header.
    int row = 5;
    const QStringList header{QCoreApplication::translate("QuoteSheet", "序号"),
                             QCoreApplication::translate("QuoteSheet", "名称"),
                             QCoreApplication::translate("QuoteSheet", "长(mm)"),
                             QCoreApplication::translate("QuoteSheet", "宽(mm)"),
                             QCoreApplication::translate("QuoteSheet", "数量"),
                             QCoreApplication::translate("QuoteSheet", "面积(m²)"),
                             QCoreApplication::translate("QuoteSheet", "金额")};
    for (int c = 0; c < header.size(); ++c)
        sheet.SetText(row, c + 1, header[c]);
    for (const TQuoteLine& line : quote.lines) {
        ++row;
        sheet.SetNumber(row, 1, line.xh);
        sheet.SetText(row, 2, line.name);
        sheet.SetNumber(row, 3, line.length);
        sheet.SetNumber(row, 4, line.width);
        sheet.SetNumber(row, 5, double(line.pieces));
        sheet.SetNumber(row, 6, line.area);
        sheet.SetNumber(row, AmountColumn, line.price);
    }
    // Charge rows reuse the part columns: metres in column 4, the unit "米" in 5, the price per
    // metre in 6 and the amount in the amount column.
    const auto charge = [&](const QString& what, double metres, double perMetre, double amount) {
        ++row;
        sheet.SetText(row, 2, what);
        sheet.SetNumber(row, 4, metres);
        sheet.SetText(row, 5, QCoreApplication::translate("QuoteSheet", "米"));
        sheet.SetNumber(row, 6, perMetre);
        sheet.SetNumber(row, AmountColumn, amount);
    };
    // The blank separator row and the charges appear only when there is edge work or a positive
    // cutting price.
    if (!quote.edges.isEmpty() || terms.cutPricePerM > 0) {
        ++row;
        for (const TEdgeTotal& edge : quote.edges)
            charge(edge.type.name.isEmpty()
                       ? QCoreApplication::translate("QuoteSheet", "封边 %1").arg(edge.type.number)
                       : edge.type.name,
                   edge.metres, edge.type.pricePerM, edge.Price());
        if (terms.cutPricePerM > 0)
            charge(QCoreApplication::translate("QuoteSheet", "切割费"), quote.cutMetres, terms.cutPricePerM,
                   quote.CutPrice());
    }
    // One empty row before the totals, which start on the row after it.
    row += 2;
    sheet.SetText(row, 2, QCoreApplication::translate("QuoteSheet", "合计（不含税）"));
    sheet.SetNumber(row, AmountColumn, quote.Net());
    // The tax row is written only for a positive rate; Total still adds Tax, which is zero at rate
    // 0.
    if (terms.taxPercent > 0) {
        ++row;
        sheet.SetText(row, 2,
                      QCoreApplication::translate("QuoteSheet", "税额 %1%")
                          .arg(GeneralText(terms.taxPercent, LocaleDecimalPoint())));
        sheet.SetNumber(row, AmountColumn, quote.Tax());
    }
    ++row;
    sheet.SetText(row, 2, QCoreApplication::translate("QuoteSheet", "总计"));
    sheet.SetNumber(row, AmountColumn, quote.Total());
    return sheet;
}
