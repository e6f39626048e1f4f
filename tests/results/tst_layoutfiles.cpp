/*
 * Tests the layout exports by reading each file back with an independent reader. LayoutDxf output
 * goes through ReadDxf into JSON entities, checked as rectangles, cut lines and part texts.
 * LayoutSvg output is parsed with QXmlStreamReader for its size, rectangles, texts, fonts and red
 * number boxes. PrintLayouts output is extracted to text per page by PdfPages to check table
 * captions and rows. ExpectedRects and CuttingPlan supply what the DXF and SVG must contain,
 * compared as "x,y w×h" strings in sheet coordinates.
 */
#include <QPdfWriter>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "DrawingReaders.h"
#include "JobMaking.h"
#include "PdfText.h"
#include "results/CuttingPlan.h"
#include "results/LayoutDxf.h"
#include "results/gui/LayoutSvg.h"
#include "results/gui/SchemePages.h"

namespace {

// A trimmed 2440 × 1220 sheet, kerf 4: a strip of three parts (one turned, one of a
// fractional size) and an offcut beside them.
TD2RGene TrimmedSheet()
{
    // Part 2 starts at 614 = 10 + 600 + 4 kerf, and part 3 at y 414 = 10 + 400 + 4.
    TD2RGene g;
    g.RawLength = 2440;
    g.RawWidth = 1220;
    g.RawCount = 3;
    g.EleList = {Placed(1, QStringLiteral("门板"), 10, 10, 600, 400),
                 Placed(2, QStringLiteral("侧板"), 614, 10, 615.5, 400),
                 Placed(3, QStringLiteral("背板"), 10, 414, 300, 796)};
    // The first offcut starts at 614 + 615.5 + 4 = 1233.5 and runs to the right trim: 2430 −
    // 1233.5 = 1196.5. The second starts at 10 + 300 + 4 = 314 and is 2430 − 314 = 2116 long and
    // 1210 − 414 = 796 high.
    g.RectArr = {TRectR{1233.5, 10, 1196.5, 400}, TRectR{314, 414, 2116, 796}};
    return g;
}

TD2RPrm TrimsAndKerf()
{
    TD2RPrm prm;
    prm.BladeWidth = 4;
    prm.Edg = TEdge{10, 10, 10, 10};
    return prm;
}

QString Key(const QRectF& r)
{
    // Both readers' numbers go through the same formatting, so equal rectangles become equal
    // strings; 615.5 keeps its fraction.
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Every rectangle the drawing should hold, in sheet coordinates (y downwards).
QStringList ExpectedRects(const TD2RGene& g, const TD2RPrm& prm, QStringList* parts = nullptr)
{
    // The sheet comes first. The trimmed inner area is added only when some trim is positive: 10
    // each gives 10,10 2420×1200. Then each part and each offcut.
    QStringList all{Key(QRectF(0, 0, g.RawLength, g.RawWidth))};
    const TEdge& e = prm.Edg;
    if (e.Top > 0 || e.Bottom > 0 || e.Left > 0 || e.Right > 0)
        all << Key(QRectF(e.Left, e.Top, g.RawLength - e.Left - e.Right, g.RawWidth - e.Top - e.Bottom));
    for (const TRectEle& p : g.EleList) {
        all << Key(QRectF(p.px, p.py, p.Length, p.Width));
        if (parts)
            *parts << all.last();
    }
    for (const TRectR& r : g.RectArr)
        all << Key(QRectF(r.px, r.py, r.Length, r.Width));
    // Sorted, so the test does not depend on the order in which a writer emits its shapes.
    all.sort();
    if (parts)
        parts->sort();
    return all;
}

} // namespace

// Needed for QTest::addColumn and QFETCH to carry these types.
Q_DECLARE_METATYPE(TD2RGene)
Q_DECLARE_METATYPE(TD2RPrm)

class TestLayoutFiles : public QObject
{
    Q_OBJECT

private slots:
    void dxfReadBack_data()
    {
        Layouts();
        // small parts: the number alone where the size does not fit, nothing on a crumb
        TD2RGene small;
        small.RawLength = 200;
        small.RawWidth = 100;
        small.RawCount = 1;
        // A 100 × 50 part, a 6 × 20 one at x 100, and a 1.5 square at x 106.
        small.EleList = {Placed(1, QString(), 0, 0, 100, 50), Placed(2, QString(), 100, 0, 6, 20),
                         Placed(3, QString(), 106, 0, 1.5, 1.5)};
        QTest::newRow("small parts") << small << TD2RPrm() << QStringList{"#1 100x50", "#2"};
    }
    // Only the two shared rows. The small-parts row and the texts column serve the DXF test.
    void svgReadBack_data() { Layouts(); }

    // Read back by ezdxf: every part, offcut, the sheet and the trims a closed polyline at
    // its place (y upwards from the sheet's bottom edge), every cut of the plan a line.
    void dxfReadBack()
    {
        QFETCH(TD2RGene, gene);
        QFETCH(TD2RPrm, prm);
        // The temporary folder and the file are removed when the test ends.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("layout.dxf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(LayoutDxf(gene, prm));
        file.close();
        const QJsonArray entities = ReadDxf(path);
        QVERIFY(!entities.isEmpty());

        QMap<QString, QStringList> rectsByLayer;
        QStringList lines;
        QStringList drawnTexts;
        for (const QJsonValue& value : entities) {
            const QJsonObject e = value.toObject();
            const QString layer = e[QStringLiteral("layer")].toString();
            const QString type = e[QStringLiteral("type")].toString();
            const QJsonArray points = e[QStringLiteral("points")].toArray();
            if (type == QLatin1String("LWPOLYLINE")) {
                QVERIFY(e[QStringLiteral("closed")].toBool());
                QCOMPARE(points.size(), 4);
                // DXF y runs upwards from the bottom edge, so it becomes RawWidth − y. The bounds
                // start as an empty box at the first point and grow to take in all four.
                QRectF bounds(points[0][0].toDouble(), gene.RawWidth - points[0][1].toDouble(), 0, 0);
                for (const QJsonValue& p : points) {
                    const QPointF at(p[0].toDouble(), gene.RawWidth - p[1].toDouble());
                    bounds.setLeft(std::min(bounds.left(), at.x()));
                    bounds.setRight(std::max(bounds.right(), at.x()));
                    bounds.setTop(std::min(bounds.top(), at.y()));
                    bounds.setBottom(std::max(bounds.bottom(), at.y()));
                }
                rectsByLayer[layer] << Key(bounds);
            } else if (type == QLatin1String("LINE")) {
                QCOMPARE(layer, QStringLiteral("CUTS"));
                lines << QStringLiteral("%1,%2-%3,%4")
                             .arg(points[0][0].toDouble())
                             .arg(gene.RawWidth - points[0][1].toDouble())
                             .arg(points[1][0].toDouble())
                             .arg(gene.RawWidth - points[1][1].toDouble());
            } else {
                QCOMPARE(type, QStringLiteral("TEXT"));
                QCOMPARE(layer, QStringLiteral("TEXTS"));
                const QString text = e[QStringLiteral("text")].toString();
                drawnTexts << text;
                // inside the part it names, by the reader's own measure
                const QJsonArray box = e[QStringLiteral("box")].toArray();
                // The reader's box is minimum x, minimum y, maximum x, maximum y with y upwards.
                // Flipping makes its fourth value the top in sheet coordinates.
                const QRectF cell(QPointF(box[0].toDouble(), gene.RawWidth - box[3].toDouble()),
                                  QPointF(box[2].toDouble(), gene.RawWidth - box[1].toDouble()));
                // "#1 600x400" → "1 600x400" → "1": the part number after "#".
                const int xh = text.mid(1).section(QLatin1Char(' '), 0, 0).toInt();
                const auto part = std::find_if(gene.EleList.begin(), gene.EleList.end(),
                                               [xh](const TRectEle& p) { return p.XH == xh; });
                QVERIFY(part != gene.EleList.end());
                QVERIFY2(QRectF(part->px, part->py, part->Length, part->Width).contains(cell),
                         qPrintable(text));
            }
        }
        QStringList parts;
        // All layers together must hold exactly the expected rectangles. The PARTS layer alone
        // holds the parts, SHEET one rectangle, and OFFCUTS one per RectArr entry, which leaves
        // the trims to the other layers.
        QStringList all = ExpectedRects(gene, prm, &parts);
        QStringList drawn;
        for (const QStringList& rects : std::as_const(rectsByLayer))
            drawn << rects;
        drawn.sort();
        QCOMPARE(drawn, all);
        rectsByLayer[QStringLiteral("PARTS")].sort();
        QCOMPARE(rectsByLayer[QStringLiteral("PARTS")], parts);
        QCOMPARE(rectsByLayer[QStringLiteral("SHEET")].size(), 1);
        QCOMPARE(rectsByLayer[QStringLiteral("OFFCUTS")].size(), gene.RectArr.size());

        QStringList cuts;
        // A vertical cut at x runs from y from to y to. A horizontal cut swaps the roles. Both use
        // the line strings' format.
        for (const TPlanCut& c : CuttingPlan(gene, prm).cuts)
            cuts << (c.vertical ? QStringLiteral("%1,%2-%1,%3").arg(c.at).arg(c.from).arg(c.to)
                                : QStringLiteral("%2,%1-%3,%1").arg(c.at).arg(c.from).arg(c.to));
        QVERIFY(!cuts.isEmpty());
        // Compared unsorted: the DXF lines must follow the plan's cut order.
        QCOMPARE(lines, cuts);
        QFETCH(QStringList, texts);
        QCOMPARE(drawnTexts, texts);
    }

    // Parsed as XML: a drawing of the sheet's size in millimetres whose view box counts
    // millimetres, holding exactly the sheet, trims, parts and offcuts as rectangles.
    void svgReadBack()
    {
        QFETCH(TD2RGene, gene);
        QFETCH(TD2RPrm, prm);
        // Default show switches, so which texts appear is up to LayoutSvg's defaults.
        QXmlStreamReader xml(LayoutSvg(gene, prm, TShowSet{}));
        QStringList rects;
        int numberBoxes = 0; // outlined in the cuts' red
        int fonts = 0;
        QStringList texts;
        // A stack with one entry per open group. A group without its own stroke takes its
        // parent's, and each closing </g> pops one.
        QStringList strokes; // of the groups around the element
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g"))
                strokes.removeLast();
            if (token != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            // Every element that sets a font must give the same fallback chain.
            if (a.hasAttribute(QLatin1String("font-family"))) { // a viewer without the first still shows
                QCOMPARE(a.value(QLatin1String("font-family")).toString(),
                         QStringLiteral("'WenQuanYi Micro Hei', 'Noto Sans CJK SC', sans-serif"));
                ++fonts;
            }
            if (xml.name() == QLatin1String("g")) {
                const QString stroke = a.value(QLatin1String("stroke")).toString();
                strokes << (stroke.isEmpty() && !strokes.isEmpty() ? strokes.last() : stroke);
            } else if (xml.name() == QLatin1String("rect") && !strokes.isEmpty() &&
                       strokes.last() == QLatin1String("#dc0000")) {
                ++numberBoxes;
            } else if (xml.name() == QLatin1String("svg")) {
                QCOMPARE(a.value(QLatin1String("width")).toString(),
                         QStringLiteral("%1mm").arg(gene.RawLength));
                QCOMPARE(a.value(QLatin1String("height")).toString(),
                         QStringLiteral("%1mm").arg(gene.RawWidth));
                QCOMPARE(a.value(QLatin1String("viewBox")).toString(),
                         QStringLiteral("0 0 %1 %2").arg(gene.RawLength).arg(gene.RawWidth));
            } else if (xml.name() == QLatin1String("rect")) {
                rects << Key(QRectF(
                    a.value(QLatin1String("x")).toDouble(), a.value(QLatin1String("y")).toDouble(),
                    a.value(QLatin1String("width")).toDouble(), a.value(QLatin1String("height")).toDouble()));
            } else if (xml.name() == QLatin1String("text")) {
                texts << xml.readElementText();
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        rects.sort();
        QCOMPARE(rects, ExpectedRects(gene, prm));
        for (const TRectEle& p : gene.EleList)
            QVERIFY(texts.contains(QStringLiteral("%1×%2").arg(p.Length).arg(p.Width)));
        QVERIFY(texts.contains(QStringLiteral("1"))); // the first cut's number
        // At least one number box and at most one per cut of the plan.
        QVERIFY(numberBoxes > 0 && numberBoxes <= CuttingPlan(gene, prm).cuts.size());
        QVERIFY(fonts > 0);
    }

    // A part list and a cutting order that run over several pages carry their captions on
    // each; no row is split.
    void pdfTablesCarryTheirCaptions()
    {
        // 15 × 160 = 2400 and 12 × 100 = 1200, so all 180 parts fit the sheet. Numbers run 1 to
        // 180 down each column.
        TD2RGene gene; // 15 × 12 strips of 160 × 100
        gene.RawLength = 2440;
        gene.RawWidth = 1220;
        gene.RawCount = 2;
        for (int column = 0; column < 15; ++column) {
            for (int row = 0; row < 12; ++row) {
                const int xh = column * 12 + row + 1;
                gene.EleList << Placed(xh, QStringLiteral("件%1").arg(xh), column * 160, row * 100, 160, 100);
            }
        }
        TSchemePages extras;
        // details turns on the part list and cutting order pages whose captions are checked below.
        extras.details = true;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("scheme.pdf"));
        {
            QPdfWriter pdf(path);
            // The writer is closed at the block's end, so the file is complete before PdfPages
            // reads it.
            SetUpSchemePdf(pdf, QStringLiteral("切割方案"));
            PrintLayouts(pdf, {0}, {gene}, TD2Rslt(), TLayoutStyle(), extras);
        }
        const QStringList pages = PdfPages(path, true);
        QVERIFY(pages.size() >= 3);
        // Anchored at both ends, so a row split across pages or lines does not match.
        const QRegularExpression partRow(QStringLiteral("^\\s*\\d+\\s+件\\d+\\s+160×100\\s+1\\s+2\\s*$"));
        const QRegularExpression planRow(QStringLiteral("^\\s*\\d+\\s+[横竖]\\d"));
        int partRows = 0;
        // captionSeen starts empty on each page. A row above its page's own caption fails, even
        // when the previous page had one.
        for (const QString& page : pages) {
            QString captionSeen;
            for (const QString& line : page.split(QLatin1Char('\n'))) {
                if (line.contains(QStringLiteral("每张件数")))
                    captionSeen = QStringLiteral("parts");
                else if (line.contains(QStringLiteral("靠尺位置")))
                    captionSeen = QStringLiteral("plan");
                if (partRow.match(line).hasMatch()) {
                    QCOMPARE(captionSeen, QStringLiteral("parts"));
                    ++partRows;
                } else if (planRow.match(line).hasMatch()) {
                    QCOMPARE(captionSeen, QStringLiteral("plan"));
                }
            }
        }
        // 180 rows, one per part, all matched whole.
        QCOMPARE(partRows, 180); // every row whole
    }

private:
    // Shared rows for both read-back tests. The third entry of FourLayouts has an offcut beside a
    // part.
    static void Layouts()
    {
        QTest::addColumn<TD2RGene>("gene");
        QTest::addColumn<TD2RPrm>("prm");
        QTest::addColumn<QStringList>("texts"); // the DXF's
        QTest::newRow("trimmed, kerf 4")
            << TrimmedSheet() << TrimsAndKerf() << QStringList{"#1 600x400", "#2 615.5x400", "#3 300x796"};
        QTest::newRow("offcut beside a part") << FourLayouts()[2] << TD2RPrm() << QStringList{"#2 800x450"};
    }
};

QTEST_MAIN(TestLayoutFiles)
#include "tst_layoutfiles.moc"
