/*
 * Associates a file type with the program on an XDG desktop by writing a shared-mime-info package
 * and a desktop entry under a data folder, then running the desktop's cache tools on their
 * folders. The desktop entry carries an extra line naming the program folder. When both files
 * exist and that line matches, nothing is written. The cache tools run through a replaceable
 * function that defaults to RunDetached.
 */
#include "projectfile/FileType.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/OutputFiles.h"

namespace {

const QString ProgramName = QStringLiteral("TRVKCut");
// The whole line FolderKey + programDir records which program folder the entry was written for.
const QString FolderKey = QStringLiteral("X-TRVKCut-Folder=");

// A desktop-entry Exec argument: quoted, with the characters the quoting rules name
// escaped, then the backslashes of the string value doubled; '%' doubled.
QString ExecArgument(const QString& path)
{
    QString quoted;
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // The second pass doubles every backslash, including those just added: a"b becomes a\"b, then
    // a\\"b.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    // A lone '%' would start a field code like %f, so it is written as %%.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Globs the name as given and in lower case: "FTC" gives *.FTC and *.ftc.
QString MimePackage(const QString& typeName)
{
    const QString lower = typeName.toLower();
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>Tarvek文件</comment>\n"
                          "    <glob pattern=\"*.%2\"/>\n"
                          "    <glob pattern=\"*.%3\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(MimeTypeName(typeName), typeName, lower);
}

// The folder line is appended after arg(), so the folder is written unescaped, exactly as
// IsCurrent searches for it.
QString DesktopEntry(const QString& typeName, const QString& programDir)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=TRVKCut\n"
                          "Comment=Tarvek文件\n"
                          "Exec=%1 %f\n"
                          "MimeType=%2;\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n")
               .arg(ExecArgument(programDir + ProgramName), MimeTypeName(typeName)) +
           FolderKey + programDir + QLatin1Char('\n');
}

bool IsCurrent(const QString& typeName, const QString& programDir, const QString& dataHome)
{
    QFile entry(DesktopEntryPath(typeName, dataHome));
    if (!QFile::exists(MimePackagePath(typeName, dataHome)) ||
        !entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Split into lines so the folder must match a whole line, not a prefix of a longer path.
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    return lines.contains(FolderKey + programDir);
}

bool WriteText(const QString& path, const QString& text)
{
    // Missing parent folders are created; a write failure becomes false instead of an exception.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    try {
        WriteWholeFile(path, text.toUtf8());
        return true;
    } catch (const TOutputError&) {
        return false;
    }
}

void RunDetached(const QString& tool, const QString& folder)
{
    const QString program = QStandardPaths::findExecutable(tool);
    // A tool that is not installed is skipped, and the registration still counts as done.
    if (!program.isEmpty())
        QProcess::startDetached(program, {folder});
}

TDesktopTool& DesktopTool()
{
    // A function-local static, so Refresh and the testing setter share one object.
    static TDesktopTool run = RunDetached;
    return run;
}

void Refresh(const QString& tool, const QString& folder)
{
    DesktopTool()(tool, folder);
}

} // namespace

void SetDesktopToolForTesting(TDesktopTool run)
{
    DesktopTool() = run ? std::move(run) : TDesktopTool(RunDetached);
}

QString MimeTypeName(const QString& typeName)
{
    return QStringLiteral("application/x-trvkcut-") + typeName.toLower();
}

QString MimePackagePath(const QString& typeName, const QString& dataHome)
{
    return dataHome + QStringLiteral("/mime/packages/trvkcut-") + typeName.toLower() + QStringLiteral(".xml");
}

QString DesktopEntryPath(const QString& typeName, const QString& dataHome)
{
    return dataHome + QStringLiteral("/applications/trvkcut-") + typeName.toLower() +
           QStringLiteral(".desktop");
}

bool RegisterFileType(const QString& typeName, const QString& programDir, const QString& dataHome)
{
    if (IsCurrent(typeName, programDir, dataHome))
        return true;
    // If the desktop entry fails after the package was written, false is returned and the next
    // call writes both again.
    if (!WriteText(MimePackagePath(typeName, dataHome), MimePackage(typeName)) ||
        !WriteText(DesktopEntryPath(typeName, dataHome), DesktopEntry(typeName, programDir)))
        return false;
    Refresh(QStringLiteral("update-mime-database"), dataHome + QStringLiteral("/mime"));
    Refresh(QStringLiteral("update-desktop-database"), dataHome + QStringLiteral("/applications"));
    return true;
}

QString JoinCommandLine(const QStringList& arguments)
{
    QString joined;
    for (const QString& argument : arguments)
        joined += argument + QLatin1Char(' ');
    // trimmed drops the blank after the last argument: {"/home/a", "b.ftc"} gives "/home/a b.ftc";
    // no arguments give "".
    return joined.trimmed();
}
