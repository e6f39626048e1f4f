/*
 * Keeps numbered stopwatches counted in steady_clock ticks: FAccum adds the ticks of finished
 * start/stop pairs and FPerSecond turns ticks into seconds. Indices 1 to Timers are valid; calls
 * with any other index do nothing. FCount follows the highest index started, added to or named,
 * and bounds the report. Performance() returns one function-local instance.
 */
#include "utilities/performance.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>

qint64 TPerformance::Now()
{
    // Ticks since the clock's epoch; only the difference between two readings means anything.
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

void TPerformance::Clear()
{
    // Clears slot 0 as well, all Timers + 1 entries, though no call uses it.
    for (int i = 0; i <= Timers; ++i) {
        FAccum[i] = 0;
        FTimer[i] = 0;
        FStarted[i] = false;
        FNames[i].clear();
        FCalls[i] = 0;
    }
    using Period = std::chrono::steady_clock::period;
    // Ticks per second from the clock's period, e.g. a period of 1/1000000000 gives 1000000000.
    FPerSecond = Period::den / Period::num;
    FCount = 0;
}

void TPerformance::Start(int i)
{
    if (!Valid(i) || FStarted[i])
        return;
    FTimer[i] = Now();
    FStarted[i] = true;
    ++FCalls[i];
    // FCount only grows; neither Stop nor ClearTimer lowers it.
    FCount = std::max(FCount, i);
}

void TPerformance::Stop(int i)
{
    if (!Valid(i) || !FStarted[i])
        return;
    FAccum[i] += Now() - FTimer[i];
    FStarted[i] = false;
}

void TPerformance::Add(int i, double seconds, int pairs)
{
    if (!Valid(i) || pairs <= 0)
        return;
    // Seconds become ticks with the fraction cut off, e.g. 0.5 s at 1000000000 ticks per second
    // adds 500000000.
    FAccum[i] += static_cast<qint64>(seconds * double(FPerSecond));
    FCalls[i] += pairs;
    FCount = std::max(FCount, i);
}

void TPerformance::SetName(int i, const QString& value)
{
    if (!Valid(i))
        return;
    FNames[i] = value;
    FCount = std::max(FCount, i);
}

void TPerformance::ClearTimer(int i)
{
    if (!Valid(i))
        return;
    FStarted[i] = false;
    FNames[i].clear();
    FAccum[i] = 0;
    FTimer[i] = 0;
}

double TPerformance::GetSeconds(int i) const
{
    if (!Valid(i))
        return 0;
    const qint64 ticks = FAccum[i] + (FStarted[i] ? Now() - FTimer[i] : 0);
    return double(ticks) / double(FPerSecond);
}

double TPerformance::GetMS(int i) const
{
    // 2500000 ticks at 1000000000 per second give 2.5 ms; time still running is left out.
    return Valid(i) ? double(FAccum[i] * 1000) / double(FPerSecond) : 0;
}

QString TPerformance::Report() const
{
    QStringList lines{QCoreApplication::translate("Utilities", "性能计时")};
    double total = 0;
    // Every index up to FCount gets a line, unused ones in between showing 0 calls and 0 ms.
    for (int i = 1; i <= FCount; ++i) {
        const double ms = GetMS(i);
        total += ms;
        lines << QCoreApplication::translate("Utilities", "%1：%2，调用 %3 次，用时 %4 毫秒")
                     .arg(i)
                     .arg(FNames[i])
                     .arg(FCalls[i])
                     .arg(ms, 0, 'f', 3);
    }
    lines << QCoreApplication::translate("Utilities", "合计：%1 毫秒").arg(total, 0, 'f', 3);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void TPerformance::ShowTimers() const
{
    std::fputs(Report().toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

TPerformance& Performance()
{
    static TPerformance timers;
    return timers;
}
