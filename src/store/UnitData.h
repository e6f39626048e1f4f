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
// not take), said in Chinese with the database's reason. Uncaught, it reaches the general
// error box. `busy`: another program held the database past the wait.
class TDataError : public std::runtime_error
{
public:
    explicit TDataError(const QString& message, bool busy = false)
        : std::runtime_error(message.toStdString()), busy(busy)
    {}
    const bool busy;
};

// The pattern of `LIKE … ESCAPE '\'` that finds `text` (blanks around it dropped) anywhere,
// its own % and _ taken literally.
QString LikeAnywhere(const QString& text);

// The program's database file, in DataDir().
inline const QString DatabaseName = QStringLiteral("TRVKDB.mdb");

// The data module: the one database file "TRVKDB.mdb" in the program's data folder, opened by
// the first statement (and again after Close), created with its tables, views and first
// rows when it is missing or empty. A file that is not a database of this program is
// said so once and never touched: the readers give their defaults. Every insert, update and delete runs
// through the shared command: SetSql, one SetParam per parameter (texts trimmed, numbers as
// numbers), ExecSql. A database another program holds is waited for a few seconds, then
// the user is told "数据库正被其他程序使用：<file>" and may try again.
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
    void SetParam(const QString& name, const QVariant& value);
    // True when at least one row was affected; throws TDataError when the statement fails.
    bool ExecSql();

    // Runs the statements of one command as one: when `work` throws TDataError, none of
    // them is applied and the error says so. Work the database was too busy for is run
    // again when the user asks to.
    void RunAtomically(const std::function<void()>& work);

    // How long a statement waits for another program's hold on the database.
    static void SetBusyTimeoutForTesting(int milliseconds); // 0: the program's own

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
    enum class TTables { Ours, Foreign, Busy };

    bool EnsureOpen();
    // Gives a database made by an older version what this one needs (the offcuts' place, the
    // stock ledger).
    bool Upgrade(QSqlDatabase& db);
    void RequireOpen(); // throws TDataError when the database cannot be opened
    bool CreateDatabase(QSqlDatabase& db);
    static TTables CheckTables(const QSqlDatabase& db);
    // The user's answer to a database held by another program: try again?
    bool AskRetry();
    QString BusyText() const;
    [[noreturn]] void Fail(const QSqlError& error) const;

    const QString fileName;
    const QString connectionName;
    bool foreign = false; // the file is not a database of this program: left alone
    bool inTransaction = false;
    bool declined = false; // the user gave up waiting for another program
    QString commonSql;
    std::vector<std::pair<QString, QVariant>> commonParams;
};
