#pragma once

#include <functional>
#include <vector>

#include "optimizer/UnitD2Rect.h"

// A floor under the sheets and the sheet area of every scheme that cuts all of a job's
// pieces: by area alone, or from the cutting-stock LP of the deep search.
struct TSchemeBound
{
    static constexpr int GridCells = 480;

    enum class TSource {
        None,
        Area,   // the parts' area against the sheets'
        Pieces, // the pieces' areas, or the large pieces, against what a sheet can hold
        Lp,     // the LP's values of the pieces against what a sheet can hold of them
    };

    TSource source = TSource::None;
    qint64 sheets = 0;
    double area = 0;       // mm²
    qint64 pieces = 0;     // that fit a sheet, all of which a scheme must cut to be held to the bound
    qint64 uncuttable = 0; // pieces that fit no sheet in stock: the bound leaves them out

    bool IsSet() const { return source != TSource::None; }
};

// The floors of a job: under every scheme, and under the schemes that use every preferred
// sheet (as the built-in search's rule has them do), which may lie higher.
struct TSchemeFloors
{
    TSchemeBound all;
    TSchemeBound preferredUsed;
};

// Whether the part fits the sheet within its trims, turned if it may be, its sizes less
// `tolerance`.
bool PartFitsSheet(const TD2REle& e, const TD2RRaw& r, const TEdge& edges, int tolerance);

// The job's parts with the counts of those that fit no sheet in stock (within its trims,
// turned if it may be, its sizes less the tolerance) set to 0; `uncuttable` counts their
// pieces. Every floor is over the pieces a scheme can cut.
TD2REleArr CuttablePieces(const TD2RRawArr& raws, const TD2REleArr& eles, const TD2RPrm& prm,
                          qint64* uncuttable = nullptr);

// The cuttable parts' area (each side less the tolerance) over the largest usable sheet area
// (trims taken off), rounded up; the sheet area no less than that area over the best ratio
// of usable to whole sheet.
TSchemeBound AreaBound(const TD2RRawArr& raws, const TD2REleArr& eles, const TD2RPrm& prm);

// The most any guillotine pattern of one sheet can hold of `values` (per part index, for a
// piece), by the recursive knapsack of guillotine cuts with any number of each piece: in
// whole millimetres, pieces rounded down less the tolerance, when the table is small
// enough; else on a grid of at most GridCells a side, pieces rounded down and the sheet's
// usable size (kerf added) kept, so every real pattern has its like on the grid, less the
// tolerance. 0 when nothing fits; -1 when the smallest piece is below the grid's step or
// `stopped` said so.
double PatternValueCeiling(const TD2RRaw& sheet, const TD2REleArr& eles, const std::vector<double>& values,
                           const TD2RPrm& prm, const std::function<bool()>& stopped = {});

// The floor weak duality gives for any values of the pieces: a scheme holds all pieces'
// value, and a sheet holds at most its pattern ceiling, so the sheets are at least the
// total over the largest ceiling, and the area at least the total times the least area a
// sheet takes for a unit of value. Unset when a piece fits no sheet or a ceiling cannot
// be had, or when `stopped` says so before every sheet's ceiling is known.
TSchemeBound ValueBound(const TD2RRawArr& raws, const TD2REleArr& eles, const std::vector<double>& values,
                        const TD2RPrm& prm, TSchemeBound::TSource source,
                        const std::function<bool()>& stopped);

// The least cost of every sheet a scheme uses, by Lagrange: the pieces' values sum to
// `total`; a sheet of row r costs costs[r] and holds at most ceilings[r] of value, and
// stocks[r] sheets of it are there, any number when negative. The values are scaled down
// first until no sheet of open stock holds more than it costs.
double LeastCost(double total, const std::vector<double>& costs, const std::vector<double>& ceilings,
                 const std::vector<qint64>& stocks);

// The floor of the schemes that use every preferred sheet, when the preferred rows cannot
// hold every piece that fits them (so a scheme that uses them first uses them all): the
// normal sheets' area is at least the least cost by Lagrange with `values` (preferred
// sheets costing PreferredSheetCost of their area) less what the preferred sheets cost;
// normal sheets of one size are whole sheets. Unset when it does not apply, or as
// ValueBound.
TSchemeBound PreferredBound(const TD2RRawArr& raws, const TD2REleArr& eles, const std::vector<double>& values,
                            const TD2RPrm& prm, const std::function<bool()>& stopped);

// The highest floors of the area's and of the value bounds by the pieces' areas, by the
// pieces too large to share the largest sheet, and by each set of the LP's values (per
// part index; an empty set is passed over), the area no less than the sheets times the
// smallest sheet; and of those with the preferred rows' bound by `preferredValues` for the
// schemes that use every preferred sheet. A knapsack of a sheet takes up to some 0.3 s;
// when `stopped` says so, the floors found so far.
TSchemeFloors BestBound(const TD2RRawArr& raws, const TD2REleArr& eles,
                        const std::vector<std::vector<double>>& lpValues,
                        const std::vector<double>& preferredValues, const TD2RPrm& prm,
                        const std::function<bool()>& stopped);

// Whether the scheme cuts every sheet of the preferred rows (raws: the list its genes'
// RawIndex refers to).
bool UsesEveryPreferredSheet(const TD2RSchame& schame, const TD2RRawArr& raws);

// The floor that holds for the scheme.
TSchemeBound FloorOf(const TSchemeFloors& floors, const TD2RSchame& schame, const TD2RRawArr& raws);

// The higher of two floors on each count, named after the one of the higher area.
TSchemeBound Higher(const TSchemeBound& a, const TSchemeBound& b);

// The scheme's sheet area, mm².
double SheetAreaOf(const TD2RSchame& schame);

// Whether the scheme cuts every piece of the bound's job: only then is it held to it.
bool CutsEveryPiece(const TD2RSchame& schame, const TSchemeBound& bound);

// How far the scheme's sheet area lies above the bound's, in percent of the bound's.
double GapPercent(const TD2RSchame& schame, const TSchemeBound& bound);

// Whether the scheme cuts every piece on no more sheet area than the bound allows: no
// scheme can use less.
bool MeetsBound(const TD2RSchame& schame, const TSchemeBound& bound);
