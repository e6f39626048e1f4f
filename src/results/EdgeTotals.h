#pragma once

#include <QHash>
#include <QList>

#include "optimizer/EdgeWork.h"

// The edge work a scheme's cut pieces carry, per type.
struct TEdgeTotal
{
    TEdgeType type;    // a number no table holds has no name and no price
    double metres = 0; // overlength included

    double Price() const { return metres * type.pricePerM; }
};

// One total per type the cut pieces name, in number order; none when no part has edge work.
QList<TEdgeTotal> EdgeTotals(const TD2RSchame& schame, const TD2REleArr& eles, const TEdgeTypes& types);

// How many pieces of each part row (by XH) the scheme cuts.
QHash<int, qint64> PiecesCut(const TD2RSchame& schame);
