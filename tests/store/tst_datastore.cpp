/*
 * Checks TsysData, the SQLite store behind TBLL. The tests cover how it creates or upgrades its
 * file in a temporary app folder, converts bound text, reports affected rows, and behaves when the
 * file is foreign, held by another program or cannot grow. Each test constructs a TsysData and
 * then reaches it through TsysData::Instance() in the Scalar and Exec helpers; closeAndReopen
 * shows that both lead to the same connection. The file is opened by the first query rather than
 * by the constructor, and Close ends the connection only until the next query reopens it.
 * TScriptedDialogs records messages and answers retry prompts with the callbacks placed in
 * retries.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "DatabaseHolder.h"
#include "FileSizeLimit.h"
#include "ScriptedDialogs.h"
#include "TempAppDir.h"
#include "store/UnitBLL.h"
#include "store/UnitData.h"

namespace {

const QString Unreadable = QStringLiteral("无法正常访问数据库文件，请检查是否被禁止访问？");

// Returns the first column of the first row, or an invalid QVariant when the query yields no row.
QVariant Scalar(const QString& sql)
{
    QSqlQuery query = TsysData::Instance().OpenQuery(sql);
    return query.next() ? query.value(0) : QVariant();
}

// The result of ExecSql is dropped, so a write that touches no row goes unnoticed, while a thrown
// TDataError still reaches the caller.
void Exec(const QString& sql)
{
    TsysData::Instance().SetSql(sql);
    TsysData::Instance().ExecSql();
}

// qFatal ends the whole test run when the file cannot be opened, since the checks that follow
// depend on its content.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

} // namespace

class TestDataStore : public QObject
{
    Q_OBJECT

private slots:
    void firstStartCreatesTheDatabase()
    {
        TTempAppDir folder;
        TScriptedDialogs dialogs;
        TsysData data;
        QVERIFY(!QFile::exists(folder.File(QStringLiteral("TRVKDB.mdb")))); // nothing opened yet
        // This first query creates the file and seeds one row in each settings table.
        QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM DispSet")).toInt(), 1);
        QVERIFY(QFile::exists(folder.File(QStringLiteral("TRVKDB.mdb"))));
        QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM fxPrm")).toInt(), 1);
        QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM ShowSet")).toInt(), 1);
        // The seeded fxPrm row holds the same key that GetFileKey returns when the file is
        // foreign.
        QCOMPARE(Scalar(QStringLiteral("SELECT fileKey FROM fxPrm")).toString(), QStringLiteral("D3C7E5A"));
        // Joining the columns into one text checks the whole default label model in a single
        // query; the decimal columns print as 4.0 and so on.
        QCOMPARE(Scalar(QStringLiteral(
                            "SELECT mdName||','||lbRow||','||lbCol||','||marLeft||','||marTop||','||spCol||"
                            "','||spRow||','||tmbl FROM labmdal"))
                     .toString(),
                 QStringLiteral("默认模板,8,3,4.0,4.0,42.0,24.0,1.0"));
        // At least three detail rows belong to the default model, id 1.
        QVERIFY(Scalar(QStringLiteral("SELECT COUNT(*) FROM lblmx WHERE mdID=1")).toInt() >= 3);
        // isActive is true only when the query ran, so this proves that each view has every listed
        // column plus YI for the ordering.
        for (const char* view : {"vYuanliao", "vYCKC"}) {
            QVERIFY(TsysData::Instance()
                        .OpenQuery(
                            QStringLiteral("SELECT ylID,ylCode,ylName,length,width,houdu,price,kcl,cateName,"
                                           "color FROM %1 ORDER BY YI,length DESC")
                                .arg(QLatin1String(view)))
                        .isActive());
        }
        QVERIFY(TsysData::Instance()
                    .OpenQuery(QStringLiteral("SELECT ID,ylCode,ylName,length,width,kcl,ylID FROM vYuliao"))
                    .isActive());
        QVERIFY(dialogs.shown.isEmpty());

        // another program reads the same file
        QProcess sqlite;
        // sqlite3 must be on the PATH; if it cannot start, waitForFinished returns false and the
        // test fails. Its output shows that the .mdb file is an ordinary SQLite database holding
        // 50 and 500 as the stored row counts.
        sqlite.start(QStringLiteral("sqlite3"), {folder.File(QStringLiteral("TRVKDB.mdb")),
                                                 QStringLiteral("SELECT rawRC, eleRC FROM DispSet;")});
        QVERIFY(sqlite.waitForFinished());
        QCOMPARE(sqlite.readAllStandardOutput().trimmed(), QByteArray("50|500"));
    }

    void pickerViewListsMaterialsBeforeOffcuts()
    {
        TTempAppDir folder;
        TsysData data;
        Exec(QStringLiteral("INSERT INTO fxYlCate(cateName) VALUES('玻璃')"));
        Exec(QStringLiteral(
            "INSERT INTO fxYlinfo(cateID,ylCode,ylName,length,width,kcl) VALUES(1,'A1','白玻',2440,1830,5)"));
        Exec(QStringLiteral("INSERT INTO fxYuliao(ylID,length,width,kcl) VALUES(1,3000,600,2)"));
        // YI puts materials before offcuts, and within each group the rows go from the longest
        // length down. The offcut row shows its material's name, with 余料 in place of the category.
        QSqlQuery query = data.OpenQuery(
            QStringLiteral("SELECT ylID,ylCode,ylName,length,width,houdu,price,kcl,cateName,color FROM vYCKC "
                           "ORDER BY YI,length DESC"));
        QStringList rows;
        // Columns 2, 3 and 8 of the select list are name, length and category.
        while (query.next())
            rows << query.value(2).toString() + QLatin1Char(' ') + query.value(3).toString() +
                        QLatin1Char(' ') + query.value(8).toString();
        QCOMPARE(rows, (QStringList{QStringLiteral("白玻 2440 玻璃"), QStringLiteral("白玻 3000 余料")}));
        QCOMPARE(Scalar(QStringLiteral("SELECT ylName FROM vYuliao WHERE ylID=1")).toString(),
                 QStringLiteral("白玻"));
    }

    // A database made before offcuts had a storage place gets the column, empty for the
    // rows it holds, and views that show it, when it is opened.
    void olderDatabaseGainsTheOffcutPlace()
    {
        TTempAppDir folder;
        TsysData data;
        Exec(QStringLiteral(
            "INSERT INTO fxYlinfo(cateID,ylCode,ylName,length,width,kcl) VALUES(1,'A1','白玻',2440,1830,5)"));
        Exec(QStringLiteral("INSERT INTO fxYuliao(ylID,length,width,kcl) VALUES(1,3000,600,2)"));
        // These statements rebuild the older layout: no place column in fxYuliao, slimmer views
        // without it, and no fxEdgeType table.
        for (const char* statement :
             {"DROP VIEW vYCKC", "DROP VIEW vYuliao", "DROP VIEW vYuanliao",
              "ALTER TABLE fxYuliao DROP COLUMN place",
              "CREATE VIEW vYuanliao AS SELECT i.ylID AS ylID, i.ylName AS ylName, 0 AS YI FROM fxYlinfo i",
              "CREATE VIEW vYCKC AS SELECT ylID, ylName, YI FROM vYuanliao",
              "CREATE VIEW vYuliao AS SELECT y.ID AS ID, y.ylID AS ylID FROM fxYuliao y",
              "DROP TABLE fxEdgeType"})
            Exec(QLatin1String(statement));
        // Closing makes the next query reopen the file, and the upgrade runs at that point.
        data.Close();
        QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM fxEdgeType")).toInt(), 0); // gained, empty
        // The existing offcut row gets an empty place, and the rebuilt vYCKC exposes both place
        // and offcutID for it.
        QCOMPARE(Scalar(QStringLiteral("SELECT place FROM fxYuliao")), QVariant(QString()));
        QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM vYCKC WHERE place='' AND offcutID=1")).toInt(),
                 1);
        QCOMPARE(Scalar(QStringLiteral("SELECT place FROM vYuliao WHERE ylID=1")).toString(), QString());
        data.Close(); // opened again: nothing more to do
        // The upgrade kept the single offcut row, and the second opening changed nothing.
        QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM fxYuliao")).toInt(), 1);
    }

    void writesReportAffectedRows()
    {
        TTempAppDir folder;
        TsysData data;
        data.SetSql(QStringLiteral("UPDATE ShowSet SET ShowBin=:val"));
        // The blanks around 0 do not stop the text from being stored as the number 0.
        data.SetParam(QStringLiteral("val"), QStringLiteral(" 0 "));
        QVERIFY(data.ExecSql());
        QCOMPARE(Scalar(QStringLiteral("SELECT ShowBin FROM ShowSet")).toInt(), 0);
        Exec(QStringLiteral("DELETE FROM ShowSet"));
        data.SetSql(QStringLiteral("UPDATE ShowSet SET ShowBin=:val"));
        data.SetParam(QStringLiteral("val"), QStringLiteral("1"));
        // With the table empty, the same update touches no row, and ExecSql reports this by
        // returning false, not by throwing.
        QVERIFY(!data.ExecSql());
    }

    // Text bound to numeric fxPrm columns is converted by column type: Blade takes decimals, while
    // BinL and OptTm take only whole numbers. Anything else is refused.
    void numericColumnsConvertOrRefuse_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("decimal text into a number") << "Blade"
                                                    << "12.5" << true;
        QTest::newRow("letters into a number") << "Blade"
                                               << "12a" << false;
        QTest::newRow("whole text into an integer") << "BinL"
                                                    << "120" << true;
        QTest::newRow("decimal into an integer") << "BinL"
                                                 << "12.5" << false;
        QTest::newRow("letters into an integer") << "OptTm"
                                                 << "abc" << false;
    }

    void numericColumnsConvertOrRefuse()
    {
        QFETCH(QString, column);
        QFETCH(QString, text);
        QFETCH(bool, taken);
        TTempAppDir folder;
        TsysData data;
        data.SetSql(QStringLiteral("UPDATE fxPrm SET %1=:v").arg(column));
        data.SetParam(QStringLiteral("v"), text);
        // A refused value makes ExecSql throw TDataError, and nothing further is checked.
        if (!taken) {
            QVERIFY_THROWS_EXCEPTION(TDataError, data.ExecSql());
            return;
        }
        QVERIFY(data.ExecSql());
        QCOMPARE(Scalar(QStringLiteral("SELECT %1 FROM fxPrm").arg(column)).toDouble(), text.toDouble());
        // typeof shows the value was stored as a number of the column's kind, not kept as text.
        QCOMPARE(Scalar(QStringLiteral("SELECT typeof(%1) FROM fxPrm").arg(column)).toString(),
                 column == QLatin1String("Blade") ? QStringLiteral("real") : QStringLiteral("integer"));
    }

    void emptyFileBecomesTheDatabase()
    {
        TTempAppDir folder;
        // A zero-byte file is treated like a missing one: it gets the schema and the seeded rows
        // without any message.
        WriteFile(folder.File(QStringLiteral("TRVKDB.mdb")), QByteArray());
        TScriptedDialogs dialogs;
        TsysData data;
        QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM fxPrm")).toInt(), 1);
        QCOMPARE(TBLL().GetConfig(), TConfig());
        QVERIFY(dialogs.shown.isEmpty());
    }

    void foreignFileIsLeftAloneWithOneMessage_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Plain text repeated into a non-empty file that is not a database.
        QTest::newRow("not a database") << QByteArray("this is not a database file, just text").repeated(40);
        QTemporaryDir dir;
        // A real SQLite file with an unrelated table, so recognising the program's own file cannot
        // rest on the file format alone.
        const QString other = dir.filePath(QStringLiteral("other.db"));
        {
            // The inner block destroys the QSqlDatabase handle before removeDatabase, as Qt
            // requires. The file is read before dir removes it when this function returns.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            db.setDatabaseName(other);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE accounts (id INTEGER, name TEXT)")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        QFile file(other);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTest::newRow("another program's database") << file.readAll();
    }

    void foreignFileIsLeftAloneWithOneMessage()
    {
        QFETCH(QByteArray, content);
        TTempAppDir folder;
        const QString path = folder.File(QStringLiteral("TRVKDB.mdb"));
        WriteFile(path, content);
        TScriptedDialogs dialogs;
        TsysData data;
        TConfig expected;
        // The fallback config matches the default one except for eleWL, which is 有纹 here.
        expected.eleWL = QStringLiteral("有纹");
        QCOMPARE(TBLL().GetConfig(), expected);
        QCOMPARE(TBLL().GetPrm(), TD2RPrm());
        QCOMPARE(TBLL().GetShowSet(), TShowSet());
        QCOMPARE(TBLL().GetFileKey(), QStringLiteral("D3C7E5A"));
        // Exactly one info message names the file and says that defaults are used and the file is
        // left as it is.
        QCOMPARE(dialogs.Texts(QStringLiteral("info")),
                 QStringList{path +
                             QStringLiteral(" 不是本程序的数据库文件。程序使用默认设置，不改动这个文件。")});
        data.SetSql(QStringLiteral("UPDATE ShowSet SET ShowBin=:val"));
        data.SetParam(QStringLiteral("val"), QStringLiteral("1"));
        // A write to the foreign file throws TDataError instead of changing it.
        QVERIFY_THROWS_EXCEPTION(TDataError, data.ExecSql());
        QStringList names{QStringLiteral("old")};
        QStringList ids{QStringLiteral("9")};
        // LoadLabelModels clears both lists even though it cannot read the file.
        data.LoadLabelModels(names, ids);
        QVERIFY(names.isEmpty() && ids.isEmpty());
        // None of the later calls repeats the message, so there is still one dialog in total.
        QCOMPARE(dialogs.shown.size(), 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes on disk are exactly those written before the test.
        QCOMPARE(file.readAll(), content);
    }

    void closeAndReopen()
    {
        TTempAppDir folder;
        TsysData data;
        QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM fxPrm")).toInt(), 1);
        // Close ends the connection, which lets the file be copied; the next query reopens it
        // without any explicit call.
        data.Close();
        QVERIFY(!data.myCon().isOpen());
        QVERIFY(
            QFile::copy(folder.File(QStringLiteral("TRVKDB.mdb")), folder.File(QStringLiteral("copy.bak"))));
        QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM fxPrm")).toInt(), 1);
        QVERIFY(data.myCon().isOpen());
    }

    void newCodeIsTheLocalTime()
    {
        // SetNowForTesting fixes the clock that NewCode reads. The code is the year, month, day,
        // hour, minute and second, each zero-padded, 14 digits in all.
        SetNowForTesting(QDateTime(QDate(2016, 4, 3), QTime(14, 5, 9)));
        QCOMPARE(TsysData::NewCode(), QStringLiteral("20160403140509"));
        // An invalid QDateTime puts NewCode back on the real clock, which still yields 14
        // characters.
        SetNowForTesting(QDateTime());
        QCOMPARE(TsysData::NewCode().size(), 14);
    }

    void labelModels()
    {
        TTempAppDir folder;
        TsysData data;
        // The stale name and the empty ids show that LoadLabelModels replaces both lists and keeps
        // them in step, with the ids as text: 1, then 2 once a second model exists.
        QStringList names{QStringLiteral("stale")};
        QStringList ids;
        data.LoadLabelModels(names, ids);
        QCOMPARE(names, QStringList{QStringLiteral("默认模板")});
        QCOMPARE(ids, QStringList{QStringLiteral("1")});
        Exec(QStringLiteral("INSERT INTO labmdal(mdName) VALUES('小标签')"));
        data.LoadLabelModels(names, ids);
        QCOMPARE(names, (QStringList{QStringLiteral("默认模板"), QStringLiteral("小标签")}));
        QCOMPARE(ids, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        Exec(QStringLiteral("DELETE FROM labmdal"));
        data.LoadLabelModels(names, ids);
        QVERIFY(names.isEmpty() && ids.isEmpty());
    }

    // A database another program holds is waited for, said so and tried again when the
    // user asks; it is never taken for a foreign file.
    void databaseHeldByAnotherProgram()
    {
        TTempAppDir folder;
        TScriptedDialogs dialogs;
        const QString file = folder.File(QStringLiteral("TRVKDB.mdb"));
        {
            // This block builds the database and then destroys its TsysData, so that connection is
            // closed before the holder takes the file.
            TsysData making;
            QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM fxPrm")).toInt(), 1);
        }
        TsysData data;
        TDatabaseHolder holder(data);
        // Held confirms the file is taken before any access is tried.
        QVERIFY(holder.Held());
        const QString busy = QStringLiteral("数据库正被其他程序使用：") + QDir::toNativeSeparators(file);

        // Each retry prompt is answered by a callback from retries; returning false gives up.
        dialogs.retries = {[] { return false; }};
        QCOMPARE(TBLL().GetPrm(), TD2RPrm()); // given up: the defaults for now
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].kind, QStringLiteral("retry"));
        // The prompt text starts with the busy notice and the file path in native separators.
        QVERIFY2(dialogs.shown[0].text.startsWith(busy), qPrintable(dialogs.shown[0].text));

        // This callback releases the file and asks for a retry. The write below therefore succeeds
        // after one more prompt, and the read that follows needs none, giving 2 retry texts in
        // all.
        dialogs.retries = {[&] { return holder.Release(), true; }};
        Exec(QStringLiteral("UPDATE fxPrm SET Blade=5")); // the other program lets go meanwhile
        QCOMPARE(TBLL().GetPrm().BladeWidth, 5.0);
        QCOMPARE(dialogs.Texts(QStringLiteral("retry")).size(), 2);
        QVERIFY(dialogs.Texts(QStringLiteral("info")).isEmpty()); // never "not a database of this program"
    }

    void writesWhileHeldChangeNothing_data()
    {
        // Runs the same two writes once directly and once inside RunAtomically.
        QTest::addColumn<bool>("atomically");
        QTest::newRow("one statement") << false;
        QTest::newRow("a command of several") << true;
    }

    void writesWhileHeldChangeNothing()
    {
        QFETCH(bool, atomically);
        TTempAppDir folder;
        TScriptedDialogs dialogs;
        TsysData data;
        // Blade starts at 0 in a new database.
        QCOMPARE(Scalar(QStringLiteral("SELECT Blade FROM fxPrm")).toInt(), 0);
        TDatabaseHolder holder(data);
        dialogs.retries = {[] { return false; }};
        const auto write = [&] {
            Exec(QStringLiteral("UPDATE fxPrm SET Blade=3"));
            Exec(QStringLiteral("UPDATE fxPrm SET EdgT=3"));
        };
        // The first Exec already throws, with cause Busy, so in the direct case the second write
        // never runs.
        try {
            atomically ? data.RunAtomically(write) : write();
            QFAIL("written while held");
        } catch (const TDataError& e) {
            QCOMPARE(e.cause, TDataError::TCause::Busy);
            QVERIFY2(QString::fromUtf8(e.what()).startsWith(QStringLiteral("数据库正被其他程序使用：")),
                     e.what());
        }
        holder.Release();
        // Neither column changed; Blade prints as 0.0 because it is stored as a real.
        QCOMPARE(Scalar(QStringLiteral("SELECT Blade||','||EdgT FROM fxPrm")).toString(),
                 QStringLiteral("0.0,0"));
        // Held again so the next writes meet a held file and can succeed only through the retry
        // callback.
        holder.Hold();
        dialogs.retries = {[&] { return holder.Release(), true; }};
        atomically ? data.RunAtomically(write) : write(); // tried again once the other lets go
        QCOMPARE(Scalar(QStringLiteral("SELECT Blade||','||EdgT FROM fxPrm")).toString(),
                 QStringLiteral("3.0,3"));
    }

    // On a full disk a write fails with the database's reason, in Chinese, and changes nothing.
    void fullDiskWritesNothing()
    {
        TTempAppDir folder;
        TScriptedDialogs dialogs;
        TsysData data;
        // fxYlCate starts empty, so any row left after the failure would have come from the failed
        // writes.
        QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM fxYlCate")).toInt(), 0);
        try {
            // full lives only inside the try block, so the final count runs after it has been
            // destroyed.
            const TFileSizeLimit full(1024);
            data.RunAtomically([&] {
                // 200 names of 60 characters come to about 12000 bytes, far beyond the 1024-byte
                // limit.
                for (int i = 0; i < 200; ++i)
                    Exec(QStringLiteral("INSERT INTO fxYlCate(cateName) VALUES('%1')")
                             .arg(QString(60, QLatin1Char('x'))));
            });
            QFAIL("written on a full disk");
        } catch (const TDataError& e) {
            // The message starts with the failure prefix, carries the database's reason and says
            // that all changes were undone.
            QVERIFY2(QString::fromUtf8(e.what()).startsWith(QStringLiteral("数据库操作失败：")), e.what());
            QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("全部修改均已撤销")), e.what());
        }
        // RunAtomically also undid the inserts that fit before the limit was reached.
        QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM fxYlCate")).toInt(), 0);
    }
};

QTEST_MAIN(TestDataStore)
#include "tst_datastore.moc"
