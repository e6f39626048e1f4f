#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <freexl.h>

#include "WorkbookMaking.h"
#include "WorkbookReaders.h"
#include "spreadsheet/Workbook.h"
#include "spreadsheet/WorkbookReader.h"
#include "spreadsheet/XlsWriter.h"

namespace {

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
    sheet.SetText(2, 4, QStringLiteral("400"));
    sheet.SetNumber(3, 1, 2);
    sheet.SetText(3, 2, QString()); // an empty cell
    sheet.SetNumber(3, 3, 1200);
    sheet.SetNumber(3, 4, -3.25);
    return sheet;
}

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
        const TReadBack back = ReadWorkbook(path);
        QVERIFY(back.ok);
        QCOMPARE(back.sheet, QStringLiteral("［Tarvek］报表")); // a sheet name holds no [ ]
        QCOMPARE(back.rows, SampleRows);
    }

    void readByFreexl()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.xls"));
        SaveWorkbook(Sample(), path);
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
        if (ours)
            SaveWorkbook(Sample(), path);
        else
            QVERIFY(WriteByPython(path, SampleRows));
        const TSheetTexts expected{
            {"序号", "名称", "长", "宽"}, {"1", "门板", "600.5", "400"}, {"2", "", "1200", "-3.25"}};
        QCOMPARE(ReadFirstSheet(path), expected);
    }

    void unreadableWorkbooks_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("file");
        QTest::newRow("text") << QByteArray("序号,名称\n1,门板\n") << "text.xls";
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
        QVERIFY_THROWS_EXCEPTION(TWorkbookError, ReadFirstSheet(dir.filePath(QStringLiteral("missing.xls"))));
    }

    void largeSheetUsesTheTableIndex()
    {
        // more than 109 allocation-table sectors: the compound file needs its index sectors
        TWorksheet sheet(QStringLiteral("big"));
        for (int r = 1; r <= 60000; ++r)
            for (int c = 1; c <= 4; ++c)
                sheet.SetText(r, c, QStringLiteral("单元格%1-%2").arg(r).arg(c));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.xls"));
        SaveWorkbook(sheet, path);
        QVERIFY(QFileInfo(path).size() > 109 * 128 * 512);
        const TReadBack back = ReadWorkbook(path);
        QVERIFY(back.ok);
        QCOMPARE(back.rows.size(), 60000);
        QCOMPARE(back.rows.last(),
                 (QJsonArray{"单元格60000-1", "单元格60000-2", "单元格60000-3", "单元格60000-4"}));
    }

    void beyondTheXlsLimitsAskForXlsx()
    {
        TWorksheet sheet(QStringLiteral("s"));
        sheet.SetText(65537, 1, QStringLiteral("x"));
        QVERIFY_THROWS_EXCEPTION(TWorkbookError, XlsBytes(sheet));
        QTemporaryDir dir;
        SaveWorkbook(sheet, dir.filePath(QStringLiteral("many.xlsx"))); // fine there
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("many.xlsx"))));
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
        const QString missing = dir.filePath(QStringLiteral("no folder/") + file);
        try {
            SaveWorkbook(Sample(), missing);
            QFAIL("written");
        } catch (const TWorkbookError& e) {
            QVERIFY(QString::fromUtf8(e.what()).startsWith(QStringLiteral("无法写入文件：") + missing));
        }
        // a target that cannot be replaced (here a folder of that name) stays as it is
        const QString taken = dir.filePath(file);
        QVERIFY(QDir(dir.path()).mkpath(file + QStringLiteral("/inside")));
        QVERIFY_THROWS_EXCEPTION(TWorkbookError, SaveWorkbook(Sample(), taken));
        QVERIFY(QFileInfo(taken + QStringLiteral("/inside")).isDir());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList()); // nothing half-written
    }
};

QTEST_APPLESS_MAIN(TestWorkbook)
#include "tst_workbook.moc"
