// Builds per second of the scheme builder on the standard jobs (kerf 4, trims 10), the
// unit of work of the search: every pass is thirty builds.
#include <benchmark/benchmark.h>

#include "optimizer/D2RectThread.h"
#include "optimizer/GuillotineKnapsack.h"
#include "optimizer/MaterialGroups.h"
#include "projectfile/JobCsv.h"

namespace {

void Builds(benchmark::State& state, const char* job)
{
    const TJob input = ReadJobCsv(QStringLiteral(TRVK_JOBS_DIR "/") + QLatin1String(job));
    TD2RPrm prm;
    prm.BladeWidth = 4;
    prm.Edg = TEdge{10, 10, 10, 10};
    TD2Rect optimizer(input.raws, input.eles, prm, 1);
    RandomSeed(1);
    for (auto _ : state) {
        optimizer.ReorderEles();
        TD2RSchame schame;
        optimizer.BuildSchame(schame);
        benchmark::DoNotOptimize(schame);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["builds/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// The guillotine knapsack's table of one sheet (row state.range(0) of the job, parts
// valued at their areas), the deep search's pricing step once its cheaper ones run dry.
void GuillotineTable(benchmark::State& state, const char* job)
{
    const TJob input = ReadJobCsv(QStringLiteral(TRVK_JOBS_DIR "/") + QLatin1String(job));
    TD2RPrm prm;
    prm.BladeWidth = 4;
    prm.Edg = TEdge{10, 10, 10, 10};
    std::vector<double> values;
    IntArr available;
    for (int i = 0; i < input.eles.size(); ++i) {
        values.push_back(input.eles[i].Length * input.eles[i].Width);
        available.append(i);
    }
    TGuillotineKnapsack knapsack(prm, TGuillotineKnapsack::TRounding::Up);
    const TD2RRaw& sheet = input.raws[static_cast<int>(state.range(0))];
    TD2RGene gene;
    for (auto _ : state)
        benchmark::DoNotOptimize(knapsack.Pack(input.eles, available, values, sheet, gene));
    state.counters["utilisation"] = gene.EleArea / (sheet.Length * sheet.Width);
}

// A whole run on state.range(0) threads: the same scheme on any number.
void Run(benchmark::State& state, const char* job, int passes)
{
    const TJob input = ReadJobCsv(QStringLiteral(TRVK_JOBS_DIR "/") + QLatin1String(job));
    TD2RPrm prm;
    prm.OptTime = passes;
    prm.BladeWidth = 4;
    prm.Edg = TEdge{10, 10, 10, 10};
    for (auto _ : state) {
        TD2Rect optimizer(input.raws, input.eles, prm, 1);
        optimizer.SetThreads(static_cast<int>(state.range(0)));
        optimizer.Execute();
        benchmark::DoNotOptimize(optimizer.BestSchame);
        state.counters["utilisation"] = optimizer.BestUti;
    }
}

// cabinet-400 as an order of three materials: every sheet row in each, part k of material
// k mod 3.
TJob ThreeMaterials()
{
    const TJob one = ReadJobCsv(QStringLiteral(TRVK_JOBS_DIR "/cabinet-400.csv"));
    const QStringList materials{QStringLiteral("18mm 柜体板"), QStringLiteral("9mm 背板"),
                                QStringLiteral("5mm 抽底板")};
    TJob three;
    for (const QString& material : materials) {
        for (TD2RRaw sheet : one.raws) {
            sheet.Material = material;
            sheet.XH = static_cast<int>(three.raws.size() + 1);
            three.raws.append(sheet);
        }
    }
    three.eles = one.eles;
    for (int i = 0; i < three.eles.size(); ++i)
        three.eles[i].Material = materials[i % 3];
    return three;
}

// 50 passes of the three-material order on two threads: as one job (state.range(0) = 1),
// or as its three materials run one after another (0), the work a user would do apart.
void ThreeMaterialRun(benchmark::State& state)
{
    const TJob job = ThreeMaterials();
    const bool together = state.range(0) == 1;
    TD2RPrm prm;
    prm.OptTime = 50;
    prm.BladeWidth = 4;
    prm.Edg = TEdge{10, 10, 10, 10};
    const auto solve = [&prm](const TD2RRawArr& raws, const TD2REleArr& eles) {
        TD2Rect optimizer(raws, eles, prm, 1);
        optimizer.SetThreads(2);
        optimizer.Execute();
        return optimizer.BestSchame.size();
    };
    for (auto _ : state) {
        qsizetype patterns = 0;
        if (together) {
            patterns = solve(job.raws, job.eles);
        } else {
            for (const TMaterialGroup& group : MaterialGroups(job.raws, job.eles))
                patterns += solve(group.raws, group.eles);
        }
        state.counters["patterns"] = double(patterns);
    }
}

} // namespace

BENCHMARK(ThreeMaterialRun)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("together")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(8) // a run of a quarter second varies by a tenth on a shared machine
    ->ReportAggregatesOnly(true)
    ->UseRealTime();
BENCHMARK_CAPTURE(Builds, cabinet_400, "cabinet-400.csv")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Builds, large_3000, "large-3000.csv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GuillotineTable, cabinet_400, "cabinet-400.csv")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, cabinet_400_100_passes, "cabinet-400.csv", 100)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();
BENCHMARK_CAPTURE(Run, large_3000_10_passes, "large-3000.csv", 10)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

BENCHMARK_MAIN();
