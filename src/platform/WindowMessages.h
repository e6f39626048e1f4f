#pragma once

#include <functional>
#include <mutex>
#include <unordered_map>

#include <QObject>
#include <QPointer>

// Private messages between the optimizer thread, the calculation controller and the
// main window; lParam is always 0.
enum : quint32 {
    MSG_OPT_DONE = 1133,
    MSG_OPT_STEP = 1141,
    MSG_OPT_PASS = 1143,
    MSG_STOCK_RELOAD = 1253,
    MSG_OPT_PASS_START = 1333,
    MSG_OPT_STOP = 1353,
};

using THandle = quint32;
using TWParam = quintptr;
using TLParam = qintptr;

// How the optimizer reaches the windows. Both calls return only after the receiver or
// the routine has run, so the caller may hand over data that lives on its stack.
class TMessageSink
{
public:
    virtual ~TMessageSink() = default;
    virtual void SendMessage(THandle hd, quint32 msg, TWParam wParam, TLParam lParam) = 0;
    virtual void Synchronize(const std::function<void()>& routine) = 0;
};

// The application's sink: a handle is a number registered for a receiver object whose
// handler runs on the receiver's thread; a sender on another thread waits for it.
class TWindowMessages final : public TMessageSink
{
public:
    using Handler = std::function<void(quint32 msg, TWParam wParam, TLParam lParam)>;

    static TWindowMessages& Instance();

    THandle RegisterWindow(QObject* receiver, Handler handler);
    void UnregisterWindow(THandle hd);

    void SendMessage(THandle hd, quint32 msg, TWParam wParam, TLParam lParam) override;
    void Synchronize(const std::function<void()>& routine) override;

private:
    struct Window
    {
        QPointer<QObject> receiver;
        Handler handler;
    };

    std::mutex lock;
    std::unordered_map<THandle, Window> windows;
    THandle lastHandle = 0;
};

// Text carried by MSG_OPT_PASS: wParam is the address of a zero-terminated UTF-16 text
// that is valid only while the message is handled.
inline QString PassTextOf(TWParam wParam)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(wParam));
}
