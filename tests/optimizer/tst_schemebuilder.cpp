/*
 * Tests of TSchemeBuilder, which turns a parts list into a scheme of patterns, each pattern
 * repeated on RawCount sheets of one row. The tests cover how PickRaw draws a sheet row,
 * preferring rows of priority 1, and how GetRepeatCount limits a pattern by its scarcest part or
 * by the stock. They also check that BuildSchame books pieces and sheets once per sheet, uses
 * preferred rows first, drops a row once nothing fits it, moves on when stock runs out and copies
 * the sheet fields into each gene. The random stream is reseeded before every test, and
 * TScriptedRandom sets the exact draws where a test needs them.
 */
#include <QTest>

#include "JobMaking.h"
#include "SchemeCheck.h"
#include "ScriptedRandom.h"
#include "optimizer/SchemeBuilder.h"

namespace {

// Builds one scheme with one builder, using default parameters unless a test passes its own.
TD2RSchame Build(const TD2RRawArr& raws, const TD2REleArr& parts, const TD2RPrm& prm = TD2RPrm())
{
    TSchemeBuilder builder(raws, prm);
    TD2RSchame schame;
    builder.BuildSchame(parts, schame);
    return schame;
}

int PiecesCut(const TD2RSchame& schame, int xh)
{
    // A gene stands for RawCount identical sheets, so each placement of the part counts once per
    // sheet; for example, a part placed twice on a gene with RawCount 3 gives 6 pieces.
    int pieces = 0;
    for (const TD2RGene& g : schame) {
        for (const TRectEle& e : g.EleList)
            pieces += e.XH == xh ? g.RawCount : 0;
    }
    return pieces;
}

} // namespace

class TestSchemeBuilder : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test, so builds that draw from the shared random stream are repeatable.
    void init() { RandomSeed(1234); }

    void pickRawPrefersPreferredRows()
    {
        // The first value of each pair is the priority and the second the row index. Rows 1 and 3
        // have priority 1, so the draw is over a range of 2. The scripted draw 1 picks the second
        // of them: row 3, at position 3 in the list.
        const Int2Arr candidates{{0, 0}, {1, 1}, {0, 2}, {1, 3}};
        TScriptedRandom random({1});
        int position = -1;
        QCOMPARE(TSchemeBuilder::PickRaw(candidates, position), 3);
        QCOMPARE(position, 3);
        QCOMPARE(random.ranges, std::vector<int>{2});
    }

    void pickRawAmongAllWithoutPreferred()
    {
        // With no priority-1 rows, the draw covers all 3 candidates. The draw 1 picks the pair {2,
        // 5}, so the result is row 5 at position 1.
        const Int2Arr candidates{{0, 4}, {2, 5}, {0, 6}}; // only Prio exactly 1 is preferred
        TScriptedRandom random({1});
        int position = -1;
        QCOMPARE(TSchemeBuilder::PickRaw(candidates, position), 5);
        QCOMPARE(position, 1);
        QCOMPARE(random.ranges, std::vector<int>{3});
    }

    void repeatCountFollowsTheScarcestPart_data()
    {
        QTest::addColumn<int>("piecesA");
        QTest::addColumn<int>("piecesB");
        QTest::addColumn<int>("stock");
        QTest::addColumn<int>("repeat");
        // three of A and two of B on one sheet
        QTest::newRow("B scarcest") << 12 << 5 << 10 << 2;
        QTest::newRow("A scarcest") << 5 << 50 << 10 << 1;
        QTest::newRow("stock scarcest") << 300 << 200 << 7 << 7;
    }

    void repeatCountFollowsTheScarcestPart()
    {
        QFETCH(int, piecesA);
        QFETCH(int, piecesB);
        QFETCH(int, stock);
        QFETCH(int, repeat);
        TD2RGene gene;
        gene.RawIndex = 1;
        // The eIndex values 0 and 1 alternate, which puts three of part A and two of part B on the
        // sheet. XH is eIndex + 1.
        for (int eIndex : {0, 1, 0, 1, 0})
            gene.EleList.append(TRectEle{eIndex, eIndex + 1, {}, {}, {}, {}, 0, 0, 1, 1});
        const TD2RRawArr raws{Sheet(10, 10, 1), Sheet(10, 10, stock)};
        TSchemeBuilder builder(raws, TD2RPrm());
        // The second list holds the pieces left per part. The third entry, 99, belongs to a part
        // that is not on the sheet, so it must not limit the count.
        QCOMPARE(builder.GetRepeatCount({1, stock}, {piecesA, piecesB, 99}, gene), repeat);
    }

    void bookingFollowsTheRepeatCount()
    {
        // Patterns repeated on several sheets book their pieces and sheets once per sheet:
        // every piece is cut once, none twice, within the stock.
        const TD2REleArr parts = Numbered(TD2REleArr{Part(300, 100, 12, 0), Part(450, 100, 5, 0)});
        const TD2RPrm prm;
        const TD2RRawArr raws{Sheet(900, 200, 10)};
        const TD2RSchame schame = Build(raws, parts, prm);
        int sheets = 0;
        for (const TD2RGene& g : schame)
            sheets += g.RawCount;
        QCOMPARE(PiecesCut(schame, 1), 12);
        QCOMPARE(PiecesCut(schame, 2), 5);
        QVERIFY(sheets <= 10);
        QVERIFY(CheckScheme(schame, raws, parts, prm).isEmpty());
    }

    void preferredRowIsUsedFirst()
    {
        // The second row has priority 1 and only 3 sheets, so it should be used up before any
        // sheet of the first row.
        const TD2RRawArr raws = Numbered(TD2RRawArr{Sheet(2440, 1220, 50), Sheet(1830, 915, 3, 1)});
        const TD2REleArr parts = Numbered(TD2REleArr{Part(800, 400, 40), Part(500, 300, 30)});
        const TD2RSchame schame = Build(raws, parts);
        int onPreferred = 0;
        bool normalSeen = false;
        for (const TD2RGene& g : schame) {
            if (g.RawIndex == 1) {
                // RawIndex points into the unsorted list given to the builder, so index 1 is the
                // preferred row.
                QVERIFY2(!normalSeen, "a preferred sheet came after a normal one");
                onPreferred += g.RawCount;
            } else {
                normalSeen = true;
            }
        }
        QCOMPARE(onPreferred, 3);
        QVERIFY(normalSeen);
        QCOMPARE(PiecesCut(schame, 1), 40);
        QCOMPARE(PiecesCut(schame, 2), 30);
    }

    void rowWhereNothingFitsIsDroppedOnce()
    {
        // Row 0 is too small for every part and preferred, so it is tried first; it leaves
        // the candidates after one packing and is not tried again.
        const TD2RRawArr raws = Numbered(TD2RRawArr{Sheet(100, 100, 5, 1), Sheet(2000, 1000, 20)});
        const TD2REleArr parts{Part(500, 400, 12)};
        TSchemeBuilder builder(raws, TD2RPrm());
        TD2RSchame schame;
        TScriptedRandom random({0}, 1); // first pick: the preferred row
        builder.BuildSchame(parts, schame);
        // The first draw is over one candidate, the preferred row alone, which shows it was tried.
        // Every gene is then expected on row 1.
        QCOMPARE(random.ranges.front(), 1);
        for (const TD2RGene& g : schame)
            QCOMPARE(g.RawIndex, 1);
        QCOMPARE(PiecesCut(schame, 1), 12);
    }

    void partLargerThanEverySheetStaysUncut()
    {
        // The 1500 by 200 part is too long for the 1000 by 1000 sheet in either orientation, so it
        // is left out while the other part is still cut.
        const TD2RRawArr raws{Sheet(1000, 1000, 2)};
        const TD2REleArr parts = Numbered(TD2REleArr{Part(1500, 200, 2), Part(400, 400, 3)});
        const TD2RSchame schame = Build(raws, parts);
        QCOMPARE(PiecesCut(schame, 1), 0);
        QCOMPARE(PiecesCut(schame, 2), 3);
    }

    void exhaustedStockMovesToAnotherRow()
    {
        // Each part fills a whole sheet. The preferred row has one sheet, so it takes one part and
        // the other row takes the remaining three.
        const TD2RRawArr raws = Numbered(TD2RRawArr{Sheet(1000, 1000, 1, 1), Sheet(1000, 1000, 50)});
        const TD2REleArr parts{Part(1000, 1000, 4)};
        const TD2RSchame schame = Build(raws, parts);
        QCOMPARE(schame.size(), 2);
        QCOMPARE(schame[0].RawIndex, 0);
        QCOMPARE(schame[0].RawCount, 1);
        QCOMPARE(schame[1].RawIndex, 1);
        QCOMPARE(schame[1].RawCount, 3);
    }

    void runsOutOfStockWithPartsLeft()
    {
        // Only two sheets exist for five whole-sheet parts, so one pattern is booked twice and the
        // other three parts stay uncut.
        const TD2RRawArr raws{Sheet(1000, 1000, 2)};
        const TD2REleArr parts{Part(1000, 1000, 5)};
        const TD2RSchame schame = Build(raws, parts);
        QCOMPARE(schame.size(), 1);
        QCOMPARE(schame[0].RawCount, 2);
    }

    void geneCarriesTheSheetFields()
    {
        // Name, price and sizes are set on the row, so the test can check that each one reaches
        // the gene.
        TD2RRaw raw = Sheet(2440, 1830, 10, 0, 1, QStringLiteral("玻璃5mm"), 50);
        raw.DbID = QStringLiteral("17");
        const TD2REleArr parts{Part(2400, 1800, 1)};
        const TD2RSchame schame = Build({raw}, parts);
        QCOMPARE(schame.size(), 1);
        const TD2RGene& g = schame[0];
        QCOMPARE(g.RawName, QStringLiteral("玻璃5mm"));
        QCOMPARE(g.RawDbID, QStringLiteral("17"));
        QCOMPARE(g.RawPrice, 50.0);
        QCOMPARE(g.RawLength, 2440.0);
        QCOMPARE(g.RawWidth, 1830.0);
        QCOMPARE(g.RawCount, 1);
    }
};

QTEST_APPLESS_MAIN(TestSchemeBuilder)
#include "tst_schemebuilder.moc"
