#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStringList>

#include "store/DatabaseChoice.h"

// A statement the database refused (a write that failed, a text a numeric column does
// not take), said in Chinese with the database's reason. Uncaught, it reaches the general
// error box.
class TDataError : public std::runtime_error
{
public:
    enum class TCause {
        Refused,
        Busy,     // another program or station held the data past the wait
        Collided, // the server undid it for another station's (a deadlock): tried again
        Conflict, // the stock is no longer what the command needs: another station was first
        Lost,     // the connection to the server broke
    };
    explicit TDataError(const QString& message, TCause cause = TCause::Refused)
        : std::runtime_error(message.toStdString()), cause(cause)
    {}
    const TCause cause;
};

// The pattern of `LIKE … ESCAPE '\'` that finds `text` (blanks around it dropped) anywhere,
// its own % and _ taken literally.
QString LikeAnywhere(const QString& text);

// The program's database file, in DataDir().
inline const QString DatabaseName = QStringLiteral("TRVKDB.mdb");

// The database the choice of this computer names: the local file, or the shared one.
class TsysData;
std::unique_ptr<TsysData> ChosenDatabase();

// The data module: the one database file "TRVKDB.mdb" in the program's data folder, or a
// database on a PostgreSQL server the shop's workstations share; opened by the first
// statement (and again after Close or a lost connection), created with its tables, views
// and first rows when it is missing or empty. A file or server database that is not one
// of this program is said so once and never touched: the readers give their defaults.
// Every insert, update and delete runs through the shared command: SetSql, one SetParam
// per parameter (texts trimmed, numbers as numbers), ExecSql. A database another program
// holds is waited for a few seconds, then the user is told "数据库正被其他程序使用：<file>"
// and may try again.
class TsysData
{
public:
    TsysData();
    explicit TsysData(const QString& databaseFile);  // another database than the program's
    explicit TsysData(const TServerAddress& server); // a shared database
    ~TsysData();
    TsysData(const TsysData&) = delete;
    TsysData& operator=(const TsysData&) = delete;

    // The data module of the running program (the last one made).
    static TsysData& Instance();

    QString DatabaseFile() const { return fileName; } // empty for a shared database
    bool IsShared() const { return server.has_value(); }
    std::optional<TServerAddress> Server() const { return server; }
    // How messages name the database: the file, or "共享数据库 trvk@saw-pc:5432/stock".
    QString Shown() const;
    // Another database from the next statement on: the local file of the program, or a
    // shared one.
    void SwitchTo(const std::optional<TServerAddress>& shared);
    // When the shared database cannot be reached, the user may go on with the local one
    // (the window); otherwise the statement fails (the command line).
    void OfferLocalWhenServerDown(bool offer) { offerLocal = offer; }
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
    // An INSERT: the key the database gave the new row in `keyColumn` (a server's sequence,
    // so that two stations never make the same one).
    qlonglong ExecInsert(const QString& keyColumn);
    // " FOR UPDATE" on the shared database: a read that locks the rows it gives until the
    // command ends, so that another station waits instead of acting on what it read; the
    // local database is locked as a whole by the command's first write.
    QString ForUpdate() const;
    // After rows were written with keys of their own (an import): the server's sequence of
    // `table` goes on after the largest; the local file needs nothing. Our own names only.
    void ContinueKeysAfter(const QString& table, const QString& keyColumn);

    // Runs the statements of one command as one: when `work` throws TDataError, none of
    // them is applied and the error says so. Work the database was too busy for is run
    // again when the user asks to.
    void RunAtomically(const std::function<void()>& work);

    // How long a statement waits for another program's hold on the database.
    static void SetBusyTimeoutForTesting(int milliseconds); // 0: the program's own
    // How long the server may take for one statement.
    static void SetStatementTimeoutForTesting(int milliseconds); // 0: the program's own

    // Throws the TDataError a failed statement of this database deserves (a statement run
    // on myCon() directly: one prepared once for many rows).
    [[noreturn]] void Fail(const QSqlError& error);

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
    enum class TTables { Ours, Foreign, Busy, None };

    void AddConnection();
    bool EnsureOpen();
    enum class TServerOpening { Opened, Failed, UseLocal };
    TServerOpening OpenServer(QSqlDatabase& db);
    bool OpenFile(QSqlDatabase& db);
    bool Prepare(QSqlDatabase& db, TTables tables);
    bool RunSchema(QSqlDatabase& db, const QStringList& statements, QString* reason);
    void RequireOpen(); // throws TDataError when the database cannot be opened
    // The shared command's statement `sql`, executed; throws TDataError when it fails.
    QSqlQuery RunCommon(const QString& sql);
    static TTables CheckTables(const QSqlDatabase& db);
    static TTables CheckServerTables(const QSqlDatabase& db);
    // The user's answer to a database held by another program: try again?
    bool AskRetry();
    QString BusyText() const;
    QString UnreadableText(const QSqlError& error) const;
    TDataError::TCause CauseOf(const QSqlError& error);

    QString fileName;
    std::optional<TServerAddress> server;
    const QString connectionName;
    bool offerLocal = false;
    bool foreign = false; // the file is not a database of this program: left alone
    bool inTransaction = false;
    bool declined = false; // the user gave up waiting for another program
    QString commonSql;
    std::vector<std::pair<QString, QVariant>> commonParams;
};
