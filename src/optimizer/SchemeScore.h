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
};

// The score of a scheme that places something.
TSchemeScore ScoreOf(const TD2RSchame& schame);

// Whether `candidate` wins over `best` under the user's priority: utilisation (then fewer
// patterns or larger offcuts), fewest patterns, or lowest price (then utilisation).
bool IsBetter(const TSchemeScore& candidate, const TSchemeScore& best, TD2RPriority priority);

// Sheets a scheme cuts, over all its patterns.
qint64 SheetsOf(const TD2RSchame& schame);
