#pragma once

#include <cstdint>
#include <functional>

#include "optimizer/UnitD2Rect.h"

// One build of a pass: the parts in the order it packs them and the seed of its random
// stream.
struct TBuildTask
{
    TD2REleArr order;
    std::uint64_t seed = 0;
};

// The machine's cores, at least one.
int AvailableCores();
// The most threads a run takes: a few per core.
int MaxThreads();

// Runs builds 0 to count - 1 on `threads` threads, the calling one among them (each with
// its own scheme builder), and hands every scheme to `judge` on the calling thread in
// build order, so whatever judge does happens exactly as if the builds had run one after
// another. makeTask(i) is called in build order, one at a time. Builds run at most eight per
// thread ahead of the judge, so few schemes wait at a time. The run ends when judge
// returns false; builds under way finish first. Its memory does not grow with `count`. An
// exception of a build or of judge ends it once every builder has stopped, and goes on to
// the caller.
void RunBuilds(const TD2RRawArr& raws, const TD2RPrm& prm, int threads, qint64 count,
               const std::function<TBuildTask(qint64)>& makeTask,
               const std::function<bool(qint64 build, const TD2RSchame&)>& judge);
