/*
 * Tests the stock module against a fresh database on each back end that AddBackEndRows lists,
 * shared or not. Each test builds its own TStockFixture, which is a temporary app folder, scripted
 * dialogs, a new database and a catalogue over it, and seeds it with Fill. The tests then drive
 * catalogue edits, scheme posting, offcut booking, the ledger, spreadsheet import and stock
 * picking. They check the results through plain SQL on fxYlinfo, fxYuliao and fxLedger, comparing
 * every value as text.
 */
#include <QSysInfo>
#include <QTest>

#include "BackEnds.h"
#include "JobMaking.h"
#include "QueryRows.h"
#include "ScriptedDialogs.h"
#include "TempAppDir.h"
#include "stock/MaterialImport.h"
#include "stock/MaterialPick.h"
#include "stock/StockCatalogue.h"
#include "stock/StockLedger.h"
#include "stock/StockPosting.h"

namespace {

using Rows = QList<QStringList>;

// A fresh database on the back end of the test's global row.
std::unique_ptr<TsysData> RowDatabase()
{
    // QFETCH_GLOBAL reads the current global data row, so this only works inside a test function
    // running under the rows from initTestCase_data.
    QFETCH_GLOBAL(bool, shared);
    return NewDatabase(shared);
}

// The members are built in declaration order, and that order is needed: data binds to *made and
// catalogue takes data. They are destroyed in reverse, so the catalogue goes before the database
// and the folder goes last.
struct TStockFixture
{
    TTempAppDir folder;
    TScriptedDialogs dialogs;
    std::unique_ptr<TsysData> made = RowDatabase();
    TsysData& data = *made;
    TStockCatalogue catalogue{data};

    // Each row comes back as strings, so numbers are compared as texts such as "35.5" or "-1".
    Rows Query(const QString& sql) { return QueryRows(data, sql); }

    // Category "玻璃" (1) and two materials of it: 白玻 (1), 灰玻 (2).
    void Fill()
    {
        QVERIFY(catalogue.AddCategory(QStringLiteral("玻璃")));
        QVERIFY(catalogue.AddMaterial(
            Material(QStringLiteral("白玻"), QStringLiteral("2440"), QStringLiteral("20"))));
        QVERIFY(catalogue.AddMaterial(
            Material(QStringLiteral("灰玻"), QStringLiteral("1830"), QStringLiteral("5"))));
    }

    // Builds a material in category 1 with code "C-" plus the name, width 1220 and stock count
    // kcl. Price and thickness stay empty, which the catalogue stores as 0.
    static TMaterial Material(const QString& name, const QString& length, const QString& count)
    {
        TMaterial m;
        m.cateID = QStringLiteral("1");
        m.ylCode = QStringLiteral("C-") + name;
        m.ylName = name;
        m.length = length;
        m.width = QStringLiteral("1220");
        m.kcl = count;
        return m;
    }

    // Gives one row per offcut stock row, in booking order, as material id, length, width and
    // count.
    Rows Offcuts() { return Query(QStringLiteral("SELECT ylID,length,width,kcl FROM fxYuliao ORDER BY ID")); }
};

// Reads every column of one grid row, column 0 included.
QStringList RowTexts(const TStringGrid& grid, int row)
{
    QStringList texts;
    for (int c = 0; c < grid.ColCount(); ++c)
        texts << grid.Cell(c, row);
    return texts;
}

// Sets only the stock id and sheet count of a gene. The tests use a material id such as "2", an
// offcut row "Y" plus its number, or "-1".
TD2RGene Cut(const QString& stockID, int sheets)
{
    TD2RGene gene;
    gene.RawDbID = stockID;
    gene.RawCount = sheets;
    return gene;
}

} // namespace

class TestStock : public QObject
{
    Q_OBJECT

private slots:
    // Every test on both back ends.
    void initTestCase_data() { AddBackEndRows(); }
    void cleanupTestCase() { StopServer(); }

    void categoriesAndMaterials()
    {
        TStockFixture f;
        f.Fill();
        QCOMPARE(f.catalogue.Categories().size(), 1);
        // RenameCategory trims the name, so " 浮法玻璃 " is stored without its spaces.
        QVERIFY(f.catalogue.RenameCategory(QStringLiteral("1"), QStringLiteral(" 浮法玻璃 ")));
        QCOMPARE(f.catalogue.Categories().first().cateName, QStringLiteral("浮法玻璃"));
        // an empty price and thickness are stored as 0
        QCOMPARE(f.Query(MaterialsSql(QStringLiteral("1"))).first(),
                 (QStringList{"1", "C-白玻", "白玻", "2440", "1220", "0", "", "20", "", "0", "1", "浮法玻璃",
                              "0"}));

        // The count goes from 20 to 18 here with kclShown left unset, and the ledger records it as
        // 20 to 18 under 修改原料.
        TMaterial same =
            TStockFixture::Material(QStringLiteral("白玻"), QStringLiteral("2440"), QStringLiteral("20"));
        same.ylID = QStringLiteral("1");
        same.price = QStringLiteral("35.5");
        same.isComUse = true;
        same.kcl = QStringLiteral("18");
        QVERIFY(f.catalogue.UpdateMaterial(same));
        QCOMPARE(f.Query(QStringLiteral("SELECT price,isComUse FROM fxYlinfo WHERE ylID=1")).first(),
                 (QStringList{"35.5", "1"}));

        f.catalogue.BookOffcuts(QStringLiteral("1"), QStringLiteral("500"), QStringLiteral("300"),
                                QStringLiteral("2"));
        QVERIFY(f.catalogue.DeleteMaterial(QStringLiteral("1")));
        QCOMPARE(f.Offcuts().size(), 1); // the offcuts of a deleted material stay
        QCOMPARE(f.Query(MaterialsSql(QString())).size(), 1);
        // A second delete of the same id returns false.
        QVERIFY(!f.catalogue.DeleteMaterial(QStringLiteral("1")));
        // the ledger names every change of a count, the deleted material too
        QCOMPARE(f.Query(QStringLiteral("SELECT item,before,after,reason FROM fxLedger ORDER BY ID")),
                 (Rows{{"白玻 2440×1220", "0", "20", "新增原料"},
                       {"灰玻 1830×1220", "0", "5", "新增原料"},
                       {"白玻 2440×1220", "20", "18", "修改原料"},
                       {"白玻 余料 500×300", "0", "2", "余料入库"},
                       {"白玻 2440×1220", "18", "0", "删除原料"}}));
        // This succeeds even though 灰玻 still belongs to category 1.
        QVERIFY(f.catalogue.DeleteCategory(QStringLiteral("1")));
        QVERIFY(f.catalogue.Categories().isEmpty());
    }

    // Covers merging and editing of offcut rows.
    void offcutBooking()
    {
        TStockFixture f;
        f.Fill();
        f.catalogue.BookOffcuts(QStringLiteral("1"), QStringLiteral("500"), QStringLiteral("300"),
                                QStringLiteral("2"));
        // The same material, length and width merge into one row, so 2 + 3 = 5 on row 1. The 301
        // width opens row 2.
        f.catalogue.BookOffcuts(QStringLiteral("1"), QStringLiteral("500"), QStringLiteral("300"),
                                QStringLiteral("3"));
        f.catalogue.BookOffcuts(QStringLiteral("1"), QStringLiteral("500"), QStringLiteral("301"),
                                QStringLiteral("1"));
        QCOMPARE(f.Offcuts(), (Rows{{"1", "500", "300", "5"}, {"1", "500", "301", "1"}}));
        // Row 2 holds 1 and was shown as 1, so setting 7 leaves 7.
        QVERIFY(f.catalogue.SetOffcutCount(QStringLiteral("2"), QStringLiteral("7"), QStringLiteral("1")));
        QVERIFY(f.catalogue.DeleteOffcut(QStringLiteral("1")));
        QCOMPARE(f.Offcuts(), (Rows{{"1", "500", "301", "7"}}));
        // OffcutsSql lists a material's offcuts as row id, code, name, length, width, count and an
        // empty last column.
        QCOMPARE(f.Query(OffcutsSql(QStringLiteral("1"))),
                 (Rows{{"2", "C-白玻", "白玻", "500", "301", "7", ""}}));
    }

    // An edit changes a count by what the user changed in the window, so that what another
    // station took or booked since the window read it stays taken or booked.
    void editsKeepWhatOthersChangedMeanwhile()
    {
        // Worked numbers: 白玻 holds 20 and DeductStock takes 5, leaving 15. The edit from the shown
        // 20 to 22 adds 2, giving 17. The offcut holds 4 and was shown as 5, so setting 3 takes 2
        // and leaves 2.
        TStockFixture f;
        f.Fill();
        f.catalogue.BookOffcuts(QStringLiteral("1"), QStringLiteral("500"), QStringLiteral("300"),
                                QStringLiteral("4"));
        TMaterial edited =
            TStockFixture::Material(QStringLiteral("白玻"), QStringLiteral("2440"), QStringLiteral("22"));
        edited.ylID = QStringLiteral("1");
        edited.kclShown = QStringLiteral("20"); // the window showed 20; meanwhile 5 were taken
        // With false the deduction may not take a count below zero. The use names a material id,
        // name, length, width and sheet count.
        DeductStock({{{TStockRef::TKind::Material, 1}, QStringLiteral("白玻"), 2440, 1220, 5}},
                    QStringLiteral("冲减库存：别处.FTC"), false, f.data);
        QVERIFY(f.catalogue.UpdateMaterial(edited));
        QVERIFY(f.catalogue.SetOffcutCount(QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5")));
        QCOMPARE(f.Query(QStringLiteral("SELECT kcl FROM fxYlinfo WHERE ylID=1")), (Rows{{"17"}}));
        QCOMPARE(f.Offcuts(), (Rows{{"1", "500", "300", "2"}}));
        // IDs 1 to 3 are Fill's two materials and the offcut booking, so ID>3 leaves only the
        // changes made in this test.
        QCOMPARE(
            f.Query(QStringLiteral("SELECT before,after,reason FROM fxLedger WHERE ID>3 ORDER BY ID")),
            (Rows{{"20", "15", "冲减库存：别处.FTC"}, {"15", "17", "修改原料"}, {"4", "2", "修改余料库存"}}));
    }

    // Sheets come off the row they were picked from: a raw material, or an offcut stock
    // row; offcuts go to the material they were cut from.
    void postingAScheme()
    {
        TStockFixture f;
        f.Fill();
        f.catalogue.BookOffcuts(QStringLiteral("2"), QStringLiteral("500"), QStringLiteral("300"),
                                QStringLiteral("5")); // offcut row 1, of 灰玻
        // The two cuts of material 2 merge into one use of 3 + 2 = 5. Y1 gives a use of 4, and
        // "-1" gives none. The uses come in the order their rows first appear.
        const TD2RSchame scheme{Cut(QStringLiteral("2"), 3), Cut(QStringLiteral("-1"), 9),
                                Cut(QStringLiteral("Y1"), 4), Cut(QStringLiteral("2"), 2)};
        const QList<TStockUse> uses = StockUses(scheme);
        QCOMPARE(uses.size(), 2);
        QCOMPARE(uses[0].count, 5.0);
        QCOMPARE(uses[1].count, 4.0);
        QCOMPARE(StockShortfalls(uses, f.data), QStringList());
        DeductStock(uses, QStringLiteral("冲减库存：柜子.FTC"), false, f.data);
        // 灰玻 goes from 5 to 0 and its offcut from 5 to 1; 白玻 is untouched.
        QCOMPARE(f.Query(QStringLiteral("SELECT kcl FROM fxYlinfo ORDER BY ylID")), (Rows{{"20"}, {"0"}}));
        QCOMPARE(f.Offcuts(), (Rows{{"2", "500", "300", "1"}}));

        // the rows that took them, for the offcut labels: the existing one, a new one, none
        QCOMPARE(BookSchemeOffcuts({{"2", "灰玻", 500, 300, 4, {}},
                                    {"Y1", "灰玻", 400, 301.5, 1, {}},
                                    {"-1", "白板", 800, 600, 6, {}}},
                                   {}, QStringLiteral("余料入库：柜子.FTC"), f.data),
                 (QStringList{"Y1", "Y2", ""}));
        QCOMPARE(f.Offcuts(), (Rows{{"2", "500", "300", "5"}, {"2", "400", "301.5", "1"}}));

        // every change in the ledger, in order, with what the row held before and after
        QCOMPARE(f.Query(QStringLiteral("SELECT item,before,after,reason FROM fxLedger ORDER BY ID")),
                 (Rows{{"白玻 2440×1220", "0", "20", "新增原料"},
                       {"灰玻 1830×1220", "0", "5", "新增原料"},
                       {"灰玻 余料 500×300", "0", "5", "余料入库"},
                       {"灰玻 1830×1220", "5", "0", "冲减库存：柜子.FTC"},
                       {"灰玻 余料 500×300", "5", "1", "冲减库存：柜子.FTC"},
                       {"灰玻 余料 500×300", "1", "5", "余料入库：柜子.FTC"},
                       {"灰玻 余料 400×301.5", "0", "1", "余料入库：柜子.FTC"}}));
        // The text filter matches the item names of 灰玻 余料 500×300, which has three entries: booked
        // 0 to 5, deducted 5 to 1 and rebooked 1 to 5.
        const QList<TLedgerRow> ledger =
            LedgerRows(QStringLiteral("余料 500"), QDate::currentDate(), QDate::currentDate(), f.data);
        QCOMPARE(ledger.size(), 3);
        // Each ledger row records the host name of the station that made it.
        QCOMPARE(ledger.first().station, QSysInfo::machineHostName());
        // A range that starts tomorrow holds nothing, since every change was made today.
        QVERIFY(
            LedgerRows(QString(), QDate::currentDate().addDays(1), QDate::currentDate().addDays(2), f.data)
                .isEmpty());
        // Checks the worksheet built from the ledger rows.
        const TWorksheet sheet = LedgerSheet(ledger);
        // The change column of the sheet is headed 变动, and its values are after minus before.
        QCOMPARE(sheet.Cells().at({1, 7}).text, QStringLiteral("变动"));
        QCOMPARE(sheet.Cells().at({3, 7}).value, -4.0); // 5 to 1
    }

    // Checks how shortfalls are reported and when a deduction is refused.
    void shortfallsAreNamedRowByRow()
    {
        TStockFixture f;
        f.Fill();
        f.catalogue.BookOffcuts(QStringLiteral("1"), QStringLiteral("800"), QStringLiteral("600"),
                                QStringLiteral("2"));
        TD2RGene grey = Cut(QStringLiteral("2"), 6);
        grey.RawName = QStringLiteral("灰玻");
        grey.RawLength = 1830;
        grey.RawWidth = 1220;
        TD2RGene offcut = Cut(QStringLiteral("Y1"), 3);
        offcut.RawName = QStringLiteral("白玻");
        offcut.RawLength = 800;
        offcut.RawWidth = 600;
        TD2RGene gone = Cut(QStringLiteral("Y7"), 1);
        gone.RawName = QStringLiteral("茶玻");
        gone.RawLength = 500.5;
        gone.RawWidth = 400;
        const QList<TStockUse> uses = StockUses({grey, offcut, gone});
        // Worked numbers: 6 sheets are wanted but 灰玻 holds 5, and 3 are wanted but the 800×600
        // offcut holds 2. Y7 was never booked, so it is named as no longer in stock.
        QCOMPARE(StockShortfalls(uses, f.data),
                 (QStringList{"灰玻 1830×1220：需要 6 张，库存 5 张", "白玻 800×600：需要 3 张，库存 2 张",
                              "茶玻 500.5×400：库存中已没有这一项"}));
        const Rows before =
            f.Query(QStringLiteral("SELECT kcl FROM fxYlinfo UNION ALL SELECT kcl FROM fxYuliao"));
        const Rows ledgerBefore = f.Query(QStringLiteral("SELECT * FROM fxLedger"));
        // Even with below-zero allowed, a missing row makes the command throw before any count
        // changes.
        QVERIFY_THROWS_EXCEPTION(
            TDataError, DeductStock(uses, QStringLiteral("x"), true, f.data)); // a row is gone: nothing taken
        QCOMPARE(f.Query(QStringLiteral("SELECT kcl FROM fxYlinfo UNION ALL SELECT kcl FROM fxYuliao")),
                 before);
        QCOMPARE(f.Query(QStringLiteral("SELECT * FROM fxLedger")), ledgerBefore); // nor written down
        // stock that fell short by the time the command runs (another station was first): the
        // rows named, nothing taken
        try {
            // Leaving out the missing row and refusing below-zero still throws. The message lists
            // each short row, one per line.
            DeductStock(uses.mid(0, 2), QStringLiteral("x"), false, f.data);
            QFAIL("taken");
        } catch (const TDataError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).startsWith(
                         QStringLiteral("库存已不够这个方案使用：\n灰玻 1830×1220：需要 6 张，库存 5 "
                                        "张\n白玻 800×600：需要 3 张，库存 2 张")),
                     e.what());
        }
        QCOMPARE(f.Query(QStringLiteral("SELECT kcl FROM fxYlinfo UNION ALL SELECT kcl FROM fxYuliao")),
                 before);
        // Allowing below-zero takes the full amounts: 5 - 6 = -1 and 2 - 3 = -1.
        DeductStock(uses.mid(0, 2), QStringLiteral("x"), true, f.data); // below zero when the user says so
        QCOMPARE(f.Query(QStringLiteral("SELECT kcl FROM fxYlinfo WHERE ylID=2")), (Rows{{"-1"}}));
        QCOMPARE(f.Offcuts(), (Rows{{"1", "800", "600", "-1"}}));
    }

    // Checks that a failed command leaves nothing behind.
    void aFailingStatementUndoesTheWholeCommand()
    {
        TStockFixture f;
        f.Fill();
        const Rows before = f.Offcuts();
        try {
            // The first entry would book 500×300 ×4 onto 白玻, but Y9 does not exist. So the command
            // throws, and the first booking is rolled back as well.
            BookSchemeOffcuts({{"1", "白玻", 500, 300, 4, {}}, {"Y9", "白玻", 500, 200, 1, {}}}, {},
                              QString(), f.data);
            QFAIL("booked");
        } catch (const TDataError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("全部修改均已撤销")), e.what());
        }
        QCOMPARE(f.Offcuts(), before);

        // The third row has the length "长", which is not a number.
        const TSheetTexts rows{
            {"A", "甲", "1000", "500"}, {"B", "乙", "1200", "600"}, {"C", "丙", "长", "700"}};
        TImportMapping mapping;
        mapping.ylCode = 0;
        mapping.ylName = 1;
        mapping.length = 2;
        mapping.width = 3;
        try {
            ImportMaterials(QStringLiteral("1"), mapping, rows, f.data);
            QFAIL("imported");
        } catch (const TDataError& e) {
            // The error names the failing row counted from 1 among the data rows, here 第 3 行.
            QVERIFY2(QString::fromUtf8(e.what()).startsWith(QStringLiteral("第 3 行：")), e.what());
        }
        QCOMPARE(f.Query(MaterialsSql(QString())).size(), 2); // none of the three
        // the database takes the next command as usual
        f.catalogue.BookOffcuts(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                                QStringLiteral("1"));
        QCOMPARE(f.Offcuts().size(), 1);
    }

    // Checks the import preview, column mapping and material import.
    void importPreviewAndMapping()
    {
        const TSheetTexts sheet{{"代码", "名称", "长度", "宽度"},
                                {"A1", "白玻", "2440", "1220", "9", "", "", "", "", "", "beyond"},
                                {"", " ", "", "600"}, // the first three blank: the end
                                {"A3", "茶玻", "1000", "500"}};
        // With true, the first row is skipped as headings. Rows are cut to ImportColumns, so
        // "beyond" is dropped, and the row whose first three cells are blank ends reading, so A3
        // is never read.
        QCOMPARE(ImportPreview(sheet, true),
                 (TSheetTexts{{"A1", "白玻", "2440", "1220", "9", "", "", "", "", ""}}));
        // With false, the heading row is kept, and it is padded to ImportColumns cells.
        QCOMPARE(ImportPreview(sheet, false).size(), 2);
        QCOMPARE(ImportPreview(sheet, false).first().size(), ImportColumns);

        using F = TImportField;
        // MappingOf gives each field the index of its column. A field listed twice keeps its
        // rightmost index, and a field not listed gets -1.
        const TImportMapping mapping =
            MappingOf({F::Code, F::Length, F::Name, F::Length, F::Ignore, F::Width});
        QCOMPARE(mapping.ylCode, 0);
        QCOMPARE(mapping.ylName, 2);
        QCOMPARE(mapping.length, 3); // the rightmost wins
        QCOMPARE(mapping.width, 5);
        QCOMPARE(mapping.kcl, -1);

        TStockFixture f;
        f.Fill();
        // The ignored code column leaves ylCode empty, and the name is trimmed. The new material
        // gets ylID 3 after Fill's two, and the ledger records it under 导入原料.
        ImportMaterials(QStringLiteral("1"), MappingOf({F::Ignore, F::Name, F::Length, F::Width, F::Count}),
                        {{"X", " 茶玻 ", "1000", "500.5", "7"}}, f.data);
        QCOMPARE(f.Query(QStringLiteral(
                     "SELECT cateID,ylCode,ylName,length,width,kcl FROM fxYlinfo WHERE ylID=3")),
                 (Rows{{"1", "", "茶玻", "1000", "500.5", "7"}}));
        QCOMPARE(
            f.Query(QStringLiteral("SELECT item,before,after,reason FROM fxLedger WHERE reason='导入原料'")),
            (Rows{{"茶玻 1000×500.5", "0", "7", "导入原料"}}));
    }

    void pickingFromStock()
    {
        TStockFixture f;
        f.Fill();
        // This name holds %, _ and ' to show that search text is matched literally.
        TMaterial odd =
            TStockFixture::Material(QStringLiteral("50%_'玻"), QStringLiteral("900"), QStringLiteral("1"));
        QVERIFY(f.catalogue.AddMaterial(odd));
        f.catalogue.BookOffcuts(QStringLiteral("1"), QStringLiteral("800"), QStringLiteral("600"),
                                QStringLiteral("2"));

        const auto names = [](const QList<TStockItem>& items) {
            QStringList list;
            for (const TStockItem& item : items)
                list << item.cateName + QLatin1Char(':') + item.ylName + QLatin1Char(':') + item.length;
            return list;
        };
        // Raw materials are listed first in id order, then offcut rows under the category text 余料.
        QCOMPARE(names(StockItems(QString(), false, f.data)),
                 (QStringList{"玻璃:白玻:2440", "玻璃:灰玻:1830", "玻璃:50%_'玻:900", "余料:白玻:800"}));
        QCOMPARE(StockItems(QString(), false, f.data).last().stockID, QStringLiteral("Y1")); // the offcut row
        // The search text is trimmed. With true only raw materials are listed, so the 白玻 offcut is
        // left out.
        QCOMPARE(names(StockItems(QStringLiteral(" 白 "), true, f.data)), (QStringList{"玻璃:白玻:2440"}));
        // The % and _ in the search text are matched literally.
        QCOMPARE(names(StockItems(QStringLiteral("%_'"), false, f.data)), (QStringList{"玻璃:50%_'玻:900"}));
        QCOMPARE(names(StockItems(QStringLiteral("_"), false, f.data)).size(), 1); // no wildcard
        // an offcut label scanned in: its stock row, raw materials ticked or not
        for (const char* scanned : {"Y1-2", "y1", " Y1-15 "})
            QCOMPARE(names(StockItems(QLatin1String(scanned), true, f.data)), (QStringList{"余料:白玻:800"}));
        QCOMPARE(StockItems(QStringLiteral("Y1-2"), false, f.data).first().stockID, QStringLiteral("Y1"));
        QVERIFY(StockItems(QStringLiteral("Y9-1"), false, f.data).isEmpty());
        // A label with a second dash finds no row.
        QVERIFY(StockItems(QStringLiteral("Y1-2-1"), false, f.data).isEmpty()); // not booked yet: no row

        // The grid is 9 columns by 9 rows, and every cell outside row 0 and column 0 is pre-filled
        // with "row.column" so it can be seen which cells are overwritten.
        TStringGrid grid(9, 9);
        for (int r = 1; r < 9; ++r)
            for (int c = 1; c < 9; ++c)
                grid.SetCell(c, r, QStringLiteral("%1.%2").arg(r).arg(c));
        QList<TStockItem> picked = StockItems(QString(), false, f.data).mid(0, 3);
        picked[1].kcl.clear();
        picked[1].price.clear();
        // The picks fill rows 5 to 7 from column 2 on, leaving columns 1 and 7. The 0 returned
        // means none were dropped.
        QCOMPARE(FillSheetGrid(grid, 5, picked), 0);
        QCOMPARE(RowTexts(grid, 4),
                 (QStringList{"", "4.1", "4.2", "4.3", "4.4", "4.5", "4.6", "4.7", "4.8"}));
        QCOMPARE(RowTexts(grid, 5), (QStringList{"", "5.1", "白玻", "2440", "1220", "0", "20", "5.7", "1"}));
        // The 灰玻 pick had its kcl and price cleared. The empty price stays "", while the empty
        // stock count is written as 9999999. Column 8 holds the stock id.
        QCOMPARE(RowTexts(grid, 6),
                 (QStringList{"", "6.1", "灰玻", "1830", "1220", "", "9999999", "6.7", "2"}));
        // Row 8 is untouched because the three picks end at row 7.
        QCOMPARE(RowTexts(grid, 8),
                 (QStringList{"", "8.1", "8.2", "8.3", "8.4", "8.5", "8.6", "8.7", "8.8"}));
        // Starting at row 7, the picks land on rows 7 and 8, and the third finds no row 9. That is
        // 1 dropped.
        QCOMPARE(FillSheetGrid(grid, 7, picked), 1); // past the last row: dropped
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(TestStock)
#include "tst_stock.moc"
