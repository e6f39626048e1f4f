/*
 * Keeps the program's one working database connection, either a local SQLite file or a shared
 * PostgreSQL server, under a connection name unique to each instance; the instance built last is
 * the one Instance() returns. Nothing is opened when an instance is built: EnsureOpen opens on
 * demand, sorts what it finds into ours, empty, foreign or busy, and Prepare makes or upgrades the
 * schema. A foreign database sets `foreign`, after which nothing is read from it or written to it.
 * Reads go through OpenQuery and OpenModel, which show a message box on failure and hand back an
 * empty result. Commands are built with SetSql and SetParam and run by ExecSql or ExecInsert,
 * which throw a TDataError classed by CauseOf; RunAtomically runs several of them as one
 * transaction. IsProgramDatabase checks a file read-only on a separate connection before the
 * program relies on it.
 */
#include "store/UnitData.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QSqlError>
#include <QSqlRecord>

#include "platform/Places.h"
#include "platform/TDialogs.h"
#include "store/DatabaseSchema.h"

// Builds a LIKE pattern that matches the trimmed text anywhere, with the text's own wildcards made
// literal; the backslash has to be the statement's escape character for this to hold.
QString LikeAnywhere(const QString& text)
{
    QString escaped = text.trimmed();
    // Backslashes are doubled first; done after the next two lines, the backslashes those lines
    // add would be doubled too and the wildcards would act again. Example: "a_b" becomes "a\_b",
    // returned as "%a\_b%".
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

namespace {

// The instance Instance() returns; each constructor sets it and only the destructor of that same
// instance clears it. `connections` only ever counts up, so every connection name, including the
// check connections of IsProgramDatabase, is new.
TsysData* current = nullptr;
int connections = 0;

QString UnreadableDatabase()
{
    return QCoreApplication::translate("TsysData", "无法正常访问数据库文件，请检查是否被禁止访问？");
}

constexpr int ProgramBusyTimeout = 4000;       // ms
constexpr int ProgramStatementTimeout = 60000; // ms, on the server
// Overrides set only by the test setters; 0 or less means the program's own timeouts are used.
int busyTimeout = 0;
int statementTimeout = 0;

int BusyTimeout()
{
    // Example: with no override, busyTimeout is 0 and 4000 ms is used.
    return busyTimeout > 0 ? busyTimeout : ProgramBusyTimeout;
}

// SQLITE_BUSY and SQLITE_LOCKED: another connection holds the database.
bool IsBusy(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6");
}

// The tables a database of this program holds, whatever else it has.
const QStringList& NeededTables()
{
    // Built once. The names are compared without regard to case, because a server keeps them in
    // lower case.
    static const QStringList needed{QStringLiteral("DispSet"),  QStringLiteral("fxPrm"),
                                    QStringLiteral("ShowSet"),  QStringLiteral("fxYlCate"),
                                    QStringLiteral("fxYlinfo"), QStringLiteral("fxYuliao"),
                                    QStringLiteral("labmdal"),  QStringLiteral("lblmx")};
    return needed;
}

// The database's own words when it gave some, else the driver's.
QString ReasonOf(const QSqlError& error)
{
    const QString database = error.databaseText().trimmed();
    return database.isEmpty() ? error.text().trimmed() : database;
}

bool HasTable(const QStringList& tables, const QString& table)
{
    return tables.contains(table, Qt::CaseInsensitive);
}

bool HoldsNeededTables(const QStringList& tables)
{
    // Extra tables do not matter; an empty list never qualifies, because the needed list is not
    // empty.
    return std::all_of(NeededTables().begin(), NeededTables().end(),
                       [&](const QString& t) { return HasTable(tables, t); });
}

} // namespace

std::unique_ptr<TsysData> ChosenDatabase()
{
    // The saved choice decides between the shared server and the default local file.
    const TDatabaseChoice choice = TDatabaseChoice::Load();
    return choice.shared ? std::make_unique<TsysData>(choice.server) : std::make_unique<TsysData>();
}

TsysData::TsysData() : TsysData(DataDir() + DatabaseName) {}

// Only registers the connection. Example: the second instance built gets the name "TRVKDB-2".
TsysData::TsysData(const QString& databaseFile)
    : fileName(databaseFile), connectionName(QStringLiteral("TRVKDB-%1").arg(++connections))
{
    AddConnection();
    current = this;
}

TsysData::TsysData(const TServerAddress& shared)
    : server(shared), connectionName(QStringLiteral("TRVKDB-%1").arg(++connections))
{
    AddConnection();
    current = this;
}

TsysData::~TsysData()
{
    // Destroying an older instance leaves a newer current one reachable.
    if (current == this)
        current = nullptr;
    QSqlDatabase::database(connectionName, false).close();
    QSqlDatabase::removeDatabase(connectionName);
}

// Picks the driver by mode under the same connection name. Clearing `foreign` lets a switched
// connection be judged afresh.
void TsysData::AddConnection()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(server ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"),
                                                connectionName);
    if (server)
        SetServerConnection(db, *server);
    else
        db.setDatabaseName(fileName);
    foreign = false;
}

// Drops the old registration and registers the new mode under the same name. EnsureOpen lets go of
// its handle before it calls this.
void TsysData::SwitchTo(const std::optional<TServerAddress>& shared)
{
    QSqlDatabase::database(connectionName, false).close();
    QSqlDatabase::removeDatabase(connectionName);
    server = shared;
    fileName = shared ? QString() : DataDir() + DatabaseName;
    AddConnection();
}

TsysData& TsysData::Instance()
{
    // Precondition: some TsysData is alive.
    Q_ASSERT(current);
    return *current;
}

QSqlDatabase TsysData::myCon() const
{
    // Passing false never opens the connection as a side effect; opening goes only through
    // EnsureOpen.
    return QSqlDatabase::database(connectionName, false);
}

QString TsysData::Shown() const
{
    return server ? QCoreApplication::translate("TsysData", "共享数据库 %1").arg(server->Shown())
                  : QDir::toNativeSeparators(fileName);
}

void TsysData::SetBusyTimeoutForTesting(int milliseconds)
{
    busyTimeout = milliseconds;
}

void TsysData::SetStatementTimeoutForTesting(int milliseconds)
{
    statementTimeout = milliseconds;
}

QString TsysData::BusyText() const
{
    return QCoreApplication::translate("TsysData", "数据库正被其他程序使用：%1").arg(Shown());
}

bool TsysData::AskRetry()
{
    // `declined` tells OpenQuery and RequireOpen that the user has already seen the busy message,
    // so they show no second box.
    declined =
        !Dialogs().RetryBox(BusyText() + QCoreApplication::translate("TsysData", "\n请等待对方完成后重试。"));
    return !declined;
}

TDataError::TCause TsysData::CauseOf(const QSqlError& error)
{
    using TCause = TDataError::TCause;
    // A local file only tells busy from other failures.
    if (!server)
        return IsBusy(error) ? TCause::Busy : TCause::Refused;
    // SQLSTATE: 55P03 lock not available, 40001 serialization failure, 40P01 deadlock,
    // class 08 connection exception, 57P01-57P03 the server going down
    const QString state = error.nativeErrorCode();
    if (state == QLatin1String("55P03"))
        return TCause::Busy;
    if (state == QLatin1String("40001") || state == QLatin1String("40P01"))
        return TCause::Collided;
    const bool down = state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57P0"));
    // An empty state with a failing probe means the driver lost the socket without a code. Closing
    // the connection makes the next EnsureOpen connect again, so this method has a side effect as
    // well as its answer.
    if (down || (state.isEmpty() && !QSqlQuery(myCon()).exec(QStringLiteral("SELECT 1")))) {
        myCon().close(); // the next statement connects again
        return TCause::Lost;
    }
    return TCause::Refused;
}

// Always throws, giving the cause CauseOf finds, so RunAtomically can decide about a retry.
void TsysData::Fail(const QSqlError& error)
{
    using TCause = TDataError::TCause;
    const TCause cause = CauseOf(error);
    const QString reason = ReasonOf(error);
    switch (cause) {
    case TCause::Busy:
        throw TDataError(BusyText(), cause);
    case TCause::Lost:
        throw TDataError(
            QCoreApplication::translate("TsysData", "与%1 的连接中断（%2）").arg(Shown(), reason), cause);
    case TCause::Collided:
        throw TDataError(
            QCoreApplication::translate("TsysData", "%1 与其他工作站的操作冲突（%2）").arg(Shown(), reason),
            cause);
    default:
        // The 57014 state gets the message that the operation did not finish in the allowed time;
        // any other refusal gets the general one.
        if (error.nativeErrorCode() == QLatin1String("57014"))
            throw TDataError(QCoreApplication::translate("TsysData", "%1 没有在规定时间内完成操作（%2）")
                                 .arg(Shown(), reason));
        throw TDataError(
            QCoreApplication::translate("TsysData", "数据库操作失败：%1（%2）").arg(Shown(), reason));
    }
}

QString TsysData::UnreadableText(const QSqlError& error) const
{
    if (!server)
        return UnreadableDatabase();
    return QCoreApplication::translate("TsysData", "无法访问%1：%2").arg(Shown(), ReasonOf(error));
}

// The inner scope releases `db` before SwitchTo removes the registration. A foreign database
// returns false at once, so its message is shown only once. UseLocal switches to the local file
// for good, because `server` becomes empty.
bool TsysData::EnsureOpen()
{
    {
        QSqlDatabase db = myCon();
        if (db.isOpen())
            return true;
        if (foreign)
            return false;
        if (!server)
            return OpenFile(db);
        const TServerOpening opening = OpenServer(db);
        if (opening != TServerOpening::UseLocal)
            return opening == TServerOpening::Opened;
    } // no handle of the connection left: it can go
    SwitchTo(std::nullopt);
    QSqlDatabase local = myCon();
    return OpenFile(local);
}

TsysData::TServerOpening TsysData::OpenServer(QSqlDatabase& db)
{
    // Retries for as long as the user chooses to. Without `offerLocal`, a cancel fails and is
    // remembered in `declined`; with it, a cancel falls back to the local file.
    while (!db.open()) {
        const QString message =
            QCoreApplication::translate("TsysData", "无法连接%1：%2").arg(Shown(), ReasonOf(db.lastError()));
        if (!offerLocal) {
            declined = !Dialogs().RetryBox(message);
            if (declined)
                return TServerOpening::Failed;
            continue;
        }
        if (!Dialogs().RetryBox(message + QCoreApplication::translate(
                                              "TsysData", "\n选“重试”再次连接，选“取消”改用本机数据库。")))
            return TServerOpening::UseLocal;
    }
    QSqlQuery session(db);
    // a lock held by another station is waited for as long as the local file's; no statement
    // may hang the window for ever
    if (!session.exec(QStringLiteral("SET lock_timeout = %1").arg(BusyTimeout())) ||
        !session.exec(QStringLiteral("SET statement_timeout = %1")
                          .arg(statementTimeout > 0 ? statementTimeout : ProgramStatementTimeout)) ||
        !session.exec(QStringLiteral("SET client_min_messages = warning"))) {
        db.close();
        return TServerOpening::Failed;
    }
    const TTables tables = CheckServerTables(db);
    if (tables != TTables::Foreign) // two stations making it at once: the second tries again next time
        return Prepare(db, tables) ? TServerOpening::Opened : TServerOpening::Failed;
    db.close();
    foreign = true;
    InfoBox(Shown() + QCoreApplication::translate(
                          "TsysData", " 不是本程序的数据库。程序使用默认设置，不改动这个数据库。"));
    return TServerOpening::Failed;
}

// The busy timeout is a connect option, so it is set before any open.
bool TsysData::OpenFile(QSqlDatabase& db)
{
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeout()));
    for (;;) {
        const QFileInfo file(fileName);
        // Opening a missing file creates it, so whether it exists is checked before the open.
        const bool missing = !file.exists() || file.size() == 0; // an empty file is a database not made yet
        if (!db.open())
            return false;
        const TTables tables = missing ? TTables::None : CheckTables(db);
        if (tables == TTables::Ours || tables == TTables::None) {
            if (Prepare(db, tables))
                return true;
            // A failed creation leaves no half-made file behind, so the next start sees the file
            // missing again.
            if (tables == TTables::None)
                QFile::remove(fileName); // the next start tries again
            return false;
        }
        db.close();
        if (tables == TTables::Busy) { // never taken for a foreign file
            // Each retry reopens the file and checks it again.
            if (AskRetry())
                continue;
            return false;
        }
        break;
    }
    foreign = true;
    InfoBox(Shown() + QCoreApplication::translate(
                          "TsysData", " 不是本程序的数据库文件。程序使用默认设置，不改动这个文件。"));
    return false;
}

TsysData::TTables TsysData::CheckTables(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    // A read that fails without being busy (for example, a file that is no database) is taken as
    // foreign. A non-empty file with no tables is foreign too, because only a missing or empty
    // file counts as None.
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        return IsBusy(query.lastError()) ? TTables::Busy : TTables::Foreign;
    QStringList tables;
    while (query.next())
        tables << query.value(0).toString();
    return HoldsNeededTables(tables) ? TTables::Ours : TTables::Foreign;
}

TsysData::TTables TsysData::CheckServerTables(const QSqlDatabase& db)
{
    const QStringList tables = db.tables(QSql::Tables);
    // A server database without tables is new and gets the whole schema.
    if (tables.isEmpty())
        return TTables::None;
    return HoldsNeededTables(tables) ? TTables::Ours : TTables::Foreign;
}

// A database made now gets the whole schema; one made by an older version what this one
// needs (the offcuts' place, the stock ledger, what the windows remember).
bool TsysData::Prepare(QSqlDatabase& db, TTables tables)
{
    QStringList statements;
    // Each upgrade is tested separately, so a database gets only what it lacks. When nothing is
    // missing, no transaction is opened.
    if (tables == TTables::None) {
        statements = DatabaseSchema();
    } else {
        // a server folds the names of tables made without quotes to lower case
        const QString offcuts = server ? QStringLiteral("fxyuliao") : QStringLiteral("fxYuliao");
        // The record of a missing table is empty, so it is upgraded as well.
        if (!db.record(offcuts).contains(QStringLiteral("place")))
            statements << StockPlaceUpgrade();
        if (!HasTable(db.tables(), QStringLiteral("fxLedger")))
            statements << LedgerTable();
        if (!HasTable(db.tables(), QStringLiteral("fxRemembered")))
            statements << RememberedTable();
        if (!HasTable(db.tables(), QStringLiteral("fxEdgeType")))
            statements << EdgeTypeTable();
    }
    if (statements.isEmpty())
        return true;
    QString reason;
    if (RunSchema(db, statements, &reason))
        return true;
    db.close();
    // A failed creation shows no box; OpenFile removes the file.
    if (tables != TTables::None)
        InfoBox(QCoreApplication::translate("TsysData", "数据库 %1 无法升级（%2），程序使用默认设置。")
                    .arg(Shown(), reason));
    return false;
}

// All statements run in one transaction: the first failure rolls everything back and puts the
// reason in `reason`, which must not be null. On a server each statement is first turned into its
// server form.
bool TsysData::RunSchema(QSqlDatabase& db, const QStringList& statements, QString* reason)
{
    db.transaction();
    for (const QString& statement : statements) {
        QSqlQuery query(db);
        if (!query.exec(server ? ServerStatement(statement) : statement)) {
            *reason = ReasonOf(query.lastError());
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

QSqlQuery TsysData::OpenQuery(const QString& sql)
{
    return OpenQuery(sql, {});
}

// Throws only inside RunAtomically. On any other failure it shows the reason and returns an empty
// query, so a caller's next() is simply false.
QSqlQuery TsysData::OpenQuery(const QString& sql, const TBindings& bindings)
{
    declined = false;
    bool reconnected = false;
    QSqlError error;
    while (EnsureOpen()) {
        QSqlQuery query(myCon());
        query.setForwardOnly(true);
        // A failed prepare skips exec; the error comes from the query.
        bool ok = query.prepare(sql);
        for (const auto& [name, value] : bindings)
            query.bindValue(name, value);
        if (ok && query.exec())
            return query;
        error = query.lastError();
        if (inTransaction) // a command must not go on from a read that failed
            Fail(error);
        const TDataError::TCause cause = CauseOf(error);
        // CauseOf has already closed the lost connection, so EnsureOpen reconnects; this happens
        // only once for each read.
        if (cause == TDataError::TCause::Lost && !reconnected) {
            reconnected = true; // the server restarted since the last statement: once more
            continue;
        }
        if (cause != TDataError::TCause::Busy || !AskRetry())
            break;
    }
    if (!foreign && !declined) // said already
        InfoBox(UnreadableText(error.isValid() ? error : myCon().lastError()));
    return QSqlQuery(myCon());
}

// Fetches every row so the model holds the whole result. On failure the model is cleared and the
// reason shown, unless the database is foreign.
bool TsysData::OpenModel(QSqlQueryModel& model, const QString& sql)
{
    if (EnsureOpen()) {
        model.setQuery(sql, myCon());
        while (model.canFetchMore())
            model.fetchMore();
        if (!model.lastError().isValid())
            return true;
    }
    const QSqlError error = model.lastError().isValid() ? model.lastError() : myCon().lastError();
    model.clear();
    if (!foreign) {
        CauseOf(error); // a lost connection is made again by the next statement
        InfoBox(UnreadableText(error));
    }
    return false;
}

void TsysData::SetSql(const QString& sql)
{
    // Clears the parameters, so SetSql comes before the SetParam calls of each command.
    commonSql = sql;
    commonParams.clear();
}

void TsysData::SetParam(const QString& name, const QVariant& value)
{
    // Names get their ':' here, and strings are trimmed: " A1 " is bound as "A1".
    commonParams.emplace_back(QLatin1Char(':') + name, value.typeId() == QMetaType::QString
                                                           ? QVariant(value.toString().trimmed())
                                                           : value);
}

// Throws instead of returning. A local file the user declined to wait for is reported as busy, and
// a server as lost.
void TsysData::RequireOpen()
{
    declined = false;
    if (EnsureOpen())
        return;
    if (declined && !server)
        throw TDataError(BusyText(), TDataError::TCause::Busy);
    const QString reason = ReasonOf(myCon().lastError());
    if (server)
        throw TDataError(QCoreApplication::translate("TsysData", "无法连接%1：%2").arg(Shown(), reason),
                         TDataError::TCause::Lost);
    throw TDataError(UnreadableDatabase() + QLatin1Char(' ') + reason);
}

QSqlQuery TsysData::RunCommon(const QString& sql)
{
    RequireOpen();
    for (;;) {
        QSqlQuery query(myCon());
        if (!query.prepare(sql))
            Fail(query.lastError());
        for (const auto& [name, value] : commonParams)
            query.bindValue(name, value);
        if (query.exec())
            return query;
        // inside a command of several statements the command as a whole is tried again
        const QSqlError error = query.lastError();
        // Inside a transaction no retry happens here. Fail still classes the error itself, so
        // RunAtomically sees the real cause and repeats the whole command. Outside one, a
        // collision is repeated at once with no limit.
        const TDataError::TCause cause = inTransaction ? TDataError::TCause::Refused : CauseOf(error);
        if (cause == TDataError::TCause::Collided)
            continue;
        if (cause != TDataError::TCause::Busy || !AskRetry())
            Fail(error);
    }
}

bool TsysData::ExecSql()
{
    // Zero rows changed gives false, not an error.
    return RunCommon(commonSql).numRowsAffected() > 0;
}

qlonglong TsysData::ExecInsert(const QString& keyColumn)
{
    // Appends RETURNING, so commonSql must be an INSERT that ends there; a missing returned row
    // throws.
    QSqlQuery query = RunCommon(commonSql + QStringLiteral(" RETURNING ") + keyColumn);
    if (!query.next())
        Fail(query.lastError());
    return query.value(0).toLongLong();
}

QString TsysData::ForUpdate() const
{
    // Empty for a local file, so the same statement text serves both modes.
    return server ? QStringLiteral(" FOR UPDATE") : QString();
}

// Needed only on a server, after rows were written with explicit keys. Example: with a maximum key
// of 41, setval(…, 42, false) makes the next key 42; an empty table gives 1. It replaces any
// command prepared with SetSql.
void TsysData::ContinueKeysAfter(const QString& table, const QString& keyColumn)
{
    if (!server)
        return;
    SetSql(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'), "
                          "COALESCE((SELECT MAX(%2) FROM %1), 0) + 1, false)")
               .arg(table.toLower(), keyColumn.toLower()));
    RunCommon(commonSql);
}

// `work` may run more than once, so it has to be repeatable. While it runs, `inTransaction` makes
// reads and commands throw at once instead of asking the user; the guard resets the flag even when
// `work` throws.
void TsysData::RunAtomically(const std::function<void()>& work)
{
    using TCause = TDataError::TCause;
    RequireOpen();
    QSqlDatabase db = myCon();
    int collisions = 0;
    for (;;) {
        try {
            if (!db.transaction())
                Fail(db.lastError());
            inTransaction = true;
            const auto done = qScopeGuard([this] { inTransaction = false; });
            work();
            if (!db.commit())
                Fail(db.lastError());
            return;
        } catch (const TDataError& e) {
            db.rollback();
            // Five attempts at most: the fifth collision brings the count to 5 and falls through
            // to the throw.
            if (e.cause == TCause::Collided && ++collisions < 5)
                continue; // the server undid it for another station's: the command again
            if (e.cause == TCause::Busy && AskRetry())
                continue;
            throw TDataError(
                QString::fromUtf8(e.what()) +
                    QCoreApplication::translate("TsysData", "\n操作未完成，本次的全部修改均已撤销。"),
                e.cause);
        } catch (...) {
            // Any other exception is passed on unchanged after the rollback.
            db.rollback();
            throw;
        }
    }
}

void TsysData::Close()
{
    myCon().close();
}

void TsysData::CloseSettled()
{
    // The checkpoint leaves the data in the file alone; its result is not checked.
    if (!server && EnsureOpen()) // opening rolls a hot journal back
        QSqlQuery(myCon()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    Close();
}

namespace {

// The tables, views and indexes a database of ours holds, as "type name".
QSet<QString> SchemaObjects(const QSqlDatabase& db)
{
    QSet<QString> objects;
    QSqlQuery query(db);
    // The escaped underscore drops only names that literally begin with "sqlite_". A failed read
    // gives an empty set.
    if (query.exec(QStringLiteral("SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' "
                                  "ESCAPE '\\'"))) {
        while (query.next())
            objects << query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString();
    }
    return objects;
}

// What the schema of this program makes, once.
const QSet<QString>& OurSchemaObjects()
{
    // Made once in an in-memory database from the full schema plus the remembered table. If that
    // database cannot open, the set stays empty and every object counts as foreign.
    static const QSet<QString> ours = [] {
        const QString name = QStringLiteral("TRVKDB-schema");
        QSet<QString> objects;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QStringLiteral(":memory:"));
            if (db.open()) {
                for (const QString& statement : DatabaseSchema() + QStringList{RememberedTable()})
                    QSqlQuery(db).exec(statement);
                objects = SchemaObjects(db);
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return objects;
    }();
    return ours;
}

// A backup is data, never code: a trigger, a view or a table the program does not make
// could run or show what the program never wrote.
QStringList ForeignSchemaObjects(const QSqlDatabase& db)
{
    QStringList foreign;
    // Objects are matched by type and name only; sorting keeps the message stable.
    for (const QString& object : SchemaObjects(db)) {
        if (!OurSchemaObjects().contains(object))
            foreign << object;
    }
    foreign.sort();
    return foreign;
}

} // namespace

// The checks run in order: readable, SQLite header, integrity, needed tables, no objects of its
// own, label values in range. The first one that fails supplies `reason`. The separate connection
// leaves the working one untouched.
bool TsysData::IsProgramDatabase(const QString& file, QString* reason)
{
    auto refuse = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    QFile header(file);
    if (!header.open(QIODevice::ReadOnly))
        return refuse(header.errorString());
    // The 16 bytes are the text plus its terminating zero byte.
    if (header.read(16) != QByteArray("SQLite format 3", 16))
        return refuse(QCoreApplication::translate("TsysData", "不是数据库文件"));
    header.close();
    const QString name = QStringLiteral("TRVKDB-check-%1").arg(++connections);
    bool ours = false;
    QString why;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery check(db);
        if (!db.open() || !check.exec(QStringLiteral("PRAGMA integrity_check")) || !check.next() ||
            check.value(0).toString() != QLatin1String("ok"))
            why = QCoreApplication::translate("TsysData", "数据库文件已损坏");
        else if (CheckTables(db) != TTables::Ours)
            why = QCoreApplication::translate("TsysData", "不是本程序的数据库");
        else if (const QStringList foreign = ForeignSchemaObjects(db); !foreign.isEmpty())
            why = QCoreApplication::translate("TsysData", "数据库中有本程序没有的对象：%1")
                      .arg(foreign.join(QStringLiteral("、")));
        else if (!check.exec(LabelValuesBeyondLimits()) || !check.next() || check.value(0).toInt() != 0)
            why = QCoreApplication::translate("TsysData", "标签模板中有超出范围的数值");
        else
            ours = true;
        // The query is finished before the close, so the connection can be removed.
        check.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // `refuse` stores the reason and returns false.
    return ours || refuse(why);
}

void TsysData::InfoBox(const QString& message)
{
    Dialogs().InfoBox(message);
}

bool TsysData::ConfirmBox(const QString& message)
{
    return Dialogs().ConfirmBox(message);
}

QString TsysData::NewCode()
{
    // Two calls within the same second give the same code.
    return Now().toString(QStringLiteral("yyyyMMddhhmmss"));
}

void TsysData::LoadLabelModels(QStringList& names, QStringList& ids)
{
    // Fills two parallel lists in which the same index belongs to the same model; when the read
    // fails, both end up empty.
    QSqlQuery query = OpenQuery(QStringLiteral("SELECT mdID,mdName FROM labmdal"));
    names.clear();
    ids.clear();
    while (query.next()) {
        names.append(query.value(1).toString());
        ids.append(query.value(0).toString());
    }
}
