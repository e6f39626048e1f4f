#include <QHash>
#include <QTest>

#include "JobMaking.h"
#include "RandomJobs.h"
#include "SchemeCheck.h"
#include "optimizer/CutTree.h"
#include "optimizer/D2RectThread.h"
#include "optimizer/SchemeBound.h"
#include "optimizer/SchemeFinisher.h"
#include "optimizer/SchemeScore.h"

namespace {

struct TSolved
{
    TD2RSchame scheme;
    TD2RRawArr sorted;
};

TSolved Solve(const TRandomJob& job, bool keepOffcuts, std::uint64_t seed)
{
    TD2RPrm prm = job.prm;
    prm.KeepOffcuts = keepOffcuts ? 1 : 0;
    TD2Rect run(job.raws, job.eles, prm, seed);
    run.SetThreads(1);
    run.Execute();
    return {run.BestSchame, run.rawArr};
}

double Largest(const TD2RSchame& scheme, const TBin& bin)
{
    double largest = 0;
    for (const TD2RGene& gene : scheme)
        largest = std::max(largest, LargestReusableOffcut(gene, bin));
    return largest;
}

} // namespace

class TestKeepOffcuts : public QObject
{
    Q_OBJECT

private slots:
    // One large offcut beats two of the same total, only among schemes equal under the
    // priority.
    void oneLargeOffcutWinsOnlyAmongEquals()
    {
        TSchemeScore spread{0.8, 3, 5e5, 100, 5e5, 2 * 5e5 * 5e5};
        TSchemeScore together{0.8, 3, 5e5, 100, 1e6, 1e6 * 1e6};
        TSchemeScore fewerBigger = spread; // the same largest, the rest in fewer pieces
        fewerBigger.offcutSquares *= 1.5;
        for (const TD2RPriority priority : {TD2RPriority::Uti, TD2RPriority::Cut, TD2RPriority::Price}) {
            QVERIFY(IsBetter(together, spread, priority, true));
            QVERIFY(!IsBetter(spread, together, priority, true));
            QVERIFY(IsBetter(fewerBigger, spread, priority, true));
            QVERIFY(!IsBetter(together, spread, priority, false) || priority == TD2RPriority::Uti);
        }
        TSchemeScore lessUsed = together; // worse under the priority: no offcut makes up for it
        lessUsed.uti = 0.79;
        lessUsed.price = 101;
        QVERIFY(!IsBetter(lessUsed, spread, TD2RPriority::Uti, true));
        QVERIFY(!IsBetter(lessUsed, spread, TD2RPriority::Price, true));
        TSchemeScore morePatterns = together;
        morePatterns.patterns = 4;
        QVERIFY(!IsBetter(morePatterns, spread, TD2RPriority::Cut, true));
        QVERIFY(IsBetter(morePatterns, spread, TD2RPriority::Uti, true)); // patterns are no figure of it
    }

    // On random jobs the option costs nothing the priority counts — sheet area under the
    // utilisation priority, patterns under the cut priority, price under the price priority
    // — every pattern keeps every cutting rule, and the largest offcut grows on average.
    void noWorseUnderThePriority()
    {
        double largestOff = 0;
        double largestOn = 0;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            TRandomJob job = MakeJob(seed);
            job.prm.OptTime = 2;
            const TSolved off = Solve(job, false, seed);
            const TSolved on = Solve(job, true, seed);
            const QString where = QStringLiteral("job %1").arg(seed);
            if (off.scheme.isEmpty()) {
                QVERIFY2(on.scheme.isEmpty(), qPrintable(where));
                continue;
            }
            const TSchemeScore a = ScoreOf(off.scheme);
            const TSchemeScore b = ScoreOf(on.scheme);
            switch (job.prm.Priority) {
            case TD2RPriority::Uti:
                QVERIFY2(SheetAreaOf(on.scheme) <= SheetAreaOf(off.scheme) * (1 + 1e-12), qPrintable(where));
                QVERIFY2(SheetsOf(on.scheme) <= SheetsOf(off.scheme), qPrintable(where));
                break;
            case TD2RPriority::Cut:
                QVERIFY2(b.patterns <= a.patterns, qPrintable(where));
                break;
            case TD2RPriority::Price:
                QVERIFY2(b.price <= a.price * (1 + 1e-12), qPrintable(where));
                break;
            }
            TD2RPrm prm = job.prm;
            prm.KeepOffcuts = 1;
            const QStringList errors = CheckScheme(on.scheme, on.sorted, job.eles, prm);
            QVERIFY2(errors.isEmpty(),
                     qPrintable(where + QLatin1Char('\n') + errors.join(QLatin1Char('\n'))));
            largestOff += Largest(off.scheme, job.prm.Bin);
            largestOn += Largest(on.scheme, job.prm.Bin);
        }
        QVERIFY2(largestOn > largestOff,
                 qPrintable(QStringLiteral("%1 < %2").arg(largestOn).arg(largestOff)));
    }

    // A sparse single sheet with its parts in opposite corners is packed anew into one
    // corner: the same pieces, the texts kept, a larger offcut; a full sheet and a pattern
    // cut on several sheets stay as they are.
    void aSparseSheetIsPackedIntoACorner()
    {
        const TD2REleArr parts = Numbered(TD2REleArr{Part(600, 400, 4), Part(1220, 1200, 2, 0)});
        QHash<int, TD2REle> byRow;
        for (const TD2REle& part : parts)
            byRow.insert(part.XH, part);
        const auto place = [&](TD2RGene& gene, int xh, double x, double y, double l, double w) {
            gene.EleList.append(TRectEle{0, xh, parts[xh - 1].Name1, {}, {}, {}, x, y, l, w});
            gene.EleArea += l * w;
        };
        TD2RGene full;
        SetSheet(full, 0, Sheet(2440, 1220, 9));
        full.RawCount = 2;
        place(full, 2, 0, 0, 1220, 1200);
        place(full, 2, 1220, 0, 1220, 1200);
        TD2RGene sparse = full;
        sparse.RawCount = 1;
        sparse.EleList.clear();
        sparse.EleArea = 0;
        place(sparse, 1, 0, 0, 600, 400);
        place(sparse, 1, 1840, 820, 600, 400);
        place(sparse, 1, 0, 820, 600, 400);
        TD2RPrm prm;
        prm.Bin = TBin{300, 300};
        TD2RSchame scheme{full, sparse};
        SetSawOffcuts(scheme, prm);
        const double before = LargestReusableOffcut(scheme[1], prm.Bin);
        const TD2RGene fullBefore = scheme[0];
        ConcentrateOffcuts(scheme, byRow, prm, 5);
        QCOMPARE(scheme[0], fullBefore);
        QVERIFY2(LargestReusableOffcut(scheme[1], prm.Bin) > before,
                 qPrintable(
                     QStringLiteral("%1 <= %2").arg(LargestReusableOffcut(scheme[1], prm.Bin)).arg(before)));
        QCOMPARE(scheme[1].EleList.size(), 3);
        for (const TRectEle& e : scheme[1].EleList) {
            QCOMPARE(e.XH, 1);
            QCOMPARE(e.Name, parts[0].Name1);
            QCOMPARE(e.Demo1, parts[0].Demo1);
        }
        const QStringList errors =
            CheckScheme(scheme, TD2RRawArr{Sheet(2440, 1220, 9)},
                        Numbered(TD2REleArr{Part(600, 400, 3), Part(1220, 1200, 4, 0)}), prm);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestKeepOffcuts)
#include "tst_keepoffcuts.moc"
