#include "forms/form.h"

#include "forms/virtualkeys.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <stdexcept>

namespace forms {

Form::Form(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
}

Form::~Form() = default;

void Form::designLoaded()
{
    setFixedSize(size());
}

void Form::setAlwaysOnTop(bool on)
{
    if (on == m_alwaysOnTop)
        return;
    m_alwaysOnTop = on;
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (wasVisible)
        show();
}

int Form::showModal()
{
    if (isVisible())
        throw std::runtime_error("Cannot make a visible window modal");
    QEventLoop loop;
    m_modalResult = mrNone;
    m_loop = &loop;
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    if (m_modalResult == mrNone && isVisible())
        loop.exec(QEventLoop::DialogExec);
    m_loop = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    // Ended without a result (the application is quitting): treat it as a cancel.
    if (m_modalResult == mrNone)
        m_modalResult = mrCancel;
    return m_modalResult;
}

void Form::setModalResult(int result)
{
    m_modalResult = result;
    if (result != mrNone && m_loop)
        m_loop->quit();
}

void Form::centreOnScreen()
{
    QScreen *s = screen();
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect area = s->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    // The program places its own windows: there may be no window manager to do it.
    centreOnScreen();
    Application::instance()->guard([this] { FormShow(); });
}

void Form::closeEvent(QCloseEvent *event)
{
    if (m_loop) {
        // Closing a modal form ends its modal state as a cancel; showModal() hides it.
        event->ignore();
        setModalResult(mrCancel);
        return;
    }
    event->accept();
    Application *app = Application::instance();
    if (app && app->mainForm() == this)
        app->terminate();
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // Every key is taken here: the toolkit's own key handling never runs, so a key that
    // no handler uses does nothing.
    event->accept();
    Application *app = Application::instance();
    const int key = virtualKey(*event);
    const bool wasModal = isModal();
    app->guard([this, key] { FormKeyDown(key); });
    // A key-down that ended the window's modal state or hid it leaves nothing to type into.
    if (!isVisible() || (wasModal && m_modalResult != mrNone))
        return;
    const char ch = typedCharacter(*event);
    if (ch != 0)
        app->guard([this, ch] { FormKeyPress(ch); });
}

} // namespace forms
