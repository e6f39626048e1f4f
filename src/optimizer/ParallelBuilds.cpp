#include "optimizer/ParallelBuilds.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "optimizer/SchemeBuilder.h"
#include "platform/RandomPick.h"

int AvailableCores()
{
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void RunBuilds(const TD2RRawArr& raws, const TD2RPrm& prm, int threads, int count,
               const std::function<TBuildTask(int)>& makeTask,
               const std::function<bool(int, const TD2RSchame&)>& judge)
{
    const int ahead = 2 * threads;
    std::mutex mutex;
    std::condition_variable ready; // the judge's task is built
    std::condition_variable room;  // a task may start
    int next = 0;                  // the next task to start
    int judged = 0;                // tasks handed to judge
    int awaited = -1;              // the task the judge waits for
    bool quit = false;
    std::vector<std::optional<TD2RSchame>> built(static_cast<size_t>(count));

    auto startable = [&] { return next < count && next < judged + ahead; };
    auto build = [&](TSchemeBuilder& builder, std::unique_lock<std::mutex>& lock) {
        const int task = next++;
        const TBuildTask made = makeTask(task); // in task order, under the lock
        lock.unlock();
        RandomSeed(made.seed);
        TD2RSchame schame;
        builder.BuildSchame(made.order, schame);
        lock.lock();
        built[static_cast<size_t>(task)] = std::move(schame);
        if (task == awaited)
            ready.notify_one();
    };
    auto work = [&] {
        TSchemeBuilder builder(raws, prm);
        std::unique_lock lock(mutex);
        for (;;) {
            room.wait(lock, [&] { return quit || startable() || next >= count; });
            if (quit || next >= count)
                return;
            build(builder, lock);
        }
    };
    std::vector<std::jthread> helpers; // the calling thread is one of the builders
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back(work);

    TSchemeBuilder builder(raws, prm);
    std::unique_lock lock(mutex);
    for (int task = 0; task < count; ++task) {
        while (!built[static_cast<size_t>(task)]) {
            if (startable()) {
                build(builder, lock);
                continue;
            }
            awaited = task;
            ready.wait(lock, [&] { return built[static_cast<size_t>(task)].has_value(); });
        }
        const TD2RSchame schame = std::move(*built[static_cast<size_t>(task)]);
        built[static_cast<size_t>(task)].reset();
        lock.unlock();
        if (!judge(task, schame))
            break;
        lock.lock();
        judged = task + 1;
        room.notify_all();
    }
    if (!lock.owns_lock())
        lock.lock();
    quit = true;
    room.notify_all();
}
