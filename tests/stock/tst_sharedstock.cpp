#include <chrono>
#include <thread>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlError>
#include <QTest>

#include "BackEnds.h"
#include "QueryRows.h"
#include "ScriptedDialogs.h"
#include "TempAppDir.h"
#include "stock/LocalImport.h"
#include "stock/StockCatalogue.h"
#include "stock/StockPosting.h"
#include "store/UnitBLL.h"

namespace {

using Rows = QList<QStringList>;

struct TRunResult
{
    int code = -1;
    QString out;
    QString err;
};

TRunResult RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    TRunResult run;
    if (!process.waitForFinished(180000))
        return run;
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

TRunResult Trvkcut(const QStringList& arguments)
{
    return RunProgram(QStringLiteral(TRVKCUT_PROGRAM), arguments);
}

TPostgresCluster& Server()
{
    std::unique_ptr<TPostgresCluster>& cluster = TestServer();
    if (!cluster)
        cluster = std::make_unique<TPostgresCluster>();
    return *cluster;
}

TMaterial Material(const QString& name, const QString& count)
{
    TMaterial m;
    m.cateID = QStringLiteral("1");
    m.ylName = name;
    m.length = QStringLiteral("2440");
    m.width = QStringLiteral("1220");
    m.kcl = count;
    return m;
}

// Every stock row's key and count, materials first.
Rows Counts(TsysData& data)
{
    return QueryRows(data, QStringLiteral("SELECT 'm' || ylID, kcl FROM fxYlinfo UNION ALL "
                                          "SELECT 'Y' || ID, kcl FROM fxYuliao ORDER BY 1"));
}

// Another station holding rows: a transaction of its own, open while the object lives.
class TRowHolder
{
public:
    TRowHolder(const TServerAddress& address, const QString& lockingSql)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), Name);
        SetServerConnection(db, address);
        held = db.open() && db.transaction() && QSqlQuery(db).exec(lockingSql);
        if (!held)
            qWarning() << "not held:" << db.lastError().text();
    }
    ~TRowHolder()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(Name, false);
            db.rollback();
            db.close();
        }
        QSqlDatabase::removeDatabase(Name);
    }
    TRowHolder(const TRowHolder&) = delete;
    TRowHolder& operator=(const TRowHolder&) = delete;

private:
    static inline const QString Name = QStringLiteral("another station");
    bool held = false;
};

int LedgerLines(TsysData& data)
{
    return QueryRows(data, QStringLiteral("SELECT COUNT(*) FROM fxLedger")).value(0).value(0).toInt();
}

} // namespace

class TestSharedStock : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { StopServer(); }

    void addresses_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("shown"); // empty: refused
        QTest::addColumn<QString>("again"); // the URI made from it, without the password
        QTest::newRow("plain") << "postgresql://trvk@saw-pc/stock"
                               << "trvk@saw-pc:5432/stock"
                               << "postgresql://trvk@saw-pc/stock";
        QTest::newRow("port and password") << "postgres://trvk:geheim@10.0.0.5:5433/stock"
                                           << "trvk@10.0.0.5:5433/stock"
                                           << "postgresql://trvk@10.0.0.5:5433/stock";
        QTest::newRow("socket folder") << "postgresql://trvk@/stock?host=/run/postgresql"
                                       << "trvk@/run/postgresql:5432/stock"
                                       << "postgresql://trvk@/stock?host=%2Frun%2Fpostgresql";
        QTest::newRow("no user") << "postgresql://saw-pc/stock"
                                 << ""
                                 << "";
        QTest::newRow("no database") << "postgresql://trvk@saw-pc/"
                                     << ""
                                     << "";
        QTest::newRow("not a URI") << "mysql://trvk@saw-pc/stock"
                                   << ""
                                   << "";
    }
    void addresses()
    {
        QFETCH(QString, uri);
        QFETCH(QString, shown);
        QFETCH(QString, again);
        QString reason;
        const std::optional<TServerAddress> address = TServerAddress::FromUri(uri, &reason);
        QCOMPARE(address.has_value(), !shown.isEmpty());
        if (!address) {
            QVERIFY(!reason.isEmpty());
            return;
        }
        QCOMPARE(address->Shown(), shown);
        QCOMPARE(address->Uri(), again);
        QCOMPARE(TServerAddress::FromUri(address->Uri())->Shown(), shown);
    }

    // The first connection to an empty database makes it as a first start makes the file;
    // a database of something else is said so and left alone.
    void firstConnectionMakesTheSchema()
    {
        TTempAppDir folder;
        TScriptedDialogs dialogs;
        QVERIFY2(Server().Running(), qPrintable(Server().Error()));
        const TServerAddress address = Server().NewDatabase();
        {
            TsysData first(address);
            QCOMPARE(TBLL().GetPrm(), TD2RPrm());
            QCOMPARE(QueryRows(first, QStringLiteral("SELECT mdName FROM labmdal")), (Rows{{"默认模板"}}));
            TStockCatalogue(first).AddCategory(QStringLiteral("玻璃"));
        }
        TsysData second(address);
        QCOMPARE(TStockCatalogue(second).Categories().size(), 1);
        QVERIFY(dialogs.shown.isEmpty());

        const TServerAddress foreign = Server().NewDatabase();
        QVERIFY(Server().Admin(QStringLiteral("CREATE TABLE orders (id INTEGER)"), foreign.name));
        TsysData elsewhere(foreign);
        QCOMPARE(TBLL().GetPrm(), TD2RPrm()); // the defaults
        QCOMPARE(TBLL().GetShowSet(), TShowSet());
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY(dialogs.shown[0].text.endsWith(
            QStringLiteral(" 不是本程序的数据库。程序使用默认设置，不改动这个数据库。")));
        QCOMPARE(QueryRows(elsewhere, QStringLiteral("SELECT 1")), Rows()); // never opened again
    }

    // The saw station's commands, on both back ends: a scheme solved from a job whose sheet
    // rows name their stock rows is posted, refused once the stock fell short meanwhile,
    // posted below zero when asked; its offcuts are booked with their codes; the ledger has
    // every change.
    void commandLineStock_data() { AddBackEndRows(); }
    void commandLineStock()
    {
        QFETCH(bool, shared);
        TTempAppDir folder;
        TScriptedDialogs dialogs;
        const std::unique_ptr<TsysData> made = NewDatabase(shared);
        TsysData& data = *made;
        TStockCatalogue catalogue(data);
        catalogue.AddCategory(QStringLiteral("玻璃"));
        catalogue.AddMaterial(Material(QStringLiteral("白玻"), QStringLiteral("6")));
        catalogue.BookOffcuts(QStringLiteral("1"), QStringLiteral("800"), QStringLiteral("600"),
                              QStringLiteral("1"), QStringLiteral("A-1"));
        const QString db = shared ? data.Server()->Uri() : data.DatabaseFile();
        const QString job = folder.File(QStringLiteral("门.csv"));
        QFile csv(job);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("sheet,2440,1220,6,0,白玻,0,,1\nsheet,800,600,1,0,白玻,1,,Y1\npart,700,500,9,1,门板\n");
        csv.close();
        const QString scheme = folder.File(QStringLiteral("门.FTC"));
        const TRunResult solved =
            Trvkcut({QStringLiteral("solve"), job, QStringLiteral("--passes"), QStringLiteral("1"),
                     QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--out"), scheme});
        QVERIFY2(solved.code == 0, qPrintable(solved.err));

        const TRunResult listed = Trvkcut({QStringLiteral("stock"), QStringLiteral("--db"), db,
                                           QStringLiteral("list"), QStringLiteral("--json")});
        QVERIFY2(listed.code == 0, qPrintable(listed.err));
        const QJsonObject stock = QJsonDocument::fromJson(listed.out.toUtf8()).object();
        QCOMPARE(stock[QStringLiteral("materials")].toArray().at(0)[QStringLiteral("count")].toDouble(), 6.0);
        QCOMPARE(stock[QStringLiteral("offcuts")].toArray().at(0)[QStringLiteral("key")].toString(),
                 QStringLiteral("Y1"));
        QCOMPARE(stock[QStringLiteral("offcuts")].toArray().at(0)[QStringLiteral("place")].toString(),
                 QStringLiteral("A-1"));

        // what the scheme takes, as the command prints it: "1\t白玻\t2440×1220\t-4"
        const TRunResult posted =
            Trvkcut({QStringLiteral("stock"), QStringLiteral("--db"), db, QStringLiteral("post"), scheme});
        QVERIFY2(posted.code == 0, qPrintable(posted.err));
        QMap<QString, double> taken;
        for (const QString& line : posted.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            taken[line.section(QLatin1Char('\t'), 0, 0)] = -line.section(QLatin1Char('\t'), 3, 3).toDouble();
        QVERIFY(taken.value(QStringLiteral("1")) > 0);
        QCOMPARE(QueryRows(data, QStringLiteral("SELECT kcl FROM fxYlinfo")),
                 (Rows{{QString::number(6 - taken[QStringLiteral("1")])}}));
        const Rows before = Counts(data);
        const int lines = LedgerLines(data);

        // another station took the rest of the sheets meanwhile
        DeductStock({{{TStockRef::TKind::Material, 1},
                      QStringLiteral("白玻"),
                      2440,
                      1220,
                      6 - taken[QStringLiteral("1")]}},
                    QStringLiteral("冲减库存：别处.FTC"), false, data);
        const Rows emptied = Counts(data);
        const TRunResult refused =
            Trvkcut({QStringLiteral("stock"), QStringLiteral("--db"), db, QStringLiteral("post"), scheme});
        QCOMPARE(refused.code, 3);
        // the command line speaks the system's language: Chinese under zh_CN, English else
        const bool chinese = QLocale().language() == QLocale::Chinese;
        const QString row = chinese ? QStringLiteral("白玻 2440×1220：需要 %1 张，库存 0 张")
                                    : QStringLiteral("白玻 2440×1220: %1 sheets needed, 0 in stock");
        QVERIFY2(refused.err.contains(row.arg(taken[QStringLiteral("1")])), qPrintable(refused.err));
        QVERIFY(refused.err.contains(chinese ? QStringLiteral("本次的全部修改均已撤销")
                                             : QStringLiteral("all its changes were undone")));
        QCOMPARE(Counts(data), emptied);
        QCOMPARE(LedgerLines(data), lines + 1);
        QVERIFY(before != emptied);

        const TRunResult negative =
            Trvkcut({QStringLiteral("stock"), QStringLiteral("--db"), db, QStringLiteral("post"), scheme,
                     QStringLiteral("--allow-negative")});
        QCOMPARE(negative.code, 0);
        QCOMPARE(QueryRows(data, QStringLiteral("SELECT kcl FROM fxYlinfo")),
                 (Rows{{QString::number(-taken[QStringLiteral("1")])}}));

        const TRunResult booked =
            Trvkcut({QStringLiteral("stock"), QStringLiteral("--db"), db, QStringLiteral("book"), scheme,
                     QStringLiteral("--place"), QStringLiteral("B-2")});
        QVERIFY2(booked.code == 0, qPrintable(booked.err));
        const QStringList codes = booked.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!codes.isEmpty());
        for (const QString& line : codes) {
            const QString code = line.section(QLatin1Char('\t'), 0, 0);
            QVERIFY2(QRegularExpression(QStringLiteral("^Y[0-9]+$")).match(code).hasMatch(),
                     qPrintable(line));
            QCOMPARE(
                QueryRows(data, QStringLiteral("SELECT place FROM fxYuliao WHERE ID=%1").arg(code.mid(1))),
                (Rows{{"B-2"}}));
        }

        const TRunResult ledger = Trvkcut({QStringLiteral("stock"), QStringLiteral("--db"), db,
                                           QStringLiteral("ledger"), QStringLiteral("--json")});
        QCOMPARE(ledger.code, 0);
        const QJsonArray movements = QJsonDocument::fromJson(ledger.out.toUtf8()).array();
        QCOMPARE(movements.size(), LedgerLines(data));
        QVERIFY(movements.last()[QStringLiteral("reason")].toString().endsWith(QStringLiteral("门.FTC")));

        // bad input: exit 2, said
        for (const QStringList& wrong :
             {QStringList{QStringLiteral("stock"), QStringLiteral("--db"), db, QStringLiteral("post")},
              QStringList{QStringLiteral("stock"), QStringLiteral("--db"), db, QStringLiteral("take"),
                          scheme},
              QStringList{QStringLiteral("stock"), QStringLiteral("--db"), db, QStringLiteral("post"), job},
              QStringList{QStringLiteral("stock"), QStringLiteral("--db"), QStringLiteral("postgresql://x"),
                          QStringLiteral("list")}}) {
            const TRunResult run = Trvkcut(wrong);
            QCOMPARE(run.code, 2);
            QVERIFY(run.err.startsWith(QStringLiteral("trvkcut: ")));
        }
    }

    // A posting waits on a row another station holds; meanwhile the server goes down as in
    // a power cut. The user is told the connection broke and nothing was booked; after the
    // restart the stock and the ledger are as they were.
    void serverStoppedDuringAPosting()
    {
        TTempAppDir folder;
        TScriptedDialogs dialogs;
        QVERIFY2(Server().Running(), qPrintable(Server().Error()));
        TsysData::SetBusyTimeoutForTesting(30000);
        const auto restore = qScopeGuard([] { TsysData::SetBusyTimeoutForTesting(0); });
        const TServerAddress address = Server().NewDatabase();
        TsysData data(address);
        TStockCatalogue(data).AddCategory(QStringLiteral("玻璃"));
        TStockCatalogue(data).AddMaterial(Material(QStringLiteral("白玻"), QStringLiteral("10")));
        const Rows before = Counts(data);
        const int lines = LedgerLines(data);
        {
            TRowHolder holder(address, QStringLiteral("SELECT * FROM fxYlinfo WHERE ylID=1 FOR UPDATE"));
            std::thread powerCut([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                Server().Stop(QStringLiteral("immediate"));
            });
            try {
                DeductStock({{{TStockRef::TKind::Material, 1}, QStringLiteral("白玻"), 2440, 1220, 3}},
                            QStringLiteral("冲减库存：门.FTC"), false, data);
                powerCut.join();
                QFAIL("posted");
            } catch (const TDataError& e) {
                powerCut.join();
                QCOMPARE(e.cause, TDataError::TCause::Lost);
                const QString message = QString::fromUtf8(e.what());
                QVERIFY2(
                    message.startsWith(QStringLiteral("与共享数据库 %1 的连接中断").arg(address.Shown())),
                    qPrintable(message));
                QVERIFY(message.endsWith(QStringLiteral("操作未完成，本次的全部修改均已撤销。")));
            }
        }
        QVERIFY2(Server().Start(), qPrintable(Server().Error()));
        QCOMPARE(Counts(data), before); // connected again by the next statement
        QCOMPARE(LedgerLines(data), lines);
        DeductStock({{{TStockRef::TKind::Material, 1}, QStringLiteral("白玻"), 2440, 1220, 3}},
                    QStringLiteral("冲减库存：门.FTC"), false, data);
        QCOMPARE(Counts(data), (Rows{{"m1", "7"}}));
    }

    // A row held longer than the wait: the user may wait again (here: the other station has
    // finished by then) or give up; a statement the server did not finish in time is said so.
    void heldRowsAndSlowStatements()
    {
        TTempAppDir folder;
        TScriptedDialogs dialogs;
        QVERIFY2(Server().Running(), qPrintable(Server().Error()));
        TsysData::SetBusyTimeoutForTesting(200);
        const auto restore = qScopeGuard([] {
            TsysData::SetBusyTimeoutForTesting(0);
            TsysData::SetStatementTimeoutForTesting(0);
        });
        const TServerAddress address = Server().NewDatabase();
        auto data = std::make_unique<TsysData>(address);
        TStockCatalogue(*data).AddCategory(QStringLiteral("玻璃"));
        TStockCatalogue(*data).AddMaterial(Material(QStringLiteral("白玻"), QStringLiteral("10")));
        const QList<TStockUse> uses{{{TStockRef::TKind::Material, 1}, QStringLiteral("白玻"), 2440, 1220, 4}};
        {
            auto holder = std::make_unique<TRowHolder>(
                address, QStringLiteral("SELECT * FROM fxYlinfo WHERE ylID=1 FOR UPDATE"));
            dialogs.retries = {[&] {
                holder.reset(); // the other station finishes
                return true;
            }};
            DeductStock(uses, QStringLiteral("冲减库存：门.FTC"), false, *data);
            QCOMPARE(
                dialogs.Texts(QStringLiteral("retry")),
                QStringList{QStringLiteral("数据库正被其他程序使用：共享数据库 %1\n请等待对方完成后重试。")
                                .arg(address.Shown())});
        }
        QCOMPARE(Counts(*data), (Rows{{"m1", "6"}}));

        TsysData::SetBusyTimeoutForTesting(30000);
        TsysData::SetStatementTimeoutForTesting(300);
        data = std::make_unique<TsysData>(address); // a session with these limits
        TRowHolder holder(address, QStringLiteral("SELECT * FROM fxYlinfo WHERE ylID=1 FOR UPDATE"));
        try {
            DeductStock(uses, QStringLiteral("冲减库存：门.FTC"), false, *data);
            QFAIL("posted");
        } catch (const TDataError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).startsWith(
                         QStringLiteral("共享数据库 %1 没有在规定时间内完成操作").arg(address.Shown())),
                     e.what());
        }
        QCOMPARE(Counts(*data), (Rows{{"m1", "6"}}));
    }

    // A server that refuses the user, or cannot be reached: the command line is told why;
    // the window may go on with the local database.
    void serverRefusedOrUnreachable()
    {
        TTempAppDir folder;
        TScriptedDialogs dialogs;
        QVERIFY2(Server().Running(), qPrintable(Server().Error()));
        TServerAddress stranger = Server().NewDatabase();
        stranger.user = QStringLiteral("nobody");
        TsysData refused(stranger);
        dialogs.retries = {[] { return false; }};
        try {
            TStockCatalogue(refused).AddCategory(QStringLiteral("玻璃"));
            QFAIL("written");
        } catch (const TDataError& e) {
            QCOMPARE(e.cause, TDataError::TCause::Lost);
            QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("\"nobody\"")), e.what());
        }
        QCOMPARE(dialogs.Texts(QStringLiteral("retry")).size(), 1);
        QVERIFY(dialogs.Texts(QStringLiteral("retry"))
                    .first()
                    .startsWith(QStringLiteral("无法连接共享数据库 %1：").arg(stranger.Shown())));

        TServerAddress nowhere = Server().Address(QStringLiteral("stock"));
        nowhere.port = 9; // no server listens there
        TsysData window(nowhere);
        window.OfferLocalWhenServerDown(true);
        int asked = 0;
        dialogs.retries = {[&] { return ++asked < 2; }, [&] { return ++asked < 2; }};
        QCOMPARE(TBLL().GetPrm(), TD2RPrm());
        QCOMPARE(asked, 2); // 重试 once, then 取消: the local database
        QVERIFY(dialogs.Texts(QStringLiteral("retry"))
                    .last()
                    .endsWith(QStringLiteral("\n选“重试”再次连接，选“取消”改用本机数据库。")));
        QVERIFY(!window.IsShared());
        TStockCatalogue(window).AddCategory(QStringLiteral("玻璃"));
        QVERIFY(QFileInfo::exists(folder.File(DatabaseName)));
        QCOMPARE(TStockCatalogue(window).Categories().size(), 1);
    }

    // A shop moving to the shared database brings its local one along: every table as it
    // was, the keys kept (the offcut labels on the shelf stay valid), new keys after them,
    // the counts in the ledger. Only into a database without stock; all or nothing.
    void localDataIntoAnEmptySharedDatabase()
    {
        TTempAppDir folder;
        TScriptedDialogs dialogs;
        QVERIFY2(Server().Running(), qPrintable(Server().Error()));
        const QString file = folder.File(QStringLiteral("本机.mdb"));
        const QStringList compared{
            QStringLiteral("SELECT * FROM fxYlCate ORDER BY cateID"),
            QStringLiteral("SELECT * FROM fxYlinfo ORDER BY ylID"),
            QStringLiteral("SELECT * FROM fxYuliao ORDER BY ID"),
            QStringLiteral("SELECT * FROM labmdal ORDER BY mdID"),
            QStringLiteral("SELECT * FROM lblmx ORDER BY mdID,px1,py1"),
            QStringLiteral("SELECT OptTm,Blade,KeepOffcuts FROM fxPrm"),
            QStringLiteral("SELECT rawRC,rawName FROM DispSet"),
            QStringLiteral("SELECT item,before,after,reason FROM fxLedger ORDER BY ID"),
        };
        QList<Rows> localRows;
        {
            TsysData local(file);
            TStockCatalogue catalogue(local);
            catalogue.AddCategory(QStringLiteral("玻璃"));
            catalogue.AddCategory(QStringLiteral("板材"));
            catalogue.DeleteCategory(QStringLiteral("1")); // keys with a gap
            catalogue.AddMaterial(Material(QStringLiteral("白玻"), QStringLiteral("20")));
            catalogue.AddMaterial(Material(QStringLiteral("灰玻"), QStringLiteral("0")));
            for (int i = 0; i < 7; ++i)
                catalogue.BookOffcuts(QStringLiteral("1"), QString::number(500 + i), QStringLiteral("300"),
                                      QStringLiteral("2"), QStringLiteral("A-%1").arg(i));
            catalogue.DeleteOffcut(QStringLiteral("3"));
            local.SetSql(QStringLiteral("UPDATE fxPrm SET OptTm=40,Blade=3.5,KeepOffcuts=1"));
            local.ExecSql();
            local.SetSql(QStringLiteral("INSERT INTO labmdal(mdName) VALUES('大标签')"));
            local.ExecSql();
            for (const QString& sql : compared)
                localRows << QueryRows(local, sql);
        }
        const TServerAddress address = Server().NewDatabase();
        TsysData shared(address);
        qint64 lastDone = 0;
        ImportLocalDatabase(file, shared, [&](qint64 done, qint64 total) {
            QVERIFY(done <= total);
            lastDone = done;
        });
        QVERIFY(lastDone > 0);
        for (qsizetype i = 0; i + 1 < compared.size(); ++i)
            QCOMPARE(QueryRows(shared, compared[i]), localRows[i]);
        // the local ledger, then a line for each count brought along
        const Rows ledger = QueryRows(shared, compared.last());
        QCOMPARE(ledger.mid(0, localRows.last().size()), localRows.last());
        QCOMPARE(ledger.mid(localRows.last().size()).size(),
                 1 + 6); // 白玻 and the offcuts left; 灰玻 holds none
        QVERIFY(ledger.last()[3].startsWith(QStringLiteral("导入本机数据：")));
        QCOMPARE(TBLL().GetPrm().OptTime, 40);

        // the server's keys go on after the imported ones
        TStockCatalogue catalogue(shared);
        catalogue.AddMaterial(Material(QStringLiteral("茶玻"), QStringLiteral("1")));
        QCOMPARE(QueryRows(shared, QStringLiteral("SELECT MAX(ylID) FROM fxYlinfo")), (Rows{{"3"}}));
        const QStringList codes =
            BookSchemeOffcuts({{"1", "白玻", 900, 800, 1, {}}}, {}, QStringLiteral("x"), shared);
        QCOMPARE(codes, QStringList{QStringLiteral("Y8")});

        // a second import would mix two shops' stock
        const Rows before = Counts(shared);
        QVERIFY_THROWS_EXCEPTION(TDataError, ImportLocalDatabase(file, shared));
        QCOMPARE(Counts(shared), before);

        // a row the server refuses: nothing at all is imported
        const TServerAddress strict = Server().NewDatabase();
        TsysData fresh(strict);
        QCOMPARE(TBLL().GetPrm(), TD2RPrm()); // made with its first rows
        QVERIFY(Server().Admin(QStringLiteral("ALTER TABLE fxYuliao ADD CHECK (length < 505)"), strict.name));
        try {
            ImportLocalDatabase(file, fresh);
            QFAIL("imported");
        } catch (const TDataError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).startsWith(QStringLiteral("表 fxYuliao 第 5 行：")),
                     e.what());
        }
        QCOMPARE(QueryRows(fresh, QStringLiteral("SELECT COUNT(*) FROM fxYlinfo")), (Rows{{"0"}}));
        QCOMPARE(TBLL().GetPrm(), TD2RPrm());
    }

    // Two stations post and book against one stock at the same time: no update is lost,
    // no count goes below zero, every change has its one ledger line, every refusal is told.
    void twoStationsNeverLoseAnUpdate()
    {
        TTempAppDir folder;
        TScriptedDialogs dialogs;
        QVERIFY2(Server().Running(), qPrintable(Server().Error()));
        const TServerAddress address = Server().NewDatabase();
        TsysData data(address);
        TStockCatalogue catalogue(data);
        catalogue.AddCategory(QStringLiteral("玻璃"));
        for (int m = 1; m <= 4; ++m)
            catalogue.AddMaterial(Material(QStringLiteral("料%1").arg(m), QStringLiteral("40")));
        for (int y = 1; y <= 6; ++y)
            catalogue.BookOffcuts(QStringLiteral("2"), QString::number(500 + y), QStringLiteral("400"),
                                  QStringLiteral("1"));
        for (int y = 0; y < 4; ++y)
            catalogue.BookOffcuts(QStringLiteral("1"), QString::number(300 + y), QStringLiteral("200"),
                                  QStringLiteral("2"), QStringLiteral("H"));
        QMap<QString, double> expected;
        for (const QStringList& row : Counts(data))
            expected[row[0]] = row[1].toDouble();
        const int startLines = LedgerLines(data);

        constexpr int Rounds = 500;
        QProcess stations[2];
        for (int s = 0; s < 2; ++s)
            stations[s].start(QStringLiteral(STOCK_HAMMER),
                              {address.Uri(), QString::number(11 + s), QString::number(Rounds)});
        int changes = 0;
        int posted = 0;
        int refused = 0;
        for (QProcess& station : stations) {
            QVERIFY(station.waitForFinished(300000));
            QCOMPARE(station.exitCode(), 0);
            const QStringList lines = QString::fromUtf8(station.readAllStandardOutput())
                                          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QCOMPARE(lines.size(), Rounds);
            for (const QString& line : lines) {
                QVERIFY2(!line.startsWith(QStringLiteral("failed")), qPrintable(line));
                if (line.startsWith(QStringLiteral("refused"))) {
                    QVERIFY2(line.contains(QStringLiteral("库存已不够这个方案使用")), qPrintable(line));
                    ++refused;
                    continue;
                }
                const bool post = line.startsWith(QStringLiteral("post"));
                posted += post;
                for (const QString& change : line.split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(1)) {
                    const QString ref = change.section(QLatin1Char(':'), 0, 0);
                    const QString key = ref.startsWith(QLatin1Char('Y')) ? ref : QLatin1Char('m') + ref;
                    expected[key] += (post ? -1 : 1) * change.section(QLatin1Char(':'), 1).toDouble();
                    ++changes;
                }
            }
        }
        QVERIFY(posted > 0);
        QVERIFY(refused > 0);
        QMap<QString, double> counts;
        for (const QStringList& row : Counts(data)) {
            counts[row[0]] = row[1].toDouble();
            QVERIFY2(row[1].toDouble() >= 0, qPrintable(row.join(QLatin1Char(' '))));
        }
        QCOMPARE(counts, expected);
        QCOMPARE(LedgerLines(data), startLines + changes);
    }
};

QTEST_GUILESS_MAIN(TestSharedStock)
#include "tst_sharedstock.moc"
