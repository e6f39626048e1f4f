/*
 * Turns a cutting scheme into the rows of the label data grid and reads cells back for label
 * elements. PartLabelRows and OffcutLabelRows walk each layout once per sheet cut with it. They
 * append one row per placed part or reusable offcut, in the column order of LabelFields, and stop
 * at MaxLabelRows. FieldColumn maps a field name to its column. LabelFieldValue and LabelQrText
 * use it to fetch a cell, falling back to the element's own text.
 */
#include "labels/LabelData.h"

#include <QCoreApplication>

#include "platform/NumberText.h"
#include "results/UnitD2RectDisp.h"

namespace {

QString NumberText(double value)
{
    return GeneralText(value, QLatin1Char('.'));
}

bool Full(const TLabelRows& rows, bool* cut)
{
    // This is checked before each append, so `cut` is set only when a label is actually dropped;
    // exactly MaxLabelRows labels leave it untouched.
    if (rows.size() < MaxLabelRows)
        return false;
    if (cut)
        *cut = true;
    return true;
}

} // namespace

QString ShownFieldName(const QString& field)
{
    return QCoreApplication::translate("LabelFields", field.toUtf8().constData());
}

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
                // XH is a 1-based part number; one outside the part list leaves the quantity and
                // edge cells empty instead of indexing out of range.
                const bool known = e.XH >= 1 && e.XH <= parts.size();
                const QString ordered = known ? QString::number(parts[e.XH - 1].Count) : QString();
                rows.append({QString::number(n + 1), QString::number(e.XH), e.Name, NumberText(e.Length),
                             NumberText(e.Width), ordered, e.Demo1, e.Demo2, e.Demo3, QString(), QString(),
                             known ? parts[e.XH - 1].Edges : QString()});
            }
        }
    }
    return rows;
}

TLabelRows OffcutLabelRows(const TD2RSchame& schame, const TBin& bin, const QList<TBookedOffcut>& booked,
                           bool* cut, bool bookedOnly)
{
    // Counts run per stock row across all layouts and sheets, so two offcuts booked into "Y12"
    // become "Y12-1" and "Y12-2".
    QHash<QString, int> pieces; // labelled so far of each stock row
    const auto bookedAs = [&](const TD2RGene& gene, const TRectR& r) {
        return std::find_if(booked.begin(), booked.end(), [&](const TBookedOffcut& b) {
            // An offcut matches the first booking of the same sheet row whose length and width are
            // exactly equal.
            return b.rawDbID == gene.RawDbID && b.length == r.Length && b.width == r.Width;
        });
    };
    const auto code = [&](qsizetype layout, qsizetype number, int sheet, const TD2RGene& gene,
                          const TRectR& r) {
        const auto row = bookedAs(gene, r);
        if (row == booked.end())
            return QStringLiteral("Y%1-%2-%3").arg(layout + 1).arg(number + 1).arg(sheet + 1);
        return QStringLiteral("%1-%2").arg(row->stockID).arg(++pieces[row->stockID]);
    };
    TLabelRows rows;
    for (qsizetype n = 0; n < schame.size(); ++n) {
        const TD2RGene& gene = schame[n];
        TRectArr kept;
        for (const TRectR& offcut : gene.RectArr) {
            if (IsReusableOffcut(offcut, bin) && (!bookedOnly || bookedAs(gene, offcut) != booked.end()))
                kept << offcut;
        }
        for (int sheet = 0; sheet < gene.RawCount && !kept.isEmpty(); ++sheet) {
            for (qsizetype k = 0; k < kept.size(); ++k) {
                if (Full(rows, cut))
                    return rows;
                const auto bookedRow = bookedAs(gene, kept[k]);
                rows.append({QString::number(n + 1), code(n, k, sheet, gene, kept[k]), gene.RawName,
                             NumberText(kept[k].Length), NumberText(kept[k].Width), QStringLiteral("1"),
                             QString(), QString(), QString(), QString(),
                             bookedRow == booked.end() ? QString() : bookedRow->place, QString()});
            }
        }
    }
    return rows;
}

QString LabelFieldValue(const TLabelRows& rows, int row, const QString& name, bool trimmed)
{
    const int column = FieldColumn(name);
    // A text naming no field, or a row outside the grid, comes back as written. So does an empty
    // cell: an empty 备注1 shows "备注1".
    if (column < 0 || row < 0 || row >= rows.size())
        return name;
    const QString cell = trimmed ? rows[row].value(column).trimmed() : rows[row].value(column);
    return cell.isEmpty() ? name : cell;
}

QString LabelQrText(const TLabelRows& rows, int row, const QString& content)
{
    if (content != NameAndSizeField)
        return LabelFieldValue(rows, row, content, true);
    if (row < 0 || row >= rows.size())
        return content;
    const QStringList& cells = rows[row];
    // Trimming drops the space left by an empty name: "", "600" and "400" give "600×400".
    return QStringLiteral("%1 %2×%3")
        .arg(cells.value(FieldColumn(QStringLiteral("名称"))), cells.value(FieldColumn(QStringLiteral("长"))),
             cells.value(FieldColumn(QStringLiteral("宽"))))
        .trimmed();
}
