// SPDX-License-Identifier: MIT
#pragma once

// The error box's messages for the game's files: reading and saving the binding file, finding
// a game file, starting a batch file. Each message is one whole text, written once, in
// core/messages.cpp, and translated in the context "core::Messages"; what changes from case
// to case comes in as arguments. The first line says what failed: the file that could not be
// opened or saved (its name as it is in the game folder), or that the game did not start; the
// lines after it say why and what the player can do, naming the button to click and the
// window it is in.
//
// Arguments are never translated: file and folder names, the system's own words for an
// error, the name of a Wine program, the lines Wine printed. Tests build the message they
// expect by calling the same function with the same arguments.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace core {

class Messages
{
    Q_DECLARE_TR_FUNCTIONS(core::Messages)

public:
    Messages() = delete;

    // Reading the binding file `file` in the game folder `folder` (native separators).
    static QString readFolderInPlace(const QString &file, const QString &folder);
    // `folder` holds the game's batch files, but not the binding file.
    static QString readMissingInGameFolder(const QString &file, const QString &folder);
    // `folder` holds none of the game's files: the launcher runs somewhere else.
    static QString readMissing(const QString &file, const QString &folder);
    static QString readNoPermission(const QString &file);
    // Another program holds the file open and lets nobody read it.
    static QString readHeld(const QString &file);
    // `systemWords`: the system's own words for the error, without a closing full stop.
    static QString readFailed(const QString &file, const QString &systemWords);

    // Saving the binding file; each but the first says that the file has not been changed.
    static QString saveFolderInPlace(const QString &file, const QString &folder);
    static QString saveDiskFull(const QString &file);
    static QString saveFileAndFolderReadOnly(const QString &file, const QString &folder);
    static QString saveFileReadOnly(const QString &file);
    static QString saveFolderReadOnly(const QString &file, const QString &folder);
    // The system refuses the save for good (Windows' access rights in `folder`).
    static QString saveRefused(const QString &file, const QString &folder);
    // Another program holds the file open and does not let it be replaced; `programs`: the
    // names Windows gives for them, none when it cannot tell.
    static QString saveHeld(const QString &file, const QStringList &programs);
    static QString saveFailed(const QString &file, const QString &systemWords);

    // The game folder `folder` holds no file named `file` but two or more, `names` (in the
    // order they are to be shown), whose names differ from it in letter case alone.
    static QString sameFileNames(const QString &file, const QString &folder,
                                 const QStringList &names);

    // Starting the batch file `file` of the game folder `folder`.
    static QString batchFolderInPlace(const QString &file, const QString &folder);
    static QString batchMissing(const QString &file, const QString &folder);
    // ShellExecute's result `code` (32 or less).
    static QString shellRefused(const QString &file, qint64 code);
    static QString noWine(const QString &file);
    // `wine`: the WINE environment variable's value.
    static QString wineVariableNamesNothing(const QString &file, const QString &wine);
    static QString wineVariableNamesNoProgram(const QString &file, const QString &wine);
    // `program`: the Wine program's path.
    static QString wineNotStarted(const QString &file, const QString &program,
                                  const QString &systemWords);
    // Wine was started, but the system would not say how it went.
    static QString wineNotWatched(const QString &file, const QString &systemWords);

    // How Wine ended within the grace time, with a failure: its exit status, or the signal
    // that ended it and the system's name for that signal.
    struct WineEnd
    {
        int exitStatus = 0;
        int signal = 0; // 0: Wine exited by itself
        QString signalName;
    };
    // Wine ended at once. `lastLines`: the last lines of its output (none: it printed
    // nothing); `log`: the file that holds all of its output.
    static QString wineEnded(const QString &file, const WineEnd &end, const QStringList &lastLines,
                             const QString &log);
    // The same when its output could not be kept in `log`, for the reason `logError`.
    static QString wineEndedLogLost(const QString &file, const WineEnd &end, const QString &log,
                                    const QString &logError);
};

} // namespace core
