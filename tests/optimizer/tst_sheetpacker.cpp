/*
 * Checks how TSheetPacker places parts on a sheet, which leftover rectangles it keeps and which
 * random draws it makes, using scripted and seeded draws. A TScriptedRandom that is alive during a
 * call answers each draw from its script, then with its fallback, and records each draw's range in
 * ranges. The expected ranges show the order of decisions: a range-10 draw choosing first or
 * random fit, a range-2 draw for orientation or split, and draws over the part list for random
 * fit. Some tests call Load, StartAttempt and then PickEle or PackRect directly. Others call
 * LayoutSheet, which fills a TD2RGene with the best of several attempts, or Pack and Take, which
 * only remove pieces once they are booked.
 */
#include <algorithm>

#include <QTest>

#include "JobMaking.h"
#include "ScriptedRandom.h"
#include "optimizer/SheetPacker.h"

// Lets TRectR values, and the QList<TRectR> columns built from them, be carried as QTest data and
// compared with QCOMPARE.
Q_DECLARE_METATYPE(TRectR)

namespace {

// The tolerance argument is stored in wucha. It lets a turned or unturned part overhang the sheet
// by that many units, but only when the part may rotate.
TD2RPrm Params(TD2RLayStyle style, double blade = 0, int tolerance = 0, TD2RFirstCut first = TD2RFirstCut::HV)
{
    TD2RPrm prm;
    prm.LayStyle = style;
    prm.BladeWidth = blade;
    prm.wucha = tolerance;
    prm.FirstCut = first;
    return prm;
}

// One sheet packed with every draw answered by `fallback` after the script.
TD2RGene Layout(const TD2RPrm& prm, const TD2REleArr& parts, const TD2RRaw& sheet,
                std::vector<int> script = {}, int fallback = 1)
{
    // The scripted source is never passed to the packer, so it takes effect only by being alive
    // while LayoutSheet runs; it must be declared before the call.
    TScriptedRandom random(std::move(script), fallback);
    TSheetPacker packer(prm);
    TD2RGene gene;
    // CountsOf and AllIndexes offer every piece of every part, so only fit and the draws decide
    // what is placed.
    packer.LayoutSheet(parts, CountsOf(parts), AllIndexes(parts.size()), gene, sheet);
    return gene;
}

// Length and Width of each placed entry are the sizes as laid, after any turn; this is why the
// expected rectangles show swapped sides for turned parts.
QList<TRectR> Placed(const TD2RGene& gene)
{
    QList<TRectR> placed;
    for (const TRectEle& e : gene.EleList)
        placed.append(TRectR{e.px, e.py, e.Length, e.Width});
    return placed;
}

} // namespace

class TestSheetPacker : public QObject
{
    Q_OBJECT

private slots:
    void orientation_data()
    {
        QTest::addColumn<double>("L");
        QTest::addColumn<double>("W");
        QTest::addColumn<double>("pl");
        QTest::addColumn<double>("pw");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<int>("tolerance");
        // With no draw listed, the fallback 1 answers the first-fit draw and any unexpected
        // orientation draw would still show up in ranges.
        QTest::addColumn<int>("orientationDraw"); // answer to RandomPick(2), -1: no such draw
        QTest::addColumn<double>("placedL");      // 0: nothing placed
        QTest::addColumn<double>("placedW");

        // Part length 600 equals the sheet width 600, so it is turned to 400 × 600 without
        // drawing.
        QTest::newRow("width matches: turned, no draw")
            << 1000.0 << 600.0 << 600.0 << 400.0 << 1 << 0 << -1 << 400.0 << 600.0;
        // Part width 400 equals the sheet width, so it stays 401 × 400; the extra 1 in length is
        // within the tolerance of 2.
        QTest::newRow("width matches: as entered")
            << 1000.0 << 400.0 << 401.0 << 400.0 << 1 << 2 << -1 << 401.0 << 400.0;
        QTest::newRow("length matches: as entered")
            << 800.0 << 800.0 << 800.0 << 300.0 << 1 << 0 << -1 << 800.0 << 300.0;
        // Neither side of 600 × 300 matches 1000 or 900, so a range-2 draw decides: 1 keeps the
        // part as entered, 0 turns it.
        QTest::newRow("no match: draw 1 keeps")
            << 1000.0 << 900.0 << 600.0 << 300.0 << 1 << 0 << 1 << 600.0 << 300.0;
        QTest::newRow("no match: draw 0 turns")
            << 1000.0 << 900.0 << 600.0 << 300.0 << 1 << 0 << 0 << 300.0 << 600.0;
        // 800 exceeds the sheet length 500, so only the turned 400 × 800 fits, and it is taken
        // without a draw.
        QTest::newRow("fits only turned")
            << 500.0 << 1000.0 << 800.0 << 400.0 << 1 << 0 << -1 << 400.0 << 800.0;
        // 1002 overhangs 1000 by 2, which the tolerance allows; 1003 overhangs by 3 and is
        // rejected.
        QTest::newRow("overhang within tolerance")
            << 1000.0 << 500.0 << 1002.0 << 400.0 << 1 << 2 << -1 << 1002.0 << 400.0;
        QTest::newRow("overhang beyond tolerance")
            << 1000.0 << 500.0 << 1003.0 << 400.0 << 1 << 2 << -1 << 0.0 << 0.0;
        // Rotation 0 means grain: no overhang is allowed and the part is never turned.
        QTest::newRow("grain ignores tolerance")
            << 1000.0 << 500.0 << 1002.0 << 400.0 << 0 << 2 << -1 << 0.0 << 0.0;
        QTest::newRow("grain never turns") << 500.0 << 1000.0 << 800.0 << 400.0 << 0 << 0 << -1 << 0.0 << 0.0;
        // A rotation value other than 0 or 1 keeps the part as entered and makes no orientation
        // draw.
        QTest::newRow("other rotation value keeps")
            << 1000.0 << 900.0 << 600.0 << 300.0 << 2 << 0 << -1 << 600.0 << 300.0;
    }

    void orientation()
    {
        QFETCH(double, L);
        QFETCH(double, W);
        QFETCH(double, pl);
        QFETCH(double, pw);
        QFETCH(int, rotation);
        QFETCH(int, tolerance);
        QFETCH(int, orientationDraw);
        QFETCH(double, placedL);
        QFETCH(double, placedW);

        // HStrip: the only draws are the first-fit choice and the orientation.
        const TD2RPrm prm = Params(TD2RLayStyle::HStrip, 0, tolerance);
        std::vector<int> script;
        if (orientationDraw >= 0)
            script = {1, orientationDraw};
        TScriptedRandom random(script, 1);
        TSheetPacker packer(prm);
        const TD2REleArr parts{Part(pl, pw, 1, rotation)};
        packer.Load(parts, CountsOf(parts), AllIndexes(1));
        packer.StartAttempt();
        int position = -1;
        bool turned = false;
        const int chosen = packer.PickEle(TRectR{0, 0, L, W}, position, turned);
        // The range-2 draw appears only in rows where neither side of the part matches the
        // rectangle.
        QCOMPARE(random.ranges, orientationDraw >= 0 ? (std::vector<int>{10, 2}) : std::vector<int>{10});
        if (placedL == 0) {
            QCOMPARE(chosen, -1);
            return;
        }
        QCOMPARE(chosen, 0);
        QCOMPARE(position, 0);
        // A turned part is laid with its width along the length, so its placed length is pw.
        QCOMPARE(turned ? pw : pl, placedL);
        QCOMPARE(turned ? pl : pw, placedW);
    }

    void overhangDropsTheRemainderOnThatSide()
    {
        const TD2RGene gene =
            Layout(Params(TD2RLayStyle::HStrip, 4, 2), {Part(1002, 400, 1)}, Sheet(1000, 500, 1));
        QCOMPARE(Placed(gene), (QList<TRectR>{{0, 0, 1002, 400}}));
        // The leftover below starts at 400 + 4 kerf = 404 and is 500 − 404 = 96 high. It spans
        // only the 1000 sheet length, not the 1002 part.
        QCOMPARE(gene.RectArr, (TRectArr{{0, 404, 1000, 96}})); // only the space below
    }

    void overhangIsNotPassedOnToTheRemainderBeside()
    {
        // A overhangs its 500 mm by 2 when turned; the space to its right stays 500 high,
        // so B (which would need 502) cannot overhang the sheet by 4.
        const TD2REleArr parts = Numbered(TD2REleArr{Part(502, 400, 1), Part(600, 504, 1)});
        const TD2RGene gene =
            Layout(Params(TD2RLayStyle::HStrip, 0, 2), parts, Sheet(1000, 500, 1), {1, 0}, 1);
        QCOMPARE(Placed(gene), (QList<TRectR>{{0, 0, 400, 502}}));
        QCOMPARE(gene.RectArr, (TRectArr{{400, 0, 600, 500}}));
    }

    void remainderOfKerfWidthIsDropped()
    {
        const TD2RGene gene =
            Layout(Params(TD2RLayStyle::HStrip, 4), {Part(1000, 600, 1, 0)}, Sheet(1004, 600, 1));
        QCOMPARE(Placed(gene), (QList<TRectR>{{0, 0, 1000, 600}}));
        QVERIFY(gene.RectArr.isEmpty());
        QCOMPARE(gene.EleArea, 600000.0);
    }

    void splitStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QList<TRectR>>("placed");
        QTest::addColumn<QList<TRectR>>("left");
        // A 600×200 and B 400×200 on 1000×500: B goes into the remainder served first.
        QTest::newRow("horizontal strip: right of the part first")
            << int(TD2RLayStyle::HStrip) << QList<TRectR>{{0, 0, 600, 200}, {600, 0, 400, 200}}
            << QList<TRectR>{{0, 200, 1000, 300}};
        // VStrip: the leftover below is as long as the part, and the one beside spans the full
        // height. B then splits its own 600 × 300 space, and its leftovers come before the outer
        // 400 × 500.
        QTest::newRow("vertical strip: below the part first")
            << int(TD2RLayStyle::VStrip) << QList<TRectR>{{0, 0, 600, 200}, {0, 200, 400, 200}}
            << QList<TRectR>{{0, 400, 400, 100}, {400, 200, 200, 300}, {600, 0, 400, 500}};
    }

    void splitStyles()
    {
        QFETCH(int, style);
        QFETCH(QList<TRectR>, placed);
        QFETCH(QList<TRectR>, left);
        const TD2REleArr parts = Numbered(TD2REleArr{Part(600, 200, 1, 0), Part(400, 200, 1, 0)});
        const TD2RGene gene = Layout(Params(TD2RLayStyle(style)), parts, Sheet(1000, 500, 1));
        QCOMPARE(Placed(gene), placed);
        QCOMPARE(gene.RectArr, left);
    }

    void firstCutFixesOnlyTheFirstSplit_data()
    {
        QTest::addColumn<int>("firstCut");
        QTest::addColumn<std::vector<int>>("ranges");
        // one attempt: pick A; [split]; pick B in the first remainder; split; two leaves
        QTest::newRow("HD") << int(TD2RFirstCut::HD) << std::vector<int>{10, 10, 2, 10, 10, 10};
        QTest::newRow("VD") << int(TD2RFirstCut::VD) << std::vector<int>{10, 10, 2, 10, 10, 10};
        // HV draws the first split direction, while HD and VD fix it; B's split is drawn in every
        // style. Each of the last three range-10 draws is a pick in a leftover where nothing fits.
        QTest::newRow("HV") << int(TD2RFirstCut::HV) << std::vector<int>{10, 2, 10, 2, 10, 10, 10};
    }

    void firstCutFixesOnlyTheFirstSplit()
    {
        QFETCH(int, firstCut);
        QFETCH(std::vector<int>, ranges);
        const TD2REleArr parts = Numbered(TD2REleArr{Part(600, 200, 1, 0), Part(300, 100, 1, 0)});
        TScriptedRandom random({}, 1);
        TSheetPacker packer(Params(TD2RLayStyle::regular, 0, 0, TD2RFirstCut(firstCut)));
        packer.Load(parts, CountsOf(parts), AllIndexes(2));
        packer.StartAttempt();
        packer.PackRect(TRectR{0, 0, 1000, 500});
        QCOMPARE(random.ranges, ranges);
    }

    void firstFitTakesTheFirstInListOrder()
    {
        const TD2REleArr parts =
            Numbered(TD2REleArr{Part(3000, 300, 1), Part(300, 300, 1), Part(200, 200, 1)});
        // 7 answers the range-10 draw, and like 1 it selects first fit.
        TScriptedRandom random({7, 1}, std::nullopt);
        TSheetPacker packer(Params(TD2RLayStyle::HStrip));
        packer.Load(parts, CountsOf(parts), IntArr{0, 1, 2});
        packer.StartAttempt();
        int position = -1;
        // Set to true so that the check below shows PickEle clears turned for a part kept as
        // entered.
        bool turned = true;
        // Part 0 (3000 long) fits neither way in 1000 × 1000, so part 1 is the first in list order
        // that fits.
        QCOMPARE(packer.PickEle(TRectR{0, 0, 1000, 1000}, position, turned), 1);
        QCOMPARE(position, 1);
        QVERIFY(!turned);
        QCOMPARE(random.ranges, (std::vector<int>{10, 2})); // no draw for parts passed over
    }

    // A random fit draws among the parts with pieces until one fits (uniform among those
    // that fit); after RandomFitTries misses it draws among the fitting ones listed. Only the
    // chosen part draws its orientation.
    void randomFitDrawsAmongThoseThatFit_data()
    {
        QTest::addColumn<int>("longer"); // parts like B after D
        QTest::addColumn<std::vector<int>>("script");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<std::vector<int>>("ranges");
        // A 300 × 300 and C 200 × 200 turn, B 3000 × 20 fits nowhere, D 100 × 100 has grain
        QTest::newRow("short list: the fitting ones listed at once")
            << 0 << std::vector<int>{0, 1, 0} << 2 << std::vector<int>{10, 3, 2};
        // With RandomFitListUpTo extra parts the list holds RandomFitListUpTo + 4 entries and
        // counts as long, while four parts alone count as short.
        const int longer = TSheetPacker::RandomFitListUpTo;
        const int all = longer + 4;
        // Draw 1 lands on B, which does not fit, so a second draw over the whole list follows; 3
        // lands on D, whose grain means no orientation draw.
        QTest::newRow("long list: B misses, D fits")
            << longer << std::vector<int>{0, 1, 3} << 3 << std::vector<int>{10, all, all};
        QTest::newRow("long list: C fits, its orientation drawn")
            << longer << std::vector<int>{0, 2, 1} << 2 << std::vector<int>{10, all, 2};
        std::vector<int> misses{0};
        std::vector<int> ranges{10};
        for (int t = 0; t < TSheetPacker::RandomFitTries; ++t) {
            misses.push_back(1);
            ranges.push_back(all);
        }
        misses.insert(misses.end(), {1, 0}); // the second of A, C, D: C, turned
        ranges.insert(ranges.end(), {3, 2});
        QTest::newRow("long list: every draw misses, the fitting ones listed")
            << longer << misses << 2 << ranges;
    }

    void randomFitDrawsAmongThoseThatFit()
    {
        QFETCH(int, longer);
        QFETCH(std::vector<int>, script);
        QFETCH(int, chosen);
        QFETCH(std::vector<int>, ranges);
        TD2REleArr parts{Part(300, 300, 1), Part(3000, 20, 1), Part(200, 200, 1), Part(100, 100, 1, 0)};
        // The extra 3000 × 20 parts fit nowhere, as B does, so they only lengthen the list the
        // random draws cover.
        for (int i = 0; i < longer; ++i)
            parts.append(Part(3000, 20, 1));
        parts = Numbered(parts);
        TScriptedRandom random(script, std::nullopt);
        TSheetPacker packer(Params(TD2RLayStyle::HStrip));
        packer.Load(parts, CountsOf(parts), AllIndexes(parts.size()));
        packer.StartAttempt();
        int position = -1;
        bool turned = false;
        QCOMPARE(packer.PickEle(TRectR{0, 0, 1000, 1000}, position, turned), chosen);
        QCOMPARE(position, chosen);
        QCOMPARE(random.ranges, ranges);
        // Every scripted answer must have been used, so a draw that is missing from the expected
        // ranges fails the test.
        QVERIFY(random.Finished());
    }

    // The draws of random fits land on the fitting parts alike, however they lie in the list
    // and whether they are drawn among all or listed.
    void randomFitIsUniformAmongThoseThatFit_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("fitsOneIn");
        QTest::newRow("short list") << 40 << 4;
        QTest::newRow("long list, few fit") << 400 << 40;
    }

    void randomFitIsUniformAmongThoseThatFit()
    {
        QFETCH(int, count);
        QFETCH(int, fitsOneIn);
        TD2REleArr parts;
        for (int i = 0; i < count; ++i) // the fitting ones fit a 500 × 500 rectangle
            parts.append(Part(i % fitsOneIn == 0 ? 400 : 600, 400, 1, 0));
        parts = Numbered(parts);
        TSheetPacker packer(Params(TD2RLayStyle::HStrip));
        packer.Load(parts, CountsOf(parts), AllIndexes(parts.size()));
        std::vector<int> chosen(parts.size(), 0);
        // A fixed seed keeps the 20000 rounds reproducible, so the 20% bound cannot fail by chance
        // from run to run.
        RandomSeed(5);
        int randomPicks = 0;
        // Each round restarts the attempt so that the available counts and the first-fit-or-random
        // draw are fresh.
        for (int round = 0; round < 20000; ++round) {
            packer.StartAttempt();
            int position = -1;
            bool turned = false;
            const int part = packer.PickEle(TRectR{0, 0, 500, 500}, position, turned);
            QVERIFY(part % fitsOneIn == 0);
            if (part != 0) // first fit always takes part 0
                ++randomPicks, ++chosen[size_t(part)];
        }
        // nine others share the random picks that do not take part 0: each about a ninth
        for (int part = fitsOneIn; part < count; part += fitsOneIn)
            QVERIFY2(std::abs(chosen[size_t(part)] - randomPicks / 9.0) < 0.2 * randomPicks / 9.0,
                     qPrintable(QStringLiteral("part %1: %2 of %3")
                                    .arg(part)
                                    .arg(chosen[size_t(part)])
                                    .arg(randomPicks)));
    }

    void randomFitWithNothingFittingDrawsOnce()
    {
        TScriptedRandom random({0}, std::nullopt);
        TSheetPacker packer(Params(TD2RLayStyle::HStrip));
        const TD2REleArr parts{Part(300, 300, 1)};
        packer.Load(parts, CountsOf(parts), IntArr{0});
        packer.StartAttempt();
        int position = -1;
        bool turned = false;
        // 300 × 300 fits a 200 × 2000 rectangle neither way, so no draw among the parts follows
        // the range-10 draw that chose random fit.
        QCOMPARE(packer.PickEle(TRectR{0, 0, 200, 2000}, position, turned), -1);
        QCOMPARE(random.ranges, std::vector<int>{10});
    }

    void placedPiecesLeaveTheList()
    {
        // room for six, two wanted: the part is not chosen again once its pieces are out
        const TD2REleArr parts{Part(300, 300, 2, 1, 4, QStringLiteral("门板"))};
        const TD2RGene gene = Layout(Params(TD2RLayStyle::HStrip), parts, Sheet(1000, 700, 1));
        QCOMPARE(gene.EleList.size(), 2);
        const TRectEle& e = gene.EleList[0];
        QCOMPARE(e.eIndex, 0);
        QCOMPARE(e.XH, 4);
        QVERIFY(e.Name.isEmpty() && e.Demo1.isEmpty() && e.Demo3.isEmpty()); // only the kept scheme has texts
        // 2 × 300 × 300 = 180000. maxBin is the largest leftover, here the 1000 × 400 strip below
        // the pieces.
        QCOMPARE(gene.EleArea, 180000.0);
        QCOMPARE(gene.maxBin, 1000.0 * 400);
    }

    // A sheet takes nothing until its pieces are booked: the next sheet gets the rest.
    void piecesStayUntilBooked()
    {
        TScriptedRandom random({}, 1);
        TSheetPacker packer(Params(TD2RLayStyle::HStrip));
        const TD2REleArr parts = Numbered(TD2REleArr{Part(500, 500, 3), Part(200, 100, 1)});
        packer.Load(parts, CountsOf(parts), AllIndexes(parts.size()));
        const auto pieces = [](const TD2RGene& gene, int part) {
            return std::count_if(gene.EleList.begin(), gene.EleList.end(),
                                 [part](const TRectEle& e) { return e.eIndex == part; });
        };
        TD2RGene first;
        // Pack does not reduce the counts, so packing the same sheet again repeats the layout
        // exactly.
        packer.Pack(first, Sheet(1000, 500, 1)); // room for two 500 × 500
        QCOMPARE(pieces(first, 0), 2);
        TD2RGene again;
        packer.Pack(again, Sheet(1000, 500, 1));
        QCOMPARE(again.EleList, first.EleList);
        // Take books two pieces of part 0, leaving one of A and one of B for the next sheet.
        packer.Take(0, 2);
        TD2RGene next;
        packer.Pack(next, Sheet(1000, 500, 1));
        QCOMPARE(pieces(next, 0), 1);
        QCOMPARE(pieces(next, 1), 1);
        packer.Take(0, 1);
        QVERIFY(packer.AnyLeft());
        packer.Take(1, 1);
        QVERIFY(!packer.AnyLeft());
    }

    void onlyAvailablePartsAreChosen()
    {
        const TD2REleArr parts = Numbered(TD2REleArr{Part(500, 500, 3), Part(200, 100, 1)});
        TScriptedRandom random({}, 1);
        TSheetPacker packer(Params(TD2RLayStyle::HStrip));
        TD2RGene gene;
        // Part 0 has pieces and would fit, but only index 1 is offered, so only part 1 is laid.
        packer.LayoutSheet(parts, CountsOf(parts), IntArr{1}, gene, Sheet(1000, 1000, 1));
        QCOMPARE(gene.EleList.size(), 1);
        QCOMPARE(gene.EleList[0].eIndex, 1);
    }

    void nothingFitsRecordsTheUsableRectangle()
    {
        TD2RPrm prm = Params(TD2RLayStyle::HStrip);
        // Trims of 5, 15, 10 and 20: the usable rectangle starts at x 10, y 5 and is 1000 − 10 −
        // 20 = 970 long and 500 − 5 − 15 = 480 high.
        prm.Edg = TEdge{5, 15, 10, 20};
        const TD2RGene gene = Layout(prm, {Part(2000, 2000, 1)}, Sheet(1000, 500, 1));
        QVERIFY(gene.EleList.isEmpty());
        QCOMPARE(gene.RectArr, (TRectArr{{10, 5, 970, 480}}));
        QCOMPARE(gene.EleArea, 0.0);
        // With nothing placed, maxBin is the whole usable rectangle, 970 × 480.
        QCOMPARE(gene.maxBin, 970.0 * 480);
    }

    void trimsLeavingNoAreaLeaveTheGeneAsItWas()
    {
        TD2RPrm prm = Params(TD2RLayStyle::HStrip);
        // Trims of 600 and 400 along the length use up all 1000 of it, leaving no area to pack.
        prm.Edg = TEdge{0, 0, 600, 400};
        TScriptedRandom random({}, 1);
        TSheetPacker packer(prm);
        TD2RGene gene;
        gene.RawName = QStringLiteral("unchanged");
        const TD2REleArr parts{Part(10, 10, 1)};
        packer.LayoutSheet(parts, CountsOf(parts), IntArr{0}, gene, Sheet(1000, 500, 1));
        QVERIFY(gene.EleList.isEmpty());
        // RawName is set beforehand to show that LayoutSheet returns without writing anything to
        // the gene.
        QCOMPARE(gene.RawName, QStringLiteral("unchanged"));
    }

    void keepsTheFirstBestAttempt_data()
    {
        // A 600×500 on 1000×1000: a vertical split leaves a largest leftover of 400×1000,
        // a horizontal one 1000×500; the utilisation is the same.
        QTest::addColumn<std::vector<int>>("splits"); // split draw of attempts 1, 2, ...; then 0
        QTest::addColumn<TRectArr>("kept");
        // Split 0 keeps the leftover beside the part full height (400 × 1000 = 400000). Split 1
        // keeps the one below full length (1000 × 500 = 500000).
        const TRectArr vertical{{0, 500, 600, 500}, {600, 0, 400, 1000}};
        const TRectArr horizontal{{600, 0, 400, 500}, {0, 500, 1000, 500}};
        QTest::newRow("equal leftovers: the first stays") << std::vector<int>{0, 0} << vertical;
        QTest::newRow("larger leftover later: replaces") << std::vector<int>{0, 1} << horizontal;
        // The kept result changes only on a strictly larger leftover, so a tie keeps the earlier
        // attempt and a later smaller one is ignored.
        QTest::newRow("smaller leftover later: ignored") << std::vector<int>{1, 0} << horizontal;
    }

    void keepsTheFirstBestAttempt()
    {
        QFETCH(std::vector<int>, splits);
        QFETCH(TRectArr, kept);
        std::vector<int> script;
        for (int attempt = 0; attempt < TSheetPacker::Attempts; ++attempt) {
            const int split = attempt < int(splits.size()) ? splits[size_t(attempt)] : 0;
            // Per attempt: 1 chooses first fit for the single part, split picks the direction, and
            // the two leaves each make one pick draw.
            script.insert(script.end(), {1, split, 1, 1}); // pick, split, two empty leaves
        }
        const TD2RGene gene =
            Layout(Params(TD2RLayStyle::regular), {Part(600, 500, 1, 0)}, Sheet(1000, 1000, 1), script);
        QCOMPARE(gene.RectArr, kept);
        // maxBin is the larger of the two leftover areas kept.
        QCOMPARE(gene.maxBin, std::max(kept[0].Length * kept[0].Width, kept[1].Length * kept[1].Width));
    }

    void higherUtilisationWins()
    {
        // A 600, B 500, C 400 long on a sheet 1000 long: attempt 1 takes B first at random
        // and then only C fits beside it; attempt 2 takes first fit, A and then C.
        const TD2REleArr parts =
            Numbered(TD2REleArr{Part(600, 500, 1, 0), Part(500, 500, 1, 0), Part(400, 500, 1, 0)});
        // Attempt 1: 0 selects random fit, 1 picks B from the three, and 1 gives first fit beside
        // B, where only C fits; the last 1 is the pick in the 100 × 500 leaf. Attempt 2: two 1s
        // take A and then C, and the fallback covers the rest.
        const std::vector<int> script{0, 1, 1, 1, /* attempt 2 */ 1, 1};
        const TD2RGene gene = Layout(Params(TD2RLayStyle::HStrip), parts, Sheet(1000, 500, 1), script);
        QCOMPARE(gene.EleList.size(), 2);
        QCOMPARE(gene.EleList[0].XH, 1);
        QCOMPARE(gene.EleList[1].XH, 3);
        // A and C fill 600 + 400 = 1000 of the length, giving 500000 against 450000 for B and C,
        // so attempt 2 is kept and no leftover remains.
        QCOMPARE(gene.EleArea, 500000.0);
        QVERIFY(gene.RectArr.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestSheetPacker)
#include "tst_sheetpacker.moc"
