/*
 * Qt Test checks of CountCuts and SheetLowerBound. Each *_data slot fills rows of layouts and
 * expected results, and the matching slot fetches each row, builds a pattern or stock list with
 * the JobMaking.h helpers and compares what comes back. trimsCountApart checks that edge trims are
 * counted in their own fields, apart from the ordinary cuts.
 */
#include <QTest>

#include "JobMaking.h"
#include "results/CutStats.h"

// Lets a QList of TRectR serve as a test column that QFETCH can read back.
Q_DECLARE_METATYPE(TRectR)

class TestCutStats : public QObject
{
    Q_OBJECT

private slots:
    void cuts_data()
    {
        QTest::addColumn<QList<TRectR>>("parts");
        QTest::addColumn<double>("kerf");
        QTest::addColumn<int>("cuts");
        QTest::addColumn<double>("length");
        // a 1000 × 500 sheet without trims
        QTest::newRow("nothing") << QList<TRectR>{} << 0.0 << 0 << 0.0;
        QTest::newRow("one part fills the sheet") << QList<TRectR>{{0, 0, 1000, 500}} << 0.0 << 0 << 0.0;
        // Cutting at 600 first costs 500 and then 600 to free the 200 height, 1100 in all; the
        // other order costs 1000 + 200, so 1100 is expected.
        QTest::newRow("one part in the corner: the shorter order")
            << QList<TRectR>{{0, 0, 600, 200}} << 0.0 << 2 << 500.0 + 600.0;
        QTest::newRow("two parts side by side")
            << QList<TRectR>{{0, 0, 600, 500}, {600, 0, 400, 500}} << 0.0 << 1 << 500.0;
        QTest::newRow("the kerf between them")
            << QList<TRectR>{{0, 0, 600, 500}, {604, 0, 396, 500}} << 4.0 << 1 << 500.0;
        // The 3 left beside the part is narrower than the kerf of 4, so no cut is counted.
        QTest::newRow("a strip narrower than the kerf") << QList<TRectR>{{0, 0, 997, 500}} << 4.0 << 0 << 0.0;
        // A full 1000 cut then two of 250, or 500 then two of 500, both come to 1500.
        QTest::newRow("four in a grid")
            << QList<TRectR>{{0, 0, 500, 250}, {500, 0, 500, 250}, {0, 250, 500, 250}, {500, 250, 500, 250}}
            << 0.0 << 3 << 1500.0;
        // a row of two on top of one part, waste to the right: off with the waste first
        // (3 cuts) rather than across the whole length first (4)
        QTest::newRow("row above a part")
            << QList<TRectR>{{0, 0, 300, 200}, {300, 0, 300, 200}, {0, 200, 600, 300}} << 0.0 << 3
            << 500.0 + 600.0 + 200.0;
    }

    void cuts()
    {
        QFETCH(QList<TRectR>, parts);
        QFETCH(double, kerf);
        QFETCH(int, cuts);
        QFETCH(double, length);
        const TCutStats stats = CountCuts(PatternOf(1000, 500, parts), SawParams(kerf));
        QCOMPARE(stats.cuts, cuts);
        QCOMPARE(stats.length, length);
        // No trims are set, so every row must leave the trim count at zero.
        QCOMPARE(stats.trimCuts, 0);
    }

    void trimsCountApart()
    {
        // The part fills exactly what a top trim of 10 and side trims of 5 leave. The zero bottom
        // trim adds no cut, the top trim runs the full 1000, and each side trim runs the 490 left
        // below it.
        const TCutStats stats = CountCuts(PatternOf(1000, 500, {{5, 10, 990, 490}}),
                                          SawParams(0, TEdge{10, 0, 5, 5})); // top, bottom, left, right
        QCOMPARE(stats.cuts, 0);
        QCOMPARE(stats.trimCuts, 3);
        QCOMPARE(stats.trimLength, 1000.0 + 490 + 490);
    }

    void lowerBound_data()
    {
        QTest::addColumn<TD2RRawArr>("raws");
        QTest::addColumn<TD2REleArr>("parts");
        QTest::addColumn<TD2RPrm>("prm");
        QTest::addColumn<qint64>("sheets");
        // 3 m² plus 0.1 m² is 3.1 m², which rounds up to 4 sheets of 1 m².
        const TD2REleArr parts{Part(1000, 1000, 3), Part(500, 200, 1)}; // 3.1 m²
        const TD2RRaw sheet = Sheet(1000, 1000, 10);
        QTest::newRow("by area") << TD2RRawArr{sheet} << parts << TD2RPrm() << qint64(4);
        QTest::newRow("the largest sheet counts")
            << TD2RRawArr{sheet, Sheet(2000, 2000, 1)} << parts << TD2RPrm() << qint64(1);
        QTest::newRow("a sheet out of stock does not")
            << TD2RRawArr{sheet, Sheet(2000, 2000, 0)} << parts << TD2RPrm() << qint64(4);
        QTest::newRow("trims taken off")
            << TD2RRawArr{Sheet(1020, 1020, 10)} << parts << SawParams(0, TEdge{10, 10, 10, 10}) << qint64(4);
        QTest::newRow("exactly full")
            << TD2RRawArr{sheet} << TD2REleArr{Part(1000, 1000, 3)} << TD2RPrm() << qint64(3);
        TD2RPrm tolerance;
        tolerance.wucha = 10;
        // With tolerance 10, the 1005 sides come to 995 and fit a 1000 sheet, so three parts need
        // 3.
        QTest::newRow("sides less the tolerance")
            << TD2RRawArr{sheet} << TD2REleArr{Part(1005, 1005, 3)} << tolerance << qint64(3);
        QTest::newRow("parts that fit no sheet left out")
            << TD2RRawArr{sheet} << TD2REleArr{Part(1000, 1000, 3), Part(2000, 100, 5, 1, 2)} << TD2RPrm()
            << qint64(3);
        QTest::newRow("no sheets") << TD2RRawArr{} << parts << TD2RPrm() << qint64(0);
        QTest::newRow("no parts") << TD2RRawArr{sheet} << TD2REleArr{} << TD2RPrm() << qint64(0);
    }

    void lowerBound()
    {
        QFETCH(TD2RRawArr, raws);
        QFETCH(TD2REleArr, parts);
        QFETCH(TD2RPrm, prm);
        QFETCH(qint64, sheets);
        QCOMPARE(SheetLowerBound(raws, parts, prm), sheets);
    }
};

QTEST_APPLESS_MAIN(TestCutStats)
#include "tst_cutstats.moc"
