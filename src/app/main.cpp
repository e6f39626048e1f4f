/*
 * Starts the program. Help and version requests are answered before any application object exists.
 * Otherwise it builds the application, installs the dialog service, opens the chosen database,
 * loads program and Qt texts in the chosen language and runs the main window until it closes. The
 * dialog service is installed before the database and settings are read, and removed before it
 * goes out of scope.
 */
#include <cstdio>

#include <optional>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include "app/QtTranslations.h"
#include "app/TrvkApplication.h"
#include "app/unitAbout.h"
#include "platform/Language.h"
#include "platform/Places.h"
#include "platform/Version.h"
#include "platform/gui/QtDialogs.h"
#include "results/gui/QtCanvas.h"
#include "store/UnitBLL.h"
#include "store/UnitData.h"
#include "workbench/UnitMain.h"

namespace {

// `TRVKCut --help` and `--version` answer on standard output without a window (and without
// a display); anything else, Qt's own options among it, goes to the application.
std::optional<int> AnswerOnTheCommandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("this text"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("the version and the database in use"));
    parser.addOption(help);
    parser.addOption(version);
    // parse, unlike process, neither prints nor exits on options it does not know.
    parser.parse(arguments); // Qt's options (-platform, -style …) are left to the application
    if (parser.isSet(version)) {
        const QCoreApplication core(argc, argv); // where the program is, for its data folder
        const TDatabaseChoice choice = TDatabaseChoice::Load();
        std::printf("TRVKCut %s\ndatabase: %s\n", TrvkVersion,
                    qPrintable(choice.shared ? choice.server.Uri()
                                             : QDir::toNativeSeparators(DataDir() + DatabaseName)));
        return 0;
    }
    if (parser.isSet(help)) {
        std::printf("usage: TRVKCut [FILE.FTC]\n"
                    "TRVKCut plans how rectangular parts are cut from stock sheets; FILE.FTC, a project\n"
                    "file, is opened at the start.\n\n"
                    "options:\n"
                    "  -h, --help     this text\n"
                    "  -v, --version  the version and the database in use\n"
                    "and Qt's own options (-platform NAME, -style NAME, …).\n");
        return 0;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[])
{
    if (const std::optional<int> answered = AnswerOnTheCommandLine(argc, argv))
        return *answered;
    TrvkApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TRVKCut"));
    QApplication::setApplicationVersion(QLatin1String(TrvkVersion));
    // Set before any window exists, so every widget starts with the drawing font.
    QApplication::setFont(TQtCanvas::DrawingFont(9));
    TQtDialogs dialogs;
    InstallDialogs(&dialogs);
    const std::unique_ptr<TsysData> data = ChosenDatabase();
    data->OfferLocalWhenServerDown(true); // the window opens either way
    // the language chosen in the settings; Qt's own dialogs and buttons speak it too
    const bool chinese = SpeaksChinese(TBLL().GetLanguage());
    // The program texts are installed before the display name is translated below.
    InstallProgramTexts(chinese);
    TQtTranslations qtTexts;
    // The translator is installed by address, so qtTexts must live until the loop ends, as it does
    // in main's scope. Without the catalogue, Qt's own texts stay in English.
    if (chinese && qtTexts.Load())
        QApplication::installTranslator(&qtTexts);
    QApplication::setApplicationDisplayName(QCoreApplication::translate("main", "[Tarvek]系列软件"));

    TfrmMain window(QApplication::arguments().mid(1));
    // From here on the boxes belong to the main window.
    dialogs.SetParentWindow(&window);
    QObject::connect(&window, &TfrmMain::AboutRequested, &window, [&window] {
        TfrmAbout about(&window);
        about.exec();
    });
    window.show();
    const int code = QApplication::exec();
    // Removed before the local dialogs object is destroyed, so the service holds no dangling
    // pointer.
    InstallDialogs(nullptr);
    return code;
}
