// SPDX-License-Identifier: MIT
#include "controls/cbox.h"

#include <QTimer>

namespace {

// The box ticks every 16 ms, a fixed interval: the credits' speed was made for the 64 ticks a
// second (one every 15.625 ms) that a timer asking for every millisecond gets from Windows'
// default timer, and Qt would honour a millisecond everywhere, a thousand ticks a second.
constexpr int shortestTickMs = 16;

} // namespace

TScrollingCreditsBox::TScrollingCreditsBox(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::NoFrame);
    // The panel paints its whole background, so a tick can move the pixels already on
    // screen and only the strip uncovered at the bottom needs painting.
    setAutoFillBackground(true);
    // The box's own size, which a window's stored design replaces with its own.
    resize(161, 129);

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setTimerType(Qt::PreciseTimer);
    Timer->setInterval(shortestTickMs);
    connect(Timer, &QTimer::timeout, this, &TScrollingCreditsBox::ScrollTick);
}

void TScrollingCreditsBox::setCompSpace(int space)
{
    if (space == m_compSpace)
        return;
    m_compSpace = space;
    update();
}

void TScrollingCreditsBox::setScrollStep(int step)
{
    if (step == m_scrollStep)
        return;
    m_scrollStep = step;
    update();
}

void TScrollingCreditsBox::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    updateTimer();
    update();
}

QColor TScrollingCreditsBox::color() const
{
    return palette().color(QPalette::Window);
}

void TScrollingCreditsBox::setColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
}

QList<QWidget *> TScrollingCreditsBox::credits() const
{
    // A child window is not drawn inside the panel, so it takes no part in the scroll.
    QList<QWidget *> result;
    for (QObject *object : children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child && !child->isWindow())
            result.append(child);
    }
    return result;
}

void TScrollingCreditsBox::StartCredits()
{
    const QList<QWidget *> items = credits();
    if (!items.isEmpty()) {
        for (QWidget *child : items)
            child->setVisible(true);
        int top = height();
        for (QWidget *child : items) {
            child->move(child->x(), top);
            top += child->height() + m_compSpace;
        }
        m_tail = items.last();
    }
    m_started = true;
    updateTimer();
}

QWidget *TScrollingCreditsBox::tail() const
{
    // The one marked, unless it has left the panel or is gone: then the last child.
    if (m_tail && m_tail->parentWidget() == this && !m_tail->isWindow())
        return m_tail;
    const QList<QWidget *> items = credits();
    return items.isEmpty() ? nullptr : items.last();
}

void TScrollingCreditsBox::updateTimer()
{
    const bool run = m_started && !m_paused && isVisible();
    if (run && !Timer->isActive())
        Timer->start();
    else if (!run)
        Timer->stop();
}

void TScrollingCreditsBox::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    updateTimer();
}

void TScrollingCreditsBox::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    // Also when the window is only minimised (a spontaneous hide): nothing can be seen
    // moving until it is shown again.
    Timer->stop();
}

void TScrollingCreditsBox::ScrollTick()
{
    if (m_paused)
        return;

    if (isVisible()) {
        // Moves the children and the pixels on screen together.
        scroll(0, -m_scrollStep);
    } else {
        // QWidget::scroll() ignores a hidden widget; the credits go on moving all the same.
        for (QWidget *child : credits())
            child->move(child->x(), child->y() - m_scrollStep);
    }

    const QList<QWidget *> items = credits();
    for (qsizetype i = 0; i < items.size(); ++i) {
        QWidget *child = items.at(i);
        if (child->y() + child->height() >= 0)
            continue;
        const QWidget *last = tail();
        const int gap = i == 0 ? height() : m_compSpace;
        child->move(child->x(), last->y() + last->height() + gap);
        m_tail = child;
    }
}
