#include "platform/WindowMessages.h"

#include <QCoreApplication>
#include <QThread>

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
    QMetaObject::invokeMethod(
        receiver, [handler = window.handler, msg, wParam, lParam] { handler(msg, wParam, lParam); },
        Qt::BlockingQueuedConnection);
}

void TWindowMessages::Synchronize(const std::function<void()>& routine)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->thread() == QThread::currentThread()) {
        routine();
        return;
    }
    QMetaObject::invokeMethod(app, routine, Qt::BlockingQueuedConnection);
}
