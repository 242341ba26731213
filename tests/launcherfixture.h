// SPDX-License-Identifier: MIT
#pragma once

#include "forms/form.h"
#include "launcher/About.h"
#include "launcher/GetKey.h"
#include "launcher/SetupMain.h"
#include "launcher/SetupSub.h"
#include "launcher/entry.h"

#include <QGuiApplication>
#include <QStringList>

#include <memory>

// The launcher's windows under test, as the suites reach them.
inline TVantorixSetupMain *VantorixSetupMain = nullptr;
inline TSetupSubForm *SetupSubForm = nullptr;
inline TGetKeyForm *GetKeyForm = nullptr;
inline TAboutForm *AboutForm = nullptr;

namespace testsupport {

// The launcher as its entry makes it (title, main window), every window it opens already
// built, and the error box replaced by a recorder that appends each message to `errors`.
inline std::unique_ptr<TVantorixSetupMain> createLauncher(QStringList *errors)
{
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8(launcher::applicationTitle));
    forms::setErrorBox([errors](const QString &message) { errors->append(message); });
    auto main = std::make_unique<TVantorixSetupMain>();
    VantorixSetupMain = main.get();
    SetupSubForm = main->setupForm();
    GetKeyForm = SetupSubForm->keyForm();
    AboutForm = main->aboutForm();
    return main;
}

} // namespace testsupport
