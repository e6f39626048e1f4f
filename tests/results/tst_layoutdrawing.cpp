/*
 * Tests how a cutting layout is drawn. Most tests call TD2Result::DrawPBT on a fixed 2440 × 1830
 * sheet and its summary, drawing onto a TRecordingCanvas. That canvas logs each call as a text op
 * ("pen 1", "text x,y …", "rect l,t,r,b brush colour"), and the tests compare those ops with
 * coordinates worked out by hand. Gene, Summary, Switches and Draw build the shared input, so all
 * hand-worked numbers follow from Dpi and Dv. Other tests run TD2Rect on generated parts and check
 * only geometric rules: texts inside their parts and apart from one another, and cut numbers clear
 * of labels. The last few paint real pixels through TQtCanvas, ThumbnailImage and
 * RenderLayoutImage.
 */
#include <cmath>

#include <QDir>
#include <QTest>

#include "JobMaking.h"
#include "RecordingCanvas.h"
#include "optimizer/D2RectThread.h"
#include "results/UnitD2RectDisp.h"
#include "results/gui/LayoutPages.h"
#include "results/gui/QtCanvas.h"

namespace {

// dpi 3, margins of 1 mm: x0 = 3, the title at y = 3; dv 4 mm per pixel.
constexpr int Dpi = 3;
constexpr double Dv = 4;

// The last four numbers of each TRectEle are px, py, length and width in millimetres. The drawn
// part 5,43,305,68 is 3 + 10 / 4, 41 + 10 / 4, plus 1200 / 4 and 100 / 4. The three strings after
// a name are its notes.
TD2RGene Gene()
{
    TD2RGene g;
    g.RawLength = 2440;
    g.RawWidth = 1830;
    g.RawCount = 3;
    // The title's 86.5% utilisation is this area over the sheet's 2440 × 1830.
    g.EleArea = 0.865 * 2440 * 1830;
    g.EleList = {TRectEle{0, 5, QStringLiteral("侧板"), {}, {}, {}, 10, 10, 1200, 100},     // long and low
                 TRectEle{1, 3, QStringLiteral("门板甲"), {}, {}, {}, 1300, 10, 100, 1200}, // narrow and tall
                 TRectEle{1, 3, QStringLiteral("门板"), QStringLiteral("n1"), QString(), QStringLiteral("n3"),
                          1500, 500, 600, 400}};
    // The first offcut is all zero and must be skipped. The 500 × 300 one sits at the minimum's
    // length and is hatched without sizes. The 2000 × 330 one gets both.
    g.RectArr = {TRectR{0, 0, 0, 0}, TRectR{1900, 0, 500, 300}, TRectR{0, 1500, 2000, 330}};
    return g;
}

// One list per gene index: number, name, length, width and count. The summary line prints them as
// 600×400×2 and 1200×100×1.
TD2Rslt Summary()
{
    TD2Rslt r;
    r.EleCutArr = {{{3, QStringLiteral("门板"), 600, 400, 2}, {5, QStringLiteral("侧板"), 1200, 100, 1}}};
    return r;
}

// The three note flags stay off, so only number, name, size and offcut display vary between tests.
TShowSet Switches(int xh, int name, int size, int bin)
{
    TShowSet s;
    s.ShowXH = xh;
    s.ShowName = name;
    s.ShowDemo1 = s.ShowDemo2 = s.ShowDemo3 = 0;
    s.ShowSize = size;
    s.ShowBin = bin;
    return s;
}

// The 500 and 100 are the minimum offcut sizes. n7, n8 and n9 pick number, name and size for each
// summary item. The 11 is the font size. The return is the sheet's bottom pixel row.
int Draw(TRecordingCanvas& canvas, const TShowSet& show, bool n7 = false, bool n8 = false, bool n9 = true,
         int pbID = 0)
{
    return TD2Result().DrawPBT(pbID, 1, 1, Dpi, Gene(), canvas, Summary(), Dv, 500, 100, show, n7, n8, n9,
                               11);
}

} // namespace

class TestLayoutDrawing : public QObject
{
    Q_OBJECT

private slots:
    void titleSummaryAndSheet()
    {
        TRecordingCanvas canvas;
        const int bottom = Draw(canvas, Switches(1, 1, 1, 1));
        // Pen width and font come before any drawing, so every later text and outline uses them.
        QCOMPARE(canvas.ops.mid(0, 2), (QStringList{"pen 1", "font 11"}));
        const QStringList texts = canvas.Ops(QStringLiteral("text"));
        QCOMPARE(texts[0],
                 QStringLiteral("text 3,3 图[1] 原材尺寸：2440×1830   切割张数：3   利用率：86.5%"));
        QCOMPARE(texts[1], QStringLiteral("text 3,22 切割尺寸：600×400×2  1200×100×1  "));
        // Each text line is 19 pixels (title at 3, summary at 22), so the sheet starts at 41. Its
        // right edge is 3 + 610 = 613 and its bottom 41 + 457 = 498.
        const QStringList rects = canvas.Ops(QStringLiteral("rect"));
        QCOMPARE(rects[0], QStringLiteral("rect 3,41,613,498 solid #ffffff")); // 2440 / 4, 1830 / 4 truncated
        QCOMPARE(bottom, 498);
    }

    void summaryItems_data()
    {
        QTest::addColumn<bool>("n7");
        QTest::addColumn<bool>("n8");
        QTest::addColumn<bool>("n9");
        QTest::addColumn<QString>("line");
        // Number and name join with "-", and so does the size. Each item ends with two spaces.
        QTest::newRow("all") << true << true << true << "切割尺寸：3-门板-600×400×2  5-侧板-1200×100×1  ";
        QTest::newRow("numbers and names") << true << true << false << "切割尺寸：3-门板  5-侧板  ";
        QTest::newRow("names") << false << true << false << "切割尺寸：门板  侧板  ";
    }

    void summaryItems()
    {
        QFETCH(bool, n7);
        QFETCH(bool, n8);
        QFETCH(bool, n9);
        QFETCH(QString, line);
        TRecordingCanvas canvas;
        Draw(canvas, Switches(1, 1, 1, 1), n7, n8, n9, 0);
        QCOMPARE(canvas.Ops(QStringLiteral("text"))[1], QStringLiteral("text 3,22 ") + line);
    }

    void summaryWrapsBeforeAnItem()
    {
        // 150 pixels: "切割尺寸：" and the first item fit (3 + 40 + 88), the second does not
        TRecordingCanvas canvas(150, 1000);
        const int bottom = Draw(canvas, Switches(1, 1, 1, 1));
        const QStringList texts = canvas.Ops(QStringLiteral("text"));
        QCOMPARE(texts[1], QStringLiteral("text 3,22 切割尺寸：600×400×2  "));
        QCOMPARE(texts[2], QStringLiteral("text 3,41 1200×100×1  "));
        QCOMPARE(canvas.Ops(QStringLiteral("rect"))[0], QStringLiteral("rect 3,60,613,517 solid #ffffff"));
        QCOMPARE(bottom, 517);
    }

    void everythingOff()
    {
        TRecordingCanvas canvas;
        // No number, name or size leaves the summary line empty, so the sheet moves up to y 22 and
        // ends at 22 + 457 = 479.
        const int bottom = Draw(canvas, Switches(0, 0, 0, 0), false, false, false);
        const QStringList texts = canvas.Ops(QStringLiteral("text"));
        QCOMPARE(texts.size(), 1); // the title: empty labels draw nothing
        QVERIFY(texts[0].startsWith(QStringLiteral("text 3,3 图[1]")));
        QCOMPARE(canvas.Ops(QStringLiteral("rect"))[0], QStringLiteral("rect 3,22,613,479 solid #ffffff"));
        QCOMPARE(canvas.Ops(QStringLiteral("rect")).size(), 4); // sheet and parts, no offcut
        QCOMPARE(bottom, 479);
    }

    void partsAndLabels()
    {
        TRecordingCanvas canvas;
        Draw(canvas, Switches(1, 1, 1, 0));
        // Rect ops hold left, top, right and bottom. Right and bottom are left plus the truncated
        // pixel length, e.g. the tall part is 1300 / 4 + 3 = 328 to 328 + 25 = 353.
        const QStringList rects = canvas.Ops(QStringLiteral("rect"));
        // the first part takes the caller's brush, every later one is an outline
        QCOMPARE(rects.mid(1),
                 (QStringList{"rect 5,43,305,68 solid #ffffff", "rect 328,43,353,343 clear #ffffff",
                              "rect 378,166,528,266 clear #ffffff"}));
        // The first two texts are title and summary. Positions assume 8 pixels a character, as the
        // wrap test's 40 for five characters shows. A centred size in the roomy part sits at 378 +
        // (150 − 24) / 2 = 441.
        const QStringList texts = canvas.Ops(QStringLiteral("text")).mid(2);
        QCOMPARE(texts, (QStringList{// long part: sizes, then the label against the right edge (25 / 13 < 3)
                                     "text 139,44 1200", "text 6,49 100", "text 272,49 5-侧板",
                                     // tall part, 25 pixels wide: neither its sizes (24 and 32 wide)
                                     // nor its label (40) fit beside its lines; its number does,
                                     // against the bottom edge
                                     "text 336,329 3",
                                     // roomy part: centred
                                     "text 441,167 600", "text 379,209 400", "text 437,209 3-门板"}));
    }

    void notesJoinTheLabel()
    {
        TRecordingCanvas canvas;
        TShowSet show = Switches(0, 1, 0, 0);
        show.ShowDemo1 = 1;
        show.ShowDemo2 = 1;
        show.ShowDemo3 = 1;
        // With names and all notes on, the label is the name and each note joined by "-". The part
        // with an empty second note shows only n1 and n3.
        Draw(canvas, show);
        QCOMPARE(canvas.Ops(QStringLiteral("text")).last(),
                 QStringLiteral("text 421,209 门板-n1-n3")); // no empty note
    }

    void smallPartsNeverHaveTextsOverOrAgainstOneAnother_data()
    {
        QTest::addColumn<double>("dv");
        QTest::newRow("roomy") << 2.0;
        QTest::newRow("small") << 6.0;
        QTest::newRow("tiny") << 12.0;
    }

    void smallPartsNeverHaveTextsOverOrAgainstOneAnother()
    {
        // Larger dv shrinks the same parts on screen. At 12 the parts may be too small for any
        // text.
        QFETCH(double, dv);
        TD2REleArr parts;
        for (int i = 0; i < 6; ++i)
            parts << Part(120 + 40 * i, 60 + 25 * i, 8, 1, i + 1,
                          i % 2 ? QStringLiteral("很长的零件名称") : QString());
        TD2Rect optimizer({Sheet(2440, 1220, 5)}, parts, TD2RPrm(), 3);
        optimizer.Execute();
        const TD2RGene& gene = optimizer.BestSchame.first();
        TRecordingCanvas canvas(2000, 2000);
        // The first three arguments are 0 and the dpi is 1, so sheet coordinates start near the
        // canvas corner. Numbers, names and sizes are left out of the summary.
        TD2Result().DrawPBT(0, 0, 0, 1, gene, canvas,
                            TD2Result().GetResult(optimizer.BestSchame, TD2RPrm(), parts), dv, 100, 100,
                            Switches(1, 1, 1, 0), false, false, false, 9);
        QList<QRect> boxes;
        // Every rect after the sheet becomes a QRect. Its right and bottom in the op are
        // exclusive, hence the − 1.
        for (const QString& op : canvas.Ops(QStringLiteral("rect")).mid(1)) {
            const QStringList c = op.section(QLatin1Char(' '), 1, 1).split(QLatin1Char(','));
            boxes << QRect(QPoint(c[0].toInt(), c[1].toInt()), QPoint(c[2].toInt() - 1, c[3].toInt() - 1));
        }
        QList<QRect> cells;
        for (const QString& op : canvas.Ops(QStringLiteral("text")).mid(1)) { // after the title
            const QStringList at = op.section(QLatin1Char(' '), 1, 1).split(QLatin1Char(','));
            const QString text = op.section(QLatin1Char(' '), 2);
            QVERIFY2(!text.endsWith(QLatin1Char('-')), qPrintable(op)); // a part without a name: its number
            // A text's cell is estimated from the canvas's fixed character width and text height,
            // so text fit is checked as the drawing code measures it.
            const QRect cell(at[0].toInt(), at[1].toInt(), canvas.charWidth * int(text.size()),
                             canvas.textHeight);
            QVERIFY2(
                std::any_of(boxes.begin(), boxes.end(), [&](const QRect& b) { return b.contains(cell); }),
                qPrintable(op + QStringLiteral(": outside its part")));
            for (const QRect& other : cells) // with a gap, so two texts never read as one
                QVERIFY2(!other.adjusted(-2, 0, 2, 0).intersects(cell),
                         qPrintable(op + QStringLiteral(": over or against another text")));
            cells << cell;
        }
        // Empty is allowed only for the tiny row. At dv 2 and 6 some text must be drawn, or the
        // test would pass with nothing on the sheet.
        QVERIFY(!cells.isEmpty() || dv > 6); // roomy parts have their texts
    }

    void cutNumbersKeepClearOfTheLabels_data()
    {
        QTest::addColumn<double>("dv");
        QTest::newRow("numbers move along their cuts") << 3.0;
        QTest::newRow("cramped: the labels give way") << 7.0;
    }

    void cutNumbersKeepClearOfTheLabels()
    {
        QFETCH(double, dv);
        TD2REleArr parts;
        for (int i = 0; i < 6; ++i)
            parts << Part(300 + 40 * i, 200 + 25 * i, 4, 1, i + 31, QStringLiteral("件%1").arg(i + 31));
        TD2Rect optimizer({Sheet(2440, 1220, 5)}, parts, TD2RPrm(), 3);
        optimizer.Execute();
        TLayoutStyle style;
        style.showSet = Switches(1, 1, 0, 0);
        style.showPlan = true;
        TRecordingCanvas canvas(2000, 2000);
        DrawLayout(canvas, 0, 0, 0, 1, optimizer.BestSchame.first(),
                   TD2Result().GetResult(optimizer.BestSchame, TD2RPrm(), parts), dv, style);
        // The plan is drawn after the labels and starts with the red pen. Every text op before it
        // is a label and every rect op after it is a cut-number box.
        const qsizetype plan = canvas.ops.indexOf(QStringLiteral("pencolor #dc0000"));
        QVERIFY(plan > 0);
        const auto cellOf = [&](const QString& op) {
            const QStringList at = op.section(QLatin1Char(' '), 1, 1).split(QLatin1Char(','));
            return QRect(at[0].toInt(), at[1].toInt(),
                         canvas.charWidth * int(op.section(QLatin1Char(' '), 2).size()), canvas.textHeight);
        };
        QList<QRect> labels;
        for (const QString& op : canvas.ops.mid(0, plan)) {
            if (op.startsWith(QStringLiteral("text ")))
                labels << cellOf(op);
        }
        QVERIFY(!labels.isEmpty());
        int numbers = 0;
        for (const QString& op : canvas.ops.mid(plan)) {
            if (!op.startsWith(QStringLiteral("rect ")))
                continue;
            const QStringList c = op.section(QLatin1Char(' '), 1, 1).split(QLatin1Char(','));
            // Same exclusive-edge conversion as the part boxes above.
            const QRect box(QPoint(c[0].toInt(), c[1].toInt()), QPoint(c[2].toInt() - 1, c[3].toInt() - 1));
            for (const QRect& label : labels)
                QVERIFY2(!label.intersects(box), qPrintable(op));
            ++numbers;
        }
        // More than five boxes, so the labels cannot pass by pushing the numbers out altogether.
        QVERIFY(numbers > 5);
    }

    void offcuts()
    {
        TRecordingCanvas canvas;
        Draw(canvas, Switches(0, 0, 0, 1));
        // The first four rects are the sheet and three parts. The 500 × 300 offcut is 1900 / 4 + 3
        // = 478 to 478 + 125 = 603. The 2000 × 330 one ends at 416 + 82 = 498.
        const QStringList rects = canvas.Ops(QStringLiteral("rect")).mid(4);
        // the emptied entry is skipped; 500 × 300 against a minimum of 500 × 100 is hatched only
        QCOMPARE(rects,
                 (QStringList{"rect 478,41,603,116 hatch #008000", "rect 3,416,503,498 hatch #008000"}));
        const QStringList texts = canvas.Ops(QStringLiteral("text"));
        QCOMPARE(texts.mid(texts.size() - 2), (QStringList{"text 237,417 2000", "text 4,450 330"}));
        const qsizetype hatched = canvas.ops.indexOf(QStringLiteral("rect 478,41,603,116 hatch #008000"));
        // The op right after the hatched small offcut is not a text, so its sizes are not printed.
        QVERIFY(!canvas.ops.mid(hatched + 1, 1).first().startsWith(QStringLiteral("text")));
    }

    void laterGeneTitle()
    {
        TRecordingCanvas canvas;
        TD2Rslt summary = Summary();
        // Two empty entries in front make the list for gene index 2 the same two items.
        summary.EleCutArr.prepend({});
        summary.EleCutArr.prepend({});
        TD2Result().DrawPBT(2, 2, 3, 4, Gene(), canvas, summary, Dv, 0, 0, Switches(1, 1, 1, 1), false, false,
                            true, 9);
        const QStringList texts = canvas.Ops(QStringLiteral("text"));
        // Gene index 2 is titled 图[3]. Dpi 4 moves the title to 8,12 and the summary down to 33.
        QVERIFY(texts[0].startsWith(QStringLiteral("text 8,12 图[3] ")));
        QCOMPARE(texts[1], QStringLiteral("text 8,33 切割尺寸：600×400×2  1200×100×1  "));
    }

    void canvasRectangleCoversItsPixels()
    {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The canvas leaves its scope before the image is read, so all its painting is over by
            // then.
            TQtCanvas canvas(&image);
            canvas.SetBrushColor(TColor{255, 0, 0});
            canvas.Rectangle(2, 3, 8, 10);
            canvas.SetBrushStyle(TCanvas::BrushStyle::Clear);
            canvas.Rectangle(12, 12, 18, 18);
        }
        // The black outline covers left and top. Right and bottom stay exclusive: 7,9 is outline
        // and 8,10 is still white.
        QCOMPARE(image.pixelColor(2, 3), QColor(Qt::black));
        QCOMPARE(image.pixelColor(7, 9), QColor(Qt::black));
        QCOMPARE(image.pixelColor(8, 10), QColor(Qt::white));
        QCOMPARE(image.pixelColor(4, 5), QColor(Qt::red));
        // With the clear brush the inside keeps the white fill. Only the outline at 17,17 is
        // drawn.
        QCOMPARE(image.pixelColor(14, 14), QColor(Qt::white));
        QCOMPARE(image.pixelColor(17, 17), QColor(Qt::black));
    }

    void sheetsThatCannotBeDrawn_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("width");
        QTest::newRow("zero length") << 0.0 << 1220.0;
        QTest::newRow("negative width") << 2440.0 << -5.0;
        QTest::newRow("a thread") << 1e9 << 1.0;
        QTest::newRow("not a number") << std::nan("") << 1220.0;
    }

    // Every row is a sheet no scale can fit: zero, negative, a 1e9 × 1 sliver, or NaN.
    void sheetsThatCannotBeDrawn()
    {
        // a scheme from a foreign file may hold anything: white pictures, no crash
        QFETCH(double, length);
        QFETCH(double, width);
        TD2RGene gene = Gene();
        gene.RawLength = length;
        gene.RawWidth = width;
        const QImage thumbnail = ThumbnailImage(gene);
        // The thumbnail stays 128 × 128 and starts white, and the large render keeps its requested
        // width.
        QCOMPARE(thumbnail.size(), QSize(128, 128));
        QCOMPARE(thumbnail.pixelColor(0, 0), QColor(Qt::white));
        const QImage large = RenderLayoutImage(0, {gene}, Summary(), TLayoutStyle(), 500, 10);
        QCOMPARE(large.width(), 500);
    }

    void rendersARealScheme()
    {
        const TD2RRawArr raws{Sheet(2440, 1220, 10)};
        const TD2REleArr parts = Numbered(TD2REleArr{Part(800, 400, 6, 1, 1, QStringLiteral("门板")),
                                                     Part(600, 300, 8, 0, 2, QStringLiteral("侧板"))});
        TD2RPrm prm;
        prm.Edg = TEdge{10, 10, 10, 10};
        prm.BladeWidth = 4;
        TD2Rect optimizer(raws, parts, prm, 8);
        optimizer.Execute();
        const TD2Rslt result = TD2Result().GetResult(optimizer.BestSchame, prm, parts);
        const QImage image = RenderLayoutImage(0, optimizer.BestSchame, result, TLayoutStyle(), 800, 10);
        QCOMPARE(image.width(), 800);
        // the sheet (1220 / (2440 / 790) = 395 pixels) below two text lines, the trim and 10 pixels
        QVERIFY2(image.height() > 395 + 20 && image.height() < 395 + 120,
                 qPrintable(QString::number(image.height())));
        int dark = 0;
        int green = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Lightness under 100 counts outlines and text. Green is compared exactly with the
                // #008000 hatch colour.
                dark += c.lightness() < 100;
                green += c == QColor(0, 128, 0);
            }
        }
        QVERIFY2(dark > 3000, qPrintable(QString::number(dark))); // outlines and text
        QVERIFY(green > 0);                                       // hatched offcuts
        // The PNG is left in the temporary folder so the picture can be looked at by hand.
        QVERIFY(image.save(QDir::temp().filePath(QStringLiteral("trvkcut-layout-test.png"))));
    }
};

QTEST_MAIN(TestLayoutDrawing)
#include "tst_layoutdrawing.moc"
