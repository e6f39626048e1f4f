// Hostile and extreme input to both readers of a job, the job CSV and the project file:
// every case ends in a valid result or a clear error (exit 2), never in a crash, a hang or
// a wrong total.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include "CliRun.h"
#include "projectfile/ProjectXml.h"
#include "projectfile/TextEnvelope.h"
#include "projectfile/UnitFileOpt.h"

namespace {

// A solved job of one sheet row, one part row and one pattern cut on two sheets.
QString BaseXml()
{
    // The sheet row has 5 sheets of 2440 × 1220. The part row asks for 4 parts of 600 × 400, and
    // one pattern with two parts side by side at x 0 and 600 is cut on 2 sheets: 2 × 2 = 4 pieces,
    // exactly the part count. EleArea is 2 × 600 × 400 = 480000.
    TD2RRaw raw;
    raw.XH = 1;
    raw.Name = QStringLiteral("板");
    raw.Length = 2440;
    raw.Width = 1220;
    raw.Count = 5;
    TD2REle ele;
    ele.XH = 1;
    ele.Name1 = QStringLiteral("门");
    ele.Length = 600;
    ele.Width = 400;
    ele.Count = 4;
    TD2RGene g;
    g.RawName = raw.Name;
    g.RawLength = 2440;
    g.RawWidth = 1220;
    g.RawCount = 2;
    g.EleArea = 480000;
    g.EleList = {TRectEle{0, 1, ele.Name1, {}, {}, {}, 0, 0, 600, 400},
                 TRectEle{0, 1, ele.Name1, {}, {}, {}, 600, 0, 600, 400}};
    g.RectArr = {TRectR{1200, 0, 1240, 1220}, TRectR{0, 400, 1200, 820}};
    TD2RPrm prm;
    // The kerf rows replace the text this value writes.
    prm.BladeWidth = 4;
    return ProjectXml({raw}, {ele}, prm, {g});
}

// Depth 2 gives "<x><x></x></x>"; the rows use 100000 levels.
QString Nested(int depth)
{
    return QStringLiteral("<x>").repeated(depth) + QStringLiteral("</x>").repeated(depth);
}

} // namespace

class TestHostile : public QObject
{
    Q_OBJECT

private slots:
    void projectFiles_data()
    {
        QTest::addColumn<QString>("from"); // replaced in a valid file...
        QTest::addColumn<QString>("to");   // ...by this
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message"); // on stderr, or in the JSON for a valid job
        const QString base = BaseXml();
        // The text from the first "<FPB" up to, but not including, "</FYS>", which is the whole
        // pattern list here. Writing it twice makes the patterns cut 8 pieces against a count of
        // 4.
        const QString firstPattern =
            base.mid(base.indexOf(QStringLiteral("<FPB")),
                     base.indexOf(QStringLiteral("</FYS>")) - base.indexOf(QStringLiteral("<FPB")));
        // Cases with code 0 and an empty message only have to end without error, because an empty
        // message is found in any output.
        QTest::newRow("deep nesting in a row") << "DBID=\"-1\"/></RLST>"
                                               << "DBID=\"-1\">" + Nested(100000) + "</RW></RLST>" << 0 << "";
        QTest::newRow("deep nesting after the lists") << "</FYS>"
                                                      << "</FYS>" + Nested(100000) << 0 << "";
        QTest::newRow("entity expansion")
            << "<TRVK "
            << "<!DOCTYPE TRVK [<!ENTITY a \"" + QString(4000, QLatin1Char('x')) + "\">]><TRVK " << 2
            << "no document type declaration";
        QTest::newRow("negative kerf")
            << "BladeWidth=\"4\""
            << "BladeWidth=\"-4\"" << 2 << "TRVK: BladeWidth=\"-4\" is not a number from 0 to 20";
        QTest::newRow("kerf not a number") << "BladeWidth=\"4\""
                                           << "BladeWidth=\"nan\"" << 2 << "BladeWidth=\"nan\"";
        QTest::newRow("negative trim") << "EdgL=\"0\""
                                       << "EdgL=\"-5\"" << 2 << "EdgL=\"-5\"";
        QTest::newRow("huge trim") << "EdgB=\"0\""
                                   << "EdgB=\"2000000000\"" << 2 << "EdgB=\"2000000000\"";
        // 1300 + 1200 = 2500 mm of trims, more than the 2440 mm length.
        QTest::newRow("trims eat the sheet")
            << "EdgL=\"0\" EdgR=\"0\""
            << "EdgL=\"1300\" EdgR=\"1200\"" << 2 << "leave nothing of a 2440 × 1220 sheet";
        QTest::newRow("huge offcut") << "BinL=\"100\""
                                     << "BinL=\"200000\"" << 2 << "BinL=\"200000\"";
        QTest::newRow("sheet of 1e308") << "RL=\"2440\" RW=\"1220\" RC=\"5\""
                                        << "RL=\"1e308\" RW=\"1220\" RC=\"5\"" << 2 << "RW 1: RL=\"1e308\"";
        QTest::newRow("part of width 0") << "EW=\"400\" EC"
                                         << "EW=\"0\" EC" << 2 << "ELE 1: EW=\"0\"";
        // 2147483647 is the largest 32-bit signed int and is refused as a count.
        QTest::newRow("count past the maximum") << "RC=\"5\""
                                                << "RC=\"2147483647\"" << 2 << "RC=\"2147483647\"";
        QTest::newRow("negative count") << "EC=\"4\""
                                        << "EC=\"-1\"" << 2 << "EC=\"-1\"";
        QTest::newRow("price of infinity") << "PRC=\"0\" PRI"
                                           << "PRC=\"inf\" PRI" << 2 << "PRC=\"inf\"";
        // Only the second part sits at PX 600, so the error names pattern 1, element 2.
        QTest::newRow("part outside the sheet") << "PX=\"600\""
                                                << "PX=\"1e9\"" << 2 << "FPB 1 EL 2: PX=\"1e9\"";
        QTest::newRow("negative position") << "PY=\"0\" EL"
                                           << "PY=\"-5\" EL" << 2 << "PY=\"-5\"";
        QTest::newRow("duplicated pattern") << "</FYS>" << firstPattern + "</FYS>" << 2
                                            << "the patterns cut more pieces of part row 1 than its 4";
        QString attributes;
        for (int i = 0; i < 200000; ++i)
            attributes += QStringLiteral(" a%1=\"1\"").arg(i);
        // 200000 attributes named a0 to a199999, far past the 32 allowed on an element.
        QTest::newRow("200,000 attributes on one element")
            << "<TRVK "
            << "<TRVK" + attributes + " " << 2 << "more than 32 attributes";
        QTest::newRow("document type inside the root")
            << "<RLST>"
            << "<!DOCTYPE TRVK><RLST>" << 2 << "no document type declaration";
        // The pattern's sheet count of 2 becomes 1000000000. Its totals, such as 3000000000 cuts,
        // pass the largest 32-bit int (2147483647) and must come out right in 64 bits.
        QTest::newRow("counts at the maximum: totals in 64 bits")
            << "RC=\"2\" EA"
            << "RC=\"1000000000\" EA" << 0 << "\"cuts\": 3000000000";
    }

    void projectFiles()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, code);
        QFETCH(QString, message);
        QString xml = BaseXml();
        // Fails if the base file no longer contains the text to replace, so a change in ProjectXml
        // cannot leave a case testing an untouched file. replace() changes every occurrence.
        QVERIFY2(xml.contains(from), qPrintable(from));
        xml.replace(from, to);
        if (message.contains(QStringLiteral("64 bits")) || code == 0)
            xml.replace(QStringLiteral("EC=\"4\""), QStringLiteral("EC=\"2000000000\""));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("job.FTC"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Written the way a project file is stored: EncryptText output as Latin-1 and a closing CR
        // LF.
        file.write(EncryptText(xml, QStringLiteral("D3C7E5A")).toLatin1() + "\r\n");
        file.close();
        const TRun run = Run({QStringLiteral("show"), path, QStringLiteral("--json"), QStringLiteral("-")});
        QVERIFY2(run.code == code, qPrintable(run.err));
        // No ESC or BEL may reach stdout, so a hostile text cannot drive the terminal.
        QVERIFY(!run.out.contains(QChar(0x1b)) && !run.out.contains(QChar(0x07))); // nothing for the terminal
        if (code == 2) {
            // An error names the program and the file first: "trvkcut: <path>: ".
            QVERIFY2(run.err.startsWith(QStringLiteral("trvkcut: ") + path + QStringLiteral(": ")),
                     qPrintable(run.err));
            QVERIFY2(run.err.contains(message), qPrintable(run.err));
            // A refused file writes nothing to stdout, not even part of the JSON.
            QVERIFY(run.out.isEmpty());
            return;
        }
        QVERIFY2(run.out.contains(message), qPrintable(run.out));
        const QJsonObject summary =
            QJsonDocument::fromJson(run.out.toUtf8())[QStringLiteral("summary")].toObject();
        // A valid job must report a positive lower bound and a positive number of sheets used, not
        // merely exit 0.
        QVERIFY(summary[QStringLiteral("sheets_lower_bound")].toDouble() > 0);
        QVERIFY(summary[QStringLiteral("sheets_used")].toDouble() > 0);
    }

    void jobCsv_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const QByteArray sheet = "sheet,2440,1220,10\n";
        // A quote inside an unquoted field is kept as a character, and the JSON escapes it as \".
        QTest::newRow("quote inside a field") << sheet + "part,600,400,1,1,5\" board,edge\n"
                                              << QStringList() << 0 << "\"name\": \"5\\\" board\"";
        QTest::newRow("quoted field over two lines") << sheet + "part,600,400,1,1,\"two\nlines\",note\n"
                                                     << QStringList() << 0 << "\"two\\nlines\"";
        QTest::newRow("unclosed quote") << sheet + "part,600,400,1,1,\"open\npart,1,1,1,1\n"
                                        << QStringList() << 2 << "job.csv:2: a quoted field is not closed";
        QStringEncoder gb("GB18030");
        // The part line is encoded as GB18030 bytes while the sheet line stays plain ASCII; the
        // name must come back as 门板.
        QTest::newRow("GB18030 from a spreadsheet")
            << sheet + QByteArray(gb(QStringLiteral("part,600,400,1,1,门板,封边\n"))) << QStringList() << 0
            << "\"name\": \"门板\"";
        QTest::newRow("escape sequences in a name")
            << sheet + "part,600,400,1,1,\x1b[2J\x1b]0;title\x07red\n"
            << QStringList() << 0 << "\"name\": \"\\u001b[2J\\u001b]0;title\\u0007red\"";
        // The error quotes the field with ESC shown as \x1b, never as the raw byte.
        QTest::newRow("escape sequence echoed") << QByteArray("sheet,24\x1b[31m40,1220,1\n") << QStringList()
                                                << 2 << "\"24\\x1b[31m40\" is not a number";
        QTest::newRow("long field cut")
            << "sheet," + QByteArray(200, '9') + "x,1220,1\n"
            << QStringList() << 2 << QString(80, QLatin1Char('9')) + QStringLiteral("…\"");
        QTest::newRow("sheet of 1e308") << QByteArray("sheet,1e308,1220,1\n") << QStringList() << 2
                                        << "job.csv:1: LENGTH: 1e308 is larger than 100000 mm";
        QTest::newRow("counts at the maximum")
            << QByteArray("sheet,2440,1220,2000000000\npart,600,400,2000000000,1\n") << QStringList() << 2
            << "2000000000 pieces are more than one";
        // 10001 rows of one piece each, one more than a calculation takes.
        QTest::newRow("too many rows for one pass")
            << sheet + QByteArray("part,100,50,1,1\n").repeated(10001) << QStringList() << 2
            << "10001 part rows and 10001 pieces are more than one calculation takes";
        QTest::newRow("trims eat the sheet")
            << sheet + "part,60,40,1,1\n"
            << QStringList{"--trim", "600,700,0,0"} << 2 << "the trims leave nothing of sheet row 1";
        // The case's "--passes 0" comes after the default "--passes 1" and must still be refused.
        QTest::newRow("no passes") << sheet << QStringList{"--passes", "0"} << 2 << "--passes";
        QTest::newRow("more threads than a few per core")
            << sheet << QStringList{"--threads", "268435456"} << 2
            << "--threads: \"268435456\" is not a whole number";
        QTest::newRow("a typo in the first record's kind")
            << QByteArray("shet,2440,1220,10\nsheet,2440,1220,10\npart,600,400,1,1\n") << QStringList() << 2
            << "job.csv:1: unknown record kind \"shet\"";
        // A header line in Chinese is skipped, and the job solves on one sheet.
        QTest::newRow("a header in Chinese")
            << QByteArray("类型,长度,宽度,数量\nsheet,2440,1220,10\npart,600,400,1,1\n") << QStringList() << 0
            << "\"sheets_used\": 1";
        // A header with no records is reported as a job without sheets.
        QTest::newRow("only a header")
            << QByteArray("kind,length,width,count\n") << QStringList() << 2 << "job.csv: 作业中没有原材尺寸";
        QTest::newRow("only comments")
            << QByteArray("# sheets\n# parts\n") << QStringList() << 2 << "作业中没有原材尺寸";
        QTest::newRow("no parts") << sheet << QStringList() << 2 << "job.csv: 作业中没有下料尺寸";
        // Lone CR line ends are split like LF, so the header, the sheet and the part are three
        // records.
        QTest::newRow("lone CR line ends")
            << QByteArray("kind,length\rsheet,2440,1220,10\rpart,600,400,2,1,门板\r") << QStringList() << 0
            << "\"name\": \"门板\"";
        QTest::newRow("tolerance above 10") << sheet << QStringList{"--tolerance", "11"} << 2
                                            << "--tolerance: \"11\" is not a whole number from 0 to 10";
        QTest::newRow("kerf above 20") << sheet << QStringList{"--kerf", "21"} << 2 << "--kerf";
    }

    // A file, device or pipe is read no further than what a job may hold: /dev/zero, a pipe
    // that never ends, a file of comments larger than any job.
    void inputsAreReadNoFurtherThanTheirBound_data()
    {
        // "zero" reads /dev/zero; the two pipe inputs are named pipes fed without end;
        // "comments.csv" is a real file just over 17 MB.
        QTest::addColumn<QString>("input"); // "zero", "pipe.csv", "pipe.xlsx" or "comments.csv"
        QTest::addColumn<QString>("message");
        QTest::newRow("/dev/zero") << "zero"
                                   << "more than a job file holds (at most 16 MB)";
        QTest::newRow("an endless pipe as a job") << "pipe.csv"
                                                  << "more than a job file holds (at most 16 MB)";
        QTest::newRow("an endless pipe as a workbook") << "pipe.xlsx"
                                                       << "超过 64 MB";
        QTest::newRow("17 MB of comments") << "comments.csv"
                                           << "more than a job file holds (at most 16 MB)";
    }

    void inputsAreReadNoFurtherThanTheirBound()
    {
        QFETCH(QString, input);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString path = dir.filePath(input);
        QProcess writer;
        if (input == QLatin1String("zero")) {
            path = QStringLiteral("/dev/zero");
        } else if (input.startsWith(QLatin1String("pipe"))) {
            // mkfifo makes a named pipe at the path. The shell then writes to it for as long as
            // the pipe stays open.
            QVERIFY(QProcess::execute(QStringLiteral("mkfifo"), {path}) == 0);
            // endless lines, or a zip package's signature and then endless zeros
            const QString endless =
                input.endsWith(QLatin1String(".csv"))
                    ? QStringLiteral("exec yes > \"$0\"")
                    : QStringLiteral("{ printf 'PK\\003\\004'; cat /dev/zero; } > \"$0\"");
            // The path is passed as $0 of the sh -c script, so it is quoted inside the script and
            // never spliced into its text.
            writer.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), endless, path});
            QVERIFY(writer.waitForStarted());
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // 28 bytes × 65536 = 1835008 bytes per write. Ten writes give 18350080 bytes, the
            // first size above 17 << 20 = 17825792.
            const QByteArray comments = QByteArray("# a comment line of the job\n").repeated(1 << 16);
            while (file.size() <= (qint64(17) << 20))
                QVERIFY(file.write(comments) == comments.size());
        }
        const TRun run = Run({QStringLiteral("solve"), path});
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // Ends the endless writer once the run has returned.
        writer.kill();
        writer.waitForFinished();
    }

    void projectFileLargerThanAnyJobIsRefusedUnread()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("huge.FTC"));
        QFile file(path);
        // resize makes a file one byte over MaxProjectFileBytes without writing its bytes, so the
        // size alone must get it refused.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(MaxProjectFileBytes + 1)); // sparse
        file.close();
        const TRun run = Run({QStringLiteral("show"), path});
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.contains(QStringLiteral("more than any project file holds")), qPrintable(run.err));
    }

    void jobCsv()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, options);
        QFETCH(int, code);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("job.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(csv);
        file.close();
        const QString json = dir.filePath(QStringLiteral("out.json"));
        // Every case runs one pass with seed 1. The case's own options are appended, so they come
        // after these defaults.
        const TRun run =
            Run(QStringList{QStringLiteral("solve"), path, QStringLiteral("--passes"), QStringLiteral("1"),
                            QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--json"), json} +
                options);
        QVERIFY2(run.code == code, qPrintable(run.err));
        if (code == 2) {
            QVERIFY2(run.err.contains(message), qPrintable(run.err));
            // An error message must not carry ESC either, even when it quotes the input.
            QVERIFY(!run.err.contains(QChar(0x1b)));
            // On error the JSON file must not exist at all, not even empty.
            QVERIFY(!QFile::exists(json)); // nothing written
            return;
        }
        QFile written(json);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The message is looked for in the written JSON file; stdout is not checked for these
        // cases.
        const QString text = QString::fromUtf8(written.readAll());
        QVERIFY2(text.contains(message), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestHostile)
#include "tst_hostile.moc"
