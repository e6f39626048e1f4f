/*
 * Checks how the project file type is registered with the desktop. JoinCommandLine joins a path
 * that the shell split at blanks. RegisterFileType writes a MIME package and a desktop entry under
 * a given data home, then runs update-mime-database and update-desktop-database on their folders.
 * It does nothing when the same program folder was already registered, and rewrites both files for
 * a new folder. TD2File::RegFileType takes the data home from XDG_DATA_HOME and the program folder
 * from the program's place, and on failure shows a message and returns. init installs a desktop
 * tool that does nothing, so no test runs the real tools unless it sets its own.
 */
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "ScriptedDialogs.h"
#include "platform/Places.h"
#include "projectfile/FileType.h"
#include "projectfile/UnitFileOpt.h"

namespace {

// Gives an empty string when the file cannot be opened, so the contains checks then fail instead
// of the test stopping.
QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestFileType : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        SetDesktopToolForTesting([](const QString&, const QString&) {});
    }
    void cleanup() { SetDesktopToolForTesting({}); }

    void joinedCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("joined");
        QTest::newRow("split at blanks")
            << QStringList{"/home/li/my", "jobs/job", "1.FTC"} << "/home/li/my jobs/job 1.FTC";
        QTest::newRow("one argument") << QStringList{"/tmp/a b.FTC"} << "/tmp/a b.FTC";
        QTest::newRow("none") << QStringList{} << "";
        // Surrounding blanks are trimmed, and the empty argument adds no trailing blank.
        QTest::newRow("blanks trimmed") << QStringList{" x.FTC ", ""} << "x.FTC";
    }

    void joinedCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, joined);
        QCOMPARE(JoinCommandLine(arguments), joined);
    }

    void registersOnceForAProgramFolder()
    {
        QTemporaryDir data;
        const QString dataHome = data.path();
        // A folder with a blank and a trailing slash; the Exec line must quote the whole path to
        // TRVKCut.
        const QString programDir = QStringLiteral("/opt/trvk cut/");
        QStringList refreshed;
        // Records each tool run as the tool name and the folder it was given.
        SetDesktopToolForTesting([&](const QString& tool, const QString& folder) {
            refreshed << tool + QLatin1Char(' ') + folder;
        });
        QVERIFY(RegisterFileType(QStringLiteral("FTC"), programDir, dataHome));
        QCOMPARE(refreshed,
                 (QStringList{QStringLiteral("update-mime-database ") + dataHome + QStringLiteral("/mime"),
                              QStringLiteral("update-desktop-database ") + dataHome +
                                  QStringLiteral("/applications")}));

        const QString mime = ReadText(MimePackagePath(QStringLiteral("FTC"), dataHome));
        QVERIFY(mime.contains(QStringLiteral("<glob pattern=\"*.FTC\"/>")));
        QVERIFY(mime.contains(QStringLiteral("type=\"application/x-trvkcut-ftc\"")));
        QVERIFY(mime.contains(QStringLiteral("Tarvek文件")));
        const QString entryPath = DesktopEntryPath(QStringLiteral("FTC"), dataHome);
        const QString entry = ReadText(entryPath);
        QVERIFY2(entry.contains(QStringLiteral("Exec=\"/opt/trvk cut/TRVKCut\" %f\n")), qPrintable(entry));
        QVERIFY(entry.contains(QStringLiteral("MimeType=application/x-trvkcut-ftc;")));

        // the second start in the same folder writes nothing
        QFile::remove(MimePackagePath(QStringLiteral("FTC"), dataHome));
        // The MIME package is replaced by an empty file. A second registration from the same
        // folder must leave it empty and run no tool, which shows that nothing was rewritten.
        QVERIFY(QFile(MimePackagePath(QStringLiteral("FTC"), dataHome)).open(QIODevice::WriteOnly));
        QVERIFY(RegisterFileType(QStringLiteral("FTC"), programDir, dataHome));
        QCOMPARE(QFileInfo(MimePackagePath(QStringLiteral("FTC"), dataHome)).size(), 0);
        QCOMPARE(refreshed.size(), 2); // nothing to refresh either

        // another folder rewrites it
        QVERIFY(RegisterFileType(QStringLiteral("FTC"), QStringLiteral("/srv/tools/"), dataHome));
        // A different program folder rewrites the desktop entry and fills the MIME package again.
        QVERIFY(ReadText(entryPath).contains(QStringLiteral("Exec=\"/srv/tools/TRVKCut\" %f")));
        QVERIFY(QFileInfo(MimePackagePath(QStringLiteral("FTC"), dataHome)).size() > 0);
    }

    void specialCharactersInTheFolderAreEscaped()
    {
        QTemporaryDir data;
        QVERIFY(RegisterFileType(QStringLiteral("FTC"), QStringLiteral("/opt/50% \"off\"/"), data.path()));
        const QString entry = ReadText(DesktopEntryPath(QStringLiteral("FTC"), data.path()));
        // The literal stands for Exec="/opt/50%% \\"off\\"/TRVKCut" %f. The percent sign is
        // doubled, and each quote is escaped inside the quoted argument, with that backslash
        // escaped again as desktop entry strings require.
        QVERIFY2(entry.contains(QStringLiteral("Exec=\"/opt/50%% \\\\\"off\\\\\"/TRVKCut\" %f")),
                 qPrintable(entry));
    }

    void failureIsShownAndTheProgramGoesOn()
    {
        QTemporaryDir dir;
        // A regular file given as XDG_DATA_HOME means no folders can be made under it, so
        // registration fails.
        const QString blocked = dir.filePath(QStringLiteral("file-not-folder"));
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        qputenv("XDG_DATA_HOME", blocked.toUtf8());
        // TScriptedDialogs records the dialogs shown, keyed by kind, instead of displaying them.
        TScriptedDialogs dialogs;
        TD2File().RegFileType(QStringLiteral("FTC"));
        QCOMPARE(dialogs.Texts(QStringLiteral("info")),
                 QStringList{QStringLiteral("权限受限，请使用\"管理员身份\"运行本软件！")});
        qunsetenv("XDG_DATA_HOME");
    }

    void regFileTypeUsesTheProgramFolder()
    {
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        SetAppDirForTesting(QStringLiteral("/usr/local/trvkcut"));
        TScriptedDialogs dialogs;
        TD2File().RegFileType(QStringLiteral("FTC"));
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY(ReadText(DesktopEntryPath(QStringLiteral("FTC"), data.path()))
                    .contains(QStringLiteral("X-TRVKCut-Folder=/usr/local/trvkcut/")));
        SetAppDirForTesting(QString());
        qunsetenv("XDG_DATA_HOME");
    }
};

QTEST_GUILESS_MAIN(TestFileType)
#include "tst_filetype.moc"
