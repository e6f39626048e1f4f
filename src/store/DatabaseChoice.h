#pragma once

#include <optional>

#include <QString>

// A database on a PostgreSQL server, shared by the shop's workstations. The password is
// never stored by the program: libpq finds it in the user's password file (~/.pgpass,
// %APPDATA%\postgresql\pgpass.conf), or a URI given for one run carries it.
struct TServerAddress
{
    QString host; // a name, an address, or the folder of the server's Unix socket
    int port = 5432;
    QString name;
    QString user;
    QString password; // only from a URI, only in memory

    // "postgresql://user[:password]@host[:port]/name" (or postgres://), the host also as
    // "?host=/run/postgresql" for a socket folder. Without a value and the reason otherwise.
    static std::optional<TServerAddress> FromUri(const QString& uri, QString* reason = nullptr);
    static bool IsUri(const QString& text);
    // The URI without the password.
    QString Uri() const;
    // How messages name it: "trvk@saw-pc:5432/stock".
    QString Shown() const;

    bool operator==(const TServerAddress&) const = default;
};

// Which database this computer uses: the local file (the default) or a shared one, kept
// in "database.ini" of the data folder, beside the local file.
struct TDatabaseChoice
{
    bool shared = false;
    TServerAddress server;

    static TDatabaseChoice Load();
    // False when the choice cannot be written (the reason then in `reason`).
    bool Save(QString* reason = nullptr) const;
};

class QSqlDatabase;

// A QPSQL connection to the server: its address, a wait of five seconds at most for the
// server to answer, and the program's name in the server's list of sessions.
void SetServerConnection(QSqlDatabase& db, const TServerAddress& server);

// Why the server cannot be used as it is addressed (the server's own words), or nothing
// when a connection opens.
QString ServerProblem(const TServerAddress& server);
