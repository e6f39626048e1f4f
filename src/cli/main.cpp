/*
 * Starts the trvkcut command line. It picks a windowless GUI application for the commands that
 * draw, and a core application otherwise. It installs the program texts in the system's language
 * and runs the command on stdout and stderr.
 */
#include <cstdio>

#include <memory>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <unistd.h>

#include "cli/Trvkcut.h"
#include "platform/Language.h"

int main(int argc, char* argv[])
{
    // Drawing needs fonts, so render runs a GUI application; it needs no screen.
    const bool render = argc > 1 && (qstrcmp(argv[1], "render") == 0 || qstrcmp(argv[1], "labels") == 0 ||
                                     qstrcmp(argv[1], "quote") == 0);
    // A platform already set by the user is kept; otherwise the offscreen one is used, so no
    // display is needed.
    if (render && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app(render ? new QGuiApplication(argc, argv)
                                                 : new QCoreApplication(argc, argv));
    InstallProgramTexts(SpeaksChinese(TLanguage::FollowSystem));
    QTextStream out(stdout);
    QTextStream err(stderr);
    // mid(1) drops the program name. Progress is drawn in place only when stderr is a terminal.
    return RunTrvkcut(QCoreApplication::arguments().mid(1), out, err, isatty(fileno(stderr)) != 0);
}
