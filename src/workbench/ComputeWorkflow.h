#pragma once

#include <functional>

#include <QObject>
#include <QPointer>

#include "optimizer/D2RectThread.h"
#include "workbench/JobState.h"

class QWidget;
class TInputGrid;
class TResultView;
class TfrmCulcControler;

// The calculation command: grids to lists, the optimizer on its own thread under the
// controller dialog, the accept decision, and the refreshed result views.
class TComputeWorkflow : public QObject
{
    Q_OBJECT

public:
    // How a run's optimizer is made; tests give a scripted one.
    using Factory =
        std::function<TD2Rect*(const TD2RRawArr&, const TD2REleArr&, const TD2RPrm&, TMessageSink&)>;

    TComputeWorkflow(TJobState& job, TInputGrid& sgRaw, TInputGrid& sgEle, TResultView& view,
                     std::function<void()> saveCurrent, QWidget* window);
    ~TComputeWorkflow() override;

    void SetOptimizerFactory(Factory factory) { makeOptimizer = std::move(factory); }

    void tlOptClick();
    // 深度优化: the passes, then the deep search for the set time.
    void DeepOptClick();

    // Stops a run that is still finishing and waits for it (the window is closing).
    void Shutdown();

    // The controller of the run under way (null between runs).
    TfrmCulcControler* Controller() const;

signals:
    void Notice(const QString& text); // for the status bar
    // Sheet rows asking for more than their stock row holds (none: enough), at every start.
    void StockShortages(const QStringList& shortages);
    void SchemeShown(); // a new scheme is shown (saved or not)

private:
    // Grids to lists (false: a bad row); changed tells whether the input differs from the
    // last calculation's.
    bool TakeInput(bool& changed);
    // The optimizer under the controller; true when its result is to be considered.
    bool RunOptimizer(bool deep);
    void Compute(bool deep);
    void ReciveResult(TD2Rect* run);
    void ReciveStopMsg(TD2Rect* run);
    bool Accepts(bool inputChanged) const;
    void WaitForRun();

    TJobState& job;
    TInputGrid& sgRaw;
    TInputGrid& sgEle;
    TResultView& view;
    std::function<void()> saveCurrent;
    QWidget* window;
    Factory makeOptimizer;
    THandle runHandle = 0; // the main window's handle for the current run's notices
    QPointer<TD2Rect> d2Ga;
    QPointer<TfrmCulcControler> controller;
};
