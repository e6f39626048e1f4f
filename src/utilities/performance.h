#pragma once

#include <QStringList>

// Up to 100 numbered stopwatches on the high-resolution clock: each adds up the time of
// its start/stop pairs and counts its starts. A measuring aid; the program keeps one.
class TPerformance
{
public:
    static constexpr int Timers = 100;

    TPerformance() { Clear(); }

    void Clear();
    void Start(int i); // a running timer is left alone
    void Stop(int i);  // a stopped timer is left alone
    // Start/stop pairs timed elsewhere (on another thread): their time and count.
    void Add(int i, double seconds, int pairs);
    void SetName(int i, const QString& value);
    void ClearTimer(int i);         // the call count stays
    double GetSeconds(int i) const; // a running timer counts up to now
    double GetMS(int i) const;      // finished pairs only
    // The report: a banner, a line per timer up to the highest used, the total.
    QString Report() const;
    void ShowTimers() const; // the report to standard output

private:
    static qint64 Now();
    static bool Valid(int i) { return i >= 1 && i <= Timers; }

    qint64 FAccum[Timers + 1];
    qint64 FTimer[Timers + 1];
    bool FStarted[Timers + 1];
    QString FNames[Timers + 1];
    int FCalls[Timers + 1];
    qint64 FPerSecond = 1;
    int FCount = 0;
};

// The program's timers.
TPerformance& Performance();
