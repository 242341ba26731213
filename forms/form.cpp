// SPDX-License-Identifier: MIT
#include "forms/form.h"

#include "forms/translations.h"
#include "forms/virtualkeys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>


namespace forms {

namespace {

std::function<void(const QString &)> &errorBox()
{
    static std::function<void(const QString &)> box;
    return box;
}

// Gives the program its icon once the window it watches has painted its first frame.
class IconAfterFirstPaint : public QObject
{
public:
    explicit IconAfterFirstPaint(QWidget *window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Posted: the frame being painted reaches the screen first.
            QTimer::singleShot(0, this, [] {
                QIcon icon(QStringLiteral(":/icon32.png"));
                icon.addFile(QStringLiteral(":/icon256.png"));
                QApplication::setWindowIcon(icon);
            });
        }
        return false;
    }
};

} // namespace

Form::Form(QWidget *parent)
    : QDialog(parent, (parent ? Qt::Dialog : Qt::Window) | Qt::FramelessWindowHint)
{
    setFocusPolicy(Qt::StrongFocus);
}

void Form::designLoaded()
{
    setFixedSize(size());
}

bool Form::alwaysOnTop() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void Form::setAlwaysOnTop(bool on)
{
    if (on == alwaysOnTop())
        return;
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (wasVisible)
        show();
}

int Form::exec()
{
    if (isVisible()) {
        showError(this, tr("Cannot make a visible window modal"));
        return mrNone;
    }
    return QDialog::exec();
}

void Form::reject()
{
    done(mrCancel);
}

void Form::centreOnScreen()
{
    if (compositorPlacesWindows())
        return;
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
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Before the window is mapped, so the window manager never sees the caption as title.
    showProgramTitle();
    // The program places its own windows: there may be no window manager to do it.
    centreOnScreen();
    FormShow();
}

void Form::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Setting the caption gives the window system the caption as title again.
    if (event->type() == QEvent::WindowTitleChange)
        showProgramTitle();
}

void Form::showProgramTitle()
{
    setWindowRole(windowTitle());
    // Qt would give the window system "caption — program title"; the program title alone
    // is what the platform shows. Without a window yet, the next show comes here again.
    const QString title = QGuiApplication::applicationDisplayName();
    if (QWindow *window = windowHandle(); window && !title.isEmpty())
        window->setTitle(title);
}

void Form::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // Every key is taken here: the dialog's own keys (Escape rejects, Enter presses the
    // default button) never run, so a key that no handler uses does nothing.
    event->accept();
    const bool wasModal = isModal();
    FormKeyDown(virtualKey(*event));
    // A key-down that ended the window or hid it leaves nothing to type into.
    if (!isVisible() || (wasModal && result() != mrNone))
        return;
    if (const char ch = typedCharacter(*event))
        FormKeyPress(ch);
}

QString styleSheet(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("The style sheet %s is missing from the program: %s", qPrintable(resource),
                 qPrintable(file.errorString()));
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

bool compositorPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void showError(QWidget *parent, const QString &message)
{
    if (errorBox()) {
        errorBox()(message);
        return;
    }
    // The box is the desktop's own: it is no child widget of the window, whose black look
    // (its style sheet) would cascade into it. It still belongs to the window, as its
    // transient: placed over it and kept above it.
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (QWidget *owner = parent ? parent->window() : nullptr; owner && owner->windowHandle()) {
        box.winId();
        box.windowHandle()->setTransientParent(owner->windowHandle());
    }
    box.exec();
}

void setErrorBox(std::function<void(const QString &message)> box)
{
    errorBox() = std::move(box);
}

int exec(Form &mainWindow)
{
    // The program ends when its main window closes, whatever other windows are left.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    bool closed = false;
    bool running = false;
    const QMetaObject::Connection ending
            = QObject::connect(&mainWindow, &Form::closed, [&closed, &running] {
                  closed = true;
                  // Ends every loop, the modal ones included; before the loop has started
                  // there is nothing to end.
                  if (running)
                      QCoreApplication::exit(0);
              });
    mainWindow.show();
    // A handler may have closed the main window while it was being shown.
    int code = 0;
    if (!closed) {
        running = true;
        code = QApplication::exec();
        running = false;
    }
    QObject::disconnect(ending);
    return code;
}

int runProgram(int argc, char **argv, const QString &title,
               const std::function<std::unique_ptr<Form>()> &makeMainWindow)
{
    QApplication app(argc, argv);
    // Before any window: the windows take their texts in the player's language as they are
    // built.
    const Translations translations(QLocale::system().uiLanguages());
    QGuiApplication::setApplicationDisplayName(title);
    // The system's fonts are read when the window first needs one, as it is shown.
    const std::unique_ptr<Form> mainWindow = makeMainWindow();
    // The icon is for the window manager and the task bar, not for the first frame, and
    // decoding both sizes costs as much as drawing the window: it follows the first frame.
    IconAfterFirstPaint iconLater(mainWindow.get());
    return exec(*mainWindow);
}

} // namespace forms
