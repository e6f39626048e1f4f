/*
 * Runs a private PostgreSQL server for as long as the object lives. The constructor builds a
 * cluster with initdb in the object's temporary folder and starts it. NewDatabase creates numbered
 * empty databases and returns their addresses, and the destructor stops the server. Every tool
 * runs through Run, which puts the tool's output into the error text when it fails. Admin opens a
 * short-lived superuser connection over the folder's Unix socket. A failed step leaves the object
 * alive with only Error set, so callers check Running first.
 */
#pragma once

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "store/DatabaseChoice.h"

// A throw-away PostgreSQL server for the tests: a cluster made with initdb in a temporary
// folder, listening only on a Unix socket in that folder, stopped and removed at the end.
// Run as root, the server runs as the system's "postgres" user (it refuses root).
class TPostgresCluster
{
public:
    static constexpr int Port = 5432; // names the socket; no TCP port is opened

    TPostgresCluster()
    {
        const QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql"))
                                         .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        if (versions.isEmpty()) {
            error = QStringLiteral("PostgreSQL is not installed (scripts/install-deps.sh installs it)");
            return;
        }
        // The version folders are sorted by name and the last one is used; bin ends with a slash
        // so a tool name can be appended.
        bin = QStringLiteral("/usr/lib/postgresql/%1/bin/").arg(versions.last());
        // As root, the temporary folder must belong to the postgres user, which creates the data
        // folder, log and socket inside it.
        if (getuid() == 0) {
            const passwd* postgres = getpwnam("postgres");
            if (!postgres ||
                chown(QFile::encodeName(dir.path()).constData(), postgres->pw_uid, postgres->pw_gid) != 0) {
                error = QStringLiteral("no postgres user to run the server as");
                return;
            }
            asPostgres = true;
        }
        // Trust authentication lets the tests connect as User() with no password; the server is
        // started only if initdb succeeded.
        if (Run(QStringLiteral("initdb"),
                {QStringLiteral("-D"), DataFolder(), QStringLiteral("-A"), QStringLiteral("trust"),
                 QStringLiteral("-U"), User(), QStringLiteral("-E"), QStringLiteral("UTF8"),
                 QStringLiteral("--locale=C")}))
            Start();
    }
    ~TPostgresCluster()
    {
        // This stop runs before the members are destroyed, so the server is down before
        // QTemporaryDir removes its folder.
        if (running)
            Stop(QStringLiteral("immediate"));
    }
    TPostgresCluster(const TPostgresCluster&) = delete;
    TPostgresCluster& operator=(const TPostgresCluster&) = delete;

    bool Running() const { return running; }
    QString Error() const { return error; }
    static QString User() { return QStringLiteral("trvk"); }

    bool Start()
    {
        // An empty listen_addresses leaves only the socket in the temporary folder, fsync=off
        // skips flushing to disk, and -w makes pg_ctl wait until the server has started.
        running =
            Run(QStringLiteral("pg_ctl"),
                {QStringLiteral("-D"), DataFolder(), QStringLiteral("-l"),
                 dir.filePath(QStringLiteral("log")), QStringLiteral("-o"),
                 QStringLiteral("-k %1 -p %2 -c listen_addresses='' -c fsync=off").arg(dir.path()).arg(Port),
                 QStringLiteral("-w"), QStringLiteral("start")});
        return running;
    }
    // mode: "fast" (sessions ended cleanly) or "immediate" (as a power cut would)
    bool Stop(const QString& mode = QStringLiteral("fast"))
    {
        const bool stopped =
            Run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), DataFolder(), QStringLiteral("-m"), mode,
                                           QStringLiteral("-w"), QStringLiteral("stop")});
        // A failed stop leaves running as it was.
        running = running && !stopped;
        return stopped;
    }

    TServerAddress Address(const QString& database) const
    {
        TServerAddress address;
        // A host that is a folder path makes the client connect through the Unix socket in that
        // folder.
        address.host = dir.path();
        address.port = Port;
        address.name = database;
        address.user = User();
        return address;
    }

    // A new empty database on the server ("t1", "t2", …).
    TServerAddress NewDatabase()
    {
        // made is increased before use, so the first database is t1; a failed CREATE is only
        // recorded in Error, and its address is still returned.
        const QString name = QStringLiteral("t%1").arg(++made);
        Admin(QStringLiteral("CREATE DATABASE %1").arg(name));
        return Address(name);
    }

    // A statement run on one of the server's databases, as its superuser.
    bool Admin(const QString& sql, const QString& database = QStringLiteral("postgres"))
    {
        bool done = false;
        {
            // The handle lives in its own block so that no copy of the connection is left when
            // removeDatabase runs.
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("cluster admin"));
            db.setHostName(dir.path());
            db.setPort(Port);
            db.setDatabaseName(database);
            db.setUserName(User());
            done = db.open() && QSqlQuery(db).exec(sql);
            if (!done)
                error = db.lastError().text();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("cluster admin"));
        return done;
    }

private:
    QString DataFolder() const { return dir.filePath(QStringLiteral("data")); }

    bool Run(const QString& tool, const QStringList& arguments)
    {
        QProcess process;
        // Merged channels collect both the tool's errors and its normal output into one text for
        // the error message.
        process.setProcessChannelMode(QProcess::MergedChannels);
        if (asPostgres)
            process.start(QStringLiteral("runuser"),
                          QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"),
                                      bin + tool} +
                              arguments);
        else
            process.start(bin + tool, arguments);
        // A tool that runs past two minutes, crashes or exits with a non-zero code counts as
        // failed.
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            error = tool + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAll());
            return false;
        }
        return true;
    }

    QTemporaryDir dir;
    QString bin;
    QString error;
    bool asPostgres = false;
    bool running = false;
    int made = 0;
};
