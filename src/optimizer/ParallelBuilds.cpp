#include "optimizer/ParallelBuilds.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <QScopeGuard>

#include "optimizer/SchemeBuilder.h"
#include "optimizer/WorkerFailure.h"
#include "platform/RandomPick.h"

int AvailableCores()
{
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int MaxThreads()
{
    return 4 * AvailableCores();
}

void RunBuilds(const TD2RRawArr& raws, const TD2RPrm& prm, int threads, qint64 count,
               const std::function<TBuildTask(qint64)>& makeTask,
               const std::function<bool(qint64, const TD2RSchame&)>& judge)
{
    threads = std::clamp(threads, 1, MaxThreads());
    struct TBuilt
    {
        TD2RSchame schame;
        int builder = 0; // 0 the calling thread
    };
    const qint64 ahead = 8 * threads;
    std::mutex mutex;
    std::condition_variable ready; // the judge's task is built
    std::condition_variable room;  // a task may start
    qint64 next = 0;               // the next task to start
    qint64 judged = 0;             // tasks handed to judge
    qint64 awaited = -1;           // the task the judge waits for
    bool quit = false;
    // Task t waits in slot t % ahead: a task starts only once the one `ahead` before it is judged.
    std::vector<std::optional<TBuilt>> built(static_cast<size_t>(ahead));
    const auto slotOf = [&](qint64 task) -> std::optional<TBuilt>& {
        return built[static_cast<size_t>(task % ahead)];
    };
    // Judged schemes go back to the thread that built them to be freed there: freed on the
    // judge's thread, their blocks would contend for the builder's heap.
    std::vector<std::vector<TD2RSchame>> judgedOf(static_cast<size_t>(threads));

    auto startable = [&] { return next < count && next < judged + ahead; };
    auto build = [&](int me, TSchemeBuilder& builder, std::unique_lock<std::mutex>& lock) {
        const qint64 task = next++;
        const TBuildTask made = makeTask(task); // in task order, under the lock
        std::vector<TD2RSchame> spent = std::exchange(judgedOf[static_cast<size_t>(me)], {});
        lock.unlock();
        spent.clear();
        RandomSeed(made.seed);
        TD2RSchame schame;
        builder.BuildSchame(made.order, schame);
        lock.lock();
        slotOf(task) = TBuilt{std::move(schame), me};
        if (task == awaited)
            ready.notify_one();
    };
    TWorkerFailure failure;
    auto work = [&](int me) {
        failure.Run([&] {
            TSchemeBuilder builder(raws, prm);
            std::unique_lock lock(mutex);
            for (;;) {
                room.wait(lock, [&] { return quit || startable() || next >= count; });
                if (quit || next >= count)
                    return;
                build(me, builder, lock);
            }
        });
        if (failure.Failed()) { // the judge and the other builders stop
            const std::lock_guard guard(mutex);
            quit = true;
            ready.notify_all();
            room.notify_all();
        }
    };
    {
        std::vector<std::jthread> helpers; // the calling thread is one of the builders
        for (int t = 1; t < threads; ++t)
            helpers.emplace_back(work, t);
        // however the judging ends, the helpers stop before they are joined
        const auto stopHelpers = qScopeGuard([&] {
            const std::lock_guard guard(mutex);
            quit = true;
            room.notify_all();
        });

        TSchemeBuilder builder(raws, prm);
        std::unique_lock lock(mutex);
        for (qint64 task = 0; task < count; ++task) {
            auto& slot = slotOf(task);
            while (!slot && !quit) {
                if (startable()) {
                    build(0, builder, lock);
                    continue;
                }
                awaited = task;
                ready.wait(lock, [&] { return slot.has_value() || quit; });
            }
            if (!slot) // a builder failed
                break;
            TBuilt done = std::move(*slot);
            slot.reset();
            lock.unlock();
            const bool goOn = judge(task, done.schame);
            lock.lock();
            if (done.builder != 0)
                judgedOf[static_cast<size_t>(done.builder)].push_back(std::move(done.schame));
            if (!goOn)
                break;
            judged = task + 1;
            room.notify_all();
        }
    }
    failure.Rethrow();
}
