#include "optimizer/D2RectThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>

#include "optimizer/CutTree.h"
#include "optimizer/MaterialGroups.h"
#include "optimizer/ParallelBuilds.h"
#include "optimizer/SchemeFinisher.h"
#include "platform/NumberText.h"
#include "platform/RandomPick.h"

namespace {

// Rows whose count is below 1 or whose sizes are not positive have nothing to offer or
// to cut; counting them as 0 keeps the bookkeeping of the builder finite.
TD2RRawArr UsableRaws(TD2RRawArr raws)
{
    for (TD2RRaw& raw : raws) {
        if (raw.Count < 1 || !(raw.Length > 0) || !(raw.Width > 0))
            raw.Count = 0;
    }
    return raws;
}

TD2REleArr UsableEles(TD2REleArr eles)
{
    for (TD2REle& ele : eles) {
        if (ele.Count < 1 || !(ele.Length > 0) || !(ele.Width > 0))
            ele.Count = 0;
    }
    return eles;
}

template <typename List, typename Key> void StableSortDescending(List& list, Key key)
{
    // Same order as a bubble sort that swaps neighbours only when the later key is
    // strictly larger: equal keys keep their order.
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return key(a) > key(b); });
}

// The floors of the groups' schemes added up: unset when one of them is, named after the
// weakest.
TSchemeBound SumOfFloors(const QList<TSchemeBound>& floors)
{
    TSchemeBound sum;
    sum.source = TSchemeBound::TSource::Lp;
    for (const TSchemeBound& floor : floors) {
        if (!floor.IsSet())
            return {};
        sum.source = std::min(sum.source, floor.source);
        sum.sheets += floor.sheets;
        sum.area += floor.area;
        sum.pieces += floor.pieces;
        sum.uncuttable += floor.uncuttable;
    }
    return floors.isEmpty() ? TSchemeBound{} : sum;
}

qint64 PiecesOf(const TD2REleArr& eles)
{
    qint64 pieces = 0;
    for (const TD2REle& e : eles)
        pieces += std::max(0, e.Count);
    return pieces;
}

} // namespace

struct TD2Rect::TGroupRun
{
    std::unique_ptr<TD2Rect> run;
    QString material;
    QList<int> rawIndexes; // of its sheet rows in the job's area-sorted list
    bool started = false;
    TProgressSnapshot progress;
};

TD2Rect::~TD2Rect() = default;

TD2Rect::TD2Rect(const TD2RRawArr& _rawList, const TD2REleArr& _eleList, const TD2RPrm& _prm,
                 std::uint64_t seed)
    : rawArr(UsableRaws(_rawList)), eleArr(UsableEles(_eleList)), prm(_prm), seed(seed),
      threads(AvailableCores()), builder(rawArr, prm)
{
    SortRawsByArea();
    for (const TD2REle& ele : std::as_const(eleArr))
        partsByXH.insert(ele.XH, ele);
    QList<TMaterialGroup> split = MaterialGroups(rawArr, eleArr);
    if (split.size() < 2)
        return;
    const QStringList order = MaterialsOf(_rawList, _eleList); // as the user wrote them
    std::ranges::sort(split, {}, [&](const TMaterialGroup& g) { return order.indexOf(g.material); });
    for (const TMaterialGroup& group : std::as_const(split))
        groups.push_back(TGroupRun{std::make_unique<TD2Rect>(group.raws, group.eles, prm, seed),
                                   group.material,
                                   group.rawIndexes,
                                   false,
                                   {}});
}

int TD2Rect::PassCount() const
{
    return prm.OptTime * std::max<int>(1, static_cast<int>(groups.size()));
}

void TD2Rect::run()
{
    Execute();
}

void TD2Rect::Execute()
{
    try {
        RunSearch();
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    } catch (...) {
        error = QCoreApplication::translate("TD2Rect", "未知错误");
    }
    if (!error.isEmpty())
        BestSchame.clear(); // no half of a result
}

void TD2Rect::SortRawsByArea()
{
    StableSortDescending(rawArr, [](const TD2RRaw& r) { return r.Length * r.Width; });
}

void TD2Rect::RunSearch()
{
    // The stop flag starts false when the object is made, so a stop sent before the
    // thread got going is not lost.
    if (!Start())
        return;
    if (!groups.empty()) {
        RunGroups();
        return;
    }
    RunPasses();
    if (deep.IsSet() && !IsEnd)
        RunDeepSearch();
    Finish();
}

bool TD2Rect::Start()
{
    alen = static_cast<int>(rawArr.size()) - 1;
    elen = static_cast<int>(eleArr.size()) - 1;
    BestUti = 0;
    minCate = NoSchemeYet;
    lessPrice = NoPriceYet;
    BestBinRect = 0;
    bestLargestOffcut = 0;
    bestOffcutSquares = 0;
    return alen >= 0 && elen >= 0;
}

void TD2Rect::RunPasses()
{
    if (threads > 1 && !RandomIsScripted())
        RunPassesOnAllThreads();
    else
        RunPassesHere();
}

void TD2Rect::Finish()
{
    Finished(BestSchame);
    // moving patterns onto smaller rows may leave preferred sheets unused
    deepBound = FloorOf(deepFloors, BestSchame, rawArr);
    provenOptimal = prm.Priority == TD2RPriority::Uti && MeetsBound(BestSchame, deepBound);
}

// Two random streams per build: one for the choice of the part order, one for the build.
std::uint64_t TD2Rect::OrderSeed(int pass, int build) const
{
    return StreamSeed(seed, 2 * (static_cast<std::uint64_t>(pass) * BuildsPerPass + build));
}

std::uint64_t TD2Rect::BuildSeed(int pass, int build) const
{
    return StreamSeed(seed, 2 * (static_cast<std::uint64_t>(pass) * BuildsPerPass + build) + 1);
}

void TD2Rect::RunFirstBuild()
{
    RandomSeed(OrderSeed(0, 1));
    ReorderEles();
    RandomSeed(BuildSeed(0, 1));
    TD2RSchame schame;
    BuildSchame(schame);
    SelectBest(schame);
}

void TD2Rect::RunPassesHere()
{
    for (int pass = 0; pass < prm.OptTime; ++pass) {
        progress.PassStarted();
        if (IsEnd)
            break;
        for (int build = 1; build <= BuildsPerPass; ++build) {
            if (IsEnd)
                break;
            RandomSeed(OrderSeed(pass, build));
            ReorderEles();
            RandomSeed(BuildSeed(pass, build));
            TD2RSchame schame;
            BuildSchame(schame);
            SelectBest(schame);
            progress.BuildJudged(build);
        }
        EndPass();
    }
}

// The part orders follow one another as on one thread (each build reorders the order the
// one before it left); the builds of all passes run on all threads, judged in build order
// with the pass messages between them.
void TD2Rect::RunPassesOnAllThreads()
{
    auto makeTask = [this](qint64 index) {
        const int pass = static_cast<int>(index / BuildsPerPass);
        const int build = static_cast<int>(index % BuildsPerPass) + 1;
        RandomSeed(OrderSeed(pass, build));
        ReorderEles();
        return TBuildTask{eleArr, BuildSeed(pass, build)};
    };
    auto judge = [this](qint64 index, const TD2RSchame& schame) {
        const int pass = static_cast<int>(index / BuildsPerPass);
        const int build = static_cast<int>(index % BuildsPerPass) + 1;
        if (build == 1)
            progress.PassStarted();
        if (IsEnd) { // as on one thread: the pass ends, the next one sees the stop
            if (build > 1) {
                EndPass();
                if (pass + 1 < prm.OptTime)
                    progress.PassStarted();
            }
            return false;
        }
        SelectBest(schame);
        progress.BuildJudged(build);
        if (build == BuildsPerPass)
            EndPass();
        return true;
    };
    RunBuilds(rawArr, prm, threads, qint64(std::max(0, prm.OptTime)) * BuildsPerPass, makeTask, judge);
}

void TD2Rect::RunGroups()
{
    for (size_t g = 0; g < groups.size(); ++g) {
        TD2Rect& run = *groups[g].run;
        run.threads = threads;
        run.progress.SetObserver([this, g](const TProgressSnapshot& now) { ShowGroupProgress(g, now); });
        groups[g].started = run.Start();
    }
    for (const TGroupRun& group : groups) {
        if (!group.started)
            continue;
        if (!IsEnd)
            group.run->RunPasses();
        if (group.run->BestSchame
                .isEmpty()) // stopped before it: its first build, so that every material has a scheme
            group.run->RunFirstBuild();
    }
    if (deep.IsSet() && !IsEnd) {
        QElapsedTimer clock;
        clock.start();
        for (size_t g = 0; g < groups.size() && !IsEnd; ++g) {
            TD2Rect& run = *groups[g].run;
            if (!groups[g].started)
                continue;
            run.deep = deep;
            if (deep.iterations <= 0) // the time left, shared by the materials still to come
                run.deep.seconds = (deep.seconds - clock.elapsed() / 1000.0) / double(groups.size() - g);
            if (run.deep.IsSet())
                run.RunDeepSearch();
        }
    }
    for (const TGroupRun& group : groups) {
        if (group.started)
            group.run->Finish();
    }
    JoinGroups();
}

void TD2Rect::ShowGroupProgress(size_t group, const TProgressSnapshot& now)
{
    TD2Rect& run = *groups[group].run;
    if (IsEnd)
        run.IsEnd = true;
    groups[group].progress = now;
    TProgressSnapshot joined;
    for (const TGroupRun& g : groups) {
        joined.passesStarted += g.progress.passesStarted;
        joined.passesDone += g.progress.passesDone;
        joined.passSeconds += g.progress.passSeconds;
    }
    joined.build = now.build;
    joined.best = groups[group].material.isEmpty() ? now.best
                                                   : groups[group].material + QStringLiteral("  ") + now.best;
    if (now.deepThousandths >= 0)
        joined.deepThousandths =
            static_cast<int>((qint64(group) * 1000 + now.deepThousandths) / qint64(groups.size()));
    progress.Show(joined);
}

void TD2Rect::JoinGroups()
{
    QHash<int, int> eleIndexOf; // by row number
    for (int i = static_cast<int>(eleArr.size()) - 1; i >= 0; --i)
        eleIndexOf.insert(eleArr[i].XH, i);
    BestSchame.clear();
    QList<TSchemeBound> floors;
    provenOptimal = prm.Priority == TD2RPriority::Uti;
    qint64 piecesWithoutSheets = 0;
    for (const TGroupRun& group : groups) {
        const TD2Rect& run = *group.run;
        if (!group.started || run.BestSchame.isEmpty()) {
            // no sheet of its material, or none its parts fit; a run stopped early proves nothing
            if (IsEnd && PiecesOf(run.eleArr) > 0)
                floors.append(TSchemeBound{});
            piecesWithoutSheets += PiecesOf(run.eleArr);
            continue;
        }
        for (TD2RGene gene : run.BestSchame) {
            gene.RawIndex = group.rawIndexes[gene.RawIndex];
            for (TRectEle& e : gene.EleList)
                e.eIndex = eleIndexOf.value(e.XH, e.eIndex);
            BestSchame.append(gene);
        }
        floors.append(run.deepBound);
        provenOptimal = provenOptimal && run.provenOptimal;
        foundByDeepSearch = foundByDeepSearch || run.foundByDeepSearch;
        deepSeconds += run.deepSeconds;
        deepIterations += run.deepIterations;
    }
    deepBound = SumOfFloors(floors);
    if (deepBound.IsSet())
        deepBound.uncuttable += piecesWithoutSheets;
    provenOptimal = provenOptimal && !floors.isEmpty();
    if (BestSchame.isEmpty())
        return;
    Keep(ScoreOf(BestSchame, prm));
}

void TD2Rect::EndPass()
{
    progress.PassEnded(PassText());
}

void TD2Rect::RunDeepSearch()
{
    TDeepSearch search(rawArr, eleArr, prm, seed);
    const TD2RSchame found =
        search.Improve(BestSchame, deep, threads, IsEnd, [this](const TDeepProgress& progress) {
            const QString text = FixedText(std::min(1.0, progress.best.uti) * 100, 2, LocaleDecimalPoint()) +
                                 QCoreApplication::translate("TD2Rect", "%:%1  %2张")
                                     .arg(progress.best.patterns + 1)
                                     .arg(progress.sheets);
            this->progress.DeepStep(text, static_cast<int>(progress.fraction * 1000));
            deepSeconds = progress.elapsed;
        });
    deepIterations = search.Iterations();
    deepFloors = search.Floors();
    if (!found.isEmpty() && IsBetter(ScoreOf(found, prm), Best(), prm.Priority, prm.KeepOffcuts == 1))
        KeepIfBetterFinished(found);
}

void TD2Rect::KeepIfBetterFinished(const TD2RSchame& found)
{
    // Judged again as finished: moving patterns onto smaller sheets may help the other more,
    // and the saw's offcuts are what the offcut tie-break sees in the end.
    const auto finished = [this](TD2RSchame schame) {
        Finished(schame);
        return schame;
    };
    const TD2RSchame finishedFound = finished(found);
    const TD2RSchame finishedBest = finished(BestSchame);
    if (IsBetter(ScoreOf(finishedFound, prm), ScoreOf(finishedBest, prm), prm.Priority,
                 prm.KeepOffcuts == 1)) {
        SelectBest(found);
        foundByDeepSearch = true;
    }
}

QString TD2Rect::PassText() const
{
    return FixedText(std::min(1.0, BestUti) * 100, 2, LocaleDecimalPoint()) + QStringLiteral("%:") +
           QString::number(minCate + 1);
}

void TD2Rect::ReorderEles()
{
    switch (RandomPick(7)) {
    case 0:
        StableSortDescending(eleArr, [](const TD2REle& e) { return e.Length * e.Width; });
        break;
    case 1:
        StableSortDescending(eleArr, [](const TD2REle& e) { return e.Length + e.Width; });
        break;
    case 2:
        StableSortDescending(eleArr, [](const TD2REle& e) { return e.Length; });
        break;
    case 3:
        StableSortDescending(eleArr, [](const TD2REle& e) { return e.Width; });
        break;
    case 4:
        StableSortDescending(eleArr, [](const TD2REle& e) { return e.Count; });
        break;
    default: // 5 and 6 leave the order as it is
        break;
    }
}

void TD2Rect::BuildSchame(TD2RSchame& schame)
{
    builder.BuildSchame(eleArr, schame);
}

void TD2Rect::SelectBest(const TD2RSchame& s)
{
    if (s.isEmpty())
        return;
    const TSchemeScore score = ScoreOf(s, prm);
    if (!IsBetter(score, Best(), prm.Priority, prm.KeepOffcuts == 1))
        return;
    Keep(score);
    BestSchame = s;
    AddPartTexts(BestSchame);
}

TSchemeScore TD2Rect::Best() const
{
    return TSchemeScore{BestUti, minCate, BestBinRect, lessPrice, bestLargestOffcut, bestOffcutSquares};
}

void TD2Rect::Keep(const TSchemeScore& score)
{
    BestUti = score.uti;
    minCate = score.patterns;
    BestBinRect = score.maxBins;
    lessPrice = score.price;
    bestLargestOffcut = score.largestOffcut;
    bestOffcutSquares = score.offcutSquares;
}

void TD2Rect::AddPartTexts(TD2RSchame& schame) const
{
    for (TD2RGene& gene : schame) {
        for (TRectEle& e : gene.EleList) {
            const auto part = partsByXH.constFind(e.XH);
            if (part == partsByXH.cend())
                continue;
            e.Name = part->Name1;
            e.Demo1 = part->Demo1;
            e.Demo2 = part->Demo2;
            e.Demo3 = part->Demo3;
        }
    }
}

void TD2Rect::Finished(TD2RSchame& schame) const
{
    ::ShrinkRaws(schame, rawArr, prm);
    if (prm.KeepOffcuts == 1) // a stream of the run's seed no build draws from
        ConcentrateOffcuts(schame, partsByXH, prm, StreamSeed(seed, ~std::uint64_t(0)));
    SetSawOffcuts(schame, prm);
}

void TD2Rect::ShrinkRaws()
{
    ::ShrinkRaws(BestSchame, rawArr, prm);
}
