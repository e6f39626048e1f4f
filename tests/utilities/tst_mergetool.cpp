/*
 * Tests the size-merging tool. Button2 sums the quantities of rows with equal length and width
 * from the Before grid into the After grid; Button1 clears; Button4 pastes clipboard text; Button3
 * exports a CSV. PasteMergeText, GridCsvLines, CsvCodeset and Encoded are also called directly.
 * Grid cells are addressed as (column, row) with data starting at (1,1), and the result numbers
 * its rows in column 0. TScriptedDialogs records each message and file dialog and supplies preset
 * file names.
 */
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ScriptedDialogs.h"
#include "utilities/MergeTool.h"
#include "utilities/gui/UnitToolMerge.h"

namespace {

using Rows = QList<QStringList>;

// Column c of row r goes to cell (c+1, r+1). For example, {{"300","200","12"}} sets (1,1)=300,
// (2,1)=200 and (3,1)=12, and row 0 and column 0 stay untouched.
void Fill(TStringGrid& grid, const Rows& rows)
{
    for (qsizetype r = 0; r < rows.size(); ++r)
        for (qsizetype c = 0; c < rows[r].size(); ++c)
            grid.SetCell(static_cast<int>(c + 1), static_cast<int>(r + 1), rows[r][c]);
}

// Reads the first three columns from row 1 and stops at the grid's end or at the first row whose
// column 1 is empty. Anything after a blank row is therefore not seen.
Rows Entries(const TStringGrid& grid)
{
    Rows rows;
    for (int r = 1; r < grid.RowCount() && !grid.Cell(1, r).isEmpty(); ++r)
        rows << QStringList{grid.Cell(1, r), grid.Cell(2, r), grid.Cell(3, r)};
    return rows;
}

void Click(QWidget& window, const char* button)
{
    window.findChild<QPushButton*>(QLatin1String(button))->click();
}

// When the file was never written, the comparison fails showing "(missing)" instead of an empty
// array.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

// Rows needs to be a registered metatype before it can be used as a QTest data column.
Q_DECLARE_METATYPE(Rows)

class TestMergeTool : public QObject
{
    Q_OBJECT

private slots:
    // Equal sizes add their quantities (12+13=25). A 300×200 row and a 200×300 row stay apart. A
    // blank row ends the input, so the later 9 is ignored. The output keeps the order of first
    // appearance, so 5×5 gets 1+2=3 and comes before 9×9.
    void merge_data()
    {
        QTest::addColumn<Rows>("input");
        QTest::addColumn<Rows>("merged");
        QTest::newRow("equal sizes add up")
            << Rows{{"300", "200", "12"}, {"300", "200", "13"}} << Rows{{"300", "200", "25"}};
        QTest::newRow("turned sizes stay apart") << Rows{{"300", "200", "5"}, {"200", "300", "5"}}
                                                 << Rows{{"300", "200", "5"}, {"200", "300", "5"}};
        QTest::newRow("a blank row ends the list")
            << Rows{{"300", "200", "1"}, {"", "", ""}, {"300", "200", "9"}} << Rows{{"300", "200", "1"}};
        QTest::newRow("order of first appearance") << Rows{{"5", "5", "1"}, {"9", "9", "1"}, {"5", "5", "2"}}
                                                   << Rows{{"5", "5", "3"}, {"9", "9", "1"}};
    }

    void merge()
    {
        QFETCH(Rows, input);
        QFETCH(Rows, merged);
        TScriptedDialogs dialogs;
        TfrmToolMerge tool;
        Fill(tool.Before(), input);
        // The After grid is filled first so the test shows that the merge replaces an older result
        // instead of adding to it.
        Fill(tool.After(), {{"1", "1", "1"}, {"2", "2", "2"}, {"3", "3", "3"}}); // an old result
        Click(tool, "Button2");
        QCOMPARE(Entries(tool.After()), merged);
    }

    void badNumberStopsTheMerge()
    {
        TfrmToolMerge tool;
        Fill(tool.Before(), {{"300", "200", "1"}, {"300", "x", "1"}});
        Fill(tool.After(), {{"7", "7", "7"}});
        // The handler is called directly so that TMergeError reaches the test. The After grid must
        // keep its earlier content.
        QVERIFY_THROWS_EXCEPTION(TMergeError, tool.Button2Click());
        QCOMPARE(Entries(tool.After()), (Rows{{"7", "7", "7"}})); // kept
    }

    // 1200 distinct lengths give 1200 merged rows. The grid grows to hold them, and the last row
    // carries its number 1200 in column 0.
    void moreEntriesThanRowsGrowTheResult()
    {
        TfrmToolMerge tool;
        Rows many;
        for (int i = 0; i < 1200; ++i)
            many << QStringList{QString::number(100 + i), QStringLiteral("50"), QStringLiteral("1")};
        Fill(tool.Before(), many);
        Click(tool, "Button2");
        QCOMPARE(Entries(tool.After()).size(), 1200);
        QCOMPARE(tool.After().Cell(0, 1200), QStringLiteral("1200"));
    }

    void clearKeepsTheQuantities()
    {
        TfrmToolMerge tool;
        Fill(tool.Before(), {{"300", "200", "12"}});
        Click(tool, "Button2");
        // Button1 empties the sizes in Before but leaves the quantities: column 1 becomes empty,
        // and column 3 keeps 12 in both grids.
        Click(tool, "Button1");
        QCOMPARE((QStringList{tool.Before().Cell(1, 1), tool.Before().Cell(3, 1), tool.After().Cell(3, 1)}),
                 (QStringList{QString(), QStringLiteral("12"), QStringLiteral("12")}));
        // A row typed without a quantity takes the one left in its cell, so 400×100 merges with
        // quantity 12.
        Fill(tool.Before(), {{"400", "100"}}); // new sizes, no quantity: the old one counts
        Click(tool, "Button2");
        QCOMPARE(Entries(tool.After()), (Rows{{"400", "100", "12"}}));
    }

    // Fields are split on tabs or spaces, and a run of blanks counts as one separator, so an empty
    // field moves the quantity into column 2. Leading blanks are dropped, and double quotes keep a
    // space inside one cell. Lines may end in CRLF, LF alone or CR alone, and a last line without
    // a break is taken too.
    void paste_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rows>("cells");
        QTest::newRow("three columns") << "300\t200\t12\r\n400\t100\t3\r\n"
                                       << Rows{{"300", "200", "12"}, {"400", "100", "3"}};
        QTest::newRow("an empty width moves the quantity left") << "300\t\t12\r\n" << Rows{{"300", "12", ""}};
        QTest::newRow("runs of blanks, leading blanks") << "  300   200 \t 7\r\n"
                                                        << Rows{{"300", "200", "7"}};
        QTest::newRow("quotes group") << "\"3 0\"\t200\t1\r\n" << Rows{{"3 0", "200", "1"}};
        QTest::newRow("a last line without a break is taken too")
            << "300\t200\t1\r\n500\t400\t2" << Rows{{"300", "200", "1"}, {"500", "400", "2"}};
        QTest::newRow("line feeds alone") << "300\t200\t1\n500\t400\t2\n"
                                          << Rows{{"300", "200", "1"}, {"500", "400", "2"}};
        QTest::newRow("carriage returns alone")
            << "300\t200\t1\r500\t400\t2\r" << Rows{{"300", "200", "1"}, {"500", "400", "2"}};
    }

    void paste()
    {
        QFETCH(QString, text);
        QFETCH(Rows, cells);
        TScriptedDialogs dialogs;
        TfrmToolMerge tool;
        QGuiApplication::clipboard()->setText(text);
        Click(tool, "Button4");
        for (qsizetype r = 0; r < cells.size(); ++r)
            for (qsizetype c = 0; c < cells[r].size(); ++c)
                QCOMPARE(tool.Before().Cell(int(c + 1), int(r + 1)), cells[r][c]);
        // A paste that finds sizes shows no dialog at all.
        QVERIFY(dialogs.shown.isEmpty());
    }

    void nothingToPasteOrExportIsSaid()
    {
        TScriptedDialogs dialogs;
        QTemporaryDir dir;
        TfrmToolMerge tool;
        // Text made only of breaks and a space has nothing to paste. Exporting before any merge
        // reports that and asks for no file name.
        QGuiApplication::clipboard()->setText(QStringLiteral("\r\n \n"));
        Click(tool, "Button4");
        Click(tool, "Button3"); // nothing merged: no file, no dialog
        QCOMPARE(dialogs.Texts(QStringLiteral("info")),
                 (QStringList{"剪贴板中没有可粘贴的尺寸，请先在Excel中复制长度、宽度和数量。",
                              "没有可导出的合并结果，请先按“计算”。"}));
        QVERIFY(dialogs.Texts(QStringLiteral("save")).isEmpty());
    }

    // Pasting three lines at row 2 needs rows 2 to 4, so RowCount grows to 5. The new row 4 gets
    // its number "4" in column 0, and the last value 9 lands in (3,4).
    void pasteBelowTheLastRowGrowsTheGrid()
    {
        TStringGrid grid(4, 3);
        grid.SetCol(1);
        grid.SetRow(2);
        PasteMergeText(grid, QStringLiteral("1\t2\t3\r\n4\t5\t6\r\n7\t8\t9\r\n"));
        QCOMPARE(grid.RowCount(), 5);
        QCOMPARE(grid.Cell(3, 4), QStringLiteral("9"));
        QCOMPARE(grid.Cell(0, 4), QStringLiteral("4"));
    }

    // Each cell is followed by a comma, and "1,5" is quoted because of its comma. Rows stop at the
    // blank third row, so 9,9,9 is not written.
    void csvLines()
    {
        TStringGrid grid(4, 5);
        Fill(grid, {{"300", "200", "25"}, {"1,5", "2", "\"q\""}, {"", "", ""}, {"9", "9", "9"}});
        QCOMPARE(GridCsvLines(grid, 3),
                 (QStringList{QStringLiteral("300,200,25,"), QStringLiteral("\"1,5\",2,\"q\",")}));
    }

    // The merged quantity 12+13=25 is written as one CRLF-ended line. The last dialog shown is the
    // save dialog with the CSV filter.
    void savedFile()
    {
        TScriptedDialogs dialogs;
        QTemporaryDir dir;
        TfrmToolMerge tool;
        const QString path = dir.filePath(QStringLiteral("merged.csv"));
        Fill(tool.Before(), {{"300", "200", "12"}, {"300", "200", "13"}});
        Click(tool, "Button2");
        dialogs.fileNames = {path};
        Click(tool, "Button3");
        QCOMPARE(dialogs.shown.last().text, QStringLiteral("csv(Excel文件)|*.csv"));
        QCOMPARE(Bytes(path), QByteArray("300,200,25,\r\n"));
    }

    // A Chinese locale gives GBK even for ASCII text. Chinese text gives GBK under an ASCII locale
    // codeset and UTF-8 under a UTF-8 one. German text under a Latin-1 codeset stays Latin-1.
    void codesetOfTheFile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("localeCodeset");
        QTest::addColumn<QByteArray>("codeset");
        QTest::newRow("Chinese locale")
            << "300," << int(QLocale::Chinese) << QByteArray("UTF-8") << QByteArray("GBK");
        QTest::newRow("Chinese text, ASCII locale")
            << "门板,300," << int(QLocale::English) << QByteArray("ANSI_X3.4-1968") << QByteArray("GBK");
        QTest::newRow("Chinese text, UTF-8 locale")
            << "门板,300," << int(QLocale::English) << QByteArray("UTF-8") << QByteArray("UTF-8");
        QTest::newRow("German text, Latin-1 locale")
            << "Tür,300," << int(QLocale::German) << QByteArray("ISO-8859-1") << QByteArray("ISO-8859-1");
    }

    void codesetOfTheFile()
    {
        QFETCH(QString, text);
        QFETCH(int, language);
        QFETCH(QByteArray, localeCodeset);
        QFETCH(QByteArray, codeset);
        QCOMPARE(CsvCodeset(text, QLocale(QLocale::Language(language)), localeCodeset), codeset);
    }

    // Encoded returns bytes only when every character has a place in the codeset. The emoji has
    // none in GBK and ü has none in ASCII, so both return no value instead of a shortened result.
    void encodingNeverDropsACharacter()
    {
        QCOMPARE(Encoded(QStringLiteral("门板"), "GBK"),
                 std::optional<QByteArray>(QByteArray("\xc3\xc5\xb0\xe5")));
        QVERIFY(!Encoded(QStringLiteral("门板😀"), "GBK")); // no place in GBK: refused, not dropped
        QVERIFY(!Encoded(QStringLiteral("Tür"), "ANSI_X3.4-1968"));
    }
};

QTEST_MAIN(TestMergeTool)
#include "tst_mergetool.moc"
