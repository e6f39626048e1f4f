#pragma once

#include <array>
#include <optional>

#include <QList>
#include <QString>

#include "optimizer/UnitD2Rect.h"

// Edge work on a part's sides: glass ground or polished (磨边), board edge-banded (封边).

// A kind of edge work, numbered 1-9 as its table numbers it.
struct TEdgeType
{
    int number = 0;
    QString name;          // "直边磨边", "1 mm PVC 封边"
    double thickness = 0;  // mm the tape adds to a side (0 for grinding)
    double overlength = 0; // mm of tape beyond each side's length
    double pricePerM = 0;

    bool operator==(const TEdgeType&) const = default;
};
using TEdgeTypes = QList<TEdgeType>;

constexpr int MaxEdgeTypes = 9;

// The type on each of a part's four sides, in the order length side 1, length side 2, width
// side 1, width side 2 (the length sides run along the part's length as entered); 0 none.
// Written as four digits: "1100" both long sides with type 1, "1120" type 2 on a short side
// as well.
struct TEdgeCode
{
    std::array<int, 4> sides{};

    bool Any() const;
    QString Text() const; // empty when no side has edge work
    bool operator==(const TEdgeCode&) const = default;
};

// The type of a number in `types`, or none.
const TEdgeType* FindEdgeType(const TEdgeTypes& types, int number);

// Whether any part row has edge work.
bool UsesEdgeWork(const TD2REleArr& parts);

// A cell or field as typed: empty (no edge work) or four digits 0-9; blanks around it do
// not count. Otherwise nothing, and why.
std::optional<TEdgeCode> ParseEdgeCode(const QString& text, QString* reason = nullptr);

// A turnable part keeps its long side as its length: one entered the other way round is
// turned, its edge work with it.
void KeepLongSideAsLength(TD2REle& part);

// The types the parts name, in number order: what a project file keeps.
TEdgeTypes NamedEdgeTypes(const TD2REleArr& parts, const TEdgeTypes& types);

// `first`'s types, then those of `second` with other numbers: a job's own over the database's.
TEdgeTypes MergedEdgeTypes(const TEdgeTypes& first, const TEdgeTypes& second);

// The first type number a code names that `types` does not hold, or 0.
int MissingEdgeType(const TEdgeCode& code, const TEdgeTypes& types);

// What a code means, side by side: "长边1：直边磨边  长边2：直边磨边  宽边1：斜边"; a type no table
// holds is named by its number; a code that is none, why; nothing for no edge work.
QString DescribeEdgeCode(const QString& code, const TEdgeTypes& types);

// The length of edge work on one piece of a part, per type number (index 1-9), in mm: each
// side with a type, its finished length plus the type's overlength.
std::array<double, MaxEdgeTypes + 1> EdgeLengthsOfPiece(const TD2REle& part, const TEdgeTypes& types);
