// SPDX-License-Identifier: MIT
#include "forms/form.h"

#include "forms/translations.h"
#include "forms/virtualkeys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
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

// Keeps the program's idea of where a window is on the screen true to where the window manager
// has it, on X11. A window manager reparents each window into a frame of its own and places
// the frame; Qt learns the window's place from the configure notifications, and for one the
// server sends it asks the server where the window is when it gets to it. Read between the
// reparenting and the frame's placing (openbox does both in turn), the answer is where the
// frame was made, the screen's origin, and no event comes later to correct it while the
// window stays where it was asked to be. The program then maps its points to the screen
// wrong: a drag handed to the window manager starts from a wrong point and throws the
// window, and a box placed over the window comes up elsewhere.
//
// Every pointer event the window system sends over the window tells where the window really
// is: where the pointer is on the screen, less where it is in the window. Where that differs
// from the program's idea, the window is moved to where it already is, which sets the idea
// at once (a no-op for the window manager). Qt's own events (after a modal window ends, say)
// are mapped with the idea they would check, so only the window system's are read.
class PlaceFromPointer : public QObject
{
public:
    explicit PlaceFromPointer(QWindow *handle)
        : QObject(handle)
    {
        setObjectName(name());
        handle->installEventFilter(this);
    }

    static QString name() { return QStringLiteral("vantorix-place-from-pointer"); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseButtonPress:
            if (event->spontaneous() && event->isSinglePointEvent())
                check(static_cast<QWindow *>(watched), *static_cast<QSinglePointEvent *>(event));
            break;
        default: break;
        }
        return false;
    }

private:
    void check(QWindow *handle, const QSinglePointEvent &event)
    {
        const QPoint actual = (event.globalPosition() - event.position()).toPoint();
        const QPoint known = handle->position();
        // A fractional scale rounds each position on its own.
        if ((actual - known).manhattanLength() <= 2)
            return;
        handle->setPosition(actual);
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
    if (QLayout *pictureLayout = layout()) {
        // uic makes a layout's widgets after the window's other controls: over them.
        for (int i = 0; i < pictureLayout->count(); ++i)
            if (QWidget *picture = pictureLayout->itemAt(i)->widget())
                picture->lower();
        pictureLayout->activate();
    }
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
    // Wayland tells a program nothing of where its windows are.
    if (QWindow *handle = windowHandle(); handle && !compositorPlacesWindows()
        && !handle->findChild<QObject *>(PlaceFromPointer::name(), Qt::FindDirectChildrenOnly))
        new PlaceFromPointer(handle);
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
