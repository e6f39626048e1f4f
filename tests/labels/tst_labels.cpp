/*
 * Tests label drawing in printer dots. A TLabelPainter draws onto a TRecordingCanvas, and its
 * recorded "rect" and "text" operations are compared as strings. Whole labels are also rendered by
 * RenderLabelImage, or printed to PDF and rasterised by pdftoppm, then read back by a symbol
 * reader that also checks the quiet zones stay white. SymbolRun builds the one-element run those
 * scanner tests share. SomeParts supplies the data row whose values replace field names such as
 * 板件序号 and 备注1.
 */
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "JobMaking.h"
#include "RecordingCanvas.h"
#include "ScriptedDialogs.h"
#include "SymbolReading.h"
#include "TempAppDir.h"
#include "labels/Barcode.h"
#include "labels/LabelData.h"
#include "labels/LabelPainter.h"
#include "labels/print/LabelPages.h"
#include "platform/Places.h"

namespace {

// A label of 100 × 40 mm holding one symbol of a kind and `content` at (40, 20) design
// pixels (10.6 mm, 5.3 mm), the template's ratio `ratio`.
TLabelRun SymbolRun(int kind, const QString& content, const TLabelRows& rows, const QString& ratio = "1.0")
{
    TLabelRun run;
    run.parameters.spCol = QStringLiteral("100");
    run.parameters.spRow = QStringLiteral("40");
    run.parameters.tmbl = ratio;
    // Each element lists kind, left, top, right and bottom in design pixels, then content and font
    // size, so the symbol's box runs from (40, 20) to (140, 50).
    run.elements = {{QString::number(kind), "40", "20", "140", "50", content, "9"}};
    run.rows = rows;
    return run;
}

// Column 1 is the part number and column 6 the value 备注1 reads, as the decoded texts below show;
// columns 2 to 4 give the name and size a NameAndSizeField QR code carries.
const TLabelRows SomeParts{{"1", "12", "门板", "600.5", "400", "2", "ab-7", "", "", ""}};

} // namespace

class TestLabels : public QObject
{
    Q_OBJECT

private slots:
    // A module of a quarter millimetre times the ratio: 2.0 draws half-millimetre modules.
    void moduleFollowsTheRatio()
    {
        TRecordingCanvas canvas;
        TLabelPainter painter(canvas, SomeParts, 2.0, 600, 600);
        // 0.25 mm × 2.0 = 0.5 mm, and 0.5 × 600 / 25.4 = 11.8 dots, so a module is 12 dots; at
        // ratio 1.0 the same sum gives 5.9, hence 6.
        QCOMPARE(painter.Module(), 12);
        // 236 dots at 600 dpi matches 10 mm (10 × 600 / 25.4 = 236.2).
        QCOMPARE(painter.MmToPrinterY(BarcodeHeightMm), 236);
        painter.PrintLable(LabelKind::Barcode, 100, 50, 0, 0, 1, QStringLiteral("板件序号"), 9);
        const QStringList bars = canvas.Ops(QStringLiteral("rect"));
        // The rect reads left, top, right, bottom: 24 dots wide, two modules of 12, and 286 − 50 =
        // 236 dots tall.
        QCOMPARE(bars.first(), QStringLiteral("rect 100,50,124,286 solid #000000")); // a start's 2-module bar
        QCOMPARE(canvas.Ops(QStringLiteral("text")).last().section(QLatin1Char(' '), 2),
                 QStringLiteral("12"));
        QCOMPARE(TLabelPainter(canvas, SomeParts, 1.0, 600, 600).Module(), 6);
        // 0.25 × 0.25 mm at 96 dpi is about 0.24 dots, so the module is raised to one dot.
        QCOMPARE(TLabelPainter(canvas, SomeParts, 0.25, 96, 96).Module(), 1); // never thinner than a dot
    }

    void symbolsAScannerReads_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("decoded");
        const int bars = LabelKind::Barcode;
        QTest::newRow("digits") << bars << "20241213"
                                << "1.0"
                                << "Code128:20241213";
        QTest::newRow("upper case") << bars << "ABC-123"
                                    << "1.0"
                                    << "Code128:ABC-123";
        QTest::newRow("lower case, wide modules") << bars << "Door left"
                                                  << "2.0"
                                                  << "Code128:Door left";
        QTest::newRow("a field") << bars << "备注1"
                                 << "1.0"
                                 << "Code128:ab-7";
        QTest::newRow("part number field") << bars << "板件序号"
                                           << "1.0"
                                           << "Code128:12";
        QTest::newRow("an offcut's code") << bars << "Y12-3-1"
                                          << "1.0"
                                          << "Code128:Y12-3-1";
        QTest::newRow("QR: name and size") << int(LabelKind::QrCode) << NameAndSizeField << "1.0"
                                           << "QRCode:门板 600.5×400";
        QTest::newRow("QR: a field") << int(LabelKind::QrCode) << "备注1"
                                     << "2.0"
                                     << "QRCode:ab-7";
    }

    // Decoded by zxing-cpp from the label at 300 dpi, and from its PDF page rasterised at
    // 300 dpi; the quiet zone beside the symbol is white.
    void symbolsAScannerReads()
    {
        QFETCH(int, kind);
        QFETCH(QString, content);
        QFETCH(QString, ratio);
        QFETCH(QString, decoded);
        const TLabelRun run = SymbolRun(kind, content, SomeParts, ratio);
        const QImage label = RenderLabelImage(run, 0, 300);
        QCOMPARE(ReadTexts(label), QStringList{decoded});

        // the symbol's modules: the bars' band ends 10 mm below its top; a QR code is square
        const int top = static_cast<int>(20 / DefaultDesignPixelsPerMm * 300 / 25.4);
        // Ten modules beside bars, four beside a QR code: at ratio 1.0 a module is round(2.95) = 3
        // dots, giving 30 and 12 dots; at 2.0 it is 6 dots, giving 60 and 24.
        const int quiet = static_cast<int>(std::lround(0.25 * ratio.toDouble() * 300 / 25.4)) *
                          (kind == LabelKind::QrCode ? 4 : 10);
        // The band starts 2 dots below the top and spans 8 mm, about 94 dots, so it stays inside
        // the bars' height.
        QVERIFY(QuietZonesWhite(label, QRect(0, top + 2, label.width(), static_cast<int>(8 * 300 / 25.4)),
                                quiet));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
        {
            QPdfWriter writer(pdf);
            writer.setResolution(600);
            TLabelRun onItsPage = run;
            // The printer kind decides what LabelPage gives as page size and margins; the writer
            // is destroyed at the block's end, so the file is complete before pdftoppm reads it.
            onItsPage.printer = TLabelPrinterKind::Barcode;
            const TPrintPage page = LabelPage(onItsPage);
            writer.setPageSize(QPageSize(page.sizeMm, QPageSize::Millimeter));
            writer.setPageMargins(page.marginsMm);
            PrintLabels(writer, onItsPage);
        }
        // -singlefile writes the first page as page.png with no page number in its name; a
        // pdftoppm that cannot start or exits non-zero fails the test.
        QProcess raster;
        raster.start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                      QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
        QVERIFY(raster.waitForFinished(60000) && raster.exitCode() == 0);
        QCOMPARE(ReadTexts(QImage(dir.filePath(QStringLiteral("page.png")))), QStringList{decoded});
    }

    void chineseTextIsMarkedNotBarred()
    {
        TRecordingCanvas canvas;
        const TLabelRows rows{{"1", "1", "门板"}};
        // Code128 holds only ASCII, so a Chinese value gets the 不可编码 mark instead of bars, while
        // the value itself is still written below.
        TLabelPainter painter(canvas, rows, 2.0, 600, 600);
        painter.PrintLable(LabelKind::Barcode, 0, 0, 0, 0, 1, QStringLiteral("名称"), 9);
        QCOMPARE(canvas.Ops(QStringLiteral("rect")).size(), 1); // the frame, no bars
        QVERIFY(canvas.Ops(QStringLiteral("text")).contains(QStringLiteral("text 24,111 不可编码")));
        QVERIFY(canvas.Ops(QStringLiteral("text")).last().endsWith(QStringLiteral(" 门板")));
    }
};

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
