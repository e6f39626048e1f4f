/*
 * Turns a worksheet into HTML and prints it through QTextDocument, which splits it over the
 * device's pages. The sheet's largest row and column bound the grid that is read. Row 1, column 1
 * becomes the title. The following rows with fewer than five filled cells become paragraphs of
 * their texts joined by spaces. From the first row with five or more, every row to the last is a
 * table row, with numbers right-aligned.
 */
#include "results/gui/QuotePages.h"

#include <cmath>

#include <QPagedPaintDevice>
#include <QTextDocument>

#include "platform/NumberText.h"

namespace {

QString CellText(const TWorksheet::TCell& cell)
{
    // Text is escaped because it is pasted into HTML; numbers need no escaping.
    if (!cell.number)
        return cell.text.toHtmlEscaped();
    // A whole value such as 7 prints without decimals; 7.25 goes to FixedText with 2 decimals;
    // both use the locale's decimal point.
    return cell.value == std::floor(cell.value) ? GeneralText(cell.value, LocaleDecimalPoint())
                                                : FixedText(cell.value, 2, LocaleDecimalPoint());
}

} // namespace

void PrintQuote(QPagedPaintDevice& device, const TWorksheet& sheet)
{
    int rows = 0;
    int columns = 0;
    // An empty sheet leaves rows at 0, so only an empty title and an empty table are printed.
    for (const auto& [place, cell] : sheet.Cells()) {
        rows = std::max(rows, place.first);
        columns = std::max(columns, place.second);
    }
    const auto at = [&](int row, int col) -> QString {
        const auto cell = sheet.Cells().find({row, col});
        return cell == sheet.Cells().end() ? QString() : CellText(cell->second);
    };
    // the heading's rows (customer, date, the pricing rule) as lines; the table from the
    // first row of five cells or more
    const auto filled = [&](int row) {
        int cells = 0;
        for (int col = 1; col <= columns; ++col)
            cells += !at(row, col).isEmpty();
        return cells;
    };
    QString html = QStringLiteral("<h2 align=\"center\">%1</h2>").arg(at(1, 1));
    int row = 2;
    // row is kept after this loop, so the table starts at the first row the heading did not take.
    for (; row <= rows && filled(row) < 5; ++row) {
        QStringList texts;
        for (int col = 1; col <= columns; ++col)
            if (!at(row, col).isEmpty())
                texts << at(row, col);
        html += QStringLiteral("<p>%1</p>").arg(texts.join(QStringLiteral(" ")));
    }
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" border=\"1\">");
    for (; row <= rows; ++row) {
        html += QStringLiteral("<tr>");
        for (int col = 1; col <= columns; ++col) {
            const auto cell = sheet.Cells().find({row, col});
            // A place with no cell is left-aligned.
            const bool number = cell != sheet.Cells().end() && cell->second.number;
            html += QStringLiteral("<td align=\"%1\">%2</td>")
                        .arg(number ? QStringLiteral("right") : QStringLiteral("left"), at(row, col));
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    QTextDocument document;
    document.setHtml(html);
    document.print(&device);
}
