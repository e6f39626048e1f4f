/*
 * Drives the trvkcut command-line tool in-process through RunTrvkcut and checks what it writes by
 * reading each output back: image sizes, PDF text, DXF entities, SVG rectangles and workbook rows.
 * Most tests first solve a job CSV into a project file inside their own QTemporaryDir, then
 * render, export, print labels or quote from that project. The exit codes asserted here are 0 for
 * success, 1 when an output cannot be written and 2 for bad arguments or unusable inputs. The
 * failure tests also check that no partial output is left behind and that existing files keep
 * their exact bytes.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

#include "DrawingReaders.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "PdfText.h"
#include "ScriptedDialogs.h"
#include "TempAppDir.h"
#include "WorkbookReaders.h"
#include "cli/Trvkcut.h"
#include "labels/LabelTemplate.h"
#include "platform/NumberText.h"
#include "projectfile/UnitFileOpt.h"
#include "results/gui/LayoutPages.h"
#include "store/UnitBLL.h"

namespace {

// Runs the tool with in-memory streams and returns its exit code; standard output is collected but
// dropped. Error text is handed back only when err is non-null, and it replaces whatever err held,
// so a test that reuses one err sees only the latest run's messages.
int Run(const QStringList& arguments, QString* err = nullptr)
{
    QString out;
    QString errors;
    QTextStream outStream(&out);
    QTextStream errStream(&errors);
    const int code = RunTrvkcut(arguments, outStream, errStream, false);
    if (err)
        *err = errors;
    return code;
}

// The bench's small job solved in one pass into `file`; the exit code.
int SolveSmallJob(const QString& file)
{
    // One pass with seed 2 and the bench's small job; every test that calls this expects exit 0
    // before it goes on.
    return Run({QStringLiteral("solve"), QFINDTESTDATA("../../bench/jobs/small-40.csv"),
                QStringLiteral("--passes"), QStringLiteral("1"), QStringLiteral("--seed"),
                QStringLiteral("2"), QStringLiteral("--out"), file});
}

} // namespace

class TestRender : public QObject
{
    Q_OBJECT

private slots:
    // Renders one project to PNGs and to a PDF, with and without --details, and checks the page
    // text against the layouts the PNGs show.
    void pngAndPdfOfEveryLayout()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("job.FTC"));
        QCOMPARE(SolveSmallJob(file), 0);
        const QString png = dir.filePath(QStringLiteral("png"));
        // --width 640 sets the pixel width of each image, and the first image's width is checked
        // against it below.
        QCOMPARE(Run({QStringLiteral("render"), file, QStringLiteral("--png"), png, QStringLiteral("--width"),
                      QStringLiteral("640")}),
                 0);
        // The PNG count stands for the layout count in the rest of this test; sorting by name only
        // fixes which file comes first.
        const QStringList images = QDir(png).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        // The small job is expected to need at least four layouts, so the ordering and per-layout
        // checks below cover several pages.
        QVERIFY(images.size() >= 4);
        QCOMPARE(images.first(), QStringLiteral("layout-1.png"));
        const QImage first(QDir(png).filePath(images.first()));
        QCOMPARE(first.width(), 640);
        QVERIFY(first.height() > 400);

        // Both passes write to the same PDF path, so the second run replaces the first file.
        for (const bool details : {false, true}) {
            const QString pdf = dir.filePath(QStringLiteral("layouts.pdf"));
            QStringList arguments{QStringLiteral("render"), file, QStringLiteral("--pdf"), pdf};
            if (details)
                arguments << QStringLiteral("--details");
            QCOMPARE(Run(arguments), 0);
            const QStringList pages = PdfPages(pdf);
            QVERIFY(!pages.isEmpty());
            // Without details the summary takes space on the first layout page, so there can be no
            // more pages than layouts.
            if (!details)
                QVERIFY(pages.size() <= images.size()); // the summary shares the first page
            const QString text = pages.join(QString());
            QVERIFY2(text.startsWith(QStringLiteral("切割方案：job")), qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("原材用量")));
            // Each search starts where the previous marker was found, so the markers must appear
            // in layout order, e.g. the marker for layout 2 is looked for only after the marker
            // for layout 1.
            qsizetype at = 0;
            for (qsizetype i = 1; i <= images.size(); ++i) { // every layout, in order
                at = text.indexOf(QStringLiteral("图[%1]").arg(i), at);
                QVERIFY(at >= 0);
            }
            // a table a layout, its captions again on each page it continues on
            for (const QString& caption : {QStringLiteral("每张件数"), QStringLiteral("靠尺位置")}) {
                if (details)
                    QVERIFY(text.count(caption) >= images.size());
                else
                    QCOMPARE(text.count(caption), 0);
            }
        }
    }

    // One drawing per layout; each DXF holds its layout's parts as polylines, each SVG as
    // rectangles (the files' contents are checked in detail by the results tests).
    void drawingsOfEveryLayout()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("job.FTC"));
        QCOMPARE(SolveSmallJob(file), 0);
        // The project is read directly so the drawing counts can be compared with its own data;
        // content.schame is expected to hold one entry per layout.
        const TProjectContent content = ReadProjectFile(file, DefaultFileKey);
        const QString dxf = dir.filePath(QStringLiteral("dxf"));
        const QString svg = dir.filePath(QStringLiteral("svg"));
        QCOMPARE(Run({QStringLiteral("render"), file, QStringLiteral("--dxf"), dxf}), 0);
        QCOMPARE(Run({QStringLiteral("render"), file, QStringLiteral("--svg"), svg}), 0);
        // QDir::count includes the . and .. entries, so +2 means exactly one file per layout and
        // nothing else.
        QCOMPARE(QDir(dxf).count(), static_cast<uint>(content.schame.size()) + 2); // with . and ..
        QCOMPARE(QDir(svg).count(), static_cast<uint>(content.schame.size()) + 2);
        for (int i = 0; i < content.schame.size(); ++i) {
            const QJsonArray entities =
                ReadDxf(QDir(dxf).filePath(QStringLiteral("layout-%1.dxf").arg(i + 1)));
            // Only entities on the PARTS layer are counted, so other geometry in the DXF does not
            // affect the comparison with the layout's EleList.
            const qsizetype parts = std::ranges::count_if(entities, [](const QJsonValue& e) {
                return e[QStringLiteral("layer")] == QLatin1String("PARTS");
            });
            QCOMPARE(parts, content.schame[i].EleList.size());
            QFile drawing(QDir(svg).filePath(QStringLiteral("layout-%1.svg").arg(i + 1)));
            QVERIFY(drawing.open(QIODevice::ReadOnly));
            // Strictly more rect elements than parts, so the SVG must draw at least one rectangle
            // besides one per part.
            QVERIFY(drawing.readAll().count("<rect ") > content.schame[i].EleList.size());
        }
    }

    void exportsReadBack()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("job.FTC"));
        QCOMPARE(SolveSmallJob(file), 0);
        const TProjectContent content = ReadProjectFile(file, DefaultFileKey);
        // Total pieces in the job, summed from each part's Count, to compare with the quantities
        // in the cut list.
        qint64 pieces = 0;
        for (const TD2REle& part : content.eles)
            pieces += part.Count;

        const QString cut = dir.filePath(QStringLiteral("cut.xlsx"));
        QCOMPARE(Run({QStringLiteral("export"), file, QStringLiteral("--cut-parts"), cut}), 0);
        TReadBack back = ReadBackIndependently(cut);
        QVERIFY(back.ok);
        // Row 0 is the header; data rows follow from row 1.
        QCOMPARE(back.rows[0],
                 QJsonValue(QJsonArray{"序号", "名称", "长", "宽", "数量", "备注", "备注2", "备注3"}));
        qint64 exported = 0;
        double previous = 0;
        for (qsizetype r = 1; r < back.rows.size(); ++r) {
            const QJsonArray row = back.rows[r].toArray();
            // previous starts at 0, so part numbers must be positive and strictly increasing,
            // which also rules out duplicates.
            QVERIFY(row[0].toDouble() > previous); // ascending part numbers
            previous = row[0].toDouble();
            // Column 4 is the quantity column named in the header.
            exported += row[4].toInteger();
        }
        QCOMPARE(exported, pieces); // every piece is cut

        const QString offcuts = dir.filePath(QStringLiteral("offcuts.xls"));
        // The workbook path comes before the flag here, so this also checks that argument order
        // does not matter.
        QCOMPARE(Run({QStringLiteral("export"), file, offcuts, QStringLiteral("--offcuts")}), 0);
        back = ReadBackIndependently(offcuts);
        QCOMPARE(back.rows[0], QJsonValue(QJsonArray{"原材名称", "长", "宽", "数量"}));
        QVERIFY(back.rows.size() > 1);
        // The cell must be stored as a number, not as text.
        QVERIFY(back.rows[1].toArray()[1].isDouble()); // numbers a spreadsheet can add up

        const QString uncut = dir.filePath(QStringLiteral("uncut.xls"));
        QCOMPARE(Run({QStringLiteral("export"), file, QStringLiteral("--uncut"), uncut}), 0);
        // Only the header row is expected: every part of the small job is placed, so the uncut
        // list has no data rows.
        QCOMPARE(ReadBackIndependently(uncut).rows,
                 (QJsonArray{QJsonArray{"序号", "名称", "长", "宽", "数量", "备注", "备注2", "备注3"}}));

        QString err;
        // The subdirectory does not exist, so writing fails; exit 1, and the message must name the
        // path.
        const QString unwritable = dir.filePath(QStringLiteral("missing/uncut.xls"));
        QCOMPARE(Run({QStringLiteral("export"), file, QStringLiteral("--uncut"), unwritable}, &err), 1);
        QVERIFY2(err.contains(unwritable), qPrintable(err));
    }

    // A scheme of two materials: a summary line each on the printed scheme, a material
    // column in the exported lists.
    void materialsInTheSchemeAndItsLists()
    {
        QTemporaryDir dir;
        const QString job = dir.filePath(QStringLiteral("two.csv"));
        QFile csv(job);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        // Two sheet lines and two part lines; the last field of each links a part to a sheet
        // material.
        csv.write("sheet,2440,1830,20,120,清玻,0,清玻 5mm\nsheet,2440,1220,20,300,茶玻,0,茶玻 8mm\n"
                  "part,900,600,7,1,门,,,,清玻 5mm\npart,500,400,9,0,隔板,,,,茶玻 8mm\n");
        csv.close();
        const QString file = dir.filePath(QStringLiteral("two.FTC"));
        QCOMPARE(Run({QStringLiteral("solve"), job, QStringLiteral("--passes"), QStringLiteral("1"),
                      QStringLiteral("--out"), file}),
                 0);
        const QString pdf = dir.filePath(QStringLiteral("two.pdf"));
        QCOMPARE(Run({QStringLiteral("render"), file, QStringLiteral("--pdf"), pdf}), 0);
        const QString text = PdfPages(pdf).join(QString());
        // The two material summary lines must appear in input order and both before the area line
        // that follows them.
        const qsizetype clear = text.indexOf(QStringLiteral("清玻 5mm："));
        const qsizetype tinted = text.indexOf(QStringLiteral("茶玻 8mm："));
        QVERIFY2(clear >= 0 && tinted > clear && tinted < text.indexOf(QStringLiteral("成品面积")),
                 qPrintable(text));

        const QString cut = dir.filePath(QStringLiteral("cut.xlsx"));
        QCOMPARE(Run({QStringLiteral("export"), file, QStringLiteral("--cut-parts"), cut}), 0);
        const TReadBack back = ReadBackIndependently(cut);
        // With materials in play the cut list gains a last column, and row 2, the second part,
        // carries the second material.
        QCOMPARE(back.rows[0].toArray().last().toString(), QStringLiteral("材料"));
        QCOMPARE(back.rows[2].toArray().last().toString(), QStringLiteral("茶玻 8mm"));
        const QString offcuts = dir.filePath(QStringLiteral("offcuts.xlsx"));
        QCOMPARE(Run({QStringLiteral("export"), file, QStringLiteral("--offcuts"), offcuts}), 0);
        QCOMPARE(ReadBackIndependently(offcuts).rows[0],
                 QJsonValue(QJsonArray{"原材名称", "长", "宽", "数量", "材料"}));
    }

    void failedOutputsExitOneAndLeaveNothing()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("job.FTC"));
        const QString json = dir.filePath(QStringLiteral("missing/job.json"));
        QString err;
        // Writing the JSON into a missing directory fails, so the run exits 1 and the --out
        // project file must not be left behind either.
        QCOMPARE(Run({QStringLiteral("solve"), QFINDTESTDATA("../../bench/jobs/small-40.csv"),
                      QStringLiteral("--passes"), QStringLiteral("1"), QStringLiteral("--out"), file,
                      QStringLiteral("--json"), json},
                     &err),
                 1);
        QVERIFY2(err.contains(json + QStringLiteral(": cannot be written: ")), qPrintable(err));
        QVERIFY(!QFile::exists(file)); // the other output is not left behind either

        // A successful solve here provides the project that the render failures below read.
        QCOMPARE(Run({QStringLiteral("solve"), QFINDTESTDATA("../../bench/jobs/small-40.csv"),
                      QStringLiteral("--passes"), QStringLiteral("1"), QStringLiteral("--out"), file}),
                 0);
        // An empty regular file, used below as a PNG directory so that creating the folder fails.
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // Three unwritable outputs: a PDF in a missing directory, a PDF path that is an existing
        // directory, and a PNG folder that is a file.
        const QList<QStringList> failing{
            {QStringLiteral("--pdf"), dir.filePath(QStringLiteral("missing/layouts.pdf"))},
            {QStringLiteral("--pdf"), dir.path()},
            {QStringLiteral("--png"), plain.fileName()},
        };
        for (const QStringList& output : failing) {
            QCOMPARE(Run(QStringList{QStringLiteral("render"), file} + output, &err), 1);
            // output[1] is the failing path; each error message must name it.
            QVERIFY2(err.contains(output[1]), qPrintable(err));
        }
        // No run may have created the missing directory while trying to write.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing"))));
    }

    // A nearly full disk, or a pipe named as an output: exit 1 and every file as it was.
    void fullDiskOrPipeKeepsTheOldFiles()
    {
        QTemporaryDir dir;
        const QString job = QFINDTESTDATA("../../bench/jobs/small-40.csv");
        const QString file = dir.filePath(QStringLiteral("job.FTC"));
        const QString json = dir.filePath(QStringLiteral("job.json"));
        const QString xls = dir.filePath(QStringLiteral("cut.xls"));
        const QStringList solve{QStringLiteral("solve"), job, QStringLiteral("--passes"),
                                QStringLiteral("1")};
        QCOMPARE(Run(solve + QStringList{QStringLiteral("--out"), file, QStringLiteral("--json"), json}), 0);
        QCOMPARE(Run({QStringLiteral("export"), file, QStringLiteral("--cut-parts"), xls}), 0);
        const QByteArray project = FileBytes(file);
        const QByteArray scheme = FileBytes(json);
        const QByteArray workbook = FileBytes(xls);
        // Every output must be over 1024 bytes, so each rewrite under the limit below is bound to
        // exceed it.
        QVERIFY(project.size() > 1024 && scheme.size() > 1024 && workbook.size() > 1024);
        QString err;
        {
            // The limit holds only inside these braces; after them the files are compared with
            // their saved bytes.
            const TFileSizeLimit full(1024);
            // the system's reason, not "Unknown error", whatever is written
            const QString tooLarge =
                QStringLiteral(": cannot be written: ") + QString::fromLocal8Bit(std::strerror(EFBIG));
            // Each solve, export and render under the limit must exit 1; the solve's message must
            // carry the EFBIG text after the file name.
            QCOMPARE(Run(solve + QStringList{QStringLiteral("--out"), file}, &err), 1);
            QVERIFY2(err.contains(file + tooLarge), qPrintable(err));
            QCOMPARE(Run(solve + QStringList{QStringLiteral("--json"), json}, &err), 1);
            QCOMPARE(Run({QStringLiteral("export"), file, QStringLiteral("--cut-parts"), xls}, &err), 1);
            for (const QString& kind : {QStringLiteral("svg"), QStringLiteral("png")}) {
                const QString folder = dir.filePath(kind);
                QCOMPARE(Run({QStringLiteral("render"), file, QStringLiteral("--") + kind, folder}, &err), 1);
                // Rendering fails at the first layout file, and its name must appear with the
                // EFBIG reason.
                QVERIFY2(err.contains(QStringLiteral("layout-1.") + kind + tooLarge), qPrintable(err));
                // A failed render leaves no image files in the folder.
                QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
            }
        }
        // The failed writes left the earlier project, JSON and workbook byte for byte as they
        // were.
        QCOMPARE(FileBytes(file), project);
        QCOMPARE(FileBytes(json), scheme);
        QCOMPARE(FileBytes(xls), workbook);

        const QString fifo = dir.filePath(QStringLiteral("pipe"));
        // A named pipe made with owner read/write permissions; writing the JSON to it must fail
        // rather than replace it.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QCOMPARE(Run(solve + QStringList{QStringLiteral("--json"), fifo}, &err), 1);
        QVERIFY2(err.contains(fifo), qPrintable(err));
        // The pipe must still be there as a non-regular file, not swapped for a regular file.
        QVERIFY(!QFileInfo(fifo).isFile());
    }

    void narrowSheetIsDrawnToFit()
    {
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("narrow.csv"));
        QFile job(csv);
        QVERIFY(job.open(QIODevice::WriteOnly));
        // A sheet 1 wide and 999 long: drawn at the default width, such a sheet would be far
        // taller than the image size limit allows.
        job.write("sheet,1,999,1\npart,1,999,1,0\n");
        job.close();
        const QString file = dir.filePath(QStringLiteral("narrow.FTC"));
        QCOMPARE(Run({QStringLiteral("solve"), csv, QStringLiteral("--passes"), QStringLiteral("1"),
                      QStringLiteral("--out"), file}),
                 0);
        QString err;
        const QString png = dir.filePath(QStringLiteral("png"));
        QCOMPARE(Run({QStringLiteral("render"), file, QStringLiteral("--png"), png}, &err), 0);
        const QImage image(QDir(png).filePath(QStringLiteral("layout-1.png")));
        // 1200 is the width used when no --width is given; the image keeps it while its height is
        // shrunk.
        QCOMPARE(image.width(), 1200);
        // The height is capped at MaxImageSide but must still use more than half of it, so the
        // drawing is not shrunk further than needed.
        QVERIFY(image.height() <= MaxImageSide && image.height() > MaxImageSide / 2);
        QVERIFY2(err.contains(QStringLiteral("drawn smaller to fit 16000 pixels")), qPrintable(err));
    }

    void labelsFromTheCommandLine()
    {
        // A temporary program folder and scripted dialogs, so the label commands use a database
        // created here and any dialogs are recorded, not shown.
        TTempAppDir folder;
        TScriptedDialogs dialogs;
        {
            // The scope closes this database before the label runs open it.
            TsysData created; // the program's database beside it, with its template
            TLabelStore(created).AddTemplate(QStringLiteral("空白"));
        }
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("job.FTC"));
        QCOMPARE(SolveSmallJob(file), 0);
        const TProjectContent content = ReadProjectFile(file, DefaultFileKey);
        qint64 pieces = 0;
        // Labels expected: each layout's parts times its RawCount, summed over all layouts.
        for (const TD2RGene& gene : content.schame)
            pieces += gene.RawCount * gene.EleList.size();

        const QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
        QCOMPARE(Run({QStringLiteral("labels"), file, QStringLiteral("--pdf"), pdf}), 0);
        const QStringList pages = PdfPages(pdf);
        // Ceiling division by 24 labels a page, e.g. 50 pieces give (50 + 23) / 24 = 3 pages.
        QCOMPARE(pages.size(), int((pieces + 23) / 24)); // 8 × 3 labels a sheet
        // One size caption on each label, so the caption count equals the piece count.
        QCOMPARE(pages.join(QString()).count(QStringLiteral("尺寸:")), pieces);

        QString err;
        // With the template added above, --offcuts and the database given by --db, the run must
        // still exit 0.
        QCOMPARE(Run({QStringLiteral("labels"), file, QStringLiteral("--pdf"), pdf,
                      QStringLiteral("--template"), QStringLiteral("空白"), QStringLiteral("--offcuts"),
                      QStringLiteral("--db"), folder.File(QStringLiteral("TRVKDB.mdb"))},
                     &err),
                 0);
        QVERIFY(PdfPages(pdf).join(QString()).trimmed().isEmpty()); // a template of no elements
        // An unknown template exits 2, and the message lists the templates the database has.
        QCOMPARE(Run({QStringLiteral("labels"), file, QStringLiteral("--pdf"), pdf,
                      QStringLiteral("--template"), QStringLiteral("无此模板")},
                     &err),
                 2);
        QVERIFY2(err.contains(QStringLiteral("no label template \"无此模板\"; there are: 默认模板, 空白")),
                 qPrintable(err));
        // A database path that does not exist exits 2 and must not be created by the attempt.
        QCOMPARE(Run({QStringLiteral("labels"), file, QStringLiteral("--pdf"), pdf, QStringLiteral("--db"),
                      dir.filePath(QStringLiteral("none.mdb"))},
                     &err),
                 2);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("none.mdb"))));
        // a database that cannot be used: one message with the reason
        const QString notADatabase = dir.filePath(QStringLiteral("text.mdb"));
        QFile text(notADatabase);
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a database") > 0);
        text.close();
        QCOMPARE(Run({QStringLiteral("labels"), file, QStringLiteral("--pdf"), pdf, QStringLiteral("--db"),
                      notADatabase},
                     &err),
                 2);
        // The error must be exactly this one line, naming the file and the reason, with nothing
        // else on the error stream.
        QCOMPARE(err, QStringLiteral("trvkcut: ") + notADatabase +
                          QStringLiteral(": cannot be used: 不是数据库文件\n"));
        // Any dialog that was shown must not repeat the database path in its info text.
        QVERIFY(dialogs.shown.isEmpty() ||
                !dialogs.Texts(QStringLiteral("info")).join(QString()).contains(notADatabase));
    }

    // trvkcut quote: a workbook with numbers as numbers whose amounts add up, by either rule,
    // the least area charged the small pieces only; the PDF says the same total.
    void quoteAsWorkbookAndPdf()
    {
        QTemporaryDir dir;
        const QString job = dir.filePath(QStringLiteral("job.csv"));
        QFile csv(job);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        // One edge line, one sheet and two parts; the 200×100 part is 0.02 m² a piece, below the
        // --min-area of 0.1 used below.
        csv.write("edge,1,直边磨边,0,0,8\nsheet,2440,1220,10,35\n"
                  "part,800,400,6,1,门板,,,,,1100\npart,200,100,5,1,小片\n");
        csv.close();
        const QString file = dir.filePath(QStringLiteral("job.FTC"));
        QCOMPARE(Run({QStringLiteral("solve"), job, QStringLiteral("--passes"), QStringLiteral("1"),
                      QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--out"), file}),
                 0);
        // The rightmost numeric cell of a row, or -1 when the row has none, so a total row without
        // a number fails the checks below.
        const auto lastNumber = [](const QJsonArray& row) {
            for (qsizetype c = row.size() - 1; c >= 0; --c)
                if (row[c].isDouble())
                    return row[c].toDouble();
            return -1.0;
        };
        QHash<QString, double> totals;
        // The same quote under each rule; both workbooks must add up, and their totals are
        // compared afterwards.
        for (const QString& rule : {QStringLiteral("sheets"), QStringLiteral("parts")}) {
            const QString xlsx = dir.filePath(rule + QStringLiteral(".xlsx"));
            QCOMPARE(Run({QStringLiteral("quote"), file, QStringLiteral("--xlsx"), xlsx,
                          QStringLiteral("--rule"), rule, QStringLiteral("--min-area"), QStringLiteral("0.1"),
                          QStringLiteral("--cut-price"), QStringLiteral("2"), QStringLiteral("--tax"),
                          QStringLiteral("10"), QStringLiteral("--customer"), QStringLiteral("张三")}),
                     0);
            const TReadBack back = ReadBackIndependently(xlsx);
            QVERIFY(back.ok);
            double lines = 0;
            double net = -1;
            double tax = -1;
            double total = -1;
            for (const QJsonValue& value : back.rows) {
                const QJsonArray row = value.toArray();
                const QString label = row.at(1).toString();
                // Rows whose first cell is a number are part rows, and their amounts add up to the
                // net total.
                if (row.at(0).isDouble()) { // a part row: number, name, length, width, pieces, area, amount
                    lines += row.at(6).toDouble();
                    // Under the parts rule each of 5 pieces is charged the minimum 0.1 m², giving
                    // 0.5; under the sheets rule the area is 0.1.
                    if (row.at(1).toString() == QStringLiteral("小片")) // 5 pieces of 0.02 m²
                        QCOMPARE(row.at(5).toDouble(), rule == QLatin1String("parts") ? 0.5 : 0.1);
                } else if (label == QStringLiteral("直边磨边") || label == QStringLiteral("切割费")) {
                    // Edge and cutting rows must have an amount equal to column 3 times column 5.
                    QVERIFY(qFuzzyCompare(row.at(6).toDouble(), row.at(3).toDouble() * row.at(5).toDouble()));
                    lines += row.at(6).toDouble();
                } else if (label == QStringLiteral("合计（不含税）")) {
                    net = lastNumber(row);
                } else if (label.startsWith(QStringLiteral("税额"))) {
                    tax = lastNumber(row);
                } else if (label == QStringLiteral("总计")) {
                    total = lastNumber(row);
                }
            }
            // net, tax and total start at -1, so a missing summary row fails here; tax is 10% of
            // net and total is net plus tax.
            QVERIFY(qFuzzyCompare(net, lines));
            QVERIFY(qFuzzyCompare(tax, net * 0.1));
            QVERIFY(qFuzzyCompare(total, net + tax));
            totals[rule] = total;
        }
        // The two rules must lead to different totals for this job.
        QVERIFY(totals[QStringLiteral("parts")] != totals[QStringLiteral("sheets")]);

        const QString pdf = dir.filePath(QStringLiteral("quote.pdf"));
        QCOMPARE(Run({QStringLiteral("quote"), file, QStringLiteral("--pdf"), pdf, QStringLiteral("--rule"),
                      QStringLiteral("parts"), QStringLiteral("--min-area"), QStringLiteral("0.1"),
                      QStringLiteral("--cut-price"), QStringLiteral("2"), QStringLiteral("--tax"),
                      QStringLiteral("10"), QStringLiteral("--customer"), QStringLiteral("张三")}),
                 0);
        const QString text = PdfPages(pdf).join(QLatin1Char('\n'));
        QVERIFY2(text.contains(QStringLiteral("张三")), qPrintable(text));
        // The PDF must show the parts-rule total from the workbook with two decimals and the
        // locale's decimal point.
        QVERIFY2(text.contains(FixedText(totals[QStringLiteral("parts")], 2, LocaleDecimalPoint())),
                 qPrintable(text));

        QString err;
        // A quote with neither --pdf nor --xlsx exits 2 and says which options are needed.
        QCOMPARE(Run({QStringLiteral("quote"), file}, &err), 2);
        QVERIFY(err.contains(QStringLiteral("quote needs one of --pdf FILE and --xlsx FILE")));
        // An unknown --rule value exits 2.
        QCOMPARE(Run({QStringLiteral("quote"), file, QStringLiteral("--pdf"), pdf, QStringLiteral("--rule"),
                      QStringLiteral("area")},
                     &err),
                 2);
    }

    // Each row gives a command line and a fragment of the message it must print while exiting 2.
    void damagedFileAndBadOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // With no output option, render lists the four outputs it accepts.
        QTest::newRow("no output") << QStringList{"render", "x.FTC"}
                                   << "render needs one of --png DIR, --pdf FILE, --dxf DIR or --svg DIR";
        QTest::newRow("two outputs") << QStringList{"render", "x.FTC", "--png", "d", "--pdf", "f.pdf"}
                                     << "render needs one of";
        QTest::newRow("dxf and svg") << QStringList{"render", "x.FTC", "--dxf", "d", "--svg", "e"}
                                     << "render needs one of";
        // A --width of 20 is refused, and the message must mention --width.
        QTest::newRow("narrow") << QStringList{"render", "x.FTC", "--png", "d", "--width", "20"} << "--width";
        QTest::newRow("missing file") << QStringList{"render", "/nonexistent/x.FTC", "--png", "d"}
                                      << "/nonexistent/x.FTC: cannot be read";
        // A job CSV where a project file is expected is refused.
        QTest::newRow("a job CSV") << QStringList{"render", "job.csv", "--png", "d"}
                                   << "needs a project file";
        QTest::newRow("details of images")
            << QStringList{"render", "x.FTC", "--png", "d", "--details"} << "--details goes with --pdf";
        QTest::newRow("export what") << QStringList{"export", "x.FTC", "out.xls"}
                                     << "export needs --cut-parts";
        QTest::newRow("export two lists")
            << QStringList{"export", "x.FTC", "--uncut", "--offcuts", "out.xls"} << "export takes one of";
        QTest::newRow("export where") << QStringList{"export", "x.FTC", "--uncut"} << "the workbook to write";
        // Options that belong to another command are refused with the command and option named.
        QTest::newRow("export options") << QStringList{"export", "x.FTC", "--uncut", "o.xls", "--passes", "2"}
                                        << "export does not take --passes";
        QTest::newRow("labels where") << QStringList{"labels", "x.FTC"} << "labels needs --pdf FILE";
        QTest::newRow("labels lists")
            << QStringList{"labels", "x.FTC", "--pdf", "a.pdf", "--uncut"} << "labels does not take --uncut";
        QTest::newRow("solve flags") << QStringList{"solve", "x.csv", "--details"}
                                     << "solve does not take --details";
    }

    // Every row must exit 2, with its message fragment in the error text.
    void damagedFileAndBadOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QString err;
        QCOMPARE(Run(arguments, &err), 2);
        QVERIFY2(err.contains(message), qPrintable(err));
    }
};

// Builds the test application and runs each private slot of TestRender, with the _data slot
// supplying the rows for its test.
QTEST_MAIN(TestRender)
#include "tst_render.moc"
