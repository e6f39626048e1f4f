/*
 * Runs a calculation: TakeInput copies the grids into the job, RunOptimizer starts a TD2Rect
 * thread and waits in its modal controller dialog, and RunEnded, reached through the thread's
 * finished signal, hands the result to ReciveResult or records the failure. Compute then keeps the
 * new scheme only if Accepts says so, refreshes the view, reports stock shortages and may save.
 * d2Ga holds the run in progress; finishing keeps cancelled runs alive until they end, and
 * controller is set only while the dialog executes. Shutdown ends and waits for every run.
 */
#include "workbench/ComputeWorkflow.h"

#include <QDir>

#include "optimizer/JobLimits.h"
#include "optimizer/MaterialGroups.h"
#include "platform/Places.h"
#include "platform/TDialogs.h"
#include "platform/gui/Sound.h"
#include "projectfile/JobCsv.h"
#include "results/UnitD2RectDisp.h"
#include "stock/StockPosting.h"
#include "store/UnitBLL.h"
#include "workbench/InputGrid.h"
#include "workbench/ResultView.h"
#include "workbench/UnitCulcControler.h"

TComputeWorkflow::TComputeWorkflow(TJobState& job, TInputGrid& sgRaw, TInputGrid& sgEle, TResultView& view,
                                   std::function<bool()> saveCurrent, QWidget* window)
    : QObject(window), job(job), sgRaw(sgRaw), sgEle(sgEle), view(view), saveCurrent(std::move(saveCurrent)),
      window(window)
{
    // makeOptimizer is a member, so another way of building the run can be put in its place.
    makeOptimizer = [](const TD2RRawArr& raws, const TD2REleArr& eles, const TD2RPrm& prm) {
        return new TD2Rect(raws, eles, prm);
    };
}

TComputeWorkflow::~TComputeWorkflow()
{
    Shutdown();
}

TfrmCulcControler* TComputeWorkflow::Controller() const
{
    return controller;
}

void TComputeWorkflow::Shutdown()
{
    // Every run is told to end before any is waited on, so the runs wind down together.
    if (d2Ga)
        finishing.push_back(std::move(d2Ga));
    for (const std::unique_ptr<TD2Rect>& run : finishing)
        run->IsEnd = true;
    for (const std::unique_ptr<TD2Rect>& run : finishing)
        run->wait(); // within a build: a run never waits for this thread
    finishing.clear();
}

void TComputeWorkflow::tlOptClick()
{
    Compute(false);
}

void TComputeWorkflow::DeepOptClick()
{
    Compute(true);
}

void TComputeWorkflow::Compute(bool deep)
{
    sgRaw.CloseEditor();
    sgEle.CloseEditor();
    bool inputChanged = false;
    if (!TakeInput(inputChanged))
        return;
    if (!RunOptimizer(deep)) { // cancelled or failed: the shown result stays, made for the lists before
        // With changed input the shown scheme no longer matches the lists; without it, the flag
        // keeps its value.
        job.schemeFitsLists = job.schemeFitsLists && !inputChanged;
        if (!failure.isEmpty())
            Dialogs().ErrorBox(tr("计算失败：") + failure);
        return;
    }
    job.schemeStale = false; // the lists calculated are the grids' now
    // Decides between the new scheme in the tmp fields and the one shown; see Accepts.
    const bool accepted = Accepts(inputChanged);
    if (accepted) {
        job.Schame = job.tmpSchame;
        job.SchameBound = job.tmpBound;
        job.SchamePrm = job.prm;
        job.SchRslt = job.tmpSchRslt;
        job.schemeFitsLists = true;
    } else {
        emit Notice(tr("新方案不优于当前方案，保留当前方案"));
    }
    view.Refresh(); // before a save that may fail
    // the stock is advisory: what the scheme shown uses beyond it is said, not refused
    emit StockShortages(StockShortfalls(StockUses(job.Schame)));
    if (!accepted)
        return;
    view.FitToWindow(); // a new scheme is seen whole; the user's zoom holds while browsing it
    emit SchemeShown();
    // Saves only for a job that has a file name and with AutoSave set to 1; no notice when
    // saveCurrent fails.
    if (!job.curFileName.isEmpty() && job.tmpPrm.AutoSave == 1 && saveCurrent())
        emit Notice(tr("已保存到 %1").arg(QDir::toNativeSeparators(job.curFileName)));
}

bool TComputeWorkflow::TakeInput(bool& changed)
{
    TD2RRawArr raws;
    TD2REleArr eles;
    TBLL bll;
    if (!bll.InitArr(sgRaw.Grid(), sgEle.Grid(), raws, eles))
        return false;
    if (raws.isEmpty() || eles.isEmpty()) {
        Dialogs().InfoBox(raws.isEmpty() ? NoSheetsInJob() : NoPartsInJob());
        return false;
    }
    // A job over the one-pass limits is refused whole, naming its size and the limits.
    if (const JobLimits::TJobSize size = JobLimits::SizeOf(eles); !size.FitsOnePass()) {
        Dialogs().InfoBox(tr("下料尺寸共 %1 行、%2 件，超出一次计算的上限：最多 %3 行、%4 件，"
                             "且行数 × 件数不超过 %5。请分批计算。")
                              .arg(size.rows)
                              .arg(size.pieces)
                              .arg(JobLimits::MaxPartRows)
                              .arg(JobLimits::MaxPieces)
                              .arg(JobLimits::MaxRowsTimesPieces));
        return false;
    }
    if (const TD2REleArr orphans = PartsWithoutSheets(raws, eles); !orphans.isEmpty()) {
        QStringList lines;
        // At most 10 rows are named, e.g. 14 such rows give 10 lines and "……共 14 行".
        for (const TD2REle& part : orphans.first(std::min<qsizetype>(orphans.size(), 10)))
            lines.append(NoSheetsOfMaterialText(part));
        if (orphans.size() > 10)
            lines.append(tr("……共 %1 行").arg(orphans.size()));
        Dialogs().InfoBox(lines.join(QLatin1Char('\n')));
        return false;
    }
    // A true comparison means the lists differ, and only then is the job's copy replaced.
    changed = false;
    if (bll.CompareRawArr(raws, job.rawArr)) {
        job.rawArr = raws;
        changed = true;
    }
    if (bll.CompareEleArr(eles, job.eleArr)) {
        job.eleArr = eles;
        changed = true;
    }
    if (bll.ComparePrm(job.tmpPrm, job.prm)) {
        // WenLu keeps the value the job had, not the one from tmpPrm.
        const int wenLu = job.prm.WenLu;
        job.prm = job.tmpPrm;
        job.prm.WenLu = wenLu;
        changed = true;
    } else { // settings that do not change the input, used all the same
        job.prm.OptTime = job.tmpPrm.OptTime;
        job.prm.FontSize = job.tmpPrm.FontSize;
        job.prm.Bin = job.tmpPrm.Bin;
        job.prm.lingyin = job.tmpPrm.lingyin;
        job.prm.wucha = job.tmpPrm.wucha;
        job.prm.DeepSeconds = job.tmpPrm.DeepSeconds;
    }
    return true;
}

bool TComputeWorkflow::RunOptimizer(bool deep)
{
    TfrmCulcControler dialog(window);
    // Points at a dialog on this stack frame, so it is cleared as soon as exec returns.
    controller = &dialog;
    failure.clear();
    d2Ga.reset(makeOptimizer(job.rawArr, job.eleArr, job.prm));
    dialog.SetPasses(d2Ga->PassCount());
    if (deep) {
        d2Ga->SetDeepSearch(TDeepBudget{double(job.prm.DeepSeconds), 0});
        dialog.SetDeepSeconds(job.prm.DeepSeconds);
    }
    TD2Rect* run = d2Ga.get();
    connect(run, &QThread::finished, this, [this, run] { RunEnded(run); }); // queued: it ends on its thread
    dialog.Follow(run);
    run->start();
    dialog.exec();
    controller = nullptr;
    // A run that ended or failed was already moved out of d2Ga by RunEnded; a cancelled one is
    // still there and is kept in finishing until its finished signal comes.
    if (!dialog.isOk && d2Ga.get() == run) // cancelled: its end, whenever it comes, is dropped
        finishing.push_back(std::move(d2Ga));
    return dialog.isOk;
}

void TComputeWorkflow::RunEnded(TD2Rect* run)
{
    // Waits for the thread itself to finish before the run is used or destroyed.
    run->wait(); // its thread is past the run by now
    if (run != d2Ga.get()) {
        // Destroying the cancelled run here ends its time in finishing.
        std::erase_if(finishing, [run](const std::unique_ptr<TD2Rect>& r) { return r.get() == run; });
        return;
    }
    // Taking it out of d2Ga means the run is destroyed when this method returns.
    const std::unique_ptr<TD2Rect> ended = std::move(d2Ga);
    if (!ended->Error().isEmpty()) {
        failure = ended->Error();
        if (controller) {
            // The dialog stops following the run before it is closed as rejected.
            controller->Follow(nullptr);
            controller->done(QDialog::Rejected);
        }
        return;
    }
    ReciveResult(ended.get());
}

// Changed input always takes the new scheme. Otherwise the priority decides, and only a strict
// improvement counts: utilization must rise, e.g. 0.91 over 0.90, price must fall, and Cut takes
// the scheme with fewer entries.
bool TComputeWorkflow::Accepts(bool inputChanged) const
{
    if (inputChanged)
        return true;
    switch (job.prm.Priority) {
    case TD2RPriority::Uti:
        return job.tmpSchRslt.UltiRate > job.SchRslt.UltiRate;
    case TD2RPriority::Price:
        return job.tmpSchRslt.TotalPrice < job.SchRslt.TotalPrice;
    case TD2RPriority::Cut:
        break;
    }
    return job.tmpSchame.size() < job.Schame.size();
}

void TComputeWorkflow::ReciveResult(TD2Rect* run)
{
    lastProgress = run->Progress().Snapshot();
    job.tmpSchame = run->BestSchame;
    job.tmpBound = run->DeepBound();
    // Scored with the job's prm and parts as TakeInput left them.
    job.tmpSchRslt = TD2Result().GetResult(job.tmpSchame, job.prm, job.eleArr);
    if (controller) {
        controller->ReciveMsg();
        controller->done(QDialog::Accepted);
    }
    // The sound plays only when lingyin is 1.
    if (job.tmpPrm.lingyin == 1)
        PlaySoundFile(ResourceDir() + QStringLiteral("ringin.wav"));
}
