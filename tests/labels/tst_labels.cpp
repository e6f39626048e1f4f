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
#include "TempAppDir.h"
#include "labels/Code128.h"
#include "labels/LabelPainter.h"
#include "labels/print/LabelPages.h"
#include "platform/Places.h"

namespace {

// What zbarimg reads from an image: "CODE-128:text" lines; empty when nothing.
QStringList Decoded(const QString& image)
{
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), image});
    if (!zbar.waitForFinished(60000))
        return {};
    return QString::fromUtf8(zbar.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A label of 100 × 40 mm holding one barcode of `content` at (10, 10) design pixels.
TLabelRun BarcodeRun(const QString& content, const TLabelRows& rows)
{
    TLabelRun run;
    run.parameters.spCol = QStringLiteral("100");
    run.parameters.spRow = QStringLiteral("40");
    run.parameters.tmbl = QStringLiteral("2.0");
    run.elements = {{"5", "10", "10", "110", "40", content, "9"}};
    run.rows = rows;
    return run;
}

const TLabelRows SomeParts{{"1", "12", "门板", "600.5", "400", "2", "ab-7", "", "", ""}};

} // namespace

class TestLabels : public QObject
{
    Q_OBJECT

private slots:
    void code128Symbols_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("values");
        // start A 103, data, check, stop 106
        QTest::newRow("digits") << "12" << QList<int>{103, 17, 18, (103 + 17 + 2 * 18) % 103, 106};
        QTest::newRow("upper case") << "AB" << QList<int>{103, 33, 34, (103 + 33 + 68) % 103, 106};
        QTest::newRow("lower case starts in B")
            << "ab" << QList<int>{104, 65, 66, (104 + 65 + 132) % 103, 106};
        QTest::newRow("switch to B") << "Ab"
                                     << QList<int>{103, 33, 100, 66, (103 + 33 + 200 + 3 * 66) % 103, 106};
        QTest::newRow("empty") << "" << QList<int>{103, 0, 106};
        const QString longest(Code128::MaxTextLength, QLatin1Char('~')); // value 94 in set B
        QList<int> values{104};
        qint64 sum = 104;
        for (int i = 1; i <= longest.size(); ++i) {
            values << 94;
            sum += qint64(i) * 94;
        }
        QTest::newRow("longest") << longest << (values << int(sum % 103) << 106);
    }

    void code128Symbols()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, values);
        QCOMPARE(Code128::SymbolValues(text), std::optional<QList<int>>(values));
        // every character 11 modules, the stop 13
        const QList<int> modules = Code128::Modules(values);
        QCOMPARE(std::accumulate(modules.begin(), modules.end(), 0), 11 * int(values.size() - 1) + 13);
        QVERIFY(!Code128::SymbolValues(QStringLiteral("门板")));
        QVERIFY(!Code128::SymbolValues(QString(Code128::MaxTextLength + 1, QLatin1Char('1'))));
        QVERIFY(!Code128::SymbolValues(QString(5000, QLatin1Char('~')))); // once past the checksum's int
    }

    void elementWidths()
    {
        // at 600 dpi the module is 12 pixels: w = 24, three modules 36, four 48
        QCOMPARE(Code128::ElementWidths({1, 2, 3, 4}, 12, 2.0), (QList<int>{12, 24, 36, 48}));
        QCOMPARE(Code128::ElementWidths({1, 2, 3, 4}, 2, 1.5), (QList<int>{2, 3, 4, 6}));
        TRecordingCanvas canvas;
        TLabelPainter painter(canvas, SomeParts, 2.0, 600, 600);
        QCOMPARE(painter.MmToPrinterX(0.5), 12);
        QCOMPARE(painter.MmToPrinterY(10), 236);
        painter.PrintLable(5, 100, 50, 0, 0, 1, QStringLiteral("板件序号"), 9);
        const QStringList bars = canvas.Ops(QStringLiteral("rect"));
        QCOMPARE(bars.first(),
                 QStringLiteral("rect 100,50,124,286 solid #000000")); // start A: a 2-module bar
        QCOMPARE(canvas.Ops(QStringLiteral("text")).last().section(QLatin1Char(' '), 2),
                 QStringLiteral("12"));
    }

    void barcodesAScannerReads_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("digits") << "20241213"
                                << "20241213";
        QTest::newRow("upper case") << "ABC-123"
                                    << "ABC-123";
        QTest::newRow("lower case") << "Door left"
                                    << "Door left";
        QTest::newRow("a field") << "备注1"
                                 << "ab-7";
        QTest::newRow("part number field") << "板件序号"
                                           << "12";
    }

    void barcodesAScannerReads()
    {
        QFETCH(QString, content);
        QFETCH(QString, decoded);
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("label.png"));
        QVERIFY(RenderLabelImage(BarcodeRun(content, SomeParts), 0, 600).save(png));
        QCOMPARE(Decoded(png), QStringList{QStringLiteral("CODE-128:") + decoded});

        // the same from a PDF page rasterised at 600 dpi
        const QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
        {
            QPdfWriter writer(pdf);
            writer.setResolution(600);
            TLabelRun run = BarcodeRun(content, SomeParts);
            run.printer = TLabelPrinterKind::Barcode;
            const TPrintPage page = LabelPage(run);
            writer.setPageSize(QPageSize(page.sizeMm, QPageSize::Millimeter));
            writer.setPageMargins(page.marginsMm);
            PrintLabels(writer, run);
        }
        QProcess raster;
        raster.start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-png"),
                      QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
        QVERIFY(raster.waitForFinished(60000) && raster.exitCode() == 0);
        QCOMPARE(Decoded(dir.filePath(QStringLiteral("page.png"))),
                 QStringList{QStringLiteral("CODE-128:") + decoded});
    }

    void chineseTextIsMarkedNotBarred()
    {
        TRecordingCanvas canvas;
        const TLabelRows rows{{"1", "1", "门板"}};
        TLabelPainter painter(canvas, rows, 2.0, 600, 600);
        painter.PrintLable(5, 0, 0, 0, 0, 1, QStringLiteral("名称"), 9);
        QCOMPARE(canvas.Ops(QStringLiteral("rect")).size(), 1); // the frame, no bars
        QVERIFY(canvas.Ops(QStringLiteral("text")).contains(QStringLiteral("text 24,111 不可编码")));
        QVERIFY(canvas.Ops(QStringLiteral("text")).last().endsWith(QStringLiteral(" 门板")));
    }
};

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
