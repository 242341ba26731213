#pragma once

#include "forms/application.h"
#include "launcher/entry.h"

#include <QStringList>

namespace testsupport {

// The whole launcher as its entry creates it, with the error box replaced by a recorder
// that appends each message to `errors`.
inline forms::Application *createLauncher(QStringList *errors)
{
    auto *app = new forms::Application;
    app->setTitle(QString::fromUtf8(launcher::applicationTitle));
    app->setErrorSink([errors](const QString &message) { errors->append(message); });
    launcher::createForms(*app);
    return app;
}

} // namespace testsupport
