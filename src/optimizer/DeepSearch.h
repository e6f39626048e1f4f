#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "optimizer/SchemeBound.h"
#include "optimizer/SchemeScore.h"
#include "optimizer/UnitD2Rect.h"

// How long the deep search runs: a number of schemes to build (the same result on any
// number of threads), else seconds of wall time.
struct TDeepBudget
{
    double seconds = 0;
    std::int64_t iterations = 0; // wins when above 0

    bool IsSet() const { return seconds > 0 || iterations > 0; }
};

struct TDeepProgress
{
    double elapsed = 0;  // seconds
    double fraction = 0; // of the budget used, 0 to 1
    std::int64_t iterations = 0;
    TSchemeScore best;
    qint64 sheets = 0;
};

// A deeper search for schemes that save sheets. It first solves the cutting-stock LP by
// column generation (ColumnGeneration.h), rounds its patterns down and dives: the LP of
// what is left, rounded again, and so on. Then it builds schemes, every other one
// completing the genes of a level of that dive (drawn at random: the full dive is not
// always the best start) and the rest from nothing, sheet by sheet: for each sheet a few
// part orders are packed on every sheet row that may be used now (preferred rows first, as
// the built-in search does) and the pattern of the highest part value per sheet area is
// kept, then cut on as many sheets as its parts and stock allow. After every scheme the
// value of each part moves towards its area over the utilisation of the sheets it landed
// on (sequential value correction), so parts that leave waste around them are packed
// earlier in the next schemes. Patterns come from the built-in search's sheet packer or
// from the strip and guillotine knapsacks, so they obey the same rules (guillotine cuts,
// kerf, trims, grain, layout style, first cut; the tolerance as the packer applies it, the
// knapsacks placing parts whole).
//
// It knows a floor under every scheme of the job (SchemeBound.h), by area at first and
// after the LP by the LP's values too, and a floor under the schemes that use every
// preferred sheet; under the utilisation priority a scheme that meets the floor that holds
// for it ends the search, as no scheme can use less.
//
// Schemes are built in rounds of a fixed size on all threads, each from its own random
// stream, and judged in order, so a seed and a number of iterations give the same scheme
// on any number of threads.
class TDeepSearch
{
public:
    static constexpr int RoundSize = 8;      // schemes built from the same values
    static constexpr int OrdersPerSheet = 6; // part orders tried on each row for a sheet
    static constexpr int LpRounds = 400;     // of column generation, at most

    // raws: the optimizer's area-sorted sheet list (genes' RawIndex refers to it); eles
    // the usable part list (genes' eIndex refers to it).
    TDeepSearch(const TD2RRawArr& raws, const TD2REleArr& eles, const TD2RPrm& prm, std::uint64_t seed);

    // The best of `start` and every scheme built within the budget under the priority's
    // rule (`start` unless one wins). Stops early when `stop` is set, and under the
    // utilisation priority when the best scheme meets the bound.
    TD2RSchame Improve(const TD2RSchame& start, const TDeepBudget& budget, int threads,
                       const std::atomic<bool>& stop,
                       const std::function<void(const TDeepProgress&)>& progress);

    std::int64_t Iterations() const { return iterations; }
    // The floors the last search knew: the LP's when its column generation finished in
    // time, else the area's.
    const TSchemeFloors& Floors() const { return floors; }

private:
    class TBuilder;

    void Correct(const TD2RSchame& schame);

    const TD2RRawArr& raws;
    const TD2REleArr& eles;
    const TD2RPrm& prm;
    const std::uint64_t seed;
    std::vector<double> values; // per part, for a piece
    std::int64_t iterations = 0;
    TSchemeFloors floors;
};
