/*
 * Builds the terminal report of a solved job as one string. It writes one line per material, then
 * the totals for area, sheets, price, area lower bound, saw length and edging per type, and the
 * offcuts. The deep-search bound follows when there is one, then the sheets used and each pattern
 * with its cut count and parts. Uncut parts and offcut sizes come last. Every line passes through
 * Printable before the lines are joined with newlines.
 */
#include "cli/SummaryText.h"

#include <QCoreApplication>

#include "platform/NumberText.h"
#include "projectfile/JobCsv.h"
#include "results/CutStats.h"
#include "results/EdgeTotals.h"
#include "results/MaterialResults.h"
#include "results/SchemeSummary.h"
#include "results/UnitD2RectDisp.h"

namespace {

// Row number, then the name only when there is one, then length × width × count. For example, row
// 3 named Door gives "3-Door-" followed by the sizes as SizeText writes them and the count; an
// unnamed row gives "3-" and the sizes.
QString PartItem(const TEleCut& e)
{
    QString item = QString::number(e.XH);
    if (!e.Name.isEmpty())
        item += QLatin1Char('-') + e.Name;
    return item + QLatin1Char('-') + SizeText(e.length) + QStringLiteral("×") + SizeText(e.width) +
           QStringLiteral("×") + QString::number(e.count);
}

} // namespace

QString SummaryText(const TSolvedJob& solved)
{
    const TD2Rslt& r = solved.result;
    QStringList lines;
    // The cells of MaterialSummaryRow are paired as label and value (0+1, 2+3), then 4 and 5 stand
    // alone, joined by three spaces; the indexing needs at least six cells.
    for (const TMaterialResult& material : MaterialResults(solved.schame, solved.prm, solved.job.eles)) {
        const QStringList cells = MaterialSummaryRow(material, true);
        lines << QStringList{cells[0] + cells[1], cells[2] + cells[3], cells[4], cells[5]}.join(
            QStringLiteral("   "));
    }
    lines << QCoreApplication::translate("SummaryText", "成品面积：%1   原材面积：%2   净出材率：%3")
                 .arg(AreaText(r.eleTotalArea), AreaText(r.rawUseArea), PercentText(r.UltiRate));
    lines << QCoreApplication::translate("SummaryText", "原材用量：%1 张   价格合计：%2")
                 .arg(r.RawUseCount)
                 .arg(FixedText(r.TotalPrice, 1, LocaleDecimalPoint()));
    lines << QCoreApplication::translate("SummaryText", "面积下限：%1 张")
                 .arg(SheetLowerBound(solved.job.raws, solved.job.eles, solved.prm));
    const TCutStats saw = CountSchemeCuts(solved.schame, solved.prm);
    // The saw and trim lengths are divided by 1000 so that they print in metres with two decimals.
    lines << QCoreApplication::translate("SummaryText", "锯切长度：%1 m   修边：%2 m")
                 .arg(FixedText(saw.length / 1000, 2, LocaleDecimalPoint()),
                      FixedText(saw.trimLength / 1000, 2, LocaleDecimalPoint()));
    for (const TEdgeTotal& edge : EdgeTotals(solved.schame, solved.job.eles, solved.job.edgeTypes))
        lines << QCoreApplication::translate("SummaryText", "封边 %1 %2：%3 m   %4")
                     .arg(edge.type.number)
                     .arg(edge.type.name, FixedText(edge.metres, 2, LocaleDecimalPoint()),
                          FixedText(edge.Price(), 2, LocaleDecimalPoint()));
    const QStringList offcuts = OffcutSummaryRow(r);
    lines << offcuts[0] + offcuts[1] + QStringLiteral("   ") + offcuts[2] + offcuts[3];
    // DeepBoundTexts is empty when no bound was recorded, and then no line is added.
    if (const QStringList bound = DeepBoundTexts(solved.schame, solved.bound); !bound.isEmpty())
        lines << bound.join(QStringLiteral("   "));
    // Sheets are numbered from 1, so the first used sheet prints as "  1# name   size   count".
    for (qsizetype i = 0; i < r.UseRawArr.size(); ++i) {
        const TUseRaw& u = r.UseRawArr[i];
        lines << QStringLiteral("  ") + QString::number(i + 1) + QStringLiteral("# ") + u.rawName +
                     QStringLiteral("   ") + u.rawSize + QStringLiteral("   ") + QString::number(u.Count) +
                     QCoreApplication::translate("SummaryText", " 张");
    }
    // value(p) yields an empty list when EleCutArr has fewer entries than there are patterns, so
    // such a pattern gets an empty parts line instead of an out-of-range access.
    for (qsizetype p = 0; p < solved.schame.size(); ++p) {
        const TCutStats cuts = CountCuts(solved.schame[p], solved.prm);
        lines << PatternTitle(static_cast<int>(p), solved.schame[p]) +
                     QCoreApplication::translate("SummaryText", "   锯切：%1 刀 %2 mm")
                         .arg(cuts.cuts)
                         .arg(SizeText(cuts.length));
        QStringList items;
        for (const TEleCut& e : r.EleCutArr.value(p))
            items << PartItem(e);
        lines << QCoreApplication::translate("SummaryText", "  切割尺寸：") +
                     items.join(QStringLiteral("  "));
    }
    // The uncut section and its heading appear only when some part was left uncut.
    if (!r.NoCutArr.isEmpty()) {
        lines << QCoreApplication::translate("SummaryText", "未切割尺寸：");
        for (const TEleCut& e : r.NoCutArr)
            lines << QStringLiteral("  ") + PartItem(e);
    }
    // Likewise, the offcut heading appears only when there are offcuts; each offcut line is sheet
    // name, length × width, count.
    if (!r.BinSizeArr.isEmpty()) {
        lines << QCoreApplication::translate("SummaryText", "余料尺寸：");
        for (const TBinSize& b : r.BinSizeArr)
            lines << QStringLiteral("  ") + b.rawName + QStringLiteral("   ") + SizeText(b.length) +
                         QStringLiteral("×") + SizeText(b.width) + QStringLiteral("   ") +
                         QString::number(b.count);
    }
    for (QString& line : lines) // names and notes come from the job: no escape sequence reaches the terminal
        line = Printable(line);
    // The final newline leaves the terminal cursor on a fresh line after the report.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
