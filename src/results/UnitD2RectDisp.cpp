#include "results/UnitD2RectDisp.h"

#include <algorithm>

#include "platform/NumberText.h"

QString SizeText(double value)
{
    return GeneralText(value, LocaleDecimalPoint());
}

QString AreaText(double squareMillimetres)
{
    return FixedText(squareMillimetres / 1000000, 1, LocaleDecimalPoint()) + QStringLiteral("㎡");
}

QString PercentText(double rate)
{
    return FixedText(rate * 100, 1, LocaleDecimalPoint()) + QLatin1Char('%');
}

QString SheetSizeText(const TD2RGene& gene)
{
    return SizeText(gene.RawLength) + QStringLiteral("×") + SizeText(gene.RawWidth);
}

QString PatternTitle(int pbID, const TD2RGene& gene)
{
    return QStringLiteral("图[%1] 原材尺寸：%2   切割张数：%3   利用率：%4")
        .arg(pbID + 1)
        .arg(SheetSizeText(gene))
        .arg(gene.RawCount)
        .arg(PercentText(gene.EleArea / (gene.RawLength * gene.RawWidth)));
}

namespace {

void AddSheetsUsed(TUseRawArr& used, const TD2RGene& g)
{
    const QString size = SheetSizeText(g);
    for (TUseRaw& row : used) {
        if (row.rawSize == size && row.rawName == g.RawName) {
            row.Count += g.RawCount;
            return;
        }
    }
    used.append(TUseRaw{g.RawName, size, g.RawCount});
}

void AddOffcuts(TBinSizeArr& offcuts, const TD2RGene& g, const TBin& bin)
{
    for (const TRectR& r : g.RectArr) {
        if (!(r.Length > 0 && r.Width > 0) || !(bin.Length <= r.Length && bin.Width <= r.Width))
            continue;
        auto found = std::find_if(offcuts.begin(), offcuts.end(), [&](const TBinSize& row) {
            return row.length == r.Length && row.width == r.Width && row.rawDbID == g.RawDbID;
        });
        if (found == offcuts.end())
            offcuts.append(TBinSize{g.RawDbID, g.RawName, r.Length, r.Width, g.RawCount});
        else
            found->count += g.RawCount;
    }
}

QList<TEleCut> PartsPerPattern(const TD2RGene& g)
{
    QList<TEleCut> parts;
    for (const TRectEle& e : g.EleList) {
        auto found =
            std::find_if(parts.begin(), parts.end(), [&](const TEleCut& row) { return row.XH == e.XH; });
        if (found == parts.end())
            parts.append(TEleCut{e.XH, e.Name, e.Length, e.Width, 1});
        else
            ++found->count;
    }
    return parts;
}

} // namespace

TD2Rslt TD2Result::GetResult(const TD2RSchame& _schame, const TD2RPrm& _prm, const TD2REleArr& _eleArr) const
{
    TD2REleArr left = _eleArr;
    TD2Rslt result;
    for (const TD2RGene& g : _schame) {
        result.eleTotalArea += g.RawCount * g.EleArea;
        result.rawUseArea += g.RawLength * g.RawWidth * g.RawCount;
        result.RawUseCount += g.RawCount;
        result.TotalPrice += g.RawLength * g.RawWidth * g.RawCount * g.RawPrice / 1000000;
        AddSheetsUsed(result.UseRawArr, g);
        AddOffcuts(result.BinSizeArr, g, _prm.Bin);
        for (const TRectEle& e : g.EleList) {
            // A placed part names its row by XH; one from a damaged file may name none.
            if (e.XH >= 1 && e.XH <= left.size())
                left[e.XH - 1].Count -= g.RawCount;
        }
        result.EleCutArr.append(PartsPerPattern(g));
    }
    for (const TD2REle& part : std::as_const(left)) {
        if (part.Count != 0)
            result.NoCutArr.append(TEleCut{part.XH, part.Name1, part.Length, part.Width, part.Count});
    }
    result.UltiRate = result.rawUseArea == 0 ? 0 : result.eleTotalArea / result.rawUseArea;
    return result;
}
