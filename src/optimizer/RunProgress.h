#pragma once

#include <functional>
#include <mutex>

#include <QString>

// What a calculation has got through, as its worker publishes it. Any thread reads a
// snapshot at any time; the worker never waits for a reader.
struct TProgressSnapshot
{
    int passesStarted = 0;
    int passesDone = 0;
    int build = 0;            // builds judged in the current pass, 0 to 30
    QString best;             // "utilisation%:patterns", and "  N张" in the deep search
    int deepThousandths = -1; // the deep search's budget used; -1 before it
    double passSeconds = 0;   // the passes' time, added up
    int changes = 0;          // grows with every change: a reader sees whether anything moved

    bool operator==(const TProgressSnapshot&) const = default;
};

class TRunProgress
{
public:
    using TObserver = std::function<void(const TProgressSnapshot&)>;

    // Called on the worker's thread after every change; it must not wait for a window.
    void SetObserver(TObserver observer) { this->observer = std::move(observer); }

    void PassStarted();
    void BuildJudged(int build);
    void PassEnded(const QString& best);
    void DeepStep(const QString& best, int thousandths);
    // Everything at once, as a run that gathers the progress of others has it.
    void Show(const TProgressSnapshot& now);

    TProgressSnapshot Snapshot() const;

private:
    template <typename Change> void Update(Change change);

    mutable std::mutex lock;
    TProgressSnapshot now;
    double passStarted = 0; // seconds on the steady clock
    TObserver observer;
};
