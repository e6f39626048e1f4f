#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <QObject>
#include <QPointer>

// Private messages between the optimizer thread, the calculation controller and the
// main window; lParam is 0 but for MSG_OPT_DEEP.
enum : quint32 {
    MSG_OPT_DONE = 1133,
    MSG_OPT_STEP = 1141,
    MSG_OPT_PASS = 1143,
    MSG_STOCK_RELOAD = 1253,
    MSG_OPT_PASS_START = 1333,
    MSG_OPT_STOP = 1353,
    // The deep search's progress: wParam a text as for MSG_OPT_PASS, lParam the budget used
    // in thousandths.
    MSG_OPT_DEEP = 1363,
};

using THandle = quint32;
using TWParam = quintptr;
using TLParam = qintptr;

// How the optimizer reaches the windows. SendMessage and Synchronize return only after
// the receiver or the routine has run, so the caller may hand over data that lives on its
// stack. PostMessage returns at once: for notices whose answer nobody waits for. A posted
// notice reaches its window before any message sent or posted to it later; a newer notice
// of the same kind may take the place of one still waiting (the newer parameters win).
class TMessageSink
{
public:
    virtual ~TMessageSink() = default;
    virtual void SendMessage(THandle hd, quint32 msg, TWParam wParam, TLParam lParam) = 0;
    virtual void PostMessage(THandle hd, quint32 msg, TWParam wParam, TLParam lParam)
    {
        SendMessage(hd, msg, wParam, lParam);
    }
    virtual void Synchronize(const std::function<void()>& routine) = 0;
};

// The application's sink: a handle is a number registered for a receiver object whose
// handler runs on the receiver's thread; a sender on another thread waits for it.
// Posted notices wake the receiver at most every PostInterval: one posted sooner waits
// for the next message to that window (or the next post after the interval), so a fast
// poster does not keep the receiver's thread busy.
class TWindowMessages final : public TMessageSink
{
public:
    using Handler = std::function<void(quint32 msg, TWParam wParam, TLParam lParam)>;
    static constexpr std::chrono::milliseconds PostInterval{20};

    static TWindowMessages& Instance();

    THandle RegisterWindow(QObject* receiver, Handler handler);
    void UnregisterWindow(THandle hd);

    void SendMessage(THandle hd, quint32 msg, TWParam wParam, TLParam lParam) override;
    void PostMessage(THandle hd, quint32 msg, TWParam wParam, TLParam lParam) override;
    void Synchronize(const std::function<void()>& routine) override;

private:
    // The notices posted to one window and not yet delivered, one per kind, in order.
    struct PostBox
    {
        struct Notice
        {
            quint32 msg;
            TWParam wParam;
            TLParam lParam;
        };
        std::mutex lock;
        std::vector<Notice> waiting;
        bool callQueued = false;
        std::chrono::steady_clock::time_point lastCall;
    };

    struct Window
    {
        QPointer<QObject> receiver;
        Handler handler;
        std::shared_ptr<PostBox> posted;
    };

    Window Find(THandle hd);
    // On the receiver's thread: hands the waiting notices to the handler.
    static void Deliver(const Window& window);

    std::mutex lock;
    std::unordered_map<THandle, Window> windows;
    THandle lastHandle = 0;
};

// Text carried by MSG_OPT_PASS and MSG_OPT_DEEP: wParam is the address of a zero-terminated UTF-16 text
// that is valid only while the message is handled.
inline QString PassTextOf(TWParam wParam)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(wParam));
}
