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

QString LikeAnywhere(const QString& text)
{
    QString escaped = text.trimmed();
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

namespace {

TsysData* current = nullptr;
int connections = 0;

QString UnreadableDatabase()
{
    return QCoreApplication::translate("TsysData", "无法正常访问数据库文件，请检查是否被禁止访问？");
}

constexpr int ProgramBusyTimeout = 4000; // ms
int busyTimeout = 0;

// SQLITE_BUSY and SQLITE_LOCKED: another connection holds the database.
bool IsBusy(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6");
}

} // namespace

TsysData::TsysData() : TsysData(DataDir() + DatabaseName) {}

TsysData::TsysData(const QString& databaseFile)
    : fileName(databaseFile), connectionName(QStringLiteral("TRVKDB-%1").arg(++connections))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(fileName);
    current = this;
}

TsysData::~TsysData()
{
    if (current == this)
        current = nullptr;
    QSqlDatabase::database(connectionName, false).close();
    QSqlDatabase::removeDatabase(connectionName);
}

TsysData& TsysData::Instance()
{
    Q_ASSERT(current);
    return *current;
}

QSqlDatabase TsysData::myCon() const
{
    return QSqlDatabase::database(connectionName, false);
}

void TsysData::SetBusyTimeoutForTesting(int milliseconds)
{
    busyTimeout = milliseconds;
}

QString TsysData::BusyText() const
{
    return QCoreApplication::translate("TsysData", "数据库正被其他程序使用：%1")
        .arg(QDir::toNativeSeparators(fileName));
}

bool TsysData::AskRetry()
{
    declined =
        !Dialogs().RetryBox(BusyText() + QCoreApplication::translate("TsysData", "\n请等待对方完成后重试。"));
    return !declined;
}

void TsysData::Fail(const QSqlError& error) const
{
    if (IsBusy(error))
        throw TDataError(BusyText(), true);
    throw TDataError(QCoreApplication::translate("TsysData", "数据库操作失败：%1（%2）")
                         .arg(QDir::toNativeSeparators(fileName), error.text().trimmed()));
}

bool TsysData::EnsureOpen()
{
    QSqlDatabase db = myCon();
    if (db.isOpen())
        return true;
    if (foreign)
        return false;
    db.setConnectOptions(
        QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeout > 0 ? busyTimeout : ProgramBusyTimeout));
    for (;;) {
        const QFileInfo file(fileName);
        const bool missing = !file.exists() || file.size() == 0; // an empty file is a database not made yet
        if (!db.open())
            return false;
        if (missing)
            return CreateDatabase(db);
        const TTables tables = CheckTables(db);
        if (tables == TTables::Ours)
            return Upgrade(db);
        db.close();
        if (tables == TTables::Busy) { // never taken for a foreign file
            if (AskRetry())
                continue;
            return false;
        }
        foreign = true;
        InfoBox(QDir::toNativeSeparators(fileName) +
                QCoreApplication::translate("TsysData",
                                            " 不是本程序的数据库文件。程序使用默认设置，不改动这个文件。"));
        return false;
    }
}

TsysData::TTables TsysData::CheckTables(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        return IsBusy(query.lastError()) ? TTables::Busy : TTables::Foreign;
    QStringList tables;
    while (query.next())
        tables << query.value(0).toString();
    const QStringList needed{QStringLiteral("DispSet"),  QStringLiteral("fxPrm"),
                             QStringLiteral("ShowSet"),  QStringLiteral("fxYlCate"),
                             QStringLiteral("fxYlinfo"), QStringLiteral("fxYuliao"),
                             QStringLiteral("labmdal"),  QStringLiteral("lblmx")};
    return std::all_of(needed.begin(), needed.end(), [&](const QString& t) { return tables.contains(t); })
               ? TTables::Ours
               : TTables::Foreign;
}

bool TsysData::Upgrade(QSqlDatabase& db)
{
    QStringList statements;
    if (!db.record(QStringLiteral("fxYuliao")).contains(QStringLiteral("place")))
        statements << StockPlaceUpgrade();
    if (!db.tables().contains(QStringLiteral("fxLedger")))
        statements << LedgerTable();
    if (statements.isEmpty())
        return true;
    db.transaction();
    for (const QString& statement : std::as_const(statements)) {
        QSqlQuery query(db);
        if (!query.exec(statement)) {
            const QString reason = query.lastError().text().trimmed();
            db.rollback();
            db.close();
            InfoBox(QCoreApplication::translate("TsysData", "数据库 %1 无法升级（%2），程序使用默认设置。")
                        .arg(QDir::toNativeSeparators(fileName), reason));
            return false;
        }
    }
    return db.commit();
}

bool TsysData::CreateDatabase(QSqlDatabase& db)
{
    db.transaction();
    for (const QString& statement : DatabaseSchema()) {
        if (!QSqlQuery(db).exec(statement)) {
            db.rollback();
            db.close();
            QFile::remove(fileName); // the next start tries again
            return false;
        }
    }
    return db.commit();
}

QSqlQuery TsysData::OpenQuery(const QString& sql)
{
    return OpenQuery(sql, {});
}

QSqlQuery TsysData::OpenQuery(const QString& sql, const TBindings& bindings)
{
    declined = false;
    while (EnsureOpen()) {
        QSqlQuery query(myCon());
        query.setForwardOnly(true);
        bool ok = query.prepare(sql);
        for (const auto& [name, value] : bindings)
            query.bindValue(name, value);
        if (ok && query.exec())
            return query;
        if (!IsBusy(query.lastError()))
            break;
        if (!AskRetry())
            break;
    }
    if (!foreign && !declined) // said already
        InfoBox(UnreadableDatabase());
    return QSqlQuery(myCon());
}

bool TsysData::OpenModel(QSqlQueryModel& model, const QString& sql)
{
    if (EnsureOpen()) {
        model.setQuery(sql, myCon());
        while (model.canFetchMore())
            model.fetchMore();
        if (!model.lastError().isValid())
            return true;
    }
    model.clear();
    if (!foreign)
        InfoBox(UnreadableDatabase());
    return false;
}

void TsysData::SetSql(const QString& sql)
{
    commonSql = sql;
    commonParams.clear();
}

void TsysData::SetParam(const QString& name, const QVariant& value)
{
    commonParams.emplace_back(QLatin1Char(':') + name, value.typeId() == QMetaType::QString
                                                           ? QVariant(value.toString().trimmed())
                                                           : value);
}

void TsysData::RequireOpen()
{
    declined = false;
    if (EnsureOpen())
        return;
    if (declined)
        throw TDataError(BusyText(), true);
    throw TDataError(UnreadableDatabase() + QLatin1Char(' ') + myCon().lastError().text().trimmed());
}

bool TsysData::ExecSql()
{
    RequireOpen();
    for (;;) {
        QSqlQuery query(myCon());
        if (!query.prepare(commonSql))
            Fail(query.lastError());
        for (const auto& [name, value] : commonParams)
            query.bindValue(name, value);
        if (query.exec())
            return query.numRowsAffected() > 0;
        // inside a command of several statements the command as a whole is tried again
        if (!IsBusy(query.lastError()) || inTransaction || !AskRetry())
            Fail(query.lastError());
    }
}

void TsysData::RunAtomically(const std::function<void()>& work)
{
    RequireOpen();
    QSqlDatabase db = myCon();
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
            if (e.busy && AskRetry())
                continue;
            throw TDataError(
                QString::fromUtf8(e.what()) +
                    QCoreApplication::translate("TsysData", "\n操作未完成，本次的全部修改均已撤销。"),
                e.busy);
        } catch (...) {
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
    if (EnsureOpen()) // opening rolls a hot journal back
        QSqlQuery(myCon()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    Close();
}

namespace {

// The tables, views and indexes a database of ours holds, as "type name".
QSet<QString> SchemaObjects(const QSqlDatabase& db)
{
    QSet<QString> objects;
    QSqlQuery query(db);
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
    for (const QString& object : SchemaObjects(db)) {
        if (!OurSchemaObjects().contains(object))
            foreign << object;
    }
    foreign.sort();
    return foreign;
}

} // namespace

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
        check.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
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
    return Now().toString(QStringLiteral("yyyyMMddhhmmss"));
}

void TsysData::LoadLabelModels(QStringList& names, QStringList& ids)
{
    QSqlQuery query = OpenQuery(QStringLiteral("SELECT mdID,mdName FROM labmdal"));
    names.clear();
    ids.clear();
    while (query.next()) {
        names.append(query.value(1).toString());
        ids.append(query.value(0).toString());
    }
}
