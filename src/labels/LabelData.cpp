#include "labels/LabelData.h"

#include "platform/NumberText.h"
#include "results/UnitD2RectDisp.h"

namespace {

QString NumberText(double value)
{
    return GeneralText(value, QLatin1Char('.'));
}

bool Full(const TLabelRows& rows, bool* cut)
{
    if (rows.size() < MaxLabelRows)
        return false;
    if (cut)
        *cut = true;
    return true;
}

} // namespace

int FieldColumn(const QString& name)
{
    return static_cast<int>(LabelFields.indexOf(name));
}

TLabelRows PartLabelRows(const TD2RSchame& schame, const TD2REleArr& parts, bool* cut)
{
    TLabelRows rows;
    for (qsizetype n = 0; n < schame.size(); ++n) {
        const TD2RGene& gene = schame[n];
        for (int sheet = 0; sheet < gene.RawCount && !gene.EleList.isEmpty(); ++sheet) {
            for (const TRectEle& e : gene.EleList) {
                if (Full(rows, cut))
                    return rows;
                const QString ordered =
                    e.XH >= 1 && e.XH <= parts.size() ? QString::number(parts[e.XH - 1].Count) : QString();
                rows.append({QString::number(n + 1), QString::number(e.XH), e.Name, NumberText(e.Length),
                             NumberText(e.Width), ordered, e.Demo1, e.Demo2, e.Demo3, QString()});
            }
        }
    }
    return rows;
}

TLabelRows OffcutLabelRows(const TD2RSchame& schame, const TBin& bin, bool* cut)
{
    TLabelRows rows;
    for (qsizetype n = 0; n < schame.size(); ++n) {
        const TD2RGene& gene = schame[n];
        TRectArr kept;
        for (const TRectR& offcut : gene.RectArr) {
            if (IsReusableOffcut(offcut, bin))
                kept << offcut;
        }
        for (int sheet = 0; sheet < gene.RawCount && !kept.isEmpty(); ++sheet) {
            for (qsizetype k = 0; k < kept.size(); ++k) {
                if (Full(rows, cut))
                    return rows;
                rows.append({QString::number(n + 1), QString::number(k + 1), gene.RawName,
                             NumberText(kept[k].Length), NumberText(kept[k].Width), QStringLiteral("1"),
                             QString(), QString(), QString(), QString()});
            }
        }
    }
    return rows;
}

QString LabelFieldValue(const TLabelRows& rows, int row, const QString& name, bool trimmed)
{
    const int column = FieldColumn(name);
    if (column < 0 || row < 0 || row >= rows.size())
        return name;
    const QString cell = trimmed ? rows[row].value(column).trimmed() : rows[row].value(column);
    return cell.isEmpty() ? name : cell;
}
