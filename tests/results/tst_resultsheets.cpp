/*
 * Tests the spreadsheets exported from a cutting result. CutParts tallies the pieces of the chosen
 * layouts, and CutPartsSheet, UncutPartsSheet and OffcutsSheet turn lists into worksheets.
 * SaveWorkbook writes each one as .xls and .xlsx, and ReadBackIndependently reads the file with
 * another reader, so rows are compared as a spreadsheet user would see them. FourLayouts and
 * FourLayoutParts supply four layouts and the ordered part rows that all tests share. The
 * per-layout texts LayoutPartRows, LayoutSawText and SchemeHeading are checked at the end.
 */
#include <QTemporaryDir>
#include <QTest>

#include "JobMaking.h"
#include "WorkbookReaders.h"
#include "results/PartTally.h"
#include "results/ResultSheets.h"
#include "results/SchemeSummary.h"
#include "results/UnitD2RectDisp.h"

namespace {

// The header every part sheet starts with. A sheet with nothing to list holds this header alone.
const QJsonArray CutPartsHeader{"序号", "名称", "长", "宽", "数量", "备注", "备注2", "备注3"};

// The row expected for part xh. The name is looked up in FourLayoutParts, indexed from 1. The
// first remark is "d1-" plus the number, the second is empty and the third is fixed. Sizes and
// count are numbers.
QJsonArray CutPartsRow(int xh, double length, double width, int count)
{
    return QJsonArray{xh,    FourLayoutParts()[xh - 1].Name1, length, width,
                      count, QStringLiteral("d1-%1").arg(xh), "",     "备注三"};
}

} // namespace

class TestResultSheets : public QObject
{
    Q_OBJECT

private slots:
    // chosen holds one flag per layout of FourLayouts, in order.
    void cutPartsOfChosenLayouts_data()
    {
        QTest::addColumn<QList<bool>>("chosen");
        QTest::addColumn<QJsonArray>("rows");
        // a part twice on a layout cut on 4 sheets and once on one cut on 1 sheet: 9 pieces
        QTest::newRow("first two") << QList<bool>{true, true, false, false}
                                   << QJsonArray{CutPartsHeader, CutPartsRow(1, 300, 200, 1),
                                                 CutPartsRow(3, 400.5, 300, 9)};
        QTest::newRow("last two, numbers ascending")
            << QList<bool>{false, false, true, true}
            << QJsonArray{CutPartsHeader, CutPartsRow(1, 300, 200, 1), CutPartsRow(2, 800, 450, 2)};
        // With every layout chosen, part 1 counts 2: one from the first pair of layouts and one
        // from the second. Parts 2 and 3 keep the counts their single halves give.
        QTest::newRow("all") << QList<bool>{true, true, true, true}
                             << QJsonArray{CutPartsHeader, CutPartsRow(1, 300, 200, 2),
                                           CutPartsRow(2, 800, 450, 2), CutPartsRow(3, 400.5, 300, 9)};
        // Choosing no layout still writes the header row.
        QTest::newRow("none: the header alone")
            << QList<bool>{false, false, false, false} << QJsonArray{CutPartsHeader};
    }

    void cutPartsOfChosenLayouts()
    {
        QFETCH(QList<bool>, chosen);
        QFETCH(QJsonArray, rows);
        QTemporaryDir dir;
        // Each expectation is checked in both formats, in the same temporary folder.
        for (const QString& name : {QStringLiteral("parts.xls"), QStringLiteral("parts.xlsx")}) {
            const QString path = dir.filePath(name);
            SaveWorkbook(CutPartsSheet(CutParts(FourLayouts(), chosen), FourLayoutParts()), path);
            const TReadBack back = ReadBackIndependently(path);
            QVERIFY2(back.ok, qPrintable(name));
            // The sheet name comes back with its square brackets turned to full-width ones.
            QCOMPARE(back.sheet, QStringLiteral("［Tarvek］报表"));
            QCOMPARE(back.rows, rows);
        }
    }

    void tallyKeepsTheFirstPlacement()
    {
        TD2RSchame schame = FourLayouts();
        // Part 3 is placed turned on the second layout, 300 × 400.5 instead of 400.5 × 300.
        schame[1].EleList[0].Length = 300; // the same part turned on the second layout
        schame[1].EleList[0].Width = 400.5;
        // Only the second layout is chosen, and the tally keeps the size as placed there. The name
        // still comes from the part itself.
        const TD2REleArr parts = CutParts(schame, {false, true, false, false});
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts[1].XH, 3);
        QCOMPARE(parts[1].Name1, QStringLiteral("门板"));
        QCOMPARE(parts[1].Length, 300.0);
        QCOMPARE(parts[1].Width, 400.5);

        // LayoutParts counts per sheet: the part placed twice on the first layout gives 2, not 2 ×
        // 4 sheets.
        const TD2REleArr perSheet = LayoutParts(FourLayouts()[0]);
        QCOMPARE(perSheet.size(), 1);
        QCOMPARE(perSheet[0].Count, 2);
    }

    void countsOfAForeignFileStopAtTheLargest()
    {
        TD2RSchame schame = FourLayouts();
        // At 2000000000 sheets, 2 pieces each would be 4,000,000,000, which is past int. The test
        // expects that count to stop at INT_MAX.
        schame[0].RawCount = 2000000000;
        const TD2REleArr parts = CutParts(schame, {true, true, false, false});
        QCOMPARE(parts.last().Count, std::numeric_limits<int>::max());
    }

    // Numbers as numbers, no internal key, sizes as ordered though placed turned.
    void offcutsAndUncutPartsAsASpreadsheetUserExpects()
    {
        TD2Rslt result;
        // The material key "17" must not reach the sheet, and 615.5 must be read back as a number,
        // not as text.
        result.BinSizeArr = {{QStringLiteral("17"), QStringLiteral("白玻"), 615.5, 1200, 2, {}}};
        result.NoCutArr = {{3, QStringLiteral("门板"), 400.5, 300, 4}};
        TD2RSchame turned = FourLayouts();
        std::swap(turned[2].EleList[0].Length, turned[2].EleList[0].Width); // 背板 placed 450 × 800
        QTemporaryDir dir;
        for (const QString& name : {QStringLiteral("lists.xls"), QStringLiteral("lists.xlsx")}) {
            const QString path = dir.filePath(name);
            SaveWorkbook(OffcutsSheet(result.BinSizeArr), path);
            TReadBack back = ReadBackIndependently(path);
            QVERIFY(back.ok);
            QCOMPARE(back.rows, (QJsonArray{QJsonArray{"原材名称", "长", "宽", "数量"},
                                            QJsonArray{"白玻", 615.5, 1200, 2}}));
            SaveWorkbook(UncutPartsSheet(result.NoCutArr, FourLayoutParts()), path);
            back = ReadBackIndependently(path);
            QCOMPARE(back.rows, (QJsonArray{CutPartsHeader, CutPartsRow(3, 400.5, 300, 4)}));
            SaveWorkbook(UncutPartsSheet({}, FourLayoutParts()), path); // nothing left uncut
            QCOMPARE(ReadBackIndependently(path).rows, QJsonArray{CutPartsHeader});
            // With only the third layout, placed turned, the part is still written as ordered, 800
            // × 450.
            SaveWorkbook(CutPartsSheet(CutParts(turned, {false, false, true, false}), FourLayoutParts()),
                         path);
            QCOMPARE(ReadBackIndependently(path).rows,
                     (QJsonArray{CutPartsHeader, CutPartsRow(2, 800, 450, 2)}));
        }
    }

    void layoutDetails()
    {
        // The second layout places parts 1 and 3 once on a single sheet. SizeText formats 400.5 in
        // the current locale, so the expected cell is built with it.
        const TD2RGene layout = FourLayouts()[1];
        QCOMPARE(LayoutPartRows(layout),
                 (QList<QStringList>{{"序号", "名称", "尺寸", "每张件数", "张数"},
                                     {"1", "侧板", "300×200", "1", "1"},
                                     {"3", "门板", SizeText(400.5) + QStringLiteral("×300"), "1", "1"}}));
        TD2RPrm prm;
        // With blade width 0 the expected figures are plain multiples: 3 cuts and 1600 mm a sheet,
        // times 4 sheets, give 12 cuts and 6400 mm.
        prm.BladeWidth = 0;
        QCOMPARE(LayoutSawText(FourLayouts()[0], prm),
                 QStringLiteral("锯切：3 刀/张，锯切长度：1600 mm/张；4 张共 12 刀，6400 mm"));
        // The heading uses the file's base name, without folder or extension. With no file it is
        // the bare heading.
        QCOMPARE(SchemeHeading(QStringLiteral("/jobs/厨柜 A.FTC")), QStringLiteral("切割方案：厨柜 A"));
        QCOMPARE(SchemeHeading(QString()), QStringLiteral("切割方案"));
    }
};

QTEST_GUILESS_MAIN(TestResultSheets)
#include "tst_resultsheets.moc"
