// SPDX-License-Identifier: MIT
#include "forms/batchfile.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
// clang-format off: <shellapi.h> needs the types of <windows.h>
#include <windows.h>
#include <shellapi.h>
// clang-format on
#else
#include <QProcess>
#include <QStandardPaths>
#endif

namespace forms {

namespace {

BatchFile::ProcessStarter &processStarter()
{
    static BatchFile::ProcessStarter instance;
    return instance;
}

#ifndef Q_OS_WIN
bool startDetached(const QString &program, const QStringList &arguments,
                   const QString &workingDirectory)
{
    // QProcess starts a detached program in a session of its own; with its input from the
    // null device nothing ties it to the caller's terminal, and it keeps running when the
    // caller ends. It inherits the caller's environment (WINEPREFIX and the like).
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingDirectory);
    process.setStandardInputFile(QProcess::nullDevice());
    return process.startDetached();
}
#endif

} // namespace

void BatchFile::setProcessStarter(ProcessStarter starter)
{
    processStarter() = std::move(starter);
}

Result BatchFile::start(const QString &name)
{
    const QString cannotOpen = tr("Cannot open file %1").arg(name);
    const auto failure = [&](const QString &reason) {
        return Result::failure(cannotOpen + QLatin1Char('\n') + reason);
    };

    const QFileInfo file(QDir::current(), name);
    if (!file.isFile())
        return failure(tr("It is not in the game folder %1.")
                               .arg(QDir::toNativeSeparators(QDir::currentPath())));

#ifdef Q_OS_WIN
    // No owner, the file type's default verb, no parameters, no working directory.
    const QByteArray nativeName = QDir::toNativeSeparators(name).toLocal8Bit();
    const auto code = reinterpret_cast<INT_PTR>(ShellExecuteA(
            nullptr, nullptr, nativeName.constData(), nullptr, nullptr, SW_SHOWNORMAL));
    if (code <= 32)
        return failure(tr("Windows could not open it (error %1).").arg(code));
    return {};
#else
    // A batch file is a Windows program: Wine's command interpreter runs it. WINE is the
    // player's choice of Wine; an empty one counts as not set.
    const QString chosen = qEnvironmentVariable("WINE");
    QString program;
    if (chosen.isEmpty()) {
        program = QStandardPaths::findExecutable(QStringLiteral("wine"));
        if (program.isEmpty())
            return failure(tr("Windows batch files need Wine to run. Install Wine, or set the "
                              "WINE environment variable to the Wine program to use."));
    } else {
        // A name with a slash is a path (relative ones from the current directory), a bare
        // name is looked up on PATH, as a shell would.
        const QString path = chosen.contains(QLatin1Char('/'))
                ? QFileInfo(QDir::current(), chosen).absoluteFilePath()
                : QStandardPaths::findExecutable(chosen);
        const QFileInfo wine(path);
        const QString whatToDo
                = tr("Set WINE to the Wine program, or unset it to use wine from PATH.");
        if (path.isEmpty() || !wine.exists())
            return failure(tr("The WINE environment variable names %1, which is not there. %2")
                                   .arg(chosen, whatToDo));
        if (!wine.isFile() || !wine.isExecutable())
            return failure(tr("The WINE environment variable names %1, which is not an "
                              "executable program. %2")
                                   .arg(chosen, whatToDo));
        program = wine.absoluteFilePath();
    }

    const QStringList arguments {QStringLiteral("cmd"), QStringLiteral("/c"), name};
    const QString workingDirectory = QDir::currentPath();
    const bool started = processStarter() ? processStarter()(program, arguments, workingDirectory)
                                          : startDetached(program, arguments, workingDirectory);
    if (!started)
        return failure(tr("Wine (%1) could not be started. Check that it is a working Wine "
                          "program; the WINE environment variable chooses another one.")
                               .arg(program));
    return {};
#endif
}

} // namespace forms
