// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPointer>

class QTimer;

// A panel that scrolls its child controls upward without end, like the credits of a film.
// The children are laid out in a column in their stored order, starting just below the
// panel; each tick moves them all up by ScrollStep pixels, and a child that has left the
// top edge is put back at the end of the column, CompSpace pixels below the current last
// one (the first child gets a whole panel height of room instead, so the credits restart
// from below the edge).
// The timer runs only while there is something to move on screen: once started, while the
// panel is shown and not paused. A hidden or paused panel costs the program no wake-ups.
class TScrollingCreditsBox : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int CompSpace READ compSpace WRITE setCompSpace)
    Q_PROPERTY(int ScrollStep READ scrollStep WRITE setScrollStep)
    Q_PROPERTY(bool Paused READ paused WRITE setPaused)
    // The background; a style sheet sets it as qproperty-Color, a colour kept in the palette:
    // a style sheet background would be painted anew whole on every tick.
    Q_PROPERTY(QColor Color READ color WRITE setColor)

public:
    explicit TScrollingCreditsBox(QWidget *parent = nullptr);

    // The gap in pixels between one child's bottom edge and the next child's top edge.
    int compSpace() const { return m_compSpace; }
    void setCompSpace(int space);
    // Pixels moved per tick.
    int scrollStep() const { return m_scrollStep; }
    void setScrollStep(int step);
    // While paused, ticks do nothing and the timer is stopped.
    bool paused() const { return m_paused; }
    void setPaused(bool paused);

    QColor color() const;
    void setColor(const QColor &color);

    // Shows every child, lines them up from the bottom edge down and starts the scroll.
    void StartCredits();
    // One step of the scroll; called by the timer.
    void ScrollTick();

    // The child last in line, below which the next child to leave the top edge goes: the
    // last one to have wrapped, or the last child when none has (or that one has left the
    // panel). Null when the panel has no children.
    QWidget *tail() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The controls that scroll: direct child widgets, in their stored order.
    QList<QWidget *> credits() const;
    // Runs the timer when the scroll has been started and the panel is on screen and not
    // paused; stops it otherwise.
    void updateTimer();

    // Drives the scroll, as often as the platform allows but at most 64 times a second.
    QTimer *Timer = nullptr;
    // The child last in line, as StartCredits() and the wraps since have left it.
    QPointer<QWidget> m_tail;
    int m_compSpace = 10;
    int m_scrollStep = 1;
    bool m_paused = false;
    bool m_started = false; // StartCredits() has run
};
