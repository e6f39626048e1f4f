// A timed run of a calculation in the window: the job CSV pasted into the two grids as
// a spreadsheet would put it on the clipboard, then "计算" until the controller closes.
// Message boxes (the uncut parts, say) are answered on standard error, so nothing waits
// for a user. The run's seed is 1, as `trvkcut solve --seed 1` takes it; the same solve
// then runs in the same process, as trvkcut runs it, for a comparison on the same code.
// Usage: window_run JOB.csv [PASSES]  (prints the wall times)
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

#include "cli/Trvkcut.h"
#include "platform/Places.h"
#include "platform/TDialogs.h"
#include "projectfile/FileType.h"
#include "projectfile/JobCsv.h"
#include "store/UnitData.h"
#include "workbench/ComputeWorkflow.h"
#include "workbench/InputGrid.h"
#include "workbench/UnitMain.h"
#include "workbench/UnitTbOpt.h"

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_run JOB.csv [PASSES]\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1"); // as the program does
    QApplication app(argc, argv);
    QTemporaryDir folder;
    SetAppDirForTesting(folder.path());
    qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("xdg")).toUtf8());
    SetDesktopToolForTesting([](const QString&, const QString&) {});
    InstallDialogs(nullptr); // boxes to standard error, questions answered "no"
    TsysData data;
    const int passes = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 100;
    data.SetSql(
        QStringLiteral("UPDATE fxPrm SET OptTm=%1,Blade=4,EdgT=10,EdgB=10,EdgL=10,EdgR=10").arg(passes));
    data.ExecSql();
    data.SetSql(QStringLiteral("UPDATE DispSet SET rawShowPrio=1,rawShowPrice=1,rawRC=100,eleRC=1000"));
    data.ExecSql();

    const TJob job = ReadJobCsv(QString::fromLocal8Bit(argv[1]));
    QString sheets;
    for (const TD2RRaw& r : job.raws)
        sheets += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\r\n")
                      .arg(r.Prio == 1 ? QStringLiteral("优先") : QStringLiteral("正常"), r.Name)
                      .arg(r.Length)
                      .arg(r.Width)
                      .arg(r.Price)
                      .arg(r.Count);
    QString parts;
    for (const TD2REle& e : job.eles)
        parts += QStringLiteral("%1\t%2\t%3\t%4\t%5\r\n")
                     .arg(e.Name1)
                     .arg(e.Length)
                     .arg(e.Width)
                     .arg(e.Count)
                     .arg(e.Rotation == 0 ? QStringLiteral("有") : QStringLiteral("无"));

    TfrmMain window;
    window.show();
    // the seed trvkcut takes with --seed 1, so both build the same schemes
    window.Workflow()->SetOptimizerFactory(
        [](const TD2RRawArr& r, const TD2REleArr& e, const TD2RPrm& p) { return new TD2Rect(r, e, p, 1); });
    TStringGrid& raw = window.RawGrid()->Grid();
    TStringGrid& ele = window.EleGrid()->Grid();
    raw.SetCol(1);
    raw.SetRow(1);
    PasteText(raw, sheets);
    ele.SetCol(1);
    ele.SetRow(1);
    PasteText(ele, parts);

    QElapsedTimer clock;
    clock.start();
    window.findChild<QAction*>(QStringLiteral("tlOpt"))->trigger();
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (window.job.rawArr != job.raws || window.job.eleArr != job.eles) {
        std::fprintf(stderr, "the grids do not hold the job of the file\n");
        return 1;
    }
    std::printf("%d passes in the window: %.3f s, %lld patterns, utilisation %.4f\n", passes, seconds,
                static_cast<long long>(window.job.Schame.size()), window.job.SchRslt.UltiRate);

    QString printed;
    QString progress;
    QTextStream out(&printed);
    QTextStream err(&progress);
    clock.restart();
    const int code = RunTrvkcut(
        {QStringLiteral("solve"), QString::fromLocal8Bit(argv[1]), QStringLiteral("--passes"),
         QString::number(passes), QStringLiteral("--kerf"), QStringLiteral("4"), QStringLiteral("--trim"),
         QStringLiteral("10,10,10,10"), QStringLiteral("--seed"), QStringLiteral("1")},
        out, err, false);
    const double cli = clock.nsecsElapsed() / 1e9;
    std::printf("the same solve as trvkcut runs it: %.3f s (exit %d); window / command line %.2f\n", cli,
                code, seconds / cli);
    SetAppDirForTesting(QString());
    return 0;
}
