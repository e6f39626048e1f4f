#pragma once

#include <functional>

#include <QStringList>

// The desktop's association of "*.<typeName>" files with the program in programDir
// (with its trailing '/'), written under the XDG data folder dataHome: a shared-mime-info
// package and a desktop entry that opens the program with the file. Files that already
// name this program folder are left alone. False when a file cannot be written.
bool RegisterFileType(const QString& typeName, const QString& programDir, const QString& dataHome);

QString MimeTypeName(const QString& typeName);
QString MimePackagePath(const QString& typeName, const QString& dataHome);
QString DesktopEntryPath(const QString& typeName, const QString& dataHome);

// The file named on the command line: every argument followed by one blank, trimmed,
// so a path the desktop split at its blanks comes together again.
QString JoinCommandLine(const QStringList& arguments);

// Runs a desktop tool that refreshes the desktop's caches after a registration
// ("update-mime-database FOLDER"); by default detached, when the tool is installed.
using TDesktopTool = std::function<void(const QString& tool, const QString& folder)>;
void SetDesktopToolForTesting(TDesktopTool run); // empty: the real tools again
