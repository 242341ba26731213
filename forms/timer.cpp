/*
 * Produces ticks from a single-shot QTimer that is armed again after each one, against a deadline
 * in fractional milliseconds. Advancing the deadline by whole periods keeps rounding from adding
 * up.
 */
#include "forms/timer.h"

#include <algorithm>
#include <cmath>

namespace forms {

Timer::Timer(QObject *owner)
    : QObject(owner)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Timer::fire);
    m_clock.start();
}

double Timer::period() const
{
    return std::max<double>(m_interval, shortestPeriodMs);
}

void Timer::setInterval(int ms)
{
    if (ms == m_interval)
        return;
    m_interval = std::max(ms, 0);
    if (m_enabled) {
        m_nextMs = m_clock.nsecsElapsed() / 1e6 + period();
        arm();
    }
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled && m_interval > 0) {
        m_nextMs = m_clock.nsecsElapsed() / 1e6 + period();
        arm();
    } else {
        m_timer.stop();
    }
}

void Timer::arm()
{
    const double now = m_clock.nsecsElapsed() / 1e6;
    // Rounded up so the wait does not end early: deadlines 15.625, 31.25 and 46.875 give waits of
    // 16, 16 and 15 ms. An overdue deadline gives 0.
    m_timer.start(std::max(0, int(std::ceil(m_nextMs - now))));
}

void Timer::fire()
{
    if (!m_enabled)
        return;
    emit timeout();
    // A slot run by the signal may have disabled the timer or zeroed its interval.
    if (!m_enabled || m_interval <= 0)
        return;
    // Keep to the schedule; after a stall, start afresh rather than firing a burst.
    const double now = m_clock.nsecsElapsed() / 1e6;
    m_nextMs += period();
    if (m_nextMs < now)
        m_nextMs = now + period();
    arm();
}

} // namespace forms
