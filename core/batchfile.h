// SPDX-License-Identifier: MIT
#pragma once

#include "core/result.h"

#include <QString>
#include <functional>

class QObject;

namespace core {

// Runs the game's batch files. On Windows the shell opens the file with its default action;
// everywhere else Wine's command interpreter runs it: the program named by the WINE
// environment variable when it is set and not empty, else `wine` on PATH, as
// `<wine> cmd /c <name>` in the current directory with this program's environment, in a
// session of its own with its input from the null device, so that the game outlives the
// caller. Wine's output and error output go to wineLogPath(). A Wine that cannot run the game
// (a broken prefix, a missing part of Wine) ends at once with a failure status: Wine is
// watched for graceTimeMs, and only then, or once it has ended well, is the game counted as
// started. Whoever started this program, its children are its own to watch: a SIGCHLD that
// the parent ignored (which lets the system reap them unseen) is set back to the default
// before Wine starts.
class BatchFile
{
public:
    BatchFile() = delete;

    // How long a start watches Wine before the game counts as started.
    static constexpr int graceTimeMs = 3000;

    using Done = std::function<void(const Result &result)>;

    // Starts the batch file `batchFile` of the current directory, found there as Windows
    // finds it (findGameFile: 3DFXRUN.BAT does for 3dfxrun.bat, and is what Wine is given), and
    // calls `done` once it is known whether the game got going: at once (before start()
    // returns) when it cannot be started or on Windows; otherwise when Wine ends within
    // graceTimeMs, or after it while Wine still runs. A failure carries the message for the
    // error box, one of core::Messages' for batch files and for Wine, which names the file as
    // found (for a Wine that ended with a failure status: that the game did not start, the
    // last lines of Wine's output and where the log is). `done` is not called once `context`
    // has been destroyed.
    static void start(const QString &batchFile, QObject *context, Done done);

#ifndef Q_OS_WIN
    // The file that takes Wine's output, replaced at each start: wine.log in the folder
    // vantorix-frontend of ${XDG_STATE_HOME:-~/.local/state}.
    static QString wineLogPath();
#endif
};

} // namespace core
