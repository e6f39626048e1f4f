#include "platform/WindowMessages.h"

#include <algorithm>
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
    windows.emplace(hd, Window{receiver, std::move(handler), std::make_shared<PostBox>()});
    return hd;
}

void TWindowMessages::UnregisterWindow(THandle hd)
{
    std::lock_guard guard(lock);
    windows.erase(hd);
}

TWindowMessages::Window TWindowMessages::Find(THandle hd)
{
    std::lock_guard guard(lock);
    const auto found = windows.find(hd);
    return found == windows.end() ? Window() : found->second;
}

void TWindowMessages::Deliver(const Window& window)
{
    std::vector<PostBox::Notice> notices;
    {
        std::lock_guard guard(window.posted->lock);
        window.posted->callQueued = false;
        notices.swap(window.posted->waiting);
    }
    for (const PostBox::Notice& n : notices)
        window.handler(n.msg, n.wParam, n.lParam);
}

void TWindowMessages::SendMessage(THandle hd, quint32 msg, TWParam wParam, TLParam lParam)
{
    const Window window = Find(hd);
    QObject* receiver = window.receiver.data();
    if (!receiver)
        return;
    auto call = [window, msg, wParam, lParam] {
        Deliver(window); // what was posted before goes first
        window.handler(msg, wParam, lParam);
    };
    if (receiver->thread() == QThread::currentThread())
        call();
    else
        CallAndWait(receiver, call);
}

void TWindowMessages::PostMessage(THandle hd, quint32 msg, TWParam wParam, TLParam lParam)
{
    const Window window = Find(hd);
    QObject* receiver = window.receiver.data();
    if (!receiver)
        return;
    {
        PostBox& box = *window.posted;
        std::lock_guard guard(box.lock);
        const auto same = std::find_if(box.waiting.begin(), box.waiting.end(),
                                       [msg](const PostBox::Notice& n) { return n.msg == msg; });
        if (same == box.waiting.end())
            box.waiting.push_back(PostBox::Notice{msg, wParam, lParam});
        else
            *same = PostBox::Notice{msg, wParam, lParam};
        const auto now = std::chrono::steady_clock::now();
        if (box.callQueued || now - box.lastCall < PostInterval)
            return; // a queued call or the next message takes it along
        box.callQueued = true;
        box.lastCall = now;
    }
    QMetaObject::invokeMethod(
        receiver, [window] { Deliver(window); }, Qt::QueuedConnection);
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
