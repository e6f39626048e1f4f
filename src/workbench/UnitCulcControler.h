#pragma once

#include <QDialog>

#include "optimizer/RunProgress.h"

class QLabel;
class QProgressBar;
class QTimer;
class TD2Rect;

// The calculation controller: shows the search's progress, the elapsed time and the
// best utilisation, read from the run's snapshot on its own timer; accepts the best
// scheme found so far or cancels the run, through the run's stop flag.
class TfrmCulcControler : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmCulcControler(QWidget* parent = nullptr);
    ~TfrmCulcControler() override;

    int tm = 0;        // seconds since it was made
    bool isOk = false; // the run's result is to be considered

    // The run it shows and stops, until the run ends (nullptr: none any more).
    void Follow(TD2Rect* run);
    const TD2Rect* Followed() const { return run; }
    void SetPasses(int passes); // maximum of the lower bar
    // A deep search of this many seconds follows the passes: the lower bar then shows
    // the time used of it.
    void SetDeepSeconds(int seconds) { deepSeconds = seconds; }

    void Timer1Timer();
    void Image2Click();    // accept the current scheme
    void imgCancelClick(); // cancel the run

    void ReciveMsg(); // the run has ended with a scheme

    // The progress last read; the bars and the text show it within RefreshMs.
    const TProgressSnapshot& Shown() const { return shown; }
    static constexpr int RefreshMs = 40;
    static constexpr int PassTimer = 1; // of the performance timers: the search's passes

    // Closing the window any other way (Esc, the window manager) cancels as well.
    void reject() override;

private:
    void Stop();
    void Refresh();

    TD2Rect* run = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* refresh = nullptr;
    int deepSeconds = 0;
    TProgressSnapshot shown;
};
