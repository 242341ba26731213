// SPDX-License-Identifier: MIT
#include "core/batchfile.h"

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
#include <unistd.h>

// Each test runs in a game folder of its own, with WINE, PATH and the state folder set per
// case; what the launcher asks to start is recorded through the process starter, or started
// for real: stand-ins for Wine are shell scripts.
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

private:
    struct Start
    {
        QString program;
        QStringList arguments;
        QString workingDirectory;
        QString output; // where the output descriptor leads
    };
    struct Outcome
    {
        core::Result result;
        qint64 ms = 0; // from the start to the outcome
    };

    QString path(const QString &relative) const { return m_root + QLatin1Char('/') + relative; }
    QString logPath() const { return path(QStringLiteral("state/vantorix-frontend/wine.log")); }
    void write(const QString &relative, const QByteArray &bytes, bool executable) const;
    void setWine(const QString &value) const;
    // A stand-in for Wine with the given shell commands, made the WINE of the test, beside a
    // batch file to run.
    void fakeWine(const QByteArray &commands) const;
    // Starts the batch file for real and waits for the outcome.
    std::optional<Outcome> startAndWait(const QString &name) const;

    QTemporaryDir *m_dir = nullptr;
    QString m_root;
    QString m_oldDir;
    QHash<QByteArray, std::optional<QByteArray>> m_oldEnv;
    // Stand-ins still running at the end of a test are ended with it.
    QList<qint64> m_children;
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
    core::BatchFile::setProcessStarter({});
    for (const qint64 pid : std::exchange(m_children, {}))
        ::kill(pid_t(pid), SIGKILL);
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

void TestBatchFile::fakeWine(const QByteArray &commands) const
{
    // The test's PATH leads nowhere: the stand-in finds its tools where the system has them.
    write(QStringLiteral("fake/wine"), "#!/bin/sh\nPATH=/usr/bin:/bin\n" + commands + "\n", true);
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
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("program"); // empty: nothing may be started
    QTest::addColumn<QStringList>("reason"); // texts of the error's second line; empty: success

    const QString bat = QStringLiteral("3dfxrun.bat");
    const QString unset = QStringLiteral("<unset>");
    const QString pathWine = QStringLiteral("$DIR/bin/wine");
    const QStringList ok;
    QTest::newRow("wine on PATH") << bat << true << true << unset << true << pathWine << ok;
    QTest::newRow("the other batch file")
            << "decafrun.bat" << true << true << unset << true << pathWine << ok;
    QTest::newRow("WINE empty: wine on PATH")
            << bat << true << true << "" << true << pathWine << ok;
    QTest::newRow("WINE names a script")
            << bat << true << true << "$DIR/other/my-wine" << true << "$DIR/other/my-wine" << ok;
    QTest::newRow("WINE relative to the game folder")
            << bat << true << false << "other/my-wine" << true << "$DIR/other/my-wine" << ok;
    QTest::newRow("WINE a name on PATH")
            << bat << true << false << "wine-custom" << true << "$DIR/bin/wine-custom" << ok;

    QTest::newRow("batch file missing") << bat << false << true << unset << true << ""
                                        << QStringList {"It is not in the game folder $DIR."};
    QTest::newRow("batch file is a folder")
            << "folder.bat" << true << true << unset << true << ""
            << QStringList {"a folder of that name in the game folder $DIR", "other graphics mode"};
    QTest::newRow("batch file missing and no Wine")
            << bat << false << false << unset << true << ""
            << QStringList {"It is not in the game folder $DIR."};
    QTest::newRow("no Wine") << bat << true << false << unset << true << ""
                             << QStringList {"need Wine", "WINE environment variable"};
    QTest::newRow("WINE empty, no wine on PATH")
            << bat << true << false << "" << true << ""
            << QStringList {"need Wine", "WINE environment variable"};
    QTest::newRow("WINE not there") << bat << true << true << "$DIR/nowhere/wine" << true << ""
                                    << QStringList {"WINE", "$DIR/nowhere/wine", "not there"};
    QTest::newRow("WINE a name not on PATH") << bat << true << true << "wine-nowhere" << true << ""
                                             << QStringList {"WINE", "wine-nowhere", "not there"};
    QTest::newRow("WINE not executable")
            << bat << true << true << "$DIR/plain-wine" << true << ""
            << QStringList {"WINE", "$DIR/plain-wine", "not an executable"};
    QTest::newRow("WINE a folder") << bat << true << true << "$DIR/bin" << true << ""
                                   << QStringList {"WINE", "$DIR/bin", "not an executable"};
    QTest::newRow("Wine does not start")
            << bat << true << true << unset << false << pathWine
            << QStringList {"$DIR/bin/wine", "could not be started", qt_error_string(ENOEXEC)};
}

void TestBatchFile::startRunsTheBatchFileThroughWine()
{
    QFETCH(QString, batch);
    QFETCH(bool, present);
    QFETCH(bool, wineOnPath);
    QFETCH(QString, wine);
    QFETCH(bool, starts);
    QFETCH(QString, program);
    QFETCH(QStringList, reason);

    const QByteArray script = "#!/bin/sh\nexit 0\n";
    if (wineOnPath)
        write(QStringLiteral("bin/wine"), script, true);
    write(QStringLiteral("bin/wine-custom"), script, true);
    write(QStringLiteral("other/my-wine"), script, true);
    write(QStringLiteral("plain-wine"), script, false);
    if (batch == QLatin1String("folder.bat"))
        QVERIFY(QDir().mkdir(batch));
    else if (present)
        write(batch, "@echo off\r\n", false);
    qputenv("PATH", path(QStringLiteral("bin")).toLocal8Bit());
    setWine(wine);

    // Started: the recorder hands back a process that is not the caller's child, which
    // counts as a game that got going.
    QList<Start> asked;
    core::BatchFile::setProcessStarter([&](const QString &program, const QStringList &arguments,
                                            const QString &workingDirectory,
                                            int outputFd) -> qint64 {
        asked.append({program, arguments, workingDirectory,
                      QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(outputFd))});
        errno = ENOEXEC;
        return starts ? QCoreApplication::applicationPid() : -1;
    });
    const std::optional<Outcome> outcome = startAndWait(batch);
    QVERIFY(outcome);
    const core::Result &result = outcome->result;

    if (program.isEmpty()) {
        QCOMPARE(asked.size(), 0);
    } else {
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].program, QString(program).replace(QLatin1String("$DIR"), m_root));
        QCOMPARE(asked[0].arguments, (QStringList {"cmd", "/c", batch}));
        QCOMPARE(asked[0].workingDirectory, m_root);
        QCOMPARE(asked[0].output, logPath());
    }
    QCOMPARE(result.ok(), reason.isEmpty());
    if (!reason.isEmpty()) {
        const QStringList lines = result.error.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("Cannot open file ") + batch);
        for (const QString &text : reason) {
            const QString expected = QString(text).replace(QLatin1String("$DIR"), m_root);
            QVERIFY2(lines[1].contains(expected),
                     qPrintable(QStringLiteral("'%1' not in '%2'").arg(expected, lines[1])));
        }
    }
}

void TestBatchFile::startFindsTheBatchFileInAnyCase_data()
{
    QTest::addColumn<QStringList>("entries"); // in the game folder; "NAME/" is a folder
    QTest::addColumn<QString>("run"); // the name Wine is given; empty: nothing may be started
    QTest::addColumn<QString>("firstLine"); // of the error; empty: success
    QTest::addColumn<QString>("reason"); // in the error's second line

    const QString none;
    QTest::newRow("capitals, from the CD")
            << QStringList {"3DFXRUN.BAT", "DECAFRUN.BAT"} << "3DFXRUN.BAT" << none << none;
    QTest::newRow("mixed case, from a Windows disk")
            << QStringList {"3DfxRun.bat"} << "3DfxRun.bat" << none << none;
    QTest::newRow("the name itself first")
            << QStringList {"3DFXRUN.BAT", "3dfxrun.bat"} << "3dfxrun.bat" << none << none;
    QTest::newRow("two, none the name itself")
            << QStringList {"3DfxRun.bat", "3DFXRUN.BAT"} << none << "Cannot open file 3dfxrun.bat"
            << "The game folder $DIR holds both 3DFXRUN.BAT and 3DfxRun.bat, which Windows takes "
               "for the same file. Keep one of them";
    QTest::newRow("a folder in capitals")
            << QStringList {"3DFXRUN.BAT/"} << none << "Cannot open file 3DFXRUN.BAT"
            << "There is a folder of that name in the game folder $DIR";
    QTest::newRow("in no case") << QStringList {"3dfxrun.bak", "decafrun.bat"} << none
                                << "Cannot open file 3dfxrun.bat"
                                << "It is not in the game folder $DIR.";
}

void TestBatchFile::startFindsTheBatchFileInAnyCase()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, run);
    QFETCH(QString, firstLine);
    QFETCH(QString, reason);

    for (const QString &entry : entries) {
        if (entry.endsWith(QLatin1Char('/')))
            QVERIFY(QDir().mkdir(entry.chopped(1)));
        else
            write(entry, "@echo off\r\n", false);
    }
    write(QStringLiteral("bin/wine"), "#!/bin/sh\nexit 0\n", true);
    qputenv("PATH", path(QStringLiteral("bin")).toLocal8Bit());
    QStringList asked;
    core::BatchFile::setProcessStarter(
            [&](const QString &, const QStringList &arguments, const QString &, int) -> qint64 {
                asked.append(arguments.join(QLatin1Char(' ')));
                return QCoreApplication::applicationPid();
            });
    const std::optional<Outcome> outcome = startAndWait(QStringLiteral("3dfxrun.bat"));
    QVERIFY(outcome);

    QCOMPARE(asked, run.isEmpty() ? QStringList() : QStringList {"cmd /c " + run});
    const QString error = outcome->result.error;
    QCOMPARE(error.isEmpty(), firstLine.isEmpty());
    if (firstLine.isEmpty())
        return;
    const QString expected = QString(reason).replace(QLatin1String("$DIR"), m_root);
    const QStringList lines = error.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], firstLine);
    QVERIFY2(lines[1].startsWith(expected), qPrintable(error));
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
    const QString error = outcome->result.error;
    QVERIFY(!outcome->result.ok());
    QVERIFY2(error.startsWith(QLatin1String("Cannot open file 3dfxrun.bat\n")), qPrintable(error));
    QVERIFY2(error.contains(path(QStringLiteral("broken-wine"))), qPrintable(error));
    QVERIFY2(error.contains(qt_error_string(ENOENT)), qPrintable(error));
}

void TestBatchFile::wineEndingWithinTheGraceTime_data()
{
    QTest::addColumn<QByteArray>("commands"); // the stand-in for Wine
    QTest::addColumn<QString>("reason"); // in the line after the first; empty: started
    QTest::addColumn<QStringList>("printed"); // the lines of Wine's output the box shows
    QTest::addColumn<bool>("waitsForTheGraceTime");

    QTest::newRow("fails at once, printing")
            << QByteArray("echo 'wine: starting'\n"
                          "for i in 1 2 3 4 5 6 7 8 9; do echo \"err: line $i\" >&2; done\n"
                          "exit 3")
            << "The game did not start: Wine ended at once, with exit status 3. The last "
               "lines it printed:"
            << QStringList {"err: line 4", "err: line 5", "err: line 6",
                            "err: line 7", "err: line 8", "err: line 9"}
            << false;
    QTest::newRow("fails at once, silently")
            << QByteArray("exit 1")
            << "The game did not start: Wine ended at once, with exit status 1. It printed "
               "nothing."
            << QStringList() << false;
    QTest::newRow("ended by a signal")
            << QByteArray("echo 'about to crash' >&2\nkill -SEGV $$")
            << "The game did not start: Wine was ended at once by signal 11 ("
                    + QString::fromLocal8Bit(strsignal(SIGSEGV)) + "). The last lines it printed:"
            << QStringList {"about to crash"} << false;
    QTest::newRow("ends well at once")
            << QByteArray("echo fine >&2\nexit 0") << QString() << QStringList() << false;
    // A failure after the grace time is the game's own business: the launcher has gone.
    QTest::newRow("still running after the grace time")
            << QByteArray("sleep 6\nexit 1") << QString() << QStringList() << true;
}

void TestBatchFile::wineEndingWithinTheGraceTime()
{
    QFETCH(QByteArray, commands);
    QFETCH(QString, reason);
    QFETCH(QStringList, printed);
    QFETCH(bool, waitsForTheGraceTime);

    fakeWine(commands);
    // The real start, with the stand-in's process id kept so that it ends with the test.
    core::BatchFile::setProcessStarter([this](const QString &program, const QStringList &arguments,
                                               const QString &workingDirectory, int outputFd) {
        const qint64 pid
                = core::BatchFile::startProcess(program, arguments, workingDirectory, outputFd);
        m_children.append(pid);
        return pid;
    });
    const std::optional<Outcome> outcome = startAndWait(QStringLiteral("3dfxrun.bat"));
    QVERIFY(outcome);
    const qint64 grace = core::BatchFile::graceTimeMs;
    if (waitsForTheGraceTime)
        QVERIFY2(outcome->ms >= grace && outcome->ms < grace + 1000,
                 qPrintable(QString::number(outcome->ms)));
    else
        QVERIFY2(outcome->ms < grace / 2, qPrintable(QString::number(outcome->ms)));

    QCOMPARE(outcome->result.ok(), reason.isEmpty());
    if (reason.isEmpty())
        return;
    // The first line, the reason, the lines Wine printed last, and where all of it is.
    const QStringList lines = outcome->result.error.split(QLatin1Char('\n'));
    const QStringList expected
            = QStringList {QStringLiteral("Cannot open file 3dfxrun.bat"), reason} + printed
            + QStringList {QStringLiteral("All of Wine's output is in %1. Check Wine and its "
                                          "prefix (WINEPREFIX), then click Start again.")
                                   .arg(logPath())};
    QCOMPARE(lines, expected);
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
        const QString error = outcome->result.error;
        QVERIFY2(error.contains(QStringLiteral("Wine's output could not be kept in %1: %2.")
                                        .arg(logPath(), qt_error_string(ENOTDIR))),
                 qPrintable(error));
        QVERIFY2(error.contains(QLatin1String("exit status 1")), qPrintable(error));
        QVERIFY2(!error.contains(QLatin1String("lost line")), qPrintable(error));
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

QTEST_GUILESS_MAIN(TestBatchFile)
#include "tst_batchfile.moc"
