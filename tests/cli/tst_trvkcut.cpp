/*
 * Tests the trvkcut command-line program end to end by starting it as a separate process and
 * checking its exit code, standard error and standard output. Jobs are CSV text written into
 * temporary folders, or workbooks, and most runs print JSON with --json -, which the tests read
 * back. FromJson rebuilds the solver's own records from that JSON, so independent scheme checkers
 * and TD2Result can verify layouts and summaries apart from the program. Several tests chain runs:
 * solve saves a project file with --out, then show or solve reads it back and must report the same
 * sheets, parts, patterns and summary. The tests expect exit code 0 for success and 2 for rejected
 * input or options.
 */
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "CliRun.h"
#include "SchemeCheck.h"
#include "TempAppDir.h"
#include "WorkbookCorpus.h"
#include "optimizer/D2RectThread.h"
#include "platform/Version.h"
#include "results/UnitD2RectDisp.h"
#include "spreadsheet/Workbook.h"
#include "store/UnitBLL.h"
#include "store/UnitData.h"

namespace {

// Writes text as UTF-8 to job.csv in dir and returns the path; that fixed file name is why every
// expected CSV error begins with job.csv:. qFatal aborts the whole test run on an open failure
// rather than failing one case.
QString WriteJob(const QTemporaryDir& dir, const QString& text)
{
    const QString path = dir.filePath(QStringLiteral("job.csv"));
    QFile file(path);
    // Truncate matters because jobWithEdgeWork writes several jobs to the same path, and a shorter
    // job must not keep the tail of a longer one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the job");
    file.write(text.toUtf8());
    return path;
}

// Returns the top-level object of text. On a parse error it only warns: the null document then
// gives an empty object, so later lookups read null or 0 and the comparisons, not this helper,
// fail the test.
QJsonObject ParseJson(const QString& text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << error.errorString();
    return doc.object();
}

// The job and scheme of a solver's JSON, back in the program's records.
struct TJsonJob
{
    // One TD2RRaw per entry of "sheets", in JSON order.
    TD2RRawArr raws;
    // One TD2REle per entry of "parts", in JSON order.
    TD2REleArr eles;
    // Only kerf, tolerance, trim and bin are read into it; other members stay as constructed.
    TD2RPrm prm;
    // One TD2RGene per entry of "patterns".
    TD2RSchame schame;
};

// Maps the solver's JSON keys back onto record fields. A key that is absent reads as 0 or an empty
// string through the QJson to* defaults, so a renamed key turns up as a wrong value in the checks
// that follow, not as an error here.
TJsonJob FromJson(const QJsonObject& json)
{
    TJsonJob job;
    for (const QJsonValue& v : json[QStringLiteral("sheets")].toArray()) {
        const QJsonObject s = v.toObject();
        TD2RRaw r;
        // "xh" is the number a pattern's parts refer back to, so it is kept as given rather than
        // renumbered.
        r.XH = s[QStringLiteral("xh")].toInt();
        r.Name = s[QStringLiteral("name")].toString();
        r.DbID = s[QStringLiteral("dbid")].toString();
        r.Length = s[QStringLiteral("length")].toDouble();
        r.Width = s[QStringLiteral("width")].toDouble();
        r.Count = s[QStringLiteral("count")].toInt();
        r.Price = s[QStringLiteral("price")].toDouble();
        r.Prio = s[QStringLiteral("prio")].toInt();
        job.raws.append(r);
    }
    for (const QJsonValue& v : json[QStringLiteral("parts")].toArray()) {
        const QJsonObject p = v.toObject();
        TD2REle e;
        e.XH = p[QStringLiteral("xh")].toInt();
        e.Name1 = p[QStringLiteral("name")].toString();
        e.Length = p[QStringLiteral("length")].toDouble();
        e.Width = p[QStringLiteral("width")].toDouble();
        e.Count = p[QStringLiteral("count")].toInt();
        e.Rotation = p[QStringLiteral("rotation")].toInt();
        job.eles.append(e);
    }
    const QJsonObject prm = json[QStringLiteral("parameters")].toObject();
    // The JSON's kerf becomes BladeWidth and its tolerance becomes wucha, read with toInt, so a
    // fractional tolerance is truncated.
    job.prm.BladeWidth = prm[QStringLiteral("kerf")].toDouble();
    job.prm.wucha = prm[QStringLiteral("tolerance")].toInt();
    const QJsonObject trim = prm[QStringLiteral("trim")].toObject();
    // TEdge is filled positionally as top, bottom, left, right; the trims are read as integers.
    job.prm.Edg = TEdge{trim[QStringLiteral("top")].toInt(), trim[QStringLiteral("bottom")].toInt(),
                        trim[QStringLiteral("left")].toInt(), trim[QStringLiteral("right")].toInt()};
    const QJsonObject bin = prm[QStringLiteral("bin")].toObject();
    // TBin takes the bin length first, then its width.
    job.prm.Bin = TBin{bin[QStringLiteral("length")].toInt(), bin[QStringLiteral("width")].toInt()};
    for (const QJsonValue& v : json[QStringLiteral("patterns")].toArray()) {
        const QJsonObject p = v.toObject();
        TD2RGene g;
        // sheet_index indexes the sheet order of TD2Rect's rawArr, not the order of "sheets",
        // which is why jsonDescribesAValidScheme builds a TD2Rect before checking.
        g.RawIndex = p[QStringLiteral("sheet_index")].toInt();
        g.RawName = p[QStringLiteral("sheet_name")].toString();
        g.RawDbID = p[QStringLiteral("sheet_dbid")].toString();
        g.RawPrice = p[QStringLiteral("sheet_price")].toDouble();
        g.RawLength = p[QStringLiteral("sheet_length")].toDouble();
        g.RawWidth = p[QStringLiteral("sheet_width")].toDouble();
        // A pattern's "count" is the number of sheets cut to it; the tests sum it for sheets used
        // per material.
        g.RawCount = p[QStringLiteral("count")].toInt();
        g.EleArea = p[QStringLiteral("part_area")].toDouble();
        g.maxBin = p[QStringLiteral("max_leftover")].toDouble();
        for (const QJsonValue& pv : p[QStringLiteral("parts")].toArray()) {
            const QJsonObject e = pv.toObject();
            // TRectEle is built positionally: eindex, xh, name, three members value-initialised by
            // {}, then x, y, length and width, so this list must follow the order in which
            // TRectEle declares its members.
            g.EleList.append(TRectEle{e[QStringLiteral("eindex")].toInt(),
                                      e[QStringLiteral("xh")].toInt(),
                                      e[QStringLiteral("name")].toString(),
                                      {},
                                      {},
                                      {},
                                      e[QStringLiteral("x")].toDouble(),
                                      e[QStringLiteral("y")].toDouble(),
                                      e[QStringLiteral("length")].toDouble(),
                                      e[QStringLiteral("width")].toDouble()});
        }
        for (const QJsonValue& rv : p[QStringLiteral("leftovers")].toArray()) {
            const QJsonObject r = rv.toObject();
            // TRectR is built positionally as x, y, length, width for each leftover rectangle.
            g.RectArr.append(TRectR{r[QStringLiteral("x")].toDouble(), r[QStringLiteral("y")].toDouble(),
                                    r[QStringLiteral("length")].toDouble(),
                                    r[QStringLiteral("width")].toDouble()});
        }
        job.schame.append(g);
    }
    return job;
}

// The bench job small-40.csv, located by QFINDTESTDATA; data/small-40-seed3.json and
// data/small-40-seed3.FTC are compared against runs on this job, so editing it breaks those
// comparisons.
QString Example()
{
    return QFINDTESTDATA("../../bench/jobs/small-40.csv");
}

// The program itself run under the system language of `locale`.
TRun RunInLanguage(const QString& locale, const QStringList& arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Each of these variables can take precedence over LANG, so any one left in the inherited
    // environment could pick the language instead of locale.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), locale);
    program.setProcessEnvironment(environment);
    // The program's path comes from the TRVKCUT_PROGRAM macro.
    program.start(QStringLiteral(TRVKCUT_PROGRAM), arguments);
    TRun run;
    // After 30 seconds without an exit, run is returned as constructed, with no exit code or
    // output read from the process, so the caller's checks fail.
    if (!program.waitForFinished(30000))
        return run;
    run.code = program.exitCode();
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data adds rows for the slot of the
// same name, which then runs once per row, reading the columns with QFETCH.
class TestTrvkcut : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a CSV job with a fragment that standard error must contain: the file name,
    // the line number, the upper-case field name and the reason.
    void badInputNamesFileLineAndField_data()
    {
        QTest::addColumn<QString>("csv");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown kind") << "sheet,2440,1220,5\nbox,1,2,3\n"
                                      << "job.csv:2: unknown record kind \"box\"";
        QTest::newRow("missing field") << "sheet,2440,1220,5\npart,600,,2,1\n"
                                       << "job.csv:2: WIDTH: missing";
        QTest::newRow("missing count") << "sheet,2440,1220\n"
                                       << "job.csv:1: COUNT: missing";
        QTest::newRow("not a number") << "sheet,2440,abc,5\n"
                                      << "job.csv:1: WIDTH: \"abc\" is not a number";
        QTest::newRow("zero size") << "sheet,2440,1220,5\npart,0,300,2,1\n"
                                   << "job.csv:2: LENGTH: 0 is not a positive size";
        QTest::newRow("negative size") << "sheet,-2440,1220,5\n"
                                       << "job.csv:1: LENGTH: -2440 is not a positive size";
        QTest::newRow("fractional count") << "sheet,2440,1220,2.5\n"
                                          << "job.csv:1: COUNT: \"2.5\"";
        QTest::newRow("grain flag") << "part,600,300,2,7\n"
                                    << "job.csv:1: ROTATABLE: \"7\"";
        // Ten fields are more than a sheet row takes, and the message gives the field count.
        QTest::newRow("too many fields") << "sheet,1,1,1,1,a,0,茶玻,12,x\n"
                                         << "job.csv:1: 10 fields";
        // The ninth field of a sheet row is STOCK; the expected message lists the two forms it
        // accepts.
        QTest::newRow("stock row")
            << "sheet,1,1,1,1,a,0,茶玻,Y0\n"
            << "job.csv:1: STOCK: \"Y0\" is no catalogue key (12) or offcut code (Y12)";
        // The part row has 14 fields, but the last non-empty one, x, is the 12th, so the message
        // says 12 fields: empty trailing fields are padding and do not count.
        QTest::newRow("a field past the padding") << "sheet,2440,1220,5\npart,600,400,2,1,,,,,,,x,,\n"
                                                  << "job.csv:2: 12 fields";
        QTest::newRow("comments and header count as lines")
            << "# cabinet\nkind,length,width,count\n\nsheet,2440,1220,x\n"
            << "job.csv:4: COUNT";
    }

    // Runs solve with --json to a file. A rejected job must exit 2, name the problem on standard
    // error, print nothing on standard output and create no JSON file.
    void badInputNamesFileLineAndField()
    {
        QFETCH(QString, csv);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString json = dir.filePath(QStringLiteral("out.json"));
        const TRun run = Run({QStringLiteral("solve"), WriteJob(dir, csv), QStringLiteral("--json"), json});
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        QVERIFY(!QFile::exists(json));
    }

    // A row a spreadsheet program padded to the widest row is the same record.
    void paddedRowsAreTheSameRecord()
    {
        // Both rows are padded to ten fields; one pass keeps the run short, and --json - sends the
        // JSON to standard output.
        QTemporaryDir dir;
        const TRun run = Run(
            {QStringLiteral("solve"),
             WriteJob(dir, QStringLiteral("sheet,2440,1220,5,,,,,,\npart,600,400,2,1,门板,,,,\n")),
             QStringLiteral("--passes"), QStringLiteral("1"), QStringLiteral("--json"), QStringLiteral("-")});
        QCOMPARE(run.code, 0);
        const QJsonObject json = ParseJson(run.out);
        // The name in the sixth field survives the padding, so the padded part row was read as a
        // normal part row.
        QCOMPARE(json[QStringLiteral("parts")].toArray().first()[QStringLiteral("name")].toString(),
                 QStringLiteral("门板"));
    }

    // A deep search gives its floor under every scheme: large squares alone on a sheet and
    // small ones four to a sheet, which the LP's values know; the scheme meets it, and a
    // search of a minute ends at once.
    void deepSearchGivesItsBound()
    {
        // Ten 1000 × 1000 sheets, three 600 squares and six 500 squares, all turnable.
        QTemporaryDir dir;
        const QString job =
            WriteJob(dir, QStringLiteral("sheet,1000,1000,10\npart,600,600,3,1\npart,500,500,6,1\n"));
        const TRun run = Run({QStringLiteral("solve"), job, QStringLiteral("--deep"), QStringLiteral("60"),
                              QStringLiteral("--json"), QStringLiteral("-")});
        QCOMPARE(run.code, 0);
        const QJsonObject search = ParseJson(run.out)[QStringLiteral("search")].toObject();
        QCOMPARE(search[QStringLiteral("lower_bound_from")].toString(), QStringLiteral("lp"));
        // No two 600 squares share a sheet, since 600 + 600 > 1000, and a 600 leaves only 400
        // beside it, too narrow for a 500; six 500 squares fit four to a sheet. That gives 3 + 2 =
        // 5 sheets, an area of 5 × 1000 × 1000.
        QCOMPARE(search[QStringLiteral("lower_bound_sheets")].toInteger(), 5);
        QCOMPARE(search[QStringLiteral("lower_bound_area")].toDouble(), 5 * 1000 * 1000.0);
        // A gap of 0 and proven_optimal mean the scheme uses exactly the 5 sheets of the bound.
        QCOMPARE(search[QStringLiteral("gap_percent")].toDouble(), 0.0);
        QVERIFY(search[QStringLiteral("proven_optimal")].toBool());
        // Meeting the bound ends the 60-second search early, so it must report well under 30
        // seconds.
        QVERIFY(search[QStringLiteral("deep_seconds")].toDouble() < 30);
        // The same run without --json prints the text report, which must state the bound in its
        // own words.
        const TRun text = Run({QStringLiteral("solve"), job, QStringLiteral("--deep"), QStringLiteral("60")});
        QVERIFY2(text.out.contains(QStringLiteral("下界 5 张   已达下界")), qPrintable(text.out));

        // a piece that fits no sheet: the floor is that of the pieces that fit, and says so
        const QString uncut =
            WriteJob(dir, QStringLiteral("sheet,1000,1000,10\npart,500,500,6,1\npart,1200,300,1,0\n"));
        const QStringList uncutSolve{QStringLiteral("solve"), uncut, QStringLiteral("--deep"),
                                     QStringLiteral("5")};
        const QJsonObject left =
            ParseJson(Run(uncutSolve + QStringList{QStringLiteral("--json"), QStringLiteral("-")})
                          .out)[QStringLiteral("search")]
                .toObject();
        // Only the six 500 squares count toward the floor, four to a sheet: ceil(6 / 4) = 2
        // sheets, and the piece left out is reported in uncuttable_pieces.
        QCOMPARE(left[QStringLiteral("lower_bound_sheets")].toInteger(), 2);
        QCOMPARE(left[QStringLiteral("uncuttable_pieces")].toInteger(), 1);
        // The gap is measured against the floor of the pieces that fit, so it is still 0 and still
        // proven optimal.
        QCOMPARE(left[QStringLiteral("gap_percent")].toDouble(), 0.0);
        QVERIFY(left[QStringLiteral("proven_optimal")].toBool());
        const TRun leftText = Run(uncutSolve);
        QVERIFY2(leftText.out.contains(QStringLiteral("下界 2 张（另有 1 件放不进任何原材）")),
                 qPrintable(leftText.out));
    }

    // The document is written a pattern at a time: with patterns and without, it is whole.
    void jsonWithAndWithoutPatterns_data()
    {
        QTest::addColumn<QString>("csv");
        QTest::addColumn<int>("patterns");
        // Two 480 squares fit side by side on a 1000 × 500 sheet, so three parts need two sheets
        // laid out differently: one with two squares and one with a single square, which is two
        // patterns.
        QTest::newRow("two patterns") << QStringLiteral("sheet,1000,500,5\npart,480,480,3,1\n") << 2;
        // A 200 square cannot go on a 100 sheet, so nothing is cut and no pattern is written.
        QTest::newRow("nothing fits") << QStringLiteral("sheet,100,100,1\npart,200,200,1,1\n") << 0;
    }
    void jsonWithAndWithoutPatterns()
    {
        QFETCH(QString, csv);
        QFETCH(int, patterns);
        QTemporaryDir dir;
        const TRun run = Run({QStringLiteral("solve"), WriteJob(dir, csv), QStringLiteral("--passes"),
                              QStringLiteral("1"), QStringLiteral("--json"), QStringLiteral("-")});
        QCOMPARE(run.code, 0);
        QJsonParseError error;
        // The parse error is checked here, not just warned about, because a document left
        // unfinished when there are no patterns is exactly what this test looks for.
        const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // QJsonObject::keys() comes back sorted, so this alphabetical list catches any top-level
        // key that is missing or extra.
        QCOMPARE(json.keys(), (QStringList{"elapsed_seconds", "parameters", "parts", "patterns", "search",
                                           "sheets", "summary"}));
        QCOMPARE(json[QStringLiteral("patterns")].toArray().size(), patterns);
        // For these two rows, uncut is empty exactly when patterns were written.
        QCOMPARE(json[QStringLiteral("summary")][QStringLiteral("uncut")].toArray().isEmpty(), patterns > 0);
    }

    // A workbook as the job: with worksheets 原材 and 下料 whose headers name the columns,
    // or laid out as the job CSV.
    void workbooksAsTheJob_data()
    {
        QTest::addColumn<QString>("file");
        // Each row is the same job saved by a different spreadsheet program or library, and every
        // one must be read alike.
        for (const char* file :
             {"libreoffice.ods", "libreoffice.xls", "gnumeric.xlsx", "sheetjs.xls", "openpyxl.xlsx"})
            QTest::newRow(file) << QFINDTESTDATA(QStringLiteral("../spreadsheet/workbooks/") +
                                                 QLatin1String(file));
    }

    void workbooksAsTheJob()
    {
        QFETCH(QString, file);
        const TRun run = Run({QStringLiteral("solve"), file, QStringLiteral("--passes"), QStringLiteral("1"),
                              QStringLiteral("--json"), QStringLiteral("-")});
        // Standard error is printed on failure, since it names the cell that could not be read.
        QVERIFY2(run.code == 0, qPrintable(run.err));
        const QJsonObject json = ParseJson(run.out);
        const QJsonArray sheets = json[QStringLiteral("sheets")].toArray();
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(sheets[0][QStringLiteral("name")].toString(), QStringLiteral("白玻"));
        QCOMPARE(sheets[0][QStringLiteral("count")].toInt(), 20);
        const QJsonArray parts = json[QStringLiteral("parts")].toArray();
        QCOMPARE(parts.size(), 3);
        // 600.5 checks that a fractional length survives each file format.
        QCOMPARE(parts[0][QStringLiteral("length")].toDouble(), 600.5);
        QCOMPARE(parts[0][QStringLiteral("rotation")].toInt(), 0); // 有纹路 TRUE: grain
        // A name containing a space must come through whole.
        QCOMPARE(parts[1][QStringLiteral("name")].toString(), QStringLiteral("侧板 两侧"));
        QCOMPARE(parts[2][QStringLiteral("count")].toInt(), 1);
    }

    // Builds a one-worksheet workbook named job with the CSV layout: a comment row, a sheet row
    // and a part row. Cells are numbered from 1.
    void workbookLaidOutAsTheJobCsv()
    {
        QTemporaryDir dir;
        TWorksheet sheet(QStringLiteral("job"));
        const QList<QStringList> rows{
            {"# a job"}, {"sheet", "2440", "1220", "5"}, {"part", "600", "400", "2", "1", "门板"}};
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                sheet.SetText(r + 1, c + 1, rows[r][c]);
        const QString path = dir.filePath(QStringLiteral("job.xlsx"));
        SaveWorkbook(sheet, path);
        const TRun run = Run({QStringLiteral("solve"), path, QStringLiteral("--passes"), QStringLiteral("1"),
                              QStringLiteral("--json"), QStringLiteral("-")});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QCOMPARE(
            ParseJson(run.out)[QStringLiteral("parts")].toArray().first()[QStringLiteral("name")].toString(),
            QStringLiteral("门板"));

        // Row 3, column 2 is the part's length; after the change, the error names the path, the
        // worksheet and row 3, counting the comment row as the CSV reader does.
        sheet.SetText(3, 2, QStringLiteral("six hundred"));
        SaveWorkbook(sheet, path);
        const TRun bad = Run({QStringLiteral("solve"), path});
        QCOMPARE(bad.code, 2);
        QVERIFY2(bad.err.contains(path + QStringLiteral(":job:3: LENGTH")), qPrintable(bad.err));
    }

    // Each row is an argument list that must be rejected, with a fragment the error must contain.
    // x.csv need not exist: only the option's message is looked for.
    void badOptionsShowTheUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no command") << QStringList{} << "no command";
        QTest::newRow("unknown command") << QStringList{"cut"} << "unknown command";
        QTest::newRow("no input") << QStringList{"solve"} << "no input";
        QTest::newRow("passes") << QStringList{"solve", "x.csv", "--passes", "many"} << "--passes";
        QTest::newRow("priority") << QStringList{"solve", "x.csv", "--priority", "best"} << "uti|cut|price";
        QTest::newRow("trim") << QStringList{"solve", "x.csv", "--trim", "1,2,3"} << "4 comma-separated";
        QTest::newRow("kerf") << QStringList{"solve", "x.csv", "--kerf", "-1"} << "--kerf";
        QTest::newRow("seed") << QStringList{"solve", "x.csv", "--seed", "-3"} << "--seed";
        QTest::newRow("no value") << QStringList{"solve", "x.csv", "--json"} << "--json needs a value";
        QTest::newRow("threads") << QStringList{"solve", "x.csv", "--threads", "0"} << "--threads";
        QTest::newRow("deep time") << QStringList{"solve", "x.csv", "--deep", "0"} << "--deep";
        // --deep gives a time budget and --deep-iterations a work budget; both together are
        // refused.
        QTest::newRow("two budgets") << QStringList{"solve", "x.csv", "--deep", "5", "--deep-iterations", "9"}
                                     << "give one budget";
        QTest::newRow("unknown option")
            << QStringList{"solve", "x.csv", "--fast", "1"} << "unknown option --fast";
        QTest::newRow("missing file")
            << QStringList{"solve", "/nonexistent/job.csv"} << "/nonexistent/job.csv";
    }

    // Every bad argument list must exit 2 and print nothing on standard output.
    void badOptionsShowTheUsage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const TRun run = Run(arguments);
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }

    // The same seed (and work budget) gives the same scheme on one thread and on two.
    void sameSeedSameResult_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("passes") << QStringList{};
        QTest::newRow("deep search") << QStringList{"--deep-iterations", "10"};
    }

    void sameSeedSameResult()
    {
        QFETCH(QStringList, options);
        // Passes, seed and JSON output are fixed; the row's options are appended, and the thread
        // count is added by solve below.
        const QStringList args = QStringList{QStringLiteral("solve"),    Example(),
                                             QStringLiteral("--passes"), QStringLiteral("2"),
                                             QStringLiteral("--seed"),   QStringLiteral("99"),
                                             QStringLiteral("--json"),   QStringLiteral("-")} +
                                 options;
        // Runs with the given thread count and drops elapsed_seconds and search.deep_seconds,
        // which vary from run to run, so the rest of the JSON can be compared whole. The search
        // object is taken out, edited and put back, because editing a copy of a nested QJsonObject
        // would leave json unchanged.
        auto solve = [&](const QString& threads) {
            QJsonObject json = ParseJson(Run(args + QStringList{QStringLiteral("--threads"), threads}).out);
            json.remove(QStringLiteral("elapsed_seconds"));
            QJsonObject search = json.take(QStringLiteral("search")).toObject();
            search.remove(QStringLiteral("deep_seconds"));
            json[QStringLiteral("search")] = search;
            return json;
        };
        const QJsonObject first = solve(QStringLiteral("1"));
        QCOMPARE(first[QStringLiteral("parameters")].toObject()[QStringLiteral("seed")].toInteger(), 99);
        QVERIFY(!first[QStringLiteral("patterns")].toArray().isEmpty());
        const QJsonObject search = first[QStringLiteral("search")].toObject();
        const int iterations = search[QStringLiteral("deep_iterations")].toInt();
        // Without a deep option no deep search runs: no iterations, a scheme from the built-in
        // passes, and no bound.
        if (options.isEmpty()) {
            QCOMPARE(iterations, 0);
            QCOMPARE(search[QStringLiteral("scheme_from")].toString(), QStringLiteral("built-in"));
            QVERIFY(search[QStringLiteral("lower_bound_sheets")].isNull()); // a deep search's figure
        } else { // all ten, or fewer when a scheme met the bound
            QVERIFY2(iterations == 10 || search[QStringLiteral("proven_optimal")].toBool(),
                     qPrintable(QString::number(iterations)));
            // A deep search always reports a positive sheet bound.
            QVERIFY(search[QStringLiteral("lower_bound_sheets")].toInteger() > 0);
        }
        // Two threads must give the same JSON as one, and a second single-thread run checks that
        // one thread repeats itself.
        QCOMPARE(solve(QStringLiteral("2")), first);
        QCOMPARE(solve(QStringLiteral("1")), first);
    }

    // A job that names no material comes out as it did before materials were known: the
    // same JSON (less the times, and the offcut figures added since) and the same project
    // file, byte for byte.
    void jobWithoutMaterialsAsBefore()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("job.FTC"));
        // A fixed seed, one thread and a work budget rather than a time budget keep the output
        // repeatable, so it can match the stored reference.
        const TRun run =
            Run({QStringLiteral("solve"), Example(), QStringLiteral("--seed"), QStringLiteral("3"),
                 QStringLiteral("--passes"), QStringLiteral("2"), QStringLiteral("--kerf"),
                 QStringLiteral("4"), QStringLiteral("--trim"), QStringLiteral("5,5,5,5"),
                 QStringLiteral("--threads"), QStringLiteral("1"), QStringLiteral("--deep-iterations"),
                 QStringLiteral("8"), QStringLiteral("--json"), QStringLiteral("-")});
        QCOMPARE(run.code, 0);
        // Splits the JSON into lines and drops the ones the reference lacks: any key ending in
        // _seconds, offcut_area, keys ending in _length_m, a null largest_offcut, and a whole
        // largest_offcut object from its opening line through its closing "},". This relies on the
        // JSON being written one key per line.
        const auto timeless = [](const QByteArray& json) {
            QList<QByteArray> lines;
            bool inLargest = false;
            for (const QByteArray& line : json.split('\n')) {
                if (line.contains("\"largest_offcut\": {"))
                    inLargest = true;
                // the figures added since (the times differ anyway)
                const bool skipped = inLargest || line.contains("_seconds\"") ||
                                     line.contains("\"offcut_area\"") || line.contains("_length_m\"") ||
                                     line.contains("\"largest_offcut\": null");
                // The flag is cleared only after skipped was computed, so the closing line of the
                // object is dropped as well.
                if (inLargest && line.trimmed() == "},")
                    inLargest = false;
                if (!skipped)
                    lines << line;
            }
            return lines;
        };
        QFile before(QFINDTESTDATA("data/small-40-seed3.json"));
        QVERIFY(before.open(QIODevice::ReadOnly));
        QCOMPARE(timeless(run.out.toUtf8()), timeless(before.readAll()));

        // The second run has no trim and no deep iterations, and writes the project file with
        // --out; it must match the stored file byte for byte.
        QCOMPARE(Run({QStringLiteral("solve"), Example(), QStringLiteral("--seed"), QStringLiteral("3"),
                      QStringLiteral("--passes"), QStringLiteral("2"), QStringLiteral("--kerf"),
                      QStringLiteral("4"), QStringLiteral("--threads"), QStringLiteral("1"),
                      QStringLiteral("--out"), file})
                     .code,
                 0);
        QFile made(file);
        QFile old(QFINDTESTDATA("data/small-40-seed3.FTC"));
        QVERIFY(made.open(QIODevice::ReadOnly) && old.open(QIODevice::ReadOnly));
        QVERIFY(made.readAll() == old.readAll());
    }

    // A job of two materials: each part on its own material's sheets, the rows and the
    // summary naming the materials, in the JSON of the run and of the file it saved.
    // A job with edge work: the types its edge records declare, the code on each part row
    // (turned with a part entered the other way round), metres per type against a count of
    // the pieces in the patterns, the saw's metres against the patterns' cuts; the project
    // file keeps the types, so its JSON gives the same totals.
    void jobWithEdgeWork()
    {
        QTemporaryDir dir;
        // Edge records: the first field is the type number and the second its name; the fourth is
        // added to each edged side, and the fifth is the price per metre, as the checks below use
        // them. The eleventh field of a part row is its four-digit edge code.
        const QString job = WriteJob(dir, QStringLiteral("edge,1,直边磨边,0,0,8\n"
                                                         "edge,2,1 mm PVC,1,30,2.5\n"
                                                         "sheet,2440,1220,10,35\n"
                                                         "part,800,400,6,1,门板,,,,,1120\n"
                                                         "part,300,600,4,1,侧板,,,,,2011\n"
                                                         "part,500,500,3,0,搁板,,,,\n"));
        const QString file = dir.filePath(QStringLiteral("edges.FTC"));
        const TRun run = Run({QStringLiteral("solve"), job, QStringLiteral("--seed"), QStringLiteral("2"),
                              QStringLiteral("--passes"), QStringLiteral("2"), QStringLiteral("--out"), file,
                              QStringLiteral("--json"), QStringLiteral("-")});
        QCOMPARE(run.code, 0);
        const QJsonObject json = ParseJson(run.out);
        QStringList codes;
        for (const QJsonValue& part : json[QStringLiteral("parts")].toArray())
            codes << part[QStringLiteral("edges")].toString();
        // The codes give a type for the two length sides, then for the two width sides. 侧板 is
        // entered as 300 × 600 with code 2011; once turned to 600 × 300, its 600 sides carry type
        // 1, so it reads 1120. The third part has no code.
        QCOMPARE(codes, (QStringList{"1120", "1120", ""})); // 侧板 turned to 600 × 300

        // Pieces cut per part number, counted from the patterns, each multiplied by the pattern's
        // sheet count; sawMm sums each pattern's cut length the same way.
        QHash<int, qint64> pieces;
        double sawMm = 0;
        for (const QJsonValue& pattern : json[QStringLiteral("patterns")].toArray()) {
            const int count = pattern[QStringLiteral("count")].toInt();
            for (const QJsonValue& part : pattern[QStringLiteral("parts")].toArray())
                pieces[part[QStringLiteral("xh")].toInt()] += count;
            sawMm += count * pattern[QStringLiteral("cut_length")].toDouble();
        }
        // per piece: 门板 two 800 sides of type 1, a 400 side of type 2 (+30); 侧板 600/300 alike
        const double type1 = (pieces[1] * 2 * 800 + pieces[2] * 2 * 600) / 1000.0;
        const double type2 = (pieces[1] * (400 + 30) + pieces[2] * (300 + 30)) / 1000.0;
        // Applied to the summary of the solve and to that of the saved file read back by show, so
        // the project file must keep the edge types.
        const auto check = [&](const QJsonObject& summary) {
            const QJsonArray edges = summary[QStringLiteral("edges")].toArray();
            QCOMPARE(edges.size(), 2);
            QCOMPARE(edges[0][QStringLiteral("name")].toString(), QStringLiteral("直边磨边"));
            QVERIFY(qFuzzyCompare(edges[0][QStringLiteral("metres")].toDouble(), type1));
            QVERIFY(qFuzzyCompare(edges[1][QStringLiteral("metres")].toDouble(), type2));
            // The price is the metres of type 2 times its 2.5 per metre.
            QVERIFY(qFuzzyCompare(edges[1][QStringLiteral("price")].toDouble(), type2 * 2.5));
            QVERIFY(qFuzzyCompare(summary[QStringLiteral("cut_length_m")].toDouble(), sawMm / 1000));
        };
        check(json[QStringLiteral("summary")].toObject());
        const TRun shown = Run({QStringLiteral("show"), file, QStringLiteral("--json"), QStringLiteral("-")});
        QCOMPARE(shown.code, 0);
        check(ParseJson(shown.out)[QStringLiteral("summary")].toObject());
        const TRun text = Run({QStringLiteral("show"), file});
        // The text report gives the metres with two decimals, for example 3.90.
        QVERIFY2(text.out.contains(QStringLiteral("封边 2 1 mm PVC：%1 m").arg(type2, 0, 'f', 2)),
                 qPrintable(text.out));

        // a type the job does not declare comes from the database, or stops the job
        TTempAppDir folder;
        {
            TsysData database;
            TBLL().SetEdgeTypes({{3, QStringLiteral("斜边"), 0, 10, 12}});
        }
        const QString fromDatabase =
            WriteJob(dir, QStringLiteral("sheet,2440,1220,10\npart,800,400,6,1,门板,,,,,0300\n"));
        const TRun priced = Run({QStringLiteral("solve"), fromDatabase, QStringLiteral("--passes"),
                                 QStringLiteral("1"), QStringLiteral("--json"), QStringLiteral("-")});
        QCOMPARE(priced.code, 0);
        const QJsonArray edges =
            ParseJson(priced.out)[QStringLiteral("summary")][QStringLiteral("edges")].toArray();
        QCOMPARE(edges.size(), 1);
        QCOMPARE(edges[0][QStringLiteral("name")].toString(), QStringLiteral("斜边"));
        // Six pieces, each one 800 side plus type 3's 10: 6 × 810 / 1000 = 4.86 m.
        QCOMPARE(edges[0][QStringLiteral("metres")].toDouble(), 6 * (800 + 10) / 1000.0);
        const QString undeclared =
            WriteJob(dir, QStringLiteral("sheet,2440,1220,10\npart,800,400,6,1,门板,,,,,0400\n"));
        const TRun refused =
            Run({QStringLiteral("solve"), undeclared, QStringLiteral("--passes"), QStringLiteral("1")});
        QCOMPARE(refused.code, 2);
        // "part row 1" counts part rows only, not lines of the file.
        QVERIFY2(refused.err.contains(QStringLiteral(
                     ": part row 1: edge type 4 is declared neither by an edge record nor in the database")),
                 qPrintable(refused.err));
        const QString twice =
            WriteJob(dir, QStringLiteral("edge,1,a,0,0,0\nedge,1,b,0,0,0\nsheet,2440,1220,1\n"));
        QVERIFY(Run({QStringLiteral("solve"), twice})
                    .err.contains(QStringLiteral("job.csv:2: NUMBER: edge type 1 is declared twice")));
        // "12" is not four digits, so the EDGES field is refused.
        const QString badCode = WriteJob(dir, QStringLiteral("sheet,2440,1220,1\npart,8,4,1,1,,,,,,12\n"));
        QVERIFY(Run({QStringLiteral("solve"), badCode})
                    .err.contains(QStringLiteral("job.csv:2: EDGES: 封边“12”应为四位数字")));
    }

    void jobOfTwoMaterials()
    {
        QTemporaryDir dir;
        // The third sheet names its material "茶玻  8mm" with two spaces; in the JSON it comes out
        // as 茶玻 8mm with one space, among the sheets of that material.
        const QString job = WriteJob(dir, QStringLiteral("sheet,2440,1830,20,120,清玻,0,清玻 5mm\n"
                                                         "sheet,2440,1220,20,300,茶玻,0,茶玻 8mm\n"
                                                         "sheet,1830,1220,4,300,茶玻小,1,\"茶玻  8mm\"\n"
                                                         "part,900,600,7,1,门,,,,清玻 5mm\n"
                                                         "part,500,400,9,0,隔板,,,,茶玻 8mm\n"
                                                         "part,1200,300,5,1,层板,,,,清玻 5mm\n"));
        const QString file = dir.filePath(QStringLiteral("two.FTC"));
        const TRun run = Run({QStringLiteral("solve"), job, QStringLiteral("--seed"), QStringLiteral("4"),
                              QStringLiteral("--passes"), QStringLiteral("2"), QStringLiteral("--out"), file,
                              QStringLiteral("--json"), QStringLiteral("-")});
        QCOMPARE(run.code, 0);
        const QJsonObject json = ParseJson(run.out);
        QStringList sheetMaterials;
        for (const QJsonValue& sheet : json[QStringLiteral("sheets")].toArray())
            sheetMaterials << sheet[QStringLiteral("material")].toString();
        QCOMPARE(sheetMaterials, (QStringList{"清玻 5mm", "茶玻 8mm", "茶玻 8mm"}));
        QHash<int, QString> partMaterial;
        for (const QJsonValue& part : json[QStringLiteral("parts")].toArray())
            partMaterial.insert(part[QStringLiteral("xh")].toInt(),
                                part[QStringLiteral("material")].toString());
        // Part 2, 隔板, keeps the material its row names.
        QCOMPARE(partMaterial.value(2), QStringLiteral("茶玻 8mm"));
        QHash<QString, qint64> sheetsOf;
        // Every part on a pattern must be of that pattern's sheet material; the pattern counts
        // give the sheets used per material.
        for (const QJsonValue& pattern : json[QStringLiteral("patterns")].toArray()) {
            const QString material = pattern[QStringLiteral("sheet_material")].toString();
            for (const QJsonValue& part : pattern[QStringLiteral("parts")].toArray())
                QCOMPARE(partMaterial.value(part[QStringLiteral("xh")].toInt()), material);
            sheetsOf[material] += pattern[QStringLiteral("count")].toInt();
        }
        const QJsonObject summary = json[QStringLiteral("summary")].toObject();
        const QJsonArray materials = summary[QStringLiteral("materials")].toArray();
        QCOMPARE(materials.size(), 2);
        double price = 0;
        for (const QJsonValue& m : materials) {
            const QString name = m[QStringLiteral("material")].toString();
            // Each material's sheets_used must equal the pattern counts summed for it above.
            QCOMPARE(m[QStringLiteral("sheets_used")].toInteger(), sheetsOf.value(name));
            QVERIFY(m[QStringLiteral("utilisation")].toDouble() > 0.3);
            price += m[QStringLiteral("price")].toDouble();
        }
        // The overall price is the sum of the prices per material.
        QCOMPARE(price, summary[QStringLiteral("price")].toDouble());
        QVERIFY(summary[QStringLiteral("uncut")].toArray().isEmpty());

        const TRun shown = Run({QStringLiteral("show"), file, QStringLiteral("--json"), QStringLiteral("-")});
        QCOMPARE(shown.code, 0);
        const QJsonObject again = ParseJson(shown.out);
        // The saved file, shown again, must give the same four sections.
        for (const char* key : {"sheets", "parts", "patterns", "summary"})
            QCOMPARE(again[QLatin1String(key)], json[QLatin1String(key)]);
        const TRun text = Run({QStringLiteral("show"), file});
        // The text report opens with one line per material, in the order of the sheet rows.
        QVERIFY2(text.out.startsWith(QStringLiteral("清玻 5mm：")), qPrintable(text.out));
        QVERIFY2(text.out.section(QLatin1Char('\n'), 1, 1).startsWith(QStringLiteral("茶玻 8mm：")),
                 qPrintable(text.out));

        const QString orphan = WriteJob(dir, QStringLiteral("sheet,2440,1830,20,,,,清玻 5mm\n"
                                                            "part,900,600,7,1,,,,,清玻 5mm\n"
                                                            "part,500,400,9,0,,,,,茶玻 8mm\n"));
        const TRun refused = Run({QStringLiteral("solve"), orphan});
        QCOMPARE(refused.code, 2);
        QVERIFY2(refused.err.contains(QStringLiteral("part row 2: no sheet row of material \"茶玻 8mm\"")),
                 qPrintable(refused.err));
    }

    // Each row is a set of options whose scheme must still pass the checks.
    void jsonDescribesAValidScheme_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("defaults") << QStringList{};
        QTest::newRow("kerf and trims")
            << QStringList{"--kerf", "4", "--trim", "10,12,14,16", "--bin", "200,150"};
        QTest::newRow("cut priority, strips")
            << QStringList{"--priority", "cut", "--layout", "vstrip", "--kerf", "3"};
        QTest::newRow("price, tolerance")
            << QStringList{"--priority", "price", "--tolerance", "2", "--first-cut", "hd"};
        QTest::newRow("deep search") << QStringList{"--deep-iterations", "16",    "--kerf", "4",
                                                    "--layout",          "hstrip"};
    }

    // Rebuilds the run's records from its JSON and checks them independently: CheckScheme on the
    // layout and CheckSummary on the figures TD2Result recomputes. The JSON summary must then
    // match that recomputation field by field.
    void jsonDescribesAValidScheme()
    {
        QFETCH(QStringList, options);
        const TRun run = Run(QStringList{QStringLiteral("solve"), Example(), QStringLiteral("--passes"),
                                         QStringLiteral("2"), QStringLiteral("--seed"), QStringLiteral("5"),
                                         QStringLiteral("--json"), QStringLiteral("-")} +
                             options);
        QCOMPARE(run.code, 0);
        const QJsonObject json = ParseJson(run.out);
        const TJsonJob job = FromJson(json);
        const TD2Rect sorted(job.raws, job.eles, job.prm); // the sheet order of sheet_index
        // TD2Result recomputes sheets used, part area, utilisation, offcuts and uncut parts from
        // the patterns alone.
        const TD2Rslt result = TD2Result().GetResult(job.schame, job.prm, job.eles);
        const QStringList errors = CheckScheme(job.schame, sorted.rawArr, job.eles, job.prm) +
                                   CheckSummary(result, job.schame, job.eles);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));

        const QJsonObject summary = json[QStringLiteral("summary")].toObject();
        QCOMPARE(summary[QStringLiteral("sheets_used")].toInt(), result.RawUseCount);
        QCOMPARE(summary[QStringLiteral("part_area")].toDouble(), result.eleTotalArea);
        QCOMPARE(summary[QStringLiteral("utilisation")].toDouble(), result.UltiRate);
        QCOMPARE(summary[QStringLiteral("offcuts")].toArray().size(), result.BinSizeArr.size());
        QCOMPARE(summary[QStringLiteral("uncut")].toArray().size(), result.NoCutArr.size());
        int cuts = 0;
        for (const QJsonValue& p : json[QStringLiteral("patterns")].toArray()) {
            const QJsonObject pattern = p.toObject();
            QVERIFY(pattern[QStringLiteral("cuts")].toInt() >= 1);
            QVERIFY(pattern[QStringLiteral("cut_length")].toDouble() > 0);
            // The summary's cuts are each pattern's counted cuts times its sheet count.
            cuts += pattern[QStringLiteral("cuts")].toInt() * pattern[QStringLiteral("count")].toInt();
            // the plan: trims, then the counted cuts in order
            const QJsonObject plan = pattern[QStringLiteral("plan")].toObject();
            QVERIFY(plan[QStringLiteral("error")].isNull());
            const QJsonArray steps = plan[QStringLiteral("cuts")].toArray();
            // A plan lists the trim cuts as well as the counted cuts, so its length is the sum of
            // the two.
            QCOMPARE(steps.size(),
                     pattern[QStringLiteral("cuts")].toInt() + pattern[QStringLiteral("trim_cuts")].toInt());
            for (qsizetype n = 0; n < steps.size(); ++n) {
                const QJsonObject step = steps[n].toObject();
                // Steps are numbered from 1 without gaps.
                QCOMPARE(step[QStringLiteral("number")].toInt(), n + 1);
                QVERIFY(step[QStringLiteral("position")].toDouble() > 0);
                QVERIFY(!step[QStringLiteral("result")].toString().isEmpty());
            }
        }
        QCOMPARE(summary[QStringLiteral("cuts")].toInt(), cuts);
        const int bound = summary[QStringLiteral("sheets_lower_bound")].toInt();
        QVERIFY(bound >= 1);
        // The bound is compared with the sheets used only when nothing is left uncut and the
        // tolerance is 0; the row with --tolerance 2 skips it.
        if (result.NoCutArr.isEmpty() && job.prm.wucha == 0)
            QVERIFY(bound <= result.RawUseCount);
        // The example job has one sheet row, 玻璃5mm, and eight part rows, whatever the options.
        QCOMPARE(job.raws.size(), 1);
        QCOMPARE(job.raws[0].Name, QStringLiteral("玻璃5mm"));
        QCOMPARE(job.eles.size(), 8);
    }

    // Each pattern tells the order of its plan and how often it sets the fence; grouped by
    // fence no pattern sets it more often than in the order of the fewest cuts.
    void fenceChangesPerPattern()
    {
        QList<QJsonArray> patterns;
        // Two runs with the same seed that differ only in --cut-order.
        for (const char* order : {"cuts", "fence"}) {
            const TRun run =
                Run({QStringLiteral("solve"), Example(), QStringLiteral("--passes"), QStringLiteral("2"),
                     QStringLiteral("--seed"), QStringLiteral("5"), QStringLiteral("--cut-order"),
                     QLatin1String(order), QStringLiteral("--json"), QStringLiteral("-")});
            QCOMPARE(run.code, 0);
            patterns << ParseJson(run.out)[QStringLiteral("patterns")].toArray();
        }
        // Patterns are then paired by index, so the cut order must not change the layouts or their
        // order.
        QCOMPARE(patterns[0].size(), patterns[1].size());
        int saved = 0;
        for (qsizetype i = 0; i < patterns[0].size(); ++i) {
            const QJsonObject plain = patterns[0][i].toObject();
            const QJsonObject grouped = patterns[1][i].toObject();
            QCOMPARE(plain[QStringLiteral("cut_order")].toString(), QStringLiteral("fewest_cuts"));
            // A pattern left in the order of fewest cuts must report the same fence changes as the
            // plain run.
            QVERIFY(grouped[QStringLiteral("cut_order")].toString() == QStringLiteral("by_fence") ||
                    grouped[QStringLiteral("fence_changes")] == plain[QStringLiteral("fence_changes")]);
            for (const QJsonObject& pattern : {plain, grouped}) { // the count is the plan's
                const QJsonArray steps =
                    pattern[QStringLiteral("plan")].toObject()[QStringLiteral("cuts")].toArray();
                int changes = 0;
                // The count is recomputed as the number of neighbouring steps whose positions
                // differ; for example, positions 600, 600, 300 make one change.
                for (qsizetype n = 1; n < steps.size(); ++n)
                    changes += steps[n][QStringLiteral("position")].toDouble() !=
                               steps[n - 1][QStringLiteral("position")].toDouble();
                QCOMPARE(pattern[QStringLiteral("fence_changes")].toInt(), changes);
            }
            QVERIFY(grouped[QStringLiteral("fence_changes")].toInt() <=
                    plain[QStringLiteral("fence_changes")].toInt());
            saved += plain[QStringLiteral("fence_changes")].toInt() -
                     grouped[QStringLiteral("fence_changes")].toInt();
        }
        // Grouping by fence must save at least one change on this job.
        QVERIFY(saved > 0);
        const TRun wrong =
            Run({QStringLiteral("show"), Example(), QStringLiteral("--cut-order"), QStringLiteral("x")});
        // Any bad input to show, here a CSV and an unknown order, must exit 2.
        QCOMPARE(wrong.code, 2);
    }

    // Each row is a command and every option its help must list.
    void helpForEachCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("solve") << "solve"
                               << QStringList{"passes",    "priority",  "kerf",   "trim",
                                              "tolerance", "first-cut", "layout", "bin",
                                              "seed",      "threads",   "deep",   "deep-iterations",
                                              "cut-order", "key",       "out",    "json"};
        QTest::newRow("show") << "show" << QStringList{"cut-order", "key", "json"};
        QTest::newRow("render") << "render" << QStringList{"png", "width", "pdf",       "details",
                                                           "dxf", "svg",   "cut-order", "key"};
        QTest::newRow("export") << "export" << QStringList{"cut-parts", "offcuts", "uncut", "key"};
        QTest::newRow("labels") << "labels" << QStringList{"pdf", "template", "offcuts", "db", "key"};
    }

    // `trvkcut COMMAND --help` lists each of the command's options on a line of its own.
    void helpForEachCommand()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, options);
        for (const char* asked : {"--help", "-h"}) {
            const TRun run = Run({command, QLatin1String(asked)});
            QCOMPARE(run.code, 0);
            QVERIFY(run.err.isEmpty());
            const QStringList lines = run.out.split(QLatin1Char('\n'));
            for (const QString& option : options) {
                const QString named = QStringLiteral("  --") + option;
                QVERIFY2(
                    std::ranges::count_if(
                        lines, [&](const QString& l) { return l.startsWith(named + QLatin1Char(' ')); }) == 1,
                    qPrintable(option));
            }
        }
    }

    // `trvkcut --help` (or -h, help) prints the usage and the commands; --version the
    // version and the database; a wrong option still exits 2 with the usage.
    void helpAndVersion()
    {
        // Each of the three forms exits 0, prints the usage, and lists each command on a line of
        // its own.
        for (const char* asked : {"--help", "-h", "help"}) {
            const TRun run = Run({QLatin1String(asked)});
            QCOMPARE(run.code, 0);
            QVERIFY(run.out.startsWith(QStringLiteral("usage: trvkcut solve INPUT")));
            for (const char* command : {"solve", "show", "render", "export", "labels"})
                QVERIFY(run.out.contains(QStringLiteral("\n  %1 ").arg(QLatin1String(command))));
        }
        const TRun version = Run({QStringLiteral("--version")});
        QCOMPARE(version.code, 0);
        // The version line is followed by the database line, which must end with the database file
        // name.
        QVERIFY(
            version.out.startsWith(QStringLiteral("trvkcut %1\ndatabase: ").arg(QLatin1String(TrvkVersion))));
        QVERIFY(version.out.trimmed().endsWith(QStringLiteral("TRVKDB.mdb")));
        // A misspelt option still shows the usage of the command.
        const TRun wrong =
            Run({QStringLiteral("solve"), Example(), QStringLiteral("--passe"), QStringLiteral("2")});
        QCOMPARE(wrong.code, 2);
        QVERIFY(wrong.err.contains(QStringLiteral("unknown option --passe")));
        QVERIFY(wrong.err.contains(QStringLiteral("usage: trvkcut solve")));
    }

    // The program speaks the language of LANG: its help in English, or in Chinese.
    void helpInTheSystemsLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("options");
        QTest::newRow("English") << "en_US.UTF-8"
                                 << "options:";
        QTest::newRow("Chinese") << "zh_CN.UTF-8"
                                 << "选项：";
    }

    void helpInTheSystemsLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, options);
        // solve --help exits 0 in either language.
        const TRun run = RunInLanguage(locale, {QStringLiteral("solve"), QStringLiteral("--help")});
        QCOMPARE(run.code, 0);
        const QString help = run.out;
        QVERIFY2(help.contains(options), qPrintable(help));
        // The option syntax itself is not translated.
        QVERIFY(help.contains(QStringLiteral("--passes N")));
    }

    // Errors and the usage follow the system's language as the help does.
    void messagesInTheSystemsLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("said");
        // Neither job file exists: the first list fails on reading, the second on the unknown
        // option.
        const QStringList missing{QStringLiteral("solve"), QStringLiteral("/nonexistent/job.csv")};
        const QStringList badOption{QStringLiteral("solve"), QStringLiteral("job.csv"),
                                    QStringLiteral("--bogus")};
        QTest::newRow("English, a file")
            << "en_US.UTF-8" << missing << QStringList{"/nonexistent/job.csv: cannot be read: "};
        // The Chinese message uses a full-width colon after the path.
        QTest::newRow("Chinese, a file")
            << "zh_CN.UTF-8" << missing << QStringList{"/nonexistent/job.csv：无法读取："};
        QTest::newRow("English, the usage")
            << "en_US.UTF-8" << badOption
            << QStringList{"usage: trvkcut solve INPUT", "\n       trvkcut show"};
        // The continuation line of the usage is laid out alike in both languages.
        QTest::newRow("Chinese, the usage")
            << "zh_CN.UTF-8" << badOption
            << QStringList{"用法： trvkcut solve INPUT", "\n       trvkcut show"};
    }

    void messagesInTheSystemsLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, said);
        // Every one of these fails with exit 2, and each expected fragment must be on standard
        // error.
        const TRun run = RunInLanguage(locale, arguments);
        QCOMPARE(run.code, 2);
        for (const QString& text : said)
            QVERIFY2(run.err.contains(text), qPrintable(run.err));
    }

    // What a program reads of the JSON is the same in every language: each cut's kind, not
    // the text beside it.
    void cutKindsWhateverTheLanguage()
    {
        QMap<QString, QStringList> kinds;
        QMap<QString, QStringList> results;
        // The same job with the same seed in both languages, with trims so that trim cuts appear.
        for (const QString& locale : {QStringLiteral("en_US.UTF-8"), QStringLiteral("zh_CN.UTF-8")}) {
            const TRun run = RunInLanguage(
                locale, {QStringLiteral("solve"), Example(), QStringLiteral("--passes"), QStringLiteral("1"),
                         QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--trim"),
                         QStringLiteral("5,5,5,5"), QStringLiteral("--json"), QStringLiteral("-")});
            QCOMPARE(run.code, 0);
            const QJsonObject json = ParseJson(run.out);
            for (const QJsonValue& pattern : json[QStringLiteral("patterns")].toArray()) {
                for (const QJsonValue& cut :
                     pattern[QStringLiteral("plan")][QStringLiteral("cuts")].toArray()) {
                    kinds[locale] << cut[QStringLiteral("kind")].toString();
                    results[locale] << cut[QStringLiteral("result")].toString();
                }
            }
        }
        const QStringList english = kinds.value(QStringLiteral("en_US.UTF-8"));
        // The example must produce at least trim and part cuts, and every kind must be one of the
        // four known names.
        QVERIFY(english.contains(QStringLiteral("trim")) && english.contains(QStringLiteral("part")));
        for (const QString& kind : english)
            QVERIFY2(QStringList({"trim", "strip", "part", "offcut"}).contains(kind), qPrintable(kind));
        // The kinds must match in order between the two languages.
        QCOMPARE(kinds.value(QStringLiteral("zh_CN.UTF-8")), english);
        // The result texts must differ, so they are translated while the kinds are not.
        QVERIFY(results.value(QStringLiteral("zh_CN.UTF-8")) != results.value(QStringLiteral("en_US.UTF-8")));
    }

    void optionsReachTheParameters()
    {
        // Each option must show in the parameters under its own JSON name.
        const TRun run = Run({QStringLiteral("solve"), Example(), QStringLiteral("--passes"),
                              QStringLiteral("1"), QStringLiteral("--priority"), QStringLiteral("price"),
                              QStringLiteral("--first-cut"), QStringLiteral("vd"), QStringLiteral("--layout"),
                              QStringLiteral("hstrip"), QStringLiteral("--json"), QStringLiteral("-")});
        const QJsonObject prm = ParseJson(run.out)[QStringLiteral("parameters")].toObject();
        QCOMPARE(prm[QStringLiteral("passes")].toInt(), 1);
        QCOMPARE(prm[QStringLiteral("priority")].toString(), QStringLiteral("price"));
        QCOMPARE(prm[QStringLiteral("first_cut")].toString(), QStringLiteral("vd"));
        QCOMPARE(prm[QStringLiteral("layout")].toString(), QStringLiteral("hstrip"));
        // --bin is not given here, and the bin length reads 100.
        QCOMPARE(prm[QStringLiteral("bin")].toObject()[QStringLiteral("length")].toInt(), 100);

        // 余料集中: the same sheets, a larger largest offcut, and the summary's figures agree
        const auto summary = [](const QStringList& extra) {
            // A fixed seed, two passes and one thread, so the only difference between the two runs
            // is --keep-offcuts.
            const TRun solved = Run(
                QStringList{QStringLiteral("solve"), Example(), QStringLiteral("--seed"), QStringLiteral("3"),
                            QStringLiteral("--passes"), QStringLiteral("2"), QStringLiteral("--threads"),
                            QStringLiteral("1"), QStringLiteral("--json"), QStringLiteral("-")} +
                extra);
            return ParseJson(solved.out)[QStringLiteral("summary")].toObject();
        };
        const QJsonObject off = summary({});
        const QJsonObject on = summary({QStringLiteral("--keep-offcuts")});
        // Keeping offcuts together must not cost a sheet.
        QCOMPARE(on[QStringLiteral("sheets_used")], off[QStringLiteral("sheets_used")]);
        const auto largest = [](const QJsonObject& s) {
            return s[QStringLiteral("largest_offcut")][QStringLiteral("area")].toDouble();
        };
        QVERIFY2(largest(on) > largest(off),
                 qPrintable(QStringLiteral("%1 %2").arg(largest(on)).arg(largest(off))));
        double area = 0;
        double biggest = 0;
        // Recomputes the offcut area as the sum of length × width × count, and the largest piece,
        // from the listed offcuts; both must agree with the summary.
        for (const QJsonValue& offcut : on[QStringLiteral("offcuts")].toArray()) {
            const double piece =
                offcut[QStringLiteral("length")].toDouble() * offcut[QStringLiteral("width")].toDouble();
            area += piece * offcut[QStringLiteral("count")].toDouble();
            biggest = std::max(biggest, piece);
        }
        QCOMPARE(on[QStringLiteral("offcut_area")].toDouble(), area);
        QCOMPARE(largest(on), biggest);
    }

    void summaryAndProgress()
    {
        QTemporaryDir dir;
        const QString json = dir.filePath(QStringLiteral("r.json"));
        // With the JSON sent to a file, standard output carries the text report.
        const TRun run = Run({QStringLiteral("solve"), Example(), QStringLiteral("--passes"),
                              QStringLiteral("3"), QStringLiteral("--json"), json});
        QCOMPARE(run.code, 0);
        QVERIFY(run.out.startsWith(QStringLiteral("成品面积：")));
        // The report names the example's 2440 × 1830 sheet.
        QVERIFY(run.out.contains(QStringLiteral("图[1] 原材尺寸：2440×1830")));
        // Progress is one line per pass on standard error, so three passes give three lines, the
        // last reporting pass 3 of 3.
        const QStringList progress = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(progress.size(), 3);
        QVERIFY(progress[2].startsWith(QStringLiteral("pass 3/3  best ")));
        QVERIFY(progress[2].contains(QStringLiteral("%:")));
        QFile file(json);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(QJsonDocument::fromJson(file.readAll()).isObject());
    }

    void projectFileRoundTrip()
    {
        QTemporaryDir dir;
        // The space in the file name checks that the path is passed through whole.
        const QString file = dir.filePath(QStringLiteral("job 1.FTC"));
        const TRun solved =
            Run({QStringLiteral("solve"), Example(), QStringLiteral("--passes"), QStringLiteral("2"),
                 QStringLiteral("--seed"), QStringLiteral("3"), QStringLiteral("--kerf"), QStringLiteral("4"),
                 QStringLiteral("--out"), file, QStringLiteral("--json"), QStringLiteral("-")});
        QCOMPARE(solved.code, 0);
        const TRun shown = Run({QStringLiteral("show"), file, QStringLiteral("--json"), QStringLiteral("-")});
        QCOMPARE(shown.code, 0);
        const QJsonObject a = ParseJson(solved.out);
        const QJsonObject b = ParseJson(shown.out);
        for (const char* key : {"sheets", "parts", "patterns", "summary"})
            QCOMPARE(b[QLatin1String(key)], a[QLatin1String(key)]);
        QCOMPARE(b[QStringLiteral("parameters")].toObject()[QStringLiteral("kerf")].toDouble(), 4.0);
        // The project file keeps the kerf but no seed.
        QVERIFY(b[QStringLiteral("parameters")].toObject()[QStringLiteral("seed")].isNull());
        // a file keeps no passes and no search: unknown, not the defaults
        QCOMPARE(a[QStringLiteral("parameters")].toObject()[QStringLiteral("passes")].toInt(), 2);
        QVERIFY(b[QStringLiteral("parameters")].toObject()[QStringLiteral("passes")].isNull());
        QVERIFY(b[QStringLiteral("search")].toObject()[QStringLiteral("scheme_from")].isNull());

        const TRun text = Run({QStringLiteral("show"), file});
        QVERIFY(text.out.startsWith(QStringLiteral("成品面积：")));
    }

    void projectFileAsSolverInput()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("job.FTC"));
        // Saves the solved example with kerf 4, cut priority and the key k2.
        Run({QStringLiteral("solve"), Example(), QStringLiteral("--passes"), QStringLiteral("1"),
             QStringLiteral("--kerf"), QStringLiteral("4"), QStringLiteral("--priority"),
             QStringLiteral("cut"), QStringLiteral("--out"), file, QStringLiteral("--key"),
             QStringLiteral("k2")});
        // Solves from the project file with the same key; the parameters come from the file unless
        // an option overrides them.
        auto parameters = [&](const QStringList& extra) {
            const TRun run =
                Run(QStringList{QStringLiteral("solve"), file, QStringLiteral("--passes"),
                                QStringLiteral("1"), QStringLiteral("--key"), QStringLiteral("k2"),
                                QStringLiteral("--json"), QStringLiteral("-")} +
                    extra);
            return ParseJson(run.out)[QStringLiteral("parameters")].toObject();
        };
        QCOMPARE(parameters({})[QStringLiteral("kerf")].toDouble(), 4.0);
        QCOMPARE(parameters({})[QStringLiteral("priority")].toString(), QStringLiteral("cut"));
        // An explicit --kerf wins over the kerf the file keeps.
        QCOMPARE(
            parameters({QStringLiteral("--kerf"), QStringLiteral("2")})[QStringLiteral("kerf")].toDouble(),
            2.0);

        // Without --key k2 the file does not read, and the error names it.
        const TRun wrongKey = Run({QStringLiteral("show"), file});
        QCOMPARE(wrongKey.code, 2);
        QVERIFY2(wrongKey.err.contains(file + QStringLiteral(": XML error")), qPrintable(wrongKey.err));
    }

    void showNeedsAProjectFile()
    {
        const TRun csv = Run({QStringLiteral("show"), Example()});
        QCOMPARE(csv.code, 2);
        QVERIFY(csv.err.contains(QStringLiteral("needs a project file")));
        // a.FTC need not exist: --passes, an option of solve, is refused first.
        const TRun option = Run({QStringLiteral("show"), QStringLiteral("a.FTC"), QStringLiteral("--passes"),
                                 QStringLiteral("3")});
        QCOMPARE(option.code, 2);
        QVERIFY(option.err.contains(QStringLiteral("show does not take --passes")));
    }

    void quotedFieldsAndSwappedTurnableParts()
    {
        QTemporaryDir dir;
        // The sheet name is quoted because it holds a comma, and the part name doubles a quote to
        // hold one. Both parts are 300 × 1200; the first is turnable, the second is not.
        const QString csv = QStringLiteral(
            "sheet,2440,1220,3,,\"板, 白\",1\npart,300,1200,2,1,\"门\"\"板\"\npart,300,1200,1,0\n");
        const QJsonObject json = ParseJson(
            Run({QStringLiteral("solve"), WriteJob(dir, csv), QStringLiteral("--json"), QStringLiteral("-")})
                .out);
        const QJsonArray parts = json[QStringLiteral("parts")].toArray();
        QCOMPARE(json[QStringLiteral("sheets")].toArray()[0].toObject()[QStringLiteral("name")].toString(),
                 QStringLiteral("板, 白"));
        QCOMPARE(parts[0].toObject()[QStringLiteral("name")].toString(), QStringLiteral("门\"板"));
        // The turnable part is reported with its longer side as its length, 1200, while the part
        // that may not turn keeps the 300 it was entered with.
        QCOMPARE(parts[0].toObject()[QStringLiteral("length")].toDouble(), 1200.0);
        QCOMPARE(parts[1].toObject()[QStringLiteral("length")].toDouble(), 300.0);
    }
};

// Runs the tests under a QCoreApplication, with no GUI. The moc output is included because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestTrvkcut)
#include "tst_trvkcut.moc"
