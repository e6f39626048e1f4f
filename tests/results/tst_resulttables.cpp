/*
 * Tests how TD2Result fills the result, offcut and uncut tables (TTreeList from MakeResultTree,
 * MakeBinTree and MakeNoCutTree) from a summary. It checks the row layout, the price flag, that
 * old rows are cleared, the hidden columns and headers, and the locale's decimal separator.
 * QAbstractItemModelTester watches the tables as item models while they change and reports
 * problems as QtTest failures.
 */
#include <QAbstractItemModelTester>
#include <QLocale>
#include <QTest>

#include "results/UnitD2RectDisp.h"

namespace {

// A hand-made summary with areas in mm², the rate as a fraction and two raw materials. It also has
// two offcuts, one keyed "-1" and one 100.25 wide, and one uncut part.
TD2Rslt Summary()
{
    TD2Rslt r;
    r.eleTotalArea = 2976800;
    r.rawUseArea = 3572160;
    r.UltiRate = 0.8333;
    r.RawUseCount = 2;
    r.TotalPrice = 160.74;
    r.UseRawArr = {{QStringLiteral("白玻"), QStringLiteral("2440×1220"), 1},
                   {QStringLiteral("灰玻"), QStringLiteral("1830×915.5"), 1}};
    r.BinSizeArr = {{QStringLiteral("17"), QStringLiteral("白玻"), 615.5, 1200, 2, {}},
                    {QStringLiteral("-1"), QStringLiteral("灰玻"), 300, 100.25, 1, {}}};
    r.NoCutArr = {{3, QStringLiteral("层板"), 1200, 615.5, 4}};
    return r;
}

} // namespace

class TestResultTables : public QObject
{
    Q_OBJECT

private slots:
    void summaryRows_data()
    {
        QTest::addColumn<int>("showPrice");
        QTest::addColumn<QStringList>("secondRow");
        // Only the flag value 1 shows the price, 160.74 to one decimal. Both 0 and 2 leave the
        // last two cells empty.
        QTest::newRow("price shown") << 1 << QStringList{"原材用量：", "2 张", "", "", "价格合计：", "160.7"};
        QTest::newRow("price hidden") << 0 << QStringList{"原材用量：", "2 张", "", "", "", ""};
        QTest::newRow("other flag values hide it") << 2 << QStringList{"原材用量：", "2 张", "", "", "", ""};
    }

    void summaryRows()
    {
        QFETCH(int, showPrice);
        QFETCH(QStringList, secondRow);
        std::unique_ptr<TTreeList> tree(MakeResultTree());
        // A stale row is added first. The 5 rows expected show that OutResult clears it: two
        // summary rows, one column-title row and two materials.
        tree->AddRow({QStringLiteral("stale")});
        TD2Result().OutResult(*tree, Summary(), showPrice);
        QCOMPARE(tree->RowCount(), 5);
        QCOMPARE(tree->Row(0),
                 (QStringList{"成品面积：", "3.0㎡", "原材面积：", "3.6㎡", "净出材率：", "83.3%"}));
        QCOMPARE(tree->Row(1), secondRow);
        QCOMPARE(tree->Row(2), (QStringList{"原材名称", "原材尺寸", "切割张数", "", "", ""}));
        // Materials are numbered from 1, with a # after the number.
        QCOMPARE(tree->Row(3), (QStringList{"1# 白玻", "2440×1220", "1", "", "", ""}));
        QCOMPARE(tree->Row(4), (QStringList{"2# 灰玻", "1830×915.5", "1", "", "", ""}));
        // The table's own header is hidden because its rows carry their labels.
        QVERIFY(!tree->HeaderVisible());
        QCOMPARE(tree->ColumnCount(), 6);
    }

    void emptySummary()
    {
        std::unique_ptr<TTreeList> result(MakeResultTree());
        std::unique_ptr<TTreeList> bins(MakeBinTree());
        std::unique_ptr<TTreeList> uncut(MakeNoCutTree());
        const QAbstractItemModelTester checkResult(result.get(),
                                                   QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QAbstractItemModelTester checkBins(bins.get(),
                                                 QAbstractItemModelTester::FailureReportingMode::QtTest);
        bins->AddRow({QStringLiteral("stale")});
        uncut->AddRow({QStringLiteral("stale")});
        // A default summary has only zero totals and empty lists.
        const TD2Rslt empty;
        TD2Result().OutResult(*result, empty, 1);
        TD2Result().OutBinSize(*bins, empty);
        TD2Result().OutNoCutEle(*uncut, empty);
        // Three rows remain: the two summary rows and the column-title row, with no material under
        // it. Zero totals still format with one decimal.
        QCOMPARE(result->RowCount(), 3);
        QCOMPARE(result->Row(0),
                 (QStringList{"成品面积：", "0.0㎡", "原材面积：", "0.0㎡", "净出材率：", "0.0%"}));
        QCOMPARE(result->Row(1), (QStringList{"原材用量：", "0 张", "", "", "价格合计：", "0.0"}));
        QCOMPARE(bins->RowCount(), 0);
        // The stale rows added earlier are gone, even though nothing new is added.
        QCOMPARE(uncut->RowCount(), 0);
    }

    void offcutAndUncutLists()
    {
        std::unique_ptr<TTreeList> bins(MakeBinTree());
        std::unique_ptr<TTreeList> uncut(MakeNoCutTree());
        const QAbstractItemModelTester checkBins(bins.get(),
                                                 QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QAbstractItemModelTester checkUncut(uncut.get(),
                                                  QAbstractItemModelTester::FailureReportingMode::QtTest);
        TD2Result().OutBinSize(*bins, Summary());
        TD2Result().OutNoCutEle(*uncut, Summary());
        // Offcut rows hold name, length, width, count, and the material key in column 4, which
        // stays hidden. Numbers keep only the decimals they have.
        QCOMPARE(bins->Row(0), (QStringList{"白玻", "615.5", "1200", "2", "17"}));
        QCOMPARE(bins->Row(1), (QStringList{"灰玻", "300", "100.25", "1", "-1"}));
        QVERIFY(bins->IsColumnHidden(4));
        QCOMPARE(bins->headerData(1, Qt::Horizontal).toString(), QStringLiteral("长"));
        QCOMPARE(uncut->Row(0), (QStringList{"层板", "1200", "615.5", "4"}));
        QCOMPARE(uncut->headerData(1, Qt::Horizontal).toString(), QStringLiteral("长(mm)"));
        // Reading through the model's data() gives the same text as Row.
        QCOMPARE(uncut->data(uncut->index(0, 0)).toString(), QStringLiteral("层板"));
    }

    void localeDecimalSeparator()
    {
        const QLocale saved;
        // With the German locale every formatted number uses a comma, including the price, 160.74
        // shown as 160,7.
        QLocale::setDefault(QLocale(QLocale::German));
        std::unique_ptr<TTreeList> tree(MakeResultTree());
        std::unique_ptr<TTreeList> bins(MakeBinTree());
        TD2Result().OutResult(*tree, Summary(), 1);
        TD2Result().OutBinSize(*bins, Summary());
        QCOMPARE(tree->Cell(0, 1), QStringLiteral("3,0㎡"));
        QCOMPARE(tree->Cell(0, 5), QStringLiteral("83,3%"));
        QCOMPARE(tree->Cell(1, 5), QStringLiteral("160,7"));
        QCOMPARE(bins->Cell(0, 1), QStringLiteral("615,5"));
        QLocale::setDefault(saved);
    }
};

QTEST_APPLESS_MAIN(TestResultTables)
#include "tst_resulttables.moc"
