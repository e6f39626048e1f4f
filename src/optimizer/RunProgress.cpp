/*
 * Keeps one progress snapshot behind a mutex. Each change is applied under the lock and bumps the
 * change counter, and the observer then gets a copy outside the lock.
 */
#include "optimizer/RunProgress.h"

#include <chrono>

namespace {

double SteadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

template <typename Change> void TRunProgress::Update(Change change)
{
    TProgressSnapshot copy;
    {
        const std::lock_guard guard(lock);
        change(now);
        ++now.changes;
        if (!observer)
            return;
        copy = now;
    }
    // Calling the observer after the lock is released lets it read Snapshot() without deadlocking
    // on the non-recursive mutex.
    observer(copy);
}

void TRunProgress::PassStarted()
{
    // passStarted is not part of the snapshot, so it is set outside the lock; PassEnded turns it
    // into the pass's seconds.
    passStarted = SteadySeconds();
    Update([](TProgressSnapshot& s) {
        ++s.passesStarted;
        s.build = 0;
    });
}

void TRunProgress::BuildJudged(int build)
{
    Update([build](TProgressSnapshot& s) { s.build = build; });
}

void TRunProgress::PassEnded(const QString& best)
{
    const double seconds = SteadySeconds() - passStarted;
    Update([&](TProgressSnapshot& s) {
        ++s.passesDone;
        s.best = best;
        s.passSeconds += seconds;
    });
}

void TRunProgress::DeepStep(const QString& best, int thousandths)
{
    Update([&](TProgressSnapshot& s) {
        s.best = best;
        s.deepThousandths = thousandths;
    });
}

void TRunProgress::Show(const TProgressSnapshot& shown)
{
    Update([&](TProgressSnapshot& s) {
        // The own counter is kept so it still grows by one here, even when the shown snapshot's
        // counter is lower.
        const int changes = s.changes;
        s = shown;
        s.changes = changes;
    });
}

TProgressSnapshot TRunProgress::Snapshot() const
{
    const std::lock_guard guard(lock);
    return now;
}
