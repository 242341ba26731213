#include "forms/application.h"

#include "forms/form.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QMessageBox>

#include <exception>

namespace forms {

Application *Application::s_instance = nullptr;

Application::Application()
{
    Q_ASSERT(!s_instance);
    s_instance = this;
    // The program ends when its main form closes, not when the last window does.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application()
{
    // Forms are destroyed last first, so a later form never outlives one it points to.
    while (!m_forms.isEmpty())
        delete m_forms.takeLast();
    s_instance = nullptr;
}

Application *Application::instance()
{
    return s_instance;
}

void Application::setTitle(const QString &title)
{
    m_title = title;
    QGuiApplication::setApplicationDisplayName(title);
}

void Application::adopt(Form *form)
{
    m_forms.append(form);
}

int Application::run()
{
    Form *main = mainForm();
    if (!main)
        return 0;
    m_running = true;
    if (!main->isVisible())
        guard([main] { main->show(); });
    // The main form may already have closed while being shown (a handler can close it).
    int code = 0;
    if (m_running)
        code = QApplication::exec();
    m_running = false;
    return code;
}

void Application::terminate()
{
    m_running = false;
    QCoreApplication::exit(0);
}

void Application::setCursor(int index, const QCursor &cursor)
{
    m_cursors.insert(index, cursor);
}

QCursor Application::cursor(int index) const
{
    return m_cursors.value(index, QCursor(Qt::ArrowCursor));
}

void Application::guard(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        showError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showError(QStringLiteral("Unknown error"));
    }
}

void Application::showError(const QString &message)
{
    if (m_errorSink) {
        m_errorSink(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, m_title, message, QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

int runProgram(int argc, char **argv, const QString &title, void (*createForms)(Application &))
{
    QApplication qtApp(argc, argv);
    QIcon icon(QStringLiteral(":/icon32.png"));
    icon.addFile(QStringLiteral(":/icon256.png"));
    QApplication::setWindowIcon(icon);

    Application app;
    app.setTitle(title);
    createForms(app);
    return app.run();
}

} // namespace forms
