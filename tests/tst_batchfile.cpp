// SPDX-License-Identifier: MIT
#include "core/batchfile.h"
#include "core/messages.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using core::Messages;

// Each test runs in a game folder of its own, with WINE, PATH and the state folder set per
// case. What the launcher starts is started for real: stand-ins for Wine are shell scripts
// that write down how they were started, and the launcher's own child.
class TestBatchFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startRunsTheBatchFileThroughWine_data();
    void startRunsTheBatchFileThroughWine();
    void startFindsTheBatchFileInAnyCase_data();
    void startFindsTheBatchFileInAnyCase();
    void wineLogPath_data();
    void wineLogPath();
    void realStartIsDetachedInTheGameFolderWithTheEnvironment();
    void realStartThatFailsIsReported();
    void wineEndingWithinTheGraceTime_data();
    void wineEndingWithinTheGraceTime();
    void logIsReplacedAtEachStart();
    void logThatCannotBeMade();
    void watchEndsWithItsContext();
    void parentThatIgnoresChildren();
    void childReapedElsewhereIsReported();

private:
    struct Outcome
    {
        core::Result result;
        qint64 ms = 0; // from the start to the outcome
    };

    QString path(const QString &relative) const { return m_root + QLatin1Char('/') + relative; }
    QString logPath() const { return path(QStringLiteral("state/vantorix-frontend/wine.log")); }
    void write(const QString &relative, const QByteArray &bytes, bool executable) const;
    void setWine(const QString &value) const;
    // A stand-in for Wine at `relative` with the given shell commands. It notes its process
    // id, so that the test ends it, then writes down its path, its arguments, its folder and
    // where its output goes into "record" in the game folder.
    void writeWine(const QString &relative, const QByteArray &commands, bool executable = true) const;
    // The record of the stand-in that ran last: one entry a line.
    QStringList record() const;
    // writeWine() made the WINE of the test, beside a batch file to run.
    void fakeWine(const QByteArray &commands) const;
    // Starts the batch file for real and waits for the outcome.
    std::optional<Outcome> startAndWait(const QString &name) const;

    QTemporaryDir *m_dir = nullptr;
    QString m_root;
    QString m_oldDir;
    QHash<QByteArray, std::optional<QByteArray>> m_oldEnv;
};

void TestBatchFile::init()
{
#ifdef Q_OS_WIN
    QSKIP("On Windows the shell opens batch files");
#endif
    for (const char *name : {"WINE", "PATH", "VANTORIX_PROBE", "XDG_STATE_HOME", "HOME"})
        m_oldEnv.insert(name,
                        qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                        : std::nullopt);
    m_dir = new QTemporaryDir;
    m_root = QDir(m_dir->path()).canonicalPath();
    m_oldDir = QDir::currentPath();
    QDir::setCurrent(m_root);
    // No Wine of the machine's is ever in reach, even if WINE were not heeded, and Wine's log
    // stays in the test's folder.
    qputenv("PATH", path(QStringLiteral("no-such-bin")).toLocal8Bit());
    qputenv("XDG_STATE_HOME", path(QStringLiteral("state")).toLocal8Bit());
}

void TestBatchFile::cleanup()
{
    // Stand-ins still running are ended with the test, each with its session.
    QFile children(path(QStringLiteral("children")));
    if (children.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : children.readAll().split('\n')) {
            if (const pid_t pid = pid_t(line.toInt()); pid > 0) {
                ::kill(-pid, SIGKILL);
                ::kill(pid, SIGKILL);
            }
        }
    }
    ::signal(SIGCHLD, SIG_DFL);
    for (auto it = m_oldEnv.cbegin(); it != m_oldEnv.cend(); ++it) {
        if (it.value())
            qputenv(it.key().constData(), *it.value());
        else
            qunsetenv(it.key().constData());
    }
    m_oldEnv.clear();
    QDir::setCurrent(m_oldDir);
    delete m_dir;
}

void TestBatchFile::write(const QString &relative, const QByteArray &bytes, bool executable) const
{
    QDir().mkpath(QFileInfo(path(relative)).path());
    QFile f(path(relative));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    if (executable)
        QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeGroup
                                 | QFile::ExeOther));
}

// "<unset>" unsets WINE; "$DIR" stands for the game folder.
void TestBatchFile::setWine(const QString &value) const
{
    if (value == QLatin1String("<unset>"))
        qunsetenv("WINE");
    else
        qputenv("WINE", QString(value).replace(QLatin1String("$DIR"), m_root).toLocal8Bit());
}

void TestBatchFile::writeWine(const QString &relative, const QByteArray &commands,
                              bool executable) const
{
    // The test's PATH leads nowhere: the stand-in finds its tools where the system has them.
    const QByteArray root = QFile::encodeName(m_root);
    write(relative,
          "#!/bin/sh\nPATH=/usr/bin:/bin\necho $$ >> '" + root + "/children'\n"
          "out=$(readlink /proc/$$/fd/1)\n"
          "{ printf '%s\\n' \"$0\" \"$@\"; pwd -P; echo \"$out\"; } > '" + root
                  + "/record'\n" + commands + "\n",
          executable);
}

QStringList TestBatchFile::record() const
{
    QFile file(path(QStringLiteral("record")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestBatchFile::fakeWine(const QByteArray &commands) const
{
    writeWine(QStringLiteral("fake/wine"), commands);
    write(QStringLiteral("3dfxrun.bat"), "@echo off\r\n", false);
    qputenv("WINE", path(QStringLiteral("fake/wine")).toLocal8Bit());
}

std::optional<TestBatchFile::Outcome> TestBatchFile::startAndWait(const QString &name) const
{
    std::optional<Outcome> outcome;
    QElapsedTimer timer;
    timer.start();
    QObject context;
    core::BatchFile::start(name, &context, [&](const core::Result &result) {
        outcome = Outcome {result, timer.elapsed()};
    });
    if (!QTest::qWaitFor([&] { return outcome.has_value(); }, core::BatchFile::graceTimeMs + 5000))
        return std::nullopt;
    return outcome;
}

void TestBatchFile::startRunsTheBatchFileThroughWine_data()
{
    QTest::addColumn<QString>("batch");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("wineOnPath");
    QTest::addColumn<QString>("wine");
    QTest::addColumn<QString>("program"); // empty: nothing may be started
    QTest::addColumn<QString>("message"); // of the error, $DIR for the game folder; empty: success

    const QString bat = QStringLiteral("3dfxrun.bat");
    const QString unset = QStringLiteral("<unset>");
    const QString dir = QStringLiteral("$DIR");
    const QString pathWine = QStringLiteral("$DIR/bin/wine");
    const QString ok;
    QTest::newRow("wine on PATH") << bat << true << true << unset << pathWine << ok;
    QTest::newRow("the other batch file")
            << "decafrun.bat" << true << true << unset << pathWine << ok;
    QTest::newRow("WINE empty: wine on PATH")
            << bat << true << true << "" << pathWine << ok;
    QTest::newRow("WINE names a script")
            << bat << true << true << "$DIR/other/my-wine" << "$DIR/other/my-wine" << ok;
    QTest::newRow("WINE relative to the game folder")
            << bat << true << false << "other/my-wine" << "$DIR/other/my-wine" << ok;
    QTest::newRow("WINE a name on PATH")
            << bat << true << false << "wine-custom" << "$DIR/bin/wine-custom" << ok;

    QTest::newRow("batch file missing") << bat << false << true << unset << ""
                                        << Messages::batchMissing(bat, dir);
    QTest::newRow("batch file is a folder")
            << "folder.bat" << true << true << unset << ""
            << Messages::batchFolderInPlace(QStringLiteral("folder.bat"), dir);
    QTest::newRow("batch file missing and no Wine")
            << bat << false << false << unset << "" << Messages::batchMissing(bat, dir);
    QTest::newRow("no Wine") << bat << true << false << unset << ""
                             << Messages::noWine(bat);
    QTest::newRow("WINE empty, no wine on PATH")
            << bat << true << false << "" << "" << Messages::noWine(bat);
    QTest::newRow("WINE not there")
            << bat << true << true << "$DIR/nowhere/wine" << ""
            << Messages::wineVariableNamesNothing(bat, QStringLiteral("$DIR/nowhere/wine"));
    QTest::newRow("WINE a name not on PATH")
            << bat << true << true << "wine-nowhere" << ""
            << Messages::wineVariableNamesNothing(bat, QStringLiteral("wine-nowhere"));
    QTest::newRow("WINE not executable")
            << bat << true << true << "$DIR/plain-wine" << ""
            << Messages::wineVariableNamesNoProgram(bat, QStringLiteral("$DIR/plain-wine"));
    QTest::newRow("WINE a folder")
            << bat << true << true << "$DIR/bin" << ""
            << Messages::wineVariableNamesNoProgram(bat, QStringLiteral("$DIR/bin"));
}

void TestBatchFile::startRunsTheBatchFileThroughWine()
{
    QFETCH(QString, batch);
    QFETCH(bool, present);
    QFETCH(bool, wineOnPath);
    QFETCH(QString, wine);
    QFETCH(QString, program);
    QFETCH(QString, message);

    if (wineOnPath)
        writeWine(QStringLiteral("bin/wine"), "exit 0");
    writeWine(QStringLiteral("bin/wine-custom"), "exit 0");
    writeWine(QStringLiteral("other/my-wine"), "exit 0");
    writeWine(QStringLiteral("plain-wine"), "exit 0", false);
    if (batch == QLatin1String("folder.bat"))
        QVERIFY(QDir().mkdir(batch));
    else if (present)
        write(batch, "@echo off\r\n", false);
    qputenv("PATH", path(QStringLiteral("bin")).toLocal8Bit());
    setWine(wine);

    const std::optional<Outcome> outcome = startAndWait(batch);
    QVERIFY(outcome);
    if (program.isEmpty())
        QCOMPARE(record(), QStringList());
    else
        QCOMPARE(record(),
                 (QStringList {QString(program).replace(QLatin1String("$DIR"), m_root), "cmd",
                               "/c", batch, m_root, logPath()}));
    QCOMPARE(outcome->result.error, QString(message).replace(QLatin1String("$DIR"), m_root));
}

void TestBatchFile::startFindsTheBatchFileInAnyCase_data()
{
    QTest::addColumn<QStringList>("entries"); // in the game folder; "NAME/" is a folder
    QTest::addColumn<QString>("run"); // the name Wine is given; empty: nothing may be started
    QTest::addColumn<QString>("message"); // of the error, $DIR for the game folder; empty: success

    const QString none;
    const QString dir = QStringLiteral("$DIR");
    const QString bat = QStringLiteral("3dfxrun.bat");
    QTest::newRow("capitals, from the CD")
            << QStringList {"3DFXRUN.BAT", "DECAFRUN.BAT"} << "3DFXRUN.BAT" << none;
    QTest::newRow("mixed case, from a Windows disk")
            << QStringList {"3DfxRun.bat"} << "3DfxRun.bat" << none;
    QTest::newRow("the name itself first")
            << QStringList {"3DFXRUN.BAT", "3dfxrun.bat"} << "3dfxrun.bat" << none;
    QTest::newRow("two, none the name itself")
            << QStringList {"3DfxRun.bat", "3DFXRUN.BAT"} << none
            << Messages::sameFileNames(bat, dir, {"3DFXRUN.BAT", "3DfxRun.bat"});
    QTest::newRow("a folder in capitals")
            << QStringList {"3DFXRUN.BAT/"} << none
            << Messages::batchFolderInPlace(QStringLiteral("3DFXRUN.BAT"), dir);
    QTest::newRow("in no case") << QStringList {"3dfxrun.bak", "decafrun.bat"} << none
                                << Messages::batchMissing(bat, dir);
}

void TestBatchFile::startFindsTheBatchFileInAnyCase()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, run);
    QFETCH(QString, message);

    for (const QString &entry : entries) {
        if (entry.endsWith(QLatin1Char('/')))
            QVERIFY(QDir().mkdir(entry.chopped(1)));
        else
            write(entry, "@echo off\r\n", false);
    }
    writeWine(QStringLiteral("bin/wine"), "exit 0");
    qputenv("PATH", path(QStringLiteral("bin")).toLocal8Bit());
    const std::optional<Outcome> outcome = startAndWait(QStringLiteral("3dfxrun.bat"));
    QVERIFY(outcome);

    const QStringList asked = record();
    QCOMPARE(asked.isEmpty() ? QString() : asked.mid(1, 3).join(QLatin1Char(' ')),
             run.isEmpty() ? QString() : "cmd /c " + run);
    QCOMPARE(outcome->result.error, QString(message).replace(QLatin1String("$DIR"), m_root));
}

void TestBatchFile::wineLogPath_data()
{
    QTest::addColumn<QString>("state"); // XDG_STATE_HOME; "<unset>" unsets it
    QTest::addColumn<QString>("expected");
    QTest::newRow("XDG_STATE_HOME") << "/srv/state/"
                                    << "/srv/state/vantorix-frontend/wine.log";
    QTest::newRow("unset") << "<unset>"
                           << "/home/player/.local/state/vantorix-frontend/wine.log";
    QTest::newRow("empty") << ""
                           << "/home/player/.local/state/vantorix-frontend/wine.log";
    QTest::newRow("relative: ignored") << "state"
                                       << "/home/player/.local/state/vantorix-frontend/wine.log";
}

void TestBatchFile::wineLogPath()
{
    QFETCH(QString, state);
    QFETCH(QString, expected);
    qputenv("HOME", "/home/player");
    if (state == QLatin1String("<unset>"))
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", state.toLocal8Bit());
    QCOMPARE(core::BatchFile::wineLogPath(), expected);
}

void TestBatchFile::realStartIsDetachedInTheGameFolderWithTheEnvironment()
{
    // A stand-in for Wine that writes down its arguments, its folder, a variable of the
    // caller's environment, its session and its input, then replaces its record in one step;
    // what it prints goes to the log.
    write(QStringLiteral("fake/wine"),
          "#!/bin/sh\n"
          "PATH=/usr/bin:/bin\n"
          "{ printf '%s\\n' \"$@\"; pwd -P; printf '%s\\n' \"$VANTORIX_PROBE\";\n"
          "  [ \"$(cut -d' ' -f6 /proc/$$/stat)\" = $$ ] && echo 'own session';\n"
          "  readlink /proc/$$/fd/0; } > \"$0.part\"\n"
          "/bin/mv \"$0.part\" \"$0.record\"\n"
          "echo 'to the output'\n"
          "echo 'to the error output' >&2\n",
          true);
    write(QStringLiteral("run me.bat"), "@echo off\r\n", false);
    qputenv("WINE", path(QStringLiteral("fake/wine")).toLocal8Bit());
    qputenv("VANTORIX_PROBE", "prefix and all");
    const std::optional<Outcome> outcome = startAndWait(QStringLiteral("run me.bat"));
    QVERIFY(outcome);
    QVERIFY2(outcome->result.ok(), qPrintable(outcome->result.error));
    // It ended well at once: no need to wait for the grace time.
    QVERIFY2(outcome->ms < core::BatchFile::graceTimeMs / 2,
             qPrintable(QString::number(outcome->ms)));

    QFile record(path(QStringLiteral("fake/wine.record")));
    QVERIFY(record.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLocal8Bit(record.readAll()).split(QLatin1Char('\n')),
             (QStringList {"cmd", "/c", "run me.bat", m_root, "prefix and all", "own session",
                           "/dev/null", ""}));
    QFile log(logPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), QByteArray("to the output\nto the error output\n"));
}

void TestBatchFile::realStartThatFailsIsReported()
{
    // Executable, but its interpreter is not there: the system refuses to run it.
    write(QStringLiteral("broken-wine"), "#!/nowhere/interpreter\n", true);
    write(QStringLiteral("3dfxrun.bat"), "@echo off\r\n", false);
    qputenv("WINE", path(QStringLiteral("broken-wine")).toLocal8Bit());
    const std::optional<Outcome> outcome = startAndWait(QStringLiteral("3dfxrun.bat"));
    QVERIFY(outcome);
    QCOMPARE(outcome->result.error,
             Messages::wineNotStarted(QStringLiteral("3dfxrun.bat"),
                                      path(QStringLiteral("broken-wine")), qt_error_string(ENOENT)));
}

void TestBatchFile::wineEndingWithinTheGraceTime_data()
{
    QTest::addColumn<QByteArray>("commands"); // the stand-in for Wine
    // The error, $LOG for Wine's log: that the game did not start, how Wine ended, the last
    // lines it printed and where all of it is; empty: started.
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("waitsForTheGraceTime");

    const QString bat = QStringLiteral("3dfxrun.bat");
    const QString log = QStringLiteral("$LOG");
    QTest::newRow("fails at once, printing")
            << QByteArray("echo 'wine: starting'\n"
                          "for i in 1 2 3 4 5 6 7 8 9; do echo \"err: line $i\" >&2; done\n"
                          "exit 3")
            << Messages::wineEnded(bat, {3, 0, {}},
                                   {"err: line 4", "err: line 5", "err: line 6", "err: line 7",
                                    "err: line 8", "err: line 9"},
                                   log)
            << false;
    QTest::newRow("fails at once, silently")
            << QByteArray("exit 1") << Messages::wineEnded(bat, {1, 0, {}}, {}, log) << false;
    QTest::newRow("ended by a signal")
            << QByteArray("echo 'about to crash' >&2\nkill -SEGV $$")
            << Messages::wineEnded(bat, {0, SIGSEGV, QString::fromLocal8Bit(strsignal(SIGSEGV))},
                                   {"about to crash"}, log)
            << false;
    QTest::newRow("ends well at once") << QByteArray("echo fine >&2\nexit 0") << QString() << false;
    // A failure after the grace time is the game's own business: the launcher has gone.
    QTest::newRow("still running after the grace time")
            << QByteArray("sleep 6\nexit 1") << QString() << true;
}

void TestBatchFile::wineEndingWithinTheGraceTime()
{
    QFETCH(QByteArray, commands);
    QFETCH(QString, message);
    QFETCH(bool, waitsForTheGraceTime);

    fakeWine(commands);
    const std::optional<Outcome> outcome = startAndWait(QStringLiteral("3dfxrun.bat"));
    QVERIFY(outcome);
    const qint64 grace = core::BatchFile::graceTimeMs;
    if (waitsForTheGraceTime)
        QVERIFY2(outcome->ms >= grace && outcome->ms < grace + 1000,
                 qPrintable(QString::number(outcome->ms)));
    else
        QVERIFY2(outcome->ms < grace / 2, qPrintable(QString::number(outcome->ms)));

    QCOMPARE(outcome->result.error, QString(message).replace(QLatin1String("$LOG"), logPath()));
}

void TestBatchFile::logIsReplacedAtEachStart()
{
    fakeWine("echo \"output of the $VANTORIX_PROBE start\" >&2\nexit 1");
    QFile log(logPath());
    for (const char *start : {"first", "second"}) {
        qputenv("VANTORIX_PROBE", start);
        const std::optional<Outcome> outcome = startAndWait(QStringLiteral("3dfxrun.bat"));
        QVERIFY(outcome);
        const QByteArray line = QByteArray("output of the ") + start + " start";
        QVERIFY2(outcome->result.error.contains(QString::fromLatin1(line)),
                 qPrintable(outcome->result.error));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll(), line + '\n');
        log.close();
    }
}

void TestBatchFile::logThatCannotBeMade()
{
    // The state folder is a file: no log. The game still starts; a failure says where the
    // log could not be kept.
    write(QStringLiteral("state"), "not a folder", false);
    for (const bool fails : {false, true}) {
        fakeWine(fails ? "echo 'lost line' >&2\nexit 1" : "echo 'lost line' >&2\nexit 0");
        const std::optional<Outcome> outcome = startAndWait(QStringLiteral("3dfxrun.bat"));
        QVERIFY(outcome);
        QCOMPARE(outcome->result.ok(), !fails);
        if (!fails)
            continue;
        // Nothing of what Wine printed: it was not kept.
        QCOMPARE(outcome->result.error,
                 Messages::wineEndedLogLost(QStringLiteral("3dfxrun.bat"), {1, 0, {}}, logPath(),
                                            qt_error_string(ENOTDIR)));
    }
}

void TestBatchFile::watchEndsWithItsContext()
{
    // The window that asked is gone before Wine ends: nothing is reported to it.
    fakeWine("sleep 0.5\nexit 1");
    int reported = 0;
    auto context = std::make_unique<QObject>();
    core::BatchFile::start(QStringLiteral("3dfxrun.bat"), context.get(),
                            [&](const core::Result &) { ++reported; });
    QTest::qWait(100);
    context.reset();
    QTest::qWait(1000);
    QCOMPARE(reported, 0);
}

void TestBatchFile::parentThatIgnoresChildren()
{
    // Started by a parent that ignores SIGCHLD, which the system would reap Wine for: a Wine
    // that fails at once is still reported, and one that runs on still counts as started.
    ::signal(SIGCHLD, SIG_IGN);
    fakeWine("echo 'wine: broken prefix' >&2\nexit 1");
    std::optional<Outcome> outcome = startAndWait(QStringLiteral("3dfxrun.bat"));
    QVERIFY(outcome);
    QCOMPARE(outcome->result.error,
             Messages::wineEnded(QStringLiteral("3dfxrun.bat"), {1, 0, {}},
                                 {"wine: broken prefix"}, logPath()));

    ::signal(SIGCHLD, SIG_IGN);
    fakeWine("exit 0");
    outcome = startAndWait(QStringLiteral("3dfxrun.bat"));
    QVERIFY(outcome);
    QVERIFY2(outcome->result.ok(), qPrintable(outcome->result.error));
}

namespace {
void reapEveryChild(int)
{
    const int saved = errno;
    while (::waitpid(-1, nullptr, WNOHANG) > 0) { }
    errno = saved;
}
} // namespace

void TestBatchFile::childReapedElsewhereIsReported()
{
    // Another part of the program reaps every child that ends, Wine too: how Wine ended is
    // not known, and the player is told so rather than that the game started.
    struct sigaction reaper {};
    reaper.sa_handler = reapEveryChild;
    sigemptyset(&reaper.sa_mask);
    QCOMPARE(::sigaction(SIGCHLD, &reaper, nullptr), 0);
    fakeWine("exit 1");
    const std::optional<Outcome> outcome = startAndWait(QStringLiteral("3dfxrun.bat"));
    QVERIFY(outcome);
    QCOMPARE(outcome->result.error,
             Messages::wineNotWatched(QStringLiteral("3dfxrun.bat"), qt_error_string(ECHILD)));
}

QTEST_GUILESS_MAIN(TestBatchFile)
#include "tst_batchfile.moc"
