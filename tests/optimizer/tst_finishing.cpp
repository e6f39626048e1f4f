/*
 * Checks ShrinkRaws, which under the utilisation priority moves each cutting pattern to a sheet
 * row whose size holds the pattern plus the trims, as far as that row has sheets left. A pattern
 * with more sheets than the row has splits: the moved part takes the stock, and the rest stays
 * behind as a new pattern appended to the scheme. A moved pattern takes the new row's name, id,
 * price and size, along with the leftovers the saw leaves on the new sheet.
 */
#include <QTest>

#include "JobMaking.h"
#include "optimizer/SchemeFinisher.h"

namespace {

// A pattern on row `index` whose parts reach x = reachX, y = reachY, with leftovers.
TD2RGene Pattern(const TD2RRawArr& raws, int index, int sheets, double reachX, double reachY,
                 const TRectArr& leftovers = {})
{
    // The one part starts at (10, 10), inside the trims, so its far corner lands on reachX,
    // reachY.
    TD2RGene g;
    SetSheet(g, index, raws[index]);
    g.RawCount = sheets;
    g.EleList.append(TRectEle{0, 1, QStringLiteral("A"), {}, {}, {}, 10, 10, reachX - 10, reachY - 10});
    g.EleArea = (reachX - 10) * (reachY - 10);
    g.RectArr = leftovers;
    return g;
}

TD2RPrm Params(TD2RPriority priority = TD2RPriority::Uti)
{
    TD2RPrm prm;
    prm.Priority = priority;
    // There are trims of 10 on every edge, so a pattern reaching x needs a sheet at least x + 10
    // long.
    prm.Edg = TEdge{10, 10, 10, 10};
    return prm;
}

TD2RRaw Named(TD2RRaw raw, const QString& name, const QString& dbid, double price)
{
    raw.Name = name;
    raw.DbID = dbid;
    raw.Price = price;
    return raw;
}

// Row 0 holds ten sheets of 2440 × 1830 at 50, and row 1 holds five of 2000 × 1500 at 40.
const TD2RRawArr Rows{Named(Sheet(2440, 1830, 10), QStringLiteral("大板"), QStringLiteral("3"), 50),
                      Named(Sheet(2000, 1500, 5), QStringLiteral("小板"), QStringLiteral("4"), 40)};

} // namespace

class TestFinishing : public QObject
{
    Q_OBJECT

private slots:
    void otherPrioritiesLeaveTheScheme_data()
    {
        QTest::addColumn<int>("priority");
        QTest::newRow("cut") << int(TD2RPriority::Cut);
        QTest::newRow("price") << int(TD2RPriority::Price);
    }

    void otherPrioritiesLeaveTheScheme()
    {
        QFETCH(int, priority);
        TD2RSchame schame{Pattern(Rows, 0, 3, 1890, 1390)};
        const TD2RSchame before = schame;
        // Cut and Price leave even a pattern that fits row 1 untouched.
        ShrinkRaws(schame, Rows, Params(TD2RPriority(priority)));
        QCOMPARE(schame, before);
    }

    void wholePatternMovesToASmallerRow()
    {
        // bounding box 1890 × 1390 plus the right and bottom trims: 1900 × 1400 fits
        const TRectArr leftovers{{1904, 10, 526, 1810}, {10, 1394, 1890, 426}, {2500, 0, 10, 10}};
        TD2RSchame schame{Pattern(Rows, 0, 3, 1890, 1390, leftovers),
                          Pattern(Rows, 0, 3, 1890, 1390)}; // finds two sheets left
        ShrinkRaws(schame, Rows, Params());
        QCOMPARE(schame.size(), 3);
        const TD2RGene& g = schame[0];
        QCOMPARE(g.RawIndex, 1);
        QCOMPARE(g.RawCount, 3);
        QCOMPARE(g.RawName, QStringLiteral("小板"));
        QCOMPARE(g.RawDbID, QStringLiteral("4"));
        QCOMPARE(g.RawPrice, 40.0);
        QCOMPARE(g.RawLength, 2000.0);
        QCOMPARE(g.RawWidth, 1500.0);
        QCOMPARE(g.EleArea, 1880.0 * 1380);
        // what the saw leaves of the new sheet within its trims
        QCOMPARE(g.RectArr, (TRectArr{{1890, 10, 100, 1480}, {10, 1390, 1880, 100}}));
        // maxBin matches the larger leftover: 1880 × 100 = 188000 against 100 × 1480 = 148000.
        QCOMPARE(g.maxBin, 1880.0 * 100);
        // the second pattern finds the two sheets of stock left and splits
        QCOMPARE(schame[1].RawIndex, 1);
        QCOMPARE(schame[1].RawCount, 2);
        // The one sheet that row 1 can no longer take stays on row 0, as a pattern appended after
        // the others.
        QCOMPARE(schame[2].RawIndex, 0);
        QCOMPARE(schame[2].RawCount, 1);
    }

    void patternSplitsWhenTheRowLacksSheets()
    {
        const TRectArr leftovers{{1904, 10, 526, 1810}};
        TD2RSchame schame{Pattern(Rows, 0, 6, 1890, 1390, leftovers)};
        TD2RRawArr rows = Rows;
        rows[1].Count = 4;
        // Six sheets meet four in stock: four move and get new leftovers, and two stay on row 0
        // with the old size and leftovers.
        ShrinkRaws(schame, rows, Params());
        QCOMPARE(schame.size(), 2);
        QCOMPARE(schame[0].RawIndex, 1);
        QCOMPARE(schame[0].RawCount, 4);
        QCOMPARE(schame[0].RectArr, (TRectArr{{1890, 10, 100, 1480}, {10, 1390, 1880, 100}}));
        QCOMPARE(schame[1].RawIndex, 0);
        QCOMPARE(schame[1].RawCount, 2);
        QCOMPARE(schame[1].RawLength, 2440.0);
        QCOMPARE(schame[1].RectArr, leftovers);
    }

    void patternTooLargeStays_data()
    {
        QTest::addColumn<double>("reachX");
        QTest::addColumn<double>("reachY");
        // 1991 + 10 = 2001 exceeds row 1's 2000 length, and 1491 + 10 = 1501 exceeds its 1500
        // width.
        QTest::newRow("too long with the trim") << 1991.0 << 1390.0;
        QTest::newRow("too wide with the trim") << 1890.0 << 1491.0;
    }

    void patternTooLargeStays()
    {
        QFETCH(double, reachX);
        QFETCH(double, reachY);
        TD2RSchame schame{Pattern(Rows, 0, 3, reachX, reachY)};
        const TD2RSchame before = schame;
        ShrinkRaws(schame, Rows, Params());
        QCOMPARE(schame, before);
    }

    void onlySizesCount()
    {
        // same size, another material: the stock of the second row takes the pattern
        const TD2RRawArr rows{Named(Sheet(2440, 1220, 2), QStringLiteral("A"), QStringLiteral("1"), 10),
                              Named(Sheet(2440, 1220, 9), QStringLiteral("B"), QStringLiteral("2"), 99)};
        TD2RSchame schame{Pattern(rows, 0, 2, 1000, 1000)};
        ShrinkRaws(schame, rows, Params());
        QCOMPARE(schame.size(), 1);
        QCOMPARE(schame[0].RawIndex, 1);
        QCOMPARE(schame[0].RawName, QStringLiteral("B"));
    }

    void movedPatternsAndCopiesMoveAgain()
    {
        // Row 1 has one sheet: the pattern splits, its copy waits for row 2, and both
        // end on row 2, the last row that holds them; the stock of row 0 is not given back.
        const TD2RRawArr rows{Sheet(3000, 2000, 5), Sheet(2500, 1500, 1), Sheet(2000, 1200, 5)};
        // With trims the part needs 1510 × 1010, which every row holds.
        TD2RSchame schame{Pattern(rows, 0, 3, 1500, 1000)};
        ShrinkRaws(schame, rows, Params());
        QCOMPARE(schame.size(), 2);
        QCOMPARE(schame[0].RawIndex, 2);
        QCOMPARE(schame[0].RawCount, 1);
        QCOMPARE(schame[1].RawIndex, 2);
        QCOMPARE(schame[1].RawCount, 2);
    }

    void rowWithoutStockIsSkipped()
    {
        TD2RRawArr rows = Rows;
        // A row with no sheets takes nothing, so the pattern stays on row 0.
        rows[1].Count = 0;
        TD2RSchame schame{Pattern(rows, 0, 3, 1890, 1390)};
        const TD2RSchame before = schame;
        ShrinkRaws(schame, rows, Params());
        QCOMPARE(schame, before);
    }

    void emptySchemeStaysEmpty()
    {
        TD2RSchame schame;
        ShrinkRaws(schame, Rows, Params());
        QVERIFY(schame.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestFinishing)
#include "tst_finishing.moc"
