/*
 * Totals edge-banding length per edge type over a scheme: PiecesCut counts pieces per part number,
 * and EdgeTotals multiplies each part's per-piece edge lengths by that count, then converts
 * millimetres to metres.
 */
#include "results/EdgeTotals.h"

#include <QHash>

QHash<int, qint64> PiecesCut(const TD2RSchame& schame)
{
    QHash<int, qint64> pieces;
    for (const TD2RGene& gene : schame) {
        // Each placement in a pattern counts once per sheet cut with it (RawCount).
        for (const TRectEle& e : gene.EleList)
            pieces[e.XH] += gene.RawCount;
    }
    return pieces;
}

QList<TEdgeTotal> EdgeTotals(const TD2RSchame& schame, const TD2REleArr& eles, const TEdgeTypes& types)
{
    // Indexed by type number 1 to MaxEdgeTypes; slot 0 is never used.
    std::array<double, MaxEdgeTypes + 1> millimetres{};
    const QHash<int, qint64> pieces = PiecesCut(schame);
    for (const TD2REle& part : eles) {
        const qint64 cut = pieces.value(part.XH);
        // Parts the scheme never cuts, or that have no edge work, add nothing.
        if (cut == 0 || part.Edges.isEmpty())
            continue;
        const std::array<double, MaxEdgeTypes + 1> perPiece = EdgeLengthsOfPiece(part, types);
        for (int type = 1; type <= MaxEdgeTypes; ++type)
            millimetres[type] += cut * perPiece[type];
    }
    QList<TEdgeTotal> totals;
    for (int type = 1; type <= MaxEdgeTypes; ++type) {
        if (millimetres[type] == 0)
            continue;
        const TEdgeType* known = FindEdgeType(types, type);
        TEdgeTotal total;
        // A type the table does not hold keeps its number but has an empty name and a zero price.
        total.type = known ? *known : TEdgeType{type, QString(), 0, 0, 0};
        total.metres = millimetres[type] / 1000;
        totals.append(total);
    }
    return totals;
}
