/*
 * Checks an optimizer's cutting scheme and returns one readable text per broken rule. CheckScheme
 * checks each pattern's sheet row and hands the pattern to CheckPattern for the geometry of its
 * parts and leftovers. It also tallies pieces and sheets across patterns for the demand and stock
 * checks at the end. CheckSummary recomputes the summary from the patterns, and CheckSawPlan
 * matches one pattern's saw plan with its leftovers. Patterns refer to part rows by 1-based XH.
 */
#include "SchemeCheck.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QRegularExpression>

namespace {

constexpr double Eps = 1e-6;

// The allowed difference is Eps times the larger of 1 and |a|+|b|. For 1000 and 1000.001 the
// difference 0.001 lies within about 0.002, so they are near; below magnitude 1 the bound stays
// Eps.
bool Near(double a, double b)
{
    return std::fabs(a - b) <= Eps * std::max(1.0, std::fabs(a) + std::fabs(b));
}

// Numbers patterns and parts from 1 for the texts: gene 0 with item 2 gives "pattern 1 part 3",
// and a negative item names only the pattern.
QString Where(qsizetype gene, qsizetype item = -1)
{
    return item < 0 ? QStringLiteral("pattern %1").arg(gene + 1)
                    : QStringLiteral("pattern %1 part %2").arg(gene + 1).arg(item + 1);
}

// True when, on some axis, one rectangle ends (plus gap) no later than the other starts, with Eps
// slack. With a at px 0, Length 100 and gap 3, b at px 103 clears it and b at 102 does not.
bool Separated(const TRectEle& a, const TRectEle& b, double gap)
{
    return a.px + a.Length + gap <= b.px + Eps || b.px + b.Length + gap <= a.px + Eps ||
           a.py + a.Width + gap <= b.py + Eps || b.py + b.Width + gap <= a.py + Eps;
}

bool Disjoint(const TRectEle& a, const TRectR& r)
{
    return a.px + a.Length <= r.px + Eps || r.px + r.Length <= a.px + Eps || a.py + a.Width <= r.py + Eps ||
           r.py + r.Width <= a.py + Eps;
}

void CheckPattern(QStringList& errors, qsizetype g, const TD2RGene& gene, const TD2REleArr& eles,
                  const TD2RPrm& prm)
{
    // wucha is the tolerance: it loosens the far sheet edges and shrinks the kerf parts must keep.
    const double t = prm.wucha;
    double area = 0;
    for (qsizetype i = 0; i < gene.EleList.size(); ++i) {
        const TRectEle& e = gene.EleList[i];
        // A part whose XH names no row is reported and skipped, since every later check needs its
        // row.
        if (e.XH < 1 || e.XH > eles.size()) {
            errors << Where(g, i) + QStringLiteral(": no part row %1").arg(e.XH);
            continue;
        }
        const TD2REle& part = eles[e.XH - 1];
        // Swapped sizes are accepted only when the row's Rotation is 1: a 600×400 placement of a
        // 400×600 row passes only then.
        const bool asEntered = e.Length == part.Length && e.Width == part.Width;
        const bool turned = e.Length == part.Width && e.Width == part.Length;
        if (!asEntered && !(part.Rotation == 1 && turned))
            errors << Where(g, i) + QStringLiteral(": %1×%2 does not keep part %3 (%4×%5, rotation %6)")
                                        .arg(e.Length)
                                        .arg(e.Width)
                                        .arg(e.XH)
                                        .arg(part.Length)
                                        .arg(part.Width)
                                        .arg(part.Rotation);
        area += part.Length * part.Width;
        // Near edges must respect the Left and Top margins exactly; far edges may pass the Right
        // and Bottom margins by the tolerance.
        if (e.px < prm.Edg.Left - Eps || e.py < prm.Edg.Top - Eps ||
            e.px + e.Length > gene.RawLength - prm.Edg.Right + t + Eps ||
            e.py + e.Width > gene.RawWidth - prm.Edg.Bottom + t + Eps)
            errors << Where(g, i) +
                          QStringLiteral(": outside the usable sheet at (%1, %2)").arg(e.px).arg(e.py);
        // Each pair is checked once, against the parts placed before it. The gap is BladeWidth
        // less the tolerance: a 4 wide blade with tolerance 1 needs 3 between neighbours.
        for (qsizetype j = 0; j < i; ++j) {
            if (!Separated(gene.EleList[j], e, prm.BladeWidth - t))
                errors << Where(g, i) + QStringLiteral(": overlaps or lacks the kerf to part %1").arg(j + 1);
        }
        // Parts are tested against leftovers only with zero tolerance.
        if (t == 0) {
            for (const TRectR& r : gene.RectArr) {
                if (!r.IsEmpty() && !Disjoint(e, r))
                    errors << Where(g, i) + QStringLiteral(": lies on a leftover");
            }
        }
    }
    if (!Near(area, gene.EleArea))
        errors << Where(g) + QStringLiteral(": EleArea %1, parts give %2").arg(gene.EleArea).arg(area);
    double largest = 0;
    for (const TRectR& r : gene.RectArr) {
        if (r.IsEmpty())
            continue;
        largest = std::max(largest, r.Length * r.Width);
        // Leftovers are bounded by the whole sheet, not the margins, with the tolerance on the far
        // edges; negative sizes are reported too.
        if (r.px < -Eps || r.py < -Eps || r.px + r.Length > gene.RawLength + t + Eps ||
            r.py + r.Width > gene.RawWidth + t + Eps || r.Length < 0 || r.Width < 0)
            errors << Where(g) +
                          QStringLiteral(": leftover outside the sheet at (%1, %2)").arg(r.px).arg(r.py);
    }
    if (gene.maxBin < largest - Eps)
        errors
            << Where(g) +
                   QStringLiteral(": maxBin %1 below the largest leftover %2").arg(gene.maxBin).arg(largest);
}

} // namespace

// Runs the per-pattern checks, then compares totals: pieces per part XH and sheets per sheet row,
// each multiplied by the pattern's RawCount.
QStringList CheckScheme(const TD2RSchame& schame, const TD2RRawArr& sortedRaws, const TD2REleArr& eles,
                        const TD2RPrm& prm)
{
    QStringList errors;
    std::map<int, qint64> piecesCut;
    std::map<int, qint64> sheetsUsed;
    for (qsizetype g = 0; g < schame.size(); ++g) {
        const TD2RGene& gene = schame[g];
        if (gene.RawCount < 1)
            errors << Where(g) + QStringLiteral(": cut on %1 sheets").arg(gene.RawCount);
        if (gene.EleList.isEmpty())
            errors << Where(g) + QStringLiteral(": holds no part");
        // A pattern with a bad RawIndex is skipped entirely, so sheetsUsed only holds valid
        // indices and the stock loop can index sortedRaws directly.
        if (gene.RawIndex < 0 || gene.RawIndex >= sortedRaws.size()) {
            errors << Where(g) + QStringLiteral(": no sheet row %1").arg(gene.RawIndex);
            continue;
        }
        const TD2RRaw& row = sortedRaws[gene.RawIndex];
        if (row.Length != gene.RawLength || row.Width != gene.RawWidth || row.Name != gene.RawName ||
            row.DbID != gene.RawDbID || row.Price != gene.RawPrice)
            errors << Where(g) + QStringLiteral(": sheet fields differ from row %1").arg(gene.RawIndex);
        sheetsUsed[gene.RawIndex] += gene.RawCount;
        for (const TRectEle& e : gene.EleList)
            piecesCut[e.XH] += gene.RawCount;
        CheckPattern(errors, g, gene, eles, prm);
    }
    // Unknown XH values were already reported per pattern, so only valid ones meet the demand
    // check; cutting fewer than wanted is allowed.
    for (const auto& [xh, pieces] : piecesCut) {
        if (xh >= 1 && xh <= eles.size() && pieces > eles[xh - 1].Count)
            errors << QStringLiteral("part %1: %2 pieces cut, %3 wanted")
                          .arg(xh)
                          .arg(pieces)
                          .arg(eles[xh - 1].Count);
    }
    for (const auto& [index, sheets] : sheetsUsed) {
        if (sheets > sortedRaws[index].Count)
            errors << QStringLiteral("sheet row %1: %2 sheets used, %3 in stock")
                          .arg(index)
                          .arg(sheets)
                          .arg(sortedRaws[index].Count);
    }
    return errors;
}

QStringList CheckSummary(const TD2Rslt& result, const TD2RSchame& schame, const TD2REleArr& eles)
{
    QStringList errors;
    double partArea = 0;
    double sheetArea = 0;
    int sheets = 0;
    std::map<int, qint64> cut;
    for (const TD2RGene& g : schame) {
        partArea += g.RawCount * g.EleArea;
        sheetArea += g.RawLength * g.RawWidth * g.RawCount;
        sheets += g.RawCount;
        for (const TRectEle& e : g.EleList)
            cut[e.XH] += g.RawCount;
    }
    if (!Near(result.eleTotalArea, partArea) || !Near(result.rawUseArea, sheetArea))
        errors << QStringLiteral("areas %1 / %2, patterns give %3 / %4")
                      .arg(result.eleTotalArea)
                      .arg(result.rawUseArea)
                      .arg(partArea)
                      .arg(sheetArea);
    if (result.RawUseCount != sheets)
        errors << QStringLiteral("%1 sheets used, patterns give %2").arg(result.RawUseCount).arg(sheets);
    // Utilisation is part area over sheet area, capped at 1 and 0 without sheet area: 2.4 over 3
    // gives 0.8.
    if (!Near(result.UltiRate, sheetArea == 0 ? 0 : std::min(1.0, partArea / sheetArea)))
        errors << QStringLiteral("utilisation %1 does not match").arg(result.UltiRate);
    int sheetsBySize = 0;
    for (const TUseRaw& u : result.UseRawArr)
        sheetsBySize += u.Count;
    if (sheetsBySize != sheets)
        errors << QStringLiteral("sheets by size add up to %1, not %2").arg(sheetsBySize).arg(sheets);
    if (result.EleCutArr.size() != schame.size())
        errors << QStringLiteral("%1 part lists for %2 patterns")
                      .arg(result.EleCutArr.size())
                      .arg(schame.size());
    // A part missing from NoCutArr counts as 0 uncut, since the map's operator[] inserts zero; for
    // a repeated XH the last entry wins.
    std::map<int, qint64> uncut;
    for (const TEleCut& e : result.NoCutArr)
        uncut[e.XH] = e.count;
    for (const TD2REle& part : eles) {
        const qint64 left = part.Count - cut[part.XH];
        if (left != uncut[part.XH])
            errors << QStringLiteral("part %1: %2 uncut listed, %3 left")
                          .arg(part.XH)
                          .arg(uncut[part.XH])
                          .arg(left);
    }
    return errors;
}

QStringList CheckSawPlan(const TD2RGene& gene, const TD2RPrm& prm, const TCuttingPlan& plan)
{
    QStringList errors;
    // Without a guillotine plan nothing else is checked; the only text is the plan's error.
    if (!plan.IsGuillotine())
        return {QStringLiteral("no plan: %1").arg(plan.error)};
    const TEdge& e = prm.Edg;
    const double t = prm.wucha;
    // A cut crosses a rectangle when its band from at to the kerf's end overlaps the rectangle
    // across the cut, and its from–to span overlaps it along the cut, beyond Eps. A vertical cut
    // at 500 with kerf 4 misses a leftover at px 504 but crosses one at px 502.
    const auto crosses = [&](const TPlanCut& cut, const TRectR& r) {
        const double kerfEnd = cut.at + (cut.stage == 0 ? 0 : cut.kerf) + Eps; // a trim's kerf is in the trim
        const double lo = cut.vertical ? r.px : r.py;
        const double hi = lo + (cut.vertical ? r.Length : r.Width);
        const double spanLo = cut.vertical ? r.py : r.px;
        const double spanHi = spanLo + (cut.vertical ? r.Width : r.Length);
        return cut.at < hi - Eps && kerfEnd > lo + Eps && cut.from < spanHi - Eps && cut.to > spanLo + Eps;
    };
    QList<std::pair<double, double>> listed;
    for (qsizetype i = 0; i < gene.RectArr.size(); ++i) {
        const TRectR& r = gene.RectArr[i];
        const QString name =
            QStringLiteral("offcut %1×%2 at (%3, %4)").arg(r.Length).arg(r.Width).arg(r.px).arg(r.py);
        listed.append({r.Length, r.Width});
        // Unlike in CheckPattern, leftovers here must lie within the margins with no tolerance,
        // and both sizes must be positive.
        if (r.px < e.Left - Eps || r.py < e.Top - Eps || r.px + r.Length > gene.RawLength - e.Right + Eps ||
            r.py + r.Width > gene.RawWidth - e.Bottom + Eps || !(r.Length > 0) || !(r.Width > 0))
            errors << name + QStringLiteral(": outside the usable sheet");
        for (const TPlanCut& cut : plan.cuts) {
            if (crosses(cut, r))
                errors << name + QStringLiteral(": crossed by cut %1").arg(cut.number);
        }
        // A leftover may overlap a part by up to the tolerance on an axis; it covers the part only
        // when the overlap exceeds that on both axes.
        for (const TRectEle& p : gene.EleList) {
            if (p.px + p.Length > r.px + t + Eps && r.px + r.Length > p.px + t + Eps &&
                p.py + p.Width > r.py + t + Eps && r.py + r.Width > p.py + t + Eps)
                errors << name + QStringLiteral(": covers part %1").arg(p.XH);
        }
        for (qsizetype j = 0; j < i; ++j) {
            const TRectR& o = gene.RectArr[j];
            if (o.px + o.Length > r.px + Eps && r.px + r.Length > o.px + Eps && o.py + o.Width > r.py + Eps &&
                r.py + r.Width > o.py + Eps)
                errors << name + QStringLiteral(": overlaps offcut %1").arg(j + 1);
        }
    }
    // the offcuts the plan's texts name are the ones listed
    QList<std::pair<double, double>> named;
    // Compiled once for all calls; it picks every length×width pair after the marker word in the
    // cut texts, with a dot as decimal point.
    static const QRegularExpression offcut(QStringLiteral("余料 ([0-9.]+)×([0-9.]+)"));
    for (const TPlanCut& cut : plan.cuts) {
        for (auto m = offcut.globalMatch(cut.result); m.hasNext();) {
            const QRegularExpressionMatch match = m.next();
            const double l = match.captured(1).toDouble();
            const double w = match.captured(2).toDouble();
            if (l > 0 && w > 0)
                named.append({l, w});
        }
    }
    // Takes the list by value, rounds both sizes to thousandths and sorts, so the lists compare as
    // multisets regardless of order: 500.0004×300 matches 500×300.
    const auto rounded = [](QList<std::pair<double, double>> sizes) {
        for (auto& [l, w] : sizes) {
            l = std::round(l * 1000) / 1000;
            w = std::round(w * 1000) / 1000;
        }
        std::sort(sizes.begin(), sizes.end());
        return sizes;
    };
    if (rounded(named) != rounded(listed))
        errors << QStringLiteral("the plan names %1 offcuts, the list holds %2")
                      .arg(named.size())
                      .arg(listed.size());
    return errors;
}
