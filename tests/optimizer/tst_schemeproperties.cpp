/*
 * Property tests that run the full optimizer on many random jobs and check every result with the
 * shared checkers. CheckSawPlans builds a cutting plan for each pattern in both cut orders, checks
 * it, and compares its cut count, trim count and cut length with CountCuts. The slots cover
 * ordinary random jobs, jobs of very small parts under a random tolerance, and jobs with
 * practically unlimited stock, where no piece may be left uncut.
 */
#include <random>

#include <QTest>

#include "JobMaking.h"
#include "RandomJobs.h"
#include "SchemeCheck.h"
#include "optimizer/D2RectThread.h"
#include "results/CutStats.h"
#include "results/CuttingPlan.h"
#include "results/UnitD2RectDisp.h"

namespace {

// Every pattern has a saw plan in either order; its offcuts are what its cuts free, and the
// plan's cuts are the ones counted.
void CheckSawPlans(const TD2RSchame& schame, TD2RPrm prm, unsigned seed)
{
    // prm is a copy, so switching CutOrder here leaves the caller's parameters unchanged.
    for (const TCutOrder order : {TCutOrder::FewestCuts, TCutOrder::ByFence}) {
        prm.CutOrder = order;
        for (qsizetype g = 0; g < schame.size(); ++g) {
            const TD2RGene& gene = schame[g];
            const TCuttingPlan plan = CuttingPlan(gene, prm);
            const QStringList errors = CheckSawPlan(gene, prm, plan);
            // At most five errors are printed, to keep a failing message readable.
            QVERIFY2(errors.isEmpty(),
                     qPrintable(QStringLiteral("job %1 pattern %2:\n").arg(seed).arg(g + 1) +
                                errors.mid(0, 5).join(QLatin1Char('\n'))));
            const TCutStats counted = CountCuts(gene, prm);
            qint64 trims = 0;
            double length = 0;
            for (const TPlanCut& cut : plan.cuts) {
                // Cuts of stage 0 are counted as trims. Only the other stages add to the length,
                // which matches CountCuts keeping trims apart from cuts and length.
                trims += cut.stage == 0;
                length += cut.stage == 0 ? 0 : cut.Length();
            }
            QCOMPARE(plan.cuts.size() - trims, counted.cuts);
            QCOMPARE(trims, counted.trimCuts);
            // The length is compared with a relative tolerance of 1e-6, and an absolute one of
            // 1e-6 when the counted length is below 1.
            QVERIFY(qAbs(length - counted.length) < 1e-6 * std::max(1.0, counted.length));
        }
    }
}

} // namespace

class TestSchemeProperties : public QObject
{
    Q_OBJECT

private slots:
    void randomJobsGiveValidSchemes()
    {
        int withSchemes = 0;
        // Each seed gives its own random job, and the same seed drives the optimizer, so a failure
        // can be repeated from the job number.
        for (unsigned seed = 1; seed <= 300; ++seed) {
            const TRandomJob job = MakeJob(seed);
            TD2Rect optimizer(job.raws, job.eles, job.prm, seed);
            optimizer.Execute();
            // The summary built from the scheme is checked together with the scheme itself.
            const TD2Rslt result = TD2Result().GetResult(optimizer.BestSchame, job.prm, job.eles);
            const QStringList errors =
                CheckScheme(optimizer.BestSchame, optimizer.rawArr, job.eles, job.prm) +
                CheckSummary(result, optimizer.BestSchame, job.eles);
            QVERIFY2(errors.isEmpty(), qPrintable(QStringLiteral("job %1:\n").arg(seed) +
                                                  errors.mid(0, 5).join(QLatin1Char('\n'))));
            withSchemes += !optimizer.BestSchame.isEmpty();
            CheckSawPlans(optimizer.BestSchame, job.prm, seed);
        }
        // At least 251 of the 300 jobs have to produce a non-empty scheme.
        QVERIFY(withSchemes > 250); // most random jobs have something that fits
    }

    // Small parts close together: strips narrower than the kerf and tolerance are still cut.
    void smallPartsGetSawPlans()
    {
        for (unsigned seed = 1; seed <= 60; ++seed) {
            std::mt19937 gen(seed);
            auto between = [&](int low, int high) {
                return std::uniform_int_distribution<int>(low, high)(gen);
            };
            TRandomJob job = MakeJob(seed);
            for (TD2REle& e : job.eles) {
                // The sides are 1 to 40 and counts up to 60, so many narrow strips lie close
                // together on a sheet.
                e.Length = between(1, 40);
                e.Width = between(1, 40);
                e.Count = between(1, 60);
            }
            // wucha is zero half the time and 1 to 12 otherwise, so plans are checked both with
            // and without it.
            job.prm.wucha = between(0, 1) * between(1, 12);
            TD2Rect optimizer(job.raws, job.eles, job.prm, seed);
            optimizer.Execute();
            const QStringList errors = CheckScheme(optimizer.BestSchame, optimizer.rawArr, job.eles, job.prm);
            QVERIFY2(errors.isEmpty(), qPrintable(errors.mid(0, 5).join(QLatin1Char('\n'))));
            CheckSawPlans(optimizer.BestSchame, job.prm, seed);
        }
    }

    void noPieceLeftWhenStockIsAmple()
    {
        // Unlimited stock of a sheet that holds every part: everything is cut.
        for (unsigned seed = 1; seed <= 40; ++seed) {
            TRandomJob job = MakeJob(seed);
            // A 3100 by 3100 sheet with a stock of 100000 replaces the job's rows, and wucha is
            // set to 0, so nothing limits the job but the part sizes.
            job.raws = {Sheet(3100, 3100, 100000)};
            job.prm.wucha = 0;
            TD2Rect optimizer(job.raws, job.eles, job.prm, seed);
            optimizer.Execute();
            const TD2Rslt result = TD2Result().GetResult(optimizer.BestSchame, job.prm, job.eles);
            QVERIFY2(result.NoCutArr.isEmpty(), qPrintable(QString::number(seed)));
        }
    }
};

QTEST_APPLESS_MAIN(TestSchemeProperties)
#include "tst_schemeproperties.moc"
