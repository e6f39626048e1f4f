/*
 * Checks the customer quote built from a cutting scheme. MakeQuote takes the fixture's layouts,
 * ordered parts, edge types and terms and produces one priced line per part, the edge work, the
 * saw cost, a net and a taxed total; this is checked under both TQuoteRule values. SummaryRows is
 * then checked to report the same edge work, once with the edge-type table and once without. Each
 * test builds its own TFixture, so no state passes between tests.
 */
#include <QTest>

#include "results/CutStats.h"
#include "results/Quote.h"
#include "results/SchemeSummary.h"
#include "results/UnitD2RectDisp.h"

namespace {

// Builds a placed piece of part xh at (x, y) on its sheet, with the size as placed; every other
// field stays default-constructed.
TRectEle Piece(int xh, double x, double y, double length, double width)
{
    TRectEle piece;
    piece.XH = xh;
    piece.px = x;
    piece.py = y;
    piece.Length = length;
    piece.Width = width;
    return piece;
}

// Builds a layout: the raw sheet's size and price, how many sheets are cut to it (count), and the
// pieces placed on each of those sheets.
TD2RGene Sheet(double length, double width, double price, int count, const TD2REleLay& pieces)
{
    TD2RGene gene;
    gene.RawLength = length;
    gene.RawWidth = width;
    gene.RawPrice = price;
    gene.RawCount = count;
    gene.EleList = pieces;
    return gene;
}

// Two sheets of 2000 × 1000 at 50 a square metre with two doors and a small piece each; one
// sheet of 1000 × 1000 at 80 with three small pieces. Doors edged on both long sides.
struct TFixture
{
    TD2RSchame schame{
        Sheet(2000, 1000, 50, 2,
              {Piece(1, 0, 0, 1000, 500), Piece(1, 1000, 0, 1000, 500), Piece(2, 0, 500, 200, 100)}),
        Sheet(1000, 1000, 80, 1,
              {Piece(2, 0, 0, 200, 100), Piece(2, 200, 0, 200, 100), Piece(2, 400, 0, 200, 100)})};
    TD2REleArr eles;
    // The only edge type, number 1. The tests expect the doors' 8 m of it to cost 64, which is 8 a
    // metre.
    TEdgeTypes types{{1, QStringLiteral("直边磨边"), 0, 0, 8}};

    TFixture()
    {
        TD2REle door;
        door.XH = 1;
        door.Name1 = QStringLiteral("门板");
        door.Length = 1000;
        door.Width = 500;
        // Four doors are ordered, exactly the two per sheet that the two 2000 × 1000 sheets place,
        // so no door is left uncut.
        door.Count = 4;
        // With this edge string the quote counts two 1 m edges per door, so 4 doors × 2 × 1 m = 8
        // m.
        door.Edges = QStringLiteral("1100");
        TD2REle small;
        small.XH = 2;
        small.Name1 = QStringLiteral("小片");
        small.Length = 200;
        small.Width = 100;
        small.Count = 6; // one left uncut: not charged
        eles = {door, small};
    }
};

} // namespace

class TestQuote : public QObject
{
    Q_OBJECT

private slots:
    // Under the sheets rule the door price is 280 × 2.0 / 2.1 ≈ 266.67 and the small pieces get
    // 280 × 0.1 / 2.1 ≈ 13.33. Under the parts rule each 0.02 m² small piece is raised to minArea
    // 0.1, so 5 pieces charge 0.5 m².
    void bothRules_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<double>("doorPrice");
        QTest::addColumn<double>("smallPrice");
        QTest::addColumn<double>("smallArea");
        // by the sheets: 2 × 2 m² × 50 + 1 m² × 80 = 280, shared out by 2.0 and 0.1 m²
        QTest::newRow("sheets") << int(TQuoteRule::Sheets) << 280 * 2.0 / 2.1 << 280 * 0.1 / 2.1 << 0.1;
        // by the pieces: 4 × 0.5 × 50; the small pieces charged 0.1 m² each, 2 at 50 and 3 at 80
        QTest::newRow("parts") << int(TQuoteRule::Parts) << 100.0 << 34.0 << 0.5;
    }
    void bothRules()
    {
        QFETCH(int, rule);
        QFETCH(double, doorPrice);
        QFETCH(double, smallPrice);
        QFETCH(double, smallArea);
        const TFixture f;
        TQuoteTerms terms;
        terms.rule = TQuoteRule(rule);
        // minArea only changes the parts rule. The sheets rule shares the sheet cost by the real
        // areas, which are 2.0 m² and 5 × 0.02 = 0.1 m².
        terms.minArea = 0.1;
        terms.cutPricePerM = 2;
        terms.taxPercent = 10;
        const TQuote quote = MakeQuote(f.schame, TD2RPrm(), f.eles, f.types, terms);
        QCOMPARE(quote.lines.size(), 2);
        QCOMPARE(quote.lines[0].pieces, 4);
        // Five small pieces are cut: one on each of the 2 large sheets and three on the single
        // small sheet. The sixth is uncut.
        QCOMPARE(quote.lines[1].pieces, 5);
        QCOMPARE(quote.lines[0].area, 2.0);
        QVERIFY(qFuzzyCompare(quote.lines[1].area, smallArea));
        QVERIFY(qFuzzyCompare(quote.lines[0].price, doorPrice));
        QVERIFY(qFuzzyCompare(quote.lines[1].price, smallPrice));
        QCOMPARE(quote.edges.size(), 1);
        QCOMPARE(quote.edges[0].metres, 8.0); // 4 doors × 2 × 1 m
        QCOMPARE(quote.EdgePrice(), 64.0);
        // The expected saw length is worked out separately from CountCuts: the cut length of each
        // layout times its sheet count, in mm, then priced at 2 per metre.
        double sawMm = 0;
        for (const TD2RGene& gene : f.schame)
            sawMm += gene.RawCount * CountCuts(gene, TD2RPrm()).length;
        QVERIFY(sawMm > 0);
        QVERIFY(qFuzzyCompare(quote.CutPrice(), sawMm / 1000 * 2));
        // Net adds the part lines, 64 for edging and the saw cost. Total adds the 10 % tax, so it
        // is net × 1.1.
        const double net = doorPrice + smallPrice + 64 + sawMm / 1000 * 2;
        QVERIFY(qFuzzyCompare(quote.Net(), net));
        QVERIFY(qFuzzyCompare(quote.Total(), net * 1.1));
    }

    // The window's summary and the printed scheme name the edge work per type.
    void summaryNamesTheEdgeWork()
    {
        const TFixture f;
        // The summary needs a computed result as well as the scheme, the parameters, the raw list
        // and the parts.
        const TD2Rslt result = TD2Result().GetResult(f.schame, TD2RPrm(), f.eles);
        const TD2RPrm prm;
        const TD2RRawArr raws;
        // With the edge types and a 1 in the sixth field, the edge row names type 1 and prices its
        // 8 m at 64.00. On failure the last row is printed.
        const QList<QStringList> rows = SummaryRows({f.schame, result, prm, raws, f.eles, 1, {}, f.types});
        QVERIFY2(rows.contains(QStringList{"封边 1：", "直边磨边", "长度：", "8.00 m", "金额：", "64.00"}),
                 qPrintable(rows.last().join(QLatin1Char(' '))));
        // With 0 there and no types, the length is still given, while the name and amount cells
        // stay empty.
        const QList<QStringList> plain = SummaryRows({f.schame, result, prm, raws, f.eles, 0, {}, {}});
        QVERIFY(
            plain.contains(QStringList{"封边 1：", "", "长度：", "8.00 m", "", ""})); // a type no table names
    }
};

QTEST_GUILESS_MAIN(TestQuote)
#include "tst_quote.moc"
