/*
 * Tests the main window's calculation workflow. Each test types sheet and part rows into the
 * grids, triggers named actions, and checks the job's scheme, thumbnails, large drawing, summary
 * tree, status bar, saved project file and played sounds. Many tests replace the optimizer through
 * SetOptimizerFactory with TScriptedOptimizer, which fixes both the scheme and when a run ends.
 * The others run the real search with short times set in fxPrm through TWindowFixture. The
 * calculation controller is modal during a run, so tests reach it through single-shot timers
 * queued before the trigger. init and cleanup route every played sound into the sounds list.
 */
#include <memory>

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QScrollArea>
#include <QSemaphore>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QWheelEvent>

#include "FileBytes.h"
#include "JobMaking.h"
#include "WindowFixture.h"
#include "optimizer/SchemeBuilder.h"
#include "platform/gui/Sound.h"
#include "projectfile/TextEnvelope.h"
#include "projectfile/UnitFileOpt.h"
#include "results/CutStats.h"
#include "results/ResultTexts.h"
#include "results/TreeList.h"
#include "results/gui/LayoutPages.h"
#include "utilities/performance.h"
#include "workbench/ComputeWorkflow.h"
#include "workbench/InputGrid.h"
#include "workbench/ResultView.h"
#include "workbench/UnitCulcControler.h"
#include "workbench/UnitMain.h"
#include "workbench/UnitTbOpt.h"

namespace {

// An optimizer that delivers a given scheme; it may hold its end until it is told to
// stop, like a search between two checks, and then until it is released.
class TScriptedOptimizer final : public TD2Rect
{
public:
    // The delivered scheme is moved in. The semaphore is only pointed to, and the caller keeps it
    // alive until the run ends.
    TScriptedOptimizer(const TD2RRawArr& raws, const TD2REleArr& eles, const TD2RPrm& prm, TD2RSchame scheme,
                       bool untilStopped, QSemaphore* release)
        : TD2Rect(raws, eles, prm), scheme(std::move(scheme)), untilStopped(untilStopped), release(release)
    {}

protected:
    // Records one started pass with one judged build so the controller has progress to show. With
    // untilStopped it polls every 2 ms until IsEnd is set. It then waits on the semaphore when one
    // is given, and only after that sets BestSchame, so the test decides when the result appears.
    void run() override
    {
        Progress().PassStarted();
        Progress().BuildJudged(1);
        while (untilStopped && !IsEnd)
            QThread::msleep(2);
        if (release)
            release->acquire();
        BestSchame = scheme;
    }

private:
    // The scheme that becomes BestSchame when the run ends.
    TD2RSchame scheme;
    // When true, the run does not end before its IsEnd flag is set.
    bool untilStopped;
    // Null means the run does not wait to be released.
    QSemaphore* release;
};

// A scheme of `genes` patterns at `uti` utilisation and `price`.
// Scored as asked, each pattern holding one piece of the first part row (length × 400).
TD2RSchame Scheme(int genes, double uti, double price = 0, double length = 800)
{
    // Each pattern's first piece is then resized so that schemes for different part lists differ.
    // For example, Scheme(1, 0.3, 0, 900) holds a 900 × 400 piece.
    TD2RSchame schame = ScoredScheme(genes, uti * 1000 * 1000, 0, price);
    for (TD2RGene& g : schame) {
        g.EleList.first().Length = length;
        g.EleList.first().Width = 400;
    }
    return schame;
}

// Clears both grids before writing, so rows from an earlier call never remain. Values go to cell
// (c+1, r+1), as in the grids' own layout.
void TypeJob(TfrmMain& window, const QList<QStringList>& sheets, const QList<QStringList>& parts)
{
    TStringGrid& raw = window.RawGrid()->Grid();
    TStringGrid& ele = window.EleGrid()->Grid();
    TbClearRows(raw);
    TbClearRows(ele);
    for (qsizetype r = 0; r < sheets.size(); ++r)
        for (qsizetype c = 0; c < sheets[r].size(); ++c)
            raw.SetCell(int(c + 1), int(r + 1), sheets[r][c]);
    for (qsizetype r = 0; r < parts.size(); ++r)
        for (qsizetype c = 0; c < parts[r].size(); ++c)
            ele.SetCell(int(c + 1), int(r + 1), parts[r][c]);
}

// One sheet size, 2440 × 1220. The first cell of the row is left empty.
const QList<QStringList> Sheets{{"", "板材", "2440", "1220", "45", "20"}};
const QList<QStringList> Parts{{"门板", "800", "400", "6", "无"}, {"侧板", "600", "300", "8", "有"}};

// Twelve sizes of nine pieces: passes that take a while.
QList<QStringList> TwelveSizes()
{
    // Length 300+37i and width 150+23i, so row 11 is 707 × 403. Nine pieces per row gives 108
    // pieces in all.
    QList<QStringList> parts;
    for (int i = 0; i < 12; ++i)
        parts << QStringList{QStringLiteral("件%1").arg(i), QString::number(300 + 37 * i),
                             QString::number(150 + 23 * i), QStringLiteral("9"), QStringLiteral("无")};
    return parts;
}

void OnController(std::function<void(TfrmCulcControler*)> act, int delay = 0)
{
    // The action runs from the event loop after delay ms, while the modal controller runs its own
    // loop inside the trigger. It does nothing when the active modal widget is not a controller at
    // that moment.
    QTimer::singleShot(delay, [act] {
        if (auto* controller = qobject_cast<TfrmCulcControler*>(QApplication::activeModalWidget()))
            act(controller);
    });
}

// Clicks 接受当前方案 on the controller, as a user does.
void Accept(TfrmCulcControler* controller)
{
    QTest::mouseClick(controller->findChild<QLabel*>(QStringLiteral("Label2")), Qt::LeftButton);
}

// Clicks 取消本次计算 on the controller.
void Cancel(TfrmCulcControler* controller)
{
    QTest::mouseClick(controller->findChild<QLabel*>(QStringLiteral("Label3")), Qt::LeftButton);
}

QStringList Captions(QListWidget* list)
{
    QStringList captions;
    for (int i = 0; i < list->count(); ++i)
        captions << list->item(i)->text();
    return captions;
}

} // namespace

class TestCompute : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Every sound file the program plays is appended to sounds, so tests can count the bells.
        SetSoundPlayerForTesting([this](const QString& file) { sounds << file; });
    }
    void cleanup()
    {
        // Restores the player and empties the list so no test sees the sounds of another.
        SetSoundPlayerForTesting({});
        sounds.clear();
    }

    void endToEnd()
    {
        TWindowFixture fixture;
        // A real two-unit search with a 4 mm kerf and 10 mm on each edge, so the summary figures
        // are known.
        fixture.Exec(
            QStringLiteral("UPDATE fxPrm SET OptTm=2,Blade=4,EdgT=10,EdgB=10,EdgL=10,EdgR=10,lingyin=1"));
        TfrmMain window;
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TypeJob(window, Sheets, Parts);
        Trigger(window, "tlOpt");

        QCOMPARE(window.job.rawArr.size(), 1);
        QCOMPARE(window.job.eleArr.size(), 2);
        QCOMPARE(window.job.prm.BladeWidth, 4.0);
        QVERIFY(!window.job.Schame.isEmpty());
        QCOMPARE(window.job.SchRslt.NoCutArr.size(), 0);
        auto* list = window.findChild<QListWidget*>(QStringLiteral("lstGrapSmall"));
        QCOMPARE(list->count(), window.job.Schame.size());
        QVERIFY(Captions(list).first().startsWith(QStringLiteral("图[1]")));
        QVERIFY(Captions(list).first().endsWith(QLatin1Char('%')));
        // each thumbnail drawn when the list first shows it, the last one too
        const QIcon lastIcon = list->item(list->count() - 1)->icon();
        QVERIFY(!lastIcon.isNull());
        // The last thumbnail must equal the image drawn directly from the last pattern.
        const QImage thumbnail = ThumbnailImage(window.job.Schame.last());
        QCOMPARE(lastIcon.pixmap(thumbnail.size()).toImage().convertToFormat(thumbnail.format()), thumbnail);
        auto* thumbs = window.Results()->ThumbnailTabs();
        QCOMPARE(thumbs->tabText(0), QStringLiteral("缩略图:%1").arg(window.job.Schame.size()));
        QCOMPARE(window.job.pbID, 0);
        const QImage large = window.Results()->LargeImage();
        QCOMPARE(large.width(), window.Results()->LargeWidth()); // fitted to the window
        // dv is millimetres per pixel: the sheet length over the drawing width less 10 pixels. A
        // 1230-pixel drawing gives 2440 / 1220 = 2.0.
        QCOMPARE(window.job.dv, 2440.0 / (large.width() - 10));
        bool drawn = false; // the sheet and its parts, not a blank image
        for (int x = 0; x < large.width() && !drawn; ++x)
            drawn = large.pixelColor(x, large.height() / 2) != large.pixelColor(0, 0);
        QVERIFY(drawn);
        auto* summary = window.findChild<QTreeView*>(QStringLiteral("treeResult"));
        QCOMPARE(summary->model()->index(0, 0).data().toString(), QStringLiteral("成品面积："));
        auto cell = [&](int row, int col) { return summary->model()->index(row, col).data().toString(); };
        // the saw's figures of the shown scheme, as the command line gives them
        QCOMPARE((QStringList{cell(2, 1), cell(2, 3)}),
                 (QStringList{QStringLiteral("4 mm"), QStringLiteral("上10 下10 左10 右10")}));
        // Expected cut count: each pattern's cuts times the number of sheets cut to it.
        qint64 cuts = 0;
        for (const TD2RGene& gene : window.job.Schame)
            cuts += gene.RawCount * CountCuts(gene, window.job.prm).cuts;
        QCOMPARE(cell(3, 1), QString::number(cuts) + QStringLiteral(" 刀"));
        QCOMPARE(cell(2, 5),
                 QString::number(SheetLowerBound(window.job.rawArr, window.job.eleArr, window.job.prm)) +
                     QStringLiteral(" 张"));
        QCOMPARE(cell(4, 0), QStringLiteral("最大余料："));
        // Offcut area is summed as length × width × count over every kept offcut size.
        double offcuts = 0;
        for (const TBinSize& offcut : window.job.SchRslt.BinSizeArr)
            offcuts += offcut.length * offcut.width * offcut.count;
        QCOMPARE(cell(4, 3), AreaText(offcuts));
        QCOMPARE(cell(6, 0), QStringLiteral("1# 板材"));
        // Exactly one bell is played, the ring file in the application folder.
        QCOMPARE(sounds, QStringList{AppDir() + QStringLiteral("ringin.wav")});
    }

    void acceptRulePerPriority_data()
    {
        QTest::addColumn<int>("priority");
        QTest::addColumn<TD2RSchame>("second");
        QTest::addColumn<bool>("taken");
        QTest::newRow("uti: equal kept") << 1 << Scheme(2, 0.5) << false;
        QTest::newRow("uti: higher taken") << 1 << Scheme(3, 0.6) << true;
        QTest::newRow("price: equal kept") << 3 << Scheme(1, 0.9, 20) << false;
        QTest::newRow("price: cheaper taken") << 3 << Scheme(2, 0.1, 5) << true;
        QTest::newRow("cut: same count, higher uti kept") << 2 << Scheme(2, 0.9) << false;
        QTest::newRow("cut: fewer taken") << 2 << Scheme(1, 0.2) << true;
    }

    void acceptRulePerPriority()
    {
        QFETCH(int, priority);
        QFETCH(TD2RSchame, second);
        QFETCH(bool, taken);
        TWindowFixture fixture;
        fixture.Exec(QStringLiteral("UPDATE fxPrm SET PriCut=%1").arg(priority));
        TfrmMain window;
        const TD2RSchame first = Scheme(2, 0.5, 10); // price 20
        TD2RSchame next = first;
        window.Workflow()->SetOptimizerFactory(
            [&next](const TD2RRawArr& r, const TD2REleArr& e, const TD2RPrm& p) {
                return new TScriptedOptimizer(r, e, p, next, false, nullptr);
            });
        TypeJob(window, Sheets, Parts);
        Trigger(window, "tlOpt"); // new input: taken whatever it is
        QCOMPARE(window.job.Schame, first);
        next = second;
        Trigger(window, "tlOpt"); // the same input: taken only when better
        // tmpSchame always holds the latest run's scheme, whether it was taken or not.
        QCOMPARE(window.job.tmpSchame, second);
        QCOMPARE(window.job.Schame, taken ? second : first);
        // The status bar explains the choice only when the old scheme is kept.
        QCOMPARE(window.statusBar()->currentMessage(),
                 taken ? QString() : QStringLiteral("新方案不优于当前方案，保留当前方案"));
    }

    void changedSettingsCountOnlyWhenCompared()
    {
        TWindowFixture fixture;
        TfrmMain window;
        TD2RSchame next = Scheme(2, 0.5);
        window.Workflow()->SetOptimizerFactory(
            [&next](const TD2RRawArr& r, const TD2REleArr& e, const TD2RPrm& p) {
                return new TScriptedOptimizer(r, e, p, next, false, nullptr);
            });
        TypeJob(window, Sheets, Parts);
        Trigger(window, "tlOpt");
        next = Scheme(3, 0.4);
        // Time and tolerance are changed while the lists stay the same. The worse Scheme(3, 0.4)
        // is compared and kept, yet the new settings still reach prm.
        window.job.tmpPrm.OptTime = 55;
        window.job.tmpPrm.wucha = 2;
        Trigger(window, "tlOpt"); // not counted as changed: worse scheme kept
        QCOMPARE(window.job.Schame, Scheme(2, 0.5));
        QCOMPARE(window.job.prm.OptTime, 55);
        QCOMPARE(window.job.prm.wucha, 2);
        window.job.tmpPrm.BladeWidth = 3;
        Trigger(window, "tlOpt"); // a new kerf is new input
        QCOMPARE(window.job.Schame, Scheme(3, 0.4));
        QCOMPARE(window.job.prm.BladeWidth, 3.0);
    }

    void cancelKeepsTheResultButSavesItOnlyWithItsLists()
    {
        TWindowFixture fixture;
        TfrmMain window;
        TD2RSchame next = Scheme(2, 0.5);
        bool hold = false;
        window.Workflow()->SetOptimizerFactory(
            [&](const TD2RRawArr& r, const TD2REleArr& e, const TD2RPrm& p) {
                return new TScriptedOptimizer(r, e, p, next, hold, nullptr);
            });
        TypeJob(window, Sheets, Parts);
        Trigger(window, "tlOpt");
        const TD2RSchame shown = window.job.Schame;
        const QString file = fixture.Path(QStringLiteral("job.FTC"));
        fixture.dialogs.fileNames.push_back(file);
        Trigger(window, "tlSave");
        QCOMPARE(ReadProjectFile(file, DefaultFileKey).schame, shown);

        // A new part list, 900 long. Its run is held until the Cancel click arrives 20 ms later.
        TypeJob(window, Sheets, {{"门板", "900", "400", "6", "无"}});
        next = Scheme(1, 0.3, 0, 900);
        hold = true;
        OnController(Cancel, 20);
        Trigger(window, "tlOpt");
        // Cancel keeps the shown scheme while eleArr already holds the new list.
        QCOMPARE(window.job.Schame, shown);
        QCOMPARE(window.job.eleArr.first().Length, 900.0); // the new grids are the current input
        QTest::qWait(50);                                  // its end comes, and is dropped
        QCOMPARE(window.job.tmpSchame, shown);

        // the shown scheme belongs to the lists before: the file gets the new lists alone
        Trigger(window, "tlSave");
        TProjectContent saved = ReadProjectFile(file, DefaultFileKey);
        QCOMPARE(saved.eles, window.job.eleArr);
        QVERIFY(saved.schame.isEmpty());

        next = Scheme(2, 0.3, 0, 900); // same input, worse than the shown one: not taken, not saved
        hold = false;
        Trigger(window, "tlOpt");
        QCOMPARE(window.job.Schame, shown);
        QVERIFY(ReadProjectFile(file, DefaultFileKey).schame.isEmpty());

        next = Scheme(1, 0.8, 0, 900); // better: taken and saved with its lists
        Trigger(window, "tlOpt");
        saved = ReadProjectFile(file, DefaultFileKey);
        QCOMPARE(saved.schame, Scheme(1, 0.8, 0, 900));
        QCOMPARE(saved.eles, window.job.eleArr);
    }

    // After a calculation a job with a file is saved again, and the status bar says where;
    // with 计算后自动保存 off the file stays as it was and the job shows unsaved.
    void calculationSavesTheJobAsSet_data()
    {
        QTest::addColumn<bool>("autoSave");
        QTest::newRow("on (the default)") << true;
        QTest::newRow("off") << false;
    }

    void calculationSavesTheJobAsSet()
    {
        QFETCH(bool, autoSave);
        TWindowFixture fixture;
        if (!autoSave)
            fixture.Exec(QStringLiteral("UPDATE fxPrm SET AutoSave=0"));
        TfrmMain window;
        window.Workflow()->SetOptimizerFactory(
            [](const TD2RRawArr& r, const TD2REleArr& e, const TD2RPrm& p) {
                // Passed as untilStopped false, so each run ends at once with one pattern.
                bool hold = false;
                return new TScriptedOptimizer(r, e, p, Scheme(1, 0.5), hold, nullptr);
            });
        TypeJob(window, Sheets, Parts);
        const QString file = fixture.Path(QStringLiteral("what if.FTC"));
        fixture.dialogs.fileNames.push_back(file);
        // The job is saved through the file dialog first so it has a file, and its bytes are kept
        // for comparison.
        Trigger(window, "tlSave");
        const QByteArray before = FileBytes(file);
        Trigger(window, "tlOpt");
        QVERIFY(!window.job.Schame.isEmpty());
        if (autoSave) {
            QCOMPARE(ReadProjectFile(file, DefaultFileKey).schame, window.job.Schame);
            QCOMPARE(window.statusBar()->currentMessage(),
                     QStringLiteral("已保存到 ") + QDir::toNativeSeparators(file));
            QVERIFY(!window.isWindowModified());
        } else {
            QCOMPARE(FileBytes(file), before);
            QVERIFY(!window.statusBar()->currentMessage().startsWith(QStringLiteral("已保存到")));
            QVERIFY(window.isWindowModified());
        }
    }

    // Once the lists are edited the scheme shown is marked stale, in the summary and over
    // the drawing, until the next calculation.
    void editedListsMarkTheSchemeStale()
    {
        TWindowFixture fixture;
        fixture.Exec(QStringLiteral("UPDATE fxPrm SET OptTm=1"));
        TfrmMain window;
        window.show();
        TypeJob(window, Sheets, Parts);
        Trigger(window, "tlOpt");
        QVERIFY(!window.job.Schame.isEmpty());
        const TResultView& view = *window.findChild<TResultView*>();
        const QString stale = QStringLiteral("方案与当前下料单不一致，请重新计算");
        // True when the top-left corner of the drawing is strongly red, with red above 240 and
        // green and blue below it.
        const auto redBand = [&view] {
            const QImage image = view.LargeImage();
            const QColor top = image.pixelColor(2, 2);
            return top.red() > 240 && top.green() < 240 && top.blue() < 240;
        };
        QVERIFY(view.SummaryList().Cell(0, 0) != stale);
        QVERIFY(!redBand());

        // Editing one cell marks the scheme stale at once, before any new run.
        window.EleGrid()->Grid().SetCell(3, 1, QStringLiteral("450")); // a part's width typed anew
        QCOMPARE(view.SummaryList().Cell(0, 0), stale);
        QVERIFY(redBand());

        Trigger(window, "tlOpt");
        QVERIFY(view.SummaryList().Cell(0, 0) != stale);
        QVERIFY(!redBand());
    }

    void acceptDuringARun()
    {
        TWindowFixture fixture;
        // A long real run, so only Accept can end it early.
        fixture.Exec(QStringLiteral("UPDATE fxPrm SET OptTm=100"));
        TfrmMain window;
        TypeJob(window, Sheets, TwelveSizes());
        int acceptedAt = -1;
        int passesAtEnd = -1;
        OnController([&](TfrmCulcControler* c) {
            // The poll timer is parented to the controller so it stops when the controller goes.
            auto* poll = new QTimer(c);
            connect(poll, &QTimer::timeout, c, [&, c] {
                if (!c->Followed()) // the run has ended
                    return;
                // the run's own count: the controller shows it within 40 ms
                const int done = c->Followed()->Progress().Snapshot().passesDone;
                // Accepts once, after two passes, and records the pass count at that moment.
                if (acceptedAt < 0 && done >= 2) {
                    acceptedAt = done;
                    Accept(c); // the controller stays open until the run has ended
                }
            });
            poll->start(0);
        });
        Trigger(window, "tlOpt");
        // Read after Trigger returns, which happens only when the controller has closed.
        passesAtEnd = window.Workflow()->LastRunProgress().passesDone;
        QVERIFY(acceptedAt >= 2);
        // At most one more pass may finish after Accept.
        QVERIFY2(passesAtEnd <= acceptedAt + 1,
                 qPrintable(QString::number(passesAtEnd))); // stopped at the next check
        QVERIFY(!window.job.Schame.isEmpty());
        QCOMPARE(window.job.pbID, 0);
    }

    // 深度优化 beside 计算: the passes, then the deep search with its time on the lower bar;
    // 接受当前方案 takes its best so far at once, 取消本次计算 drops it.
    void deepSearchFromTheWindow_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }

    void deepSearchFromTheWindow()
    {
        QFETCH(bool, accept);
        TWindowFixture fixture;
        // DeepSec=60 gives the deep search's time limit, shown on the lower bar as "/ 60 秒".
        fixture.Exec(QStringLiteral("UPDATE fxPrm SET OptTm=2,DeepSec=60"));
        TfrmMain window;
        QCOMPARE(window.findChild<QMenu*>(QStringLiteral("mnuCalc"))->actions().last()->objectName(),
                 QStringLiteral("mnuDeepOpt"));
        const QList<QAction*> tools = window.findChild<QToolBar*>(QStringLiteral("ToolBar1"))->actions();
        QCOMPARE(tools[tools.indexOf(window.findChild<QAction*>(QStringLiteral("tlOpt"))) + 1]->text(),
                 QStringLiteral("深度优化"));
        // two sheet sizes: a floor of area between whole sheets, not met at once
        TypeJob(window, {Sheets[0], {"", "板材B", "1830", "915", "40", "20"}}, TwelveSizes());
        QString bar;
        QString best;
        QElapsedTimer answered;
        OnController([&](TfrmCulcControler* c) {
            auto* poll = new QTimer(c);
            connect(poll, &QTimer::timeout, c, [&, c] {
                // Waits until the controller shows deep-search progress (deepThousandths not
                // negative). Because answered is set, it answers only once.
                if (c->Shown().deepThousandths < 0 || answered.isValid())
                    return;
                auto* lower = c->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
                // The texts are read 200 ms later so the bar has repainted, then Accept or Cancel
                // is clicked.
                QTimer::singleShot(200, c, [&, c, lower] { // the bar repaints within 40 ms
                    bar = lower->text();
                    best = c->findChild<QLabel*>(QStringLiteral("Label5"))->text();
                    answered.start();
                    accept ? Accept(c) : Cancel(c);
                });
            });
            poll->start(10);
        });
        Trigger(window, "mnuDeepOpt");
        // answered is read after Trigger returns, so this checks that the run ended within 2
        // seconds of the answer.
        QVERIFY2(answered.isValid() && answered.elapsed() < 2000,
                 qPrintable(QString::number(answered.elapsed())));
        QVERIFY2(bar.endsWith(QStringLiteral(" / 60 秒")), qPrintable(bar));
        QVERIFY2(best.endsWith(QStringLiteral("张")), qPrintable(best));
        // No scheme existed before, so cancelling leaves it empty.
        QCOMPARE(window.job.Schame.isEmpty(), !accept);
        if (!accept)
            return;
        QCOMPARE(window.job.SchRslt.NoCutArr.size(), 0);
        // the summary ends with the deep search's floor and the gap to it
        const QAbstractItemModel* summary =
            window.findChild<QTreeView*>(QStringLiteral("treeResult"))->model();
        QStringList boundRow;
        // Takes the last summary row whose first cell starts with the bound label.
        for (int row = 0; row < summary->rowCount(); ++row) {
            if (summary->index(row, 0).data().toString().startsWith(QStringLiteral("下界 ")))
                boundRow = {summary->index(row, 0).data().toString(),
                            summary->index(row, 1).data().toString()};
        }
        QCOMPARE(boundRow.value(0), QStringLiteral("下界 %1 张").arg(window.job.SchameBound.sheets));
        QVERIFY2(boundRow.value(1).startsWith(QStringLiteral("差距 ")) ||
                     boundRow.value(1) == QStringLiteral("已达下界"),
                 qPrintable(boundRow.value(1)));
    }

    void lateNoticeOfACancelledRunIsIgnored()
    {
        TWindowFixture fixture;
        fixture.Exec(QStringLiteral("UPDATE fxPrm SET lingyin=1"));
        TfrmMain window;
        QSemaphore release;
        bool firstRun = true;
        window.Workflow()->SetOptimizerFactory(
            [&](const TD2RRawArr& r, const TD2REleArr& e, const TD2RPrm& p) {
                // std::exchange makes only the first optimizer hold until stopped and then wait on
                // the semaphore. Later ones end at once with Scheme(2, 0.4).
                const bool first = std::exchange(firstRun, false);
                return new TScriptedOptimizer(r, e, p, first ? Scheme(1, 0.9) : Scheme(2, 0.4), first,
                                              first ? &release : nullptr);
            });
        TypeJob(window, Sheets, Parts);
        OnController(Cancel, 20);
        Trigger(window, "tlOpt"); // cancelled; its optimizer waits to be released
        // A cancelled run rings no bell.
        QVERIFY(sounds.isEmpty());
        Trigger(window, "tlOpt"); // a new run while the old one is still finishing
        QCOMPARE(window.job.Schame, Scheme(2, 0.4));
        // Lets the old run finish. Its scheme must not replace the new one, and it must not ring.
        release.release();
        QTest::qWait(50); // the old run's end comes, and is dropped: no scheme, no bell
        QCOMPARE(sounds.size(), 1);
        QCOMPARE(window.job.Schame, Scheme(2, 0.4));
        QCOMPARE(window.job.tmpSchame, Scheme(2, 0.4));
    }

    // A run that throws on a worker thread: said, and the window goes on as before.
    void aFailedCalculationIsSaidAndTheWindowGoesOn()
    {
        TWindowFixture fixture;
        fixture.Exec(QStringLiteral("UPDATE fxPrm SET OptTm=2,lingyin=1"));
        TfrmMain window;
        TypeJob(window, Sheets, Parts);
        Trigger(window, "tlOpt");
        const TD2RSchame shown = window.job.Schame;
        sounds.clear();
        TypeJob(window, Sheets, {{"门板", "900", "400", "6", "无"}});
        TSchemeBuilder::FailBuildForTesting(20);
        Trigger(window, "tlOpt");
        // Reset right after the run so that later runs build normally.
        TSchemeBuilder::FailBuildForTesting(0);
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("error")),
                 QStringList{QStringLiteral("计算失败：a build failed as the test asked")});
        QCOMPARE(window.job.Schame, shown); // the shown scheme stays, made for the lists before
        // The lists changed and no new scheme came, so the shown scheme is marked as not fitting
        // them.
        QVERIFY(!window.job.schemeFitsLists);
        QVERIFY(sounds.isEmpty());
        Trigger(window, "tlOpt"); // and the next calculation runs as usual
        QVERIFY(!window.job.Schame.isEmpty());
        QCOMPARE(window.job.eleArr.first().Length, 900.0);
        QCOMPARE(sounds.size(), 1);
    }

    // The controller is closed while its run is busy, and the window goes right after: the
    // run is stopped and waited for, and nothing of it reaches the objects that are gone.
    void closingTheControllerDuringARun_data()
    {
        QTest::addColumn<bool>("byTheWindowManager");
        QTest::newRow("取消本次计算") << false;
        QTest::newRow("the window manager's close") << true;
    }

    void closingTheControllerDuringARun()
    {
        QFETCH(bool, byTheWindowManager);
        TWindowFixture fixture;
        // So long a time that the run is still busy when the controller is closed 100 ms in.
        fixture.Exec(QStringLiteral("UPDATE fxPrm SET OptTm=100000"));
        auto window = std::make_unique<TfrmMain>();
        TypeJob(*window, Sheets, Parts);
        OnController(
            [&](TfrmCulcControler* c) {
                if (byTheWindowManager)
                    c->close();
                else
                    Cancel(c);
            },
            100);
        Trigger(*window, "tlOpt");
        QVERIFY(window->job.Schame.isEmpty()); // cancelled: nothing taken
        window.reset();                        // while the run may still be finishing
        QTest::qWait(20); // a late end would reach freed objects here (the sanitizers watch)
        QVERIFY(fixture.dialogs.Texts(QStringLiteral("error")).isEmpty());
    }

    void emptyJobIsNotStarted()
    {
        TWindowFixture fixture;
        TfrmMain window;
        Trigger(window, "tlOpt");
        QVERIFY(window.job.Schame.isEmpty());
        // pbID stays -1 because no pattern was ever chosen.
        QCOMPARE(window.job.pbID, -1);
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")),
                 QStringList{QStringLiteral("作业中没有原材尺寸")});
    }

    void badRowStopsTheCommand()
    {
        TWindowFixture fixture;
        TfrmMain window;
        // A sheet row without its later columns is refused with a message naming the row. A
        // non-numeric length instead throws TConversionError out of the trigger.
        TypeJob(window, {{"", "", "2440", "1220"}}, Parts);
        Trigger(window, "tlOpt");
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")),
                 QStringList{QStringLiteral("原材第 1 行有数据错误，请修改！")});
        QVERIFY(window.job.rawArr.isEmpty());
        TypeJob(window, {{"", "", "24x0", "1220", "", "5"}}, Parts);
        try {
            Trigger(window, "tlOpt");
            QFAIL("no message");
        } catch (const TConversionError& e) { // the grid's own caption names the column
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("原材尺寸 第1行 长(mm)：'24x0' 不是有效的数字"));
        }
        QVERIFY(window.job.rawArr.isEmpty());
    }

    void jobTooLargeForOneCalculationIsRefused()
    {
        TWindowFixture fixture;
        TfrmMain window;
        bool started = false;
        window.Workflow()->SetOptimizerFactory(
            [&](const TD2RRawArr& r, const TD2REleArr& e, const TD2RPrm& p) {
                started = true;
                return new TScriptedOptimizer(r, e, p, {}, false, nullptr);
            });
        // 1000000 + 1 pieces are refused before the factory is called, so no optimizer is made.
        TypeJob(window, Sheets, {{"门板", "800", "400", "1000000", "无"}, {"侧板", "600", "300", "1", "有"}});
        Trigger(window, "tlOpt");
        QVERIFY(!started);
        const QStringList said = fixture.dialogs.Texts(QStringLiteral("info"));
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().startsWith(QStringLiteral("下料尺寸共 2 行、1000001 件，超出一次计算的上限")),
                 qPrintable(said.first()));
    }

    void acceptedRunSavesTheFile()
    {
        TWindowFixture fixture;
        fixture.Exec(QStringLiteral("UPDATE fxPrm SET OptTm=1"));
        TfrmMain window;
        const QString file = fixture.Path(QStringLiteral("job.FTC"));
        // curFileName is set directly, so saving after the run needs no dialog.
        window.job.curFileName = file;
        TypeJob(window, Sheets, Parts);
        Trigger(window, "tlOpt");
        QVERIFY(QFile::exists(file));
        QCOMPARE(ReadProjectFile(file, DefaultFileKey).schame, window.job.Schame);
    }

    void failedSaveAfterARunStillShowsTheNewScheme()
    {
        TWindowFixture fixture;
        fixture.Exec(QStringLiteral("UPDATE fxPrm SET OptTm=1"));
        TfrmMain window;
        // The folder does not exist, so writing fails.
        window.job.curFileName = fixture.Path(QStringLiteral("missing/job.FTC")); // cannot be written
        TypeJob(window, Sheets, Parts);
        Trigger(window, "tlOpt");
        const QStringList errors = fixture.dialogs.Texts(QStringLiteral("error"));
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].startsWith(QStringLiteral("无法写入文件：")), qPrintable(errors[0]));
        QVERIFY(window.isWindowModified()); // the new scheme is not saved anywhere
        QVERIFY(!window.job.Schame.isEmpty());
        QCOMPARE(window.findChild<QListWidget*>(QStringLiteral("lstGrapSmall"))->count(),
                 window.job.Schame.size());
    }

    void aJobWithoutSheetsOrPartsIsNotStarted_data()
    {
        QTest::addColumn<bool>("sheets");
        QTest::addColumn<QString>("said");
        QTest::newRow("no sheets") << false << "作业中没有原材尺寸";
        QTest::newRow("no parts") << true << "作业中没有下料尺寸";
    }

    void aJobWithoutSheetsOrPartsIsNotStarted()
    {
        QFETCH(bool, sheets);
        QFETCH(QString, said);
        TWindowFixture fixture;
        TfrmMain window;
        TypeJob(window, sheets ? Sheets : QList<QStringList>(), sheets ? QList<QStringList>() : Parts);
        bool controllerShown = false;
        QTimer watch; // gone with the test, should no controller come
        watch.setSingleShot(true);
        // A controller that appears is rejected at once, so the trigger cannot block the test.
        connect(&watch, &QTimer::timeout, [&] {
            if (auto* controller = qobject_cast<TfrmCulcControler*>(QApplication::activeModalWidget())) {
                controllerShown = true;
                controller->reject();
            }
        });
        watch.start(0);
        Trigger(window, "tlOpt");
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")), QStringList{said});
        QVERIFY(!controllerShown);
        QVERIFY(window.job.Schame.isEmpty());
    }

    void uncutPartsAreWarnedAbout()
    {
        TWindowFixture fixture;
        fixture.Exec(QStringLiteral("UPDATE fxPrm SET OptTm=1"));
        TfrmMain window;
        // The 3000 × 2000 part is larger than the 2440 × 1220 sheet and stays uncut, so a warning
        // is shown and the list tabs turn to index 1.
        TypeJob(window, Sheets, {{"大板", "3000", "2000", "1"}, {"门板", "800", "400", "2"}});
        Trigger(window, "tlOpt");
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")),
                 QStringList{QStringLiteral(
                     "提示：当前有未切割尺寸！\n1.原材可用量是否足够用？\n2.未切割尺寸是否大于原材尺寸？")});
        QCOMPARE(window.Results()->ListTabs()->currentIndex(), 1);
    }

    void elapsedTime_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("5") << 5 << "0:5";
        QTest::newRow("65") << 65 << "1:5";
        QTest::newRow("125") << 125 << "2:5";
        QTest::newRow("600") << 600 << "10:0";
    }

    void elapsedTime()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        TfrmCulcControler controller;
        for (int i = 0; i < seconds; ++i)
            controller.Timer1Timer();
        QCOMPARE(controller.findChild<QLabel*>(QStringLiteral("Label4"))->text(), text);
        QCOMPARE(controller.windowTitle(), QStringLiteral("计算控制器"));
        QCOMPARE(controller.size(), QSize(297, 146));
    }

    void controllerShowsProgress()
    {
        TfrmCulcControler controller;
        // ProgressBar1 counts passes out of the 40 set here. ProgressBar2 counts builds in the
        // current pass, up to BuildsPerPass.
        controller.SetPasses(40);
        TD2Rect run({}, {}, TD2RPrm()); // its progress written by hand, as its worker would
        controller.Follow(&run);
        // Cleared so the report holds only the pass timed below.
        Performance().Clear();
        run.Progress().PassStarted();
        run.Progress().BuildJudged(30);
        const QString text = QStringLiteral("87.35%:4");
        // The first pass ends with its best text, and the second stands at 17 builds.
        run.Progress().PassEnded(text);
        run.Progress().PassStarted();
        run.Progress().BuildJudged(17);
        // the bars and the text follow within a fraction of a second
        QTRY_COMPARE(controller.findChild<QProgressBar*>(QStringLiteral("ProgressBar2"))->value(), 17);
        QCOMPARE(controller.Shown().passesDone, 1);
        QCOMPARE(controller.Shown().best, text);
        QVERIFY(
            Performance().Report().contains(QStringLiteral("1：一遍搜索，调用 1 次"))); // the pass was timed
        QCOMPARE(controller.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->value(), 1);
        QCOMPARE(controller.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->maximum(), 40);
        QCOMPARE(controller.findChild<QLabel*>(QStringLiteral("Label5"))->text(), text);
        QCOMPARE(controller.findChild<QLabel*>(QStringLiteral("Label5"))->toolTip(),
                 QStringLiteral("最佳利用率 : 切割图数"));
        QCOMPARE(controller.findChild<QLabel*>(QStringLiteral("Label4"))->toolTip(),
                 QStringLiteral("已用时间（分:秒）"));
        QCOMPARE(controller.findChild<QProgressBar*>(QStringLiteral("ProgressBar2"))->maximum(),
                 TD2Rect::BuildsPerPass);
        QVERIFY(!controller.isOk);
        // Clicking Label3 sets the run's IsEnd. ReciveMsg then marks the controller as done and
        // drops its pointer to the run.
        QTest::mouseClick(controller.findChild<QLabel*>(QStringLiteral("Label3")), Qt::LeftButton);
        QVERIFY(run.IsEnd); // the run is stopped through its own flag
        controller.ReciveMsg();
        QVERIFY(controller.isOk);
        QVERIFY(!controller.Followed()); // the run that ended is let go before it is freed
    }

    void thumbnails_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("width");
        QTest::addColumn<QRect>("placed");
        // A 2440 × 1220 sheet scaled into 128 × 128 becomes 128 × 64 and sits at the bottom, from
        // y 64. A tall sheet becomes 64 wide and is centred at x 32.
        QTest::newRow("wide sheet: flush with the bottom") << 2440.0 << 1220.0 << QRect(0, 64, 128, 64);
        QTest::newRow("tall sheet: centred") << 1220.0 << 2440.0 << QRect(32, 0, 64, 128);
    }

    void thumbnails()
    {
        QFETCH(double, length);
        QFETCH(double, width);
        QFETCH(QRect, placed);
        TD2RGene gene;
        gene.RawLength = length;
        gene.RawWidth = width;
        // Part 7 fills a quarter of the sheet. Part 8 is 20 × 20, too small for its number to be
        // drawn.
        gene.EleList = {TRectEle{0, 7, {}, {}, {}, {}, 0, 0, length / 2, width / 2},
                        TRectEle{0, 8, {}, {}, {}, {}, length / 2, 0, 20, 20}}; // too small for its number
        const QImage image = ThumbnailImage(gene);
        QCOMPARE(image.size(), QSize(128, 128));
        QCOMPARE(image.pixelColor(placed.topLeft()), QColor(Qt::black));
        QCOMPARE(image.pixelColor(placed.bottomRight()), QColor(Qt::black));
        if (placed.top() > 0)
            QCOMPARE(image.pixelColor(placed.left(), placed.top() - 1), QColor(Qt::white));
        if (placed.left() > 0)
            QCOMPARE(image.pixelColor(placed.left() - 1, placed.top()), QColor(Qt::white));
        int ink = 0; // the number 7 inside the big part, nothing inside the small one
        // The inside of the big part with a 2-pixel margin. More than three dark pixels there show
        // that its number was drawn.
        const QRect big(placed.left() + 2, placed.top() + 2, placed.width() / 2 - 4, placed.height() / 2 - 4);
        for (int y = big.top(); y <= big.bottom(); ++y)
            for (int x = big.left(); x <= big.right(); ++x)
                ink += image.pixelColor(x, y).lightness() < 128;
        QVERIFY(ink > 3);
    }

    void zoom()
    {
        TWindowFixture fixture;
        fixture.Exec(QStringLiteral("UPDATE fxPrm SET OptTm=1"));
        TfrmMain window;
        TResultView* view = window.Results();
        Trigger(window, "tlZoomMax"); // nothing shown: nothing happens
        // Without a scheme, zooming does nothing and the width stays at 500.
        QCOMPARE(view->LargeWidth(), 500);
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TypeJob(window, Sheets, Parts);
        Trigger(window, "tlZoomMin"); // nothing shown yet
        Trigger(window, "tlOpt");
        const int fitted = view->LargeWidth(); // a new scheme is fitted to the window
        Trigger(window, "tlZoomFit");
        QCOMPARE(view->LargeWidth(), fitted);
        Trigger(window, "tlZoomMax");
        // Each zoom step multiplies or divides by 1.2 and truncates. For example, 1000 becomes
        // 1200, and two steps down from 1200 give 1000 and then 833.
        QCOMPARE(view->LargeWidth(), static_cast<int>(fitted * 1.2));
        QCOMPARE(view->LargeImage().width(), view->LargeWidth());
        const int zoomed = view->LargeWidth();
        window.findChild<QListWidget*>(QStringLiteral("lstGrapSmall"))->setCurrentRow(1); // another layout
        QCOMPARE(view->LargeWidth(), zoomed);                                             // keeps the zoom
        Trigger(window, "tlZoomMin");
        Trigger(window, "tlZoomMin");
        QCOMPARE(view->LargeWidth(), static_cast<int>(static_cast<int>(zoomed / 1.2) / 1.2));
        for (int i = 0; i < 30; ++i)
            Trigger(window, "tlZoomMin");
        // Zooming out stops at a width of at least 100.
        QVERIFY(view->LargeWidth() >= 100);
        int steps = 0;
        // Zooms in until the width stops changing, giving up after 40 steps. The width must then
        // equal MaxZoomWidth.
        for (int width = 0; width != view->LargeWidth() && steps < 40; ++steps) {
            width = view->LargeWidth();
            Trigger(window, "tlZoomMax");
        }
        QCOMPARE(view->LargeWidth(),
                 TResultView::MaxZoomWidth(window.job.Schame[0])); // the bitmap stays bounded
        QVERIFY(view->LargeWidth() > 4000);
    }

    void fitToWindowAndWheelZoom()
    {
        TWindowFixture fixture;
        fixture.Exec(QStringLiteral("UPDATE fxPrm SET OptTm=1"));
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TypeJob(window, Sheets, Parts);
        Trigger(window, "tlOpt");
        auto* scroll = window.findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
        const QSize room = scroll->viewport()->size();
        Trigger(window, "tlZoomFit");
        const QImage fitted = window.Results()->LargeImage();
        QVERIFY2(fitted.width() <= room.width() && fitted.height() <= room.height(),
                 qPrintable(QStringLiteral("%1×%2 in %3×%4")
                                .arg(fitted.width())
                                .arg(fitted.height())
                                .arg(room.width())
                                .arg(room.height())));
        QVERIFY(fitted.width() > room.width() * 0.8 ||
                fitted.height() > room.height() * 0.8); // and no smaller

        const int before = window.Results()->LargeWidth();
        // A Ctrl+wheel turn of 120 upward zooms in one 1.2 step.
        QWheelEvent wheel(QPointF(10, 10), scroll->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(scroll->viewport(), &wheel);
        QCOMPARE(window.Results()->LargeWidth(), static_cast<int>(before * 1.2));
    }

    void switchesStoredOrNot()
    {
        TWindowFixture fixture;
        {
            TfrmMain window;
            QMenu* menu = window.Results()->SwitchMenu();
            // ShowBin is stored and restored as off, but the N8 choice is not kept: after the
            // restart N9 is checked.
            menu->findChild<QAction*>(QStringLiteral("popShowBin"))->trigger();
            menu->findChild<QAction*>(QStringLiteral("N8"))->trigger();
            QCOMPARE(window.job.ShowSet.ShowBin, 0);
            QVERIFY(menu->findChild<QAction*>(QStringLiteral("N8"))->isChecked());
        }
        TfrmMain restarted;
        QMenu* menu = restarted.Results()->SwitchMenu();
        QVERIFY(!menu->findChild<QAction*>(QStringLiteral("popShowBin"))->isChecked());
        QCOMPARE(restarted.job.ShowSet.ShowBin, 0);
        QVERIFY(!menu->findChild<QAction*>(QStringLiteral("N8"))->isChecked());
        QVERIFY(menu->findChild<QAction*>(QStringLiteral("N9"))->isChecked());
    }

private:
    // Sound files played during the current test, in order.
    QStringList sounds;
};

QTEST_MAIN(TestCompute)
#include "tst_compute.moc"
