#pragma once

#include "optimizer/UnitD2Rect.h"

// What the search compares schemes by: utilisation, patterns, the largest offcuts and the
// price of the sheets.
struct TSchemeScore
{
    // Worse than any scheme: the first one of a run is always taken.
    static constexpr int NoSchemeYet = 9999999; // patterns less one
    static constexpr double NoPriceYet = 99999999.0;

    double uti = 0;             // part area over sheet area
    int patterns = NoSchemeYet; // patterns less one
    double maxBins = 0;         // the largest offcut of every pattern, summed
    double price = NoPriceYet;  // of the sheets used
    double largestOffcut = 0;   // the largest reusable offcut (余料集中)
    double offcutSquares = 0;   // the reusable offcuts' areas squared, over all sheets (余料集中)
};

// The score of a scheme that places something; with prm.KeepOffcuts its offcutSquares too.
TSchemeScore ScoreOf(const TD2RSchame& schame);
TSchemeScore ScoreOf(const TD2RSchame& schame, const TD2RPrm& prm);

// Whether `candidate` wins over `best` under the user's priority: utilisation (then fewer
// patterns or larger offcuts), fewest patterns, or lowest price (then utilisation). With
// `keepOffcuts`, of schemes equal under the priority (the same utilisation, patterns or
// price) the one with the larger largest reusable offcut, then the one whose reusable
// offcuts' squared areas sum higher (one large offcut beats several small ones of the same
// total), then as without.
bool IsBetter(const TSchemeScore& candidate, const TSchemeScore& best, TD2RPriority priority,
              bool keepOffcuts = false);

// Sheets a scheme cuts, over all its patterns.
qint64 SheetsOf(const TD2RSchame& schame);
