/*
 * Splits a cutting scheme by the material its sheets name and works out each material's figures,
 * then turns those figures into summary cells. SchemeMaterials sets the material order that
 * MaterialResults follows. For each material, MaterialResults gives a fresh TD2Result only that
 * material's patterns and a part list in which the other materials' parts have a zero count. The
 * offcut helpers read only BinSizeArr, and the two row builders join their figures with the
 * ResultTexts formatters.
 */
#include "results/MaterialResults.h"

#include <QCoreApplication>

#include "platform/NumberText.h"
#include "results/ResultTexts.h"
#include "results/UnitD2RectDisp.h"

QStringList SchemeMaterials(const TD2RSchame& schame)
{
    QStringList materials;
    for (const TD2RGene& gene : schame) {
        // The linear contains check keeps each material once, at its first pattern; for example,
        // patterns naming A, B, A give A, B.
        if (!materials.contains(gene.RawMaterial))
            materials.append(gene.RawMaterial);
    }
    return materials;
}

QList<TMaterialResult> MaterialResults(const TD2RSchame& schame, const TD2RPrm& prm, const TD2REleArr& eles)
{
    const QStringList materials = SchemeMaterials(schame);
    // A scheme whose sheets all leave the material empty yields a single empty entry, and that
    // case returns no breakdown at all; an empty scheme also returns an empty list, because the
    // loop never runs.
    if (materials.size() == 1 && materials.first().isEmpty())
        return {};
    QList<TMaterialResult> results;
    for (const QString& material : std::as_const(materials)) {
        TD2RSchame genes;
        for (const TD2RGene& gene : schame) {
            if (gene.RawMaterial == material)
                genes.append(gene);
        }
        TD2REleArr parts = eles; // the other materials' parts are no parts of this one
        // Counts are set to zero rather than rows removed, so the copy keeps the job list's length
        // and order.
        for (TD2REle& part : parts) {
            if (part.Material != material)
                part.Count = 0;
        }
        // A new TD2Result for each material, so sheet counts, rates and prices come from that
        // material's patterns alone.
        results.append({material, TD2Result().GetResult(genes, prm, parts)});
    }
    return results;
}

QString MaterialCaption(const QString& material)
{
    return material.isEmpty() ? QCoreApplication::translate("MaterialResults", "（无材料）") : material;
}

QString SheetsBySizeText(const TD2Rslt& result)
{
    QStringList sizes;
    for (const TUseRaw& used : result.UseRawArr)
        sizes << used.rawSize + QStringLiteral("×") + QString::number(used.Count);
    return sizes.join(QCoreApplication::translate("MaterialResults", "，"));
}

qint64 OffcutPieces(const TD2Rslt& result)
{
    qint64 pieces = 0;
    for (const TBinSize& offcut : result.BinSizeArr)
        pieces += offcut.count;
    return pieces;
}

std::optional<TBinSize> LargestOffcut(const TD2Rslt& result)
{
    // The projection compares areas in mm²; on a tie the first offcut wins, and an empty list
    // gives end(), hence nullopt.
    const auto largest = std::ranges::max_element(
        result.BinSizeArr, {}, [](const TBinSize& offcut) { return offcut.length * offcut.width; });
    return largest == result.BinSizeArr.end() ? std::nullopt : std::optional(*largest);
}

double OffcutArea(const TD2Rslt& result)
{
    double area = 0;
    for (const TBinSize& offcut : result.BinSizeArr)
        area += offcut.length * offcut.width * double(offcut.count);
    return area;
}

QStringList OffcutSummaryRow(const TD2Rslt& result)
{
    const std::optional<TBinSize> largest = LargestOffcut(result);
    return {QCoreApplication::translate("MaterialResults", "最大余料："),
            largest ? SizeText(largest->length) + QStringLiteral("×") + SizeText(largest->width)
                    : QCoreApplication::translate("MaterialResults", "无"),
            QCoreApplication::translate("MaterialResults", "余料面积："), AreaText(OffcutArea(result))};
}

QStringList MaterialSummaryRow(const TMaterialResult& material, bool price)
{
    const TD2Rslt& r = material.result;
    // The price cell is present even when `price` is false (it is then empty), so every row has
    // six cells.
    return {MaterialCaption(material.material) + QCoreApplication::translate("MaterialResults", "："),
            QCoreApplication::translate("MaterialResults", "%1 张：%2")
                .arg(r.RawUseCount)
                .arg(SheetsBySizeText(r)),
            QCoreApplication::translate("MaterialResults", "净出材率："),
            PercentText(r.UltiRate),
            QCoreApplication::translate("MaterialResults", "余料 %1 块").arg(OffcutPieces(r)),
            price ? QCoreApplication::translate("MaterialResults", "价格 %1")
                        .arg(FixedText(r.TotalPrice, 1, LocaleDecimalPoint()))
                  : QString()};
}
