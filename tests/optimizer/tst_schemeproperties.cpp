#include <QTest>

#include "JobMaking.h"
#include "RandomJobs.h"
#include "SchemeCheck.h"
#include "optimizer/D2RectThread.h"
#include "results/CutStats.h"
#include "results/CuttingPlan.h"
#include "results/UnitD2RectDisp.h"

class TestSchemeProperties : public QObject
{
    Q_OBJECT

private slots:
    void randomJobsGiveValidSchemes()
    {
        int withSchemes = 0;
        for (unsigned seed = 1; seed <= 300; ++seed) {
            const TRandomJob job = MakeJob(seed);
            TD2Rect optimizer(job.raws, job.eles, job.prm, seed);
            optimizer.Execute();
            const TD2Rslt result = TD2Result().GetResult(optimizer.BestSchame, job.prm, job.eles);
            const QStringList errors =
                CheckScheme(optimizer.BestSchame, optimizer.rawArr, job.eles, job.prm) +
                CheckSummary(result, optimizer.BestSchame, job.eles);
            QVERIFY2(errors.isEmpty(), qPrintable(QStringLiteral("job %1:\n").arg(seed) +
                                                  errors.mid(0, 5).join(QLatin1Char('\n'))));
            withSchemes += !optimizer.BestSchame.isEmpty();
            for (const TD2RGene& gene : optimizer.BestSchame) {
                // the saw's plan is the counted fewest cuts, cut for cut
                const TCuttingPlan plan = CuttingPlan(gene, job.prm);
                const TCutStats counted = CountCuts(gene, job.prm);
                QVERIFY2(plan.IsGuillotine(), qPrintable(QStringLiteral("job %1").arg(seed)));
                qint64 trims = 0;
                double length = 0;
                for (const TPlanCut& cut : plan.cuts) {
                    trims += cut.stage == 0;
                    length += cut.stage == 0 ? 0 : cut.Length();
                }
                QCOMPARE(plan.cuts.size() - trims, counted.cuts);
                QCOMPARE(trims, counted.trimCuts);
                QVERIFY(qAbs(length - counted.length) < 1e-6 * std::max(1.0, counted.length));
            }
        }
        QVERIFY(withSchemes > 250); // most random jobs have something that fits
    }

    void noPieceLeftWhenStockIsAmple()
    {
        // Unlimited stock of a sheet that holds every part: everything is cut.
        for (unsigned seed = 1; seed <= 40; ++seed) {
            TRandomJob job = MakeJob(seed);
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
