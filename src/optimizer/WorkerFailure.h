#pragma once

#include <exception>
#include <mutex>

// The first exception of a group of worker threads, carried to the thread that waits for
// them: a worker runs its work through Run, which catches at the top; the waiting thread
// calls Rethrow once they are joined.
class TWorkerFailure
{
public:
    template <typename Work> void Run(Work&& work) noexcept
    {
        try {
            work();
        } catch (...) {
            const std::lock_guard guard(lock);
            if (!first)
                first = std::current_exception();
        }
    }

    bool Failed() const
    {
        const std::lock_guard guard(lock);
        return first != nullptr;
    }

    void Rethrow() const
    {
        const std::lock_guard guard(lock);
        if (first)
            std::rethrow_exception(first);
    }

private:
    mutable std::mutex lock;
    std::exception_ptr first;
};
