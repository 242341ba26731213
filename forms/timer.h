#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace forms {

// A timer with a millisecond interval and an enable switch. It fires at most 64 times a
// second (every 15.625 ms), so a 1 ms interval means "as often as the platform allows".
class Timer : public QObject
{
    Q_OBJECT
public:
    static constexpr double shortestPeriodMs = 15.625;

    explicit Timer(QObject *owner = nullptr);

    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // The period actually kept between ticks, in milliseconds.
    double period() const;

signals:
    void timeout();

private:
    void arm();
    void fire();

    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_interval = 1000;
    bool m_enabled = false;
    double m_nextMs = 0;
};

} // namespace forms
