// Time of the saw's cut statistics for one sheet that holds many parts: a random
// guillotine layout of N parts (10,000 to 1,000,000), each filling its piece, with a
// 4 mm kerf between pieces.
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "results/CutStats.h"

namespace {

// Left between neighbouring pieces by the layout and also passed as the blade width, so the two
// agree.
constexpr double Kerf = 4;

TD2RGene GuillotineLayout(int parts, double side)
{
    struct Piece
    {
        TRectR rect;
        int parts;
        bool vertical;
    };
    // A fixed seed gives the same layout, and so the same cut count, on every run.
    std::mt19937 gen(7);
    TD2RGene gene;
    gene.RawLength = side;
    gene.RawWidth = side;
    gene.RawCount = 1;
    gene.EleList.reserve(parts);
    // Pieces wait on a stack and are taken depth first. Each holds a rectangle, its number of
    // parts and the direction of its next cut, which alternates from level to level.
    std::vector<Piece> pending{{TRectR{0, 0, side, side}, parts, true}};
    while (!pending.empty()) {
        const Piece p = pending.back();
        pending.pop_back();
        if (p.parts == 1) {
            gene.EleList.append(
                TRectEle{0, 1, {}, {}, {}, {}, p.rect.px, p.rect.py, p.rect.Length, p.rect.Width});
            continue;
        }
        // Two to five slices, but never more than the piece has parts, so each slice gets at least
        // one part.
        const int slices = std::min(p.parts, std::uniform_int_distribution<int>(2, 5)(gen));
        const double span = (p.vertical ? p.rect.Length : p.rect.Width) - Kerf * (slices - 1);
        double at = p.vertical ? p.rect.px : p.rect.py;
        int left = p.parts;
        for (int s = 0; s < slices; ++s) {
            // Shares split the parts nearly evenly and the last slice takes the rest: 10 parts in
            // 3 slices give 3, 3 and 4. Sizes in proportion to the shares fill the span exactly.
            const int share = s == slices - 1 ? left : left / (slices - s);
            left -= share;
            const double size = span * share / p.parts;
            const TRectR slice = p.vertical ? TRectR{at, p.rect.py, size, p.rect.Width}
                                            : TRectR{p.rect.px, at, p.rect.Length, size};
            pending.push_back(Piece{slice, share, !p.vertical});
            at += size + Kerf;
        }
    }
    return gene;
}

void CutStatistics(benchmark::State& state)
{
    const int parts = static_cast<int>(state.range(0));
    const TD2RGene gene = GuillotineLayout(parts, 100000);
    TD2RPrm prm;
    prm.BladeWidth = Kerf;
    for (auto _ : state) {
        const TCutStats stats = CountCuts(gene, prm);
        benchmark::DoNotOptimize(stats);
        state.counters["cuts"] = stats.cuts;
    }
}

} // namespace

BENCHMARK(CutStatistics)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
