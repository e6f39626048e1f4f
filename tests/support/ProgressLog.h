#pragma once

#include <functional>

#include <QStringList>

#include "optimizer/D2RectThread.h"

// A run's progress as the sequence of changes its snapshots show: "start" (a pass began),
// "build N", "pass TEXT" (a pass ended with the best so far), "deep N" (thousandths).
// Attached to a run, it sees every change on the run's thread.
class TProgressLog
{
public:
    void Attach(TD2Rect& run)
    {
        run.Progress().SetObserver([this](const TProgressSnapshot& now) { Note(now); });
    }

    void Note(const TProgressSnapshot& now)
    {
        if (now.passesStarted > last.passesStarted)
            events << QStringLiteral("start");
        else if (now.passesDone > last.passesDone)
            events << QStringLiteral("pass ") + now.best;
        else if (now.deepThousandths != last.deepThousandths)
            events << QStringLiteral("deep %1").arg(now.deepThousandths);
        else if (now.build != last.build)
            events << QStringLiteral("build %1").arg(now.build);
        last = now;
        if (onChange)
            onChange(events.last());
    }

    // The events with the best text of each pass left out ("pass").
    QStringList Kinds() const
    {
        QStringList kinds;
        for (const QString& e : events)
            kinds << (e.startsWith(QLatin1String("pass ")) ? QStringLiteral("pass") : e);
        return kinds;
    }

    QStringList events;
    TProgressSnapshot last;
    std::function<void(const QString& event)> onChange;
};

// The events of one whole pass.
inline QStringList WholePass()
{
    QStringList events{QStringLiteral("start")};
    for (int i = 1; i <= TD2Rect::BuildsPerPass; ++i)
        events << QStringLiteral("build %1").arg(i);
    return events << QStringLiteral("pass");
}
