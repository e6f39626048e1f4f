/*
 * Drives the main window's stock commands end to end against the fixture's database. It covers
 * picking catalogue sheets and offcuts into the sheet grid, deducting the cut sheets from stock,
 * booking a scheme's leftovers as offcuts with places and labels, cutting an order of two
 * materials, and warning when stock runs short. Each test builds a fresh TWindowFixture, seeds it
 * through Stock, then opens a TfrmMain. A dialog's handler is registered with OnModal before the
 * menu or tool button that opens it is triggered. Scripted confirmations and answers on
 * fixture.dialogs are used up in order, and results are read back from grids, window state and,
 * through Scalar, the database tables.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "JobMaking.h"
#include "WindowFixture.h"
#include "labels/gui/UnitLabelPrint.h"
#include "platform/NumberText.h"
#include "projectfile/UnitFileOpt.h"
#include "results/TreeList.h"
#include "stock/StockCatalogue.h"
#include "stock/gui/UnitBookOffcuts.h"
#include "stock/gui/UnitWuLiao.h"
#include "stock/gui/UnitYLSel.h"
#include "store/UnitBLL.h"
#include "workbench/GridHistory.h"
#include "workbench/InputGrid.h"
#include "workbench/ResultView.h"
#include "workbench/UnitMain.h"

namespace {

// Returns the first column of the first row as text, or an empty QString when the query yields no
// row, so a missing stock row never compares equal to a number such as "0".
QString Scalar(const QString& sql)
{
    QSqlQuery query = TsysData::Instance().OpenQuery(sql);
    return query.next() ? query.value(0).toString() : QString();
}

// 白玻 5 mm (1) 20 in stock and 灰玻 8 mm 灰色 (2) 8, of category 玻璃; 灰玻 holds 2 offcuts of
// 500 × 300.
void Stock()
{
    TStockCatalogue catalogue;
    catalogue.AddCategory(QStringLiteral("玻璃"));
    // Each tuple is name, count in stock, thickness and colour in that order; the colour is empty
    // for 白玻, which is why its material text in the grid ends at "5mm".
    for (const auto& [name, count, thickness, colour] :
         {std::tuple{"白玻", "20", "5", ""}, std::tuple{"灰玻", "8", "8", "灰色"}}) {
        TMaterial m;
        // Both materials go to category id 1, so materialWindowFromTheMenu finds exactly one child
        // under the first tree node.
        m.cateID = QStringLiteral("1");
        m.ylName = QString::fromUtf8(name);
        m.houdu = QString::fromUtf8(thickness);
        m.color = QString::fromUtf8(colour);
        // Every raw sheet is 2440 × 1220; the picker and grid tests read these back as the sheet's
        // length and width, and the shortage test counts parts per sheet against them.
        m.length = QStringLiteral("2440");
        m.width = QStringLiteral("1220");
        m.kcl = QString::fromUtf8(count);
        catalogue.AddMaterial(m);
    }
    // This offcut row is the one the picker later shows as stock id Y1 and
    // offcutSheetsComeOffTheOffcutStock queries as fxYuliao ID=1, starting with kcl 2.
    catalogue.BookOffcuts(QStringLiteral("2"), QStringLiteral("500"), QStringLiteral("300"),
                          QStringLiteral("2"));
}

// Parts 1 to 4: 500 × 500 (5), 500 × 200 (5), 99.5 × 300 (2), 背板 800 × 450 (2).
TD2REleArr PostedParts()
{
    // Part 3's width of 99.5 is what leaves the 400.5 remainder in the second layout of
    // PostedScheme.
    return Numbered(TD2REleArr{Part(500, 500, 5), Part(500, 200, 5), Part(99.5, 300, 2),
                               Part(800, 450, 2, 1, 4, QStringLiteral("背板"))});
}

// A scheme cut from 灰玻 (3 sheets leaving an offcut of 500 × 300 each, 2 sheets leaving
// 400.5 × 300 each: "400,5" in a German locale) and from a sheet typed by hand (2 sheets
// leaving 200 × 500 each).
TD2RSchame PostedScheme()
{
    const QString grey = QStringLiteral("灰玻");
    const QString greyStock = QStringLiteral("2");
    // On a 1000 × 500 sheet, the first layout's parts fill x 0 to 1000 for y 0 to 200, leaving 500
    // × 300 at (500, 200). The second layout also puts part 3 there, 99.5 wide, so 1000 − 500 −
    // 99.5 = 400.5 remains beside it, still 300 high. The third layout names no material or stock
    // row.
    return {SheetLayout(3, {Placed(1, QString(), 0, 0, 500, 500), Placed(2, QString(), 500, 0, 500, 200)},
                        grey, greyStock),
            SheetLayout(2,
                        {Placed(1, QString(), 0, 0, 500, 500), Placed(2, QString(), 500, 0, 500, 200),
                         Placed(3, QString(), 500, 200, 99.5, 300)},
                        grey, greyStock),
            SheetLayout(2, {Placed(4, QStringLiteral("背板"), 0, 0, 800, 450)})};
}

// The posted scheme saved as a project file of the fixture's folder, its sheets typed as 灰玻.
QString PostedFile(TWindowFixture& fixture)
{
    const QString path = fixture.Path(QStringLiteral("posted.FTC"));
    // One 1000 × 500 sheet row typed 灰玻 is saved with the parts and scheme; the shortfall message
    // in postingTheSchemeBack names this size.
    TD2File().SaveToFile({Sheet(1000, 500, 10, 0, 1, QStringLiteral("灰玻"))}, PostedParts(), TD2RPrm(),
                         PostedScheme(), path, DefaultFileKey);
    return path;
}

} // namespace

class TestStockCommands : public QObject
{
    Q_OBJECT

private slots:
    void materialWindowFromTheMenu()
    {
        TWindowFixture fixture;
        Stock();
        TfrmMain window;
        int categories = -1;
        // The handler reads the category tree of the material window that the menu opens and
        // closes it with reject, so Trigger returns.
        OnModal<TfrmWuLiao>([&](TfrmWuLiao& materials) {
            categories = materials.treeCate->topLevelItem(0)->childCount();
            materials.reject();
        });
        Trigger(window, "mnuMaterials");
        QCOMPARE(categories, 1);
    }

    void pickingSheetsIntoTheGrid()
    {
        TWindowFixture fixture;
        Stock();
        TfrmMain window;
        TStringGrid& grid = window.RawGrid()->Grid();
        // Column 7 of row 4 already holds text before the pick, to show that picked rows fill the
        // other columns and leave this one as it was.
        grid.SetCell(7, 4, QStringLiteral("第四行"));
        // The current row decides where picked rows start: rows 4, 5 and 6 are filled, and rows 3
        // and 7 stay empty.
        grid.SetRow(4);
        OnModal<TfrmYLSel>([](TfrmYLSel& picker) {
            for (int i = 0; i < picker.lstYL->topLevelItemCount(); ++i)
                picker.lstYL->topLevelItem(i)->setCheckState(0, Qt::Checked);
            // All three catalogue entries are ticked (two raw sheets and the offcut) before the OK
            // button is clicked.
            picker.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        });
        Trigger(window, "ToolButton2");
        const auto row = [&grid](int r) {
            QStringList cells;
            for (int c = 1; c <= TInputGrid::MaterialColumn; ++c) // the sheet grid's columns
                cells << grid.Cell(c, r);
            return cells;
        };
        // Columns 1 to MaterialColumn give nine cells. A picked row has column 2 as the name,
        // columns 3 and 4 as the size, column 5 as "0", column 6 as the count in stock, column 8
        // as the stock id and column 9 as the material text.
        QCOMPARE(row(3), QStringList(9, QString()));
        QCOMPARE(row(4), (QStringList{"", "白玻", "2440", "1220", "0", "20", "第四行", "1", "白玻 5mm"}));
        QCOMPARE(row(5), (QStringList{"", "灰玻", "2440", "1220", "0", "8", "", "2", "灰玻 8mm 灰色"}));
        // The offcut row takes its size from the offcut, 500 × 300, its count 2, and the stock id
        // Y1 instead of the material's id 2.
        QCOMPARE(row(6),
                 (QStringList{"", "灰玻", "500", "300", "0", "2", "", "Y1", "灰玻 8mm 灰色"})); // the offcut
        QCOMPARE(row(7), QStringList(9, QString()));
        // A single undo step removes the whole pick, so the three filled rows form one undo
        // command. Row 4 keeps only the text that was there before.
        window.RawGrid()->History().Stack().undo(); // one step
        QCOMPARE(row(4), (QStringList{"", "", "", "", "", "", "第四行", "", ""}));
        QCOMPARE(row(6), QStringList(9, QString()));
    }

    void postingTheSchemeBack()
    {
        TWindowFixture fixture;
        Stock();
        TfrmMain window;
        window.OpenProject(PostedFile(fixture), true);
        TScriptedDialogs& dialogs = fixture.dialogs;
        // Opening the project may show dialogs of its own; clearing them leaves Texts with only
        // this test's prompts.
        dialogs.shown.clear();

        // Confirmations are used up in order: the first false cancels the first deduction, and the
        // second true lets the next one through.
        dialogs.confirmations = {false, true};
        Trigger(window, "mnuDeductStock"); // cancelled
        QCOMPARE(Scalar(QStringLiteral("SELECT kcl FROM fxYlinfo WHERE ylID=2")), QStringLiteral("8"));
        Trigger(window, "mnuDeductStock");
        // 8 − (3 + 2) = 3: both 灰玻 layouts draw on stock row 2, while the third layout has no
        // stock row, so 白玻's 20 stays untouched.
        QCOMPARE(Scalar(QStringLiteral("SELECT kcl FROM fxYlinfo WHERE ylID=2")), QStringLiteral("3"));
        QCOMPARE(Scalar(QStringLiteral("SELECT kcl FROM fxYlinfo WHERE ylID=1")), QStringLiteral("20"));
        // The newest ledger row records the count before and after and a reason that ends with the
        // project file's name.
        QCOMPARE(
            Scalar(QStringLiteral("SELECT before||' '||after||' '||reason FROM fxLedger ORDER BY ID DESC")),
            QStringLiteral("8.0 3.0 冲减库存：posted.FTC")); // into the stock ledger, naming the file
        QCOMPARE(dialogs.Texts(QStringLiteral("info")).last(),
                 QStringLiteral("库存冲减完毕！请勿重复操作！"));
        QCOMPARE(dialogs.Texts(QStringLiteral("confirm")),
                 (QStringList{"确定要冲减库存吗？", "确定要冲减库存吗？"}));

        // again: 5 more of 3 in stock; named, and below zero only when the user says so
        dialogs.answers = {TDialogs::TAnswer::No, TDialogs::TAnswer::Yes};
        Trigger(window, "mnuDeductStock");
        const QString shortfall = QStringLiteral("库存不足：\n灰玻 1000×500：需要 5 张，库存 3 张\n"
                                                 "仍要冲减吗？冲减后库存将小于零。");
        QCOMPARE(dialogs.shown.last().text, shortfall);
        // The shortfall question defaults to No, so pressing Enter leaves stock unchanged.
        QCOMPARE(dialogs.shown.last().preset, TDialogs::TAnswer::No); // Enter does not book below zero
        QCOMPARE(Scalar(QStringLiteral("SELECT kcl FROM fxYlinfo WHERE ylID=2")), QStringLiteral("3"));
        Trigger(window, "mnuDeductStock");
        // 3 − 5 = −2 once the user agrees.
        QCOMPARE(Scalar(QStringLiteral("SELECT kcl FROM fxYlinfo WHERE ylID=2")), QStringLiteral("-2"));

        OnModal<TfrmBookOffcuts>(
            [](TfrmBookOffcuts& list) { list.findChild<QPushButton*>(QStringLiteral("btnOK"))->click(); });
        // The first false declines printing labels after booking, and the second declines the
        // repeated booking at the end of the test.
        dialogs.confirmations = {false, false}; // no labels now; then not again
        Trigger(window, "N21");
        // 2 offcuts from Stock plus 3 from the three-sheet layout give 5 on the existing 500 × 300
        // row.
        QCOMPARE(Scalar(QStringLiteral("SELECT kcl FROM fxYuliao WHERE ylID=2 AND length=500 AND width=300")),
                 QStringLiteral("5")); // 2 in stock, 3 booked
        // The two-sheet layout's 400.5 × 300 leftover gets a row of its own with count 2.
        QCOMPARE(
            Scalar(QStringLiteral("SELECT kcl FROM fxYuliao WHERE ylID=2 AND length=400.5 AND width=300")),
            QStringLiteral("2"));
        QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM fxYuliao")),
                 QStringLiteral("2")); // "-1" left out
        QCOMPARE(dialogs.Texts(QStringLiteral("info")).last(),
                 QStringLiteral("余料入库完毕！请勿重复操作！"));
        // the offcut labels now name the stock rows that took them, piece by piece
        QStringList codes;
        OnModal<TfrmLabelPrint>([&codes](TfrmLabelPrint& labels) {
            // With the second label source chosen, the handler collects the code in column 1 of
            // each row after the header, stopping before the last row.
            labels.cbSource->setCurrentIndex(1);
            for (int r = 1; r + 1 < labels.sgD->rowCount(); ++r)
                codes << labels.sgD->item(r, 1)->text();
            labels.reject();
        });
        Trigger(window, "ToolButton1");
        // Codes are Y, the stock row, and the piece number: three pieces on row 1 and two on row
        // 2. The hand-typed sheet's pieces follow in the Y3-1-n form.
        QCOMPARE(codes, (QStringList{"Y1-1", "Y1-2", "Y1-3", "Y2-1", "Y2-2", // the sheet typed by hand's:
                                     "Y3-1-1", "Y3-1-2"}));
        // A second booking in the same run asks again. The second scripted false declines it, so
        // the sum for row 2 stays at 5 + 2 = 7.
        Trigger(window, "N21");
        QCOMPARE(dialogs.Texts(QStringLiteral("confirm")).last(),
                 QStringLiteral("这些余料在本次运行中已入库！\n确定要再次将余料入库吗？"));
        QCOMPARE(Scalar(QStringLiteral("SELECT SUM(kcl) FROM fxYuliao WHERE ylID=2")), QStringLiteral("7"));
    }

    // 余料优先: the offcuts ticked come into the sheet grid first and 优先, the raw sheets
    // after them 正常; the search box finds stock by the least size it must have.
    void offcutsFirstAndTheSizeSearch()
    {
        TWindowFixture fixture;
        Stock();
        TfrmMain window;
        TStringGrid& grid = window.RawGrid()->Grid();
        grid.SetRow(1);
        QStringList found;
        OnModal<TfrmYLSel>([&found](TfrmYLSel& picker) {
            // Each listed entry reads as column 2 (the name) and columns 4 and 5 (the size),
            // joined as "name LxW".
            const auto listed = [&picker] {
                QStringList rows;
                for (int i = 0; i < picker.lstYL->topLevelItemCount(); ++i)
                    rows << picker.lstYL->topLevelItem(i)->text(2) + QLatin1Char(' ') +
                                picker.lstYL->topLevelItem(i)->text(4) + QLatin1Char('x') +
                                picker.lstYL->topLevelItem(i)->text(5);
                return rows;
            };
            // A minimum of 600 × 400 lists only the two raw 2440 × 1220 sheets; the 500 × 300
            // offcut is too small.
            picker.txtKey->setText(QStringLiteral("≥ 600×400"));
            found << listed().join(QLatin1Char(','));
            // 300 × 500 is the offcut's size turned round, and the offcut now appears; the ASCII
            // ">=" and "x" are accepted as well.
            picker.txtKey->setText(QStringLiteral(">=300x500")); // either way round
            found << listed().join(QLatin1Char(','));
            // The text filter leaves only the 灰玻 entries listed, so ticking every listed item
            // picks the 灰玻 sheet and its offcut, not 白玻.
            picker.txtKey->setText(QStringLiteral("灰"));
            for (int i = 0; i < picker.lstYL->topLevelItemCount(); ++i)
                picker.lstYL->topLevelItem(i)->setCheckState(0, Qt::Checked);
            picker.chkOffcutsFirst->setChecked(true);
            picker.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        });
        Trigger(window, "ToolButton2");
        QCOMPARE(found, (QStringList{"白玻 2440x1220,灰玻 2440x1220",
                                     "白玻 2440x1220,灰玻 2440x1220,灰玻 500x300"}));
        // With 余料优先 set, the offcut fills row 1 marked 优先 with stock id Y1, and the raw sheet
        // follows on row 2 marked 正常 with stock id 2.
        QCOMPARE((QStringList{grid.Cell(1, 1), grid.Cell(3, 1), grid.Cell(8, 1)}),
                 (QStringList{"优先", "500", "Y1"}));
        QCOMPARE((QStringList{grid.Cell(1, 2), grid.Cell(3, 2), grid.Cell(8, 2)}),
                 (QStringList{"正常", "2440", "2"}));
        TD2RRawArr raws;
        TD2REleArr eles;
        // Converting the grids into the calculation's arrays maps 优先 to Prio 1 and 正常 to Prio 0.
        TBLL().InitArr(grid, window.EleGrid()->Grid(), raws, eles);
        QCOMPARE(raws.first().Prio, 1);
        QCOMPARE(raws.last().Prio, 0);
    }

    // 余料入库 lists the offcuts to book: the crumb unticked stays out, each size goes to
    // the place typed (remembered for its material), and one answer prints the labels of
    // exactly what was booked, with their codes and places.
    void bookingOffcutsWithTheirPlaces()
    {
        TWindowFixture fixture;
        Stock();
        TfrmMain window;
        window.OpenProject(PostedFile(fixture), true);
        QStringList sizes;
        QStringList labels;
        OnModal<TfrmBookOffcuts>([&sizes, &labels](TfrmBookOffcuts& list) {
            // The handler first records each offered row as size, material and piece count, then
            // edits the table before accepting.
            QTableWidget* table = list.Table();
            for (int r = 0; r < table->rowCount(); ++r)
                sizes << table->item(r, TfrmBookOffcuts::Size)->text() + QLatin1Char(' ') +
                             table->item(r, TfrmBookOffcuts::Material)->text() + QLatin1Char(' ') +
                             table->item(r, TfrmBookOffcuts::Pieces)->text();
            // The place is typed with blanks around it and is stored trimmed, as the 'A-1' queries
            // below show.
            table->item(0, TfrmBookOffcuts::Place)->setText(QStringLiteral(" A-1 "));
            table->item(1, TfrmBookOffcuts::Book)->setCheckState(Qt::Unchecked); // a crumb
            // The label dialog opens from inside the booking dialog, after the print confirmation
            // is answered yes, and its source choice is fixed to what was just booked.
            OnModal<TfrmLabelPrint>([&labels](TfrmLabelPrint& print) {           // once booked
                QVERIFY(!print.cbSource->isEnabled());
                // The 库位 field column holds each label's place.
                const int place = FieldColumn(QStringLiteral("库位"));
                for (int r = 1; r + 1 < print.sgD->rowCount(); ++r)
                    labels << print.sgD->item(r, 1)->text() + QLatin1Char(' ') +
                                  print.sgD->item(r, place)->text();
                print.reject();
            });
            list.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        fixture.dialogs.confirmations = {true};
        Trigger(window, "N21");
        // GeneralText with the locale's decimal point keeps the expected 400.5 size right under a
        // locale that writes it with a comma.
        QCOMPARE(sizes,
                 (QStringList{QStringLiteral("500×300 灰玻 3"), // the hand-typed sheet's: none
                              GeneralText(400.5, LocaleDecimalPoint()) + QStringLiteral("×300 灰玻 2")}));
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("confirm")).last(),
                 QStringLiteral("打印刚入库的 3 块余料的标签吗？"));
        // The place makes a new row with the 3 pieces instead of adding them to the existing 500 ×
        // 300 row, which has no place.
        QCOMPARE(
            Scalar(QStringLiteral("SELECT kcl FROM fxYuliao WHERE ylID=2 AND length=500 AND place='A-1'")),
            QStringLiteral("3")); // a row of its own beside the two without a place
        QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM fxYuliao WHERE length=400.5")),
                 QStringLiteral("0"));
        // Label codes use this new row's ID, so the expected codes are built from whatever ID the
        // database gave it.
        const QString row = Scalar(QStringLiteral("SELECT ID FROM fxYuliao WHERE place='A-1'"));
        QCOMPARE(labels,
                 (QStringList{QStringLiteral("Y%1-1 A-1").arg(row), QStringLiteral("Y%1-2 A-1").arg(row),
                              QStringLiteral("Y%1-3 A-1").arg(row)}));

        // the place shows in the picker, and the next booking of 灰玻 offers it
        OnModal<TfrmYLSel>([](TfrmYLSel& picker) {
            QStringList places;
            for (int i = 0; i < picker.lstYL->topLevelItemCount(); ++i)
                places << picker.lstYL->topLevelItem(i)->text(10);
            QVERIFY2(places.contains(QStringLiteral("A-1")), qPrintable(places.join(QLatin1Char(','))));
            picker.reject();
        });
        Trigger(window, "ToolButton2");
        QString offered;
        OnModal<TfrmBookOffcuts>([&offered](TfrmBookOffcuts& list) {
            // Row 1 is the 400.5 × 300 灰玻 offcut, left without a place before, and it is now
            // offered A-1 because that place was typed for the same material.
            offered = list.Table()->item(1, TfrmBookOffcuts::Place)->text();
            list.reject();
        });
        fixture.dialogs.confirmations = {true};
        Trigger(window, "N21");
        QCOMPARE(offered, QStringLiteral("A-1"));
    }

    // A whole order of two materials: sheets picked from the catalogue carry theirs, parts
    // pasted with a material column take theirs; each material is cut from its own sheets,
    // summed up on its own line, kept in the file and posted from its own stock row.
    void anOrderOfTwoMaterials()
    {
        TWindowFixture fixture;
        fixture.Exec(QStringLiteral("UPDATE fxPrm SET OptTm=2"));
        Stock();
        TfrmMain window;
        TStringGrid& sheets = window.RawGrid()->Grid();
        // The material column stays hidden while no sheet carries a material.
        QVERIFY(window.RawGrid()->View()->isColumnHidden(TInputGrid::MaterialColumn)); // no material yet
        sheets.SetRow(1);
        OnModal<TfrmYLSel>([](TfrmYLSel& picker) {
            // The picker lists 白玻 before 灰玻, so items 0 and 1 are the two raw sheets, which fill
            // grid rows 1 and 2.
            picker.lstYL->topLevelItem(0)->setCheckState(0, Qt::Checked); // 白玻 5mm
            picker.lstYL->topLevelItem(1)->setCheckState(0, Qt::Checked); // 灰玻 8mm 灰色
            picker.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        });
        Trigger(window, "ToolButton2");
        QCOMPARE(sheets.Cell(TInputGrid::MaterialColumn, 2), QStringLiteral("灰玻 8mm 灰色"));
        QVERIFY(!window.RawGrid()->View()->isColumnHidden(TInputGrid::MaterialColumn));
        QVERIFY(!window.EleGrid()->View()->isColumnHidden(TInputGrid::MaterialColumn));
        // Once sheets carry materials, the part grid's material column appears and offers exactly
        // the picked materials.
        QCOMPARE(window.EleGrid()->MaterialChoices(), (QStringList{"白玻 5mm", "灰玻 8mm 灰色"}));

        TStringGrid& parts = window.EleGrid()->Grid();
        parts.SetCol(1);
        parts.SetRow(1);
        // Each pasted line is name, length, width, count, grain and material, starting at column 1
        // of row 1.
        QGuiApplication::clipboard()->setText(QStringLiteral("门\t900\t600\t6\t无\t白玻 5mm\r\n"
                                                             "隔板\t500\t400\t9\t有\t灰玻 8mm 灰色\r\n"
                                                             "层板\t1200\t300\t5\t无\t白玻 5mm\r\n"));
        Trigger(window, "tlElePaste");
        QCOMPARE(parts.Cell(TInputGrid::MaterialColumn, 2), QStringLiteral("灰玻 8mm 灰色"));
        Trigger(window, "tlOpt");
        const TD2RSchame& scheme = window.job.Schame;
        QVERIFY(!scheme.isEmpty());
        QHash<QString, qint64> sheetsOf;
        // Every placed part must share its layout's material; XH is 1-based, which is why it is
        // reduced by one to index eleArr.
        for (const TD2RGene& gene : scheme) {
            for (const TRectEle& e : gene.EleList)
                QCOMPARE(window.job.eleArr[e.XH - 1].Material, gene.RawMaterial);
            // Sheets used are summed per material and then used to check the summary line and the
            // stock deduction.
            sheetsOf[gene.RawMaterial] += gene.RawCount;
        }
        QCOMPARE(sheetsOf.size(), 2);
        const TTreeList& summary = window.Results()->SummaryList();
        // Summary row 0 names 白玻 and starts with its sheet count, row 1 names 灰玻, and row 2 begins
        // the totals.
        QVERIFY2(summary.Cell(0, 0) == QStringLiteral("白玻 5mm：") &&
                     summary.Cell(0, 1).startsWith(QStringLiteral("%1 张：").arg(sheetsOf.value("白玻 5mm"))),
                 qPrintable(summary.Row(0).join(QLatin1Char('|'))));
        QCOMPARE(summary.Cell(1, 0), QStringLiteral("灰玻 8mm 灰色："));
        QVERIFY(summary.Cell(2, 0).startsWith(QStringLiteral("成品面积"))); // then the totals

        // the layouts of one material
        auto* filter = window.findChild<QComboBox*>(QStringLiteral("cbMaterial"));
        QVERIFY(filter && !filter->isHidden());
        // Choosing 灰玻 in the filter hides every thumbnail of another material, and the current
        // layout pbID moves to a 灰玻 layout.
        filter->setCurrentIndex(2);
        auto* thumbnails = window.findChild<QListWidget*>(QStringLiteral("lstGrapSmall"));
        for (int i = 0; i < thumbnails->count(); ++i)
            QCOMPARE(thumbnails->item(i)->isHidden(),
                     scheme[i].RawMaterial != QStringLiteral("灰玻 8mm 灰色"));
        QCOMPARE(scheme[window.job.pbID].RawMaterial, QStringLiteral("灰玻 8mm 灰色"));

        const QString file = fixture.Path(QStringLiteral("order.FTC"));
        // Queued file names answer the save dialog and then the open dialog, so both windows use
        // the same file.
        fixture.dialogs.fileNames.push_back(file);
        Trigger(window, "tlSave");
        const TD2RSchame saved = scheme;
        TfrmMain reopened;
        fixture.dialogs.fileNames.push_back(file);
        Trigger(reopened, "tlOpenFile");
        // Reopening in a new window restores the same scheme, the part materials, the sheet rows'
        // materials and the per-material summary.
        QCOMPARE(reopened.job.Schame, saved);
        QCOMPARE(reopened.EleGrid()->Grid().Cell(TInputGrid::MaterialColumn, 2),
                 QStringLiteral("灰玻 8mm 灰色"));
        QCOMPARE(reopened.job.rawArr[1].Material, QStringLiteral("灰玻 8mm 灰色"));
        QCOMPARE(reopened.Results()->SummaryList().Cell(1, 0), QStringLiteral("灰玻 8mm 灰色："));

        fixture.dialogs.confirmations = {true};
        // One deduction takes each material's sheets off its own stock row: 20 and 8 less the
        // sheets counted above.
        Trigger(reopened, "mnuDeductStock");
        QCOMPARE(Scalar(QStringLiteral("SELECT kcl FROM fxYlinfo WHERE ylID=1")),
                 QString::number(20 - sheetsOf.value(QStringLiteral("白玻 5mm"))));
        QCOMPARE(Scalar(QStringLiteral("SELECT kcl FROM fxYlinfo WHERE ylID=2")),
                 QString::number(8 - sheetsOf.value(QStringLiteral("灰玻 8mm 灰色"))));
    }

    void calculationSaysWhenStockIsShort()
    {
        TWindowFixture fixture;
        fixture.Exec(QStringLiteral("UPDATE fxPrm SET OptTm=1"));
        Stock();
        TfrmMain window;
        TStringGrid& sheets = window.RawGrid()->Grid();
        // Stock row 2 has 8 sheets in the database, but this row claims 12.
        const QStringList row{"", "灰玻", "2440", "1220", "", "12", "", "2"};
        for (int c = 0; c < row.size(); ++c)
            sheets.SetCell(c + 1, 1, row[c]);
        TStringGrid& parts = window.EleGrid()->Grid();
        // 800 × 400 fits 3 × 3 = 9 times on 2440 × 1220, since 2400 ≤ 2440 and 1200 ≤ 1220, so 100
        // parts need ceil(100 / 9) = 12 sheets.
        const QStringList part{"门板", "800", "400", "100", "无"}; // nine a sheet: 12 sheets
        for (int c = 0; c < part.size(); ++c)
            parts.SetCell(c + 1, 1, part[c]);
        Trigger(window, "tlOpt");
        QVERIFY(!window.job.Schame.isEmpty()); // a warning, not a refusal
        const auto* shortage = window.findChild<QLabel*>(QStringLiteral("lblStockShortage"));
        // what the scheme uses, not the row's count
        QCOMPARE(shortage->text(), QStringLiteral("库存不足：灰玻 2440×1220：需要 12 张，库存 8 张"));
        QVERIFY(!shortage->isHidden());
        // Another status bar message does not hide the shortage label.
        window.statusBar()->showMessage(QStringLiteral("another notice"));
        QVERIFY(!shortage->isHidden()); // it stays until the sheets change
        // Editing the sheet row's count hides the warning at once, and recalculating with the row
        // at 8 does not bring it back.
        sheets.SetCell(6, 1, QStringLiteral("8"));
        QVERIFY(shortage->isHidden());
        Trigger(window, "tlOpt");
        QVERIFY(shortage->isHidden());
    }

    // A sheet picked from the offcut stock comes off that offcut row, not the raw material.
    void offcutSheetsComeOffTheOffcutStock()
    {
        TWindowFixture fixture;
        fixture.Exec(QStringLiteral("UPDATE fxPrm SET OptTm=1"));
        Stock();
        TfrmMain window;
        OnModal<TfrmYLSel>([](TfrmYLSel& picker) {
            // Item 2 is the 500 × 300 offcut, after the two raw sheets.
            picker.lstYL->topLevelItem(2)->setCheckState(0, Qt::Checked); // 灰玻 500 × 300, 2 in stock
            picker.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        });
        Trigger(window, "ToolButton2");
        TStringGrid& parts = window.EleGrid()->Grid();
        const QStringList part{"门板", "200", "100", "6", "无"};
        for (int c = 0; c < part.size(); ++c)
            parts.SetCell(c + 1, 1, part[c]);
        // A sheet with a material and a part without one stop the calculation with an info
        // message, and no scheme is made.
        Trigger(window, "tlOpt"); // the sheet picked is of a material, the part is not
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")),
                 QStringList{QStringLiteral("下料 件1 没有填材料，而每行原材都有材料")});
        QVERIFY(window.job.Schame.isEmpty());
        parts.SetCell(TInputGrid::MaterialColumn, 1, QStringLiteral("灰玻 8mm 灰色"));
        Trigger(window, "tlOpt");
        QCOMPARE(window.job.Schame.size(), 1);
        // The layout's stock id points at the offcut row, so the deduction below leaves raw row 2
        // at 8 and takes RawCount off the offcut row.
        QCOMPARE(window.job.Schame[0].RawDbID, QStringLiteral("Y1"));
        fixture.dialogs.confirmations = {true};
        Trigger(window, "mnuDeductStock");
        QCOMPARE(Scalar(QStringLiteral("SELECT kcl FROM fxYlinfo WHERE ylID=2")), QStringLiteral("8"));
        QCOMPARE(Scalar(QStringLiteral("SELECT kcl FROM fxYuliao WHERE ID=1")),
                 QString::number(2 - window.job.Schame[0].RawCount));
    }

    void postingWithoutASchemeSaysSo()
    {
        TWindowFixture fixture;
        Stock();
        TfrmMain window;
        // With no scheme, both commands only inform the user and ask no confirmation.
        Trigger(window, "mnuDeductStock");
        Trigger(window, "N21");
        QCOMPARE(
            fixture.dialogs.Texts(QStringLiteral("info")),
            (QStringList{"当前没有切割方案，没有可冲减的库存。", "当前没有切割方案，没有可入库的余料。"}));
        QVERIFY(fixture.dialogs.Texts(QStringLiteral("confirm")).isEmpty());
    }
};

QTEST_MAIN(TestStockCommands)
#include "tst_stockcommands.moc"
