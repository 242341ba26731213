#pragma once

#include <QCursor>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QApplication;

namespace forms {

class Form;

// The application object: title, the program's windows in creation order (the first is
// the main form), the table of cursors and the error box. One per program.
class Application
{
public:
    using ErrorSink = std::function<void(const QString &message)>;

    Application();
    ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    static Application *instance();

    void setTitle(const QString &title);
    QString title() const { return m_title; }

    // Creates a form of type T, stores it in *ref and keeps it until the application ends.
    // The first form created becomes the main form.
    template<typename T> T *createForm(T *&ref)
    {
        auto *form = new T;
        adopt(form);
        ref = form;
        return form;
    }

    const QList<Form *> &forms() const { return m_forms; }
    Form *mainForm() const { return m_forms.isEmpty() ? nullptr : m_forms.first(); }

    // Shows the main form and runs the event loop until the main form closes.
    int run();
    // Ends the event loop started by run(); called when the main form closes.
    void terminate();
    bool isRunning() const { return m_running; }

    void setCursor(int index, const QCursor &cursor);
    QCursor cursor(int index) const;

    // Calls a handler; an exception escaping it is reported in the error box.
    void guard(const std::function<void()> &handler);
    void showError(const QString &message);
    // Tests replace the error box with a recorder; an empty sink restores the box.
    void setErrorSink(ErrorSink sink) { m_errorSink = std::move(sink); }

private:
    void adopt(Form *form);

    static Application *s_instance;
    QString m_title;
    QList<Form *> m_forms;
    QHash<int, QCursor> m_cursors;
    ErrorSink m_errorSink;
    bool m_running = false;
};

// A program's entry: the Qt application, the program's icon (the resources ":/icon32.png"
// and ":/icon256.png"), the title, the forms in their order, then the event loop until the
// main form closes.
int runProgram(int argc, char **argv, const QString &title, void (*createForms)(Application &));

} // namespace forms
