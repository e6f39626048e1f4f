#include "optimizer/DeepSearch.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "optimizer/ColumnGeneration.h"
#include "optimizer/SchemeBound.h"
#include "optimizer/SheetPacker.h"
#include "optimizer/WorkerFailure.h"
#include "platform/RandomPick.h"

namespace {

// The deep search's streams lie far from those of the built-in search's builds.
constexpr std::uint64_t FirstStream = std::uint64_t(1) << 62;
// How far a part's value moves towards its latest estimate after each scheme.
constexpr double Correction = 0.3;
// Part orders but the first scale each value by a random factor in 1 ± Noise.
constexpr double Noise = 0.4;
constexpr int NoiseSteps = 1000;
constexpr double ProgressEverySeconds = 0.1;

using TClock = std::chrono::steady_clock;

double SecondsSince(TClock::time_point start)
{
    return std::chrono::duration<double>(TClock::now() - start).count();
}

} // namespace

// Builds one scheme; one per thread.
class TDeepSearch::TBuilder
{
public:
    TBuilder(const TD2RRawArr& raws, const TD2REleArr& eles, const TD2RPrm& prm)
        : raws(raws), eles(eles), edges(prm.Edg), packer(prm)
    {}

    // A scheme from the genes of one level of the LP's dive, drawn at random, when `start`
    // is given, else from nothing; false when `stopped` said so before it was complete.
    bool Build(const std::vector<double>& values, std::uint64_t streamSeed,
               const std::function<bool()>& stopped, const TLpStart* start, TD2RSchame& schame)
    {
        RandomSeed(streamSeed);
        TD2RSchame genes;
        if (start && !start->levels.empty()) {
            const int level =
                start->levels[static_cast<size_t>(RandomPick(static_cast<int>(start->levels.size())))];
            genes = start->genes.first(level);
        }
        Begin(genes, schame);
        if (!Complete(values, stopped, schame))
            return false;
        if (LeavesPreferredUnused(schame)) { // the LP's normal sheets came too soon
            genes.removeIf([this](const TD2RGene& g) { return raws[g.RawIndex].Prio != 1; });
            Begin(genes, schame);
            if (!Complete(values, stopped, schame))
                return false;
        }
        // preferred rows first, as the scheme builder uses them
        std::stable_sort(schame.begin(), schame.end(), [this](const TD2RGene& a, const TD2RGene& b) {
            return (raws[a.RawIndex].Prio == 1) > (raws[b.RawIndex].Prio == 1);
        });
        return true;
    }

private:
    // The scheme starts with the genes; the stock and the pieces left after them.
    void Begin(const TD2RSchame& genes, TD2RSchame& schame)
    {
        schame = genes;
        sheetCounts.clear();
        partCounts.clear();
        for (const TD2RRaw& raw : raws)
            sheetCounts.push_back(raw.Count);
        for (const TD2REle& ele : eles)
            partCounts.push_back(ele.Count);
        for (const TD2RGene& g : genes) {
            sheetCounts[static_cast<size_t>(g.RawIndex)] -= g.RawCount;
            for (const TRectEle& e : g.EleList)
                partCounts[static_cast<size_t>(e.eIndex)] -= g.RawCount;
        }
    }

    // Whether a preferred row keeps sheets while a normal sheet carries a piece that fits
    // it: the built-in search would have cut that piece on the preferred sheet.
    bool LeavesPreferredUnused(const TD2RSchame& schame) const
    {
        std::vector<int> used(static_cast<size_t>(raws.size()), 0);
        for (const TD2RGene& g : schame)
            used[static_cast<size_t>(g.RawIndex)] += g.RawCount;
        for (int r = 0; r < raws.size(); ++r) {
            if (raws[r].Prio != 1 || used[static_cast<size_t>(r)] >= raws[r].Count)
                continue;
            for (const TD2RGene& g : schame) {
                if (raws[g.RawIndex].Prio == 1)
                    continue;
                for (const TRectEle& e : g.EleList) {
                    if (PartFitsSheet(eles[e.eIndex], raws[r], edges, 0))
                        return true;
                }
            }
        }
        return false;
    }

    // Sheet by sheet until the parts or the stock run out.
    bool Complete(const std::vector<double>& values, const std::function<bool()>& stopped, TD2RSchame& schame)
    {
        for (;;) {
            available.clear();
            for (int i = 0; i < static_cast<int>(partCounts.size()); ++i) {
                if (partCounts[static_cast<size_t>(i)] > 0)
                    available.append(i);
            }
            if (available.isEmpty() || !RowsOfThisTurn())
                return true;
            bestValue = -1;
            for (const int row : rows) {
                bool placed = false;
                for (int k = 0; k < OrdersPerSheet; ++k) {
                    if (stopped())
                        return false;
                    placed |= TryOrder(row, k, values);
                }
                if (!placed)
                    sheetCounts[static_cast<size_t>(row)] = 0; // nothing left fits on this row
            }
            if (bestValue >= 0)
                Book(schame);
        }
    }

    // Preferred rows with stock while there are any, else the other rows with stock.
    bool RowsOfThisTurn()
    {
        rows.clear();
        for (const bool preferred : {true, false}) {
            for (int r = 0; r < static_cast<int>(raws.size()); ++r) {
                if (sheetCounts[static_cast<size_t>(r)] > 0 && (raws[r].Prio == 1) == preferred)
                    rows.push_back(r);
            }
            if (!rows.empty())
                return true;
        }
        return false;
    }

    // Packs the parts in order k on a sheet of the row; keeps the pattern when it holds
    // more value per sheet area than the best so far. Whether anything was placed.
    bool TryOrder(int row, int k, const std::vector<double>& values)
    {
        keys.resize(values.size());
        for (const int i : available) {
            const double factor =
                k == 0 ? 1 : 1 - Noise + 2 * Noise * RandomPick(NoiseSteps + 1) / NoiseSteps;
            keys[static_cast<size_t>(i)] = values[static_cast<size_t>(i)] * factor;
        }
        order = available;
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            return keys[static_cast<size_t>(a)] > keys[static_cast<size_t>(b)];
        });
        gene.EleList.clear();
        gene.EleArea = 0;
        packer.LayoutSheet(eles, partCounts, order, gene, raws[row]);
        return Consider(row, values);
    }

    // Keeps the gene when it holds more value per sheet area than the best so far.
    bool Consider(int row, const std::vector<double>& values)
    {
        if (gene.EleList.isEmpty())
            return false;
        const TD2RRaw& sheet = raws[row];
        double value = 0;
        for (const TRectEle& e : std::as_const(gene.EleList))
            value += values[static_cast<size_t>(e.eIndex)];
        value /= sheet.Length * sheet.Width;
        if (value > bestValue) {
            bestValue = value;
            bestRow = row;
            std::swap(gene, best);
        }
        return true;
    }

    // The best pattern on as many sheets as its scarcest part and its row's stock allow.
    void Book(TD2RSchame& schame)
    {
        const TD2RRaw& sheet = raws[bestRow];
        SetSheet(best, bestRow, sheet);
        occurrences.assign(partCounts.size(), 0);
        for (const TRectEle& e : std::as_const(best.EleList))
            ++occurrences[static_cast<size_t>(e.eIndex)];
        int repeat = sheetCounts[static_cast<size_t>(bestRow)];
        for (size_t i = 0; i < occurrences.size(); ++i) {
            if (occurrences[i] > 0)
                repeat = std::min(repeat, partCounts[i] / occurrences[i]);
        }
        best.RawCount = repeat;
        sheetCounts[static_cast<size_t>(bestRow)] -= repeat;
        for (size_t i = 0; i < occurrences.size(); ++i)
            partCounts[i] -= repeat * occurrences[i];
        schame.append(best);
    }

    const TD2RRawArr& raws;
    const TD2REleArr& eles;
    const TEdge edges;
    TSheetPacker packer;
    std::vector<int> sheetCounts;
    std::vector<int> partCounts;
    std::vector<int> occurrences;
    std::vector<int> rows;
    std::vector<double> keys;
    IntArr available;
    IntArr order;
    TD2RGene gene;
    TD2RGene best;
    double bestValue = -1;
    int bestRow = -1;
};

TDeepSearch::TDeepSearch(const TD2RRawArr& raws, const TD2REleArr& eles, const TD2RPrm& prm,
                         std::uint64_t seed)
    : raws(raws), eles(eles), prm(prm), seed(seed)
{}

TD2RSchame TDeepSearch::Improve(const TD2RSchame& start, const TDeepBudget& budget, int threads,
                                const std::atomic<bool>& stop,
                                const std::function<void(const TDeepProgress&)>& progress)
{
    TD2RSchame best = start;
    TSchemeScore bestScore = start.isEmpty() ? TSchemeScore() : ScoreOf(start, prm);
    values.clear();
    for (const TD2REle& ele : eles)
        values.push_back(ele.Length * ele.Width);
    iterations = 0;

    const TClock::time_point started = TClock::now();
    const bool byWork = budget.iterations > 0;
    auto stopped = [&] { return stop || (!byWork && SecondsSince(started) >= budget.seconds); };
    auto report = [&] {
        const double elapsed = SecondsSince(started);
        const double fraction =
            byWork ? double(iterations) / double(budget.iterations) : elapsed / budget.seconds;
        progress({elapsed, std::min(1.0, fraction), iterations, bestScore, SheetsOf(best)});
    };
    double reported = 0;
    auto reportNow = [&] {
        if (SecondsSince(started) - reported < ProgressEverySeconds)
            return;
        reported = SecondsSince(started);
        report();
    };
    std::vector<TBuilder> builders(static_cast<size_t>(std::max(1, threads)), TBuilder(raws, eles, prm));

    // Under the utilisation priority a scheme that meets the bound cannot be bettered.
    floors.all = floors.preferredUsed = AreaBound(raws, eles, prm);
    auto proven = [&] {
        return prm.Priority == TD2RPriority::Uti && MeetsBound(best, FloorOf(floors, best, raws));
    };
    if (proven()) {
        report();
        return best;
    }

    // The LP first, within half the time; then every other scheme completes its genes.
    const TLpStart lp = LpStart(raws, eles, prm, StreamSeed(seed, FirstStream - 1), LpRounds, [&] {
        reportNow();
        return stop || (!byWork && SecondsSince(started) >= budget.seconds / 2);
    });
    floors = BestBound(raws, eles, {lp.duals, lp.areaDuals}, lp.boundDuals, prm, stopped);

    while (!proven() && !stopped() && (!byWork || iterations < budget.iterations)) {
        const int size =
            byWork ? static_cast<int>(std::min<std::int64_t>(RoundSize, budget.iterations - iterations))
                   : RoundSize;
        std::vector<std::optional<TD2RSchame>> built(static_cast<size_t>(size));
        std::atomic<int> next{0};
        TWorkerFailure failure;
        auto work = [&](TBuilder& builder) {
            for (int i = next++; i < size && !failure.Failed(); i = next++) {
                TD2RSchame schame;
                const std::int64_t iteration = iterations + i;
                if (!builder.Build(values, StreamSeed(seed, FirstStream + iteration), stopped,
                                   iteration % 2 == 0 ? &lp : nullptr, schame))
                    return;
                built[static_cast<size_t>(i)] = std::move(schame);
            }
        };
        {
            std::vector<std::jthread> helpers; // the calling thread builds too
            for (size_t t = 1; t < builders.size(); ++t)
                helpers.emplace_back([&, t] { failure.Run([&] { work(builders[t]); }); });
            failure.Run([&] { work(builders.front()); });
        }
        failure.Rethrow();
        for (const std::optional<TD2RSchame>& schame : built) { // in order, as one thread would
            if (!schame)
                break;
            ++iterations;
            if (schame->isEmpty())
                continue;
            const TSchemeScore score = ScoreOf(*schame, prm);
            if (IsBetter(score, bestScore, prm.Priority, prm.KeepOffcuts == 1)) {
                bestScore = score;
                best = *schame;
            }
            Correct(*schame);
        }
        reportNow();
    }
    report();
    return best;
}

void TDeepSearch::Correct(const TD2RSchame& schame)
{
    std::vector<double> estimate(values.size(), 0);
    std::vector<double> pieces(values.size(), 0);
    for (const TD2RGene& gene : schame) {
        const double uti = gene.EleArea / (gene.RawLength * gene.RawWidth);
        for (const TRectEle& e : gene.EleList) {
            const auto i = static_cast<size_t>(e.eIndex);
            estimate[i] += gene.RawCount * e.Length * e.Width / uti;
            pieces[i] += gene.RawCount;
        }
    }
    for (size_t i = 0; i < values.size(); ++i) {
        if (pieces[i] > 0)
            values[i] += Correction * (estimate[i] / pieces[i] - values[i]);
    }
}
