/*
 * Checks that every writer of the program fails cleanly when the process may not grow a file
 * beyond DiskRoom bytes. Each row of the data table wraps one writer in a TWrite that returns
 * false when the failure was reported. The test writes a known old file and a 9000-byte source,
 * holds a TFileSizeLimit only while the writer runs, and then checks that the failure was
 * reported, that the old bytes are unchanged and that no extra file is left. Further tests check
 * the Chinese error message, which names the path, and that only regular files or new names are
 * replaced.
 */
#include <functional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "JobMaking.h"
#include "platform/OutputFiles.h"
#include "projectfile/TextEnvelope.h"
#include "projectfile/UnitFileOpt.h"
#include "spreadsheet/Workbook.h"
#include "store/UnitBLL.h"
#include "utilities/FileCopy.h"
#include "utilities/MergeTool.h"

namespace {

constexpr rlim_t DiskRoom = 4096; // every write below needs more, and less than Qt's 16 kB buffer

// Known content with a CRLF ending, written before every limited write so it can be compared byte
// for byte afterwards.
const QByteArray OldBytes("the file as it was before the save\r\n");

// A write of the program to `path` (`source`: a file of 9000 bytes to copy): false when
// it reports a failure.
using TWrite = std::function<bool(const QString& path, const QString& source)>;

// Runs write and returns false only when it throws an Error. Any other exception passes through,
// and a write that completes gives true. This matches TWrite's convention that false means a
// failure was reported.
template <typename Error> bool Fails(const std::function<void()>& write)
{
    try {
        write();
    } catch (const Error&) {
        return false;
    }
    return true;
}

// Twenty parts, each with a Chinese name, so the saved project is larger than DiskRoom.
TD2REleArr ManyParts()
{
    TD2REleArr parts;
    for (int i = 1; i <= 20; ++i)
        parts.append(Part(100 + i, 50 + i, 2, 1, i, QStringLiteral("柜门侧板%1").arg(i)));
    return parts;
}

} // namespace

class TestOutputFiles : public QObject
{
    Q_OBJECT

private slots:
    // On a nearly full disk every writer of the program reports the failure, keeps the old
    // file byte for byte and leaves no temporary file behind.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<TWrite>("write");
        // 9000 bytes is more than twice DiskRoom, so this write cannot fit.
        const QByteArray big(9000, 'x');
        QTest::newRow("one file") << TWrite([big](const QString& path, const QString&) {
            return Fails<TOutputError>([&] { WriteWholeFile(path, big); });
        });
        QTest::newRow("project file") << TWrite([](const QString& path, const QString&) {
            return Fails<TOutputError>([&] {
                TD2File().SaveToFile({Sheet(2440, 1220, 10)}, ManyParts(), TD2RPrm(), {}, path,
                                     DefaultFileKey);
            });
        });
        for (const char* suffix : {".xls", ".xlsx"}) {
            // The workbook writer gets a name ending in the row's suffix. The kept file is renamed
            // to that name first and renamed back afterwards, so the shared checks find it under
            // "kept" again.
            QTest::newRow(suffix) << TWrite([suffix](const QString& path, const QString&) {
                TWorksheet sheet(QStringLiteral("余料"));
                for (int r = 1; r <= 150; ++r) {
                    sheet.SetText(r, 1, QStringLiteral("白玻%1").arg(r));
                    sheet.SetNumber(r, 2, r * 1.5);
                }
                const QString named = path + QLatin1String(suffix);
                QFile::rename(path, named);
                const bool reported = Fails<TWorkbookError>([&] { SaveWorkbook(sheet, named); });
                QFile::rename(named, path);
                return reported;
            });
        }
        QTest::newRow("merged sizes") << TWrite([](const QString& path, const QString&) {
            // Row 0 is left empty; rows 1 to 1199 get three columns of numbers.
            TStringGrid grid(4, 1200);
            for (int r = 1; r < grid.RowCount(); ++r) {
                grid.SetCell(1, r, QString::number(1000 + r));
                grid.SetCell(2, r, QString::number(500 + r));
                grid.SetCell(3, r, QStringLiteral("3"));
            }
            return Fails<TMergeError>([&] { GridToCsv(grid, 3, path); });
        });
        QTest::newRow("backup copy") << TWrite([](const QString& path, const QString& source) {
            QString reason;
            // The copy counts as reported only when CopyInChunks returns false and its reason
            // names the target path.
            return CopyInChunks(source, path, {}, &reason) || !reason.contains(path);
        });
        QTest::newRow("all or none") << TWrite([big](const QString& path, const QString&) {
            // The small file fits within DiskRoom by itself. It must still not exist after the
            // large one fails, so Commit writes all the files or none.
            const QString small = path + QStringLiteral(".small");
            const bool reported = Fails<TOutputError>([&] {
                TOutputFiles files;
                files.Add(small, QByteArrayLiteral("fits"));
                files.Add(path, big);
                files.Commit();
            });
            return reported && !QFile::exists(small);
        });
    }

    void fullDiskKeepsTheOldFile()
    {
        QFETCH(TWrite, write);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept"));
        QFile old(path);
        // The old file is written before any limit exists, so it is complete.
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write(OldBytes) == OldBytes.size());
        old.close();
        const QString source = dir.filePath(QStringLiteral("source"));
        QFile big(source);
        // A 9000-byte source that only the backup copy row reads.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.write(QByteArray(9000, 's')) == 9000);
        big.close();
        bool reported = false;
        {
            // The limit lives only in this block, so the checks below and the removal of the
            // temporary folder run without it.
            const TFileSizeLimit room(DiskRoom);
            reported = !write(path, source);
        }
        QVERIFY(reported);
        QCOMPARE(FileBytes(path), OldBytes);
        // Hidden is included so that a dot-named temporary file left behind would also show up.
        // Only the two files written by the test may remain.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"kept", "source"}));
    }

    void theFailureNamesTheFileInChinese()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("job.json"));
        // Here the limit is held for the whole test.
        const TFileSizeLimit room(DiskRoom);
        try {
            WriteWholeFile(path, QByteArray(9000, 'x'));
            QFAIL("a full disk was not reported");
        } catch (const TOutputError& e) {
            QCOMPARE(e.fileName, path);
            // The message must begin with the fixed prefix holding the path in native separators,
            // followed by the reason.
            QVERIFY2(e.Message().startsWith(
                         QStringLiteral("无法写入文件：%1（").arg(QDir::toNativeSeparators(path))),
                     qPrintable(e.Message()));
            QVERIFY(!e.reason.isEmpty());
        }
    }

    // A save puts a new regular file in place; a pipe, device or folder of that name is
    // no file to replace.
    void onlyRegularFilesAreReplaced()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("pipe"));
        // mkfifo returns 0 on success. A named pipe would block a plain open for writing.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString folder = dir.filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkdir(folder));
        // /dev/null is a character device; each of the three targets must be refused with
        // TOutputError.
        for (const QString& target : {fifo, folder, QStringLiteral("/dev/null")}) {
            QVERIFY_THROWS_EXCEPTION(TOutputError, WriteWholeFile(target, QByteArrayLiteral("data")));
        }
        struct stat info
        {};
        QCOMPARE(stat(QFile::encodeName(fifo).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
        QVERIFY(QFileInfo(folder).isDir());
        // QDir::System is needed to list the pipe. The list shows it is still the only non-folder
        // entry, so the refused writes left no temporary files.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"pipe"});

        const QString file = dir.filePath(QStringLiteral("new.txt")); // new names and regular files are fine
        WriteWholeFile(file, QByteArrayLiteral("one"));
        // Writing the same new name twice shows that an existing regular file is replaced with the
        // second content.
        WriteWholeFile(file, QByteArrayLiteral("two"));
        QCOMPARE(FileBytes(file), QByteArrayLiteral("two"));
    }
};

QTEST_GUILESS_MAIN(TestOutputFiles)
#include "tst_outputfiles.moc"
