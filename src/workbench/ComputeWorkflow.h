#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>

#include "optimizer/D2RectThread.h"
#include "workbench/JobState.h"

class QWidget;
class TInputGrid;
class TResultView;
class TfrmCulcControler;

// The calculation command: grids to lists, the optimizer on its own thread under the
// controller dialog, the accept decision, and the refreshed result views. A run ends with
// one queued call (its thread's end) that carries its scheme or its error; the end of a
// run that was cancelled, or is not the current one, is dropped.
class TComputeWorkflow : public QObject
{
    Q_OBJECT

public:
    // How a run's optimizer is made; tests give a scripted one.
    using Factory = std::function<TD2Rect*(const TD2RRawArr&, const TD2REleArr&, const TD2RPrm&)>;

    TComputeWorkflow(TJobState& job, TInputGrid& sgRaw, TInputGrid& sgEle, TResultView& view,
                     std::function<bool()> saveCurrent, QWidget* window);
    ~TComputeWorkflow() override;

    void SetOptimizerFactory(Factory factory) { makeOptimizer = std::move(factory); }

    void tlOptClick();
    // 深度优化: the passes, then the deep search for the set time.
    void DeepOptClick();

    // Stops the runs still under way or finishing and waits for them (the window is closing).
    void Shutdown();

    // The controller of the run under way (null between runs).
    TfrmCulcControler* Controller() const;
    // How far the last run that ended with a scheme got.
    const TProgressSnapshot& LastRunProgress() const { return lastProgress; }

signals:
    void Notice(const QString& text); // for the status bar
    // The sheets the scheme shown after a run uses beyond their stock rows (none: enough).
    void StockShortages(const QStringList& shortages);
    void SchemeShown(); // a new scheme is shown (saved or not)

private:
    // Grids to lists (false: a bad row); changed tells whether the input differs from the
    // last calculation's.
    bool TakeInput(bool& changed);
    // The optimizer under the controller; true when its result is to be considered. A run
    // that failed leaves its reason in `failure`.
    bool RunOptimizer(bool deep);
    void Compute(bool deep);
    void RunEnded(TD2Rect* run);
    void ReciveResult(TD2Rect* run);
    bool Accepts(bool inputChanged) const;

    TJobState& job;
    TInputGrid& sgRaw;
    TInputGrid& sgEle;
    TResultView& view;
    std::function<bool()> saveCurrent; // true when saved
    QWidget* window;
    Factory makeOptimizer;
    std::unique_ptr<TD2Rect> d2Ga;                   // the current run
    std::vector<std::unique_ptr<TD2Rect>> finishing; // cancelled runs not yet ended
    QString failure;
    TProgressSnapshot lastProgress;
    QPointer<TfrmCulcControler> controller;
};
