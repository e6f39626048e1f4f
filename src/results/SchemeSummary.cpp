/*
 * Builds the text rows of a cutting scheme's summary list, and the heading, part table and saw
 * text of a single layout. OutSummary first lets TD2Result::OutResult fill the tree. When a scheme
 * exists, it then lifts those rows out, clears the tree and writes it again: the per-material rows
 * come first, then OutResult's rows with the rows from SawRows spliced in after the first two.
 * SummaryRows runs the same steps on a scratch six-column tree to get plain rows back.
 * DeepBoundTexts supplies the last row that SawRows appends.
 */
#include "results/SchemeSummary.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/NumberText.h"
#include "results/CutStats.h"
#include "results/EdgeTotals.h"
#include "results/MaterialResults.h"
#include "results/PartTally.h"
#include "results/UnitD2RectDisp.h"

namespace {

// The first row holds the kerf, the trims in top, bottom, left, right order and the area lower
// bound of sheets. The second row holds the cut count and cut length over the whole scheme. Then
// come one row per edge type, the offcut row, and the deep search's bound row when there is one.
QList<QStringList> SawRows(const TSchemeFigures& f)
{
    const TCutStats saw = CountSchemeCuts(f.schame, f.prm);
    const TEdge& e = f.prm.Edg;
    QList<QStringList> rows{{QCoreApplication::translate("SchemeSummary", "锯缝："),
                             SizeText(f.prm.BladeWidth) + QStringLiteral(" mm"),
                             QCoreApplication::translate("SchemeSummary", "修边："),
                             QCoreApplication::translate("SchemeSummary", "上%1 下%2 左%3 右%4")
                                 .arg(e.Top)
                                 .arg(e.Bottom)
                                 .arg(e.Left)
                                 .arg(e.Right),
                             QCoreApplication::translate("SchemeSummary", "面积下限："),
                             QString::number(SheetLowerBound(f.raws, f.eles, f.prm)) +
                                 QCoreApplication::translate("SchemeSummary", " 张")},
                            {QCoreApplication::translate("SchemeSummary", "锯切："),
                             QString::number(saw.cuts) + QCoreApplication::translate("SchemeSummary", " 刀"),
                             QCoreApplication::translate("SchemeSummary", "锯切长度："),
                             SizeText(saw.length) + QStringLiteral(" mm")}};
    for (const TEdgeTotal& edge : EdgeTotals(f.schame, f.eles, f.edgeTypes)) {
        QStringList row{QCoreApplication::translate("SchemeSummary", "封边 %1：").arg(edge.type.number),
                        edge.type.name, QCoreApplication::translate("SchemeSummary", "长度："),
                        FixedText(edge.metres, 2, LocaleDecimalPoint()) + QStringLiteral(" m")};
        // The amount cells are added only when showPrice is exactly 1, so the row keeps four cells
        // otherwise.
        if (f.showPrice == 1)
            row << QCoreApplication::translate("SchemeSummary", "金额：")
                << FixedText(edge.Price(), 2, LocaleDecimalPoint());
        rows << row;
    }
    rows << OffcutSummaryRow(f.result);
    // DeepBoundTexts is empty when no bound is set or the scheme has no genes, so no empty row is
    // added.
    if (const QStringList bound = DeepBoundTexts(f.schame, f.bound); !bound.isEmpty())
        rows << bound;
    return rows;
}

} // namespace

void OutSummary(TTreeList& tree, const TSchemeFigures& figures)
{
    TD2Result().OutResult(tree, figures.result, figures.showPrice);
    // With an empty scheme the tree keeps only OutResult's rows: no material rows and no saw rows.
    if (figures.schame.isEmpty())
        return;
    // after the two rows of figures, before the sheets used
    QList<QStringList> rows;
    // The rows are copied out first because Clear drops them, and they are then added back in
    // their old order.
    for (int r = 0; r < tree.RowCount(); ++r)
        rows << tree.Row(r);
    tree.Clear();
    // a job of several materials: one row each, above the totals
    for (const TMaterialResult& material : MaterialResults(figures.schame, figures.prm, figures.eles))
        tree.AddRow(MaterialSummaryRow(material, figures.showPrice == 1));
    const QList<QStringList> saw = SawRows(figures);
    // OutResult writes the area row and the count row first, so r == 2 is the header of the sheets
    // used. For example [area, count, header, "1# …"] becomes [area, count, saw rows…, header, "1#
    // …"].
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (r == 2)
            for (const QStringList& row : saw)
                tree.AddRow(row);
        tree.AddRow(rows[r]);
    }
}

QList<QStringList> SummaryRows(const TSchemeFigures& figures)
{
    // Six empty captions make AddRow pad every row to at least six cells, so the returned rows
    // come back padded with empty strings.
    TTreeList tree(QStringList(6, QString()));
    OutSummary(tree, figures);
    QList<QStringList> rows;
    for (int r = 0; r < tree.RowCount(); ++r)
        rows << tree.Row(r);
    return rows;
}

QStringList DeepBoundTexts(const TD2RSchame& schame, const TSchemeBound& bound)
{
    // Without a bound, or with an empty scheme, the result is empty and SawRows adds no row.
    if (!bound.IsSet() || schame.isEmpty())
        return {};
    QString floor = QCoreApplication::translate("SchemeSummary", "下界 %1 张").arg(bound.sheets);
    if (bound.uncuttable > 0)
        floor += QCoreApplication::translate("SchemeSummary", "（另有 %1 件放不进任何原材）")
                     .arg(bound.uncuttable);
    if (!CutsEveryPiece(schame, bound)) // a scheme that leaves pieces is not held to it
        return {floor};
    // The second text is either "已达下界" or the gap to the bound with one decimal place, e.g. "差距
    // 3.5%".
    return {floor, MeetsBound(schame, bound)
                       ? QCoreApplication::translate("SchemeSummary", "已达下界")
                       : QCoreApplication::translate("SchemeSummary", "差距 %1%")
                             .arg(FixedText(GapPercent(schame, bound), 1, LocaleDecimalPoint()))};
}

QString SchemeHeading(const QString& jobFile)
{
    // completeBaseName drops the folder and the last suffix, so "/jobs/cabinet.v2.job" gives
    // "cabinet.v2". An empty path gives an empty name and the plain heading.
    const QString name = QFileInfo(jobFile).completeBaseName();
    return name.isEmpty() ? QCoreApplication::translate("SchemeSummary", "切割方案")
                          : QCoreApplication::translate("SchemeSummary", "切割方案：") + name;
}

QList<QStringList> LayoutPartRows(const TD2RGene& gene)
{
    QList<QStringList> rows{{QCoreApplication::translate("SchemeSummary", "序号"),
                             QCoreApplication::translate("SchemeSummary", "名称"),
                             QCoreApplication::translate("SchemeSummary", "尺寸"),
                             QCoreApplication::translate("SchemeSummary", "每张件数"),
                             QCoreApplication::translate("SchemeSummary", "张数")}};
    // Each part row carries the gene's RawCount as its sheet count, because every sheet cut to
    // this layout holds the same parts.
    for (const TD2REle& part : LayoutParts(gene))
        rows.append({QString::number(part.XH), part.Name1,
                     SizeText(part.Length) + QStringLiteral("×") + SizeText(part.Width),
                     QString::number(part.Count), QString::number(gene.RawCount)});
    return rows;
}

QString LayoutSawText(const TD2RGene& gene, const TD2RPrm& prm)
{
    // CountCuts gives figures for one sheet, and the totals multiply them by RawCount. For example
    // 12 cuts of 9800 mm on 3 sheets gives 36 cuts and 29400 mm.
    const TCutStats saw = CountCuts(gene, prm);
    return QCoreApplication::translate("SchemeSummary",
                                       "锯切：%1 刀/张，锯切长度：%2 mm/张；%3 张共 %4 刀，%5 mm")
        .arg(saw.cuts)
        .arg(SizeText(saw.length))
        .arg(gene.RawCount)
        .arg(saw.cuts * gene.RawCount)
        .arg(SizeText(saw.length * gene.RawCount));
}
