/*
 * Tests TD2Result::GetResult, which measures a scheme of layouts against the ordered parts. It
 * yields part and sheet areas, utilisation, sheets used, price, raw materials grouped by name and
 * size, pieces per layout, offcuts and the parts left uncut. The locale-aware texts SizeText,
 * AreaText and PercentText and PatternTitle are checked too. Layouts are built by hand: Gene makes
 * the raw sheet, and Place adds a piece while keeping EleArea in step with it.
 */
#include <QLocale>
#include <QTest>

#include "JobMaking.h"
#include "results/UnitD2RectDisp.h"

namespace {

// sheets is how many sheets are cut to this layout. price is per square metre, as pricePerSheet
// shows.
TD2RGene Gene(const QString& name, const QString& dbid, double length, double width, int sheets,
              double price = 0)
{
    TD2RGene g;
    g.RawName = name;
    g.RawDbID = dbid;
    g.RawLength = length;
    g.RawWidth = width;
    g.RawCount = sheets;
    g.RawPrice = price;
    return g;
}

// Appends a piece of part xh at the origin with the given placed size, named P<xh> unless a name
// is given. Its first field is set to xh − 1, and EleArea grows by length × width.
void Place(TD2RGene& g, int xh, double length, double width, const QString& name = QString())
{
    g.EleList.append(TRectEle{
        xh - 1, xh, name.isEmpty() ? QStringLiteral("P%1").arg(xh) : name, {}, {}, {}, 0, 0, length, width});
    g.EleArea += length * width;
}

// The ordered parts, numbered 1 to 3, with counts 10, 4 and 2.
const TD2REleArr Parts{Part(600, 400, 10, 1, 1), Part(1200, 300, 4, 1, 2), Part(500, 500, 2, 1, 3)};

// Parameters whose Bin is the smallest offcut the result lists, compared as length against length
// and width against width.
TD2RPrm WithBin(int length, int width)
{
    TD2RPrm prm;
    prm.Bin = TBin{length, width};
    return prm;
}

} // namespace

class TestResultSummary : public QObject
{
    Q_OBJECT

private slots:
    void emptySchemeListsEveryPartUncut()
    {
        // With no layouts every total is zero and no list is filled, except that each ordered part
        // is listed uncut with its full count.
        const TD2Rslt r = TD2Result().GetResult({}, TD2RPrm(), Parts);
        QCOMPARE(r.eleTotalArea, 0.0);
        QCOMPARE(r.rawUseArea, 0.0);
        QCOMPARE(r.UltiRate, 0.0);
        QCOMPARE(r.RawUseCount, 0);
        QCOMPARE(r.TotalPrice, 0.0);
        QVERIFY(r.UseRawArr.isEmpty() && r.EleCutArr.isEmpty() && r.BinSizeArr.isEmpty());
        QCOMPARE(r.NoCutArr.size(), 3);
        QCOMPARE(r.NoCutArr[1], (TEleCut{2, QStringLiteral("P2"), 1200, 300, 4}));
    }

    void totalsAndGroupings()
    {
        TD2RGene a = Gene(QStringLiteral("玻璃"), QStringLiteral("-1"), 2440, 1830, 3, 50);
        Place(a, 1, 600, 400);
        Place(a, 1, 400, 600); // turned: one row, the first size
        Place(a, 2, 1200, 300);
        TD2RGene b = Gene(QStringLiteral("玻璃"), QStringLiteral("-1"), 2440, 1830, 2, 50);
        Place(b, 1, 600, 400);
        TD2RGene c = Gene(QStringLiteral("板"), QStringLiteral("-1"), 2440, 1830, 1, 0);
        Place(c, 3, 500, 500);
        const TD2Rslt r = TD2Result().GetResult({a, b, c}, TD2RPrm(), Parts);

        // Sheet count: 3 for a, 2 for b and 1 for c, 6 in all. rawUseArea is 6 × 2440 × 1830 mm².
        QCOMPARE(r.RawUseCount, 6);
        QCOMPARE(r.rawUseArea, 2440.0 * 1830 * 6);
        QCOMPARE(r.eleTotalArea, 3 * a.EleArea + 2 * b.EleArea + c.EleArea);
        QCOMPARE(r.UltiRate, r.eleTotalArea / r.rawUseArea);
        // Only a and b carry a price, 50 per m², and mm² are turned into m² by dividing by
        // 1,000,000. c costs 0.
        QCOMPARE(r.TotalPrice, 2440.0 * 1830 * 3 * 50 / 1000000 + 2440.0 * 1830 * 2 * 50 / 1000000);
        // a and b share name and size, so their 3 + 2 sheets make one row of 5. c is its own row.
        QCOMPARE(r.UseRawArr, (TUseRawArr{{QStringLiteral("玻璃"), QStringLiteral("2440×1830"), 5},
                                          {QStringLiteral("板"), QStringLiteral("2440×1830"), 1}}));
        // One list per layout, counting the pieces on one sheet, not multiplied by the sheets.
        QCOMPARE(r.EleCutArr.size(), 3);
        QCOMPARE(r.EleCutArr[0], (QList<TEleCut>{{1, QStringLiteral("P1"), 600, 400, 2},
                                                 {2, QStringLiteral("P2"), 1200, 300, 1}}));
        // part 1: 10 - 2×3 - 1×2 = 2 left; part 2: 4 - 3 = 1; part 3: 2 - 1 = 1
        QCOMPARE(r.NoCutArr, (TNoCutArr{{1, QStringLiteral("P1"), 600, 400, 2},
                                        {2, QStringLiteral("P2"), 1200, 300, 1},
                                        {3, QStringLiteral("P3"), 500, 500, 1}}));
    }

    void pricePerSheet()
    {
        TD2RGene g = Gene(QStringLiteral("M"), QStringLiteral("-1"), 2440, 1830, 1, 50);
        Place(g, 1, 600, 400);
        // 2440 × 1830 = 4,465,200 mm², which is 4.4652 m² × 50 = 223.26 for the one sheet.
        QCOMPARE(TD2Result().GetResult({g}, TD2RPrm(), Parts).TotalPrice, 223.26);
    }

    void offcuts_data()
    {
        // Each row pairs a leftover rectangle with the minimum offcut size; counted says whether
        // the leftover should be listed.
        QTest::addColumn<TRectR>("leftover");
        QTest::addColumn<int>("binL");
        QTest::addColumn<int>("binW");
        QTest::addColumn<bool>("counted");
        QTest::newRow("exactly the minimum") << TRectR{0, 0, 100, 300} << 100 << 300 << true;
        QTest::newRow("not turned for the test") << TRectR{0, 0, 300, 100} << 100 << 300 << false;
        // Even with a zero minimum, a leftover of no area is never listed.
        QTest::newRow("emptied, minimum 0") << TRectR{0, 0, 0, 0} << 0 << 0 << false;
        QTest::newRow("zero width, minimum 0") << TRectR{5, 5, 300, 0} << 0 << 0 << false;
        QTest::newRow("large") << TRectR{0, 0, 615.5, 1200} << 100 << 100 << true;
    }

    void offcuts()
    {
        QFETCH(TRectR, leftover);
        QFETCH(int, binL);
        QFETCH(int, binW);
        QFETCH(bool, counted);
        // The material key "7" and 4 sheets: a listed offcut carries that key and name, and a
        // count of 4, one per sheet.
        TD2RGene g = Gene(QStringLiteral("M"), QStringLiteral("7"), 2440, 1830, 4);
        Place(g, 1, 600, 400);
        g.RectArr = {leftover};
        const TD2Rslt r = TD2Result().GetResult({g}, WithBin(binL, binW), Parts);
        if (!counted) {
            QVERIFY(r.BinSizeArr.isEmpty());
            return;
        }
        QCOMPARE(r.BinSizeArr,
                 (TBinSizeArr{
                     {QStringLiteral("7"), QStringLiteral("M"), leftover.Length, leftover.Width, 4, {}}}));
    }

    void offcutsGroupBySizeAndMaterialKey()
    {
        // typed-in sheets all carry "-1": equal sizes meet in one row named after the first
        TD2RGene a = Gene(QStringLiteral("甲"), QStringLiteral("-1"), 2440, 1830, 2);
        TD2RGene b = Gene(QStringLiteral("乙"), QStringLiteral("-1"), 2440, 1830, 3);
        TD2RGene c = Gene(QStringLiteral("丙"), QStringLiteral("9"), 2440, 1830, 1);
        for (TD2RGene* g : {&a, &b, &c}) {
            Place(*g, 1, 600, 400);
            g->RectArr = {{0, 500, 800, 300}, {900, 0, 200, 200}, {0, 900, 800, 300}};
        }
        // Each layout leaves two 800 × 300 pieces and one 200 × 200, the minimum. a and b share
        // key "-1", so they give (2 + 3) × 2 = 10 and 2 + 3 = 5 under a's name. c on its own key
        // gives 2 and 1.
        const TD2Rslt r = TD2Result().GetResult({a, b, c}, WithBin(200, 200), Parts);
        QCOMPARE(r.BinSizeArr, (TBinSizeArr{{QStringLiteral("-1"), QStringLiteral("甲"), 800, 300, 10, {}},
                                            {QStringLiteral("-1"), QStringLiteral("甲"), 200, 200, 5, {}},
                                            {QStringLiteral("9"), QStringLiteral("丙"), 800, 300, 2, {}},
                                            {QStringLiteral("9"), QStringLiteral("丙"), 200, 200, 1, {}}}));
    }

    void placedPartWithoutARowIsSkipped()
    {
        // a damaged file may name part rows that do not exist
        TD2RGene g = Gene(QStringLiteral("M"), QStringLiteral("-1"), 1000, 1000, 1);
        Place(g, 1, 100, 100);
        // Part 9 has no row in Parts, and the piece appended next has number 0, which matches none
        // either.
        Place(g, 9, 100, 100);
        g.EleList.append(TRectEle{0, 0, QStringLiteral("zero"), {}, {}, {}, 0, 0, 10, 10});
        const TD2Rslt r = TD2Result().GetResult({g}, TD2RPrm(), Parts);
        // Only part 1 is deducted from the uncut list, 10 − 1 = 9, and the other pieces are passed
        // over without failing. The layout's own list still has all three rows.
        QCOMPARE(r.NoCutArr.first().count, 9);
        QCOMPARE(r.EleCutArr[0].size(), 3);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("percent");
        QTest::newRow("zh_CN") << "zh_CN"
                               << "615.5"
                               << "3.0㎡"
                               << "83.3%";
        QTest::newRow("de_DE") << "de_DE"
                               << "615,5"
                               << "3,0㎡"
                               << "83,3%";
    }

    void texts()
    {
        QFETCH(QString, locale);
        QFETCH(QString, size);
        QFETCH(QString, area);
        QFETCH(QString, percent);
        // The default locale is saved and then restored after the checks, so later tests format as
        // before.
        const QLocale saved;
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(SizeText(615.5), size);
        // Whole numbers are shown without decimals in either locale.
        QCOMPARE(SizeText(1200), QStringLiteral("1200"));
        // AreaText takes mm²: 2976800 mm² is 2.9768 m², shown to one decimal as 3.0. The rate
        // 2976800 / 3572160 ≈ 0.8333 is shown as 83.3.
        QCOMPARE(AreaText(2976800), area);
        QCOMPARE(PercentText(2976800.0 / 3572160), percent);
        QLocale::setDefault(saved);
    }

    void patternTitle()
    {
        TD2RGene g = Gene(QStringLiteral("M"), QStringLiteral("-1"), 2440, 1830, 3);
        // EleArea is set to 86.5 % of one sheet. PatternTitle shows layout index 0 as number 1,
        // then the sheet size, the sheet count and that rate.
        g.EleArea = 0.865 * 2440 * 1830;
        QCOMPARE(PatternTitle(0, g),
                 QStringLiteral("图[1] 原材尺寸：2440×1830   切割张数：3   利用率：86.5%"));
    }
};

QTEST_APPLESS_MAIN(TestResultSummary)
#include "tst_resultsummary.moc"
