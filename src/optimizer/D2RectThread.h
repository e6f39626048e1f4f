#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include <QHash>
#include <QThread>

#include "optimizer/DeepSearch.h"
#include "optimizer/ParallelBuilds.h"
#include "optimizer/RunProgress.h"
#include "optimizer/SchemeBuilder.h"
#include "optimizer/SchemeScore.h"
#include "optimizer/UnitD2Rect.h"
#include "platform/RandomPick.h"

// The optimizer: searches OptTime passes of thirty random schemes on its own copies of
// the job, keeps the best by the chosen priority and finishes it. It publishes its
// progress in Progress() and never waits for a reader; IsEnd stops it. Run on its own
// thread (start), its end is QThread::finished, after which BestSchame or Error() holds
// what it came to. The builds of a pass run on all cores; each draws from its own random
// stream of the run's seed, and they are judged in build order, so a seed gives the same
// scheme on any number of cores.
//
// A job of several materials runs as one such run per material (MaterialGroups.h) on the
// same seed, one after another, each on all cores; the scheme kept joins theirs, so it is
// what each material's job alone comes to. A material the stop came before gets the scheme
// of its first build.
class TD2Rect : public QThread
{
public:
    static constexpr int BuildsPerPass = 30;
    static constexpr int NoSchemeYet = TSchemeScore::NoSchemeYet;
    static constexpr double NoPriceYet = TSchemeScore::NoPriceYet;

    // Copies the lists (rows with nothing to cut count as empty) and sorts the sheets by
    // area. seed: the run's random seed; by default taken from the clock.
    TD2Rect(const TD2RRawArr& _rawList, const TD2REleArr& _eleList, const TD2RPrm& _prm,
            std::uint64_t seed = ClockSeed());
    ~TD2Rect() override;

    // RunSearch on the calling thread; whatever it throws ends the run as its error.
    void Execute();
    // Why the run failed; empty when it did not.
    QString Error() const { return error; }

    TRunProgress& Progress() { return progress; }
    const TRunProgress& Progress() const { return progress; }

    std::uint64_t Seed() const { return seed; }
    // The passes the progress counts: the job's, once per material.
    int PassCount() const;
    // Threads the builds run on; one runs them on the search's own thread.
    void SetThreads(int count) { threads = std::clamp(count, 1, MaxThreads()); }
    // After the passes, a deep search from the best scheme within this budget; none when
    // the budget is empty (the default).
    void SetDeepSearch(const TDeepBudget& budget) { deep = budget; }
    // Whether the deep search found the scheme kept, how long it ran and how many schemes
    // it built.
    bool FoundByDeepSearch() const { return foundByDeepSearch; }
    double DeepSeconds() const { return deepSeconds; }
    std::int64_t DeepIterations() const { return deepIterations; }
    // The deep search's floor under the scheme kept, and whether the scheme meets it.
    const TSchemeBound& DeepBound() const { return deepBound; }
    bool ProvenOptimal() const { return provenOptimal; }

    // The run's state; other threads read BestSchame only once the run has ended.
    TD2RRawArr rawArr;
    TD2REleArr eleArr;
    TD2RPrm prm;
    int alen = -1;
    int elen = -1;
    std::atomic<bool> IsEnd{false};
    TD2RSchame BestSchame;
    double BestUti = 0;
    double BestBinRect = 0;
    int minCate = NoSchemeYet;
    double lessPrice = NoPriceYet;

    // Steps of the search, open to tests. SelectBest judges the schemes of a pass one by
    // one in build order, each as soon as it is built (a scheme that places nothing is no
    // candidate); the one it keeps gets the texts of its parts.
    void RunSearch();
    void ReorderEles();
    void SelectBest(const TD2RSchame& schame);
    TSchemeScore Best() const;
    void SortRawsByArea();
    void BuildSchame(TD2RSchame& schame);
    void ShrinkRaws();
    QString PassText() const;

protected:
    void run() override;

private:
    void AddPartTexts(TD2RSchame& schame) const;
    void Keep(const TSchemeScore& score); // as the best's figures
    // The finishing steps: onto smaller rows, with 余料集中 sparse single sheets packed
    // into a corner, the saw's offcuts.
    void Finished(TD2RSchame& schame) const;
    std::uint64_t OrderSeed(int pass, int build) const;
    std::uint64_t BuildSeed(int pass, int build) const;
    bool Start();
    void RunPasses();
    void RunFirstBuild();
    void RunPassesHere();
    void RunPassesOnAllThreads();
    void Finish();
    void RunGroups();
    void ShowGroupProgress(size_t group, const TProgressSnapshot& now);
    void JoinGroups();
    void EndPass();
    void RunDeepSearch();
    void KeepIfBetterFinished(const TD2RSchame& found);

    QHash<int, TD2REle> partsByXH; // the texts of the parts, by row number
    double bestLargestOffcut = 0;  // the best's figures that only 余料集中 looks at
    double bestOffcutSquares = 0;
    TRunProgress progress;
    QString error;
    std::uint64_t seed;
    int threads;
    TDeepBudget deep;
    bool foundByDeepSearch = false;
    double deepSeconds = 0;
    std::int64_t deepIterations = 0;
    TSchemeFloors deepFloors;
    TSchemeBound deepBound;
    bool provenOptimal = false;
    TSchemeBuilder builder;
    struct TGroupRun;
    std::vector<TGroupRun> groups; // one run per material, when the job has more than one
};
