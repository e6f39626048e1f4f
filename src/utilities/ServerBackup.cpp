/*
 * Runs PostgreSQL's pg_dump and pg_restore as child processes against the shared database, and
 * recognises their custom-format files. PostgresTool finds the executable. ConnectionArguments
 * turns a TServerAddress into host, port and user options. RunTool starts the tool, calls
 * `waiting` until it ends, and turns a failed exit into a reason. RestoreServer checks the file's
 * signature before any tool is run.
 */
#include "utilities/ServerBackup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

// The newest of PostgreSQL's own installations when the PATH has none.
QString PostgresTool(const QString& name)
{
    // The PATH takes precedence. Otherwise each installation root is searched, its version folders
    // newest first.
    if (const QString found = QStandardPaths::findExecutable(name); !found.isEmpty())
        return found;
    for (const QString& root :
         {QStringLiteral("/usr/lib/postgresql"), QStringLiteral("C:/Program Files/PostgreSQL")}) {
        QStringList versions = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // Folder names compare as numbers, descending: 16 before 9.6 before 9, where text order
        // would put 9 above 16. Names that are not numbers count as 0 and come last.
        std::sort(versions.begin(), versions.end(),
                  [](const QString& a, const QString& b) { return a.toDouble() > b.toDouble(); });
        for (const QString& version : std::as_const(versions)) {
            const QString found =
                QStandardPaths::findExecutable(name, {QDir(root).filePath(version + QStringLiteral("/bin"))});
            if (!found.isEmpty())
                return found;
        }
    }
    return QString();
}

QStringList ConnectionArguments(const TServerAddress& server)
{
    // With --no-password the tool fails instead of stopping at a password prompt while this
    // process waits for it.
    return {QStringLiteral("--host"),       server.host,
            QStringLiteral("--port"),       QString::number(server.port),
            QStringLiteral("--username"),   server.user,
            QStringLiteral("--no-password")};
}

bool RunTool(const QString& name, const QStringList& arguments, const TServerAddress& server,
             const QString& instead, QString* reason, const std::function<void()>& waiting)
{
    const QString program = PostgresTool(name);
    // Every failure path writes *reason without a null check, so callers must pass one. `instead`
    // is the command line shown for running the tool by hand on the server.
    if (program.isEmpty()) {
        *reason = QCoreApplication::translate("ServerBackup",
                                              "没有找到 PostgreSQL 的 %1。请安装 PostgreSQL 客户端工具，"
                                              "或在服务器上执行：%2")
                      .arg(name, instead);
        return false;
    }
    QProcess tool;
    if (!server.password.isEmpty()) { // given for this run only: never on the command line
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PGPASSWORD"), server.password);
        tool.setProcessEnvironment(environment);
    }
    tool.start(program, arguments);
    // -1 waits without a time limit. A program that cannot be started fails here with Qt's error
    // text.
    if (!tool.waitForStarted(-1)) {
        *reason = tool.errorString();
        return false;
    }
    // Polls every 100 ms so `waiting` can keep the window responsive. The state check ends the
    // loop once the process has stopped, since waitForFinished also returns false then.
    while (!tool.waitForFinished(100) && tool.state() != QProcess::NotRunning) {
        if (waiting)
            waiting();
    }
    // Only a normal exit with code 0 counts. Otherwise the tool's trimmed standard error is the
    // reason, or Qt's error string when the tool printed nothing.
    if (tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0)
        return true;
    const QString said = QString::fromLocal8Bit(tool.readAllStandardError()).trimmed();
    *reason = said.isEmpty() ? tool.errorString() : said;
    return false;
}

} // namespace

bool IsServerBackup(const QString& file)
{
    QFile backup(file);
    // A custom-format dump starts with the five bytes "PGDMP"; a file that cannot be opened, or is
    // shorter, is not a backup.
    return backup.open(QIODevice::ReadOnly) && backup.read(5) == "PGDMP";
}

bool DumpServer(const TServerAddress& server, const QString& file, QString* reason,
                const std::function<void()>& waiting)
{
    // The dump is written straight to `file` by the tool itself; `instead` gives the same dump in
    // pg_dump's short options.
    return RunTool(QStringLiteral("pg_dump"),
                   ConnectionArguments(server) + QStringList{QStringLiteral("--format=custom"),
                                                             QStringLiteral("--file=") + file,
                                                             QStringLiteral("--dbname=") + server.name},
                   server, QStringLiteral("pg_dump -Fc -f %1 -U %2 %3").arg(file, server.user, server.name),
                   reason, waiting);
}

bool RestoreServer(const TServerAddress& server, const QString& file, QString* reason,
                   const std::function<void()>& waiting)
{
    if (!IsServerBackup(file)) {
        *reason = QCoreApplication::translate("ServerBackup", "%1 不是共享数据库的备份文件")
                      .arg(QDir::toNativeSeparators(file));
        return false;
    }
    // --clean with --if-exists drops each object before recreating it without failing on ones that
    // are absent. --single-transaction makes the restore all or nothing. --no-owner leaves the
    // restoring user as owner of what is created.
    return RunTool(QStringLiteral("pg_restore"),
                   ConnectionArguments(server) +
                       QStringList{QStringLiteral("--clean"), QStringLiteral("--if-exists"),
                                   QStringLiteral("--single-transaction"), QStringLiteral("--no-owner"),
                                   QStringLiteral("--dbname=") + server.name, file},
                   server,
                   QStringLiteral("pg_restore --clean --if-exists --single-transaction -U %1 -d %2 %3")
                       .arg(server.user, server.name, file),
                   reason, waiting);
}
