/*
 * Exercises TBLL, which turns two string grids into sheet and part lists and reads and writes the
 * settings kept in TsysData. Grid builds the input tables. InitArr reads the sheet grid before the
 * part grid, and each data function pairs grid rows with the result expected from its test slot.
 * The settings tests first open a database in a temporary app folder, change tables through SetSql
 * and ExecSql, and then check that the getters return the stored values, clamp them or fall back
 * to defaults. TScriptedDialogs records every message box, so a test can check exactly what the
 * user would have been shown.
 */
#include <QLocale>
#include <QTest>

#include "BackEnds.h"
#include "JobMaking.h"
#include "ScriptedDialogs.h"
#include "TempAppDir.h"
#include "store/UnitBLL.h"
#include "store/UnitData.h"

namespace {

// A grid of 9 columns whose data rows hold the given cells (columns 1..8).
TStringGrid* Grid(const QList<QStringList>& rows, int dataRows = 6)
{
    // Row 0 and column 0 stay empty, so cell c of entry r lands at grid column c+1, row r+1. rows
    // may hold at most dataRows entries. The caller owns the returned grid, which the tests wrap
    // in unique_ptr.
    auto* grid = new TStringGrid(9, dataRows + 1);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (qsizetype c = 0; c < rows[r].size(); ++c)
            grid->SetCell(int(c + 1), int(r + 1), rows[r][c]);
    }
    return grid;
}

using Rows = QList<QStringList>;

} // namespace

class TestBLL : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { StopServer(); }

    // As the first row shows, the sheet columns are a first text (" 优先 " or "正常"), name, length,
    // width, price, quantity, note and database id. Blanks around the texts are trimmed, so " 白玻 "
    // is read as 白玻 and " 库存" as 库存.
    void sheetRows_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<TD2RRawArr>("sheets");
        TD2RRaw a = Sheet(2440, 1220, 5, 1, 1, QStringLiteral("白玻"), 45.5);
        a.Demo = QStringLiteral("库存");
        a.DbID = QStringLiteral("17");
        TD2RRaw b = Sheet(1830, 915, 3, 0, 2, QString(), 0);
        // Cleared after Sheet because row b leaves its name cell empty, so the expected sheet must
        // be unnamed.
        b.Name = QString();
        // The empty third row ends reading, so the fourth row yields no sheet even though it is
        // complete.
        QTest::newRow("end at the first empty row")
            << Rows{{" 优先 ", " 白玻 ", "2440", "1220", "45.5", "5", " 库存", "17"},
                    {"正常", "", "1830", "915", "", "3", "", ""},
                    {},
                    {"", "x", "100", "100", "", "1"}}
            << TD2RRawArr{a, b};
        QTest::newRow("empty grid") << Rows{} << TD2RRawArr{};
        // A row holding only the first two texts counts as the end of the list, giving no sheet
        // and no error message.
        QTest::newRow("names only do not start a row") << Rows{{"优先", "白玻"}} << TD2RRawArr{};
    }

    void sheetRows()
    {
        QFETCH(Rows, rows);
        QFETCH(TD2RRawArr, sheets);
        std::unique_ptr<TStringGrid> raw(Grid(rows));
        std::unique_ptr<TStringGrid> ele(Grid({}));
        // Both arrays start with a stale entry, so the checks show that InitArr replaces them
        // rather than appending; the empty part grid leaves eleArr empty.
        TD2RRawArr rawArr{Sheet(1, 1, 1)};
        TD2REleArr eleArr{Part(1, 1, 1)};
        QVERIFY(TBLL().InitArr(*raw, *ele, rawArr, eleArr));
        QCOMPARE(rawArr, sheets);
        QVERIFY(eleArr.isEmpty());
    }

    void partRows_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<TD2REleArr>("parts");
        // The part columns are name, length, width, count, a grain text and three notes. The
        // lambda takes its arguments in column order, passes them to Part in Part's order with the
        // row number xh last, and clears the notes so that only those a row sets are expected.
        auto part = [](int xh, double l, double w, int count, int rotation, const QString& name) {
            TD2REle e = Part(l, w, count, rotation, xh);
            e.Name1 = name;
            e.Demo1 = e.Demo2 = e.Demo3 = QString();
            return e;
        };
        // Demo2 stays empty because its cell is empty; Demo1 and Demo3 lose their surrounding
        // blanks.
        TD2REle noted = part(1, 600, 400, 2, 1, QStringLiteral("门"));
        noted.Demo1 = QStringLiteral("a");
        noted.Demo3 = QStringLiteral("c");
        QTest::newRow("notes trimmed")
            << Rows{{" 门 ", "600", "400", "2", "无", " a", "", "c "}} << TD2REleArr{noted};
        // Without grain ("无") the part may turn (rotation 1), and the longer side goes to Length:
        // 300 by 800 is read as 800 by 300.
        QTest::newRow("turnable part swapped") << Rows{{"侧板", "300", "800", "4", "无"}}
                                               << TD2REleArr{part(1, 800, 300, 4, 1, QStringLiteral("侧板"))};
        // With grain ("有") rotation is 0, and 300 by 800 stays as entered.
        QTest::newRow("grain keeps its sides") << Rows{{"侧板", "300", "800", "4", "有"}}
                                               << TD2REleArr{part(1, 300, 800, 4, 0, QStringLiteral("侧板"))};
        // The grain text is compared without trimming, so " 有" counts as no grain and the part is
        // turned.
        QTest::newRow("grain text after a blank is no grain")
            << Rows{{"侧板", "300", "800", "4", " 有"}}
            << TD2REleArr{part(1, 800, 300, 4, 1, QStringLiteral("侧板"))};
        // An empty grain cell also means turnable; 300 by 300.5 becomes 300.5 by 300, which shows
        // that decimals take part in the side comparison.
        QTest::newRow("empty grain cell")
            << Rows{{"", "300", "300.5", "1", ""}} << TD2REleArr{part(1, 300.5, 300, 1, 1, QString())};
        // xh is the 1-based row number: the first row gets 1 and the second gets 2.
        QTest::newRow("numbered by row")
            << Rows{{"", "10", "10", "1"}, {"", "20", "20", "2"}}
            << TD2REleArr{part(1, 10, 10, 1, 1, QString()), part(2, 20, 20, 2, 1, QString())};
    }

    void partRows()
    {
        QFETCH(Rows, rows);
        QFETCH(TD2REleArr, parts);
        // With an empty sheet grid, InitArr still reads the parts and returns true.
        std::unique_ptr<TStringGrid> raw(Grid({}));
        std::unique_ptr<TStringGrid> ele(Grid(rows));
        TD2RRawArr rawArr;
        TD2REleArr eleArr;
        QVERIFY(TBLL().InitArr(*raw, *ele, rawArr, eleArr));
        QCOMPARE(eleArr, parts);
    }

    // sheetsRead and partsRead count what each array holds after InitArr gives up. Row numbers in
    // the message are 1-based data rows.
    void incompleteRows_data()
    {
        QTest::addColumn<Rows>("raws");
        QTest::addColumn<Rows>("eles");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("sheetsRead");
        QTest::addColumn<int>("partsRead"); // -1: the part list is not touched
        // Length and width are filled but the quantity is empty, which is an error rather than the
        // end of the list.
        QTest::newRow("sheet without quantity") << Rows{{"", "", "2440", "1220", "", ""}} << Rows{}
                                                << "原材第 1 行有数据错误，请修改！" << 0 << -1;
        // The first two rows are read, so rawArr already holds 2 sheets when the third row, which
        // lacks a length, fails.
        QTest::newRow("third sheet row")
            << Rows{{"", "", "1", "1", "", "1"}, {"", "", "2", "2", "", "2"}, {"", "", "", "3", "", "3"}}
            << Rows{} << "原材第 3 行有数据错误，请修改！" << 2 << -1;
        // Sheets are read before parts: the sheet row succeeds, part a is stored, and part b fails
        // at row 2 because it has no width, leaving one part read.
        QTest::newRow("part without width") << Rows{{"", "", "2440", "1220", "", "5"}}
                                            << Rows{{"a", "600", "400", "1"}, {"b", "600", "", "1"}}
                                            << "下料尺寸第 2 行有数据错误，请修改！" << 1 << 1;
    }

    void incompleteRows()
    {
        QFETCH(Rows, raws);
        QFETCH(Rows, eles);
        QFETCH(QString, message);
        QFETCH(int, sheetsRead);
        QFETCH(int, partsRead);
        TScriptedDialogs dialogs;
        std::unique_ptr<TStringGrid> raw(Grid(raws));
        std::unique_ptr<TStringGrid> ele(Grid(eles));
        TD2RRawArr rawArr;
        // Two stale parts show whether the part list was touched. A failure in the sheet grid
        // returns before the parts are read, so both stay, which is what partsRead -1 stands for.
        TD2REleArr eleArr{Part(1, 1, 1), Part(2, 2, 2)};
        // An incomplete row makes InitArr return false after one info message; it does not throw.
        QVERIFY(!TBLL().InitArr(*raw, *ele, rawArr, eleArr));
        QCOMPARE(dialogs.Texts(QStringLiteral("info")), QStringList{message});
        QCOMPARE(rawArr.size(), sheetsRead);
        QCOMPARE(eleArr.size(), partsRead < 0 ? 2 : partsRead);
    }

    // Unlike incomplete rows, a cell holding text that is not a number makes InitArr throw
    // TConversionError. Its text names the grid, the 1-based row and column, and the cell.
    void cellsThatAreNotNumbers_data()
    {
        QTest::addColumn<Rows>("raws");
        QTest::addColumn<Rows>("eles");
        QTest::addColumn<QString>("message");
        // the grids of the test have no captions: columns are named by number
        QTest::newRow("length") << Rows{{"", "", "24x0", "1220", "", "5"}} << Rows{}
                                << "原材尺寸 第1行 第3列：'24x0' 不是有效的数字";
        QTest::newRow("price") << Rows{{"", "", "2440", "1220", "abc", "5"}} << Rows{}
                               << "原材尺寸 第1行 第5列：'abc' 不是有效的数字";
        // Counts must be whole numbers up to 2000000000, so 2.5 is refused even though it is a
        // valid number.
        QTest::newRow("count with decimals") << Rows{} << Rows{{"", "600", "400", "2.5"}}
                                             << "下料尺寸 第1行 第4列：'2.5' 不是 2000000000 以内的有效整数";
        // The blank is trimmed before the message is built, so the cell shows as ''. A blank cell
        // inside a started row is a conversion error, not a missing value.
        QTest::newRow("blank cell") << Rows{{"", "", "2440", " ", "", "5"}} << Rows{}
                                    << "原材尺寸 第1行 第4列：'' 不是有效的数字";
        // Sizes are capped at 100000 mm, so 100001 is refused even though it parses.
        QTest::newRow("size beyond the bounds") << Rows{} << Rows{{"", "600", "100001", "1"}}
                                                << "下料尺寸 第1行 第3列：'100001' 超过了 100000 mm";
    }

    void cellsThatAreNotNumbers()
    {
        QFETCH(Rows, raws);
        QFETCH(Rows, eles);
        QFETCH(QString, message);
        std::unique_ptr<TStringGrid> raw(Grid(raws));
        std::unique_ptr<TStringGrid> ele(Grid(eles));
        TD2RRawArr rawArr;
        TD2REleArr eleArr;
        // The grids carry one bad cell, so InitArr must throw; if it returns at all, QFAIL ends
        // the test.
        try {
            TBLL().InitArr(*raw, *ele, rawArr, eleArr);
            QFAIL("no conversion error");
        } catch (const TConversionError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), message);
        }
    }

    // Number cells are parsed with the default QLocale. Under German the comma is the decimal
    // mark, so 2440,5 reads as 2440.5 and 12,75 as 12.75.
    void decimalsFollowTheLocale()
    {
        // Saved first so that the default can be put back for the later tests, which use dot
        // decimals.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German));
        std::unique_ptr<TStringGrid> raw(Grid({{"", "", "2440,5", "1220", "12,75", "5"}}));
        std::unique_ptr<TStringGrid> ele(Grid({{"", "600,5", "400", "1"}}));
        TD2RRawArr rawArr;
        TD2REleArr eleArr;
        QVERIFY(TBLL().InitArr(*raw, *ele, rawArr, eleArr));
        QCOMPARE(rawArr[0].Length, 2440.5);
        QCOMPARE(rawArr[0].Price, 12.75);
        QCOMPARE(eleArr[0].Length, 600.5);
        // Under German, 2.440 is refused outright, so group separators are not accepted in cells.
        std::unique_ptr<TStringGrid> dotted(Grid({{"", "", "2.440", "1220", "", "5"}}));
        QVERIFY_THROWS_EXCEPTION(TConversionError, TBLL().InitArr(*dotted, *ele, rawArr, eleArr));
        QLocale::setDefault(saved);
    }

    // The Compare methods return true when the two sides differ, and false when they match.
    void comparisons()
    {
        TBLL bll;
        const TD2REleArr parts = Numbered(TD2REleArr{Part(600, 400, 2), Part(300, 200, 1)});
        TD2REleArr changed = parts;
        changed[1].Demo3 = QStringLiteral("x");
        // A change in a single note is enough to count as different.
        QVERIFY(bll.CompareEleArr(parts, changed));
        QVERIFY(!bll.CompareEleArr(parts, parts));
        // Lists of different lengths count as different, even when the shorter one matches the
        // start of the longer.
        QVERIFY(bll.CompareEleArr(parts, parts.mid(0, 1)));
        // Two empty lists compare as equal.
        QVERIFY(!bll.CompareEleArr({}, {}));

        const TD2RRawArr sheets{Sheet(2440, 1220, 5)};
        TD2RRawArr other = sheets;
        other[0].DbID = QStringLiteral("3");
        // DbID takes part in the sheet comparison.
        QVERIFY(bll.CompareRawArr(sheets, other));
        QVERIFY(!bll.CompareRawArr(sheets, sheets));
        QVERIFY(!bll.CompareRawArr({}, {}));

        // OptTime, Bin, wucha, FontSize, lingyin and WenLu are left out of ComparePrm, so same
        // still compares equal to prm.
        const TD2RPrm prm;
        TD2RPrm same = prm;
        same.OptTime = 90;
        same.Bin = TBin{10, 20};
        same.wucha = 3;
        same.FontSize = 20;
        same.lingyin = 1;
        same.WenLu = 1;
        QVERIFY(!bll.ComparePrm(prm, same));
        // Each of Edg, BladeWidth and LayStyle, changed alone, makes ComparePrm report a
        // difference.
        TD2RPrm trimmed = prm;
        trimmed.Edg.Top = 5;
        QVERIFY(bll.ComparePrm(prm, trimmed));
        TD2RPrm kerf = prm;
        kerf.BladeWidth = 0.5;
        QVERIFY(bll.ComparePrm(prm, kerf));
        TD2RPrm layout = prm;
        layout.LayStyle = TD2RLayStyle::VStrip;
        QVERIFY(bll.ComparePrm(prm, layout));
    }

    // Runs once for each back end that AddBackEndRows adds; shared tells NewDatabase which one to
    // use.
    void settingsRoundTrip_data() { AddBackEndRows(); }
    void settingsRoundTrip()
    {
        QFETCH(bool, shared);
        TTempAppDir folder;
        TScriptedDialogs dialogs;
        const std::unique_ptr<TsysData> made = NewDatabase(shared);
        TsysData& data = *made;
        TBLL bll;
        // A new database gives the same values as default-constructed structures.
        QCOMPARE(bll.GetConfig(), TConfig());
        QCOMPARE(bll.GetPrm(), TD2RPrm());
        QCOMPARE(bll.GetShowSet(), TShowSet());

        // Column names differ from field names: ShowDemo fills ShowDemo1.
        data.SetSql(
            QStringLiteral("UPDATE ShowSet SET ShowXH=1,ShowName=1,ShowDemo=0,ShowDemo2=1,ShowDemo3=0,"
                           "ShowSize=1,ShowBin=1"));
        QVERIFY(data.ExecSql());
        TShowSet show = bll.GetShowSet();
        QCOMPARE(show.ShowDemo1, 0);
        QCOMPARE(show.ShowDemo2, 1);

        QVERIFY(bll.SetShowItem(QStringLiteral("ShowBin"), 0));
        QCOMPARE(bll.GetShowSet().ShowBin, 0);
        // SetShowItem accepts only a single ShowSet column name. Text carrying an extra assignment
        // is refused, and so is a column of another table (rawRC is in DispSet); ShowXH stays 1.
        QVERIFY(!bll.SetShowItem(QStringLiteral("ShowBin=1,ShowXH"), 0));
        QVERIFY(!bll.SetShowItem(QStringLiteral("rawRC"), 0));
        QCOMPARE(bll.GetShowSet().ShowXH, 1);

        // The width comes back as PnlWidth of the config read afterwards.
        bll.SetPanelWidth(333);
        QCOMPARE(bll.GetConfig().PnlWidth, 333);

        // Codes map to enums: PriCut 3 gives Price, FirCut 2 gives HD and LayOut 3 gives VStrip.
        // EdgT, EdgB, EdgL and EdgR fill TEdge in that order, and BinL and BinW fill TBin.
        data.SetSql(
            QStringLiteral("UPDATE fxPrm SET OptTm=40,Blade=3.5,PriCut=3,FirCut=2,LayOut=3,lingyin=1,"
                           "fontSize=12,EdgT=1,EdgB=2,EdgL=3,EdgR=4,BinL=150,BinW=120,wucha=2,fileKey='K9'"));
        QVERIFY(data.ExecSql());
        const TD2RPrm prm = bll.GetPrm();
        QCOMPARE(prm.OptTime, 40);
        QCOMPARE(prm.BladeWidth, 3.5);
        QCOMPARE(prm.Priority, TD2RPriority::Price);
        QCOMPARE(prm.FirstCut, TD2RFirstCut::HD);
        QCOMPARE(prm.LayStyle, TD2RLayStyle::VStrip);
        QCOMPARE(prm.lingyin, 1);
        QCOMPARE(prm.FontSize, 12);
        QCOMPARE(prm.Edg, (TEdge{1, 2, 3, 4}));
        QCOMPARE(prm.Bin, (TBin{150, 120}));
        QCOMPARE(prm.wucha, 2);
        QCOMPARE(bll.GetFileKey(), QStringLiteral("K9"));

        // eleDemo in DispSet fills eleDemo1 of the config.
        data.SetSql(QStringLiteral("UPDATE DispSet SET rawRC=80,eleShowDemo=1,eleDemo='说明',eleWL='纹理'"));
        QVERIFY(data.ExecSql());
        const TConfig config = bll.GetConfig();
        QCOMPARE(config.TbRawRC, 80);
        QCOMPARE(config.eleShowDemo1, 1);
        QCOMPARE(config.eleDemo1, QStringLiteral("说明"));
        QCOMPARE(config.eleWL, QStringLiteral("纹理"));

        QVERIFY(bll.GetEdgeTypes().isEmpty());
        const TEdgeTypes types{{1, QStringLiteral("直边磨边"), 0, 0, 8.5},
                               {4, QStringLiteral("1 mm PVC"), 1, 30, 2}};
        // SetEdgeTypes replaces the whole stored list: after the second call only the type with id
        // 4 remains.
        bll.SetEdgeTypes(types);
        QCOMPARE(bll.GetEdgeTypes(), types);
        bll.SetEdgeTypes({types[1]});
        QCOMPARE(bll.GetEdgeTypes(), TEdgeTypes{types[1]});
        // None of these reads or writes shows a message.
        QVERIFY(dialogs.shown.isEmpty());
    }

    // With the three settings tables emptied, each getter falls back to defaults, and the file key
    // falls back to its default text.
    void emptySettingsTablesGiveDefaults()
    {
        TTempAppDir folder;
        TScriptedDialogs dialogs;
        TsysData data;
        for (const char* table : {"DispSet", "fxPrm", "ShowSet"}) {
            data.SetSql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
            QVERIFY(data.ExecSql());
        }
        TBLL bll;
        QCOMPARE(bll.GetConfig(), TConfig());
        QCOMPARE(bll.GetPrm(), TD2RPrm());
        QCOMPARE(bll.GetShowSet(), TShowSet());
        QCOMPARE(bll.GetFileKey(), QStringLiteral("D3C7E5A"));
        bll.SetPanelWidth(100); // changes nothing, reports nothing
        // SetShowItem still reports success when there is no row to update.
        QVERIFY(bll.SetShowItem(QStringLiteral("ShowXH"), 0));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Each update string holds exactly three assignments. The test splits it on commas and sends
    // the first two to DispSet and the third to fxPrm.
    void storedValuesOutOfRangeAreBroughtInside_data()
    {
        QTest::addColumn<QString>("update");
        QTest::addColumn<int>("rawRows");
        QTest::addColumn<int>("eleRows");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<QString>("notice");
        // Row counts are kept between 10 and 100000, both ends included, and the tolerance between
        // 0 and 10 mm. Values inside these ranges leave the notice empty.
        QTest::newRow("inside") << "rawRC=10,eleRC=100000,wucha=10" << 10 << 100000 << 10 << QString();
        // 2147483647 and 100000000 both drop to 100000, and a tolerance of 100 mm becomes 10 with
        // a notice.
        QTest::newRow("overflowing rows, large tolerance")
            << "rawRC=2147483647,eleRC=100000000,wucha=100" << 100000 << 100000 << 10
            << QStringLiteral("设置中的切割误差 100 mm 超出 0 到 10 mm 的范围，按 10 mm 计算。");
        // 0 and -5 both rise to 10 rows, and -3 mm becomes 0.
        QTest::newRow("too few rows, negative tolerance")
            << "rawRC=0,eleRC=-5,wucha=-3" << 10 << 10 << 0
            << QStringLiteral("设置中的切割误差 -3 mm 超出 0 到 10 mm 的范围，按 0 mm 计算。");
    }

    void storedValuesOutOfRangeAreBroughtInside()
    {
        QFETCH(QString, update);
        QFETCH(int, rawRows);
        QFETCH(int, eleRows);
        QFETCH(int, tolerance);
        QFETCH(QString, notice);
        TTempAppDir folder;
        TsysData data;
        const QStringList sets = update.split(QLatin1Char(','));
        data.SetSql(QStringLiteral("UPDATE DispSet SET %1,%2").arg(sets[0], sets[1]));
        QVERIFY(data.ExecSql());
        data.SetSql(QStringLiteral("UPDATE fxPrm SET %1").arg(sets[2]));
        QVERIFY(data.ExecSql());
        QCOMPARE(TBLL().GetConfig().TbRawRC, rawRows);
        QCOMPARE(TBLL().GetConfig().TbEleRC, eleRows);
        QString said;
        // The notice comes back through the optional out-argument of GetPrm, not through a dialog;
        // the row counts are clamped without any notice.
        QCOMPARE(TBLL().GetPrm(&said).wucha, tolerance);
        QCOMPARE(said, notice);
    }

    // Codes outside the known ones fall back: PriCut 7 gives Uti, FirCut 0 gives HV and LayOut -1
    // gives regular.
    void unknownCodesKeepTheDefaults()
    {
        TTempAppDir folder;
        TsysData data;
        data.SetSql(QStringLiteral("UPDATE fxPrm SET PriCut=7,FirCut=0,LayOut=-1"));
        QVERIFY(data.ExecSql());
        const TD2RPrm prm = TBLL().GetPrm();
        QCOMPARE(prm.Priority, TD2RPriority::Uti);
        QCOMPARE(prm.FirstCut, TD2RFirstCut::HV);
        QCOMPARE(prm.LayStyle, TD2RLayStyle::regular);
    }
};

QTEST_MAIN(TestBLL)
#include "tst_bll.moc"
