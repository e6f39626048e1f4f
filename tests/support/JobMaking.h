#pragma once

#include <vector>

#include "optimizer/CutTree.h"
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

inline TRectEle Placed(int xh, const QString& name, double px, double py, double length, double width)
{
    return TRectEle{
        xh - 1, xh,     name, QStringLiteral("d1-%1").arg(xh), QString(), QStringLiteral("备注三"), px,
        py,     length, width};
}

// Three parts, numbered 1 to 3: 侧板 300 × 200 (2), 背板 800 × 450 (2), 门板 400.5 × 300 (9).
inline TD2REleArr FourLayoutParts()
{
    TD2REleArr parts{Part(300, 200, 2, 1, 1, QStringLiteral("侧板")),
                     Part(800, 450, 2, 1, 2, QStringLiteral("背板")),
                     Part(400.5, 300, 9, 1, 3, QStringLiteral("门板"))};
    for (TD2REle& p : parts) {
        p.Demo1 = QStringLiteral("d1-%1").arg(p.XH);
        p.Demo2.clear();
        p.Demo3 = QStringLiteral("备注三");
    }
    return parts;
}

// A layout of the parts on `sheets` sheets of 1000 × 500, its offcuts what a saw without
// kerf or trims frees.
inline TD2RGene SheetLayout(int sheets, const TD2REleLay& parts, const QString& name = QStringLiteral("白板"),
                            const QString& dbid = QStringLiteral("-1"))
{
    TD2RGene g;
    g.RawName = name;
    g.RawDbID = dbid;
    g.RawLength = 1000;
    g.RawWidth = 500;
    g.RawCount = sheets;
    g.EleList = parts;
    for (const TRectEle& e : parts)
        g.EleArea += e.Length * e.Width;
    SetSawOffcuts(g, TD2RPrm());
    return g;
}

// Four layouts on 1000 × 500 sheets, the parts of FourLayoutParts all cut: 门板 twice on 4
// sheets; 门板 and 侧板 on 1; 背板 on 2 (an offcut of 200 × 500 beside it); 侧板 on 1 sheet.
inline TD2RSchame FourLayouts()
{
    return {SheetLayout(4, {Placed(3, QStringLiteral("门板"), 0, 0, 400.5, 300),
                            Placed(3, QStringLiteral("门板"), 400.5, 0, 400.5, 300)}),
            SheetLayout(1, {Placed(3, QStringLiteral("门板"), 0, 0, 400.5, 300),
                            Placed(1, QStringLiteral("侧板"), 400.5, 0, 300, 200)}),
            SheetLayout(2, {Placed(2, QStringLiteral("背板"), 0, 0, 800, 450)}),
            SheetLayout(1, {Placed(1, QStringLiteral("侧板"), 0, 0, 300, 200)})};
}

// One sheet of length × width with parts at the given places, numbered from 1.
inline TD2RGene PatternOf(double length, double width, const QList<TRectR>& parts)
{
    TD2RGene g;
    g.RawLength = length;
    g.RawWidth = width;
    g.RawCount = 1;
    int xh = 0;
    for (const TRectR& p : parts) {
        g.EleList.append(TRectEle{xh, xh + 1, {}, {}, {}, {}, p.px, p.py, p.Length, p.Width});
        ++xh;
    }
    return g;
}

// The saw's parameters: kerf and trims.
inline TD2RPrm SawParams(double kerf, TEdge trims = {})
{
    TD2RPrm prm;
    prm.BladeWidth = kerf;
    prm.Edg = trims;
    return prm;
}
