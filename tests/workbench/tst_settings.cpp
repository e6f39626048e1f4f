/*
 * Qt Test cases for the settings dialog TfrmSettings, run against the database that TWindowFixture
 * prepares. Each case builds the fixture first, and sometimes reshapes its tables with SQL, before
 * it builds the dialog, because the dialog's widgets already hold the stored values once it is
 * constructed. A case then finds widgets by object name, edits them, and clicks btnOK or btnClose.
 * It checks the outcome through TBLL's GetConfig, GetPrm and GetEdgeTypes and through the messages
 * collected in fixture.dialogs. The dialog flags isOk and IsEdit report whether the save went
 * through and whether a check box was touched.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "WindowFixture.h"
#include "platform/NumberText.h"
#include "store/UnitBLL.h"
#include "workbench/UnitSettings.h"

namespace {

// Looks up a child widget by object name and stops the whole run with qFatal if it is absent, so a
// renamed widget gives a clear failure instead of a null dereference in a later check.
template <typename T> T* Find(QWidget& dialog, const char* name)
{
    T* widget = dialog.findChild<T*>(QLatin1String(name));
    if (!widget)
        qFatal("no %s", name);
    return widget;
}

// The row is 1-based and column 2 is the value column, with the caption in column 1; for example,
// row 8 of GridView1 is item(7, 2), the table row count checked in showsTheStoredSettings. The
// item must already exist.
void SetTarget(TfrmSettings& dialog, const char* grid, int row, const QString& text)
{
    Find<QTableWidget>(dialog, grid)->item(row - 1, 2)->setText(text);
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void showsTheStoredSettings()
    {
        TWindowFixture fixture;
        // Each stored field maps to one widget: PriCut=2 checks optPrioCut, OptTm=40 sets
        // TrackBar1, and lingyin=1 checks CheckBox1.
        fixture.Exec(QStringLiteral(
            "UPDATE fxPrm SET PriCut=2,wucha=3,BinL=150,BinW=120,fontSize=14,OptTm=40,lingyin=1"));
        // rawRC fills the value cell of GridView1 row index 7, and eleDemo3 fills the value cell
        // of GridView2 row index 7.
        fixture.Exec(QStringLiteral("UPDATE DispSet SET rawRC=60,rawShowPrice=1,eleDemo3='封边'"));
        TfrmSettings dialog;
        QVERIFY(Find<QRadioButton>(dialog, "optPrioCut")->isChecked());
        QCOMPARE(Find<QLineEdit>(dialog, "txtWucha")->text(), QStringLiteral("3"));
        QCOMPARE(Find<QLineEdit>(dialog, "txtBinL")->text(), QStringLiteral("150"));
        QCOMPARE(Find<QLineEdit>(dialog, "txtBinW")->text(), QStringLiteral("120"));
        QCOMPARE(Find<QSpinBox>(dialog, "spFontSize")->value(), 14);
        QCOMPARE(Find<QSlider>(dialog, "TrackBar1")->value(), 40);
        QVERIFY(Find<QCheckBox>(dialog, "CheckBox1")->isChecked());
        QVERIFY(Find<QCheckBox>(dialog, "chkRawPrice")->isChecked());
        QVERIFY(!Find<QCheckBox>(dialog, "chkRawShowDemo")->isChecked());
        auto* raw = Find<QTableWidget>(dialog, "GridView1");
        QCOMPARE(raw->item(7, 1)->text(), QStringLiteral("表格行数"));
        QCOMPARE(raw->item(7, 2)->text(), QStringLiteral("60"));
        QCOMPARE(raw->item(3, 1)->text(), QStringLiteral("单价"));
        // Column 0 shows the same 1-based row number that SetTarget takes.
        QCOMPARE(raw->item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(Find<QTableWidget>(dialog, "GridView2")->item(7, 2)->text(), QStringLiteral("封边"));
        QCOMPARE(raw->horizontalHeaderItem(3)->text(), QStringLiteral("是否显示"));
        // Captions are read-only, so only the value column can be typed into.
        QVERIFY(!(raw->item(0, 1)->flags() & Qt::ItemIsEditable));
    }

    void everyGridHeaderIsWhole()
    {
        TWindowFixture fixture;
        TfrmSettings dialog;
        // Header and viewport sizes only mean something after layout, so the dialog is shown and
        // exposed before the grids' tab is selected and measured.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Find<QTabWidget>(dialog, "PageControl1")->setCurrentIndex(1);
        for (const char* name : {"GridView1", "GridView2"}) {
            auto* grid = Find<QTableWidget>(dialog, name);
            QHeaderView* header = grid->horizontalHeader();
            // The whole header fits the viewport, so no horizontal scrolling is needed, and no
            // section is narrower than its size hint, so no caption is clipped.
            QVERIFY2(header->length() <= grid->viewport()->width(), name);
            for (int c = 0; c < header->count(); ++c)
                QVERIFY2(header->sectionSize(c) >= header->sectionSizeHint(c), name);
        }
    }

    void savingEmptyCellsStoresTheDefaults()
    {
        TWindowFixture fixture;
        TfrmSettings dialog;
        // Blank and whitespace-only cells, and cleared edits, fall back to defaults on save: row
        // count 8 gives TbRawRC 50, part row count 6 gives TbEleRC 500, an empty txtBinL gives
        // length 100, and an empty txtWucha gives 0.
        SetTarget(dialog, "GridView1", 8, QString());
        SetTarget(dialog, "GridView2", 6, QStringLiteral("  "));
        // Surrounding spaces are trimmed, so " 材料 " is stored as 材料.
        SetTarget(dialog, "GridView1", 1, QStringLiteral(" 材料 "));
        Find<QLineEdit>(dialog, "txtBinL")->clear();
        Find<QLineEdit>(dialog, "txtWucha")->clear();
        Find<QRadioButton>(dialog, "optPrioPrice")->setChecked(true);
        Find<QSlider>(dialog, "TrackBar1")->setValue(70);
        Find<QPushButton>(dialog, "btnOK")->click();
        // A successful save sets isOk, clears IsEdit, and reports exactly one info message.
        QVERIFY(dialog.isOk);
        QVERIFY(!dialog.IsEdit);
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")), QStringList{QStringLiteral("设置成功！")});
        const TConfig config = TBLL().GetConfig();
        QCOMPARE(config.TbRawRC, 50);
        QCOMPARE(config.TbEleRC, 500);
        QCOMPARE(config.rawName, QStringLiteral("材料"));
        const TD2RPrm prm = TBLL().GetPrm();
        QCOMPARE(prm.Bin.Length, 100);
        QCOMPARE(prm.wucha, 0);
        QCOMPARE(prm.Priority, TD2RPriority::Price);
        QCOMPARE(prm.OptTime, 70);
    }

    // A database made before the deep search had its time, before the cut order, before the
    // choice to save after a calculation and before the material columns: the defaults, and
    // the first save adds them.
    void settingsAnOlderDatabaseLacks()
    {
        TWindowFixture fixture;
        // Dropping these columns simulates the older schema, and GetConfig and GetPrm must then
        // supply the defaults checked below.
        fixture.Exec(QStringLiteral("ALTER TABLE fxPrm DROP COLUMN DeepSec"));
        fixture.Exec(QStringLiteral("ALTER TABLE fxPrm DROP COLUMN CutOrder"));
        fixture.Exec(QStringLiteral("ALTER TABLE fxPrm DROP COLUMN AutoSave"));
        fixture.Exec(QStringLiteral("ALTER TABLE fxPrm DROP COLUMN KeepOffcuts"));
        for (const char* column : {"rawMaterial", "rawShowMaterial", "eleMaterial", "eleShowMaterial"})
            fixture.Exec(QStringLiteral("ALTER TABLE DispSet DROP COLUMN %1").arg(QLatin1String(column)));
        QCOMPARE(TBLL().GetConfig().eleMaterial, QStringLiteral("材料"));
        QCOMPARE(TBLL().GetPrm().AutoSave, 1);
        QCOMPARE(TBLL().GetPrm().KeepOffcuts, 0);
        QCOMPARE(TBLL().GetPrm().DeepSeconds, 10);
        QCOMPARE(TBLL().GetPrm().CutOrder, TCutOrder::FewestCuts);
        TfrmSettings dialog;
        QCOMPARE(Find<QSpinBox>(dialog, "spDeepSeconds")->value(), 10);
        QCOMPARE(Find<QComboBox>(dialog, "cbCutOrder")->currentText(), QStringLiteral("最少刀数"));
        QVERIFY(Find<QCheckBox>(dialog, "chkAutoSave")->isChecked());
        Find<QCheckBox>(dialog, "chkAutoSave")->setChecked(false);
        QVERIFY(!Find<QCheckBox>(dialog, "chkKeepOffcuts")->isChecked());
        Find<QCheckBox>(dialog, "chkKeepOffcuts")->setChecked(true);
        Find<QSpinBox>(dialog, "spDeepSeconds")->setValue(25);
        // Index 1 of cbCutOrder is TCutOrder::ByFence, which shows as 按靠尺分组 when the dialog is
        // reopened.
        Find<QComboBox>(dialog, "cbCutOrder")->setCurrentIndex(1);
        // GridView2 row 9 holds eleMaterial.
        SetTarget(dialog, "GridView2", 9, QStringLiteral("玻璃"));
        Find<QCheckBox>(dialog, "chkRawShowMaterial")->setChecked(true);
        Find<QPushButton>(dialog, "btnOK")->click();
        QVERIFY(dialog.isOk);
        QCOMPARE(TBLL().GetConfig().eleMaterial, QStringLiteral("玻璃"));
        QCOMPARE(TBLL().GetConfig().rawShowMaterial, 1);
        // chkEleShowMaterial was not touched, so it saves as 0 next to the rawShowMaterial that
        // was switched on.
        QCOMPARE(TBLL().GetConfig().eleShowMaterial, 0);
        QCOMPARE(TBLL().GetPrm().DeepSeconds, 25);
        QCOMPARE(TBLL().GetPrm().CutOrder, TCutOrder::ByFence);
        QCOMPARE(TBLL().GetPrm().AutoSave, 0);
        QCOMPARE(TBLL().GetPrm().KeepOffcuts, 1);
        // A fresh dialog reads back the columns the save has just added.
        TfrmSettings again;
        QCOMPARE(Find<QComboBox>(again, "cbCutOrder")->currentText(), QStringLiteral("按靠尺分组"));
        QVERIFY(!Find<QCheckBox>(again, "chkAutoSave")->isChecked());
    }

    void cancelChangesNothing()
    {
        TWindowFixture fixture;
        // The snapshot is compared whole through TConfig's equality after closing.
        const TConfig before = TBLL().GetConfig();
        TfrmSettings dialog;
        SetTarget(dialog, "GridView1", 1, QStringLiteral("x"));
        Find<QLineEdit>(dialog, "txtBinL")->setText(QStringLiteral("7"));
        Find<QPushButton>(dialog, "btnClose")->click();
        QVERIFY(!dialog.isOk);
        QCOMPARE(TBLL().GetConfig(), before);
        QCOMPARE(TBLL().GetPrm().Bin.Length, 100);
        // Closing the dialog shows no message of any kind.
        QVERIFY(fixture.dialogs.shown.isEmpty());
    }

    void checkBoxClicksMarkTheDialogEdited()
    {
        TWindowFixture fixture;
        TfrmSettings dialog;
        dialog.show();
        // IsEdit starts out false and only check-box clicks set it.
        QVERIFY(!dialog.IsEdit);
        QCheckBox* box = Find<QCheckBox>(dialog, "chkEleShowDemo3");
        box->click();
        box->click(); // back to where it was: still edited
        QVERIFY(dialog.IsEdit);
        // Hiding and showing the dialog again clears IsEdit.
        dialog.hide();
        dialog.show();
        QVERIFY(!dialog.IsEdit);
        SetTarget(dialog, "GridView2", 1, QStringLiteral("零件")); // a caption alone is no check box
        QVERIFY(!dialog.IsEdit);
    }

    // A save that cannot be done whole says so and saves nothing.
    void withoutAParameterRowNothingIsSaved()
    {
        TWindowFixture fixture;
        // With no fxPrm row the parameter half cannot be saved, and the config edit below must not
        // be saved either.
        fixture.Exec(QStringLiteral("DELETE FROM fxPrm"));
        TfrmSettings dialog;
        SetTarget(dialog, "GridView1", 1, QStringLiteral("新名称"));
        Find<QPushButton>(dialog, "btnOK")->click();
        QVERIFY(!dialog.isOk);
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("error")).size(), 1);
        QVERIFY(fixture.dialogs.Texts(QStringLiteral("error"))[0].startsWith(
            QStringLiteral("数据库中没有设置记录，设置未保存。")));
        QCOMPARE(TBLL().GetConfig().rawName, TConfig().rawName);
    }

    void valuesOutOfRangeAreRefused_data()
    {
        QTest::addColumn<QString>("field"); // a grid and its row, or the edit
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Each message is shared by every row that breaks the same rule.
        const QString rows = QStringLiteral("表格行数应为 10 到 100000 之间的整数！");
        const QString tolerance = QStringLiteral("切割误差应为 0 到 10 之间的整数（mm）！");
        // The field column is either "grid:row", with a 1-based row as SetTarget takes, or a line
        // edit's object name. INT_MAX checks that an overflowing value is refused rather than
        // wrapped.
        QTest::newRow("sheet rows overflow") << "GridView1:8"
                                             << "2147483647" << rows;
        QTest::newRow("sheet rows too few") << "GridView1:8"
                                            << "9" << rows;
        QTest::newRow("part rows too many") << "GridView2:6"
                                            << "100001" << rows;
        QTest::newRow("part rows letters") << "GridView2:6"
                                           << "abc" << rows;
        QTest::newRow("tolerance above") << "txtWucha"
                                         << "11" << tolerance;
        QTest::newRow("tolerance negative") << "txtWucha"
                                            << "-1" << tolerance;
        QTest::newRow("tolerance fraction") << "txtWucha"
                                            << "2.5" << tolerance;
        const QString kerf = QStringLiteral("锯缝宽度应为 0 到 20 之间的数字（mm）！");
        const QString trim =
            QStringLiteral("修边应为 0 到 406 之间的整数（mm），至多为最小原材短边的三分之一！");
        QTest::newRow("kerf above 20") << "txtBlade"
                                       << "20.5" << kerf;
        QTest::newRow("kerf negative") << "txtBlade"
                                       << "-1" << kerf;
        QTest::newRow("kerf letters") << "txtBlade"
                                      << "abc" << kerf;
        // With a 1220 sheet, a third is 406.67, so 406 is the highest trim allowed and 407 the
        // first refused.
        QTest::newRow("trim above a third of the sheet") << "txtEdgT"
                                                         << "407" << trim;
        QTest::newRow("trim negative") << "txtEdgR"
                                       << "-2" << trim;
        QTest::newRow("trim fraction") << "txtEdgL"
                                       << "2.5" << trim;
    }

    void valuesOutOfRangeAreRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        TWindowFixture fixture;
        // Snapshots taken before the dialog exists, used to show that a refused save changes
        // neither table.
        const TConfig config = TBLL().GetConfig();
        const TD2RPrm prm = TBLL().GetPrm();
        TfrmSettings dialog(nullptr, 1220); // a trim may take 406 of it
        // A valid config change goes in first, so a partial save would show up as a changed
        // rawName.
        SetTarget(dialog, "GridView1", 1, QStringLiteral("不存"));
        // A colon marks a grid cell; anything else is a line edit name.
        if (field.contains(QLatin1Char(':')))
            SetTarget(dialog, qPrintable(field.section(QLatin1Char(':'), 0, 0)),
                      field.section(QLatin1Char(':'), 1).toInt(), text);
        else
            Find<QLineEdit>(dialog, qPrintable(field))->setText(text);
        Find<QPushButton>(dialog, "btnOK")->click();
        QVERIFY(!dialog.isOk);
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")), QStringList{message});
        QCOMPARE(TBLL().GetConfig(), config); // nothing saved
        QCOMPARE(TBLL().GetPrm(), prm);
    }

    void sawSettingsRoundTrip()
    {
        // The scope destroys the dialog before the values are read back, so the check does not
        // depend on a live dialog.
        TWindowFixture fixture;
        {
            TfrmSettings dialog(nullptr, 1220);
            Find<QLineEdit>(dialog, "txtBlade")->setText(QStringLiteral("4.5"));
            // 406 is exactly the upper bound for the 1220 sheet, so it must be accepted.
            for (const auto& [name, value] : {std::pair{"txtEdgT", "10"}, std::pair{"txtEdgB", "11"},
                                              std::pair{"txtEdgL", "12"}, std::pair{"txtEdgR", "406"}})
                Find<QLineEdit>(dialog, name)->setText(QLatin1String(value));
            // cbFirCut index 1 stores TD2RFirstCut::HD (shown as 横向), and cbLayOut index 2 stores
            // TD2RLayStyle::VStrip (shown as 竖条).
            Find<QComboBox>(dialog, "cbFirCut")->setCurrentIndex(1);
            Find<QComboBox>(dialog, "cbLayOut")->setCurrentIndex(2);
            Find<QPushButton>(dialog, "btnOK")->click();
            QVERIFY(dialog.isOk);
        }
        const TD2RPrm prm = TBLL().GetPrm();
        QCOMPARE(prm.BladeWidth, 4.5);
        QCOMPARE(prm.Edg, (TEdge{10, 11, 12, 406}));
        QCOMPARE(prm.FirstCut, TD2RFirstCut::HD);
        QCOMPARE(prm.LayStyle, TD2RLayStyle::VStrip);
        TfrmSettings again;
        QCOMPARE(Find<QLineEdit>(again, "txtBlade")->text(), QStringLiteral("4.5"));
        QCOMPARE(Find<QLineEdit>(again, "txtEdgR")->text(), QStringLiteral("406"));
        QCOMPARE(Find<QComboBox>(again, "cbFirCut")->currentText(), QStringLiteral("横向"));
        QCOMPARE(Find<QComboBox>(again, "cbLayOut")->currentText(), QStringLiteral("竖条"));
    }

    // 封边/磨边类型: a row with a name is the type of its number; a number that is none is
    // said with its cell, and nothing is saved.
    void edgeTypesRoundTrip()
    {
        TWindowFixture fixture;
        // Fills cells from column 0 onward; columns past the list are left as they are.
        const auto type = [](QTableWidget* table, int row, const QStringList& cells) {
            for (int c = 0; c < cells.size(); ++c)
                table->setItem(row, c, new QTableWidgetItem(cells[c]));
        };
        {
            TfrmSettings dialog;
            auto* table = Find<QTableWidget>(dialog, "tblEdgeTypes");
            // Empty middle cells store as 0, so this row becomes {1, 直边磨边, 0, 0, 8}.
            type(table, 0, {QStringLiteral("直边磨边"), QString(), QString(), QStringLiteral("8")});
            type(table, 2,
                 {QStringLiteral("1 mm PVC"), QStringLiteral("1"), QStringLiteral("30"),
                  QStringLiteral("2") + LocaleDecimalPoint() + QStringLiteral("5")});
            // The unnamed row at index 4 is skipped, yet the type numbers follow row position:
            // rows 0 and 2 become 1 and 3.
            type(table, 4, {QString(), QStringLiteral("7")}); // no name: no type
            // 厚 is not a number, so the message names row 6 (1-based) and its column caption, and
            // no edge type at all is stored.
            type(table, 5, {QStringLiteral("坏"), QStringLiteral("厚")});
            Find<QPushButton>(dialog, "btnOK")->click();
            QVERIFY(!dialog.isOk);
            QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")).last(),
                     QStringLiteral("封边/磨边类型第 6 行“扣除厚度(mm)”：'厚' 应为 0 到 20 之间的数字！"));
            QVERIFY(TBLL().GetEdgeTypes().isEmpty());
            // Clearing the name makes the bad row an ignored row, so the second save succeeds.
            table->item(5, 0)->setText(QString());
            Find<QPushButton>(dialog, "btnOK")->click();
            QVERIFY(dialog.isOk);
        }
        QCOMPARE(TBLL().GetEdgeTypes(), (TEdgeTypes{{1, QStringLiteral("直边磨边"), 0, 0, 8},
                                                    {3, QStringLiteral("1 mm PVC"), 1, 30, 2.5}}));
        TfrmSettings again;
        // Reopening shows the stored depth 30 back in row index 2, column 2.
        QCOMPARE(Find<QTableWidget>(again, "tblEdgeTypes")->item(2, 2)->text(), QStringLiteral("30"));
    }

    void boundsAreAccepted()
    {
        TWindowFixture fixture;
        TfrmSettings dialog;
        // The inclusive limits 10, 100000 and a tolerance of 10 must all be accepted.
        SetTarget(dialog, "GridView1", 8, QStringLiteral("10"));
        SetTarget(dialog, "GridView2", 6, QStringLiteral("100000"));
        Find<QLineEdit>(dialog, "txtWucha")->setText(QStringLiteral("10"));
        Find<QPushButton>(dialog, "btnOK")->click();
        QVERIFY(dialog.isOk);
        QCOMPARE(TBLL().GetConfig().TbRawRC, 10);
        QCOMPARE(TBLL().GetConfig().TbEleRC, 100000);
        QCOMPARE(TBLL().GetPrm().wucha, 10);
    }

    void lettersInANumberFail()
    {
        TWindowFixture fixture;
        TfrmSettings dialog;
        // Letters in a number raise an error message rather than the range info message, and the
        // save is all or nothing, so the rawName edit is not stored either.
        Find<QLineEdit>(dialog, "txtBinL")->setText(QStringLiteral("abc"));
        SetTarget(dialog, "GridView1", 1, QStringLiteral("先存"));
        Find<QPushButton>(dialog, "btnOK")->click();
        QVERIFY(!dialog.isOk);
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("error")).size(), 1);
        QCOMPARE(TBLL().GetConfig().rawName, TConfig().rawName); // neither half
        QCOMPARE(TBLL().GetPrm().Bin.Length, 100);
    }
};

// Creates the application object and runs every private slot as a test case.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
