/*
 * Checks TWindowMessages, a shared instance that delivers numbered messages to handlers registered
 * for a QObject. SendMessage from another thread waits until the handler has run on the receiver's
 * thread. A send on the receiver's own thread runs at once. PostMessage returns without waiting,
 * keeps order with later sends and lets a notice arriving while an earlier one still waits stand
 * for both. Messages for unknown handles are dropped, and deleting the receiver releases a waiting
 * sender. Each test unregisters its handle because the instance outlives the test.
 */
#include <atomic>
#include <thread>

#include <QTest>

#include "platform/WindowMessages.h"

class TestWindowMessages : public QObject
{
    Q_OBJECT

private slots:
    void workerWaitsForTheHandlerOnTheReceiversThread()
    {
        QObject window;
        QStringList handled;
        QThread* handlerThread = nullptr;
        TWindowMessages& messages = TWindowMessages::Instance();
        const THandle hd = messages.RegisterWindow(&window, [&](quint32 msg, TWParam wParam, TLParam) {
            handlerThread = QThread::currentThread();
            // For MSG_OPT_PASS, wParam carries a pointer to UTF-16 text that PassTextOf reads
            // back; other messages are recorded by their number.
            handled << (msg == MSG_OPT_PASS ? PassTextOf(wParam) : QString::number(wParam));
        });

        std::atomic<bool> done = false;
        QStringList seenAfterSend;
        std::thread worker([&] {
            const QString text = QStringLiteral("87.35%:4");
            // text lives in the worker until SendMessage returns, and the send waits for the
            // handler, so the pointer stays valid while it is read.
            messages.SendMessage(hd, MSG_OPT_PASS, reinterpret_cast<TWParam>(text.utf16()), 0);
            seenAfterSend = handled; // the handler has run before SendMessage returned
            messages.SendMessage(hd, MSG_OPT_STEP, 7, 0);
            messages.SendMessage(hd + 1000, MSG_OPT_STEP, 8, 0); // no such window: ignored
            messages.Synchronize([&] { handled << QStringLiteral("sync"); });
            done = true;
        });
        // QTRY_VERIFY runs this thread's events while it waits; that is where the queued handler
        // calls run. Joining first would leave the worker waiting forever.
        QTRY_VERIFY(done);
        worker.join();
        messages.UnregisterWindow(hd);

        QCOMPARE(seenAfterSend, QStringList{QStringLiteral("87.35%:4")});
        QCOMPARE(handled,
                 (QStringList{QStringLiteral("87.35%:4"), QStringLiteral("7"), QStringLiteral("sync")}));
        // The handler ran on the thread that registered the window, not on the worker.
        QCOMPARE(handlerThread, QThread::currentThread());
    }

    void postedNoticesDoNotWaitKeepTheirOrderAndCoalesce()
    {
        QObject window;
        QStringList handled;
        TWindowMessages& messages = TWindowMessages::Instance();
        const THandle hd = messages.RegisterWindow(&window, [&](quint32 msg, TWParam wParam, TLParam) {
            // Entries are the message number and wParam joined by a colon.
            handled << QStringLiteral("%1:%2").arg(msg).arg(wParam);
        });
        // Runs the work on a new thread and joins it. That is only possible with posts, since
        // PostMessage does not wait for this thread.
        auto fromWorker = [](const std::function<void()>& work) { std::thread(work).join(); };
        fromWorker([&] {
            messages.PostMessage(hd, MSG_OPT_STEP, 1, 0);
            messages.PostMessage(hd, MSG_OPT_STEP, 2, 0);
            messages.PostMessage(hd + 1000, MSG_OPT_STEP, 9, 0); // no such window: dropped
        });
        QVERIFY(handled.isEmpty()); // returned although this thread handled nothing yet

        // the second notice came while the first still waited: it stands for both, and it
        // comes before what is sent after it, whether its own call came already or not
        std::thread sender([&] {
            messages.SendMessage(hd, MSG_OPT_PASS_START, 0, 0);
            messages.PostMessage(hd, MSG_OPT_STEP, 3, 0);
            messages.SendMessage(hd, MSG_OPT_DONE, 0, 0);
        });
        // QTRY_COMPARE runs events, which lets the sender's waiting sends complete in turn.
        QTRY_COMPARE(handled, (QStringList{QStringLiteral("1141:2"), QStringLiteral("1333:0"),
                                           QStringLiteral("1141:3"), QStringLiteral("1133:0")}));
        sender.join();

        // Waiting past PostInterval ends the span in which a new notice is merged into a waiting
        // one.
        QTest::qWait(TWindowMessages::PostInterval.count() + 5);
        fromWorker([&] { messages.PostMessage(hd, MSG_OPT_STEP, 4, 0); }); // after the interval: its own call
        QTRY_COMPARE(handled.size(), 5);
        QCOMPARE(handled.last(), QStringLiteral("1141:4"));
        messages.UnregisterWindow(hd);
    }

    void senderWakesWhenTheReceiverGoes()
    {
        auto* window = new QObject;
        bool handled = false;
        TWindowMessages& messages = TWindowMessages::Instance();
        const THandle hd =
            messages.RegisterWindow(window, [&](quint32, TWParam, TLParam) { handled = true; });
        std::atomic<bool> returned = false;
        std::thread worker([&] {
            messages.SendMessage(hd, MSG_OPT_STEP, 1, 0);
            returned = true;
        });
        // No events run here, so the worker's send is still waiting when checked.
        QThread::msleep(50); // the message waits in the queue: this thread handles no events
        QVERIFY(!returned);
        // Deleting the receiver while its send is pending wakes the sender without running the
        // handler.
        delete window; // its pending call goes with it
        worker.join();
        QVERIFY(returned);
        QVERIFY(!handled);
        // Unregisters a handle whose object is already gone.
        messages.UnregisterWindow(hd);
    }

    void sameThreadRunsAtOnce()
    {
        QObject window;
        int calls = 0;
        TWindowMessages& messages = TWindowMessages::Instance();
        const THandle hd = messages.RegisterWindow(&window, [&](quint32, TWParam, TLParam) { ++calls; });
        // On the receiver's thread the handler runs inside SendMessage itself.
        messages.SendMessage(hd, MSG_OPT_DONE, 0, 0);
        QCOMPARE(calls, 1);
        messages.UnregisterWindow(hd);
        // After UnregisterWindow the handle is unknown, so the send is ignored.
        messages.SendMessage(hd, MSG_OPT_DONE, 0, 0);
        QCOMPARE(calls, 1);
    }
};

QTEST_GUILESS_MAIN(TestWindowMessages)
#include "tst_windowmessages.moc"
