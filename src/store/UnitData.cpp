#include "store/UnitData.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>

#include "platform/Places.h"
#include "platform/TDialogs.h"
#include "store/DatabaseSchema.h"

namespace {

TsysData* current = nullptr;
int connections = 0;

const QString UnreadableDatabase = QStringLiteral("无法正常访问数据库文件，请检查是否被禁止访问？");

} // namespace

TsysData::TsysData() : TsysData(AppDir() + QStringLiteral("TRVKDB.mdb")) {}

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

bool TsysData::EnsureOpen()
{
    QSqlDatabase db = myCon();
    if (db.isOpen())
        return true;
    if (foreign)
        return false;
    const QFileInfo file(fileName);
    const bool missing = !file.exists() || file.size() == 0; // an empty file is a database not made yet
    if (!db.open())
        return false;
    if (missing)
        return CreateDatabase(db);
    if (IsOurs(db))
        return true;
    db.close();
    foreign = true;
    InfoBox(QDir::toNativeSeparators(fileName) +
            QStringLiteral(" 不是本程序的数据库文件。程序使用默认设置，不改动这个文件。"));
    return false;
}

bool TsysData::IsOurs(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        return false;
    QStringList tables;
    while (query.next())
        tables << query.value(0).toString();
    const QStringList needed{QStringLiteral("DispSet"),  QStringLiteral("fxPrm"),
                             QStringLiteral("ShowSet"),  QStringLiteral("fxYlCate"),
                             QStringLiteral("fxYlinfo"), QStringLiteral("fxYuliao"),
                             QStringLiteral("labmdal"),  QStringLiteral("lblmx")};
    return std::all_of(needed.begin(), needed.end(), [&](const QString& t) { return tables.contains(t); });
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
    if (EnsureOpen()) {
        QSqlQuery query(myCon());
        query.setForwardOnly(true);
        bool ok = query.prepare(sql);
        for (const auto& [name, value] : bindings)
            query.bindValue(name, value);
        if (ok && query.exec())
            return query;
    }
    if (!foreign) // said once already
        InfoBox(UnreadableDatabase);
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
        InfoBox(UnreadableDatabase);
    return false;
}

void TsysData::SetSql(const QString& sql)
{
    commonSql = sql;
    commonParams.clear();
}

void TsysData::SetParam(const QString& name, const QString& value)
{
    commonParams.emplace_back(QLatin1Char(':') + name, value.trimmed());
}

bool TsysData::ExecSql()
{
    if (!EnsureOpen())
        throw TDataError(UnreadableDatabase + QLatin1Char(' ') + myCon().lastError().text());
    QSqlQuery query(myCon());
    if (!query.prepare(commonSql))
        throw TDataError(query.lastError().text());
    for (const auto& [name, value] : commonParams)
        query.bindValue(name, value);
    if (!query.exec())
        throw TDataError(query.lastError().text());
    return query.numRowsAffected() > 0;
}

void TsysData::RunAtomically(const std::function<void()>& work)
{
    if (!EnsureOpen())
        throw TDataError(UnreadableDatabase + QLatin1Char(' ') + myCon().lastError().text());
    QSqlDatabase db = myCon();
    if (!db.transaction())
        throw TDataError(db.lastError().text());
    try {
        work();
        if (!db.commit())
            throw TDataError(db.lastError().text());
    } catch (const TDataError& e) {
        db.rollback();
        throw TDataError(QString::fromUtf8(e.what()) +
                         QStringLiteral("\n操作未完成，本次的全部修改均已撤销。"));
    } catch (...) {
        db.rollback();
        throw;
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
        return refuse(QStringLiteral("不是数据库文件"));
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
            why = QStringLiteral("数据库文件已损坏");
        else if (!IsOurs(db))
            why = QStringLiteral("不是本程序的数据库");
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
