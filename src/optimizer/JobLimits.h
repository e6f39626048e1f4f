#pragma once

#include <algorithm>

#include "optimizer/UnitD2Rect.h"

// Bounds of what a job may ask for. The settings, the command line and the readers of job
// and project files refuse anything beyond them with a message; values already stored are
// brought inside them.
namespace JobLimits {

inline constexpr double MaxSize = 100000; // mm: a side of a sheet or a part, a trim, an offcut
inline constexpr int MaxCount = 2000000000;
inline constexpr double MaxPrice = 1e9;        // per square metre
inline constexpr double MaxKerf = 20;          // mm
inline constexpr double MaxEdgeThickness = 20; // mm of edge tape on a side
// The tolerance is measuring slack: a turnable part may overhang its space by that much.
inline constexpr int MaxTolerance = 10; // mm
inline constexpr int MaxDeepSeconds = 3600;

// What one pass of the search gets through in about a minute on an ordinary computer (two
// cores, 2026); a larger job is refused before its calculation starts. The time of a pass
// grows with the part rows times the pieces, its memory with the pieces.
inline constexpr qint64 MaxPartRows = 10000;
inline constexpr qint64 MaxPieces = 1000000;
inline constexpr qint64 MaxRowsTimesPieces = 100000000;

struct TJobSize
{
    qint64 rows = 0; // part rows with something to cut
    qint64 pieces = 0;

    bool FitsOnePass() const
    {
        return rows <= MaxPartRows && pieces <= MaxPieces && rows * pieces <= MaxRowsTimesPieces;
    }
};

inline TJobSize SizeOf(const TD2REleArr& eles)
{
    TJobSize size;
    for (const TD2REle& e : eles) {
        if (e.Count > 0 && e.Length > 0 && e.Width > 0) {
            ++size.rows;
            size.pieces += e.Count;
        }
    }
    return size;
}

// Trims that leave some of a sheet to cut from.
inline bool TrimsLeaveSheet(const TEdge& e, double length, double width)
{
    return e.Left + e.Right < length && e.Top + e.Bottom < width;
}

} // namespace JobLimits
