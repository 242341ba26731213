// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

namespace forms {

// Modal results: what exec() returns once a window ends its modal state.
enum ModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2 };

// Base of every window: a frameless dialog of fixed size, centred on the screen each time it
// is shown where the platform lets a program place its windows, optionally always on top.
// Every key goes to FormKeyDown (the Windows virtual-key code) and then, when it types a
// character, to FormKeyPress: Escape, Enter and the rest do nothing unless a window says so.
// A modal show is exec(); done(mrOk) or done(mrCancel) ends it, and closing gives mrCancel.
//
// The window system shows the program's title (the application display name) for every
// window of the program, once: in the task bar, the window switcher and the title it keeps
// for the window. The window's caption, windowTitle(), is never drawn (the windows have no
// border); it names the window for assistive technology and, on X11, as its window role,
// by which window rules and tools tell the program's windows apart.
class Form : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool alwaysOnTop READ alwaysOnTop WRITE setAlwaysOnTop)

public:
    explicit Form(QWidget *parent = nullptr);

    // A window already on screen cannot be shown modally: the error box says so and the
    // call returns mrNone at once.
    int exec() override;
    void reject() override;

    bool alwaysOnTop() const;
    void setAlwaysOnTop(bool on);

signals:
    // The window has been closed (not merely hidden); the main window's closing ends the
    // program.
    void closed();

protected:
    virtual void FormShow() { }
    virtual void FormKeyDown(int key) { Q_UNUSED(key); }
    virtual void FormKeyPress(char key) { Q_UNUSED(key); }

    // Fixes the size to the one the design gave; called by each window after setupUi(). A
    // window whose design has a layout gives it its picture alone, which fills the window
    // (its size then written once, in the window's geometry): the picture is put at once
    // where the layout places it, below the controls, which keep their own places.
    void designLoaded();

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void centreOnScreen();
    // Gives the window system the program's title for this window, and the caption as the
    // window's role.
    void showProgramTitle();
};

// True where the compositor, not the program, places top-level windows and decides which
// one is active and on top (Wayland). There a program's move() of a top-level window,
// raise() and activateWindow() do nothing, and some Qt versions warn about activation
// requests; the windows leave placement and activation to the compositor.
bool compositorPlacesWindows();

// The text of a style sheet built into the program, for its main window: a program's look is
// one sheet, which the windows the main window owns take from it. The error box, no child of
// any window, keeps the desktop's own look.
QString styleSheet(const QString &resource);

// The error box: a message above every window, titled with the program's name.
void showError(QWidget *parent, const QString &message);
// Tests record the messages instead of showing a box; an empty function restores the box.
void setErrorBox(std::function<void(const QString &message)> box);

// Shows the main window and runs the event loop until the main window closes.
int exec(Form &mainWindow);

// A program's entry: the Qt application, the program's icon (the resources ":/icon32.png"
// and ":/icon256.png"), its title, its main window, then the event loop until the main
// window closes.
int runProgram(int argc, char **argv, const QString &title,
               const std::function<std::unique_ptr<Form>()> &makeMainWindow);

} // namespace forms
