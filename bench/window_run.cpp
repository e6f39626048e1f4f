// A timed run of a job in the window, driven through the event loop as a user would: the
// job CSV put on the clipboard as a spreadsheet would put it and pasted into the two grids
// with their paste buttons, the paste undone and redone, then "计算" until the controller
// closes, the thumbnails scrolled from top to bottom, the job saved and opened again. A
// timer on the event loop measures, in every step, the longest time the window went
// without an event-loop turn (so without a repaint). Message boxes (the uncut parts, say)
// are recorded and written to standard error at the end, so nothing waits for a user. The
// run's seed is 1, as `trvkcut solve --seed 1` takes it; the same solve then runs in the
// same process, as trvkcut runs it, for a comparison on the same code.
// Usage: window_run JOB.csv [PASSES]  (prints the wall times and the longest gaps)
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHash>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "ScriptedDialogs.h"
#include "cli/Trvkcut.h"
#include "platform/Places.h"
#include "projectfile/FileType.h"
#include "projectfile/JobCsv.h"
#include "store/UnitData.h"
#include "workbench/ComputeWorkflow.h"
#include "workbench/InputGrid.h"
#include "workbench/UnitMain.h"

namespace {

// The longest time between two turns of the event loop, and how long it took, per step of
// the run.
class TLongestGap
{
public:
    TLongestGap()
    {
        QObject::connect(&ticks, &QTimer::timeout, [this] { Tick(); });
        ticks.start(5);
        clock.start();
    }
    void Begin(const char* name)
    {
        Tick();
        step = name;
        stepClock.start();
    }
    void End()
    {
        Tick();
        took[step] = stepClock.nsecsElapsed() / 1e9;
        step = "";
    }
    double LongestMs(const char* name) const { return longest.value(name); }
    double Seconds(const char* name) const { return took.value(name); }

private:
    void Tick()
    {
        const double ms = clock.nsecsElapsed() / 1e6;
        clock.restart();
        double& l = longest[step];
        l = std::max(l, ms);
    }

    QTimer ticks;
    QElapsedTimer clock;
    QElapsedTimer stepClock;
    const char* step = "";
    QHash<const char*, double> longest;
    QHash<const char*, double> took;
};

struct TStep
{
    const char* name;
    std::function<void(std::function<void()> done)> run; // calls done when the step is over
};

// Each step starts from the event loop a moment after the one before is over; quits after
// the last.
void RunSteps(const QList<TStep>& steps, TLongestGap& gaps, qsizetype next = 0)
{
    if (next == steps.size()) {
        QTimer::singleShot(100, qApp, [] { QCoreApplication::exit(0); }); // quit would ask to save the job
        return;
    }
    QTimer::singleShot(100, qApp, [&steps, &gaps, next] {
        gaps.Begin(steps[next].name);
        steps[next].run([&steps, &gaps, next] {
            gaps.End();
            RunSteps(steps, gaps, next + 1);
        });
    });
}

// Page by page, one page a few event-loop turns, as a wheel would.
void ScrollToEnd(QScrollBar* bar, const std::function<void()>& done)
{
    if (bar->value() >= bar->maximum()) {
        done();
        return;
    }
    bar->setValue(bar->value() + bar->pageStep());
    QTimer::singleShot(20, bar, [bar, done] { ScrollToEnd(bar, done); });
}

} // namespace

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
    TScriptedDialogs dialogs; // boxes recorded; the save and the open choose one project file
    const QString project = folder.filePath(QStringLiteral("job.FTC"));
    dialogs.fileNames = {project, project};
    TsysData data;
    const int passes = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 100;
    data.SetSql(
        QStringLiteral("UPDATE fxPrm SET OptTm=%1,Blade=4,EdgT=10,EdgB=10,EdgL=10,EdgR=10").arg(passes));
    data.ExecSql();
    const TJob job = ReadJobCsv(QString::fromLocal8Bit(argv[1]));
    data.SetSql(QStringLiteral("UPDATE DispSet SET rawShowPrio=1,rawShowPrice=1,rawRC=100,eleRC=%1")
                    .arg(std::max<qsizetype>(1000, job.eles.size() + 10)));
    data.ExecSql();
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

    TLongestGap gaps;
    double seconds = 0;
    const auto trigger = [&window](const char* action, const auto& done) {
        window.findChild<QAction*>(QLatin1String(action))->trigger();
        done();
    };
    const auto paste = [&window](TInputGrid* grid, const char* button, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        grid->Grid().SetCol(1);
        grid->Grid().SetRow(1);
        window.findChild<QAction*>(QLatin1String(button))->trigger();
    };
    QListWidget* thumbnails = window.findChild<QListWidget*>(QStringLiteral("lstGrapSmall"));
    const QList<TStep> steps{
        {"paste the sheets",
         [&](const auto& done) {
             paste(window.RawGrid(), "tlRawPaste", sheets);
             done();
         }},
        {"paste the parts",
         [&](const auto& done) {
             paste(window.EleGrid(), "tlElePaste", parts);
             done();
         }},
        {"undo the paste",
         [&](const auto& done) {
             window.EleGrid()->findChild<QAction*>(QStringLiteral("actUndo"))->trigger();
             done();
         }},
        {"redo it",
         [&](const auto& done) {
             window.EleGrid()->findChild<QAction*>(QStringLiteral("actRedo"))->trigger();
             done();
         }},
        {"calculate and show the result",
         [&](const auto& done) {
             QElapsedTimer clock;
             clock.start();
             window.findChild<QAction*>(QStringLiteral("tlOpt"))->trigger();
             seconds = clock.nsecsElapsed() / 1e9;
             done();
         }},
        {"scroll the thumbnails",
         [&](const auto& done) { ScrollToEnd(thumbnails->verticalScrollBar(), done); }},
        {"save the job", [&](const auto& done) { trigger("tlSave", done); }},
        {"open it again", [&](const auto& done) { trigger("tlOpenFile", done); }},
    };
    RunSteps(steps, gaps);
    app.exec();
    if (window.job.rawArr != job.raws || window.job.eleArr != job.eles) {
        std::fprintf(stderr, "the grids do not hold the job of the file\n");
        return 1;
    }
    for (const TScriptedDialogs::Shown& box : dialogs.shown) {
        if (box.kind != QLatin1String("save") && box.kind != QLatin1String("open"))
            std::fprintf(stderr, "%s: %s\n", qPrintable(box.kind), qPrintable(box.text));
    }
    if (window.job.curFileName != project || window.job.Schame.isEmpty()) {
        std::fprintf(stderr, "the job was not saved and opened again with its scheme\n");
        return 1;
    }
    std::printf("%d passes in the window: %.3f s, %lld patterns, utilisation %.4f\n", passes, seconds,
                static_cast<long long>(window.job.Schame.size()), window.job.SchRslt.UltiRate);
    for (const TStep& step : steps)
        std::printf("%-32s %6.2f s, longest time without an event-loop turn %4.0f ms\n", step.name,
                    gaps.Seconds(step.name), gaps.LongestMs(step.name));

    QString printed;
    QString progress;
    QTextStream out(&printed);
    QTextStream err(&progress);
    QElapsedTimer clock;
    clock.start();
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
