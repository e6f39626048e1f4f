/*
 * Tests the backup and restore utilities: chunked file copy, the default backup name, and the
 * backup and restore dialogs driven through their buttons. It also covers restores that must be
 * refused, a round trip on either database back end, the folder chooser and the performance
 * timers. Each database test makes its own temporary program folder, scripted dialogs and database
 * object. It then checks what the dialogs showed through the recorded texts, and what the database
 * holds through fresh queries.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "BackEnds.h"
#include "QueryRows.h"
#include "ScriptedDialogs.h"
#include "TempAppDir.h"
#include "stock/StockCatalogue.h"
#include "stock/StockPosting.h"
#include "store/UnitBLL.h"
#include "store/UnitData.h"
#include "utilities/FileCopy.h"
#include "utilities/ServerBackup.h"
#include "utilities/gui/UnitBackData.h"
#include "utilities/gui/UnitRestoreData.h"
#include "utilities/performance.h"

namespace {

// An unreadable file gives "(missing)", so a missing target never equals an expected empty
// content.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A file that cannot be opened aborts the whole run with qFatal.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

// Acts on TsysData::Instance(); every test calls it only after creating its own database object.
void Exec(const QString& sql)
{
    TsysData::Instance().SetSql(sql);
    TsysData::Instance().ExecSql();
}

// Finds the button by object name and clicks it, so the dialog's own handler runs as it would for
// a user.
void Click(QWidget& dialog, const char* button)
{
    dialog.findChild<QPushButton*>(QLatin1String(button))->click();
}

// Both dialogs read their path from the txtPath line edit, so setting it stands in for typing.
void SetPath(QWidget& dialog, const QString& path)
{
    dialog.findChild<QLineEdit*>(QStringLiteral("txtPath"))->setText(path);
}

} // namespace

class TestBackup : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, after the last test function.
    void cleanupTestCase() { StopServer(); }

    // Chunks are a hundredth of the size, with the remainder last: 10 050 bytes give 100 chunks of
    // 100 and one of 50. A file under 100 bytes comes in one chunk, and an empty one in none, so
    // the callback is never called.
    void chunks_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QList<qint64>>("chunks");
        QTest::newRow("1 000 000 bytes") << qint64(1000000) << QList<qint64>(100, 10000);
        QTest::newRow("10 050 bytes") << qint64(10050) << QList<qint64>(100, 100) + QList<qint64>{50};
        QTest::newRow("fewer than 100 bytes: one chunk") << qint64(42) << QList<qint64>{42};
        QTest::newRow("empty") << qint64(0) << QList<qint64>();
    }

    void chunks()
    {
        QFETCH(qint64, size);
        QFETCH(QList<qint64>, chunks);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("source"));
        // Bytes follow i × 7 modulo 256, so a chunk written at the wrong offset changes the
        // comparison.
        QByteArray bytes(size, '\0');
        for (qint64 i = 0; i < size; ++i)
            bytes[i] = char(i * 7);
        Write(source, bytes);
        QList<qint64> seen;
        QList<int> progress;
        const QString target = dir.filePath(QStringLiteral("target"));
        // The callback gets a progress value and a chunk size for each chunk.
        QVERIFY(CopyInChunks(source, target, [&](int p, qint64 chunk) {
            progress << p;
            seen << chunk;
        }));
        QCOMPARE(seen, chunks);
        QCOMPARE(Bytes(target), bytes);
        // The first report is 0 and none reaches 100; an empty file has no reports to check.
        if (!progress.isEmpty()) {
            QCOMPARE(progress.first(), 0);
            QVERIFY(progress.last() <= 99);
        }
    }

    // A missing source must leave an existing target byte for byte and give a reason. A target in
    // a missing folder must fail too, and neither failure may leave a temporary file beside the
    // target.
    void failedCopyLeavesTheTarget()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target"));
        Write(target, "previous");
        QString reason;
        QVERIFY(!CopyInChunks(dir.filePath(QStringLiteral("none")), target, {}, &reason));
        QVERIFY(!reason.isEmpty());
        QCOMPARE(Bytes(target), QByteArray("previous"));
        QVERIFY(!CopyInChunks(target, dir.filePath(QStringLiteral("no folder/x.bak")), {}));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("target")}); // no leftovers
    }

    // Date and time are zero-padded to fixed widths, so 9:05 on 3 April 2016 gives 0905 and the
    // name reads only one way.
    void defaultNameReadsOneWay()
    {
        QCOMPARE(DefaultBackupName(QDateTime(QDate(2016, 4, 3), QTime(9, 5))),
                 QStringLiteral("TRVKDB-2016-04-03-0905.bak"));
        QCOMPARE(DefaultBackupName(QDateTime(QDate(2026, 12, 13), QTime(12, 0))),
                 QStringLiteral("TRVKDB-2026-12-13-1200.bak")); // not 13120 (1 Dec 3:12? 13 Dec 12:0?)
    }

    void backupCopiesTheDatabase()
    {
        TTempAppDir folder;
        TScriptedDialogs dialogs;
        TsysData data;
        // Blade 3 is read back at the end to prove the database reopens after the backup.
        Exec(QStringLiteral("UPDATE fxPrm SET Blade=3"));
        // The clock is fixed only while the dialog is constructed, which is when it suggests the
        // dated file name in the program folder.
        SetNowForTesting(QDateTime(QDate(2016, 4, 3), QTime(9, 5)));
        TfrmBackData backup;
        SetNowForTesting(QDateTime());
        backup.show();
        QVERIFY(!data.myCon().isOpen()); // let go while the dialog is open
        const QString expected =
            QDir::toNativeSeparators(folder.File(QStringLiteral("TRVKDB-2016-04-03-0905.bak")));
        QCOMPARE(backup.findChild<QLineEdit*>(QStringLiteral("txtPath"))->text(), expected);
        Click(backup, "btnOK");
        QVERIFY2(dialogs.Texts(QStringLiteral("error")).isEmpty(),
                 qPrintable(dialogs.Texts(QStringLiteral("error")).join(QLatin1Char('\n'))));
        QCOMPARE(dialogs.Texts(QStringLiteral("info")), QStringList{QStringLiteral("数据备份成功!")});
        QCOMPARE(Bytes(folder.File(QStringLiteral("TRVKDB-2016-04-03-0905.bak"))),
                 Bytes(data.DatabaseFile()));
        // The progress bar is back at 0 after a successful copy.
        QCOMPARE(backup.findChild<QProgressBar*>(QStringLiteral("prsBar"))->value(), 0);

        // A blank path only prompts, and a path in a missing folder gives the one error box;
        // mid(1) skips the success text of the first backup.
        SetPath(backup, QStringLiteral("  "));
        Click(backup, "btnOK");
        SetPath(backup, folder.File(QStringLiteral("missing/x.bak")));
        Click(backup, "btnOK");
        QCOMPARE(dialogs.Texts(QStringLiteral("info")).mid(1),
                 QStringList{QStringLiteral("请选择备份位置!")});
        const QStringList errors = dialogs.Texts(QStringLiteral("error"));
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].startsWith(QStringLiteral("备份失败，请检查备份路径是否存在？\n无法写入文件：") +
                                      QDir::toNativeSeparators(folder.File(QStringLiteral("missing/x.bak")))),
                 qPrintable(errors[0]));
        QCOMPARE(TBLL().GetPrm().BladeWidth, 3.0); // the next query opens the database again
    }

    void restoreRefusesWhatIsNotOurDatabase_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("statement"); // run on a copy of the database
        QTest::addColumn<QString>("reason");
        // An empty reason accepts any text with the failure prefix, since every string contains
        // the empty one.
        QTest::newRow("text file") << "text" << QString() << "不是数据库文件";
        QTest::newRow("empty file") << "empty" << QString() << "";
        QTest::newRow("truncated database") << "truncated" << QString() << "";
        QTest::newRow("another program's database") << "foreign" << QString() << "不是本程序的数据库";
        QTest::newRow("no such file") << "missing" << QString() << "";
        QTest::newRow("label values beyond the window's bounds") << "copy"
                                                                 << "UPDATE lblmx SET px1=1e308"
                                                                 << "标签模板中有超出范围的数值";
        // a backup is data, never code
        QTest::newRow("a trigger")
            << "copy"
            << "CREATE TRIGGER wipe AFTER UPDATE ON labmdal BEGIN DELETE FROM lblmx; END"
            << "数据库中有本程序没有的对象：trigger wipe";
        QTest::newRow("a view of its own") << "copy"
                                           << "CREATE VIEW vOther AS SELECT * FROM fxYlinfo"
                                           << "数据库中有本程序没有的对象：view vOther";
        QTest::newRow("an extra table") << "copy"
                                        << "CREATE TABLE invoices (id INTEGER)"
                                        << "数据库中有本程序没有的对象：table invoices";
    }

    void restoreRefusesWhatIsNotOurDatabase()
    {
        QFETCH(QString, kind);
        QFETCH(QString, statement);
        QFETCH(QString, reason);
        TTempAppDir folder;
        TScriptedDialogs dialogs;
        TsysData data;
        Exec(QStringLiteral("UPDATE fxPrm SET Blade=7"));
        // The comma operator closes the database first, so the snapshot is the complete file that
        // the restore must leave unchanged.
        const QByteArray before = (data.Close(), Bytes(data.DatabaseFile()));
        QTemporaryDir dir;
        const QString candidate = dir.filePath(QStringLiteral("candidate.bak"));
        // The "missing" kind writes nothing, so the dialog gets a path with no file behind it.
        if (kind == QLatin1String("text"))
            Write(candidate, QByteArray("not a database at all, just some text").repeated(50));
        else if (kind == QLatin1String("empty"))
            Write(candidate, QByteArray());
        else if (kind == QLatin1String("truncated"))
            Write(candidate, before.left(before.size() / 2));
        else if (kind == QLatin1String("copy") || kind == QLatin1String("foreign")) {
            if (kind == QLatin1String("copy"))
                Write(candidate, before);
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("candidate"));
            db.setDatabaseName(candidate);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(kind == QLatin1String("copy")
                                           ? statement
                                           : QStringLiteral("CREATE TABLE invoices (id INTEGER)")));
            // The handle is closed and released before removeDatabase, so no handle still uses the
            // connection when it is removed.
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("candidate"));
        }
        TfrmRestoreData restore;
        SetPath(restore, candidate);
        Click(restore, "btnOK");
        const QStringList said = dialogs.Texts(QStringLiteral("info"));
        // A refusal shows as an info box, not an error box, and exactly one must appear.
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().startsWith(QStringLiteral("数据还原失败，请检查路径是否存在？")),
                 qPrintable(said.first()));
        QVERIFY2(said.first().contains(reason), qPrintable(said.first()));
        // Neither the file nor the setting read back may change, whatever the candidate held.
        QCOMPARE(Bytes(data.DatabaseFile()), before); // untouched
        QCOMPARE(TBLL().GetPrm().BladeWidth, 7.0);
    }

    void restoreOfABackupReplacesTheData()
    {
        TTempAppDir folder;
        TScriptedDialogs dialogs;
        TsysData data;
        // The backup is taken with Blade 5 and an offcut on shelf A-1, and Blade 9 is set
        // afterwards, so reading 5 after the restore proves the file was replaced.
        Exec(QStringLiteral("UPDATE fxPrm SET Blade=5"));
        Exec(QStringLiteral("INSERT INTO fxYuliao(ylID,length,width,kcl,place) VALUES(1,500,300,2,'A-1')"));
        QTemporaryDir dir;
        const QString backup = dir.filePath(QStringLiteral("saved.bak"));
        data.CloseSettled();
        QVERIFY(QFile::copy(data.DatabaseFile(), backup));
        Exec(QStringLiteral("UPDATE fxPrm SET Blade=9"));

        TfrmRestoreData restore;
        restore.show();
        // The restore dialog also lets go of the database while it is open, like the backup
        // dialog.
        QVERIFY(!data.myCon().isOpen());
        // The scripted file name answers the open dialog that btnView brings up.
        dialogs.fileNames = {backup};
        Click(restore, "btnView");
        QCOMPARE(restore.findChild<QLineEdit*>(QStringLiteral("txtPath"))->text(),
                 QDir::toNativeSeparators(backup));
        Click(restore, "btnOK");
        QCOMPARE(dialogs.Texts(QStringLiteral("info")), QStringList{QStringLiteral("数据还原成功!")});
        QCOMPARE(TBLL().GetPrm().BladeWidth, 5.0); // the next query reads the restored file
        QSqlQuery place = data.OpenQuery(QStringLiteral("SELECT place FROM fxYuliao"));
        QVERIFY(place.next());
        QCOMPARE(place.value(0).toString(), QStringLiteral("A-1")); // the offcut's shelf with it
        // An empty path only prompts for a file.
        SetPath(restore, QString());
        Click(restore, "btnOK");
        QCOMPARE(dialogs.Texts(QStringLiteral("info")).last(), QStringLiteral("请选择数据文件!"));
    }

    // Backup and restore through their windows on either database: the shared one with
    // PostgreSQL's own tools. What the restore changed in the stock goes into the ledger.
    void backupAndRestoreOnEitherDatabase_data() { AddBackEndRows(); }
    // Each row runs on a local or a shared database, and the backup window is destroyed before the
    // restore begins. Between backup and restore, Blade, the material's stock (10 less 4) and the
    // offcut are changed. The ledger must therefore show 6 back to 10 and 0 back to 2, both naming
    // the backup file.
    void backupAndRestoreOnEitherDatabase()
    {
        QFETCH(bool, shared);
        TTempAppDir folder;
        TScriptedDialogs dialogs;
        const std::unique_ptr<TsysData> made = NewDatabase(shared);
        TsysData& data = *made;
        Exec(QStringLiteral("UPDATE fxPrm SET Blade=5"));
        TStockCatalogue catalogue(data);
        catalogue.AddCategory(QStringLiteral("玻璃"));
        TMaterial white;
        white.cateID = QStringLiteral("1");
        white.ylName = QStringLiteral("白玻");
        white.length = QStringLiteral("2440");
        white.width = QStringLiteral("1220");
        white.kcl = QStringLiteral("10");
        catalogue.AddMaterial(white);
        catalogue.BookOffcuts(QStringLiteral("1"), QStringLiteral("500"), QStringLiteral("300"),
                              QStringLiteral("2"), QStringLiteral("A-1"));
        QTemporaryDir dir;
        const QString backup = dir.filePath(QStringLiteral("saved.bak"));
        {
            TfrmBackData window;
            SetPath(window, backup);
            Click(window, "btnOK");
        }
        QVERIFY2(dialogs.Texts(QStringLiteral("error")).isEmpty(),
                 qPrintable(dialogs.Texts(QStringLiteral("error")).join(QLatin1Char('\n'))));
        QCOMPARE(dialogs.Texts(QStringLiteral("info")), QStringList{QStringLiteral("数据备份成功!")});
        // The backup's form must match the back end it came from.
        QCOMPARE(IsServerBackup(backup), shared);

        Exec(QStringLiteral("UPDATE fxPrm SET Blade=9"));
        DeductStock({{{TStockRef::TKind::Material, 1}, QStringLiteral("白玻"), 2440, 1220, 4}},
                    QStringLiteral("冲减库存：门.FTC"), false, data);
        catalogue.DeleteOffcut(QStringLiteral("1"));
        TfrmRestoreData window;
        // A text file is refused first, with a message that depends on the back end.
        const QString text = dir.filePath(QStringLiteral("text.bak"));
        Write(text, "not a backup");
        SetPath(window, text);
        Click(window, "btnOK");
        QVERIFY(dialogs.Texts(QStringLiteral("info"))
                    .last()
                    .contains(shared ? QStringLiteral("不是共享数据库的备份文件")
                                     : QStringLiteral("不是数据库文件")));
        SetPath(window, backup);
        if (shared)
            dialogs.confirmations = {true}; // every station sees it
        Click(window, "btnOK");
        QCOMPARE(dialogs.Texts(QStringLiteral("info")).last(), QStringLiteral("数据还原成功!"));
        QCOMPARE(TBLL().GetPrm().BladeWidth, 5.0);
        QCOMPARE(QueryRows(data, QStringLiteral("SELECT kcl,place FROM fxYuliao")),
                 (QList<QStringList>{{"2", "A-1"}}));
        QCOMPARE(QueryRows(data, QStringLiteral("SELECT item,before,after,reason FROM fxLedger WHERE reason "
                                                "LIKE '数据还原%' ORDER BY ID")),
                 (QList<QStringList>{{"白玻 2440×1220", "6", "10", "数据还原：saved.bak"},
                                     {"白玻 余料 500×300 A-1", "0", "2", "数据还原：saved.bak"}}));
    }

    void folderChooserShowsTheChosenFolder()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("inner")));
        const QString inner = QDir(dir.path()).filePath(QStringLiteral("inner"));
        TfrmFile chooser(dir.path());
        chooser.SetFolder(inner);
        QCOMPARE(chooser.Folder(), inner);
        QCOMPARE(chooser.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QDir::toNativeSeparators(inner));
    }

    void timersReport()
    {
        TPerformance timers;
        timers.SetName(3, QStringLiteral("load"));
        timers.Start(3);
        timers.Start(3); // running: neither restarted nor counted
        QTest::qWait(5);
        timers.Stop(3);
        QVERIFY(timers.GetMS(3) >= 4);
        const double first = timers.GetMS(3);
        timers.Start(3);
        QVERIFY(timers.GetSeconds(3) * 1000 >= first); // a running timer counts up to now
        timers.Stop(3);
        QVERIFY(timers.GetMS(3) >= first); // both intervals
        timers.ClearTimer(3);
        timers.SetName(7, QStringLiteral("seven"));
        const QStringList lines = timers.Report().split(QLatin1Char('\n'));
        QCOMPARE(lines[0], QStringLiteral("性能计时"));
        QCOMPARE(lines[1], QStringLiteral("1：，调用 0 次，用时 0.000 毫秒"));
        QCOMPARE(lines[3], QStringLiteral("3：，调用 2 次，用时 0.000 毫秒")); // the calls stay
        QCOMPARE(lines[7], QStringLiteral("7：seven，调用 0 次，用时 0.000 毫秒"));
        QCOMPARE(lines[8], QStringLiteral("合计：0.000 毫秒"));
    }
};

// QTEST_MAIN supplies main, creating the application object the dialogs need before the slots run.
QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
