#pragma once

#include "forms/application.h"

#include <QWidget>

class QEventLoop;

namespace forms {

// Modal results.
enum ModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2 };

// Base of every window: borderless, fixed client size, centred on the screen each time it
// is shown, optionally always on top. Handlers of derived windows are called through the
// application's guard, so no exception ever reaches Qt's event loop.
class Form : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool alwaysOnTop READ alwaysOnTop WRITE setAlwaysOnTop)

public:
    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    // Shows the form and runs a nested event loop until its modal result is set or it is
    // closed; returns the modal result. Throws when the form is already visible.
    int showModal();
    bool isModal() const { return m_loop != nullptr; }
    int modalResult() const { return m_modalResult; }
    // Setting a non-zero result on a modal form ends its modal state.
    void setModalResult(int result);

    bool alwaysOnTop() const { return m_alwaysOnTop; }
    void setAlwaysOnTop(bool on);

protected:
    // Hooks for derived windows.
    virtual void FormShow() { }
    virtual void FormKeyDown(int key) { Q_UNUSED(key); }
    virtual void FormKeyPress(char key) { Q_UNUSED(key); }

    // Fixes the client size to the designed one; called by each window after setupUi().
    void designLoaded();

    // Connects a control's signal to a handler of the window, called through the guard.
    template<typename Sender, typename Signal, typename Window>
    void bind(Sender *sender, Signal signal, void (Window::*handler)())
    {
        auto *window = static_cast<Window *>(this);
        connect(sender, signal, this, [window, handler] {
            Application::instance()->guard([window, handler] { (window->*handler)(); });
        });
    }

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void centreOnScreen();

    QEventLoop *m_loop = nullptr;
    int m_modalResult = mrNone;
    bool m_alwaysOnTop = false;
};

} // namespace forms
