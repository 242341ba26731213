// SPDX-License-Identifier: MIT
#pragma once

// Driving modal windows from inside their loop, as a player does while a window is up: a
// modal show runs a nested event loop, so a test schedules what the player does before it
// opens the window and lets it run once the window is modal.

#include "forms/form.h"

#include <QEvent>
#include <QList>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

namespace testsupport {

namespace detail {

struct ModalWatch
{
    forms::Form *window = nullptr;
    std::function<void()> drive;
    bool active = true;
    bool ran = false;
};

// Looks at each turn of the event loop, a bounded number of times, whether the window has
// become modal; then runs the drive once. Nothing waits on the clock.
inline void pollModal(const std::shared_ptr<ModalWatch> &watch, int turns)
{
    QTimer::singleShot(0, watch->window, [watch, turns] {
        if (!watch->active)
            return;
        if (!watch->window->isModal()) {
            if (turns > 0)
                pollModal(watch, turns - 1);
            return;
        }
        watch->active = false;
        watch->ran = true;
        watch->drive();
        // A drive that failed half way, or a window that ignored what the player did, leaves
        // the window up: it is ended with result -1, which no window gives itself, so the
        // failure shows and cannot hang the suite.
        if (watch->window->isModal() && watch->window->result() == forms::mrNone)
            watch->window->done(-1);
    });
}

} // namespace detail

// Runs `trigger`, which should open `window` modally (a click on the control that opens it,
// or exec() itself), and `drive` inside the window's modal loop once it is up. Returns true
// when the window did become modal and `drive` ran.
inline bool openModal(forms::Form *window, const std::function<void()> &trigger,
                      std::function<void()> drive)
{
    auto watch = std::make_shared<detail::ModalWatch>();
    watch->window = window;
    watch->drive = std::move(drive);
    detail::pollModal(watch, 1000);
    trigger();
    watch->active = false;
    return watch->ran;
}

// Shows `window` modally, runs `drive` once it is up and returns the modal result (-1 when
// the drive left the window open).
inline int runModal(forms::Form *window, std::function<void()> drive)
{
    int result = -1;
    openModal(window, [&] { result = window->exec(); }, std::move(drive));
    return result;
}

// Answers a key capture dialog each time it shows, with the next key of a list, pressed as
// the player presses it; a showing with no key left is answered with Escape so nothing hangs.
class KeyCaptureDriver : public QObject
{
public:
    explicit KeyCaptureDriver(QWidget *dialog) : m_dialog(dialog) { dialog->installEventFilter(this); }
    ~KeyCaptureDriver() override { m_dialog->removeEventFilter(this); }

    void answer(Qt::Key key) { m_keys.append(key); }
    int shown = 0; // showings of the dialog
    int unanswered = 0; // showings answered with Escape as no key was left

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_dialog && event->type() == QEvent::Show) {
            ++shown;
            QTimer::singleShot(0, this, [this] {
                Qt::Key key = Qt::Key_Escape;
                if (m_keys.isEmpty())
                    ++unanswered;
                else
                    key = m_keys.takeFirst();
                if (m_dialog->isModal())
                    QTest::keyClick(m_dialog, key);
            });
        }
        return false;
    }

private:
    QWidget *m_dialog;
    QList<Qt::Key> m_keys;
};

} // namespace testsupport
