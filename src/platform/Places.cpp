#include "platform/Places.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString appDirOverride;
QDateTime nowOverride;
} // namespace

QString AppDir()
{
    QString folder = appDirOverride.isEmpty() ? QCoreApplication::applicationDirPath() : appDirOverride;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void SetAppDirForTesting(const QString& folder)
{
    appDirOverride = folder;
}

QString XdgDataHome()
{
    const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return QDir::cleanPath(configured);
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QDateTime Now()
{
    return nowOverride.isValid() ? nowOverride : QDateTime::currentDateTime();
}

void SetNowForTesting(const QDateTime& instant)
{
    nowOverride = instant;
}
