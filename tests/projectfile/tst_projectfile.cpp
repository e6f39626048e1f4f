/*
 * Checks the project file format end to end. ProjectXml turns sheets, parts, parameters and a
 * cutting scheme into XML with a fixed attribute order. SaveToFile encodes that XML, puts an
 * eight-byte little-endian length before it, encrypts it with AES-128 in zero-padded 16-byte
 * blocks and writes it as one line of upper-case hex ending in CRLF. TD2File::OpenFile reverses
 * this into a TWindowJob's grids and arrays, checks that the stored layout can be cut and
 * recomputes the leftovers. A damaged file throws TFileError, naming the path, and changes
 * nothing. Other tests cover grid row limits, whole-file replacement, characters outside code page
 * 936, the key as a setting and edge codes read from workbook jobs.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "FileBytes.h"
#include "JobMaking.h"
#include "ScriptedDialogs.h"
#include "optimizer/CutTree.h"
#include "optimizer/D2RectThread.h"
#include "platform/OutputFiles.h"
#include "projectfile/JobTable.h"
#include "projectfile/TextEnvelope.h"
#include "projectfile/UnitFileOpt.h"

namespace {

// Used to save and open in most tests; keyIsASetting shows that a file saved with another key only
// opens with that key.
const QString Key = QStringLiteral("D3C7E5A");

// A small job written out by hand from the format rules.
struct TFixedJob
{
    TD2RRawArr raws;
    TD2REleArr eles;
    TD2RPrm prm;
    TD2RSchame schame;
};

TFixedJob FixedJob()
{
    TFixedJob job;
    // With these values each setting shows up as its own attribute in FixedXml: Priority Uti is
    // written "1", FirstCut HD "2" and LayStyle regular "1".
    job.prm.BladeWidth = 4;
    job.prm.Priority = TD2RPriority::Uti;
    job.prm.FirstCut = TD2RFirstCut::HD;
    job.prm.LayStyle = TD2RLayStyle::regular;
    // FixedXml writes these as EdgT 5, EdgB 6, EdgL 10 and EdgR 12, so the values are given in the
    // order top, bottom, left, right.
    job.prm.Edg = TEdge{5, 6, 10, 12};
    job.prm.Bin = TBin{200, 150};
    // The name holds &, < and ", so the expected text shows the escapes &amp;, &lt; and &quot;.
    TD2RRaw raw = Sheet(2440, 1219.5, 5, 1, 1, QStringLiteral("玻璃&<\""), 45.5);
    job.raws = {raw};
    TD2REle ele = Part(600, 400, 2, 1, 1, QStringLiteral("门"));
    ele.Demo1 = QStringLiteral("a");
    // An empty Demo2 must still be written, as DMT="".
    ele.Demo2 = QString();
    ele.Demo3 = QStringLiteral("c");
    job.eles = {ele};
    TD2RGene g;
    g.RawIndex = 0;
    g.RawName = raw.Name;
    g.RawLength = 2440;
    g.RawWidth = 1219.5;
    g.RawCount = 1;
    // 480000 = 2 × 600 × 400, the area of the two placed parts.
    g.EleArea = 480000;
    g.maxBin = 43249;
    g.RawDbID = QStringLiteral("-1");
    g.RawPrice = 45.5;
    // The first part starts at the left edge 10 and the top edge 5. The second starts at x = 10 +
    // 600 + 4 for the blade = 614.
    g.EleList = {TRectEle{0, 1, ele.Name1, ele.Demo1, ele.Demo2, ele.Demo3, 10, 5, 600, 400},
                 TRectEle{0, 1, ele.Name1, ele.Demo1, ele.Demo2, ele.Demo3, 614, 5, 600, 400}};
    // The first leftover starts at 614 + 600 + 4 = 1218 and is 2440 − 1218 − 12 = 1210 long.
    // FixedXml writes leftover sizes with one decimal, so 400.45 becomes "400.5" and 0 becomes
    // "0.0".
    g.RectArr = {TRectR{1218, 5, 1210, 400.45}, TRectR{1228, 409, 0.3, 0}};
    job.schame = {g};
    return job;
}

// The whole text is compared, so any change in attribute order, escaping or number form breaks
// writesTheExactText.
const QString FixedXml = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"gb2312\"?>"
    "<TRVK BladeWidth=\"4\" Priority=\"1\" FirstCut=\"2\" LayStyle=\"1\" EdgL=\"10\" EdgR=\"12\" EdgT=\"5\" "
    "EdgB=\"6\" BinL=\"200\" BinW=\"150\">"
    "<RLST><RW XH=\"1\" RN=\"玻璃&amp;&lt;&quot;\" DM=\"\" RL=\"2440\" RW=\"1219.5\" RC=\"5\" PRC=\"45.5\" "
    "PRI=\"1\" DBID=\"-1\"/></RLST>"
    "<ELST><ELE XH=\"1\" EN=\"门\" DM=\"a\" DMT=\"\" DMH=\"c\" EL=\"600\" EW=\"400\" EC=\"2\" "
    "XZ=\"1\"/></ELST>"
    "<FYS><FPB RI=\"0\" RN=\"玻璃&amp;&lt;&quot;\" RL=\"2440\" RW=\"1219.5\" RC=\"1\" EA=\"480000\" "
    "MB=\"43249\" "
    "DBID=\"-1\" PRC=\"45.5\"><ELS>"
    "<EL EI=\"0\" XH=\"1\" EN=\"门\" DM=\"a\" DMT=\"\" DMH=\"c\" PX=\"10\" PY=\"5\" EL=\"600\" EW=\"400\"/>"
    "<EL EI=\"0\" XH=\"1\" EN=\"门\" DM=\"a\" DMT=\"\" DMH=\"c\" PX=\"614\" PY=\"5\" EL=\"600\" EW=\"400\"/>"
    "</ELS><RCTLST><RCT PX=\"1218\" PY=\"5\" RL=\"1210.0\" RW=\"400.5\" /><RCT PX=\"1228\" PY=\"409\" "
    "RL=\"0.3\" "
    "RW=\"0.0\" /></RCTLST></FPB></FYS></TRVK>");

// What `openssl enc -aes-128-ecb -nopad` makes of the zero-filled plaintext.
QByteArray OpensslCipher(const QByteArray& plain, const QByteArray& key)
{
    QByteArray padded = plain;
    // (16 − size % 16) % 16 adds nothing to an exact multiple of 16. For example, 33 bytes get 15
    // zero bytes, making 48.
    padded.append(QByteArray((16 - padded.size() % 16) % 16, '\0'));
    QByteArray keyBytes = key.left(16);
    // The key is cut or zero-filled to 16 bytes, so the 7-character Key gets 9 zero bytes.
    keyBytes.append(QByteArray(16 - keyBytes.size(), '\0'));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("enc"), QStringLiteral("-aes-128-ecb"), QStringLiteral("-nopad"),
                   QStringLiteral("-K"), QString::fromLatin1(keyBytes.toHex())});
    // An empty result tells the caller that openssl could not be started.
    if (!openssl.waitForStarted())
        return QByteArray();
    openssl.write(padded);
    openssl.closeWriteChannel();
    openssl.waitForFinished();
    return openssl.readAllStandardOutput();
}

// Writes the bytes exactly as given, to make files the saver would not write. The test program
// stops if the file cannot be opened.
void WriteRaw(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

// The grids of the main window, as small as the test asks.
struct TWindowJob
{
    explicit TWindowJob(int rawRows = 50, int eleRows = 500)
        : rawGrid(10, rawRows + 1), eleGrid(10, eleRows + 1)
    {
        // A file does not store OptTime, lingyin, wucha or FontSize, so these show that opening
        // leaves them alone. A file does store Priority, so Price is overwritten unless the stored
        // code is not one of its values.
        prm.OptTime = 77;
        prm.lingyin = 1;
        prm.wucha = 3;
        prm.FontSize = 21;
        prm.Priority = TD2RPriority::Price;
    }

    bool Open(const QString& path, const QString& key = Key)
    {
        return TD2File().OpenFile(rawGrid, eleGrid, rawArr, eleArr, prm, schame, path, key);
    }

    TStringGrid rawGrid;
    TStringGrid eleGrid;
    TD2RRawArr rawArr;
    TD2REleArr eleArr;
    TD2RPrm prm;
    TD2RSchame schame;
};

QString Encrypted(const QString& xml)
{
    return EncryptText(xml, Key);
}

} // namespace

class TestProjectFile : public QObject
{
    Q_OBJECT

private slots:
    void writesTheExactText()
    {
        const TFixedJob job = FixedJob();
        // The XML alone must match the fixed text before encryption is involved.
        QCOMPARE(ProjectXml(job.raws, job.eles, job.prm, job.schame), FixedXml);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("job.FTC"));
        TD2File().SaveToFile(job.raws, job.eles, job.prm, job.schame, path, Key);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();

        // The plain bytes are FixedXml in code page 936.
        const QByteArray plain = ToCodePage936(FixedXml);
        QVERIFY(plain.contains("\xC3\xC5")); // 门 in code page 936
        QByteArray length(8, '\0');
        for (int i = 0; i < 8; ++i)
            length[i] = static_cast<char>((quint64(plain.size()) >> (8 * i)) & 0xFF);
        const QByteArray cipher = OpensslCipher(plain, Key.toLatin1());
        QVERIFY2(!cipher.isEmpty(), "openssl is needed for this test");
        // The cipher covers the plain bytes rounded up to whole 16-byte blocks.
        QCOMPARE(cipher.size(), (plain.size() + 15) / 16 * 16);
        // Expected file: length field and cipher as one upper-case hex line, then CRLF.
        QCOMPARE(text, QByteArray(length + cipher).toHex().toUpper() + "\r\n");
    }

    void envelopeBlocks_data()
    {
        QTest::addColumn<int>("plainBytes");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<QString>("lengthField");
        // 32 bytes fill two blocks exactly, and 32 is 0x20, so the field starts "20".
        QTest::newRow("32 bytes") << 32 << 2 << "2000000000000000";
        // 33 bytes need a third block, and the length is 0x21.
        QTest::newRow("33 bytes") << 33 << 3 << "2100000000000000";
        // 300 is 0x012C, written little-endian as 2C 01. It needs 19 blocks, since 300 / 16 =
        // 18.75.
        QTest::newRow("300 bytes") << 300 << 19 << "2C01000000000000";
        // Empty text gives no blocks, only the zero length field.
        QTest::newRow("empty") << 0 << 0 << "0000000000000000";
    }

    void envelopeBlocks()
    {
        QFETCH(int, plainBytes);
        QFETCH(int, blocks);
        QFETCH(QString, lengthField);
        const QString plain(plainBytes, QLatin1Char('x'));
        const QString hex = EncryptText(plain, Key);
        // Two hex characters per byte: 8 length bytes plus 16 per block.
        QCOMPARE(hex.size(), 2 * (8 + 16 * blocks));
        QCOMPARE(hex.left(16), lengthField);
        // DecryptText returns the zero padding as well. For example, 33 characters come back
        // followed by 15 QChar(0).
        QCOMPARE(DecryptText(hex, Key), plain + QString(16 * blocks - plainBytes, QChar(0)));
        // Lower-case hex decodes to the same text.
        QCOMPARE(DecryptText(hex.toLower(), Key), DecryptText(hex, Key));
    }

    void roundTripOfASolvedJob()
    {
        const TD2RRawArr raws =
            Numbered(TD2RRawArr{Sheet(2440, 1220, 20, 0, 1, QStringLiteral("板A"), 45),
                                Sheet(1830, 915, 8, 1, 1, QStringLiteral("板<B>"), 40.5)});
        TD2REleArr eles = Numbered(TD2REleArr{Part(600, 400.5, 10, 1, 1, QStringLiteral("门板 \"左\"")),
                                              Part(300, 800, 6, 0, 2, QStringLiteral("侧板&")),
                                              Part(1200, 200, 4, 1, 3, QStringLiteral("层板"))});
        TD2RPrm prm;
        prm.BladeWidth = 4.5;
        prm.Edg = TEdge{10, 10, 12, 8};
        prm.Priority = TD2RPriority::Cut;
        prm.LayStyle = TD2RLayStyle::VStrip;
        prm.FirstCut = TD2RFirstCut::VD;
        prm.Bin = TBin{300, 250};
        TD2Rect optimizer(raws, eles, prm, 4);
        // Running the optimizer gives a real solved scheme to save instead of one written by hand.
        optimizer.Execute();
        QVERIFY(!optimizer.BestSchame.isEmpty());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("round trip.FTC"));
        TD2File().SaveToFile(raws, eles, prm, optimizer.BestSchame, path, Key);
        TWindowJob opened;
        QVERIFY(opened.Open(path));
        QCOMPARE(opened.rawArr, raws);
        QCOMPARE(opened.eleArr, eles);
        // the leftovers are what the saw frees under the tolerance set now (3 mm here)
        TD2RSchame expected = optimizer.BestSchame;
        // The leftovers are recomputed with the parameters after opening, whose wucha is 3.
        SetSawOffcuts(expected, opened.prm);
        QCOMPARE(opened.schame, expected);
        QCOMPARE(opened.prm.BladeWidth, 4.5);
        QCOMPARE(opened.prm.Priority, TD2RPriority::Cut);
        QCOMPARE(opened.prm.FirstCut, TD2RFirstCut::VD);
        QCOMPARE(opened.prm.LayStyle, TD2RLayStyle::VStrip);
        QCOMPARE(opened.prm.Edg, prm.Edg);
        QCOMPARE(opened.prm.Bin, prm.Bin);
        // the settings a file does not store stay as they were
        QCOMPARE(opened.prm.OptTime, 77);
        QCOMPARE(opened.prm.lingyin, 1);
        QCOMPARE(opened.prm.wucha, 3);
        QCOMPARE(opened.prm.FontSize, 21);

        // Row 2 of the sheet grid holds the second sheet. Its priority of 1 shows as 优先, and the
        // first sheet's 0 shows as 正常 in row 1.
        const QStringList rawRow2{QStringLiteral("优先"),
                                  QStringLiteral("板<B>"),
                                  QStringLiteral("1830"),
                                  QStringLiteral("915"),
                                  QStringLiteral("40.5"),
                                  QStringLiteral("8"),
                                  QString(),
                                  QStringLiteral("-1")};
        for (int c = 1; c <= 8; ++c)
            QCOMPARE(opened.rawGrid.Cell(c, 2), rawRow2[c - 1]);
        QCOMPARE(opened.rawGrid.Cell(1, 1), QStringLiteral("正常"));
        // The second part has rotation 0 and shows 有 in column 5; the first part has rotation 1
        // and shows 无.
        const QStringList eleRow2{QStringLiteral("侧板&"), QStringLiteral("300"), QStringLiteral("800"),
                                  QStringLiteral("6"),     QStringLiteral("有"),  QStringLiteral("d1-2"),
                                  QStringLiteral("d2-2"),  QStringLiteral("d3-2")};
        for (int c = 1; c <= 8; ++c)
            QCOMPARE(opened.eleGrid.Cell(c, 2), eleRow2[c - 1]);
        QCOMPARE(opened.eleGrid.Cell(5, 1), QStringLiteral("无"));
        // A width with a fraction keeps its decimal in the grid.
        QCOMPARE(opened.eleGrid.Cell(3, 1), QStringLiteral("400.5"));
        // Only three parts were saved, so row 4 stays empty.
        QCOMPARE(opened.eleGrid.Cell(1, 4), QString());
    }

    void emptyJob()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("empty.FTC"));
        TD2File().SaveToFile({}, {}, TD2RPrm(), {}, path, Key);
        QVERIFY(ProjectXml({}, {}, TD2RPrm(), {})
                    .endsWith(QStringLiteral("<RLST></RLST><ELST></ELST><FYS></FYS></TRVK>")));
        TWindowJob opened;
        // A scheme is set before opening to show that an empty file replaces it with an empty one.
        opened.schame = FixedJob().schame;
        QVERIFY(opened.Open(path));
        QVERIFY(opened.rawArr.isEmpty() && opened.eleArr.isEmpty() && opened.schame.isEmpty());
    }

    void lowerCaseAndSplitLinesOpenTheSame()
    {
        const TFixedJob job = FixedJob();
        const QString hex = Encrypted(FixedXml);
        QTemporaryDir dir;
        const QString upper = dir.filePath(QStringLiteral("upper.FTC"));
        const QString lower = dir.filePath(QStringLiteral("lower.FTC"));
        WriteRaw(upper, hex.toLatin1() + "\r\n");
        QByteArray split = hex.toLower().toLatin1();
        // The break at offset 300 goes in first, so both offsets count in the original text. The
        // trailing blank lines and mixed line endings must all be skipped.
        split.insert(300, "\r\n").insert(101, "\n").append("\n\n");
        WriteRaw(lower, split);
        TWindowJob a;
        TWindowJob b;
        QVERIFY(a.Open(upper));
        QVERIFY(b.Open(lower));
        QCOMPARE(a.rawArr, job.raws);
        QCOMPARE(a.eleArr, job.eles);
        QCOMPARE(b.rawArr, a.rawArr);
        QCOMPARE(b.eleArr, a.eleArr);
        QCOMPARE(b.schame, a.schame);
        // the stored leftover gives way to the saw's: the strip below the parts, the rest beside them
        QCOMPARE(a.schame[0].RectArr, (TRectArr{{10, 409, 2418, 804.5}, {1218, 5, 1210, 400}}));
    }

    void decodingStopsAtTheFirstNonHexCharacter()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tail.FTC"));
        // The hex ends at the '-', and everything after it is ignored.
        WriteRaw(path, Encrypted(FixedXml).toLatin1() + "-- written by hand\r\n");
        TWindowJob opened;
        QVERIFY(opened.Open(path));
        QCOMPARE(opened.eleArr.size(), 1);
    }

    void codesOfGrainPriorityAndParameters_data()
    {
        QTest::addColumn<QString>("xz");
        QTest::addColumn<QString>("pri");
        QTest::addColumn<QString>("priority");
        QTest::addColumn<QString>("grainText");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QString>("prioText");
        QTest::addColumn<int>("prio");
        QTest::addColumn<int>("priorityAfter");
        // Each row gives the XZ, PRI and Priority codes to write, then the grain text, rotation,
        // priority text, priority value and parameter priority expected after opening.
        QTest::newRow("grain, preferred, cut") << "0"
                                               << "1"
                                               << "2"
                                               << "有" << 0 << "优先" << 1 << int(TD2RPriority::Cut);
        QTest::newRow("turnable, normal, uti") << "1"
                                               << "0"
                                               << "1"
                                               << "无" << 1 << "正常" << 0 << int(TD2RPriority::Uti);
        // Among these codes only XZ 0 shows 有; a rotation of 2 is kept as it is, and PRI 2 counts
        // as normal priority 0. Priority 4 is not a code, so the window's Price stays.
        QTest::newRow("other codes") << "2"
                                     << "2"
                                     << "4"
                                     << "无" << 2 << "正常" << 0 << int(TD2RPriority::Price);
        // An empty PRI gives normal priority, and a Priority that is not a number leaves Price in
        // place.
        QTest::newRow("priority not a code") << "1"
                                             << ""
                                             << "x"
                                             << "无" << 1 << "正常" << 0 << int(TD2RPriority::Price);
    }

    void codesOfGrainPriorityAndParameters()
    {
        QFETCH(QString, xz);
        QFETCH(QString, pri);
        QFETCH(QString, priority);
        QFETCH(QString, grainText);
        QFETCH(int, rotation);
        QFETCH(QString, prioText);
        QFETCH(int, prio);
        QFETCH(int, priorityAfter);
        QString xml = FixedXml;
        xml.replace(QStringLiteral("XZ=\"1\""), QStringLiteral("XZ=\"%1\"").arg(xz));
        xml.replace(QStringLiteral("PRI=\"1\""), QStringLiteral("PRI=\"%1\"").arg(pri));
        xml.replace(QStringLiteral("Priority=\"1\""), QStringLiteral("Priority=\"%1\"").arg(priority));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("codes.FTC"));
        WriteRaw(path, Encrypted(xml).toLatin1());
        TWindowJob opened;
        QVERIFY(opened.Open(path));
        QCOMPARE(opened.eleGrid.Cell(5, 1), grainText);
        QCOMPARE(opened.eleArr[0].Rotation, rotation);
        QCOMPARE(opened.rawGrid.Cell(1, 1), prioText);
        QCOMPARE(opened.rawArr[0].Prio, prio);
        QCOMPARE(int(opened.prm.Priority), priorityAfter);
    }

    void storedNumbersAreNotUsedAsRowNumbers()
    {
        QString xml = FixedXml;
        // The stored number 7 is ignored; sheets are numbered by their order in the file, so this
        // one is 1.
        xml.replace(QStringLiteral("<RW XH=\"1\""), QStringLiteral("<RW XH=\"7\""));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("xh.FTC"));
        WriteRaw(path, Encrypted(xml).toLatin1());
        TWindowJob opened;
        QVERIFY(opened.Open(path));
        QCOMPARE(opened.rawArr[0].XH, 1);
        // The placed parts are numbered by row order as well.
        QCOMPARE(opened.schame[0].EleList[1].XH, 1);
    }

    void gridRowsLimitWhatOpens()
    {
        TD2RRawArr raws;
        // 51 sheets numbered 1 to 51; the grid of TWindowJob(50, 500) holds 50 of them.
        for (int i = 0; i < 51; ++i)
            raws.append(Sheet(1000 + i, 500, 1, 0, i + 1));
        QTemporaryDir dir;
        const QString fifty = dir.filePath(QStringLiteral("50.FTC"));
        const QString fiftyOne = dir.filePath(QStringLiteral("51.FTC"));
        TD2RPrm stored;
        stored.BladeWidth = 7;
        TD2File().SaveToFile(raws.mid(0, 50), {Part(10, 10, 1)}, stored, {}, fifty, Key);
        TD2File().SaveToFile(raws, {Part(10, 10, 1)}, stored, {}, fiftyOne, Key);

        TScriptedDialogs dialogs;
        TWindowJob accepted(50, 500);
        QVERIFY(accepted.Open(fifty));
        QCOMPARE(accepted.rawArr.size(), 50);
        QVERIFY(dialogs.shown.isEmpty());

        TWindowJob refused(50, 500);
        QVERIFY(!refused.Open(fiftyOne));
        QCOMPARE(dialogs.Texts(QStringLiteral("info")),
                 QStringList{QStringLiteral("原材表格行数太少，请修改原材表格行数！")});
        // Unlike a damaged file, a file refused for grid size has already set the parameters.
        QCOMPARE(refused.prm.BladeWidth, 7.0); // the parameters come first
        QVERIFY(refused.rawArr.isEmpty());
        QCOMPARE(refused.rawGrid.Cell(3, 1), QString());

        // With no part rows, the sheets load but the parts are refused.
        TWindowJob fewParts(50, 0);
        QVERIFY(!fewParts.Open(fifty));
        QCOMPARE(dialogs.Texts(QStringLiteral("info")).last(),
                 QStringLiteral("切割尺寸表格行数太少，请修改切割尺寸表格行数！"));
        QCOMPARE(fewParts.rawArr.size(), 50); // the sheets are in
        QVERIFY(fewParts.eleArr.isEmpty());
    }

    void damagedFilesChangeNothing_data()
    {
        // Each row gives the file content and a text the error message must contain.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        const QString good = Encrypted(FixedXml);
        auto replaced = [](QString xml, const QString& from, const QString& to) {
            return Encrypted(xml.replace(from, to)).toLatin1();
        };
        QTest::newRow("empty file") << QByteArray() << "Stream read error";
        QTest::newRow("not hex") << QByteArray("this is no project file") << "Stream read error";
        // Dropping two hex characters removes one byte, so the cipher is no longer a whole number
        // of blocks.
        QTest::newRow("block count") << good.left(good.size() - 2).toLatin1()
                                     << "Invalid buffer size for decryption";
        // The wrong key decrypts to bytes that do not parse as XML.
        QTest::newRow("wrong key") << EncryptText(FixedXml, QStringLiteral("OTHER")).toLatin1()
                                   << "XML error";
        QTest::newRow("not XML") << Encrypted(QStringLiteral("hello")).toLatin1() << "XML error";
        QTest::newRow("cut XML") << Encrypted(FixedXml.left(400)).toLatin1() << "XML error";
        // A missing attribute is reported by its name.
        QTest::newRow("missing number") << replaced(FixedXml, QStringLiteral(" RC=\"5\""), QString()) << "RC";
        QTest::newRow("not a number")
            << replaced(FixedXml, QStringLiteral("EC=\"2\""), QStringLiteral("EC=\"two\""))
            << "'two' is not a valid integer value";
        // A comma is not accepted as the decimal point in the file.
        QTest::newRow("bad decimal") << replaced(FixedXml, QStringLiteral("PY=\"409\""),
                                                 QStringLiteral("PY=\"4,09\""))
                                     << "'4,09'";
        // The placed part names part row 2, and the file has only one part row.
        QTest::newRow("part row missing")
            << replaced(FixedXml, QStringLiteral("EI=\"0\" XH=\"1\""), QStringLiteral("EI=\"0\" XH=\"2\""))
            << "part row 2";
        // After the empty FYS element, X is opened but closed by </FYS>, so the XML itself is
        // broken.
        QTest::newRow("no scheme list")
            << replaced(FixedXml, QStringLiteral("<FYS>"), QStringLiteral("<FYS/><X>")) << "XML error";
        QTest::newRow("two children")
            << replaced(FixedXml, FixedXml.mid(FixedXml.indexOf(QStringLiteral("<FYS>"))),
                        QStringLiteral("</TRVK>"))
            << "scheme is missing";
        // layouts that cannot be cut as shown
        QTest::newRow("part of another size")
            << replaced(FixedXml, QStringLiteral("PX=\"10\" PY=\"5\" EL=\"600\""),
                        QStringLiteral("PX=\"10\" PY=\"5\" EL=\"700\""))
            << "FPB 1 EL 1: the placed part is 700 × 400, part row 1 is 600 × 400";
        // 1900 + 600 = 2500 runs past the 2440 sheet length.
        QTest::newRow("part beyond the sheet")
            << replaced(FixedXml, QStringLiteral("PX=\"614\""), QStringLiteral("PX=\"1900\""))
            << "FPB 1 EL 2: the part at (1900, 5) reaches beyond the 2440 × 1219.5 sheet";
        // At x 300 the second part overlaps the first, which spans 10 to 610.
        QTest::newRow("parts on each other")
            << replaced(FixedXml, QStringLiteral("PX=\"614\""), QStringLiteral("PX=\"300\""))
            << "FPB 1 EL 2: the part lies on EL 1";
        QTest::newRow("offcut larger than the sheet")
            << replaced(FixedXml, QStringLiteral("RL=\"1210.0\" RW=\"400.5\""),
                        QStringLiteral("RL=\"100000\" RW=\"100000\""))
            << "FPB 1 RCT 1: the leftover at (1218, 5) reaches beyond";
        // At x 900 the 1210-long leftover covers 900 to 2110, which overlaps the second part at
        // 614 to 1214 but not the first.
        QTest::newRow("offcut on a part")
            << replaced(FixedXml, QStringLiteral("PX=\"1218\""), QStringLiteral("PX=\"900\""))
            << "FPB 1 RCT 1: the leftover lies on EL 2";
        QTest::newRow("rectangle list missing")
            << replaced(FixedXml,
                        FixedXml.mid(FixedXml.indexOf(QStringLiteral("<RCTLST>")),
                                     FixedXml.indexOf(QStringLiteral("</FPB>")) -
                                         FixedXml.indexOf(QStringLiteral("<RCTLST>"))),
                        QString())
            << "list of leftovers is missing";
    }

    void damagedFilesChangeNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("damaged.FTC"));
        WriteRaw(path, content);
        TWindowJob opened;
        // A grid cell, a scheme and the parameters are set before opening, so the checks after it
        // can show that none of them changed.
        opened.rawGrid.SetCell(2, 1, QStringLiteral("kept"));
        opened.schame = FixedJob().schame;
        const TD2RPrm before = opened.prm;
        try {
            opened.Open(path);
            QFAIL("no error");
        } catch (const TFileError& e) {
            // Every error text begins with the path and a colon.
            QVERIFY2(e.Text().startsWith(path + QStringLiteral(": ")), qPrintable(e.Text()));
            QVERIFY2(e.Text().contains(reason), qPrintable(e.Text()));
        }
        QCOMPARE(opened.prm, before);
        QVERIFY(opened.rawArr.isEmpty() && opened.eleArr.isEmpty());
        QCOMPARE(opened.schame, FixedJob().schame);
        QCOMPARE(opened.rawGrid.Cell(2, 1), QStringLiteral("kept"));
    }

    void missingFileAndUnwritableTarget()
    {
        QTemporaryDir dir;
        TWindowJob opened;
        QVERIFY_THROWS_EXCEPTION(TFileError, opened.Open(dir.filePath(QStringLiteral("none.FTC"))));
        const QString target = dir.filePath(QStringLiteral("no folder/job.FTC"));
        // The folder does not exist. The save throws TOutputError and leaves nothing at the
        // target.
        QVERIFY_THROWS_EXCEPTION(TOutputError, TD2File().SaveToFile({}, {}, TD2RPrm(), {}, target, Key));
        QVERIFY(!QFile::exists(target));
    }

    void savingReplacesTheFileWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("job.FTC"));
        const TFixedJob job = FixedJob();
        TD2File().SaveToFile(job.raws, job.eles, job.prm, job.schame, path, Key);
        // The second save stores no sheets or parts, so opening must give an empty sheet array.
        TD2File().SaveToFile({}, {}, job.prm, {}, path, Key);
        // The second save replaces the first; no other file is left in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("job.FTC")});
        TWindowJob opened;
        QVERIFY(opened.Open(path));
        QVERIFY(opened.rawArr.isEmpty());
    }

    void charactersOutsideTheCodePage_data()
    {
        QTest::addColumn<QString>("name");
        // These need characters that code page 936 lacks, some of them as surrogate pairs.
        QTest::newRow("emoji") << QStringLiteral("板😀x");
        QTest::newRow("CJK extension B") << QStringLiteral("𠀋柜𪚥");
        QTest::newRow("right-to-left override") << QStringLiteral("A\u202EB");
        QTest::newRow("no-break space") << QStringLiteral("A\u00A0B");
        QTest::newRow("euro and ellipsis") << QStringLiteral("€…·");
    }

    // GB18030 holds every character; what code page 936 holds is written as before.
    void charactersOutsideTheCodePage()
    {
        QFETCH(QString, name);
        const TD2REle ele = Part(100, 100, 1, 1, 1, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("odd.FTC"));
        TD2File().SaveToFile({}, {ele}, TD2RPrm(), {}, path, Key);
        TWindowJob opened;
        QVERIFY(opened.Open(path));
        QCOMPARE(opened.eleArr[0].Name1, name);
    }

    void codePage936TextIsWrittenAsBefore()
    {
        const QString text = FixedXml + QStringLiteral("门板、侧板（左）￥");
        // For text that code page 936 can hold, GB18030 gives the same bytes, so such files read
        // as before.
        QCOMPARE(ToGb18030(text), ToCodePage936(text));
    }

    void characterNoFileHoldsRefusesTheSave()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("job.FTC"));
        TD2File().SaveToFile({}, {Part(100, 100, 1)}, TD2RPrm(), {}, path, Key);
        const QByteArray before = FileBytes(path);
        // A lone high surrogate cannot be encoded at all. The message must name U+D83D and show
        // the text without it.
        const QString name = QStringLiteral("门板") + QChar(0xD83D) + QStringLiteral("左");
        try {
            TD2File().SaveToFile({}, {Part(100, 100, 1, 1, 1, name)}, TD2RPrm(), {}, path, Key);
            QFAIL("saved a half surrogate pair");
        } catch (const TOutputError& e) {
            QVERIFY2(e.Message().contains(QStringLiteral("U+D83D")) &&
                         e.Message().contains(QStringLiteral("门板左")),
                     qPrintable(e.Message()));
        }
        // The refused save left the earlier file unchanged.
        QCOMPARE(FileBytes(path), before);
        // a control character is no text: it is left out, as before
        TD2File().SaveToFile({}, {Part(100, 100, 1, 1, 1, QStringLiteral("板\x01x"))}, TD2RPrm(), {}, path,
                             Key);
        TWindowJob opened;
        QVERIFY(opened.Open(path));
        QCOMPARE(opened.eleArr[0].Name1, QStringLiteral("板x"));
    }

    void lineBreaksAndTabsInTextsSurvive()
    {
        TD2REle ele = Part(100, 100, 1, 1, 1, QStringLiteral("门\t板"));
        ele.Demo1 = QStringLiteral("第一行\r\n第二行");
        ele.Demo3 = QStringLiteral("\n");
        TD2RRaw raw = Sheet(2440, 1220, 1, 0, 1, QStringLiteral("板\n材"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("breaks.FTC"));
        TD2File().SaveToFile({raw}, {ele}, TD2RPrm(), {}, path, Key);
        TWindowJob opened;
        QVERIFY(opened.Open(path));
        QCOMPARE(opened.eleArr, TD2REleArr{ele});
        QCOMPARE(opened.rawArr.first().Name, raw.Name);
        // CR and LF are written as character references, since XML parsers turn literal line
        // breaks in attribute values into spaces.
        QVERIFY(ProjectXml({raw}, {ele}, TD2RPrm(), {}).contains(QStringLiteral("第一行&#13;&#10;第二行")));
    }

    void keyIsASetting()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("key.FTC"));
        const TFixedJob job = FixedJob();
        TD2File().SaveToFile(job.raws, job.eles, job.prm, job.schame, path, QStringLiteral("another key"));
        TWindowJob opened;
        // The default Key cannot open a file saved with another key.
        QVERIFY_THROWS_EXCEPTION(TFileError, opened.Open(path));
        QVERIFY(opened.Open(path, QStringLiteral("another key")));
        QCOMPARE(opened.eleArr, job.eles);
    }

    // A workbook job's 封边 column: the same four digits (turned with a part entered the other
    // way round); a row with a code that is none is left out and named.
    void workbookJobsCarryEdgeWork()
    {
        const QList<TJobField> fields = GuessJobFields(
            {QStringLiteral("长度"), QStringLiteral("宽度"), QStringLiteral("数量"), QStringLiteral("封边")},
            TJobListKind::Parts);
        // The 封边 header, last of the four, is taken as the edges column.
        QCOMPARE(fields.last(), TJobField::Edges);
        const TJobTable table = JobListFromRows({{"800", "400", "2", "1120"},
                                                 {"300", "600", "1", "2011"},
                                                 {"500", "500", "1", "12"},
                                                 {"700", "300", "1", ""}},
                                                fields, TJobListKind::Parts, 2);
        QCOMPARE(table.eles.size(), 3);
        QCOMPARE(table.eles[0].Edges, QStringLiteral("1120"));
        // The part entered as 300 × 600 with 2011 comes out with 1120.
        QCOMPARE(table.eles[1].Edges, QStringLiteral("1120")); // 600 × 300 now
        // An empty code means no edge work and does not skip the row.
        QCOMPARE(table.eles[2].Edges, QString());
        // Only the row with the two-digit code "12" is left out.
        QCOMPARE(table.skipped.size(), 1);
        QVERIFY2(table.skipped[0].startsWith(QStringLiteral("第 4 行：封边“12”应为四位数字")),
                 qPrintable(table.skipped[0]));

        // the project file keeps the codes and the types they name
        TD2REleArr eles = table.eles;
        const TEdgeTypes types{{1, QStringLiteral("直边磨边"), 0, 0, 8},
                               {2, QStringLiteral("斜边"), 0, 10, 12},
                               {5, QStringLiteral("不用"), 0, 0, 1}};
        const TProjectContent read = ParseProjectXml(
            ProjectXml({Sheet(2440, 1220, 5, 0, 1, QStringLiteral("板"))}, eles, TD2RPrm(), {}, types));
        QCOMPARE(read.eles, eles);
        // The parts' codes hold the digits 1, 2 and 0, so types 1 and 2 are written and type 5 is
        // left out.
        QCOMPARE(read.edgeTypes, types.mid(0, 2)); // those the parts name
        // a file whose parts have none is written as before: no edge types at all
        QVERIFY(!ProjectXml({Sheet(2440, 1220, 5, 0, 1, QStringLiteral("板"))}, {}, TD2RPrm(), {}, types)
                     .contains(QStringLiteral("EDGT")));
    }
};

QTEST_GUILESS_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
