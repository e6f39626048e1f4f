#include "store/DatabaseChoice.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUrl>
#include <QUrlQuery>

#include "platform/Places.h"

namespace {

QString ChoiceFile()
{
    return DataDir() + QStringLiteral("database.ini");
}

} // namespace

bool TServerAddress::IsUri(const QString& text)
{
    // Both the postgresql and the postgres scheme are accepted.
    return text.startsWith(QLatin1String("postgresql://")) || text.startsWith(QLatin1String("postgres://"));
}

std::optional<TServerAddress> TServerAddress::FromUri(const QString& uri, QString* reason)
{
    const auto refuse = [&](const QString& why) -> std::optional<TServerAddress> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    const QUrl url(uri, QUrl::StrictMode);
    if (!IsUri(uri) || !url.isValid())
        return refuse(
            QCoreApplication::translate("TServerAddress", "不是 postgresql://用户@主机/数据库 形式的地址"));
    TServerAddress address;
    address.host = url.host();
    address.port = url.port(5432);
    address.name = url.path().mid(1);
    address.user = url.userName();
    address.password = url.password();
    const QUrlQuery query(url);
    // A host query item overrides the host part, so an address can name a socket folder that
    // starts with a slash. An empty host becomes localhost.
    if (query.hasQueryItem(QStringLiteral("host")))
        address.host = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
    if (address.host.isEmpty())
        address.host = QStringLiteral("localhost");
    // An empty name is refused, and so is a path with further slashes such as /stock/x.
    if (address.name.isEmpty() || address.name.contains(QLatin1Char('/')))
        return refuse(QCoreApplication::translate("TServerAddress", "地址中没有数据库名"));
    if (address.user.isEmpty())
        return refuse(QCoreApplication::translate("TServerAddress", "地址中没有用户名"));
    return address;
}

QString TServerAddress::Uri() const
{
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setUserName(user);
    // A host starting with a slash is a socket folder. It is written percent-encoded as the host
    // query item instead of the host part, which is the form FromUri reads back.
    const bool socketFolder = host.startsWith(QLatin1Char('/'));
    if (!socketFolder)
        url.setHost(host);
    // The default port is left out, so an address parsed without a port is written back without
    // one. The password is never written.
    if (port != 5432)
        url.setPort(port);
    url.setPath(QLatin1Char('/') + name);
    if (socketFolder)
        url.setQuery(QStringLiteral("host=") + QString::fromLatin1(QUrl::toPercentEncoding(host)));
    return url.toString();
}

QString TServerAddress::Shown() const
{
    // The display form leaves out the password, e.g. cut@db1:5432/stock.
    return QStringLiteral("%1@%2:%3/%4").arg(user, host).arg(port).arg(name);
}

TDatabaseChoice TDatabaseChoice::Load()
{
    const QSettings file(ChoiceFile(), QSettings::IniFormat);
    TDatabaseChoice choice;
    choice.shared = file.value(QStringLiteral("database/shared"), false).toBool();
    choice.server.host = file.value(QStringLiteral("database/host")).toString();
    // A missing port falls back to 5432, as in FromUri.
    choice.server.port = file.value(QStringLiteral("database/port"), 5432).toInt();
    choice.server.name = file.value(QStringLiteral("database/name")).toString();
    choice.server.user = file.value(QStringLiteral("database/user")).toString();
    return choice;
}

bool TDatabaseChoice::Save(QString* reason) const
{
    QSettings file(ChoiceFile(), QSettings::IniFormat);
    file.setValue(QStringLiteral("database/shared"), shared);
    file.setValue(QStringLiteral("database/host"), server.host);
    file.setValue(QStringLiteral("database/port"), server.port);
    file.setValue(QStringLiteral("database/name"), server.name);
    file.setValue(QStringLiteral("database/user"), server.user);
    // sync writes at once, so status reports a write failure here rather than later.
    file.sync();
    if (file.status() == QSettings::NoError)
        return true;
    if (reason)
        *reason = QCoreApplication::translate("TDatabaseChoice", "无法写入 %1").arg(ChoiceFile());
    return false;
}

void SetServerConnection(QSqlDatabase& db, const TServerAddress& server)
{
    db.setHostName(server.host);
    db.setPort(server.port);
    db.setDatabaseName(server.name);
    db.setUserName(server.user);
    db.setPassword(server.password);
    // libpq gives up connecting after 5 seconds, and the server sees the program's application
    // name.
    db.setConnectOptions(QStringLiteral("connect_timeout=5;application_name=TRVKCut"));
}

QString ServerProblem(const TServerAddress& server)
{
    const QString name = QStringLiteral("TRVKDB-try");
    QString problem;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        SetServerConnection(db, server);
        if (!db.open()) {
            const QSqlError error = db.lastError();
            // The server's own text is preferred, and Qt's general error text is used when the
            // driver gives none. An empty result means the connection opened.
            problem = error.databaseText().trimmed().isEmpty() ? error.text().trimmed()
                                                               : error.databaseText().trimmed();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return problem;
}
