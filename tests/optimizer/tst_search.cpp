#include <QEventLoop>
#include <QLocale>
#include <QTest>
#include <QTimer>

#include "JobMaking.h"
#include "RecordingSink.h"
#include "SchemeCheck.h"
#include "ScriptedRandom.h"
#include "optimizer/D2RectThread.h"
#include "optimizer/ParallelBuilds.h"

namespace {

constexpr THandle Controller = 11;
constexpr THandle MainWindow = 22;

TD2RPrm Params(int passes, TD2RPriority priority = TD2RPriority::Uti)
{
    TD2RPrm prm;
    prm.OptTime = passes;
    prm.Priority = priority;
    prm.Hd = Controller;
    prm.Hd1 = MainWindow;
    return prm;
}

const TD2RRawArr SmallSheets = Numbered(TD2RRawArr{Sheet(2440, 1220, 20), Sheet(1830, 915, 5, 1)});
const TD2REleArr SmallParts =
    Numbered(TD2REleArr{Part(800, 400, 6), Part(600, 300, 8, 0), Part(1200, 200, 4), Part(350, 350, 5)});

QList<quint32> Expected(std::initializer_list<quint32> codes)
{
    return QList<quint32>(codes);
}

QList<quint32> Pass()
{
    QList<quint32> codes{MSG_OPT_PASS_START};
    for (int i = 0; i < TD2Rect::BuildsPerPass; ++i)
        codes << MSG_OPT_STEP;
    return codes << MSG_OPT_PASS;
}

const QList<quint32> Done{0, MSG_OPT_DONE, MSG_OPT_DONE};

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
        TRecordingSink sink;
        TD2Rect optimizer(raws, parts, Params(passes), sink, 1);
        optimizer.Execute();
        QCOMPARE(sink.Codes(), Done);
        QCOMPARE(sink.messages[1].hd, MainWindow);
        QCOMPARE(sink.messages[2].hd, Controller);
        QVERIFY(optimizer.BestSchame.isEmpty());
    }

    void messagesOfARun()
    {
        TRecordingSink sink;
        TD2Rect optimizer(SmallSheets, SmallParts, Params(2), sink, 5);
        optimizer.Execute();
        QCOMPARE(sink.Codes(), Pass() + Pass() + Done);
        for (int i = 1; i <= TD2Rect::BuildsPerPass; ++i) {
            QCOMPARE(sink.messages[i].wParam, TWParam(i));
            QCOMPARE(sink.messages[i].hd, Controller);
        }
        for (const TRecordingSink::Message& m : sink.messages) // only the build notices need no answer
            QCOMPARE(m.posted, m.msg == MSG_OPT_STEP);
        const QString text = sink.messages[TD2Rect::BuildsPerPass + 1].text;
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d\\d%:\\d+$")).match(text).hasMatch(),
                 qPrintable(text));
        QCOMPARE(sink.messages.last().hd, Controller);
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
        TRecordingSink sink;
        TD2Rect optimizer(SmallSheets, SmallParts, Params(5), sink, 5);
        sink.onMessage = [&](const TRecordingSink::Message& m) {
            if (m.msg == MSG_OPT_PASS_START)
                optimizer.IsEnd = true;
        };
        TScriptedRandom noDraws({}); // no build may start
        optimizer.Execute();
        QCOMPARE(sink.Codes(), Expected({MSG_OPT_PASS_START}) + Done);
        QVERIFY(optimizer.BestSchame.isEmpty());
    }

    void schemeThatPlacesNothingIsNoCandidate()
    {
        TRecordingSink sink;
        TD2Rect optimizer(SmallSheets, SmallParts, Params(1), sink);
        optimizer.SelectBest(TD2RSchame());
        QVERIFY(optimizer.BestSchame.isEmpty());
        QCOMPARE(optimizer.PassText(), QStringLiteral("0.00%:10000000"));
    }

    void stopDuringBuildsJudgesWhatWasBuilt()
    {
        TRecordingSink sink;
        TD2Rect optimizer(SmallSheets, SmallParts, Params(5), sink, 5);
        sink.onMessage = [&](const TRecordingSink::Message& m) {
            if (m.msg == MSG_OPT_STEP && m.wParam == 3)
                optimizer.IsEnd = true;
        };
        optimizer.Execute();
        QCOMPARE(sink.Codes(), Expected({MSG_OPT_PASS_START, MSG_OPT_STEP, MSG_OPT_STEP, MSG_OPT_STEP,
                                         MSG_OPT_PASS, MSG_OPT_PASS_START}) +
                                   Done);
        QVERIFY(!optimizer.BestSchame.isEmpty());
        QVERIFY(sink.messages[4].text != QStringLiteral("0.00%:10000000"));
    }

    void passText_data()
    {
        QTest::addColumn<double>("bestUti");
        QTest::addColumn<int>("minCate");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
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
        const QLocale saved;
        QLocale::setDefault(QLocale(locale));
        TRecordingSink sink;
        TD2Rect optimizer({}, {}, Params(1), sink);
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
        const TD2RSchame base = ScoredScheme(2, 500000, 1000, 10);
        const TD2RSchame higherUti = ScoredScheme(2, 600000, 1000, 10);
        const TD2RSchame moreGenesBiggerBin = ScoredScheme(3, 500000, 1000, 10); // M 3000 > 2000
        const TD2RSchame fewerGenes = ScoredScheme(1, 500000, 0, 10);
        const TD2RSchame cheaper = ScoredScheme(1, 100000, 0, 5);
        const TD2RSchame samePriceHigherUti = ScoredScheme(2, 700000, 0, 10);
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
        TRecordingSink sink;
        TD2Rect optimizer(SmallSheets, SmallParts, Params(1, TD2RPriority(priority)), sink);
        for (const TD2RSchame& schame : first + second)
            optimizer.SelectBest(schame);
        QCOMPARE(RawNames(optimizer.BestSchame), RawNames(best)); // the figures of the scheme kept
    }

    void reorderElesIsStableAndEvolves()
    {
        // equal areas (A, C) and equal lengths (A, B) keep the order the last sort left
        const TD2REleArr parts =
            Numbered(TD2REleArr{Part(600, 100, 1), Part(600, 50, 3), Part(300, 200, 2), Part(900, 200, 1)});
        TRecordingSink sink;
        TD2Rect optimizer({}, parts, Params(1), sink);
        auto order = [&] {
            QList<int> xh;
            for (const TD2REle& e : optimizer.eleArr)
                xh << e.XH;
            return xh;
        };
        TScriptedRandom random({0, 2, 5, 4, 3, 1});
        optimizer.ReorderEles();
        QCOMPARE(order(), (QList<int>{4, 1, 3, 2})); // area
        optimizer.ReorderEles();
        QCOMPARE(order(), (QList<int>{4, 1, 2, 3})); // length: 1 stays before 2
        optimizer.ReorderEles();
        QCOMPARE(order(), (QList<int>{4, 1, 2, 3})); // unchanged
        optimizer.ReorderEles();
        QCOMPARE(order(), (QList<int>{2, 3, 4, 1})); // count
        optimizer.ReorderEles();
        QCOMPARE(order(), (QList<int>{3, 4, 1, 2})); // width
        optimizer.ReorderEles();
        QCOMPARE(order(), (QList<int>{4, 1, 2, 3})); // length + width
        QCOMPARE(random.ranges, (std::vector<int>{7, 7, 7, 7, 7, 7}));
    }

    void sheetsSortedByAreaStably()
    {
        const TD2RRawArr raws = Numbered(
            TD2RRawArr{Sheet(1000, 500, 1), Sheet(2440, 1220, 1), Sheet(500, 1000, 1), Sheet(3000, 100, 1)});
        TRecordingSink sink;
        const TD2Rect optimizer(raws, {}, Params(1), sink);
        QList<int> xh;
        for (const TD2RRaw& r : optimizer.rawArr)
            xh << r.XH;
        QCOMPARE(xh, (QList<int>{2, 1, 3, 4}));
        QCOMPARE(optimizer.alen, -1); // set by the run
    }

    void rowsWithNothingDoNotHang()
    {
        TD2RRawArr raws = Numbered(TD2RRawArr{Sheet(2440, 1220, 0), Sheet(2440, 1220, -4),
                                              Sheet(1000, 1000, 3), Sheet(0, 1000, 5), Sheet(1200, 1200, 2)});
        TD2REleArr parts = Numbered(TD2REleArr{Part(500, 400, 0), Part(300, 300, -2), Part(400, 200, 7),
                                               Part(0, 100, 9999999), Part(100, -5, 3)});
        TRecordingSink sink;
        TD2Rect optimizer(raws, parts, Params(2), sink, 9);
        optimizer.Execute();
        QCOMPARE(sink.Codes(), Pass() + Pass() + Done);
        int cut = 0;
        for (const TD2RGene& g : optimizer.BestSchame) {
            QVERIFY(g.RawIndex == 2 || g.RawIndex == 3); // the 1200 and 1000 rows, in area order
            for (const TRectEle& e : g.EleList) {
                QCOMPARE(e.XH, 3);
                cut += g.RawCount;
            }
        }
        QCOMPARE(cut, 7);
    }

    void sameSeedSameScoredScheme()
    {
        TRecordingSink sink;
        TD2Rect one(SmallSheets, SmallParts, Params(3), sink, 77);
        TD2Rect two(SmallSheets, SmallParts, Params(3), sink, 77);
        one.Execute();
        two.Execute();
        QCOMPARE(one.BestSchame, two.BestSchame);
    }

    void finishingRunsOnlyForUtilisation()
    {
        // One part that fits the small row: the search puts it anywhere, the finishing
        // moves it to the smallest row that holds it.
        const TD2RRawArr raws = Numbered(TD2RRawArr{Sheet(2440, 1220, 5), Sheet(600, 600, 5)});
        const TD2REleArr parts{Part(500, 500, 1)};
        TRecordingSink sink;
        TD2Rect optimizer(raws, parts, Params(1), sink, 3);
        optimizer.Execute();
        QCOMPARE(optimizer.BestSchame.size(), 1);
        QCOMPARE(optimizer.BestSchame[0].RawLength, 600.0);
    }

    void runsOnItsOwnThread()
    {
        // The way the window runs it: messages arrive on the main thread while the
        // optimizer waits; the end arrives once, after the last progress message.
        QObject controller;
        QObject mainWindow;
        QList<quint32> seen;
        TWindowMessages& messages = TWindowMessages::Instance();
        bool wrongThread = false;
        QEventLoop loop;
        auto record = [&](quint32 msg, TWParam, TLParam) {
            wrongThread |= QThread::currentThread() != controller.thread();
            seen << msg;
            if (seen.count(MSG_OPT_DONE) == 2)
                loop.quit();
        };
        TD2RPrm prm = Params(2);
        prm.Hd = messages.RegisterWindow(&controller, record);
        prm.Hd1 = messages.RegisterWindow(&mainWindow, record);
        auto* optimizer = new TD2Rect(SmallSheets, SmallParts, prm, messages);
        TD2RSchame best;
        QObject::connect(optimizer, &QThread::finished, optimizer, [&] { best = optimizer->BestSchame; });
        optimizer->SetFreeOnTerminate();
        optimizer->start();
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        QCOMPARE(seen.count(MSG_OPT_DONE), 2);
        QCOMPARE(seen.count(MSG_OPT_PASS), 2);
        QCOMPARE(seen.mid(seen.size() - 2), (QList<quint32>{MSG_OPT_DONE, MSG_OPT_DONE}));
        QVERIFY(!wrongThread);
        QTRY_VERIFY(!best.isEmpty());
        messages.UnregisterWindow(prm.Hd);
        messages.UnregisterWindow(prm.Hd1);
    }
};

QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
