#include <QElapsedTimer>
#include <QTest>
#include <thread>

#include "JobMaking.h"
#include "RandomJobs.h"
#include "SchemeCheck.h"
#include "optimizer/ColumnGeneration.h"
#include "optimizer/D2RectThread.h"
#include "optimizer/DeepSearch.h"
#include "optimizer/GuillotineKnapsack.h"
#include "optimizer/SchemeBound.h"
#include "optimizer/StripKnapsack.h"
#include "results/CuttingPlan.h"
#include "results/UnitD2RectDisp.h"

namespace {

constexpr int JobsToCheck = 120;

// The first part of every pattern sits in the usable sheet's corner and the first cut
// after it runs across the whole sheet: horizontal for HD and HStrip, vertical for VD and
// VStrip (no part crosses that line, a turnable one save for the tolerance).
QStringList FirstCutErrors(const TD2RSchame& schame, const TD2RPrm& prm)
{
    const bool horizontal = prm.LayStyle == TD2RLayStyle::HStrip ||
                            (prm.LayStyle == TD2RLayStyle::regular && prm.FirstCut == TD2RFirstCut::HD);
    const bool vertical = prm.LayStyle == TD2RLayStyle::VStrip ||
                          (prm.LayStyle == TD2RLayStyle::regular && prm.FirstCut == TD2RFirstCut::VD);
    QStringList errors;
    for (int g = 0; g < schame.size() && (horizontal || vertical); ++g) {
        const TRectEle& first = schame[g].EleList.first();
        const double line = horizontal ? first.py + first.Width : first.px + first.Length;
        for (const TRectEle& e : schame[g].EleList) {
            const double start = horizontal ? e.py : e.px;
            const double end = horizontal ? e.py + e.Width : e.px + e.Length;
            if (end > line + prm.wucha + 1e-9 && start < line + prm.BladeWidth - 1e-9)
                errors << QStringLiteral("pattern %1: part %2 crosses the first cut").arg(g + 1).arg(e.XH);
        }
    }
    return errors;
}

// Once a normal sheet row is used, no preferred one is; and a preferred row keeps no
// sheet while a normal sheet carries a piece that fits it.
QStringList PreferredFirstErrors(const TD2RSchame& schame, const TD2RRawArr& sortedRaws,
                                 const TD2REleArr& eles, const TD2RPrm& prm)
{
    bool normalUsed = false;
    std::vector<int> used(static_cast<size_t>(sortedRaws.size()), 0);
    for (int g = 0; g < schame.size(); ++g) {
        const bool preferred = sortedRaws[schame[g].RawIndex].Prio == 1;
        if (preferred && normalUsed)
            return {QStringLiteral("pattern %1: a preferred sheet after a normal one").arg(g + 1)};
        normalUsed |= !preferred;
        used[static_cast<size_t>(schame[g].RawIndex)] += schame[g].RawCount;
    }
    for (int r = 0; r < sortedRaws.size(); ++r) {
        if (sortedRaws[r].Prio != 1 || used[static_cast<size_t>(r)] >= sortedRaws[r].Count)
            continue;
        for (const TD2RGene& gene : schame) {
            for (const TRectEle& e : gene.EleList) {
                if (sortedRaws[gene.RawIndex].Prio != 1 &&
                    PartFitsSheet(eles[e.eIndex], sortedRaws[r], prm.Edg, 0))
                    return {QStringLiteral("part %1 on a normal sheet fits preferred sheets left unused")
                                .arg(e.XH)};
            }
        }
    }
    return {};
}

TD2RSchame Deep(const TD2Rect& optimizer, const TD2RPrm& prm, std::uint64_t seed, std::int64_t iterations,
                int threads)
{
    TDeepSearch search(optimizer.rawArr, optimizer.eleArr, prm, seed);
    const std::atomic<bool> stop{false};
    return search.Improve({}, TDeepBudget{0, iterations}, threads, stop, [](const TDeepProgress&) {});
}

} // namespace

class TestDeepSearch : public QObject
{
    Q_OBJECT

private slots:
    // Every rule of the built-in search's schemes holds for the deep search's: cuts, kerf,
    // trims, tolerance, grain, stock, the first cut and layout style, preferred rows first.
    void deepSchemesKeepTheRules()
    {
        int withSchemes = 0;
        for (unsigned seed = 1; seed <= JobsToCheck; ++seed) {
            const TRandomJob job = MakeJob(seed);
            const TD2Rect optimizer(job.raws, job.eles, job.prm, seed);
            const TD2RSchame schame = Deep(optimizer, job.prm, seed, 3, 2);
            const TD2Rslt result = TD2Result().GetResult(schame, job.prm, job.eles);
            QStringList errors = CheckScheme(schame, optimizer.rawArr, job.eles, job.prm) +
                                 CheckSummary(result, schame, job.eles) + FirstCutErrors(schame, job.prm) +
                                 PreferredFirstErrors(schame, optimizer.rawArr, optimizer.eleArr, job.prm);
            for (const TD2RGene& gene : schame) {
                if (!CuttingPlan(gene, job.prm).IsGuillotine())
                    errors << QStringLiteral("a pattern is no guillotine layout");
            }
            QVERIFY2(errors.isEmpty(), qPrintable(QStringLiteral("job %1:\n").arg(seed) +
                                                  errors.mid(0, 5).join(QLatin1Char('\n'))));
            withSchemes += !schame.isEmpty();
        }
        QVERIFY(withSchemes > JobsToCheck * 8 / 10);
    }

    // With the deep search after the passes, the passes' scheme is replaced only by one
    // that wins over it under the chosen priority's rule, finished as both are.
    void neverWorseThanTheBuiltInSearch()
    {
        int improved = 0;
        for (unsigned seed = 1; seed <= JobsToCheck; ++seed) {
            const TRandomJob job = MakeJob(seed);
            TD2Rect builtIn(job.raws, job.eles, job.prm, seed);
            builtIn.Execute();
            TD2Rect deep(job.raws, job.eles, job.prm, seed);
            deep.SetDeepSearch(TDeepBudget{0, 4});
            deep.Execute();
            if (builtIn.BestSchame.isEmpty())
                continue;
            // the rule is the search's own: a tie in utilisation is won by fewer patterns or by
            // larger offcuts, so two schemes may each win over the other
            if (deep.FoundByDeepSearch())
                QVERIFY2(IsBetter(ScoreOf(deep.BestSchame), ScoreOf(builtIn.BestSchame), job.prm.Priority),
                         qPrintable(QStringLiteral("job %1").arg(seed)));
            else
                QCOMPARE(deep.BestSchame, builtIn.BestSchame);
            improved += deep.FoundByDeepSearch();
        }
        QVERIFY(improved > 0);
    }

    // A seed gives the same scheme on one thread and on two, for the passes and for the
    // deep search with a work budget; the deep search reports its progress up to the whole
    // budget.
    void sameSchemeOnAnyNumberOfThreads()
    {
        const TRandomJob job = MakeJob(7);
        TD2RSchame schemes[2];
        for (const int threads : {1, 2}) {
            TD2Rect optimizer(job.raws, job.eles, job.prm, 99);
            optimizer.prm.OptTime = 4;
            optimizer.SetThreads(threads);
            optimizer.SetDeepSearch(TDeepBudget{0, 20});
            optimizer.Execute();
            schemes[threads - 1] = optimizer.BestSchame;
            QCOMPARE(optimizer.DeepIterations(), 20);
            QCOMPARE(optimizer.Progress().Snapshot().deepThousandths, 1000);
        }
        QVERIFY(!schemes[0].isEmpty());
        QCOMPARE(schemes[1], schemes[0]);

        const TD2Rect optimizer(job.raws, job.eles, job.prm, 5);
        QCOMPARE(Deep(optimizer, job.prm, 5, 12, 2), Deep(optimizer, job.prm, 5, 12, 1));
    }

    // On random jobs (tolerance, preferred rows, several sizes, limited stock) the floor lies
    // under the scheme it is reported with, by sheets and by area, so the gap is never
    // negative; and no scheme found by any search beats one called proven (one that keeps
    // the preferred rule, when the proven scheme used every preferred sheet).
    void floorsHoldOnRandomJobs()
    {
        int fromLp = 0;
        int proven = 0;
        for (unsigned seed = 1; seed <= JobsToCheck / 2; ++seed) {
            TRandomJob job = MakeJob(seed);
            job.prm.Priority = TD2RPriority::Uti;
            const QString where = QStringLiteral("job %1").arg(seed);
            struct TFound
            {
                TD2RSchame schame;
                TSchemeBound bound;
                bool proven;
            };
            std::vector<TFound> found;
            TD2RRawArr sorted;
            for (const unsigned run : {0u, 1u, 2u}) {
                TD2Rect optimizer(job.raws, job.eles, job.prm, seed * 7 + run);
                if (run < 2)
                    optimizer.SetDeepSearch(TDeepBudget{0, 4});
                optimizer.Execute();
                sorted = optimizer.rawArr;
                found.push_back({optimizer.BestSchame, optimizer.DeepBound(), optimizer.ProvenOptimal()});
            }
            const qint64 cuttable = found.front().bound.pieces;
            for (const TFound& f : found) {
                if (!f.bound.IsSet() || !CutsEveryPiece(f.schame, f.bound))
                    continue;
                QVERIFY2(f.bound.sheets <= SheetsOf(f.schame), qPrintable(where));
                QVERIFY2(f.bound.area <= SheetAreaOf(f.schame) * (1 + 1e-9), qPrintable(where));
                QVERIFY2(GapPercent(f.schame, f.bound) >= -1e-6, qPrintable(where));
                fromLp += f.bound.source == TSchemeBound::TSource::Lp;
            }
            for (const TFound& p : found) {
                if (!p.proven)
                    continue;
                ++proven;
                const bool preferredRule = UsesEveryPreferredSheet(p.schame, sorted);
                for (const TFound& other : found) {
                    qint64 pieces = 0;
                    for (const TD2RGene& g : other.schame)
                        pieces += qint64(g.RawCount) * g.EleList.size();
                    if (pieces < cuttable ||
                        (preferredRule && !UsesEveryPreferredSheet(other.schame, sorted)))
                        continue;
                    QVERIFY2(SheetAreaOf(p.schame) <= SheetAreaOf(other.schame) * (1 + 1e-9),
                             qPrintable(where));
                }
            }
        }
        QVERIFY(fromLp > 0);
        QVERIFY(proven > 0);
    }

    // Proofs the finished scheme does not bear out are not made: the preferred floor holds
    // only for schemes that use every preferred sheet, pieces that fit no sheet are left out
    // of the floor (and counted), and the tolerance is taken off every part.
    void floorsOfTheFinishedScheme_data()
    {
        QTest::addColumn<TD2RRawArr>("raws");
        QTest::addColumn<TD2REleArr>("eles");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<qint64>("uncuttable");
        const TD2RRawArr preferredAndSmaller =
            Numbered(TD2RRawArr{Sheet(2440, 1220, 9999999, 0), Sheet(1900, 900, 9999999, 0),
                                Sheet(1830, 915, 2, 1), Sheet(1000, 900, 9999999, 0)});
        QTest::newRow("finishing leaves the preferred sheets")
            << preferredAndSmaller << TD2REleArr{Part(950, 880, 6)} << 0 << qint64(0);
        QTest::newRow("grain parts wider than every sheet")
            << TD2RRawArr{Sheet(1000, 500, 100)}
            << Numbered(TD2REleArr{Part(450, 400, 118), Part(300, 800, 140, 0)}) << 0 << qint64(140);
        QTest::newRow("parts larger by the tolerance")
            << TD2RRawArr{Sheet(1000, 1000, 10)} << TD2REleArr{Part(1005, 1005, 3)} << 10 << qint64(0);
    }

    void floorsOfTheFinishedScheme()
    {
        QFETCH(TD2RRawArr, raws);
        QFETCH(TD2REleArr, eles);
        QFETCH(int, tolerance);
        QFETCH(qint64, uncuttable);
        TD2RPrm prm;
        prm.OptTime = 1;
        prm.wucha = tolerance;
        TD2Rect optimizer(raws, eles, prm, 1);
        optimizer.SetDeepSearch(TDeepBudget{0, 8});
        optimizer.Execute();
        const TSchemeBound& bound = optimizer.DeepBound();
        QVERIFY(bound.IsSet());
        QCOMPARE(bound.uncuttable, uncuttable);
        QVERIFY(CutsEveryPiece(optimizer.BestSchame, bound));
        QVERIFY2(GapPercent(optimizer.BestSchame, bound) >= -1e-6,
                 qPrintable(QString::number(GapPercent(optimizer.BestSchame, bound))));
        QVERIFY(bound.sheets <= SheetsOf(optimizer.BestSchame));
        const TD2Rslt result = TD2Result().GetResult(optimizer.BestSchame, prm, eles);
        QVERIFY(result.UltiRate <= 1);
    }

    // The LP's rounding leaves what its patterns cannot cut whole; the dive fixes that
    // too, level by level, never more than the job asks or the stock holds.
    void theDiveFixesWhatTheRoundingLeft()
    {
        // six pieces a sheet: the LP cuts 7/6 sheets, rounded down to one
        const TD2RRawArr raws{Sheet(1000, 500, 5)};
        const TD2REleArr eles{Part(300, 200, 7, 0)};
        const TLpStart start = LpStart(raws, eles, TD2RPrm(), 1, TDeepSearch::LpRounds, [] { return false; });
        QCOMPARE(start.levels, (std::vector<int>{1, 2}));
        QCOMPARE(start.partsLeft, std::vector<int>{0});
        QCOMPARE(start.sheetsLeft, std::vector<int>{3});
        QCOMPARE(SheetsOf(start.genes), 2);
        qsizetype pieces = 0;
        for (const TD2RGene& gene : start.genes)
            pieces += gene.RawCount * gene.EleList.size();
        QCOMPARE(pieces, 7);
        QCOMPARE(start.genes.first().EleList.size(), 6);
    }

    // The most a guillotine pattern of one sheet holds: never less than a real pattern,
    // and no more than the rounding allows: exact in whole millimetres; on a grid when the
    // table in millimetres would be too large (parts of 31 and 37, 29 and 41 mm on 6 × 3 m
    // reach nearly every millimetre).
    void patternCeilings_data()
    {
        QTest::addColumn<TD2REleArr>("eles");
        QTest::addColumn<TD2RRaw>("sheet");
        QTest::addColumn<double>("kerf");
        QTest::addColumn<double>("least");
        QTest::addColumn<double>("most");
        const TD2RRaw sheet = Sheet(1000, 500, 1);
        QTest::newRow("one a sheet") << TD2REleArr{Part(600, 500, 9)} << sheet << 0.0 << 1.0 << 1.0;
        QTest::newRow("two a sheet") << TD2REleArr{Part(500, 500, 9)} << sheet << 0.0 << 2.0 << 2.0;
        QTest::newRow("four widths but for the kerf")
            << TD2REleArr{Part(250, 500, 9, 0)} << sheet << 10.0 << 3.0 << 3.0;
        QTest::newRow("three by two") << TD2REleArr{Part(300, 200, 9, 0)} << sheet << 10.0 << 6.0 << 6.0;
        QTest::newRow("turned, five by two")
            << TD2REleArr{Part(240, 200, 9, 1)} << sheet << 0.0 << 10.0 << 10.0;
        // the L shape: one large piece and the small ones beside and below it
        QTest::newRow("mixed") << TD2REleArr{Part(600, 400, 9, 0, 1), Part(400, 250, 9, 0, 2)} << sheet << 0.0
                               << 4.0 << 4.0;
        // 193 × 103 of the first part; the grid's 12.5 mm cells take it as 25 × 25
        QTest::newRow("on the grid") << TD2REleArr{Part(31, 29, 9, 0, 1), Part(37, 41, 9, 0, 2)}
                                     << Sheet(6000, 3000, 1) << 0.0 << 19879.0 << 28800.0;
    }
    void patternCeilings()
    {
        QFETCH(TD2REleArr, eles);
        QFETCH(TD2RRaw, sheet);
        QFETCH(double, kerf);
        QFETCH(double, least);
        QFETCH(double, most);
        TD2RPrm prm;
        prm.BladeWidth = kerf;
        std::vector<double> values(static_cast<size_t>(eles.size()), 1.0);
        const double ceiling = PatternValueCeiling(sheet, eles, values, prm);
        QVERIFY2(ceiling >= least && ceiling <= most * (1 + 1e-5), qPrintable(QString::number(ceiling)));
    }

    // The guillotine knapsack's pattern fits and keeps every rule of a pattern, is worth at
    // least the strip knapsack's two-stage patterns and at most the ceiling, and in whole
    // millimetres without tolerance reaches the ceiling.
    void guillotinePatternsReachTheCeiling()
    {
        std::mt19937 gen(5);
        std::uniform_real_distribution<double> noise(0.5, 1.5);
        int reached = 0;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            TRandomJob job = MakeJob(seed);
            bool whole = job.prm.wucha == 0;
            std::vector<double> values;
            std::vector<int> counts;
            for (TD2REle& e : job.eles) {
                e.Count = 10000; // the knapsacks take any number of each part
                whole = whole && e.Length == std::floor(e.Length);
                values.push_back(e.Length * e.Width * noise(gen));
                counts.push_back(e.Count);
            }
            const IntArr available = AllIndexes(job.eles.size());
            TGuillotineKnapsack exact(job.prm, TGuillotineKnapsack::TRounding::Up);
            TStripKnapsack strips(job.prm);
            for (int r = 0; r < job.raws.size(); ++r) {
                TD2RGene gene;
                const double value = exact.Pack(job.eles, available, values, job.raws[r], gene);
                const double ceiling = PatternValueCeiling(job.raws[r], job.eles, values, job.prm);
                if (value < 0) // a table too large in millimetres
                    continue;
                const QString where = QStringLiteral("job %1, sheet %2").arg(seed).arg(r + 1);
                QVERIFY2(value <= ceiling, qPrintable(where));
                for (const bool along : {true, false}) {
                    TD2RGene twoStage;
                    if (strips.Pack(job.eles, counts, available, values, job.raws[r], along, twoStage)) {
                        double twoStageValue = 0;
                        for (const TRectEle& e : twoStage.EleList)
                            twoStageValue += values[static_cast<size_t>(e.eIndex)];
                        QVERIFY2(value >= twoStageValue * (1 - 1e-5), qPrintable(where));
                    }
                }
                if (value == 0)
                    continue;
                SetSheet(gene, r, job.raws[r]);
                gene.RawCount = 1;
                QStringList errors = CheckScheme({gene}, job.raws, job.eles, job.prm);
                if (!CuttingPlan(gene, job.prm).IsGuillotine())
                    errors << QStringLiteral("no guillotine layout");
                QVERIFY2(errors.isEmpty(),
                         qPrintable(where + QLatin1Char('\n') + errors.join(QLatin1Char('\n'))));
                if (whole) {
                    QVERIFY2(value >= ceiling / (1 + 1e-4), qPrintable(where));
                    ++reached;
                }
            }
        }
        QVERIFY(reached > 10);
    }

    // A stop gives a table up within 64 columns: the deep search answers a stop at once
    // even while it prices.
    void aStoppedTableIsGivenUp()
    {
        const TD2REleArr eles{Part(31, 29, 9, 0, 1), Part(37, 41, 9, 0, 2)};
        int asked = 0;
        TGuillotineKnapsack knapsack(TD2RPrm(), TGuillotineKnapsack::TRounding::Up,
                                     [&] { return ++asked > 1; });
        TD2RGene gene;
        QCOMPARE(knapsack.Pack(eles, AllIndexes(2), {1.0, 1.0}, Sheet(2440, 1220, 1), gene), -1.0);
        QCOMPARE(asked, 2);
        QVERIFY(gene.EleList.isEmpty());
    }

    // Preferred sheets that cannot hold every piece that fits them are all used: the floor
    // counts them and the normal sheets by Lagrange (here each sheet holds one piece,
    // valued at its area), in whole sheets when the normal ones are of one size.
    void preferredRowsBound_data()
    {
        QTest::addColumn<TD2RRawArr>("raws");
        QTest::addColumn<bool>("applies");
        QTest::addColumn<qint64>("sheets");
        QTest::addColumn<double>("area");
        const TD2RRaw preferred = Sheet(600, 500, 2, 1, 2);
        QTest::newRow("both preferred used, two normal")
            << TD2RRawArr{Sheet(1000, 500, 10, 0, 1), preferred} << true << qint64(4) << 1.6e6;
        QTest::newRow("normal sheets of two sizes")
            << TD2RRawArr{Sheet(1000, 500, 10, 0, 1), Sheet(1200, 500, 10, 0, 3), preferred} << true
            << qint64(3) << 1.2e6;
        QTest::newRow("preferred sheets hold what fits them")
            << TD2RRawArr{Sheet(1000, 500, 10, 0, 1), Sheet(600, 500, 4, 1, 2)} << false << qint64(0) << 0.0;
    }
    void preferredRowsBound()
    {
        QFETCH(TD2RRawArr, raws);
        QFETCH(bool, applies);
        QFETCH(qint64, sheets);
        QFETCH(double, area);
        const TD2REleArr eles{Part(600, 500, 4)};
        const TSchemeBound bound = PreferredBound(raws, eles, {600.0 * 500}, TD2RPrm(), [] { return false; });
        QCOMPARE(bound.IsSet(), applies);
        QCOMPARE(bound.sheets, sheets);
        // the ceilings are a hair above the true ones, for the knapsack's float sums
        QVERIFY2(std::abs(bound.area - area) <= 1e-6 * area, qPrintable(QString::number(bound.area, 'f')));
    }

    // A scheme that meets the bound ends a deep search of a minute: no scheme can use less.
    void aSchemeThatMeetsTheBoundEndsTheSearch_data()
    {
        QTest::addColumn<TD2RRawArr>("raws");
        QTest::addColumn<TD2REleArr>("eles");
        QTest::addColumn<int>("priority");
        QTest::addColumn<int>("source");
        QTest::addColumn<qint64>("sheets");
        QTest::addColumn<bool>("proven");
        const int uti = static_cast<int>(TD2RPriority::Uti);
        const int lp = static_cast<int>(TSchemeBound::TSource::Lp);
        const int area = static_cast<int>(TSchemeBound::TSource::Area);
        const int pieces = static_cast<int>(TSchemeBound::TSource::Pieces);
        // the parts' area alone proves the first scheme
        QTest::newRow("tiles exactly") << TD2RRawArr{Sheet(1000, 500, 10)} << TD2REleArr{Part(500, 500, 8)}
                                       << uti << area << qint64(4) << true;
        // one part a sheet: what a sheet can hold of the pieces' areas proves it
        QTest::newRow("one part a sheet") << TD2RRawArr{Sheet(1000, 500, 10)} << TD2REleArr{Part(600, 500, 4)}
                                          << uti << pieces << qint64(4) << true;
        // large squares alone on a sheet, four small ones on another: the LP's values know
        QTest::newRow("large alone, small by four")
            << TD2RRawArr{Sheet(1000, 1000, 10)}
            << TD2REleArr{Part(600, 600, 3, 1, 1), Part(500, 500, 6, 1, 2)} << uti << lp << qint64(5) << true;
        // the two small preferred sheets cannot hold the four pieces that fit them: both are
        // used, and two large ones after them
        QTest::newRow("preferred first") << TD2RRawArr{Sheet(1000, 500, 10, 0, 1), Sheet(600, 500, 2, 1, 2)}
                                         << TD2REleArr{Part(600, 500, 4)} << uti << lp << qint64(4) << true;
        // under the price priority nothing is proven
        QTest::newRow("price priority")
            << TD2RRawArr{Sheet(1000, 500, 10, 0, 1, QStringLiteral("板材"), 30)}
            << TD2REleArr{Part(600, 500, 4)} << static_cast<int>(TD2RPriority::Price) << pieces << qint64(4)
            << false;
        // a part that fits no sheet: the floor is that of the pieces a scheme can cut
        QTest::newRow("a part fits nowhere") << TD2RRawArr{Sheet(1000, 500, 10)}
                                             << TD2REleArr{Part(500, 500, 8, 1, 1), Part(1200, 600, 1, 1, 2)}
                                             << uti << area << qint64(4) << true;
    }

    void aSchemeThatMeetsTheBoundEndsTheSearch()
    {
        QFETCH(TD2RRawArr, raws);
        QFETCH(TD2REleArr, eles);
        QFETCH(int, priority);
        QFETCH(int, source);
        QFETCH(qint64, sheets);
        QFETCH(bool, proven);
        TD2RPrm prm;
        prm.OptTime = 1;
        prm.Priority = static_cast<TD2RPriority>(priority);
        TD2Rect optimizer(raws, eles, prm, 1);
        optimizer.SetDeepSearch(TDeepBudget{proven ? 60.0 : 0.5, 0});
        optimizer.Execute();
        QCOMPARE(static_cast<int>(optimizer.DeepBound().source), source);
        QCOMPARE(optimizer.DeepBound().sheets, sheets);
        QCOMPARE(optimizer.ProvenOptimal(), proven);
        if (proven) {
            QVERIFY2(optimizer.DeepSeconds() < 10, qPrintable(QString::number(optimizer.DeepSeconds())));
            QCOMPARE(SheetsOf(optimizer.BestSchame), sheets);
            QCOMPARE(GapPercent(optimizer.BestSchame, optimizer.DeepBound()), 0.0);
        }
    }

    // A stop ends a deep search of a minute at once.
    void stopEndsTheDeepSearchAtOnce()
    {
        TD2RPrm prm;
        prm.OptTime = 1;
        prm.BladeWidth = 4;
        TD2Rect optimizer({Sheet(2440, 1220, 1000)}, MakeJob(3).eles, prm, 1);
        optimizer.SetDeepSearch(TDeepBudget{60, 0});
        QElapsedTimer stopped;
        std::jthread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            stopped.start();
            optimizer.IsEnd = true;
        });
        optimizer.Execute();
        QVERIFY2(stopped.elapsed() < 100, qPrintable(QString::number(stopped.elapsed())));
        QVERIFY(!optimizer.BestSchame.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestDeepSearch)
#include "tst_deepsearch.moc"
