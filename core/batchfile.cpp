// SPDX-License-Identifier: MIT
#include "core/batchfile.h"

#include "core/gamefiles.h"
#include "core/messages.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>

#ifdef Q_OS_WIN
// <shellapi.h> needs the types of <windows.h>, which comes first.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on
#else
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;
#endif

namespace core {

namespace {

#ifndef Q_OS_WIN
// How often the watch looks whether Wine has ended.
constexpr int watchIntervalMs = 50;
// The error box shows at most this many of the last lines of Wine's output, each cut to
// lineLimit characters, from the last tailBytes of the log.
constexpr int tailLines = 6;
constexpr int lineLimit = 200;
constexpr qint64 tailBytes = 4096;

// A file descriptor, closed with its owner.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    { }
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Opens Wine's log anew: the log of an earlier start is removed first (a Wine still running
// from then keeps writing into its own, now nameless, file). Returns -1 with errno set when
// the log cannot be made.
int openWineLog(const QString &path)
{
    // A folder that cannot be made shows as the open's failure.
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray name = QFile::encodeName(path);
    if (::unlink(name.constData()) != 0 && errno != ENOENT)
        return -1;
    // Read too: the error box shows the last lines.
    return ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
}

// The last lines of the log, without blank ones.
QStringList lastLines(int fd)
{
    const off_t size = ::lseek(fd, 0, SEEK_END);
    if (size <= 0)
        return {};
    const off_t from = std::max<off_t>(0, size - tailBytes);
    QByteArray bytes(qsizetype(size - from), '\0');
    const ssize_t got = ::pread(fd, bytes.data(), size_t(bytes.size()), from);
    if (got <= 0)
        return {};
    bytes.truncate(got);
    QStringList lines;
    const QList<QByteArray> raw = bytes.split('\n');
    // A cut at the start of the tail leaves a part of a line: it is not shown.
    for (qsizetype i = from > 0 ? 1 : 0; i < raw.size(); ++i) {
        const QString line = QString::fromLocal8Bit(raw[i]).trimmed();
        if (!line.isEmpty())
            lines.append(line.size() > lineLimit ? line.left(lineLimit) + QChar(0x2026) : line);
    }
    return lines.mid(std::max<qsizetype>(0, lines.size() - tailLines));
}

// Children that the system reaps by itself cannot be watched: waitpid() finds none. A parent
// that ignores SIGCHLD passes that on across exec; the default is set back here.
void ownChildren()
{
    struct sigaction action
    { };
    if (::sigaction(SIGCHLD, nullptr, &action) != 0)
        return;
    const bool ignored = !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_IGN;
    if (!ignored && !(action.sa_flags & SA_NOCLDWAIT))
        return;
    struct sigaction standard
    { };
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(SIGCHLD, &standard, nullptr);
}

// Starts `program` with `arguments` in `workingDirectory` as the game: in a session of its own,
// its input from the null device, its output and error output into the open file `outputFd`
// (the null device when it is -1). Returns the child's process id, or -1 with errno set when
// the system refused.
pid_t startProcess(const QString &program, const QStringList &arguments,
                   const QString &workingDirectory, int outputFd)
{
    // Everything the child needs is made before the start.
    std::vector<QByteArray> strings {QFile::encodeName(program)};
    for (const QString &argument : arguments)
        strings.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &s : strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    const QByteArray directory = QFile::encodeName(workingDirectory);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (outputFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, directory.constData());

    // A session of its own: no terminal's hang-up reaches the game. Signals as a new program
    // expects them, whatever this one blocks or ignores.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    sigset_t signalSet;
    sigemptyset(&signalSet);
    posix_spawnattr_setsigmask(&attributes, &signalSet);
    sigfillset(&signalSet);
    posix_spawnattr_setsigdefault(&attributes, &signalSet);

    pid_t pid = -1;
    const int error = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        errno = error;
        return -1;
    }
    return pid;
}
#endif

} // namespace

#ifndef Q_OS_WIN
QString BatchFile::wineLogPath()
{
    // The XDG base directories: a relative XDG_STATE_HOME is to be ignored.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(state + QStringLiteral("/vantorix-frontend/wine.log"));
}

#endif

void BatchFile::start(const QString &batchFile, QObject *context, Done done)
{
    // The batch file as Windows finds it: 3DFXRUN.BAT in a game folder copied from the CD.
    const GameFile found = findGameFile(QDir::current(), batchFile);
    const QString &name = found.name;
    const QString gameFolder = QDir::toNativeSeparators(QDir::currentPath());
    if (found.isAmbiguous())
        return done(Result::failure(found.ambiguity(QDir::current())));

    const QFileInfo file(QDir::current(), name);
    if (file.isDir())
        return done(Result::failure(Messages::batchFolderInPlace(name, gameFolder)));
    if (!file.isFile())
        return done(Result::failure(Messages::batchMissing(name, gameFolder)));

#ifdef Q_OS_WIN
    Q_UNUSED(context);
    // No owner, the file type's default verb, no parameters, no working directory.
    const QByteArray nativeName = QDir::toNativeSeparators(name).toLocal8Bit();
    const auto code = reinterpret_cast<INT_PTR>(ShellExecuteA(
            nullptr, nullptr, nativeName.constData(), nullptr, nullptr, SW_SHOWNORMAL));
    if (code <= 32)
        return done(Result::failure(Messages::shellRefused(name, qint64(code))));
    return done({});
#else
    // A batch file is a Windows program: Wine's command interpreter runs it. WINE is the
    // player's choice of Wine; an empty one counts as not set.
    const QString chosen = qEnvironmentVariable("WINE");
    QString program;
    if (chosen.isEmpty()) {
        program = QStandardPaths::findExecutable(QStringLiteral("wine"));
        if (program.isEmpty())
            return done(Result::failure(Messages::noWine(name)));
    } else {
        // A name with a slash is a path (relative ones from the current directory), a bare
        // name is looked up on PATH, as a shell would.
        const QString path = chosen.contains(QLatin1Char('/'))
                ? QFileInfo(QDir::current(), chosen).absoluteFilePath()
                : QStandardPaths::findExecutable(chosen);
        const QFileInfo wine(path);
        if (path.isEmpty() || !wine.exists())
            return done(Result::failure(Messages::wineVariableNamesNothing(name, chosen)));
        if (!wine.isFile() || !wine.isExecutable())
            return done(Result::failure(Messages::wineVariableNamesNoProgram(name, chosen)));
        program = wine.absoluteFilePath();
    }

    // Wine's log; when it cannot be made, Wine's output is dropped and the game still starts.
    const QString logPath = wineLogPath();
    const int logFd = openWineLog(logPath);
    const QString logError = logFd < 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QString();
    const auto log = std::make_shared<FileDescriptor>(logFd);

    const QStringList arguments {QStringLiteral("cmd"), QStringLiteral("/c"), name};
    const QString workingDirectory = QDir::currentPath();
    ownChildren();
    const pid_t pid = startProcess(program, arguments, workingDirectory, log->get());
    if (pid <= 0)
        return done(Result::failure(Messages::wineNotStarted(
                name, program, QString::fromLocal8Bit(std::strerror(errno)))));

    // The game counts as started once Wine has run for the grace time, or has ended well
    // within it; a failure status within it means Wine could not run the game.
    auto *watch = new QTimer(context);
    QElapsedTimer running;
    running.start();
    QObject::connect(watch, &QTimer::timeout, watch, [=] {
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        const int waitError = errno;
        if (ended < 0 && waitError == EINTR)
            return; // asked again at the next look
        if (ended == 0 && running.elapsed() < graceTimeMs)
            return;
        watch->stop();
        watch->deleteLater();
        // Still running after the grace time, or ended well: started.
        if (ended == 0 || (ended == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0))
            return done({});
        // Wine can no longer be watched: whether the game got going is not known.
        if (ended < 0)
            return done(Result::failure(Messages::wineNotWatched(
                    name, QString::fromLocal8Bit(std::strerror(waitError)))));

        Messages::WineEnd end;
        if (WIFEXITED(status)) {
            end.exitStatus = WEXITSTATUS(status);
        } else {
            end.signal = WTERMSIG(status);
            end.signalName = QString::fromLocal8Bit(strsignal(end.signal));
        }
        // Where the player finds all that Wine printed.
        const QString logName = QDir::toNativeSeparators(logPath);
        if (!logError.isEmpty())
            return done(Result::failure(Messages::wineEndedLogLost(name, end, logName, logError)));
        done(Result::failure(Messages::wineEnded(name, end, lastLines(log->get()), logName)));
    });
    watch->start(watchIntervalMs);
#endif
}

} // namespace core
