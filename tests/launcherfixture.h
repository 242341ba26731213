// SPDX-License-Identifier: MIT
#pragma once

// Include after defining QTEST_QPA_MOUSE_HANDLING where clicks should reach the windows
// through the platform.

#include "core/bindingfile.h"
#include "forms/clicklabel.h"
#include "forms/form.h"
#include "launcher/About.h"
#include "launcher/GetKey.h"
#include "launcher/SetupMain.h"
#include "launcher/SetupSub.h"
#include "launcher/entry.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTest>

#include <memory>

namespace testsupport {

// The launcher as its entry makes it: the main window and the windows it opens, all built
// up front. Destroying the fixture (or assigning an empty one) destroys the launcher.
struct Launcher
{
    // Puts the real error box back when the launcher goes, unless another launcher has set a
    // recorder of its own since. Declared first: it goes last.
    std::shared_ptr<void> errorBoxRecorder;
    std::unique_ptr<TVantorixSetupMain> owner;
    TVantorixSetupMain *main = nullptr;
    TSetupSubForm *setup = nullptr;
    TGetKeyForm *keyCapture = nullptr;
    TAboutForm *about = nullptr;

    // A control of the setup window, by its name in launcher/SetupSub.ui.
    forms::ClickLabel *control(const char *name) const
    {
        return setup->findChild<forms::ClickLabel *>(QString::fromLatin1(name));
    }
    // The setup window's key cell of a slot (1..binding::slotCount).
    forms::ClickLabel *cell(int slot) const
    {
        return control(slotControls[size_t(slot - 1)].cell);
    }
    QString cellText(int slot) const { return cell(slot)->text(); }
    // Clicks at a point of the setup window: whatever control lies there gets the click.
    void clickSetupAt(QPoint windowPos) const
    {
        QTest::mouseClick(setup, Qt::LeftButton, {}, windowPos);
    }
    // On the key letter, at the cell's left.
    void clickCell(int slot) const
    {
        clickSetupAt(cell(slot)->pos() + QPoint(4, cell(slot)->height() / 2));
    }
    // On the words OK and Cancel drawn in the art: the middle of their controls.
    void clickOk() const { clickSetupAt(control("Ok")->geometry().center()); }
    void clickCancel() const { clickSetupAt(control("Cancel")->geometry().center()); }
};

// The launcher with its title set, and the error box replaced by a recorder that appends
// each message to `errors` for as long as the launcher lasts.
inline Launcher createLauncher(QStringList *errors)
{
    static int recorders = 0;
    const int recorder = ++recorders;
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8(launcher::applicationTitle));
    forms::setErrorBox([errors](const QString &message) { errors->append(message); });
    Launcher launcher;
    launcher.errorBoxRecorder = std::shared_ptr<void>(nullptr, [recorder](void *) {
        if (recorder == recorders)
            forms::setErrorBox({});
    });
    launcher.owner = std::make_unique<TVantorixSetupMain>();
    launcher.main = launcher.owner.get();
    launcher.setup = launcher.main->setupForm();
    launcher.keyCapture = launcher.setup->keyForm();
    launcher.about = launcher.main->aboutForm();
    return launcher;
}

// An error box message of core::Messages' for a file and its game folder (native separators);
// a data column of the suites that expect one.
using FolderMessage = QString (*)(const QString &file, const QString &folder);

} // namespace testsupport

Q_DECLARE_METATYPE(testsupport::FolderMessage)
