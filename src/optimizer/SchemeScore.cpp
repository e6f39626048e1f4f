#include "optimizer/SchemeScore.h"

TSchemeScore ScoreOf(const TD2RSchame& schame)
{
    double sheetArea = 0;
    double partArea = 0;
    TSchemeScore score;
    score.patterns = static_cast<int>(schame.size()) - 1;
    score.price = 0;
    for (const TD2RGene& gene : schame) {
        sheetArea += gene.RawLength * gene.RawWidth * gene.RawCount;
        score.price += gene.RawPrice * gene.RawLength * gene.RawWidth * gene.RawCount / 1000000;
        partArea += gene.RawCount * gene.EleArea;
        score.maxBins += gene.maxBin;
    }
    score.uti = partArea / sheetArea;
    return score;
}

bool IsBetter(const TSchemeScore& c, const TSchemeScore& best, TD2RPriority priority)
{
    switch (priority) {
    case TD2RPriority::Uti:
        return c.uti > best.uti || (c.uti == best.uti && c.patterns < best.patterns) ||
               (c.uti == best.uti && c.maxBins > best.maxBins);
    case TD2RPriority::Cut:
        return c.patterns < best.patterns;
    case TD2RPriority::Price:
        return c.price < best.price || (c.price == best.price && c.uti > best.uti);
    }
    return false;
}

qint64 SheetsOf(const TD2RSchame& schame)
{
    qint64 sheets = 0;
    for (const TD2RGene& gene : schame)
        sheets += gene.RawCount;
    return sheets;
}
