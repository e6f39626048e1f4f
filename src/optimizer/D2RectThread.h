#pragma once

#include <atomic>
#include <cstdint>

#include <QHash>
#include <QThread>

#include "optimizer/SchemeBuilder.h"
#include "optimizer/UnitD2Rect.h"
#include "platform/RandomPick.h"

// The optimizer: searches OptTime passes of thirty random schemes on its own copies of
// the job, keeps the best by the chosen priority, finishes it, and reports through the
// message sink: progress to prm.Hd, the end to prm.Hd1 and then prm.Hd.
class TD2Rect : public QThread
{
public:
    static constexpr int BuildsPerPass = 30;
    // Worse than any scheme: the first one of a run is always taken.
    static constexpr int NoSchemeYet = 9999999; // patterns less one
    static constexpr double NoPriceYet = 99999999.0;

    // Copies the lists (rows with nothing to cut count as empty) and sorts the sheets by
    // area. seed: the run's random seed; by default taken from the clock.
    TD2Rect(const TD2RRawArr& _rawList, const TD2REleArr& _eleList, const TD2RPrm& _prm, TMessageSink& sink,
            std::uint64_t seed = ClockSeed());

    // Frees the object once Execute has returned on the thread.
    void SetFreeOnTerminate();

    // RunSearch, then NotifyDone on the main thread while this thread waits.
    void Execute();

    std::uint64_t Seed() const { return seed; }

    // The run's state; the main thread reads BestSchame only inside MSG_OPT_DONE.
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
    void NotifyDone();
    void SortRawsByArea();
    void BuildSchame(TD2RSchame& schame);
    void ShrinkRaws();
    QString PassText() const;

protected:
    void run() override;

private:
    void AddPartTexts(TD2RSchame& schame) const;

    QHash<int, TD2REle> partsByXH; // the texts of the parts, by row number
    TMessageSink& sink;
    std::uint64_t seed;
    TSchemeBuilder builder;
};
