/*
 * Tests the grid helpers behind the workbench input grids: pasting tab-separated text, inserting,
 * moving, deleting and clearing rows, filling the grain column, the sheet and part cell rules,
 * export to xls and xlsx, the locale-aware decimal check, and TStringGridModel keeping in step.
 * Grid builds a nine-column TStringGrid with row numbers in column 0, a header row 0 and data from
 * column 1. Cells reads columns 1 to 8 back with trailing blanks trimmed, so an expected row can
 * be short and {} stands for an empty row. Most cases are data-driven through the _data functions.
 */
#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QLocale>
#include <QTest>

#include <QTemporaryDir>

#include "ScriptedDialogs.h"
#include "WorkbookReaders.h"
#include "platform/gui/StringGridModel.h"
#include "spreadsheet/Workbook.h"
#include "workbench/UnitTbOpt.h"

namespace {

using Rows = QList<QStringList>;

// A 9-column grid of `dataRows` rows holding `rows` from column 1, current cell (col, row).
std::unique_ptr<TStringGrid> Grid(const Rows& rows, int dataRows = 5, int col = 1, int row = 1,
                                  const QList<int>& hidden = {})
{
    // One extra row for the header row 0, so dataRows data rows are numbered 1 to dataRows.
    auto grid = std::make_unique<TStringGrid>(9, dataRows + 1);
    for (int r = 1; r <= dataRows; ++r)
        grid->SetCell(0, r, QString::number(r));
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (qsizetype c = 0; c < rows[r].size(); ++c)
            grid->SetCell(int(c + 1), int(r + 1), rows[r][c]);
    }
    for (int c : hidden)
        grid->SetColWidth(c, -1);
    grid->SetCol(col);
    grid->SetRow(row);
    return grid;
}

// Columns 1..8 of every data row, trailing empty cells left out.
Rows Cells(const TStringGrid& grid)
{
    Rows rows;
    for (int r = 1; r < grid.RowCount(); ++r) {
        QStringList row;
        for (int c = 1; c < grid.ColCount(); ++c)
            row << grid.Cell(c, r);
        // Trailing empties are trimmed so an expected row lists only up to its last filled cell.
        while (!row.isEmpty() && row.last().isEmpty())
            row.removeLast();
        rows << row;
    }
    return rows;
}

// The part grid's captions in row 0.
void PartCaptions(TStringGrid& grid)
{
    // Nine captions, one for each of the grid's columns; a grid with more columns would index past
    // the list.
    const QStringList captions{"序号", "名称", "长", "宽", "数量", "纹路", "备注", "备注2", "备注3"};
    for (int c = 0; c < grid.ColCount(); ++c)
        grid.SetCell(c, 0, captions[c]);
}

} // namespace

class TestTbOpt : public QObject
{
    Q_OBJECT

private slots:
    void gridModelFollowsEveryRowOperation()
    {
        TStringGrid grid(9, 6);
        TStringGridModel model(grid);
        // The tester checks the model's signals and consistency after each grid change that
        // follows.
        const QAbstractItemModelTester check(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        grid.SetCell(2, 0, QStringLiteral("名称"));
        grid.SetRow(2);
        PasteText(grid, QStringLiteral("a\t1\t2\r\nb\t3\t4\r\n"));
        TbInsertRow(grid);
        TbMoveRowDown(grid);
        TbDeleteRow(grid);
        QVERIFY(model.setData(model.index(0, 2), QStringLiteral("7")));
        // Column 0 holds the row numbers and refuses edits.
        QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("7"))); // the row numbers are fixed
        grid.SetRowCount(12);
        TbClearRows(grid);
        grid.SetRowCount(3);
        // Grid rows 1 and 2 become model rows 0 and 1; grid row 0 is served as the horizontal
        // header instead.
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("名称"));
    }

    void paste_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<Rows>("expected");
        // The paste starts at column 3. Hidden column 5 is skipped, so the third field lands in
        // column 6 and the fourth in column 7.
        QTest::newRow("three lines skip the hidden price column")
            << "2440\t1220\t5\t甲\r\n1830\t915\t3\t乙\r\n3050\t1830\t9\t丙\r\n"
            << 3 << 1 << QList<int>{5}
            << Rows{{"", "", "2440", "1220", "", "5", "甲"},
                    {"", "", "1830", "915", "", "3", "乙"},
                    {"", "", "3050", "1830", "", "9", "丙"},
                    {},
                    {}};
        QTest::newRow("one line without a break")
            << "600\t400" << 2 << 2 << QList<int>{} << Rows{{}, {"", "600", "400"}, {}, {}, {}};
        // An empty first field leaves the current cell as it was, and the next field goes into
        // column 3.
        QTest::newRow("leading tab leaves the current cell")
            << "\t7" << 2 << 1 << QList<int>{} << Rows{{"", "", "7"}, {}, {}, {}, {}};
        // Starting at column 7, only columns 7 and 8 take fields; the trailing empty field is
        // dropped.
        QTest::newRow("fields stop at the last column")
            << "a\tb\t" << 7 << 1 << QList<int>{} << Rows{{"", "", "", "", "", "", "a", "b"}, {}, {}, {}, {}};
        // Starting at row 3 of 5, only three lines fit, and "4" is dropped.
        QTest::newRow("lines below the last row are dropped")
            << "1\n2\n3\n4" << 1 << 3 << QList<int>{} << Rows{{}, {}, {"1"}, {"2"}, {"3"}};
        QTest::newRow("three fields, two columns left")
            << "a\tb\tc" << 7 << 1 << QList<int>{}
            << Rows{{"", "", "", "", "", "", "a", "b"}, {}, {}, {}, {}};
        QTest::newRow("line feeds alone")
            << "5\n6\n"
            << 4 << 1 << QList<int>{} << Rows{{"", "", "", "5"}, {"", "", "", "6"}, {}, {}, {}};
        // With column 0 current, nothing is pasted.
        QTest::newRow("no current column") << "5" << 0 << 1 << QList<int>{} << Rows{{}, {}, {}, {}, {}};
    }

    void paste()
    {
        QFETCH(QString, text);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QList<int>, hidden);
        QFETCH(Rows, expected);
        auto grid = Grid({}, 5, col, row, hidden);
        PasteText(*grid, text);
        QCOMPARE(Cells(*grid), expected);
        // Pasting never grows the grid, and the row numbers in column 0 stay.
        QCOMPARE(grid->RowCount(), 6);
        QCOMPARE(grid->Cell(0, 1), QStringLiteral("1"));
    }

    void hugePasteStaysFast()
    {
        QString text;
        for (int i = 0; i < 100000; ++i)
            text += QStringLiteral("板%1\t%2\t%3\t4\t有\r\n").arg(i).arg(100 + i % 900).arg(50 + i % 300);
        auto grid = Grid({}, 500);
        int resets = 0;
        connect(grid.get(), &TStringGrid::Reset, this, [&] { ++resets; });
        QElapsedTimer clock;
        clock.start();
        PasteText(*grid, text);
        QCOMPARE(grid->Cell(2, 500), QStringLiteral("599"));
        // The elapsed time is only logged, not asserted; the check is that the whole paste raises
        // a single Reset.
        QCOMPARE(resets, 1); // one refresh of the view, not one per cell
        qInfo() << "100,000 pasted lines into 500 rows:" << clock.elapsed() << "ms";
    }

    void rowOperations_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("row");
        QTest::addColumn<Rows>("expected");
        QTest::addColumn<int>("rowAfter");
        const Rows full{{"a"}, {"b"}, {"c"}, {"d"}, {"e"}};
        // The row count is fixed, so inserting at row 2 moves b to d down one and pushes e off the
        // end.
        QTest::newRow("insert loses the last row")
            << "insert" << 2 << Rows{{"a"}, {}, {"b"}, {"c"}, {"d"}} << 2;
        QTest::newRow("insert at the last row") << "insert" << 5 << Rows{{"a"}, {"b"}, {"c"}, {"d"}, {}} << 5;
        // Moving up swaps the current row with the one above and follows it, so the current row
        // becomes 2.
        QTest::newRow("up") << "up" << 3 << Rows{{"a"}, {"c"}, {"b"}, {"d"}, {"e"}} << 2;
        // Moving up from row 1 or down from the last row leaves the grid and current row
        // unchanged.
        QTest::newRow("up from row 1") << "up" << 1 << full << 1;
        QTest::newRow("down") << "down" << 3 << Rows{{"a"}, {"b"}, {"d"}, {"c"}, {"e"}} << 4;
        QTest::newRow("down from the last row") << "down" << 5 << full << 5;
        // Deleting shifts the rows below up and leaves the last row empty, with the current row
        // unchanged.
        QTest::newRow("delete") << "delete" << 2 << Rows{{"a"}, {"c"}, {"d"}, {"e"}, {}} << 2;
        QTest::newRow("delete the last row") << "delete" << 5 << Rows{{"a"}, {"b"}, {"c"}, {"d"}, {}} << 5;
        QTest::newRow("clear") << "clear" << 3 << Rows{{}, {}, {}, {}, {}} << 3;
    }

    void rowOperations()
    {
        QFETCH(QString, operation);
        QFETCH(int, row);
        QFETCH(Rows, expected);
        QFETCH(int, rowAfter);
        auto grid = Grid({{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}, 5, 1, row);
        if (operation == QLatin1String("insert"))
            TbInsertRow(*grid);
        else if (operation == QLatin1String("up"))
            TbMoveRowUp(*grid);
        else if (operation == QLatin1String("down"))
            TbMoveRowDown(*grid);
        else if (operation == QLatin1String("delete"))
            TbDeleteRow(*grid);
        else
            TbClearRows(*grid);
        QCOMPARE(Cells(*grid), expected);
        QCOMPARE(grid->Row(), rowAfter);
        QCOMPARE(grid->RowCount(), 6);
        for (int r = 1; r <= 5; ++r)
            QCOMPARE(grid->Cell(0, r), QString::number(r)); // row numbers never move
    }

    void wholeRowsMove()
    {
        // Column 4 is current, but moving down swaps every column of both rows.
        auto grid = Grid({{"优先", "甲", "2440", "1220", "45", "5", "x", "17"}, {"正常", "乙"}}, 3, 4, 1);
        TbMoveRowDown(*grid);
        QCOMPARE(Cells(*grid),
                 (Rows{{"正常", "乙"}, {"优先", "甲", "2440", "1220", "45", "5", "x", "17"}, {}}));
    }

    void grainStopsAtTheFirstEmptyRow()
    {
        auto grid =
            Grid({{"a", "600", "400", "1", "无"}, {"b", "", "", "2"}, {}, {"d", "300", "200", "1", "无"}});
        // Rows 1 and 2 get 有 even though row 2 has no size; the fill stops at empty row 3, so row
        // 4 keeps 无.
        FillGrainColumn(*grid, QStringLiteral("有"));
        QCOMPARE(grid->Cell(5, 1), QStringLiteral("有"));
        QCOMPARE(grid->Cell(5, 2), QStringLiteral("有"));
        QCOMPARE(grid->Cell(5, 3), QString());
        QCOMPARE(grid->Cell(5, 4), QStringLiteral("无"));
    }

    void cellRules_data()
    {
        QTest::addColumn<bool>("sheets");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("a sheet length brings the count")
            << true << QStringList{"", "", "2440"} << 3 << QStringList{"", "", "2440", "", "", "9999999"};
        QTest::newRow("a part length brings the count")
            << false << QStringList{"", "600"} << 2 << QStringList{"", "600", "", "1"};
        // A letter empties only the cell being checked; the other cells of the row stay.
        QTest::newRow("a letter empties a length")
            << true << QStringList{"", "", "24a", "", "", "9"} << 3 << QStringList{"", "", "", "", "", "9"};
        QTest::newRow("a letter empties a price")
            << true << QStringList{"", "", "", "", "4x"} << 5 << QStringList{};
        QTest::newRow("names are free text") << false << QStringList{"门板A"} << 1 << QStringList{"门板A"};
        QTest::newRow("a count is kept")
            << false << QStringList{"", "600", "", "3"} << 2 << QStringList{"", "600", "", "3"};
        // A number with blanks around it is accepted and kept as typed, and the count is filled.
        QTest::newRow("blanks around a number")
            << false << QStringList{"", " 600 "} << 2 << QStringList{"", " 600 ", "", "1"};
        QTest::newRow("empty cell does nothing")
            << true << QStringList{"", "", "", "1220"} << 3 << QStringList{"", "", "", "1220"};
        QTest::newRow("grain is free text")
            << false << QStringList{"", "", "", "", "x"} << 5 << QStringList{"", "", "", "", "x"};
    }

    void cellRules()
    {
        QFETCH(bool, sheets);
        QFETCH(QStringList, row);
        QFETCH(int, col);
        QFETCH(QStringList, after);
        auto grid = Grid({row}, 2);
        if (sheets)
            RawCellRule(*grid, col, 1);
        else
            EleCellRule(*grid, col, 1);
        QCOMPARE(Cells(*grid).first(), after);
    }

    void gridExport_data()
    {
        QTest::addColumn<int>("dataRows");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<QJsonArray>("sheet");
        const QStringList door{"门板", "600.5", "400", "2", "有", "左"};
        // The first column is written as a number and the rest as text; hidden columns 5 to 8 are
        // left out of both captions and rows.
        QTest::newRow("five columns shown")
            << 100 << Rows{door, {"侧板", "720", "560", "4"}, {"", "300", "300", "1"}}
            << QList<int>{5, 6, 7, 8}
            << QJsonArray{QJsonArray{"序号", "名称", "长", "宽", "数量"},
                          QJsonArray{1, "门板", "600.5", "400", "2"},
                          QJsonArray{2, "侧板", "720", "560", "4"}, QJsonArray{3, "", "300", "300", "1"}};
        QTest::newRow("stops at the first empty row")
            << 5 << Rows{door, {}, {"层板", "500", "300", "1"}} << QList<int>{6, 7, 8}
            << QJsonArray{QJsonArray{"序号", "名称", "长", "宽", "数量", "纹路"},
                          QJsonArray{1, "门板", "600.5", "400", "2", "有"}};
        // Row 2's only text is in hidden column 6, so it counts as empty and ends the export after
        // row 1.
        QTest::newRow("text in hidden columns only is an empty row")
            << 5 << Rows{door, {"", "", "", "", "", "右"}} << QList<int>{1, 5, 6, 7, 8}
            << QJsonArray{QJsonArray{"序号", "长", "宽", "数量"}, QJsonArray{1, "600.5", "400", "2"}};
    }

    void gridExport()
    {
        QFETCH(int, dataRows);
        QFETCH(Rows, rows);
        QFETCH(QList<int>, hidden);
        QFETCH(QJsonArray, sheet);
        const auto grid = Grid(rows, dataRows, 1, 1, hidden);
        PartCaptions(*grid);
        QTemporaryDir dir;
        for (const QString& name : {QStringLiteral("grid.xls"), QStringLiteral("grid.xlsx")}) {
            // A fresh scripted dialog set for each file, so each export must show exactly one
            // completion message.
            TScriptedDialogs dialogs;
            const QString path = dir.filePath(name);
            TbExportXls(*grid, path);
            QCOMPARE(dialogs.shown.size(), 1);
            QCOMPARE(dialogs.shown[0].kind, QStringLiteral("message"));
            QCOMPARE(dialogs.shown[0].title, QStringLiteral("提示"));
            QCOMPARE(dialogs.shown[0].text, QStringLiteral("导出完毕!"));
            // The written file is read back by a separate reader to check the sheet name and every
            // cell.
            const TReadBack back = ReadBackIndependently(path);
            QVERIFY2(back.ok, qPrintable(name));
            QCOMPARE(back.sheet, QStringLiteral("［Tarvek］报表"));
            QCOMPARE(back.rows, sheet);
        }
    }

    void gridExportThatCannotBeWritten()
    {
        const auto grid = Grid({{"门板", "600", "400", "2"}});
        TScriptedDialogs dialogs;
        QTemporaryDir dir;
        // The folder "missing" does not exist, so the export must throw TWorkbookError naming the
        // path and show no message.
        const QString path = dir.filePath(QStringLiteral("missing/grid.xls"));
        try {
            TbExportXls(*grid, path);
            QFAIL("no error");
        } catch (const TWorkbookError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(path), e.what());
        }
        QVERIFY(dialogs.shown.isEmpty()); // no completion message
    }

    void localeDecimals()
    {
        const QLocale saved;
        // Under German, a comma decimal with blanks around it passes, but a number with a
        // thousands separator does not.
        QLocale::setDefault(QLocale(QLocale::German));
        QVERIFY(IsDecimalText(QStringLiteral(" 12,5 ")));
        QVERIFY(!IsDecimalText(QStringLiteral("1.200,5")));
        // Under the C locale, only the dot is a decimal point, and the default locale is put back
        // afterwards.
        QLocale::setDefault(QLocale::c());
        QVERIFY(IsDecimalText(QStringLiteral("12.5")));
        QVERIFY(!IsDecimalText(QStringLiteral("12,5")));
        QLocale::setDefault(saved);
    }
};

QTEST_MAIN(TestTbOpt)
#include "tst_tbopt.moc"
