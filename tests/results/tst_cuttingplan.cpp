/*
 * Qt Test checks of the cutting plan built from a layout. They cover the numbered saw cuts with
 * their stage, direction, fence position and result; the offcuts the saw tree leaves; the
 * fence-grouped order against the fewest-cuts order; the refusal of a layout no full-span cut can
 * split; and where cut numbers are drawn. Steps turns a plan into one line per cut.
 * RandomGuillotineLayout makes seeded random layouts for the property tests. CheckOrder holds a
 * reordered plan to the cuts of the plain one.
 */
#include <algorithm>
#include <random>

#include <QSet>
#include <QTest>

#include "JobMaking.h"
#include "SchemeCheck.h"
#include "results/CutStats.h"
#include "results/CuttingPlan.h"

namespace {

// Each cut as "number stage direction position at from-to result".
QStringList Steps(const TCuttingPlan& plan)
{
    // One string per cut lets QCOMPARE show the first cut that differs. The fourth field is the
    // fence position, which is the size taken off; @ is the cut's coordinate on the sheet.
    QStringList steps;
    for (const TPlanCut& c : plan.cuts)
        steps << QStringLiteral("%1 %2 %3 %4 @%5 %6-%7 %8")
                     .arg(c.number)
                     .arg(c.stage)
                     .arg(CutDirectionText(c))
                     .arg(c.position)
                     .arg(c.at)
                     .arg(c.from)
                     .arg(c.to)
                     .arg(c.result);
    return steps;
}

// A random guillotine layout on 2440 × 1220: pieces split across their longer side, kept or not.
TD2RGene RandomGuillotineLayout(std::mt19937& gen)
{
    QList<TRectR> parts;
    // A stack of pieces still to split, seeded with the whole sheet; taking from the back splits
    // depth first.
    std::vector<TRectR> open{{0, 0, 2440, 1220}};
    while (!open.empty()) {
        const TRectR r = open.back();
        open.pop_back();
        // A piece 120 or less on either side is never split; a larger one is split three times in
        // four.
        const bool split = r.Length > 120 && r.Width > 120 && gen() % 4 != 0;
        if (!split) {
            // An unsplit piece becomes a part two times in three and is otherwise left as waste.
            if (gen() % 3 != 0)
                parts.append(r);
            continue;
        }
        const bool across = r.Length >= r.Width;
        const double size = across ? r.Length : r.Width;
        // at falls from 40 to size - 41. The 120 limit keeps size - 80 positive for the modulus;
        // for example, size 2440 gives 40 to 2399.
        const double at = 40 + gen() % static_cast<unsigned>(size - 80);
        if (across) {
            // The halves stay 2 clear of at on each side, a gap of 4 that matches the kerf the
            // tests use. For example, 2440 split at 1000 gives 998 and 1438.
            open.push_back({r.px, r.py, at - 2, r.Width});
            open.push_back({r.px + at + 2, r.py, r.Length - at - 2, r.Width});
        } else {
            open.push_back({r.px, r.py, r.Length, at - 2});
            open.push_back({r.px, r.py + at + 2, r.Length, r.Width - at - 2});
        }
    }
    // Every split runs across the whole piece, so each layout is guillotine by construction.
    return PatternOf(2440, 1220, parts);
}

// What an order must keep: every cut after the one it needs, the stages in turn, the same
// cuts as the plain order.
void CheckOrder(const TCuttingPlan& plan, const TCuttingPlan& plain)
{
    QCOMPARE(plan.cuts.size(), plain.cuts.size());
    // The keys leave out number, stage and dependency, so a reordered cut still matches its plain
    // twin.
    QSet<QString> cuts;
    for (const TPlanCut& c : plain.cuts)
        cuts << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(c.vertical)
                    .arg(c.at)
                    .arg(c.from)
                    .arg(c.position)
                    .arg(c.result);
    for (qsizetype i = 0; i < plan.cuts.size(); ++i) {
        const TPlanCut& c = plan.cuts[i];
        // Cuts must be numbered 1, 2, 3 and so on, with no gaps.
        QCOMPARE(c.number, int(i) + 1);
        // after is the cut this one needs, and it must come earlier.
        QVERIFY2(c.after < c.number,
                 qPrintable(QStringLiteral("cut %1 before %2").arg(c.number).arg(c.after)));
        // A later cut never has a lower stage than the one before it.
        QVERIFY(i == 0 || c.stage >= plan.cuts[i - 1].stage);
        QVERIFY(cuts.contains(QStringLiteral("%1 %2 %3 %4 %5")
                                  .arg(c.vertical)
                                  .arg(c.at)
                                  .arg(c.from)
                                  .arg(c.position)
                                  .arg(c.result)));
    }
}

} // namespace

Q_DECLARE_METATYPE(TRectR)

class TestCuttingPlan : public QObject
{
    Q_OBJECT

private slots:
    void plans_data()
    {
        QTest::addColumn<QList<TRectR>>("parts");
        QTest::addColumn<double>("kerf");
        QTest::addColumn<TEdge>("trims");
        QTest::addColumn<QStringList>("steps");
        // a 1000 × 500 sheet
        QTest::newRow("an empty sheet") << QList<TRectR>{} << 0.0 << TEdge{} << QStringList{};
        QTest::newRow("a single part that fills it")
            << QList<TRectR>{{0, 0, 1000, 500}} << 0.0 << TEdge{} << QStringList{};
        // The horizontal cut at 300 frees the 1000 × 300 strip and leaves part 3. The strip's cuts
        // at 400 and 800 both set the fence to 400 and leave 200 × 300 waste.
        QTest::newRow("two-stage strips")
            << QList<TRectR>{{0, 0, 400, 300}, {400, 0, 400, 300}, {0, 300, 1000, 200}} << 0.0 << TEdge{}
            << QStringList{"1 1 横 300 @300 0-1000 条 1000×300；余下 件3 1000×200",
                           "2 2 竖 400 @400 0-300 件1 400×300",
                           "3 2 竖 400 @800 0-300 件2 400×300；余下 余料 200×300"};
        // The strip is cut across at 200, the rest lengthwise at 250, and the last piece across at
        // 350, which is 150 from its edge at 200.
        QTest::newRow("three stages")
            << QList<TRectR>{{0, 0, 500, 200}, {0, 200, 250, 300}, {250, 200, 250, 150}, {500, 0, 500, 500}}
            << 0.0 << TEdge{}
            << QStringList{"1 1 竖 500 @500 0-500 条 500×500；余下 件4 500×500",
                           "2 2 横 200 @200 0-500 件1 500×200；余下 条 500×300",
                           "3 3 竖 250 @250 200-500 件2 250×300；余下 条 250×300",
                           "4 4 横 150 @350 250-500 件3 250×150；余下 余料 250×150"};
        // Trims come first at stage 0: top and bottom across all 1000, then the sides over the 10
        // to 490 between them. The cut at 490 has position 10 because it takes 10 off the far
        // side. The part cuts fall at 410 = 10 + 400 and 714 = 410 + 4 + 300, leaving 980 - 708 =
        // 272 of waste.
        QTest::newRow("a trimmed sheet, kerf 4")
            << QList<TRectR>{{10, 10, 400, 480}, {414, 10, 300, 480}} << 4.0 << TEdge{10, 10, 10, 10}
            << QStringList{"1 0 横 10 @10 0-1000 修边",
                           "2 0 横 10 @490 0-1000 修边",
                           "3 0 竖 10 @10 10-490 修边",
                           "4 0 竖 10 @990 10-490 修边",
                           "5 1 竖 400 @410 10-490 件1 400×480",
                           "6 1 竖 300 @714 10-490 件2 300×480；余下 余料 272×480"};
    }

    void plans()
    {
        QFETCH(QList<TRectR>, parts);
        QFETCH(double, kerf);
        QFETCH(TEdge, trims);
        QFETCH(QStringList, steps);
        const TD2RGene gene = PatternOf(1000, 500, parts);
        const TCuttingPlan plan = CuttingPlan(gene, SawParams(kerf, trims));
        QVERIFY(plan.IsGuillotine());
        QCOMPARE(Steps(plan), steps);
        // Each cut carries the kerf it was planned with.
        for (const TPlanCut& cut : plan.cuts)
            QCOMPARE(cut.kerf, kerf);
    }

    // Strips narrower than the kerf and tolerance are still cut, each part freed on its own,
    // and the waste before a part keeps the kerf on its own side.
    void narrowStripsAreCut_data()
    {
        QTest::addColumn<QList<TRectR>>("parts");
        QTest::addColumn<double>("kerf");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<QList<TRectR>>("offcuts");
        // Both parts end at 1, so the waste below starts at 1 + 4 = 5. The second part ends at 6,
        // so the waste beside it starts at 6 + 4 = 10.
        QTest::newRow("two 1 × 1 parts, kerf 4")
            << QList<TRectR>{{0, 0, 1, 1}, {5, 0, 1, 1}} << 4.0 << 0
            << QList<TRectR>{{0, 5, 1000, 495}, {10, 0, 990, 1}}; // the gap between them is the kerf
        // The slats sit 4 apart and the last ends at 32, so the waste starts at 36 and is 464
        // high.
        QTest::newRow("slats 8 wide, tolerance 10")
            << QList<TRectR>{{0, 0, 1000, 8}, {0, 12, 1000, 8}, {0, 24, 1000, 8}} << 4.0 << 10
            << QList<TRectR>{{0, 36, 1000, 464}};
        QList<TRectR> grid;
        QList<TRectR> belowColumns{{90, 0, 910, 500}}; // columns first: the shorter cuts
        // The pitch of 9 is a 5 part plus the 4 kerf. The last column ends at 86, so the waste
        // beside it starts at 90, and each column leaves 410 below 86 + 4.
        for (int i = 0; i < 10; ++i) {
            for (int j = 0; j < 10; ++j)
                grid.append({i * 9.0, j * 9.0, 5, 5});
            belowColumns.append({i * 9.0, 90, 5, 410});
        }
        QTest::newRow("100 parts of 5 × 5, kerf 4") << grid << 4.0 << 0 << belowColumns;
        // The waste ends at 296, so the kerf from 296 to 300 is taken from the waste side.
        QTest::newRow("waste before a part")
            << QList<TRectR>{{300, 0, 700, 500}} << 4.0 << 0 << QList<TRectR>{{0, 0, 296, 500}};
    }

    void narrowStripsAreCut()
    {
        QFETCH(QList<TRectR>, parts);
        QFETCH(double, kerf);
        QFETCH(int, tolerance);
        QFETCH(QList<TRectR>, offcuts);
        TD2RGene gene = PatternOf(1000, 500, parts);
        TD2RPrm prm = SawParams(kerf);
        prm.wucha = tolerance;
        const TCutTree tree = SawCutTree(gene, prm);
        QVERIFY(tree.guillotine);
        // One Part piece per part means no two parts are left joined.
        QCOMPARE(std::ranges::count_if(tree.pieces,
                                       [](const TSawPiece& p) { return p.kind == TSawPiece::TKind::Part; }),
                 parts.size());
        // SetSawOffcuts writes the waste into gene.RectArr, which is then compared with the
        // expected offcuts.
        SetSawOffcuts(gene, prm);
        QCOMPARE(gene.RectArr, offcuts);
        // Any error texts CheckSawPlan reports are joined into the failure message.
        const QStringList errors = CheckSawPlan(gene, prm, CuttingPlan(gene, prm));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    }

    // Two strips whose parts share two widths: grouped, the fence is set once per width as
    // far as each strip's cuts, one after another, allow.
    void cutsGroupedByFence()
    {
        // The top strip holds widths 300, 200 and 300 with 200 of waste; the bottom holds 200, 300
        // and 200 with 300 of waste.
        const TD2RGene gene = PatternOf(1000, 500,
                                        {{0, 0, 300, 250},
                                         {300, 0, 200, 250},
                                         {500, 0, 300, 250},
                                         {0, 250, 200, 250},
                                         {200, 250, 300, 250},
                                         {500, 250, 200, 250}});
        TD2RPrm prm = SawParams(0);
        const TCuttingPlan plain = CuttingPlan(gene, prm);
        prm.CutOrder = TCutOrder::ByFence;
        const TCuttingPlan grouped = CuttingPlan(gene, prm);
        QCOMPARE(plain.order, TCutOrder::FewestCuts);
        QCOMPARE(grouped.order, TCutOrder::ByFence);
        // Each change is a cut whose position differs from the one before. The plain order runs
        // 250, then 300, 200, 300 on top, then 200, 300, 200 below, which is 6 changes. The
        // grouped order gives 4.
        QCOMPARE(plain.FenceChanges(), 6);
        QCOMPARE(grouped.FenceChanges(), 4);
        QStringList positions;
        for (const TPlanCut& c : grouped.cuts)
            positions << QStringLiteral("%1@%2").arg(c.position).arg(c.at);
        // The grouped order switches between the strips while each strip keeps its own cuts in
        // order of at: 300, 500, 800 on top and 200, 500, 700 below.
        QCOMPARE(positions,
                 (QStringList{"250@250", "300@300", "200@500", "200@200", "300@800", "300@500", "200@700"}));
        CheckOrder(grouped, plain);
        CheckOrder(plain, plain);
        // The last row of the printed plan gives the fence count and the order in its fifth
        // column.
        QCOMPARE(PlanRows(grouped).last(), (QStringList{"", "", "", "", "靠尺调整 4 次（按靠尺分组）"}));
        QCOMPARE(PlanRows(plain).last().last(), QStringLiteral("靠尺调整 6 次（最少刀数）"));
    }

    // On any guillotine layout the grouped order keeps every cut after the one it needs and
    // sets the fence no more often than the plain order.
    void groupingNeverCostsAFenceSetting()
    {
        std::mt19937 gen(11);
        int fewer = 0;
        for (int round = 0; round < 200; ++round) {
            const TD2RGene gene = RandomGuillotineLayout(gen);
            TD2RPrm prm = SawParams(4, TEdge{10, 10, 10, 10});
            const TCuttingPlan plain = CuttingPlan(gene, prm);
            prm.CutOrder = TCutOrder::ByFence;
            const TCuttingPlan grouped = CuttingPlan(gene, prm);
            CheckOrder(grouped, plain);
            QVERIFY(grouped.FenceChanges() <= plain.FenceChanges());
            fewer += grouped.FenceChanges() < plain.FenceChanges();
        }
        // At least one layout must save a setting, so an order that only matched the plain one
        // would fail.
        QVERIFY(fewer > 0);
    }

    void aPinwheelIsRefused()
    {
        // four parts around a square: no full-span cut separates them
        const TD2RGene pinwheel = PatternOf(
            300, 300, {{0, 0, 200, 100}, {200, 0, 100, 200}, {100, 200, 200, 100}, {0, 100, 100, 200}});
        const TCuttingPlan plan = CuttingPlan(pinwheel, SawParams(0));
        QVERIFY(!plan.IsGuillotine());
        QCOMPARE(plan.error, QStringLiteral("不是一刀切排版"));
        QVERIFY(plan.cuts.isEmpty());
    }

    // Cut numbers sit on their cuts near the start and clear of each other; a cut too short
    // for its number gets none.
    void numbersStayClearOfEachOther()
    {
        // three cuts across the sheet 50 mm apart, closer than their numbers are wide
        const TD2RGene strips =
            PatternOf(1000, 500, {{0, 0, 50, 500}, {50, 0, 50, 500}, {100, 0, 50, 500}, {150, 0, 850, 500}});
        // The cuts fall at 50, 100 and 150; the last part reaches the edge, so there is no fourth
        // cut.
        const TCuttingPlan plan = CuttingPlan(strips, SawParams(0));
        QCOMPARE(plan.cuts.size(), 3);
        const QList<QRectF> boxes = CutNumberBoxes(plan, [](const TPlanCut&) { return QSizeF(60, 40); });
        QCOMPARE(boxes.size(), 3);
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            const TPlanCut& cut = plan.cuts[i];
            QCOMPARE(boxes[i].size(), QSizeF(60, 40));
            QCOMPARE(boxes[i].center().x(), cut.at);
            QVERIFY(boxes[i].top() >= cut.from && boxes[i].bottom() <= cut.to);
            for (qsizetype j = 0; j < i; ++j)
                QVERIFY2(!boxes[i].intersects(boxes[j]),
                         qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
        }
        // The box at 50 spans 20 to 80 and the box at 100 spans 70 to 130, so the second moves
        // down. The box at 150 spans 120 to 180, clear of the first, and stays near the top.
        QVERIFY(boxes[0].top() < 10);
        QVERIFY(boxes[1].top() >= boxes[0].bottom()); // moved along its cut past the first
        QVERIFY(boxes[2].top() < 10);                 // clear of the first where it starts

        // Boxes 600 tall cannot fit on the 500 long cut, so every box comes back empty.
        const QList<QRectF> tooLarge = CutNumberBoxes(plan, [](const TPlanCut&) { return QSizeF(60, 600); });
        QVERIFY(std::ranges::all_of(tooLarge, &QRectF::isEmpty));
    }

    // A number moves along its cut past a label; where the cut has no room clear of labels it
    // still gets its number.
    void numbersMovePastLabels()
    {
        const TD2RGene strips = PatternOf(1000, 500, {{0, 0, 50, 500}, {50, 0, 950, 500}});
        const TCuttingPlan plan = CuttingPlan(strips, SawParams(0));
        QCOMPARE(plan.cuts.size(), 1);
        const auto size = [](const TPlanCut&) { return QSizeF(60, 40); };
        const QRectF label(20, 0, 80, 100);
        // The box on the cut at 50 spans 20 to 80, inside the label's width, so it must move below
        // the label's bottom at 100.
        const QList<QRectF> moved = CutNumberBoxes(plan, size, {label});
        QVERIFY(!moved[0].isEmpty());
        QVERIFY(!moved[0].intersects(label));
        QCOMPARE(moved[0].center().x(), 50.0);
        // A label over the whole sheet leaves no clear room, so the placement must equal the one
        // with no labels.
        const QList<QRectF> covered = CutNumberBoxes(plan, size, {QRectF(0, 0, 1000, 500)});
        QCOMPARE(covered, CutNumberBoxes(plan, size));
    }

    void theDrawingOrderDoesNotMatter()
    {
        std::mt19937 gen(7);
        for (int round = 0; round < 200; ++round) {
            TD2RGene gene = RandomGuillotineLayout(gen);
            const TD2RPrm prm = SawParams(4);
            const TCuttingPlan plan = CuttingPlan(gene, prm);
            QVERIFY(plan.IsGuillotine());
            // The plan must hold as many cuts as CountCuts counts.
            QCOMPARE(plan.cuts.size(), CountCuts(gene, prm).cuts);
            std::shuffle(gene.EleList.begin(), gene.EleList.end(), gen);
            const TCuttingPlan shuffled = CuttingPlan(gene, prm);
            QCOMPARE(shuffled.cuts.size(), plan.cuts.size());
            // result is left out because it names parts by their numbers, which the shuffle
            // changes.
            for (qsizetype i = 0; i < plan.cuts.size(); ++i) { // the same cuts (the parts' numbers aside)
                QCOMPARE(shuffled.cuts[i].at, plan.cuts[i].at);
                QCOMPARE(shuffled.cuts[i].stage, plan.cuts[i].stage);
                QCOMPARE(shuffled.cuts[i].vertical, plan.cuts[i].vertical);
                QCOMPARE(shuffled.cuts[i].from, plan.cuts[i].from);
            }
        }
    }
};

// Runs the tests under a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(TestCuttingPlan)
#include "tst_cuttingplan.moc"
