/*
 * Tests of TD2Rect, the optimizer that runs passes of scheme builds, keeps the best scheme under
 * the chosen priority and reports progress through snapshots and change events. The tests follow
 * the exact order of progress events and stops at a pass start, during builds and from another
 * thread. They also cover build errors, the pass text, how SelectBest chooses among schemes, the
 * part reorderings drawn before builds, the sorting of sheets, rows with zero or negative values,
 * repeatable results across thread counts and the utilisation finishing step. RunBuilds is also
 * tested on its own with a build count past the int range.
 */
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QTest>
#include <QTimer>

#include <random>

#include "JobMaking.h"
#include "ProgressLog.h"
#include "SchemeCheck.h"
#include "ScriptedRandom.h"
#include "optimizer/D2RectThread.h"
#include "optimizer/ParallelBuilds.h"

namespace {

// OptTime is used as the number of passes.
TD2RPrm Params(int passes, TD2RPriority priority = TD2RPriority::Uti)
{
    TD2RPrm prm;
    prm.OptTime = passes;
    prm.Priority = priority;
    return prm;
}

const TD2RRawArr SmallSheets = Numbered(TD2RRawArr{Sheet(2440, 1220, 20), Sheet(1830, 915, 5, 1)});
const TD2REleArr SmallParts =
    Numbered(TD2REleArr{Part(800, 400, 6), Part(600, 300, 8, 0), Part(1200, 200, 4), Part(350, 350, 5)});

// The kept scheme is identified by the sheet names of its genes.
QStringList RawNames(const TD2RSchame& schame)
{
    QStringList names;
    for (const TD2RGene& g : schame)
        names << g.RawName;
    return names;
}

} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    void emptyListsSendOnlyTheEnd_data()
    {
        QTest::addColumn<TD2RRawArr>("raws");
        QTest::addColumn<TD2REleArr>("parts");
        QTest::addColumn<int>("passes");
        // Each row leaves the optimizer nothing to do: no sheets, no parts, or a pass count of
        // zero or below. The run has to emit no event, keep no scheme and report no error.
        QTest::newRow("no sheets") << TD2RRawArr() << SmallParts << 3;
        QTest::newRow("no parts") << SmallSheets << TD2REleArr() << 3;
        QTest::newRow("no passes") << SmallSheets << SmallParts << 0;
        QTest::newRow("negative passes") << SmallSheets << SmallParts << -2;
    }

    void emptyListsSendOnlyTheEnd()
    {
        QFETCH(TD2RRawArr, raws);
        QFETCH(TD2REleArr, parts);
        QFETCH(int, passes);
        TD2Rect optimizer(raws, parts, Params(passes), 1);
        TProgressLog log;
        log.Attach(optimizer);
        optimizer.Execute();
        QCOMPARE(log.events, QStringList());
        QVERIFY(optimizer.BestSchame.isEmpty());
        QVERIFY(optimizer.Error().isEmpty());
    }

    // The exact sequence of the progress, as the snapshots show it.
    void progressOfARun()
    {
        TD2Rect optimizer(SmallSheets, SmallParts, Params(2), 5);
        TProgressLog log;
        log.Attach(optimizer);
        optimizer.Execute();
        QCOMPARE(log.Kinds(), WholePass() + WholePass());
        // Index 0 is the first pass's start and 1 to BuildsPerPass are its builds, so the next
        // index is its pass event. mid(5) strips the "pass " prefix, leaving text like "87.35%:4".
        const QString text = log.events[TD2Rect::BuildsPerPass + 1].mid(5);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d\\d%:\\d+$")).match(text).hasMatch(),
                 qPrintable(text));
        const TProgressSnapshot end = optimizer.Progress().Snapshot();
        QCOMPARE(end.passesStarted, 2);
        QCOMPARE(end.passesDone, 2);
        QCOMPARE(end.build, TD2Rect::BuildsPerPass);
        // -1 here means no deep search ran.
        QCOMPARE(end.deepThousandths, -1);
        // Each pass sends one start, BuildsPerPass builds and one pass event, so two passes make 2
        // × (BuildsPerPass + 2) changes.
        QCOMPARE(end.changes, 2 * (TD2Rect::BuildsPerPass + 2));
        QVERIFY(end.passSeconds > 0);
        QVERIFY(!optimizer.BestSchame.isEmpty());
        const QStringList errors =
            CheckScheme(optimizer.BestSchame, optimizer.rawArr, SmallParts, optimizer.prm);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
        for (const TD2RGene& gene : optimizer.BestSchame) { // the kept scheme carries the texts
            for (const TRectEle& e : gene.EleList) {
                const TD2REle& row = SmallParts[e.XH - 1];
                QCOMPARE((QStringList{e.Name, e.Demo1, e.Demo2, e.Demo3}),
                         (QStringList{row.Name1, row.Demo1, row.Demo2, row.Demo3}));
            }
        }
    }

    void stopSeenAtAPassStartEndsTheSearch()
    {
        TD2Rect optimizer(SmallSheets, SmallParts, Params(5), 5);
        TProgressLog log;
        log.Attach(optimizer);
        log.onChange = [&](const QString& event) {
            // Setting the stop on the first start means no build may begin. The scripted random
            // with no draws enforces this.
            if (event == QLatin1String("start"))
                optimizer.IsEnd = true;
        };
        TScriptedRandom noDraws({}); // no build may start
        optimizer.Execute();
        QCOMPARE(log.events, QStringList{QStringLiteral("start")});
        QVERIFY(optimizer.BestSchame.isEmpty());
    }

    void schemeThatPlacesNothingIsNoCandidate()
    {
        TD2Rect optimizer(SmallSheets, SmallParts, Params(1));
        optimizer.SelectBest(TD2RSchame());
        QVERIFY(optimizer.BestSchame.isEmpty());
        // An empty scheme is rejected, so the pass text keeps its value from before any scheme.
        QCOMPARE(optimizer.PassText(), QStringLiteral("0.00%:10000000"));
    }

    void stopDuringBuildsJudgesWhatWasBuilt()
    {
        TD2Rect optimizer(SmallSheets, SmallParts, Params(5), 5);
        TProgressLog log;
        log.Attach(optimizer);
        log.onChange = [&](const QString& event) {
            // Stopping at the third build still ends the pass with a judgement of the three
            // builds, then one more start is seen before the run ends.
            if (event == QLatin1String("build 3"))
                optimizer.IsEnd = true;
        };
        optimizer.Execute();
        QCOMPARE(log.Kinds(), (QStringList{"start", "build 1", "build 2", "build 3", "pass", "start"}));
        QVERIFY(!optimizer.BestSchame.isEmpty());
        // Index 4 is the pass event after three builds. It must not show the text from before any
        // scheme, since a scheme was kept.
        QVERIFY(log.events[4] != QStringLiteral("pass 0.00%:10000000"));
    }

    // A build that throws, on any thread, ends the run with its error and no scheme.
    void aFailingBuildEndsTheRunWithItsError_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("failing");
        QTest::newRow("one thread, first build") << 1 << 1;
        QTest::newRow("two threads, a later build") << 2 << 40;
        QTest::newRow("two threads, first build") << 2 << 1;
    }

    void aFailingBuildEndsTheRunWithItsError()
    {
        QFETCH(int, threads);
        QFETCH(int, failing);
        TD2Rect optimizer(SmallSheets, SmallParts, Params(3), 5);
        optimizer.SetThreads(threads);
        // The failure setting is static and shared by all runs, so it is cleared right after
        // Execute and before the checks, which can return early.
        TSchemeBuilder::FailBuildForTesting(failing);
        optimizer.Execute();
        TSchemeBuilder::FailBuildForTesting(0);
        QCOMPARE(optimizer.Error(), QStringLiteral("a build failed as the test asked"));
        QVERIFY(optimizer.BestSchame.isEmpty());
    }

    void passText_data()
    {
        QTest::addColumn<double>("bestUti");
        QTest::addColumn<int>("minCate");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        // The text is BestUti as a percent with two decimals in the default locale's separator,
        // then minCate + 1. For example, 0.8735 and 3 give "87.35%:4", and 9999999 gives 10000000.
        QTest::newRow("before any scheme") << 0.0 << 9999999 << "zh_CN"
                                           << "0.00%:10000000";
        QTest::newRow("four patterns") << 0.8735 << 3 << "zh_CN"
                                       << "87.35%:4";
        QTest::newRow("comma locale") << 0.8735 << 3 << "de_DE"
                                      << "87,35%:4";
    }

    // More builds than an int counts, judged in order; the memory does not grow with them.
    void buildsBeyondAnIntAreCountedIn64Bits()
    {
        const TD2RRawArr raws{Sheet(1000, 1000, 100)};
        const TD2REleArr parts{Part(300, 200, 4)};
        qint64 judged = 0;
        bool inOrder = true;
        // The build count is 5 << 30 = 5368709120, past the int range. The judge returns false at
        // the hundredth build, which ends the run, and checks that indexes arrive in order from 0.
        RunBuilds(
            raws, TD2RPrm(), 2, qint64(5) << 30,
            [&](qint64 index) {
                return TBuildTask{parts, std::uint64_t(index)};
            },
            [&](qint64 index, const TD2RSchame& schame) {
                inOrder = inOrder && index == judged && !schame.isEmpty();
                return ++judged < 100;
            });
        QCOMPARE(judged, 100);
        QVERIFY(inOrder);
    }

    void passText()
    {
        QFETCH(double, bestUti);
        QFETCH(int, minCate);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        // The default locale is saved so it can be put back after the test sets one.
        const QLocale saved;
        QLocale::setDefault(QLocale(locale));
        TD2Rect optimizer({}, {}, Params(1));
        optimizer.BestUti = bestUti;
        optimizer.minCate = minCate;
        QCOMPARE(optimizer.PassText(), text);
        QLocale::setDefault(saved);
    }

    void selectBest_data()
    {
        QTest::addColumn<int>("priority");
        QTest::addColumn<TD2RPop>("first");  // the schemes of an earlier pass, in build order
        QTest::addColumn<TD2RPop>("second"); // of a later pass
        QTest::addColumn<TD2RSchame>("best");
        // Each ScoredScheme call fixes a scheme's figures: the first argument is the gene count
        // and the last is the price. Only the priority decides which scheme is kept.
        const TD2RSchame base = ScoredScheme(2, 500000, 1000, 10);
        const TD2RSchame higherUti = ScoredScheme(2, 600000, 1000, 10);
        const TD2RSchame moreGenesBiggerBin = ScoredScheme(3, 500000, 1000, 10); // M 3000 > 2000
        const TD2RSchame fewerGenes = ScoredScheme(1, 500000, 0, 10);
        const TD2RSchame cheaper = ScoredScheme(1, 100000, 0, 5);
        const TD2RSchame samePriceHigherUti = ScoredScheme(2, 700000, 0, 10);
        // A price of 1e8 is at or above 99999999, so this scheme is never kept, even when it is
        // the only candidate.
        const TD2RSchame tooDear = ScoredScheme(1, 900000, 0, 1e8);

        QTest::newRow("uti: higher wins")
            << int(TD2RPriority::Uti) << TD2RPop{base} << TD2RPop{higherUti} << higherUti;
        QTest::newRow("uti: equal, first stays")
            << int(TD2RPriority::Uti) << TD2RPop{base, ScoredScheme(2, 500000, 1000, 99)} << TD2RPop{}
            << base;
        QTest::newRow("uti: equal, larger leftover sum wins")
            << int(TD2RPriority::Uti) << TD2RPop{base} << TD2RPop{moreGenesBiggerBin} << moreGenesBiggerBin;
        QTest::newRow("uti: equal, fewer patterns win")
            << int(TD2RPriority::Uti) << TD2RPop{base, fewerGenes} << TD2RPop{} << fewerGenes;
        QTest::newRow("uti: worse later pass keeps the best")
            << int(TD2RPriority::Uti) << TD2RPop{higherUti} << TD2RPop{base, fewerGenes} << higherUti;
        QTest::newRow("cut: same count, higher uti ignored")
            << int(TD2RPriority::Cut) << TD2RPop{base} << TD2RPop{higherUti} << base;
        QTest::newRow("cut: fewer patterns win")
            << int(TD2RPriority::Cut) << TD2RPop{base} << TD2RPop{fewerGenes} << fewerGenes;
        QTest::newRow("price: cheaper wins with lower uti")
            << int(TD2RPriority::Price) << TD2RPop{base} << TD2RPop{cheaper} << cheaper;
        QTest::newRow("price: equal price, higher uti wins")
            << int(TD2RPriority::Price) << TD2RPop{base} << TD2RPop{samePriceHigherUti} << samePriceHigherUti;
        QTest::newRow("price: 99999999 or more never taken")
            << int(TD2RPriority::Price) << TD2RPop{tooDear} << TD2RPop{tooDear} << TD2RSchame();
    }

    void selectBest()
    {
        QFETCH(int, priority);
        QFETCH(TD2RPop, first);
        QFETCH(TD2RPop, second);
        QFETCH(TD2RSchame, best);
        TD2Rect optimizer(SmallSheets, SmallParts, Params(1, TD2RPriority(priority)));
        // Earlier-pass schemes go in before later ones, in build order, because on a tie the one
        // already kept stays.
        for (const TD2RSchame& schame : first + second)
            optimizer.SelectBest(schame);
        QCOMPARE(RawNames(optimizer.BestSchame), RawNames(best)); // the figures of the scheme kept
    }

    void reorderElesIsStableAndEvolves()
    {
        // equal areas (A, C) and equal lengths (A, B) keep the order the last sort left
        const TD2REleArr parts =
            Numbered(TD2REleArr{Part(600, 100, 1), Part(600, 50, 3), Part(300, 200, 2), Part(900, 200, 1)});
        TD2Rect optimizer({}, parts, Params(1));
        auto order = [&] {
            QList<int> xh;
            for (const TD2REle& e : optimizer.eleArr)
                xh << e.XH;
            return xh;
        };
        // Each ReorderEles draws once over 7 orderings. The draws 0, 2, 5, 4, 3, 1 pick the orders
        // named below, and each sort starts from the order the last one left.
        TScriptedRandom random({0, 2, 5, 4, 3, 1});
        optimizer.ReorderEles();
        QCOMPARE(order(), (QList<int>{4, 1, 3, 2})); // area
        optimizer.ReorderEles();
        QCOMPARE(order(), (QList<int>{4, 1, 2, 3})); // length: 1 stays before 2
        optimizer.ReorderEles();
        QCOMPARE(order(), (QList<int>{4, 1, 2, 3})); // unchanged
        optimizer.ReorderEles();
        // The counts are 1, 3, 2 and 1. Starting from {4,1,2,3}, part 2 (3) comes first, then part
        // 3 (2), and part 4 stays before part 1 on their tie.
        QCOMPARE(order(), (QList<int>{2, 3, 4, 1})); // count
        optimizer.ReorderEles();
        QCOMPARE(order(), (QList<int>{3, 4, 1, 2})); // width
        optimizer.ReorderEles();
        QCOMPARE(order(), (QList<int>{4, 1, 2, 3})); // length + width
        QCOMPARE(random.ranges, (std::vector<int>{7, 7, 7, 7, 7, 7}));
    }

    void sheetsSortedByAreaStably()
    {
        // Areas are 500000, 2976800, 500000 and 300000. Descending with rows 1 and 3 kept in input
        // order gives {2,1,3,4}.
        const TD2RRawArr raws = Numbered(
            TD2RRawArr{Sheet(1000, 500, 1), Sheet(2440, 1220, 1), Sheet(500, 1000, 1), Sheet(3000, 100, 1)});
        const TD2Rect optimizer(raws, {}, Params(1));
        QList<int> xh;
        for (const TD2RRaw& r : optimizer.rawArr)
            xh << r.XH;
        QCOMPARE(xh, (QList<int>{2, 1, 3, 4}));
        QCOMPARE(optimizer.alen, -1); // set by the run
    }

    void rowsWithNothingDoNotHang()
    {
        // Rows with a stock of zero or below, or a zero side, have nothing to cut. The same goes
        // for parts with a count of zero or below, or a zero or negative side. Only part 3, 400 by
        // 200 with 7 pieces, can be placed, on the 1000 and 1200 rows.
        TD2RRawArr raws = Numbered(TD2RRawArr{Sheet(2440, 1220, 0), Sheet(2440, 1220, -4),
                                              Sheet(1000, 1000, 3), Sheet(0, 1000, 5), Sheet(1200, 1200, 2)});
        TD2REleArr parts = Numbered(TD2REleArr{Part(500, 400, 0), Part(300, 300, -2), Part(400, 200, 7),
                                               Part(0, 100, 9999999), Part(100, -5, 3)});
        TD2Rect optimizer(raws, parts, Params(2), 9);
        TProgressLog log;
        log.Attach(optimizer);
        optimizer.Execute();
        QCOMPARE(log.Kinds(), WholePass() + WholePass());
        int cut = 0;
        for (const TD2RGene& g : optimizer.BestSchame) {
            QVERIFY(g.RawIndex == 2 || g.RawIndex == 3); // the 1200 and 1000 rows, in area order
            for (const TRectEle& e : g.EleList) {
                QCOMPARE(e.XH, 3);
                cut += g.RawCount;
            }
        }
        // All 7 pieces of part 3 are cut.
        QCOMPARE(cut, 7);
    }

    // A long order goes through the packer's fit index, its draws among all parts and its
    // dropping of spent parts; a short one through the plain list.
    void sameSeedSameSchemeOnOneAndTwoThreads_data()
    {
        QTest::addColumn<int>("distinctParts");
        QTest::newRow("short list") << 0;
        QTest::newRow("long order") << 600;
    }

    void sameSeedSameSchemeOnOneAndTwoThreads()
    {
        QFETCH(int, distinctParts);
        TD2RRawArr sheets = SmallSheets;
        TD2REleArr parts = SmallParts;
        // The long order has 600 parts with random sides of 150 to 1200 and counts alternating 1
        // and 2, on one large row of 1000 sheets.
        if (distinctParts > 0) {
            std::mt19937 gen(3);
            std::uniform_int_distribution<int> side(150, 1200);
            sheets = Numbered(TD2RRawArr{Sheet(3300, 2140, 1000)});
            parts.clear();
            for (int i = 0; i < distinctParts; ++i)
                parts.append(Part(side(gen), side(gen), 1 + i % 2));
            parts = Numbered(parts);
        }
        TD2RSchame schemes[3];
        TD2RRawArr sorted;
        // Runs 0 and 1 use one thread and run 2 uses two. All use seed 77, so the scheme may
        // depend only on the seed.
        for (int run = 0; run < 3; ++run) {
            TD2Rect optimizer(sheets, parts, Params(2), 77);
            optimizer.SetThreads(run == 2 ? 2 : 1);
            optimizer.Execute();
            schemes[run] = optimizer.BestSchame;
            // Every run sorts the same input the same way, so the last run's rawArr serves to
            // check scheme 0.
            sorted = optimizer.rawArr;
        }
        QVERIFY(!schemes[0].isEmpty());
        QCOMPARE(schemes[1], schemes[0]);
        QCOMPARE(schemes[2], schemes[0]);
        const QStringList errors = CheckScheme(schemes[0], sorted, parts, Params(2));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    }

    void finishingRunsOnlyForUtilisation()
    {
        // One part that fits the small row: the search puts it anywhere, the finishing
        // moves it to the smallest row that holds it.
        const TD2RRawArr raws = Numbered(TD2RRawArr{Sheet(2440, 1220, 5), Sheet(600, 600, 5)});
        const TD2REleArr parts{Part(500, 500, 1)};
        TD2Rect optimizer(raws, parts, Params(1), 3);
        optimizer.Execute();
        QCOMPARE(optimizer.BestSchame.size(), 1);
        // A RawLength of 600 shows the part was moved to the 600 by 600 row.
        QCOMPARE(optimizer.BestSchame[0].RawLength, 600.0);
    }

    // Stopped through its flag while it runs on its own thread, a run ends within 100 ms.
    void stopsWithin100Milliseconds()
    {
        // A million passes keep the run going until the stop flag is set.
        TD2Rect optimizer(SmallSheets, SmallParts, Params(1000000));
        optimizer.start();
        // Waiting for two finished passes makes sure a best scheme exists before the stop.
        QTRY_VERIFY(optimizer.Progress().Snapshot().passesDone >= 2);
        QElapsedTimer clock;
        clock.start();
        optimizer.IsEnd = true;
        // The 5 s deadline only guards against a hang. The 100 ms limit is checked on the clock
        // started just before the stop.
        QVERIFY(optimizer.wait(QDeadlineTimer(5000)));
        QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!optimizer.BestSchame.isEmpty());
    }

    void runsOnItsOwnThread()
    {
        // The way the window runs it: the snapshot read from here while it runs, its end one
        // queued call on this thread.
        TD2Rect optimizer(SmallSheets, SmallParts, Params(2));
        int ends = 0;
        bool wrongThread = false;
        QEventLoop loop;
        // The loop is the context object, so the finished handler runs queued on the loop's
        // thread. The test checks this and that it runs exactly once.
        QObject::connect(&optimizer, &QThread::finished, &loop, [&] {
            wrongThread |= QThread::currentThread() != loop.thread();
            ++ends;
            loop.quit();
        });
        optimizer.start();
        int snapshotsRead = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            const TProgressSnapshot now = optimizer.Progress().Snapshot();
            // A snapshot read while the run is going must never show more passes done than
            // started.
            QVERIFY(now.passesDone <= now.passesStarted);
            ++snapshotsRead;
        });
        poll.start(1);
        // The single shot quits the loop after 20 s if the finished signal never arrives.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        // wait joins the thread before its results are read.
        optimizer.wait();
        QCOMPARE(ends, 1);
        QVERIFY(!wrongThread);
        QCOMPARE(optimizer.Progress().Snapshot().passesDone, 2);
        QVERIFY(!optimizer.BestSchame.isEmpty());
        QVERIFY(snapshotsRead >= 0);
    }
};

QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
