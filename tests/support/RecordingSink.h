#pragma once

#include <QList>
#include <QString>

#include "platform/WindowMessages.h"

// Records every message the optimizer sends; Synchronize runs the routine at once and
// is recorded as a message 0 to handle 0.
class TRecordingSink final : public TMessageSink
{
public:
    struct Message
    {
        THandle hd;
        quint32 msg;
        TWParam wParam; // for MSG_OPT_PASS: 0, the text is in `text`
        TLParam lParam;
        QString text;
        bool posted = false;
    };

    void SendMessage(THandle hd, quint32 msg, TWParam wParam, TLParam lParam) override
    {
        if (msg == MSG_OPT_PASS || msg == MSG_OPT_DEEP)
            messages.append(Message{hd, msg, 0, lParam, PassTextOf(wParam)});
        else
            messages.append(Message{hd, msg, wParam, lParam, QString()});
        if (onMessage)
            onMessage(messages.back());
    }

    void PostMessage(THandle hd, quint32 msg, TWParam wParam, TLParam lParam) override
    {
        SendMessage(hd, msg, wParam, lParam);
        messages.back().posted = true;
    }

    void Synchronize(const std::function<void()>& routine) override
    {
        messages.append(Message{0, 0, 0, 0, QStringLiteral("synchronize")});
        routine();
    }

    QList<quint32> Codes() const
    {
        QList<quint32> codes;
        for (const Message& m : messages)
            codes.append(m.msg);
        return codes;
    }

    QList<Message> messages;
    std::function<void(const Message&)> onMessage;
};
