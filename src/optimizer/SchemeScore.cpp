/*
 * Turns a scheme into the figures the search compares, and decides which of two scores wins under
 * the user's priority.
 */
#include "optimizer/SchemeScore.h"

#include <algorithm>

TSchemeScore ScoreOf(const TD2RSchame& schame)
{
    double sheetArea = 0;
    double partArea = 0;
    TSchemeScore score;
    // A single pattern scores 0, matching the count-less-one form of NoSchemeYet.
    score.patterns = static_cast<int>(schame.size()) - 1;
    score.price = 0;
    for (const TD2RGene& gene : schame) {
        sheetArea += gene.RawLength * gene.RawWidth * gene.RawCount;
        // Lengths are in mm, so dividing by 10^6 turns the sheet area into square metres for a
        // price per m².
        score.price += gene.RawPrice * gene.RawLength * gene.RawWidth * gene.RawCount / 1000000;
        partArea += gene.RawCount * gene.EleArea;
        score.maxBins += gene.maxBin;
    }
    score.uti = partArea / sheetArea;
    return score;
}

TSchemeScore ScoreOf(const TD2RSchame& schame, const TD2RPrm& prm)
{
    TSchemeScore score = ScoreOf(schame);
    // Offcut figures are filled only when KeepOffcuts is exactly 1; otherwise they stay 0.
    if (prm.KeepOffcuts != 1)
        return score;
    for (const TD2RGene& gene : schame) {
        for (const TRectR& r : gene.RectArr) {
            if (!IsReusableOffcut(r, prm.Bin))
                continue;
            const double area = r.Length * r.Width;
            score.largestOffcut = std::max(score.largestOffcut, area);
            // Squaring favours one large offcut: two of 100 give 20000, while one of 200 gives
            // 40000. Each sheet of the pattern counts.
            score.offcutSquares += gene.RawCount * area * area;
        }
    }
    return score;
}

bool IsBetter(const TSchemeScore& c, const TSchemeScore& best, TD2RPriority priority, bool keepOffcuts)
{
    if (keepOffcuts) {
        // equal under the priority: the same utilisation, patterns or price
        const bool more = c.largestOffcut > best.largestOffcut ||
                          (c.largestOffcut == best.largestOffcut && c.offcutSquares > best.offcutSquares);
        const bool same = c.largestOffcut == best.largestOffcut && c.offcutSquares == best.offcutSquares;
        switch (priority) {
        case TD2RPriority::Uti:
            return c.uti > best.uti ||
                   (c.uti == best.uti &&
                    (more || (same && (c.patterns < best.patterns || c.maxBins > best.maxBins))));
        case TD2RPriority::Cut:
            // Under Cut, offcuts only break a tie in patterns; utilisation and price are not
            // consulted.
            return c.patterns < best.patterns || (c.patterns == best.patterns && more);
        case TD2RPriority::Price:
            return c.price < best.price || (c.price == best.price && (more || (same && c.uti > best.uti)));
        }
    }
    switch (priority) {
    case TD2RPriority::Uti:
        // Without offcuts, a tie in utilisation is won by fewer patterns or by a larger maxBins;
        // either one alone is enough.
        return c.uti > best.uti || (c.uti == best.uti && c.patterns < best.patterns) ||
               (c.uti == best.uti && c.maxBins > best.maxBins);
    case TD2RPriority::Cut:
        return c.patterns < best.patterns;
    case TD2RPriority::Price:
        return c.price < best.price || (c.price == best.price && c.uti > best.uti);
    }
    // Reached only for a priority outside the three cases.
    return false;
}

qint64 SheetsOf(const TD2RSchame& schame)
{
    qint64 sheets = 0;
    for (const TD2RGene& gene : schame)
        sheets += gene.RawCount;
    return sheets;
}
