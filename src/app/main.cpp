#include "app/QtTranslations.h"
#include "app/TrvkApplication.h"
#include "app/unitAbout.h"
#include "platform/gui/QtDialogs.h"
#include "results/gui/QtCanvas.h"
#include "store/UnitData.h"
#include "workbench/UnitMain.h"

int main(int argc, char* argv[])
{
    TrvkApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TRVKCut"));
    QApplication::setApplicationDisplayName(QStringLiteral("[Tarvek]系列软件"));
    QApplication::setApplicationVersion(QStringLiteral(TRVK_VERSION));
    QApplication::setFont(TQtCanvas::DrawingFont(9));
    // Qt's own dialogs and buttons speak Chinese like the rest of the program.
    TQtTranslations qtTexts;
    if (qtTexts.Load())
        QApplication::installTranslator(&qtTexts);

    TQtDialogs dialogs;
    InstallDialogs(&dialogs);
    TsysData data;
    TfrmMain window(QApplication::arguments().mid(1));
    dialogs.SetParentWindow(&window);
    QObject::connect(&window, &TfrmMain::AboutRequested, &window, [&window] {
        TfrmAbout about(&window);
        about.exec();
    });
    window.show();
    const int code = QApplication::exec();
    InstallDialogs(nullptr);
    return code;
}
