#pragma once

#include <QDialog>

#include "platform/WindowMessages.h"

class QLabel;
class QProgressBar;
class QTimer;

// The calculation controller: shows the search's progress, the elapsed time and the
// best utilisation; accepts the best scheme found so far or cancels the run.
class TfrmCulcControler : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmCulcControler(QWidget* parent = nullptr);
    ~TfrmCulcControler() override;

    int tm = 0;        // seconds since it was made
    THandle hd = 0;    // the main window: the stop request goes there
    bool isOk = false; // the run's result is to be considered

    THandle Handle() const { return handle; }
    void SetPasses(int passes); // maximum of the lower bar
    // A deep search of this many seconds follows the passes: the lower bar then shows
    // the time used of it.
    void SetDeepSeconds(int seconds) { deepSeconds = seconds; }

    void Timer1Timer();
    void Image2Click();    // accept the current scheme
    void imgCancelClick(); // cancel the run

    void ReciveMsg();                                      // MSG_OPT_DONE
    void ReciveProcess(const QString& text);               // MSG_OPT_PASS
    void ReciveProcess2(int buildNumber);                  // MSG_OPT_STEP
    void ReciveDeep(const QString& text, int thousandths); // MSG_OPT_DEEP

    // The progress as received; the bars and the text show it within RefreshMs.
    int Build() const { return build; }
    int PassesDone() const { return passesDone; }
    int DeepThousandths() const { return deepThousandths; } // -1 before the deep search
    QString BestText() const { return bestText; }
    static constexpr int RefreshMs = 40;
    static constexpr int PassTimer = 1; // of the performance timers: the search's passes

    // Closing the window any other way (Esc, the window manager) cancels as well.
    void reject() override;

private:
    void Handle(quint32 msg, TWParam wParam, TLParam lParam);
    void ScheduleRefresh();
    void Refresh();

    THandle handle = 0;
    QProgressBar* ProgressBar1 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* refresh = nullptr;
    int build = 0;
    int passesDone = 0;
    int deepSeconds = 0;
    int deepThousandths = -1;
    QString bestText;
};
