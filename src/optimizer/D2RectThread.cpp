#include "optimizer/D2RectThread.h"

#include <QCoreApplication>

#include <algorithm>

#include "optimizer/CutTree.h"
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

} // namespace

TD2Rect::TD2Rect(const TD2RRawArr& _rawList, const TD2REleArr& _eleList, const TD2RPrm& _prm,
                 std::uint64_t seed)
    : rawArr(UsableRaws(_rawList)), eleArr(UsableEles(_eleList)), prm(_prm), seed(seed),
      threads(AvailableCores()), builder(rawArr, prm)
{
    SortRawsByArea();
    for (const TD2REle& ele : std::as_const(eleArr))
        partsByXH.insert(ele.XH, ele);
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
    alen = static_cast<int>(rawArr.size()) - 1;
    elen = static_cast<int>(eleArr.size()) - 1;
    if (alen < 0 || elen < 0)
        return;
    BestUti = 0;
    minCate = NoSchemeYet;
    lessPrice = NoPriceYet;
    BestBinRect = 0;

    if (threads > 1 && !RandomIsScripted())
        RunPassesOnAllThreads();
    else
        RunPassesHere();
    if (deep.IsSet() && !IsEnd)
        RunDeepSearch();
    ShrinkRaws();
    SetSawOffcuts(BestSchame, prm);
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
    if (!found.isEmpty() && IsBetter(ScoreOf(found), Best(), prm.Priority))
        KeepIfBetterFinished(found);
}

void TD2Rect::KeepIfBetterFinished(const TD2RSchame& found)
{
    // Judged again as finished: moving patterns onto smaller sheets may help the other more,
    // and the saw's offcuts are what the offcut tie-break sees in the end.
    const auto finished = [this](TD2RSchame schame) {
        ::ShrinkRaws(schame, rawArr, prm);
        SetSawOffcuts(schame, prm);
        return schame;
    };
    const TD2RSchame finishedFound = finished(found);
    const TD2RSchame finishedBest = finished(BestSchame);
    if (IsBetter(ScoreOf(finishedFound), ScoreOf(finishedBest), prm.Priority)) {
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
    const TSchemeScore score = ScoreOf(s);
    if (!IsBetter(score, Best(), prm.Priority))
        return;
    BestUti = score.uti;
    minCate = score.patterns;
    BestBinRect = score.maxBins;
    lessPrice = score.price;
    BestSchame = s;
    AddPartTexts(BestSchame);
}

TSchemeScore TD2Rect::Best() const
{
    return TSchemeScore{BestUti, minCate, BestBinRect, lessPrice};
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

void TD2Rect::ShrinkRaws()
{
    ::ShrinkRaws(BestSchame, rawArr, prm);
}
