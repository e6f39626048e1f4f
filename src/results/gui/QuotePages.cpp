#include "results/gui/QuotePages.h"

#include <cmath>

#include <QPagedPaintDevice>
#include <QTextDocument>

#include "platform/NumberText.h"

namespace {

QString CellText(const TWorksheet::TCell& cell)
{
    if (!cell.number)
        return cell.text.toHtmlEscaped();
    return cell.value == std::floor(cell.value) ? GeneralText(cell.value, LocaleDecimalPoint())
                                                : FixedText(cell.value, 2, LocaleDecimalPoint());
}

} // namespace

void PrintQuote(QPagedPaintDevice& device, const TWorksheet& sheet)
{
    int rows = 0;
    int columns = 0;
    for (const auto& [place, cell] : sheet.Cells()) {
        rows = std::max(rows, place.first);
        columns = std::max(columns, place.second);
    }
    const auto at = [&](int row, int col) -> QString {
        const auto cell = sheet.Cells().find({row, col});
        return cell == sheet.Cells().end() ? QString() : CellText(cell->second);
    };
    QString html = QStringLiteral("<h2 align=\"center\">%1</h2><table width=\"100%\" cellspacing=\"0\" "
                                  "cellpadding=\"4\" border=\"1\">")
                       .arg(at(1, 1));
    for (int row = 2; row <= rows; ++row) {
        html += QStringLiteral("<tr>");
        for (int col = 1; col <= columns; ++col) {
            const auto cell = sheet.Cells().find({row, col});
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
