#include "platform/WindowMessages.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <QCoreApplication>
#include <QThread>

namespace {

// Runs `call` on the receiver's thread and waits until it has run, or until the receiver
// is gone and the call with it: the last copy of `finished` goes with the call and wakes
// the sender. The sender spins briefly before it sleeps, since answers come within
// microseconds and waking a sleeping thread costs more than that.
void CallAndWait(QObject* receiver, std::function<void()> call)
{
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<void> finished(nullptr, [done](void*) {
        done->store(true, std::memory_order_release);
        done->notify_one();
    });
    QMetaObject::invokeMethod(
        receiver,
        [call = std::move(call), finished = std::move(finished)]() mutable {
            call();
            finished.reset();
        },
        Qt::QueuedConnection);
    const auto spinUntil = std::chrono::steady_clock::now() + std::chrono::microseconds(200);
    while (!done->load(std::memory_order_acquire) && std::chrono::steady_clock::now() < spinUntil)
        std::this_thread::yield();
    done->wait(false, std::memory_order_acquire);
}

} // namespace

TWindowMessages& TWindowMessages::Instance()
{
    static TWindowMessages instance;
    return instance;
}

THandle TWindowMessages::RegisterWindow(QObject* receiver, Handler handler)
{
    std::lock_guard guard(lock);
    const THandle hd = ++lastHandle;
    windows.emplace(hd, Window{receiver, std::move(handler)});
    return hd;
}

void TWindowMessages::UnregisterWindow(THandle hd)
{
    std::lock_guard guard(lock);
    windows.erase(hd);
}

void TWindowMessages::SendMessage(THandle hd, quint32 msg, TWParam wParam, TLParam lParam)
{
    Window window;
    {
        std::lock_guard guard(lock);
        const auto found = windows.find(hd);
        if (found == windows.end())
            return;
        window = found->second;
    }
    QObject* receiver = window.receiver.data();
    if (!receiver)
        return;
    if (receiver->thread() == QThread::currentThread()) {
        window.handler(msg, wParam, lParam);
        return;
    }
    CallAndWait(receiver, [handler = window.handler, msg, wParam, lParam] { handler(msg, wParam, lParam); });
}

void TWindowMessages::Synchronize(const std::function<void()>& routine)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->thread() == QThread::currentThread()) {
        routine();
        return;
    }
    CallAndWait(app, routine);
}
