#pragma once

#include <vector>

#include "optimizer/UnitD2Rect.h"

// Short ways to write jobs in tests.
inline TD2REle Part(double length, double width, int count, int rotation = 1, int xh = 1,
                    const QString& name = QString())
{
    TD2REle e;
    e.XH = xh;
    e.Name1 = name.isEmpty() ? QStringLiteral("P%1").arg(xh) : name;
    e.Demo1 = QStringLiteral("d1-%1").arg(xh);
    e.Demo2 = QStringLiteral("d2-%1").arg(xh);
    e.Demo3 = QStringLiteral("d3-%1").arg(xh);
    e.Length = length;
    e.Width = width;
    e.Count = count;
    e.Rotation = rotation;
    return e;
}

inline TD2RRaw Sheet(double length, double width, int count, int prio = 0, int xh = 1,
                     const QString& name = QStringLiteral("板材"), double price = 0)
{
    TD2RRaw r;
    r.XH = xh;
    r.Name = name;
    r.Length = length;
    r.Width = width;
    r.Count = count;
    r.Prio = prio;
    r.Price = price;
    return r;
}

// A scheme of `genes` patterns on 1000 × 1000 sheets, each holding one part and
// `eleArea` mm² of parts, with the given largest leftover and price; named by its figures.
inline TD2RSchame ScoredScheme(int genes, double eleArea, double maxBin = 0, double price = 0)
{
    TD2RSchame schame;
    for (int i = 0; i < genes; ++i) {
        TD2RGene g;
        g.RawLength = 1000;
        g.RawWidth = 1000;
        g.RawCount = 1;
        g.RawPrice = price;
        g.EleArea = eleArea;
        g.maxBin = maxBin;
        g.RawName = QStringLiteral("%1 genes, %2 used, %3 bin, %4 price")
                        .arg(genes)
                        .arg(eleArea)
                        .arg(maxBin)
                        .arg(price);
        g.EleList.append(TRectEle{0, 1, QStringLiteral("P"), {}, {}, {}, 0, 0, 100, 100});
        schame.append(g);
    }
    return schame;
}

// Numbers the rows 1, 2, 3 ... as the business layer does.
template <typename List> List Numbered(List rows)
{
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i].XH = static_cast<int>(i + 1);
    return rows;
}

inline std::vector<int> CountsOf(const TD2REleArr& parts)
{
    std::vector<int> counts;
    for (const TD2REle& p : parts)
        counts.push_back(p.Count);
    return counts;
}

inline IntArr AllIndexes(qsizetype count)
{
    IntArr all;
    for (int i = 0; i < count; ++i)
        all.append(i);
    return all;
}
