// SPDX-License-Identifier: MIT
#pragma once

#include "forms/result.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

namespace forms {

// Runs the game's batch files. On Windows the shell opens the file with its default action;
// everywhere else Wine's command interpreter runs it: the program named by the WINE
// environment variable when it is set and not empty, else `wine` on PATH, as
// `<wine> cmd /c <name>` in the current directory with this program's environment, detached
// so that the game outlives the caller.
class BatchFile
{
    Q_DECLARE_TR_FUNCTIONS(forms::BatchFile)

public:
    BatchFile() = delete;

    // Starts the batch file `name` of the current directory. A failure carries the message
    // for the error box: "Cannot open file <name>", then a line with the reason and what to
    // do about it. Nothing is started then.
    static Result start(const QString &name);

    // Starts `program` with `arguments` in `workingDirectory`, detached; returns whether it
    // started. Tests replace it with a recorder; an empty starter restores the real one. Only
    // the start is replaced: the checks before it (the batch file, finding Wine) still run.
    using ProcessStarter = std::function<bool(const QString &program, const QStringList &arguments,
                                              const QString &workingDirectory)>;
    static void setProcessStarter(ProcessStarter starter);
};

} // namespace forms
