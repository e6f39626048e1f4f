/*
 * Tests the workbook writer and readers from end to end. Sheets built as TWorksheet are saved with
 * SaveWorkbook as .xls or .xlsx. They are read back by independent readers (ReadBackIndependently
 * and freexl) and by this project's ReadWorkbook and ReadFirstSheet, which give every cell as
 * text. Further cases feed the readers a corpus from other programs, zip packages and legacy
 * record streams built here, and hostile or damaged files, each checked for the exact
 * TWorkbookError message, time and peak memory. On the writing side, too-long cells and .xls
 * limits must be refused, and no half-written file may be left behind.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <freexl.h>

#include "FileBytes.h"
#include "WorkbookMaking.h"
#include "WorkbookReaders.h"
#include "ZipMaking.h"
#include "spreadsheet/Workbook.h"
#include "spreadsheet/WorkbookReader.h"
#include "spreadsheet/XlsWriter.h"
#include "spreadsheet/read/SheetBuilder.h"

namespace {

// Rows and columns are 1-based. Row 1 is the header. Row 2 holds a number, a name, a decimal and a
// number stored as text. Row 3 holds an empty text and a negative decimal. SampleRows and the
// expected texts below must match this cell by cell.
TWorksheet Sample()
{
    TWorksheet sheet(QStringLiteral("[Tarvek]报表"));
    const QStringList header{QStringLiteral("序号"), QStringLiteral("名称"), QStringLiteral("长"),
                             QStringLiteral("宽")};
    for (int c = 0; c < header.size(); ++c)
        sheet.SetText(1, c + 1, header[c]);
    sheet.SetNumber(2, 1, 1);
    sheet.SetText(2, 2, QStringLiteral("门板"));
    sheet.SetNumber(2, 3, 600.5);
    // This cell is stored as text, so readers must give back the string "400", not the number.
    sheet.SetText(2, 4, QStringLiteral("400"));
    sheet.SetNumber(3, 1, 2);
    sheet.SetText(3, 2, QString()); // an empty cell
    sheet.SetNumber(3, 3, 1200);
    sheet.SetNumber(3, 4, -3.25);
    return sheet;
}

// The table every workbook of the corpus holds (tests/spreadsheet/workbooks/make_workbooks.sh):
// its first sheet as the reader gives it.
const TSheetTexts CorpusParts{
    {"名称", "长度", "宽度", "数量", "日期", "比率", "单价", "面积", "有纹路", "时间"},
    {"门板", "600.5", "400", "2", "2024-03-01", "0.25", "12.5", "0.2402", "TRUE", "12:30:00"},
    {"侧板 两侧", "1200", "300", "4", "", "0.5", "8", "0.36", "FALSE"},
    {"", "800", "450", "1", "2024-12-31", "1", "0", "0.36", "TRUE"}};
const TSheetTexts CorpusSheets{{"名称", "长度", "宽度", "数量"}, {"白玻", "2440", "1220", "20"}};

// QFINDTESTDATA looks for the file near the test's source or binary and gives an empty path when
// it is not found.
QString Corpus(const QString& file)
{
    return QFINDTESTDATA(QStringLiteral("workbooks/") + file);
}

// The namespace attributes each SpreadsheetML part opens with. The r: prefix is what
// workbook.xml's r:id needs.
const QByteArray Ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

using TParts = QList<std::pair<QString, QByteArray>>;

// The parts of an .xlsx of one sheet with these rows (<sheetData> content) and shared
// strings (<sst> content); its part names absolute ("/xl/...") as openpyxl writes them, or
// relative as Excel does.
TParts XlsxParts(const QByteArray& rows, const QByteArray& strings, bool absolute)
{
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    // Targets in workbook.xml.rels get "/xl/" when absolute and nothing when relative to xl/. The
    // package relationship gets "/xl/" or "xl/".
    const QByteArray at = absolute ? "/xl/" : "";
    return {
        {"[Content_Types].xml",
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {"_rels/.rels", "<Relationships><Relationship Id=\"rId1\" Type=\"" + rel +
                            "officeDocument\" Target=\"" + (absolute ? "/xl/" : "xl/") +
                            "workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml",
         "<workbook " + Ns + "><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id=\"rId1\" Type=\"" + rel + "worksheet\" Target=\"" + at +
             "worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" + rel +
             "sharedStrings\" Target=\"" + at + "sharedStrings.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", "<worksheet " + Ns + "><sheetData>" + rows + "</sheetData></worksheet>"},
        {"xl/sharedStrings.xml", "<sst " + Ns + ">" + strings + "</sst>"},
    };
}

// The parts of an .ods of one table with these rows (<table:table> content).
TParts OdsParts(const QByteArray& rows)
{
    // Only the mimetype and content.xml entries exist, so the tests using this expect the reader
    // to need no other entry.
    return {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
            {"content.xml",
             "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
             "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
             "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
             "<table:table table:name=\"T\">" +
                 rows + "</table:table></office:spreadsheet></office:body></office:document-content>"}};
}

// The most memory the process has held so far, in MB.
long PeakMemoryMb()
{
    // ru_maxrss is taken as kilobytes, as Linux reports it, so dividing by 1024 gives MB.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

QByteArray U16(quint16 v)
{
    // Little-endian, low byte first, as the legacy stream stores its numbers. U32 below writes its
    // low half first in the same way.
    return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char(v >> 8));
}

QByteArray U32(quint32 v)
{
    return U16(quint16(v & 0xFFFF)) + U16(quint16(v >> 16));
}

// A BIFF8 record of a legacy workbook's stream.
QByteArray Record(quint16 type, const QByteArray& body = {})
{
    // Each record is its 2-byte type, the body's byte count in 2 bytes, then the body.
    return U16(type) + U16(quint16(body.size())) + body;
}

QByteArray Bof(quint16 kind)
{
    // The kind argument tells the globals' opening record (0x0005) apart from a sheet's (0x0010),
    // as legacyRecords_data uses them.
    return U16(0x0600) + U16(kind) + U16(0x0DBB) + U16(0x07CC) + U32(0) + U32(6);
}

QByteArray BoundSheet(quint32 at)
{
    // at is the stream offset where the sheet's records begin. The sheet is always named "S", so
    // every entry has the same size whatever at is.
    return Record(0x0085, U32(at) + QByteArray(2, '\0') + QByteArray(1, '\1') + QByteArray(1, '\0') + "S");
}

QByteArray Label(quint16 row, quint16 column, const QByteArray& latin1)
{
    // A text cell at a 0-based row and column, unlike TWorksheet's 1-based ones. The text goes in
    // byte for byte after its length.
    return Record(0x0204, U16(row) + U16(column) + U16(15) + U16(quint16(latin1.size())) +
                              QByteArray(1, '\0') + latin1);
}

// Sample as an independent reader gives it: numbers as JSON numbers, "400" still a string and the
// empty cell as "".
const QJsonArray SampleRows{QJsonArray{"序号", "名称", "长", "宽"}, QJsonArray{1, "门板", 600.5, "400"},
                            QJsonArray{2, "", 1200, -3.25}};

} // namespace

class TestWorkbook : public QObject
{
    Q_OBJECT

private slots:
    void readBackByIndependentReaders_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("xls") << "out.xls";
        QTest::newRow("xlsx") << "out.xlsx";
    }

    void readBackByIndependentReaders()
    {
        QFETCH(QString, file);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        SaveWorkbook(Sample(), path);
        const TReadBack back = ReadBackIndependently(path);
        QVERIFY(back.ok);
        QCOMPARE(back.sheet, QStringLiteral("［Tarvek］报表")); // a sheet name holds no [ ]
        QCOMPARE(back.rows, SampleRows);
    }

    void readByFreexl()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.xls"));
        SaveWorkbook(Sample(), path);
        // freexl reads the .xls with its own parser. Its rows and columns are 0-based, so (1, 1)
        // is the name in row 2 and (1, 2) is that row's 600.5.
        const void* handle = nullptr;
        const QByteArray file = QFile::encodeName(path);
        const int opened = freexl_open(file.constData(), &handle);
        QCOMPARE(opened, FREEXL_OK);
        QVERIFY(handle);
        unsigned int sheets = 0;
        QCOMPARE(freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets), FREEXL_OK);
        QCOMPARE(sheets, 1u);
        const char* name = nullptr;
        QCOMPARE(freexl_get_worksheet_name(handle, 0, &name), FREEXL_OK);
        QCOMPARE(QString::fromUtf8(name), QStringLiteral("［Tarvek］报表"));
        QCOMPARE(freexl_select_active_worksheet(handle, 0), FREEXL_OK);
        unsigned int rows = 0;
        unsigned short cols = 0;
        QCOMPARE(freexl_worksheet_dimensions(handle, &rows, &cols), FREEXL_OK);
        // Exactly the 3 rows and 4 columns that Sample sets.
        QCOMPARE(rows, 3u);
        QCOMPARE(cols, 4);
        FreeXL_CellValue cell;
        QCOMPARE(freexl_get_cell_value(handle, 1, 1, &cell), FREEXL_OK);
        QCOMPARE(QString::fromUtf8(cell.value.text_value), QStringLiteral("门板"));
        QCOMPARE(freexl_get_cell_value(handle, 1, 2, &cell), FREEXL_OK);
        QCOMPARE(cell.value.double_value, 600.5);
        freexl_close(handle);
    }

    void readsTheFirstSheet_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("ours"); // written by our writer, else by another program
        QTest::newRow("xls of ours") << "ours.xls" << true;
        QTest::newRow("xlsx of ours") << "ours.xlsx" << true;
        QTest::newRow("xls of xlwt") << "xlwt.xls" << false;
        QTest::newRow("ods") << "zip.ods" << false;
    }

    void readsTheFirstSheet()
    {
        QFETCH(QString, file);
        QFETCH(bool, ours);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        // Other programs' files are written through WriteByPython from SampleRows, so both kinds
        // start from the same cells.
        if (ours)
            SaveWorkbook(Sample(), path);
        else
            QVERIFY(WriteByPython(path, SampleRows));
        // Whatever the writer, every cell comes back as text: 600.5 as "600.5", "400" unchanged
        // and the empty cell as "".
        const TSheetTexts expected{
            {"序号", "名称", "长", "宽"}, {"1", "门板", "600.5", "400"}, {"2", "", "1200", "-3.25"}};
        QCOMPARE(ReadFirstSheet(path), expected);
    }

    // Workbooks as the programs shops use save them: every cell as it shows.
    void corpus_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("formulaResults"); // the writer stores what its formulas came to
        QTest::addColumn<bool>("twoSheets");
        // LibreOffice keeps the truth values of an .xlsx as =TRUE() formulas of the numbers 1 and 0
        QTest::newRow("libreoffice.ods") << "libreoffice.ods" << true << true;
        // These writers store formula results and write both sheets.
        for (const char* file : {"libreoffice.xlsx", "libreoffice.xls", "gnumeric.xlsx", "gnumeric.xls",
                                 "xlsxwriter.xlsx", "sheetjs.xlsx", "sheetjs.xls"})
            QTest::newRow(file) << QString::fromLatin1(file) << true << true;
        QTest::newRow("openpyxl.xlsx") << "openpyxl.xlsx" << false << true;
        QTest::newRow("xlwt.xls") << "xlwt.xls" << false << true;
        // The text exports hold the parts table alone.
        for (const char* file : {"excel-utf8-bom.csv", "excel-gb18030.csv", "excel-utf16.txt"})
            QTest::newRow(file) << QString::fromLatin1(file) << true << false;
    }

    void corpus()
    {
        QFETCH(QString, file);
        QFETCH(bool, formulaResults);
        QFETCH(bool, twoSheets);
        const QList<TWorksheetTexts> sheets = ReadWorkbook(Corpus(file));
        QCOMPARE(sheets.size(), twoSheets ? 2 : 1);
        TSheetTexts parts = CorpusParts;
        // For writers that store no formula result, column 7 takes whatever the reader found. It
        // is only checked to be empty or "0", so the rest of the row still has to match.
        if (!formulaResults) {
            for (qsizetype r = 1; r < parts.size(); ++r)
                parts[r][7] = sheets[0].rows.value(r).value(7); // whatever it left there
            for (qsizetype r = 1; r < parts.size(); ++r)
                QVERIFY2(parts[r][7].isEmpty() || parts[r][7] == QLatin1String("0"), qPrintable(parts[r][7]));
        }
        // This file gives column 8's truth values as 1 and 0, so the expected TRUE and FALSE are
        // mapped to them.
        if (file == QLatin1String("libreoffice.ods")) {
            for (qsizetype r = 1; r < parts.size(); ++r)
                parts[r][8] =
                    parts[r][8] == QLatin1String("TRUE") ? QStringLiteral("1") : QStringLiteral("0");
        }
        QCOMPARE(sheets[0].rows, parts);
        if (twoSheets) {
            QCOMPARE(sheets[0].name, QStringLiteral("下料"));
            QCOMPARE(sheets[1].name, QStringLiteral("原材"));
            QCOMPARE(sheets[1].rows, CorpusSheets);
        }
    }

    // What the programs of the corpus do not all write: inline strings and rich text,
    // absolute part names, the typed cells of an .ods and its repeats.
    void handMadePackages_data()
    {
        QTest::addColumn<TParts>("parts");
        QTest::addColumn<TSheetTexts>("rows");
        // Row 1 has no B1, so column 2 reads as empty. C1 is inline rich text of two runs, joined
        // with its trailing space kept. The second row's cells have no r attributes, so they take
        // the next positions. Its boolean 0 reads as FALSE.
        const QByteArray cells =
            "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"inlineStr\"><is><r><t>门</t>"
            "</r><r><t xml:space=\"preserve\">板 </t></r></is></c></row><row><c t=\"s\"><v>1</v></c>"
            "<c><v>2440</v></c><c t=\"b\"><v>0</v></c></row>";
        // The second shared string is two runs plus a phonetic run. The expected text joins the
        // two runs and leaves the phonetic text out.
        const QByteArray strings =
            "<si><t>名称</t></si><si><r><t>白</t></r><r><t>玻</t></r><rPh><t>ハク</t></rPh></si>";
        const TSheetTexts expected{{"名称", "", "门板 "}, {"白玻", "2440", "FALSE"}};
        QTest::newRow("xlsx, relative names") << XlsxParts(cells, strings, false) << expected;
        QTest::newRow("xlsx, absolute names") << XlsxParts(cells, strings, true) << expected;
        // Each cell is read from its typed value, not its shown text. So 1250.5 comes back, not
        // 1,250.50. The date's 08:00 time is dropped, and PT12H30M05S becomes 12:30:05. text:s
        // with c="2" adds two spaces, and a second text:p follows a newline.
        QTest::newRow("ods, every type of value")
            << OdsParts(
                   "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"1250.5\">"
                   "<text:p>1,250.50</text:p></table:table-cell><table:table-cell "
                   "office:value-type=\"percentage\" office:value=\"0.25\"><text:p>25%</text:p>"
                   "</table:table-cell><table:table-cell office:value-type=\"currency\" "
                   "office:currency=\"CNY\" office:value=\"12.5\"><text:p>¥12.50</text:p></table:table-cell>"
                   "<table:table-cell office:value-type=\"date\" office:date-value=\"2024-03-01T08:00:00\">"
                   "<text:p>3/1/24</text:p></table:table-cell><table:table-cell office:value-type=\"time\" "
                   "office:time-value=\"PT12H30M05S\"><text:p>12:30</text:p></table:table-cell>"
                   "<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"true\"><text:p>"
                   "TRUE</text:p></table:table-cell><table:table-cell office:value-type=\"string\"><text:p>a"
                   "<text:s text:c=\"2\"/>b</text:p><text:p>c</text:p></table:table-cell></table:table-row>")
            << TSheetTexts{{"1250.5", "0.25", "12.5", "2024-03-01", "12:30:05", "TRUE", "a  b\nc"}};
        // Two rows, each with two cells of 7, make the 2 × 2 result. The covered cell and the
        // empty rest of the row (2 + 1 + 16381 = 16384 columns) add nothing. The 1048574 empty
        // rows after them, 1048576 rows in all, add nothing either.
        QTest::newRow("ods, repeats and covered cells")
            << OdsParts(
                   "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell "
                   "table:number-columns-repeated=\"2\" office:value-type=\"float\" office:value=\"7\"/>"
                   "<table:covered-table-cell/><table:table-cell table:number-columns-repeated=\"16381\"/>"
                   "</table:table-row><table:table-row table:number-rows-repeated=\"1048574\">"
                   "<table:table-cell table:number-columns-repeated=\"16384\"/></table:table-row>")
            << TSheetTexts{{"7", "7"}, {"7", "7"}};
    }

    void handMadePackages()
    {
        QFETCH(TParts, parts);
        QFETCH(TSheetTexts, rows);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("made"));
        QVERIFY(WriteZip(path, parts));
        QCOMPARE(ReadFirstSheet(path), rows);
    }

    // Workbooks made to do harm end in a clear message, fast and small (the sanitizers watch).
    void hostileWorkbooks_data()
    {
        QTest::addColumn<TParts>("parts");
        QTest::addColumn<QString>("message");
        const QByteArray oneString = "<si><t>x</t></si>";
        // 4294967295 is the largest 32-bit row number, and the row limit of 100000 refuses it.
        QTest::newRow("row 4294967295")
            << XlsxParts("<row r=\"4294967295\"><c r=\"A4294967295\" t=\"s\"><v>0</v>"
                         "</c></row>",
                         oneString, false)
            << "超过 100000 行";
        // A single cell on a full sheet's last row is also past the 100000-row limit.
        QTest::newRow("a 1,048,576-row sheet")
            << XlsxParts("<row r=\"1048576\"><c r=\"A1048576\"><v>1</v></c></row>", oneString, false)
            << "超过 100000 行";
        // A non-number, an exponent and a negative index are each refused. So is 1, which is past
        // the only string, index 0.
        for (const char* index : {"abc", "1e3", "-1", "1"})
            QTest::newRow(qPrintable(QStringLiteral("shared string %1").arg(QLatin1String(index))))
                << XlsxParts("<row><c t=\"s\"><v>" + QByteArray(index) + "</v></c></row>", oneString, false)
                << "共享字符串编号";
        // mid(0, 4) keeps the content types, both relationship parts and workbook.xml, and drops
        // sharedStrings.xml. The sheet then declares a DOCTYPE with nested entities, and the
        // reader refuses the declaration itself.
        QTest::newRow("an entity of a document type")
            << TParts{XlsxParts({}, oneString, false).mid(0, 4) +
                      TParts{
                          {"xl/worksheets/sheet1.xml",
                           "<!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
                           "\"&a;&a;&a;&a;&a;\">]><worksheet " +
                               Ns +
                               "><sheetData><row><c t=\"inlineStr\"><is><t>&b;</t></is></c></row></sheetData>"
                               "</worksheet>"}}}
            << "文档类型声明";
        // 80 << 20 is 80 MB of spaces, and the read must stop once the inflated part passes 64 MB.
        QTest::newRow("a part inflating past 64 MB")
            << TParts{XlsxParts({}, oneString, false).mid(0, 4) +
                      TParts{{"xl/worksheets/sheet1.xml", QByteArray(80 << 20, ' ')}}}
            << "解压后超过";
        QTest::newRow("rows repeated -5")
            << OdsParts("<table:table-row table:number-rows-repeated=\"-5\"><table:table-cell "
                        "office:value-type=\"float\" office:value=\"1\"/></table:table-row>")
            << "不是正整数";
        // The 1048574 empty repeated rows above are accepted, while this repeat is refused because
        // its row holds a value.
        QTest::newRow("rows repeated 4294967295 with a value")
            << OdsParts("<table:table-row table:number-rows-repeated=\"4294967295\"><table:table-cell "
                        "office:value-type=\"float\" office:value=\"1\"/></table:table-row>")
            << "超过 100000 行";
        QTest::newRow("columns repeated 2147483647 with a value")
            << OdsParts("<table:table-row><table:table-cell table:number-columns-repeated=\"2147483647\" "
                        "office:value-type=\"float\" office:value=\"1\"/></table:table-row>")
            << "超过 1000 列";
        // The largest signed 64-bit value. Two such repeats together overflow a 64-bit count, yet
        // the value after them must still be found to be past the limit.
        const QByteArray most = "9223372036854775807";
        QTest::newRow("rows repeated past any counter, then a value")
            << OdsParts(
                   "<table:table-row table:number-rows-repeated=\"" + most +
                   "\"><table:table-cell/></table:table-row><table:table-row table:number-rows-repeated=\"" +
                   most +
                   "\"><table:table-cell/></table:table-row><table:table-row><table:table-cell "
                   "office:value-type=\"float\" office:value=\"1\"/></table:table-row>")
            << "超过 100000 行";
        QTest::newRow("columns repeated past any counter, then a value")
            << OdsParts("<table:table-row><table:table-cell table:number-columns-repeated=\"" + most +
                        "\"/><table:table-cell table:number-columns-repeated=\"" + most +
                        "\"/><table:table-cell office:value-type=\"float\" office:value=\"1\"/>"
                        "</table:table-row>")
            << "超过 1000 列";
        // 30 elements of 1000 spaces give 30000 characters. Twice in one cell that is 60000, past
        // 32767.
        const QByteArray spaces = QByteArray("<text:s text:c=\"1000\"/>").repeated(30);
        const QByteArray wideCell = "<table:table-cell><text:p>" + spaces + "</text:p></table:table-cell>";
        QTest::newRow("spaces past what a cell holds")
            << OdsParts("<table:table-row><table:table-cell><text:p>" + spaces + spaces +
                        "</text:p></table:table-cell></table:table-row>")
            << "单元格的文字超过 32767 个字符";
        // Each cell holds 30000 characters and fits. But 100 cells × 12 rows make 36,000,000
        // characters, which the limit on the whole workbook refuses.
        QTest::newRow("spaces past what a workbook holds")
            << OdsParts(QByteArray("<table:table-row>" + wideCell.repeated(100) + "</table:table-row>")
                            .repeated(12))
            << "工作簿的文字超过";
        // Row 0, the smallest 64-bit value and a non-number are all invalid row numbers.
        for (const char* number : {"0", "-9223372036854775808", "x"})
            QTest::newRow(qPrintable(QStringLiteral("row number %1").arg(QLatin1String(number))))
                << XlsxParts("<row r=\"" + QByteArray(number) + "\"><c><v>1</v></c></row>", oneString, false)
                << "无效的行号";
        QByteArray attributes;
        // One element with 160,000 empty attributes, where the reader allows 128.
        for (int i = 0; i < 160000; ++i)
            attributes += " a" + QByteArray::number(i) + "=\"\"";
        QTest::newRow("an element of 160,000 attributes")
            << XlsxParts("<row" + attributes + "/>", oneString, false) << "属性超过 128 个";
    }

    void hostileWorkbooks()
    {
        QFETCH(TParts, parts);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hostile.xlsx"));
        QVERIFY(WriteZip(path, parts));
        QElapsedTimer clock;
        clock.start();
        // Every case must throw TWorkbookError containing its message, and returning normally
        // fails. The time is only logged.
        try {
            ReadWorkbook(path);
            QFAIL("read");
        } catch (const TWorkbookError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(message), e.what());
        }
        qInfo("refused in %lld ms", static_cast<long long>(clock.elapsed()));
    }

    // A truncated package, and a legacy workbook whose dimensions claim 65,536 × 256.
    void damagedAndLyingWorkbooks()
    {
        QTemporaryDir dir;
        // Half of a real .xlsx loses the end of the zip, and reading it must throw rather than
        // return anything.
        const QByteArray whole = FileBytes(Corpus(QStringLiteral("libreoffice.xlsx")));
        const QString truncated = dir.filePath(QStringLiteral("truncated.xlsx"));
        QFile cut(truncated);
        QVERIFY(cut.open(QIODevice::WriteOnly) && cut.write(whole.left(whole.size() / 2)) > 0);
        cut.close();
        QVERIFY_THROWS_EXCEPTION(TWorkbookError, ReadWorkbook(truncated));

        TWorksheet sheet(QStringLiteral("one row"));
        sheet.SetText(1, 1, QStringLiteral("门板"));
        const QString lying = dir.filePath(QStringLiteral("lying.xls"));
        SaveWorkbook(sheet, lying);
        QByteArray bytes = FileBytes(lying);
        // The record is found by its type and length bytes, and the first 10 of its 14 body bytes
        // are then overwritten. The read must still follow the cells actually present, giving one
        // cell.
        const qsizetype dimensions = bytes.indexOf(QByteArray("\x00\x02\x0E\x00", 4)); // DIMENSIONS, 14 bytes
        QVERIFY(dimensions > 0);
        bytes.replace(dimensions + 4, 10, QByteArray("\0\0\0\0\0\0\x01\0\0\0\0\x01\0\0", 10));
        QFile out(lying);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
        out.close();
        QCOMPARE(ReadFirstSheet(lying), (TSheetTexts{{"门板"}}));
    }

    // Two cells far apart make no grid of all the cells between them.
    void sparseSheetsStaySmall_data()
    {
        QTest::addColumn<TParts>("parts");
        // Column ALL is number 1000: 676 + 12 × 26 + 12. So the last cell is at row 100000, column
        // 1000.
        QTest::newRow("xlsx") << XlsxParts("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"100000\">"
                                           "<c r=\"ALL100000\"><v>2</v></c></row>",
                                           {}, false);
        // The same far corner as an .ods: one row, then 99998 empty rows, then a row of 999 empty
        // cells and the value.
        QTest::newRow("ods") << OdsParts(
            "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"1\"/>"
            "</table:table-row><table:table-row table:number-rows-repeated=\"99998\"><table:table-cell/>"
            "</table:table-row><table:table-row><table:table-cell table:number-columns-repeated=\"999\"/>"
            "<table:table-cell office:value-type=\"float\" office:value=\"2\"/></table:table-row>");
    }

    void sparseSheetsStaySmall()
    {
        QFETCH(TParts, parts);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sparse"));
        QVERIFY(WriteZip(path, parts));
        const TSheetTexts rows = ReadFirstSheet(path);
        // Rows run up to the last one used, and each is only as wide as its own cells, so row 5000
        // is empty.
        QCOMPARE(rows.size(), 100000);
        QCOMPARE(rows.first(), QStringList{QStringLiteral("1")});
        QVERIFY(rows[5000].isEmpty());
        QCOMPARE(rows.last().size(), 1000);
        QCOMPARE(rows.last().last(), QStringLiteral("2"));
        // A full 100000 × 1000 grid would be 10^8 cells, while the check allows under 1 GB peak.
        QVERIFY2(PeakMemoryMb() < 1024, qPrintable(QString::number(PeakMemoryMb())));
    }

    // Finding a part of a package takes no walk over every entry: thousands of sheets read
    // in about the time of their bytes.
    void manySheetsOfAPackage()
    {
        TParts parts = XlsxParts("<row><c><v>1</v></c></row>", {}, false);
        QByteArray sheets;
        QByteArray relationships;
        constexpr int Count = 4000;
        for (int i = 1; i <= Count; ++i) {
            sheets += "<sheet name=\"S" + QByteArray::number(i) + "\" sheetId=\"" + QByteArray::number(i) +
                      "\" r:id=\"rId" + QByteArray::number(i) + "\"/>";
            relationships += "<Relationship Id=\"rId" + QByteArray::number(i) +
                             "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                             "worksheet\" Target=\"worksheets/sheet" +
                             QByteArray::number(i) + ".xml\"/>";
            // sheet1.xml already exists, so copies of its content (parts[4]) are added from sheet
            // 2 on.
            if (i > 1)
                parts.append({QStringLiteral("xl/worksheets/sheet%1.xml").arg(i), parts[4].second});
        }
        // workbook.xml and its relationships are replaced with 4000 entries each. The
        // sharedStrings relationship goes, which no sheet here needs.
        parts[2].second = "<workbook " + Ns + "><sheets>" + sheets + "</sheets></workbook>";
        parts[3].second = "<Relationships>" + relationships + "</Relationships>";
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("many.xlsx"));
        QVERIFY(WriteZip(path, parts));
        QElapsedTimer clock;
        clock.start();
        const QList<TWorksheetTexts> read = ReadWorkbook(path);
        qInfo("%d sheets read in %lld ms", Count, static_cast<long long>(clock.elapsed()));
        QCOMPARE(read.size(), Count);
        QCOMPARE(read.last().name, QStringLiteral("S%1").arg(Count));
        QCOMPARE(read.last().rows, (TSheetTexts{{"1"}}));
    }

    // Legacy workbooks made record by record: a sheet named twice (or inside another) is
    // damaged, and read once at most; a formula's long text goes on in CONTINUE records.
    void legacyRecords_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QString>("result"); // the first cell, or the start of the message
        // the globals: a BOF, one BOUNDSHEET per offset, an EOF; sheets follow them
        const auto globals = [](const QList<quint32>& offsets) -> QByteArray {
            QByteArray records = Record(0x0809, Bof(0x0005));
            for (const quint32 at : offsets)
                records += BoundSheet(at);
            return records + Record(0x000A);
        };
        // BoundSheet's size does not depend on its offset, so a globals stream measured with zeros
        // gives the exact offset just past it.
        const quint32 afterTwo = quint32(globals({0, 0}).size());
        const QByteArray sheet = Record(0x0809, Bof(0x0010)) + Label(0, 0, "x") + Record(0x000A);
        // Both entries point at the same sheet.
        QTest::newRow("one sheet named twice")
            << globals({afterTwo, afterTwo}) + sheet << "工作簿的记录不完整";
        // outer opens a sheet and holds a cell but never ends. The second entry points just past
        // it, into the sheet that follows while outer is still open.
        const QByteArray outer = Record(0x0809, Bof(0x0010)) + Label(0, 0, "x");
        QTest::newRow("a sheet inside another")
            << globals({afterTwo, afterTwo + quint32(outer.size())}) + outer + sheet << "工作簿的记录不完整";
        const quint32 afterOne = quint32(globals({0}).size());
        const QString text(10000, QLatin1Char('z'));
        QByteArray characters;
        // Each 'z' becomes two bytes, low byte first: 20000 bytes for 10000 characters.
        for (const QChar c : text)
            characters += char(c.unicode() & 0xFF) + QByteArray(1, '\0');
        QByteArray formula = Record(0x0809, Bof(0x0010));
        formula += Record(0x0006, U16(0) + U16(0) + U16(15) + QByteArray("\0\0\0\0\0\0\xFF\xFF", 8) +
                                      QByteArray(6, '\0'));
        // The text record takes the first 8000 bytes, 4000 characters, and the CONTINUE record
        // carries the other 12000 bytes. The reader must join them into all 10000 characters.
        formula += Record(0x0207, U16(quint16(text.size())) + QByteArray(1, '\1') + characters.left(8000));
        formula += Record(0x003C, QByteArray(1, '\1') + characters.mid(8000));
        formula += Record(0x000A);
        QTest::newRow("a formula's text in CONTINUE records") << globals({afterOne}) + formula << text;
    }

    void legacyRecords()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QString, result);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("made.xls"));
        QFile out(path);
        // CompoundFile wraps the record stream in the container an .xls file is stored in.
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(CompoundFile(stream)) > 0);
        out.close();
        // result is the first cell when the read succeeds and part of the message when it throws,
        // so one string checks either outcome.
        try {
            const TSheetTexts rows = ReadFirstSheet(path);
            QCOMPARE(rows.value(0).value(0), result);
        } catch (const TWorkbookError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(result), e.what());
        }
    }

    // A time of day is rounded to the second, a time just short of midnight to the next day.
    void dayFractions_data()
    {
        QTest::addColumn<double>("serial");
        QTest::addColumn<bool>("timeOnly");
        QTest::addColumn<QString>("text");
        // The expected text shows serial 45351 as 2024-02-29, with .5 of a day as 12:00:00.
        QTest::newRow("noon") << 45351.5 << false << "2024-02-29 12:00:00";
        // 86399.99 s rounds to 86400, a whole day, so the date moves on to 2024-03-01 and the
        // time-only text becomes 00:00:00.
        QTest::newRow("a hundredth before midnight") << 45351 + (86399.99 / 86400) << false << "2024-03-01";
        QTest::newRow("the time of it") << 45351 + (86399.99 / 86400) << true << "00:00:00";
        // 86399 s is exactly 23:59:59 and stays on the same day.
        QTest::newRow("a second before midnight")
            << 45351 + (86399.0 / 86400) << false << "2024-02-29 23:59:59";
    }

    void dayFractions()
    {
        QFETCH(double, serial);
        QFETCH(bool, timeOnly);
        QFETCH(QString, text);
        QCOMPARE(SerialDateText(serial, false, timeOnly), text);
    }

    void unreadableWorkbooks_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("file");
        // Each content looks like some format by its start or its extension but cannot be read.
        // The message must begin with the read-failure prefix and the path.
        QTest::newRow("binary") << QByteArray("\x01\x02\0\x03garbage", 11) << "binary.xls";
        QTest::newRow("damaged compound file")
            << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1garbage", 16) << "damaged.xls";
        QTest::newRow("damaged zip") << QByteArray("PK\x03\x04broken", 10) << "damaged.xlsx";
        QTest::newRow("empty") << QByteArray() << "empty.ods";
    }

    void unreadableWorkbooks()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, file);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
        out.close();
        try {
            ReadFirstSheet(path);
            QFAIL("read");
        } catch (const TWorkbookError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).startsWith(QStringLiteral("无法读取文件：") + path),
                     e.what());
        }
        // A file that does not exist throws the same error type.
        QVERIFY_THROWS_EXCEPTION(TWorkbookError, ReadFirstSheet(dir.filePath(QStringLiteral("missing.xls"))));
    }

    void largeSheetUsesTheTableIndex()
    {
        // more than 109 allocation-table sectors: the compound file needs its index sectors
        TWorksheet sheet(QStringLiteral("big"));
        // 60000 rows of 4 text cells.
        for (int r = 1; r <= 60000; ++r)
            for (int c = 1; c <= 4; ++c)
                sheet.SetText(r, c, QStringLiteral("单元格%1-%2").arg(r).arg(c));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.xls"));
        SaveWorkbook(sheet, path);
        // 109 × 128 × 512 = 7,143,424 bytes: 109 table sectors, each naming 128 sectors of 512
        // bytes. A larger file needs the extra index sectors.
        QVERIFY(QFileInfo(path).size() > 109 * 128 * 512);
        const TReadBack back = ReadBackIndependently(path);
        QVERIFY(back.ok);
        QCOMPARE(back.rows.size(), 60000);
        QCOMPARE(back.rows.last(),
                 (QJsonArray{"单元格60000-1", "单元格60000-2", "单元格60000-3", "单元格60000-4"}));
    }

    void beyondTheXlsLimitsAskForXlsx()
    {
        TWorksheet sheet(QStringLiteral("s"));
        // Row 65537 is past the 65536 rows an .xls holds, so XlsBytes throws, while the .xlsx save
        // of the same sheet succeeds.
        sheet.SetText(65537, 1, QStringLiteral("x"));
        QVERIFY_THROWS_EXCEPTION(TWorkbookError, XlsBytes(sheet));
        QTemporaryDir dir;
        SaveWorkbook(sheet, dir.filePath(QStringLiteral("many.xlsx"))); // fine there
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("many.xlsx"))));
    }

    // A text longer than a cell of the format holds is refused, never dropped.
    void tooLongForACell_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("xls") << "long.xls" << "单元格文字过长";
        // The .xlsx message gives the cell's row and column, matching the SetText(2, 3) call
        // below.
        QTest::newRow("xlsx") << "long.xlsx" << "第 2 行第 3 列的文字超过 32767 个字符";
    }

    void tooLongForACell()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        TWorksheet sheet = Sample();
        // 40000 characters is past 32767, and past the .xls cell limit too.
        sheet.SetText(2, 3, QString(40000, QLatin1Char('x')));
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        try {
            SaveWorkbook(sheet, path);
            QFAIL("written");
        } catch (const TWorkbookError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).startsWith(QStringLiteral("无法写入文件：") + path), e.what());
            QVERIFY2(QString::fromUtf8(e.what()).contains(reason), e.what());
        }
        // A refused save leaves no file at the path.
        QVERIFY(!QFile::exists(path));
    }

    void failedWriteLeavesWhatWasThere_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("xls") << "kept.xls";
        QTest::newRow("xlsx") << "kept.xlsx";
    }

    void failedWriteLeavesWhatWasThere()
    {
        QFETCH(QString, file);
        QTemporaryDir dir;
        // The folder in this path does not exist, so the save cannot write.
        const QString missing = dir.filePath(QStringLiteral("no folder/") + file);
        try {
            SaveWorkbook(Sample(), missing);
            QFAIL("written");
        } catch (const TWorkbookError& e) {
            QVERIFY(QString::fromUtf8(e.what()).startsWith(QStringLiteral("无法写入文件：") + missing));
        }
        // a target that cannot be replaced (here a folder of that name) stays as it is
        const QString taken = dir.filePath(file);
        // A folder with a child now holds the target name, so no file can replace it.
        QVERIFY(QDir(dir.path()).mkpath(file + QStringLiteral("/inside")));
        QVERIFY_THROWS_EXCEPTION(TWorkbookError, SaveWorkbook(Sample(), taken));
        QVERIFY(QFileInfo(taken + QStringLiteral("/inside")).isDir());
        // QDir::Hidden also lists dot-named files, so no temporary file may be left behind either.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList()); // nothing half-written
    }
};

QTEST_APPLESS_MAIN(TestWorkbook)
#include "tst_workbook.moc"
