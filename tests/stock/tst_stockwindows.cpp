/*
 * Qt Test suite that drives the stock windows end to end: the material window with its category
 * tree and two grids, the add and edit dialogs, offcut booking and its ledger, workbook export and
 * import, and the material picker. Each slot builds a TWindowFixture, seeds the catalogue with
 * Fill, then opens the window or dialog under test. Each OnModal handler is set up before the
 * Trigger or Click that opens its dialog, and it scripts that dialog from inside. Results are
 * checked three ways: on-screen texts, the messages the fixture's dialogs object records by kind,
 * and database rows read back through Query. The same object feeds answers in order: confirmations
 * for yes/no questions and fileNames for file choosers, one entry used per question.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlQueryModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "QueryRows.h"
#include "WindowFixture.h"
#include "WorkbookCorpus.h"
#include "WorkbookMaking.h"
#include "WorkbookReaders.h"
#include "spreadsheet/Workbook.h"
#include "stock/StockCatalogue.h"
#include "stock/gui/UnitCateAdd.h"
#include "stock/gui/UnitEditYlKcl.h"
#include "stock/gui/UnitImportYl.h"
#include "stock/gui/UnitLedger.h"
#include "stock/gui/UnitWuLiao.h"
#include "stock/gui/UnitYLSel.h"
#include "stock/gui/UnitYlAdd.h"
#include "stock/gui/UnitYlEdit.h"
#include "stock/gui/UnitYuliaoRuku.h"

namespace {

using Rows = QList<QStringList>;

// Finds a push button by object name anywhere under the dialog and clicks it, so the button's slot
// runs at once; the name must exist, as the result is used unchecked.
void Click(QWidget& dialog, const char* button)
{
    dialog.findChild<QPushButton*>(QLatin1String(button))->click();
}

// Fills a line edit found by object name; setText emits textChanged but not textEdited, so only
// logic bound to the former reacts.
void Type(QWidget& dialog, const char* field, const QString& text)
{
    dialog.findChild<QLineEdit*>(QLatin1String(field))->setText(text);
}

// Runs the SQL on the shared TsysData database and returns every row as strings, which is why
// counts compare as {"2"}.
Rows Query(const QString& sql)
{
    return QueryRows(TsysData::Instance(), sql);
}

// The texts a grid shows, visible columns in their order on screen.
Rows Shown(const QTableView* grid)
{
    Rows rows;
    const QAbstractItemModel* model = grid->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList row;
        for (int visual = 0; visual < model->columnCount(); ++visual) {
            // logicalIndex maps a screen position to a model column, so a moved column is read
            // where the user sees it; hidden columns are skipped, making each row as long as the
            // visible column count.
            const int logical = grid->horizontalHeader()->logicalIndex(visual);
            if (!grid->isColumnHidden(logical))
                row << model->index(r, logical).data().toString();
        }
        rows << row;
    }
    return rows;
}

// Exact, recursive match over the whole tree, returning the first hit or null, so tests can assert
// presence or absence with QVERIFY.
QTreeWidgetItem* Node(TfrmWuLiao& window, const QString& name)
{
    const QList<QTreeWidgetItem*> found =
        window.treeCate->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Two categories, 玻璃 (1) with 白玻 (1) and 灰玻 (2), 板材 (2) empty.
void Fill()
{
    TStockCatalogue catalogue;
    catalogue.AddCategory(QStringLiteral("玻璃"));
    catalogue.AddCategory(QStringLiteral("板材"));
    // Both materials go into category 1 with code C1, leaving 板材 empty; the two rows get ylID 1
    // and 2, which is why later tests find imported rows with ylID>2.
    for (const auto& [name, length, count] :
         {std::tuple{"白玻", "2440", "20"}, std::tuple{"灰玻", "1830", "5"}}) {
        TMaterial m;
        m.cateID = QStringLiteral("1");
        m.ylCode = QStringLiteral("C1");
        m.ylName = QString::fromUtf8(name);
        m.length = QString::fromUtf8(length);
        m.width = QStringLiteral("1220");
        m.houdu = QStringLiteral("5");
        m.kcl = QString::fromUtf8(count);
        m.price = QStringLiteral("35.5");
        catalogue.AddMaterial(m);
    }
}

} // namespace

class TestStockWindows : public QObject
{
    Q_OBJECT

private slots:
    // Checks the category tree: the root node, adding with validation, refusing to delete a used
    // category, renaming in place, confirmed deletion and the root's guards.
    void categoryTree()
    {
        TWindowFixture fixture;
        Fill();
        TfrmWuLiao window(nullptr);
        QCOMPARE(window.windowTitle(), QStringLiteral("物料管理"));
        QCOMPARE(window.treeCate->topLevelItem(0)->text(0), QStringLiteral("全部类别"));
        QCOMPARE(window.treeCate->topLevelItem(0)->childCount(), 2);
        // With no node chosen the grid is not filtered, so both seeded materials show.
        QCOMPARE(Shown(window.DBGrid1).size(), 2); // nothing chosen: all materials

        // The first OK has an empty name and must only warn; the second name carries spaces, yet
        // the node is found as 石材, so the name is trimmed before saving.
        OnModal<TfrmCateAdd>([](TfrmCateAdd& dialog) {
            Click(dialog, "btnOK"); // no name
            Type(dialog, "txtCateName", QStringLiteral(" 石材 "));
            Click(dialog, "btnOK");
        });
        Trigger(window, "btnCateAdd");
        // Exactly one info message: the successful add shows none.
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")),
                 QStringList{QStringLiteral("请输入类别名称！")});
        QVERIFY(Node(window, QStringLiteral("石材")));

        // Choosing a category retitles the first tab with its name in 【】.
        window.treeCate->setCurrentItem(Node(window, QStringLiteral("玻璃")));
        const auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabYl"));
        QCOMPARE(tabs->tabText(0), QStringLiteral("【玻璃】的原材数据"));
        // 玻璃 holds both seeded materials, so deletion is refused with a message.
        Trigger(window, "btnCateDel");
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")).last(),
                 QStringLiteral("当前分类下有原材数据，不能删除该类别！"));

        // Editing the item's text alone writes the new name to fxYlCate and to the category column
        // of the grid.
        Node(window, QStringLiteral("玻璃"))->setText(0, QStringLiteral("浮法玻璃")); // an in-place edit
        QCOMPARE(Query(QStringLiteral("SELECT cateName FROM fxYlCate WHERE cateID=1")), (Rows{{"浮法玻璃"}}));
        QCOMPARE(Shown(window.DBGrid1).first().first(), QStringLiteral("浮法玻璃"));

        QTreeWidgetItem* empty = Node(window, QStringLiteral("板材"));
        window.treeCate->setCurrentItem(empty);
        // Confirmations are used in order: false cancels the first menu delete, true lets the
        // second one through.
        fixture.dialogs.confirmations = {false, true};
        Trigger(window, "mnuCateDel"); // cancelled
        QVERIFY(Node(window, QStringLiteral("板材")));
        Trigger(window, "mnuCateDel");
        QVERIFY(!Node(window, QStringLiteral("板材")));
        // 玻璃, 板材 and 石材 less the deleted 板材 leaves two rows.
        QCOMPARE(Query(QStringLiteral("SELECT COUNT(*) FROM fxYlCate")), (Rows{{"2"}}));

        // Selecting the root shows 全部类别 in the tab, and editing is refused as no real category is
        // chosen.
        window.treeCate->setCurrentItem(window.treeCate->topLevelItem(0));
        QCOMPARE(tabs->tabText(0), QStringLiteral("【全部类别】的原材数据"));
        Trigger(window, "btnEditCate");
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")).last(),
                 QStringLiteral("请先选择要修改的类别名称！"));
    }

    // The add dialog saves on OK but stays open for the next entry, clearing per-item fields and
    // keeping those that usually repeat.
    void addingMaterialsKeepsTheDialogOpen()
    {
        TWindowFixture fixture;
        Fill();
        TfrmWuLiao window(nullptr);
        // The dialog's category list starts on the category chosen in the window.
        window.treeCate->setCurrentItem(Node(window, QStringLiteral("板材")));
        bool checked = false;
        OnModal<TfrmYlAdd>([&](TfrmYlAdd& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("新增原材"));
            QCOMPARE(dialog.cbCateName->currentText(), QStringLiteral("板材")); // the window's category
            Type(dialog, "txtYlCode", QStringLiteral("B7"));
            Type(dialog, "txtYlName", QStringLiteral("密度板"));
            Type(dialog, "txtWidth", QStringLiteral("1220"));
            Type(dialog, "txtHoudu", QStringLiteral("18"));
            Type(dialog, "txtKcl", QStringLiteral("30"));
            // Length is still empty, so OK warns and saves nothing.
            Click(dialog, "btnOK"); // no length
            // A non-numeric length warns 数字非法！ and clears the field, as checked next.
            Type(dialog, "txtLength", QStringLiteral("24x0"));
            Click(dialog, "btnOK"); // not a number: emptied
            QCOMPARE(dialog.txtLength->text(), QString());
            Type(dialog, "txtLength", QStringLiteral("2440"));
            Type(dialog, "txtColor", QStringLiteral("原色"));
            Click(dialog, "btnOK");
            // the grid behind already shows it; the next entry keeps what repeats
            QCOMPARE(Shown(window.DBGrid1),
                     (Rows{{"板材", "B7", "密度板", "2440", "1220", "18", "原色", "0", "30", ""}}));
            QCOMPARE(dialog.txtYlName->text(), QString());
            QCOMPARE(dialog.txtLength->text(), QString());
            QCOMPARE(dialog.txtKcl->text(), QString());
            QCOMPARE(dialog.txtColor->text(), QString());
            QCOMPARE(dialog.txtYlCode->text(), QStringLiteral("B7"));
            QCOMPARE(dialog.txtWidth->text(), QStringLiteral("1220"));
            QCOMPARE(dialog.txtHoudu->text(), QStringLiteral("18"));
            QVERIFY(dialog.isVisible());
            checked = true;
            // OK never closes this dialog, so the handler rejects it to let Trigger return.
            dialog.reject();
        });
        Trigger(window, "btnYlAdd");
        // Proves the handler ran; its QCOMPAREs alone could not fail the test if the dialog never
        // opened.
        QVERIFY(checked);
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")),
                 (QStringList{"请输入原料长度！", "数字非法！", "添加成功！"}));

        // from the root the dialog starts with the first category
        window.treeCate->setCurrentItem(window.treeCate->topLevelItem(0));
        QString first;
        OnModal<TfrmYlAdd>([&](TfrmYlAdd& dialog) {
            first = dialog.cbCateName->currentText();
            dialog.CheckBox1->click();
            // Ticking CheckBox1 fills the code with a 14-character timestamp; unticking clears it
            // again.
            QCOMPARE(dialog.txtYlCode->text().size(), 14); // yyyymmddhhmmss
            dialog.CheckBox1->click();
            QVERIFY(dialog.txtYlCode->text().isEmpty());
            // A typed category that is not in the list is refused with 请选择类别！ even with the
            // numeric fields filled.
            dialog.cbCateName->setCurrentText(QStringLiteral("没有的类别"));
            Type(dialog, "txtLength", QStringLiteral("1"));
            Type(dialog, "txtWidth", QStringLiteral("1"));
            Type(dialog, "txtKcl", QStringLiteral("1"));
            Click(dialog, "btnOK");
            dialog.reject();
        });
        Trigger(window, "btnYlAdd");
        QCOMPARE(first, QStringLiteral("玻璃"));
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")).last(), QStringLiteral("请选择类别！"));
    }

    // Editing without changes must leave every column untouched, and deleting a material must
    // leave its offcuts in fxYuliao.
    void editingAndDeletingMaterials()
    {
        TWindowFixture fixture;
        Fill();
        TfrmWuLiao window(nullptr);
        // Snapshot of the whole table for the unchanged comparison below.
        const Rows before = Query(QStringLiteral("SELECT * FROM fxYlinfo"));
        // Row 1 is 灰玻, the second seeded material.
        window.DBGrid1->selectRow(1);
        OnModal<TfrmYlEdit>([](TfrmYlEdit& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("修改原料"));
            QCOMPARE(dialog.txtYlName->text(), QStringLiteral("灰玻"));
            // The price is shown in the locale's number format, and OK must parse it back, or 35.5
            // would be saved changed under a comma locale.
            QCOMPARE(dialog.txtPrice->text(), TypedNumber(QStringLiteral("35.5"))); // "35,5" in German
            Click(dialog, "btnOK");
        });
        Trigger(window, "btnYlEdit");
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")), QStringList{QStringLiteral("修改成功！")});
        QCOMPARE(Query(QStringLiteral("SELECT * FROM fxYlinfo")), before); // unchanged, the price too

        // Books one 500 x 300 offcut of material 2 so the delete below has offcuts to leave
        // behind.
        TStockCatalogue().BookOffcuts(QStringLiteral("2"), QStringLiteral("500"), QStringLiteral("300"),
                                      QStringLiteral("1"));
        window.DBGrid1->selectRow(1);
        // One true answer confirms the single deletion question.
        fixture.dialogs.confirmations = {true};
        Trigger(window, "btnYlDel");
        QCOMPARE(Shown(window.DBGrid1).size(), 1);
        QCOMPARE(Query(QStringLiteral("SELECT ylID FROM fxYuliao")), (Rows{{"2"}})); // the offcuts stay
    }

    // Books, merges, deletes and edits offcuts of 白玻, then reads the ledger of every change on
    // screen and exported.
    void offcutStock()
    {
        TWindowFixture fixture;
        Fill();
        TfrmWuLiao window(nullptr);
        window.DBGrid1->selectRow(0);
        // Edit1 is the length, Edit3 the width and Edit2 the count in the offcut booking dialog.
        const auto book = [&](const QString& length, const QString& width, const QString& count) {
            OnModal<TfrmYuliaoRuku>([=](TfrmYuliaoRuku& dialog) {
                Type(dialog, "Edit1", length);
                Type(dialog, "Edit3", width);
                Type(dialog, "Edit2", count);
                Click(dialog, "btnOK");
            });
            Trigger(window, "ToolButton5");
        };
        // The first two bookings share size and shelf, so they merge into one row of 2 + 3 = 5;
        // the 301-wide one gets its own row.
        book(QStringLiteral("500"), QStringLiteral("300"), QStringLiteral("2"));
        book(QStringLiteral("500"), QStringLiteral("300"), QStringLiteral("3"));
        book(QStringLiteral("500"), QStringLiteral("301"), QStringLiteral("1"));
        QCOMPARE(Shown(window.DBGrid2),
                 (Rows{{"C1", "白玻", "500", "300", "5", ""}, {"C1", "白玻", "500", "301", "1", ""}}));
        // the same size on another shelf is a row of its own
        OnModal<TfrmYuliaoRuku>([&](TfrmYuliaoRuku& dialog) {
            Type(dialog, "Edit1", QStringLiteral("500"));
            Type(dialog, "Edit3", QStringLiteral("300"));
            Type(dialog, "Edit2", QStringLiteral("1"));
            // The shelf is saved trimmed as B-2, and a different shelf keeps an equal size apart.
            Type(dialog, "txtPlace", QStringLiteral(" B-2 "));
            Click(dialog, "btnOK");
        });
        Trigger(window, "ToolButton5");
        QCOMPARE(Shown(window.DBGrid2), (Rows{{"C1", "白玻", "500", "300", "5", ""},
                                              {"C1", "白玻", "500", "301", "1", ""},
                                              {"C1", "白玻", "500", "300", "1", "B-2"}}));
        fixture.dialogs.confirmations = {true};
        // Deletes the B-2 row of 1, recorded in the ledger as -1.
        window.DBGrid2->selectRow(2);
        Trigger(window, "ToolButton2");

        // Row 1 is the 500 x 301 row of 1; setting it to 9 is recorded as the difference, 8.
        window.DBGrid2->selectRow(1);
        OnModal<TfrmEditYlKcl>([](TfrmEditYlKcl& dialog) {
            QCOMPARE(dialog.txtKcl->text(), QStringLiteral("1"));
            Type(dialog, "txtKcl", QStringLiteral("9"));
            Click(dialog, "btnOK");
        });
        Trigger(window, "ToolButton3");
        // Deletes the merged row of 5, recorded as -5, leaving only the row of 9.
        window.DBGrid2->selectRow(0);
        fixture.dialogs.confirmations = {true};
        Trigger(window, "ToolButton2");
        QCOMPARE(Shown(window.DBGrid2), (Rows{{"C1", "白玻", "500", "301", "9", ""}}));

        // 库存流水: every change above, of the material selected, and as a workbook
        QTemporaryDir dir;
        const QString workbook = dir.filePath(QStringLiteral("ledger.xlsx"));
        // The ledger's export takes this name from the file chooser.
        fixture.dialogs.fileNames = {workbook};
        QStringList reasons;
        int grey = -1;
        // The ledger opens on the material selected in the window; column 7 holds the reason and
        // column 6 the change, including the 20 from Fill.
        OnModal<TfrmLedger>([&](TfrmLedger& ledger) {
            QCOMPARE(ledger.txtItem->text(), QStringLiteral("白玻"));
            for (int r = 0; r < ledger.lstLedger->rowCount(); ++r)
                reasons << ledger.lstLedger->item(r, 7)->text() + QLatin1Char(' ') +
                               ledger.lstLedger->item(r, 6)->text();
            Click(ledger, "btnExport");
            // Changing the item filters live: 灰玻 has only its seeded entry, and a start date of
            // tomorrow leaves nothing.
            ledger.txtItem->setText(QStringLiteral("灰玻"));
            grey = ledger.lstLedger->rowCount();
            ledger.dtFrom->setDate(QDate::currentDate().addDays(1));
            QCOMPARE(ledger.lstLedger->rowCount(), 0);
            ledger.reject();
        });
        Trigger(window, "btnLedger");
        QCOMPARE(reasons, (QStringList{"新增原料 20", "余料入库 2", "余料入库 3", "余料入库 1", "余料入库 1",
                                       "删除余料 -1", "修改余料库存 8", "删除余料 -5"}));
        QCOMPARE(grey, 1);
        // The export has one title row plus one row per ledger entry; for the first entry columns
        // 4 and 5 read 0 and 20.
        const TReadBack back = ReadBackIndependently(workbook);
        QVERIFY(back.ok);
        QCOMPARE(back.rows.size(), 1 + reasons.size());
        QCOMPARE(back.rows[0].toArray()[3].toString(), QStringLiteral("物料"));
        QCOMPARE(back.rows[1].toArray()[4].toDouble(), 0.0);
        QCOMPARE(back.rows[1].toArray()[5].toDouble(), 20.0);
    }

    // Exports both grids: materials in full, and the offcut grid with only its titles when the
    // material has none.
    void gridsAsWorkbooks()
    {
        TWindowFixture fixture;
        Fill();
        TfrmWuLiao window(nullptr);
        QTemporaryDir dir;
        const QString materials = dir.filePath(QStringLiteral("materials.xls"));
        const QString offcuts = dir.filePath(QStringLiteral("offcuts.xlsx"));
        // File names are used in order: the first for the material grid, the second for the
        // offcuts.
        fixture.dialogs.fileNames = {materials, offcuts};
        // Despite its name, this button writes the material grid to the first chosen file and
        // reports 导出完毕!.
        Trigger(window, "btnImportYl");
        window.DBGrid1->selectRow(0);
        Trigger(window, "ToolButton1"); // no offcuts: the titles alone
        // The first file chooser offers both the .xls and .xlsx filters.
        QCOMPARE(fixture.dialogs.shown[0].text, QStringLiteral("Excel文件|*.xls|Excel 工作簿|*.xlsx"));
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("message")), (QStringList{"导出完毕!", "导出完毕!"}));
        // Numbers are written as numbers, not text, and empty colour and remark as empty strings.
        QCOMPARE(ReadBackIndependently(materials).rows,
                 (QJsonArray{QJsonArray{"类别", "代码", "名称", "原材长", "原材宽", "厚度", "颜色",
                                        "单价(元/㎡)", "库存量", "备注"},
                             QJsonArray{"玻璃", "C1", "白玻", 2440, 1220, 5, "", 35.5, 20, ""},
                             QJsonArray{"玻璃", "C1", "灰玻", 1830, 1220, 5, "", 35.5, 5, ""}}));
        QCOMPARE(
            ReadBackIndependently(offcuts).rows,
            (QJsonArray{QJsonArray{"原料代码", "原料名称", "余料长度", "余料宽度", "余料库存", "库位"}}));
    }

    // The same import runs once per workbook format.
    void importFromWorkbooks_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("xls") << "list.xls";
        QTest::newRow("xlsx") << "list.xlsx";
        QTest::newRow("ods") << "list.ods";
    }

    // Imports a workbook whose header repeats 长, checking the column guess, the missing-column
    // errors and which of two length columns is used.
    void importFromWorkbooks()
    {
        QFETCH(QString, file);
        TWindowFixture fixture;
        Fill();
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        // The fourth row has only a width, ends the read, so T9 after it never reaches the grid.
        const QJsonArray rows{QJsonArray{"代码", "名称", "长", "宽", "长"},
                              QJsonArray{"T1", "茶玻", 999, 600, 1000},
                              QJsonArray{"T2", "蓝玻", 1200, 600.5, 1250.5}, QJsonArray{"", "", "", 7},
                              QJsonArray{"T9", "不读", 1, 1, 1}};
        // The xlsx copy is built cell by cell with 1-based rows and columns, numbers kept numeric;
        // the other formats come from WriteByPython.
        if (file.endsWith(QLatin1String(".xlsx"))) {
            TWorksheet sheet(QStringLiteral("表1"));
            for (int r = 0; r < rows.size(); ++r) {
                const QJsonArray row = rows[r].toArray();
                for (int c = 0; c < row.size(); ++c) {
                    if (row[c].isDouble())
                        sheet.SetNumber(r + 1, c + 1, row[c].toDouble());
                    else
                        sheet.SetText(r + 1, c + 1, row[c].toString());
                }
            }
            SaveWorkbook(sheet, path);
        } else {
            QVERIFY(WriteByPython(path, rows));
        }
        TfrmImportYl dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("导入原材数据"));
        fixture.dialogs.fileNames = {path};
        Click(dialog, "btnView");
        // The header row is not in the grid: row 0 is T1, row 1 T2, and one more row follows.
        QCOMPARE(dialog.sgData->rowCount(), 3); // two rows read, then the blank row ends it
        QCOMPARE(dialog.sgData->item(1, 4)->text(), QStringLiteral("1250.5"));

        // the header names the columns: the choosers follow it, the rightmost 长 wins
        QCOMPARE(dialog.cbCol[0]->currentIndex(), int(TImportField::Code));
        QCOMPARE(dialog.cbCol[1]->currentIndex(), int(TImportField::Name));
        QCOMPARE(dialog.cbCol[4]->currentIndex(), int(TImportField::Length));
        // Ignoring both length columns must fail with the missing-length message.
        dialog.cbCol[2]->setCurrentIndex(int(TImportField::Ignore));
        dialog.cbCol[4]->setCurrentIndex(int(TImportField::Ignore));
        Click(dialog, "btnOK");
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")).last(), QStringLiteral("原材缺少“长度”列！"));
        dialog.cbCol[2]->setCurrentIndex(int(TImportField::Length));
        // With two columns marked Length the rightmost is used, so T1 gets 1000 rather than 999.
        dialog.cbCol[4]->setCurrentIndex(int(TImportField::Length)); // the rightmost wins
        dialog.cbCol[3]->setCurrentIndex(int(TImportField::Ignore));
        Click(dialog, "btnOK");
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")).last(), QStringLiteral("原材缺少“宽度”列！"));
        // A failed check imports nothing: still only the two seeded rows.
        QCOMPARE(Query(QStringLiteral("SELECT COUNT(*) FROM fxYlinfo")), (Rows{{"2"}}));
        dialog.cbCol[3]->setCurrentIndex(int(TImportField::Width));
        // Index 1 is 板材, so the imported rows get cateID 2; unmapped stock, thickness and price
        // are saved as 0.
        dialog.cbCateName->setCurrentIndex(1);
        Click(dialog, "btnOK");
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")).last(),
                 QStringLiteral("数据导入成功！请勿重复操作！\n共导入 2 行。"));
        QVERIFY(dialog.isOk);
        QCOMPARE(
            Query(QStringLiteral("SELECT cateID,ylCode,ylName,length,width,kcl,houdu,price FROM fxYlinfo "
                                 "WHERE ylID>2")),
            (Rows{{"2", "T1", "茶玻", "1000", "600", "0", "0", "0"},
                  {"2", "T2", "蓝玻", "1250.5", "600.5", "0", "0", "0"}}));
    }

    // Thickness and price are imported too; a date shows as a date; a row that cannot be
    // read is named, the rest imported; nothing to import is never a success.
    void importTakesEveryColumnAndNamesWhatItSkips()
    {
        // Uses a workbook from the shared test data with two sheets and a date column.
        TWindowFixture fixture;
        Fill();
        TfrmImportYl dialog(nullptr);
        fixture.dialogs.fileNames = {QFINDTESTDATA("../spreadsheet/workbooks/libreoffice.xlsx")};
        Click(dialog, "btnView");
        QCOMPARE(dialog.cbSheet->count(), 2);
        // A date cell is shown as yyyy-MM-dd in the preview.
        QCOMPARE(dialog.sgData->item(0, 4)->text(), QStringLiteral("2024-03-01"));
        // Switching sheets reloads the grid; switching back restores the first sheet for the
        // mapping below.
        dialog.cbSheet->setCurrentIndex(1); // 原材: 名称 长度 宽度 数量
        QCOMPARE(dialog.sgData->item(0, 0)->text(), QStringLiteral("白玻"));
        dialog.cbSheet->setCurrentIndex(0);
        // Column 4 (the date) is ignored; the other six map to name, length, width, count,
        // thickness and price.
        const QList<TImportField> fields{TImportField::Name,  TImportField::Length, TImportField::Width,
                                         TImportField::Count, TImportField::Ignore, TImportField::Thickness,
                                         TImportField::Price};
        for (int c = 0; c < fields.size(); ++c)
            dialog.cbCol[c]->setCurrentIndex(int(fields[c]));
        // Makes one length unreadable so that row alone is skipped and named in the report.
        dialog.sgData->item(1, 1)->setText(QStringLiteral("长"));
        // the rows as the workbook numbers them, the header being its row 1
        QCOMPARE(dialog.sgData->verticalHeaderItem(1)->text(), QStringLiteral("3"));
        Click(dialog, "btnOK");
        QCOMPARE(
            fixture.dialogs.Texts(QStringLiteral("info")).last(),
            QStringLiteral(
                "数据导入成功！请勿重复操作！\n共导入 2 行。\n以下 1 行未导入：\n第 3 行：长度“长”不是数字"));
        // The two readable rows are saved with thickness and price; the row with no name still
        // imports with an empty name.
        QCOMPARE(
            Query(QStringLiteral("SELECT ylName,length,width,kcl,houdu,price FROM fxYlinfo WHERE ylID>2")),
            (Rows{{"门板", "600.5", "400", "2", "0.25", "12.5"}, {"", "800", "450", "1", "1", "0"}}));

        // A fresh dialog on the same file, with every row's width made unreadable, so no row can
        // be imported.
        TfrmImportYl nothing(nullptr);
        fixture.dialogs.fileNames = {QFINDTESTDATA("../spreadsheet/workbooks/libreoffice.xlsx")};
        Click(nothing, "btnView");
        for (int c = 0; c < fields.size(); ++c)
            nothing.cbCol[c]->setCurrentIndex(int(fields[c]));
        for (int r = 0; r < 3; ++r)
            nothing.sgData->item(r, 2)->setText(QStringLiteral("宽"));
        Click(nothing, "btnOK");
        // With nothing to import the message is not a success and isOk stays false.
        QVERIFY(fixture.dialogs.Texts(QStringLiteral("info"))
                    .last()
                    .startsWith(QStringLiteral("没有可导入的数据。")));
        QVERIFY(!nothing.isOk);
    }

    // Every workbook of the corpus, whatever program saved it, into the catalogue.
    void corpusIntoTheCatalogue_data()
    {
        QTest::addColumn<QString>("file");
        // One data row per workbook listed in the corpus, named by its file.
        for (const QString& file : CorpusWorkbooks)
            QTest::newRow(qPrintable(file)) << file;
    }

    void corpusIntoTheCatalogue()
    {
        QFETCH(QString, file);
        TWindowFixture fixture;
        Fill();
        TfrmImportYl dialog(nullptr);
        fixture.dialogs.fileNames = {CorpusWorkbook(file)};
        Click(dialog, "btnView"); // its header names 名称, 长度, 宽度, 数量 and 单价
        // Index 0 is 玻璃; the mapping is left to the header guess alone.
        dialog.cbCateName->setCurrentIndex(0);
        Click(dialog, "btnOK");
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")).last(),
                 QStringLiteral("数据导入成功！请勿重复操作！\n共导入 3 行。"));
        // Every corpus file must give the same three rows; the space inside 侧板 两侧 is kept.
        QCOMPARE(Query(QStringLiteral("SELECT ylName,length,width,kcl,price FROM fxYlinfo WHERE ylID>2")),
                 (Rows{{"门板", "600.5", "400", "2", "12.5"},
                       {"侧板 两侧", "1200", "300", "4", "8"},
                       {"", "800", "450", "1", "0"}}));
    }

    // Each column's chooser stays right above it, sized and scrolled as the column is.
    void choosersStayOverTheirColumns()
    {
        // Checks that the chooser above each preview column keeps that column's left edge and its
        // visible width through resizing and scrolling.
        TWindowFixture fixture;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.xls"));
        QVERIFY(
            WriteByPython(path, QJsonArray{QJsonArray{"A", "甲", 100, 50}, QJsonArray{"B", "乙", 200, 60}}));
        TfrmImportYl dialog(nullptr);
        dialog.resize(700, 400);
        dialog.show();
        fixture.dialogs.fileNames = {path};
        Click(dialog, "btnView");
        // Returns the 1-based numbers of misplaced choosers; empty means all line up.
        const auto aligned = [&dialog] {
            QStringList off;
            for (int c = 0; c < TfrmImportTable::Columns; ++c) {
                const QComboBox* chooser = dialog.cbCol[c];
                // The column's left edge is mapped from viewport coordinates to the dialog's, the
                // frame the choosers are placed in.
                const int column = dialog.sgData->viewport()
                                       ->mapTo(&dialog, QPoint(dialog.sgData->columnViewportPosition(c), 0))
                                       .x();
                const QWidget* viewport = dialog.sgData->viewport();
                const int left = viewport->mapTo(&dialog, QPoint(0, 0)).x();
                const int right = left + viewport->width();
                // A column counts as in sight when its left edge lies inside the viewport; its
                // chooser must then be visible, and hidden otherwise.
                const bool inSight = column >= left && column < right;
                // The expected width is clipped at the viewport's right edge: a column starting at
                // 600 with width 220 and a right edge at 700 expects 100.
                const int width = std::min(dialog.sgData->columnWidth(c), right - column);
                if (chooser->isVisible() != inSight ||
                    (inSight &&
                     (chooser->mapTo(&dialog, QPoint(0, 0)).x() != column || chooser->width() != width)))
                    off << QString::number(c + 1);
            }
            return off;
        };
        QCOMPARE(aligned(), QStringList());
        // Widening column 2 moves every column to its right, so their choosers must move with
        // them.
        dialog.sgData->setColumnWidth(1, 220);
        QCOMPARE(aligned(), QStringList());
        // Scrolling fully right pushes the first column out of the viewport.
        dialog.sgData->horizontalScrollBar()->setValue(dialog.sgData->horizontalScrollBar()->maximum());
        QCOMPARE(aligned(), QStringList());
        QVERIFY(!dialog.cbCol[0]->isVisible()); // scrolled out of sight with its column
    }

    // Without a header every row is data; a deleted preview row is left out, an edited cell is
    // imported as edited, and unreadable or cancelled files change nothing.
    void importPreviewEditsAndFailures()
    {
        TWindowFixture fixture;
        Fill();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.xls"));
        QVERIFY(WriteByPython(path, QJsonArray{QJsonArray{"A", "甲", 100, 50}, QJsonArray{"B", "乙", 200, 60},
                                               QJsonArray{"C", "丙", 300, 70}}));
        TfrmImportYl dialog(nullptr);
        dialog.CheckBox1->setChecked(false); // no header
        fixture.dialogs.fileNames = {path};
        Click(dialog, "btnView");
        // Three data rows plus the extra trailing row.
        QCOMPARE(dialog.sgData->rowCount(), 4);
        dialog.sgData->setCurrentCell(1, 0);
        // The grid's context action deletes the current row, B; the row below keeps its workbook
        // number, 3.
        dialog.sgData->findChild<QAction*>(QStringLiteral("mnuDeleteRow"))->trigger();
        dialog.sgData->item(1, 2)->setText(QStringLiteral("305"));                   // edited in the preview
        QCOMPARE(dialog.sgData->verticalHeaderItem(1)->text(), QStringLiteral("3")); // the row as numbered
        dialog.cbCol[2]->setCurrentIndex(int(TImportField::Length));
        dialog.cbCol[3]->setCurrentIndex(int(TImportField::Width));
        Click(dialog, "btnOK");
        // Only length and width are mapped, so code is empty; C comes in with the edited 305.
        QCOMPARE(Query(QStringLiteral("SELECT ylCode,length,width FROM fxYlinfo WHERE ylID>2")),
                 (Rows{{"", "100", "50"}, {"", "305", "70"}}));

        // a damaged workbook: one message naming it, nothing read; a cancelled choice
        const QString damaged = dir.filePath(QStringLiteral("damaged.xlsx"));
        QFile bad(damaged);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // Starts like a zip archive but is not one, so reading fails.
        bad.write("PK\x03\x04 not really");
        bad.close();
        TfrmImportYl again(nullptr);
        // The second, empty file name stands for a cancelled choice.
        fixture.dialogs.fileNames = {damaged, QString()};
        Click(again, "btnView");
        const QString message = fixture.dialogs.Texts(QStringLiteral("info")).last();
        // The failure message names the file in the platform's path form.
        QVERIFY2(message.startsWith(QStringLiteral("数据导入失败！请检查数据格式是否正确？\n无法读取文件：") +
                                    QDir::toNativeSeparators(damaged)),
                 qPrintable(message));
        // Nothing was read, so only the empty trailing row is left; the cancelled second view
        // keeps it so.
        QCOMPARE(again.sgData->rowCount(), 1);
        Click(again, "btnView");
        QCOMPARE(again.sgData->rowCount(), 1);
    }

    // The picker lists materials and offcuts, filters by a key, counts them in the status bar, and
    // reports ticks and confirmation.
    void pickerLists()
    {
        TWindowFixture fixture;
        Fill();
        // One offcut of 白玻 adds a third entry, listed after the two materials with 余料 in column 0.
        TStockCatalogue().BookOffcuts(QStringLiteral("1"), QStringLiteral("800"), QStringLiteral("600"),
                                      QStringLiteral("2"));
        TfrmYLSel picker(nullptr);
        picker.show();
        QCOMPARE(picker.windowTitle(), QStringLiteral("选择原料"));
        QCOMPARE(picker.lstYL->topLevelItemCount(), 3);
        QCOMPARE(picker.StatusBar1->text(), QStringLiteral("共计 3 种原料"));
        QCOMPARE(picker.lstYL->topLevelItem(2)->text(0), QStringLiteral("余料"));
        picker.lstYL->topLevelItem(0)->setCheckState(0, Qt::Checked);
        // The key 白 keeps 白玻 and its offcut; the tick set on the old list is dropped.
        picker.txtKey->setText(QStringLiteral("白"));
        QCOMPARE(picker.lstYL->topLevelItemCount(), 2);
        QVERIFY(picker.Ticked().isEmpty()); // a new query starts unticked
        // CheckBox1 narrows the list to one entry, and the status bar follows.
        picker.CheckBox1->click();
        QCOMPARE(picker.lstYL->topLevelItemCount(), 1);
        QCOMPARE(picker.StatusBar1->text(), QStringLiteral("共计 1 种原料"));
        // Button1 ticks the single listed entry; BitBtn2 clears the ticks and does not confirm.
        Click(picker, "Button1");
        QCOMPARE(picker.Ticked().size(), 1);
        Click(picker, "BitBtn2");
        QVERIFY(picker.Ticked().isEmpty());
        QVERIFY(!picker.isOk);
        // BitBtn1 confirms, setting isOk.
        Click(picker, "BitBtn1");
        QVERIFY(picker.isOk);
    }
};

// Builds the application object and runs every private slot; the moc include supplies the
// meta-object for a Q_OBJECT class declared in this file.
QTEST_MAIN(TestStockWindows)
#include "tst_stockwindows.moc"
