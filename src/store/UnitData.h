#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStringList>

// A statement the database refused (a write that failed, a text a numeric column does
// not take). Uncaught, it reaches the general error box.
class TDataError : public std::runtime_error
{
public:
    explicit TDataError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The data module: the one database file "TRVKDB.mdb" in the program's folder, opened by
// the first statement (and again after Close), created with its tables, views and first
// rows when it is missing or empty. A file that is not a database of this program is
// said so once and never touched: the readers give their defaults. Every insert, update and delete runs
// through the shared command: SetSql, one SetParam per parameter (values as trimmed text), ExecSql.
class TsysData
{
public:
    TsysData();
    explicit TsysData(const QString& databaseFile); // another database than the program's
    ~TsysData();
    TsysData(const TsysData&) = delete;
    TsysData& operator=(const TsysData&) = delete;

    // The data module of the running program (the last one made).
    static TsysData& Instance();

    QString DatabaseFile() const { return fileName; }
    QSqlDatabase myCon() const;

    // A read query, executed. When the database cannot be read it shows
    // "无法正常访问数据库文件，请检查是否被禁止访问？" and returns the inactive query.
    QSqlQuery OpenQuery(const QString& sql);
    // The same with values bound to the statement's named parameters (":key").
    using TBindings = QList<std::pair<QString, QVariant>>;
    QSqlQuery OpenQuery(const QString& sql, const TBindings& bindings);

    // The rows of a read statement into a table model, all fetched; a failure is said as
    // OpenQuery says it and leaves the model empty.
    bool OpenModel(QSqlQueryModel& model, const QString& sql);

    void SetSql(const QString& sql);
    void SetParam(const QString& name, const QString& value);
    // True when at least one row was affected; throws TDataError when the statement fails.
    bool ExecSql();

    // Runs the statements of one command as one: when `work` throws TDataError, none of
    // them is applied and the error says so.
    void RunAtomically(const std::function<void()>& work);

    // Lets the file go (backup and restore copy it); the next statement opens it again.
    void Close();
    // The same, once every committed change is in the file itself: a write-ahead log is
    // checkpointed, a hot journal rolled back.
    void CloseSettled();

    // A file that holds a database of this program: SQLite's header, an intact database,
    // and the tables the program needs. Otherwise false and the reason.
    static bool IsProgramDatabase(const QString& file, QString* reason = nullptr);

    static void InfoBox(const QString& message);
    static bool ConfirmBox(const QString& message);
    // The local date and time as "yyyymmddhhmmss".
    static QString NewCode();

    void LoadLabelModels(QStringList& names, QStringList& ids);

private:
    bool EnsureOpen();
    bool CreateDatabase(QSqlDatabase& db);
    static bool IsOurs(const QSqlDatabase& db);

    const QString fileName;
    const QString connectionName;
    bool foreign = false; // the file is not a database of this program: left alone
    QString commonSql;
    std::vector<std::pair<QString, QString>> commonParams;
};
