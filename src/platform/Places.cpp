/*
 * Resolves the program's folders and the clock, with the test overrides held in file-level
 * statics. Installed is decided afresh on each call from the files beside AppDir, and ResourceDir
 * and DataDir choose their folder from it.
 */
#include "platform/Places.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

namespace {

QString InstalledResources()
{
    // cleanPath folds the "..": an AppDir of "/usr/bin/" gives "/usr/share/trvkcut/".
    return QDir::cleanPath(AppDir() + QStringLiteral("../share/trvkcut")) + QLatin1Char('/');
}

} // namespace

bool Installed()
{
    return QFileInfo(InstalledResources() + QStringLiteral("ringin.wav")).isFile();
}

QString ResourceDir()
{
    return Installed() ? InstalledResources() : AppDir();
}

QString DataDir()
{
    if (!Installed())
        return AppDir();
    const QString folder = XdgDataHome() + QStringLiteral("/TRVKCut/");
    QDir().mkpath(folder); // a folder that cannot be made shows when the database cannot be opened
    return folder;
}

QString XdgDataHome()
{
    const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative value is ignored and the home fallback is used instead.
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return QDir::cleanPath(configured);
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QDateTime Now()
{
    // An invalid override, the default, means the real clock.
    return nowOverride.isValid() ? nowOverride : QDateTime::currentDateTime();
}

void SetNowForTesting(const QDateTime& instant)
{
    nowOverride = instant;
}
