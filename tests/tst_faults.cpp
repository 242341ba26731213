// SPDX-License-Identifier: MIT
// The binding file under faults: saves that fail part way, a launcher killed while it saves,
// and files the game (or a crash, or a player with a text editor) left in a bad state. Each
// case goes through the real setup window: open it, re-bind a key, click Ok.
//
// Some rows need an outside set-up and are skipped when run plainly as root;
// fault_sandbox.sh runs them: the rows about permissions as an unprivileged user (root reads
// and writes through permission bits), and the full-disk row on a tiny tmpfs mounted in a
// private mount namespace.

// Clicks reach the window through the platform, as a player's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "core/bindingfile.h"
#include "core/messages.h"
#include "forms/clicklabel.h"
#include "launcher/GetKey.h"
#include "launcher/SetupSub.h"
#include "tests/launcherfixture.h"
#include "tests/modaldriver.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using core::Messages;
using testsupport::FolderMessage;
using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

const QString cfgName = QString::fromLatin1(binding::fileName);
const char childFlag[] = "--save-child";

// The sanitizer build runs several times slower: the big files shrink there.
constexpr qsizetype bigFileBytes = VANTORIX_SANITIZED ? 10 * 1000 * 1000 : 100 * 1000 * 1000;
constexpr qsizetype killFileBytes = VANTORIX_SANITIZED ? 4 * 1000 * 1000 : 32 * 1000 * 1000;
constexpr int killCount = VANTORIX_SANITIZED ? 20 : 40;

// The header and the slots' bind lines as the game ships them, then more of the game's
// own lines.
const char *const sampleLines[] = {
        "// Vantorix : The Sel'var Threat - key bindings",
        "bind 1 \"use Pistol\"",
        "bind 2 \"use Riot Shotgun\"",
        "bind 3 \"use M26 Annihilator\"",
        "bind 4 \"use Blazer\"",
        "bind 5 \"use N-C4 Accelarator\"",
        "bind 6 \"use Impulse Claw\"",
        "bind 7 \"use Missile Launcher\"",
        "bind 8 \"use Mini Gun\"",
        "bind 9 \"use Big Gun\"",
        "bind 0 \"use Tornado Gun\"",
        "bind G \"use Cluster Grenades\"",
        "bind C \"ExtView\"",
        "bind M \"use Spider Mask\"",
        "bind R \"use Radar\"",
        "bind Z \"Zoom\"",
        "bind W \"+forward\"",
        "bind S \"+back\"",
        "bind A \"+moveleft\"",
        "bind D \"+moveright\"",
        "sensitivity \"3\"",
};

// The sample with the given line end after every line, then game lines up to at least
// `atLeast` bytes.
QByteArray sampleBindings(qsizetype atLeast = 0, const QByteArray &lineEnd = "\r\n")
{
    QByteArray bytes;
    for (const char *line : sampleLines)
        bytes.append(line).append(lineEnd);
    if (atLeast > bytes.size())
        bytes.reserve(atLeast + 64);
    for (int n = 0; bytes.size() < atLeast; ++n)
        bytes.append("alias filler")
                .append(QByteArray::number(n))
                .append(" \"echo kept as is\"")
                .append(lineEnd);
    return bytes;
}

// CR LF text with line `n` (from 0) replaced; fast enough for files of many megabytes.
QByteArray withLine(const QByteArray &bytes, int n, const QByteArray &line)
{
    qsizetype start = 0;
    for (int i = 0; i < n; ++i)
        start = bytes.indexOf('\n', start) + 1;
    qsizetype end = bytes.indexOf("\r\n", start);
    if (end < 0)
        end = bytes.size();
    return bytes.left(start) + line + bytes.mid(end);
}

QStringList entriesOf(const QString &dir)
{
    return QDir(dir).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Where two byte arrays first differ, for failure messages.
QString firstDifference(const QByteArray &a, const QByteArray &b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return QStringLiteral("sizes %1 and %2, first difference at byte %3")
            .arg(a.size())
            .arg(b.size())
            .arg(i);
}

// What an Ok must write for the bytes read: every line end turned into CR LF, the final
// break kept or left out as read, and line `replaced` (when >= 0) given the new text; when
// `replaced` is -1 and there is a replacement, it is added as a new last line.
QByteArray expectedSave(const QByteArray &bytes, int replaced, const QByteArray &replacement)
{
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 8 + 64);
    int line = 0;
    qsizetype start = 0;
    auto emitLine = [&](qsizetype end) {
        if (line == replaced)
            out.append(replacement);
        else
            out.append(bytes.constData() + start, end - start);
    };
    const bool finalBreak = !bytes.isEmpty() && (bytes.back() == '\r' || bytes.back() == '\n');
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        emitLine(i);
        if (i + 1 < bytes.size() || finalBreak)
            out.append("\r\n");
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
        ++line;
    }
    if (start < bytes.size())
        emitLine(bytes.size());
    if (replaced < 0 && !replacement.isEmpty()) {
        if (!bytes.isEmpty() && !finalBreak)
            out.append("\r\n");
        out.append(replacement);
        if (finalBreak)
            out.append("\r\n");
    }
    return out;
}

// Where a slot's binding is, found independently of the launcher: the line that is "bind",
// blanks, a key word, blanks and the slot's command (ASCII case and surrounding blanks do not
// matter); line N when it is one, else the first such line, else none (-1).
struct SlotBinding
{
    int line = -1;
    QByteArray key;
};

SlotBinding findSlotBinding(const QByteArray &bytes, int slot)
{
    const QByteArray command = QByteArray(binding::slotTable[size_t(slot - 1)].command).toLower();
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    auto trimmed = [&](QByteArray text) {
        while (!text.isEmpty() && blank(text.front()))
            text.remove(0, 1);
        while (!text.isEmpty() && blank(text.back()))
            text.chop(1);
        return text;
    };
    auto asciiLower = [](QByteArray text) {
        for (char &c : text)
            c = c >= 'A' && c <= 'Z' ? char(c + 32) : c;
        return text;
    };
    SlotBinding found;
    int line = 0;
    qsizetype start = 0;
    auto consider = [&](qsizetype end) {
        QByteArray text = trimmed(bytes.mid(start, end - start));
        if (text.size() > 4 && asciiLower(text.left(4)) == "bind" && blank(text[4])) {
            text = trimmed(text.mid(4));
            qsizetype keyEnd = 0;
            while (keyEnd < text.size() && !blank(text[keyEnd]))
                ++keyEnd;
            if (asciiLower(trimmed(text.mid(keyEnd))) == command
                && (found.line < 0 || line == slot)) {
                if (found.line != slot)
                    found = {line, text.left(keyEnd)};
            }
        }
        ++line;
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        consider(i);
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        consider(bytes.size());
    return found;
}

// Runs a clean-up when it goes out of scope, so a failed check inside a drive still takes
// the fault away.
class Undo
{
public:
    Undo() = default;
    Undo(const Undo &) = delete;
    Undo &operator=(const Undo &) = delete;
    ~Undo() { run(); }
    void set(std::function<void()> undo) { m_undo = std::move(undo); }
    void run()
    {
        if (m_undo)
            std::exchange(m_undo, {})();
    }

private:
    std::function<void()> m_undo;
};

// The child of killedWhileSaving(): the whole launcher, its setup window opened in `dir`,
// slot 1 re-bound to `key`, Ok. Prints "saving" just before the click and "saved" once Ok
// is done, so the parent can time its kill against the save.
int saveChild(int argc, char **argv)
{
    if (argc < 4)
        return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString dir = QString::fromLocal8Bit(argv[2]);
    const char key = argv[3][0];
    QApplication qtApp(argc, argv);
    QStringList errors;
    const testsupport::Launcher launcher = testsupport::createLauncher(&errors);
    forms::setErrorBox([&errors](const QString &message) {
        errors.append(message);
        std::fprintf(stderr, "save child: %s\n", qPrintable(message));
    });
    if (!QDir::setCurrent(dir))
        return 3;

    testsupport::KeyCaptureDriver keys(launcher.keyCapture);
    keys.answer(Qt::Key(Qt::Key_A + (key - 'A')));
    launcher.setup->show();
    launcher.clickCell(1);
    if (!errors.isEmpty() || launcher.cellText(1) != QString(QChar::fromLatin1(key)))
        return 4;
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    launcher.clickOk();
    std::fputs("saved\n", stdout);
    std::fflush(stdout);
    return errors.isEmpty() && launcher.setup->result() == forms::mrOk ? 0 : 5;
}

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void failedSaveKeepsEditsAndFile_data();
    void failedSaveKeepsEditsAndFile();
    void killedWhileSaving();
    void badInput_data();
    void badInput();

private:
    QStringList takeErrors() { return std::exchange(m_errors, {}); }

    testsupport::Launcher m_launcher;
    QStringList m_errors;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_startDir;
};

void TestFaults::initTestCase()
{
    testsupport::dropPlatformNoise();
    m_launcher = testsupport::createLauncher(&m_errors);
    QVERIFY(m_launcher.setup);
    QVERIFY(m_launcher.keyCapture);
    m_startDir = QDir::currentPath();
}

void TestFaults::cleanupTestCase()
{
    m_launcher = {};
}

void TestFaults::init()
{
    m_errors.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestFaults::cleanup()
{
    m_launcher.setup->hide();
    m_launcher.keyCapture->hide();
    QDir::setCurrent(m_startDir);
    if (m_dir) {
        // A test that failed half way may have left a folder without write permission.
        chmod(QFile::encodeName(m_dir->path()).constData(), 0700);
        m_dir.reset();
    }
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
}

void TestFaults::failedSaveKeepsEditsAndFile_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<FolderMessage>("message");
    const auto row = [](const char *fault, FolderMessage message) {
        QTest::newRow(fault) << QString::fromLatin1(fault) << message;
    };
    // Root writes whatever the permission bits say: tst_faults_unprivileged runs these rows
    // as nobody.
    if (geteuid() != 0) {
        row("file read-only", [](const QString &file, const QString &) {
            return Messages::saveFileReadOnly(file);
        });
        row("folder read-only", &Messages::saveFolderReadOnly);
    }
    // OK reads the file again first: a folder in its place fails there.
    row("folder in place of the file", &Messages::readFolderInPlace);
    row("file size limit", [](const QString &file, const QString &) {
        return Messages::saveFailed(file, qt_error_string(EFBIG));
    });
    // tst_faults_tmpfs mounts a tiny tmpfs and runs this row on it.
    if (!qEnvironmentVariableIsEmpty("VANTORIX_TINY_TMPFS"))
        row("tiny tmpfs filled up", [](const QString &file, const QString &) {
            return Messages::saveDiskFull(file);
        });
}

void TestFaults::failedSaveKeepsEditsAndFile()
{
    QFETCH(QString, fault);
    QFETCH(FolderMessage, message);
    const bool readOnlyFile = fault == QLatin1String("file read-only");
    const bool readOnlyFolder = fault == QLatin1String("folder read-only");
    const bool folderInPlace = fault == QLatin1String("folder in place of the file");
    const bool sizeLimit = fault == QLatin1String("file size limit");
    const bool tinyFs = fault == QLatin1String("tiny tmpfs filled up");

    QString dir = m_dir->path();
    if (tinyFs) {
        const QString mount = qEnvironmentVariable("VANTORIX_TINY_TMPFS");
        dir = mount + QStringLiteral("/setup");
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(QDir::setCurrent(dir));
    }

    // On the tiny file system the file is big enough that half of it is many pages.
    const QByteArray before = sampleBindings(tinyFs ? 96 * 1024 : 0);
    const QByteArray after = withLine(before, 1, "bind Q \"use Pistol\"");
    QVERIFY(writeBytes(cfgName, before));
    const QByteArray dirPath = QFile::encodeName(dir);
    const QByteArray filePath = QFile::encodeName(dir + QLatin1Char('/') + cfgName);

    testsupport::KeyCaptureDriver keys(m_launcher.keyCapture);
    keys.answer(Qt::Key_Q);
    bool driven = false;
    const int result = testsupport::runModal(m_launcher.setup, [&] {
        m_launcher.clickCell(1);
        QCOMPARE(keys.shown, 1);
        QCOMPARE(m_launcher.cellText(1), QStringLiteral("Q"));

        Undo undo;
        QStringList expectedEntries {cfgName};
        if (readOnlyFile) {
            QCOMPARE(chmod(filePath.constData(), 0444), 0);
            undo.set([&] { chmod(filePath.constData(), 0644); });
        } else if (readOnlyFolder) {
            QCOMPARE(chmod(dirPath.constData(), 0555), 0);
            undo.set([&] { chmod(dirPath.constData(), 0755); });
        } else if (folderInPlace) {
            QVERIFY(QFile::remove(cfgName));
            QVERIFY(QDir().mkdir(cfgName));
            undo.set([&before] {
                QDir().rmdir(cfgName);
                writeBytes(cfgName, before);
            });
        } else if (sizeLimit) {
            // No file of the process may grow past half the file, root included, as when
            // the disk fills up while writing.
            rlimit old {};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit tight = old;
            tight.rlim_cur = rlim_t(before.size() / 2);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
            undo.set([old, oldHandler] {
                setrlimit(RLIMIT_FSIZE, &old);
                std::signal(SIGXFSZ, oldHandler);
            });
        } else if (tinyFs) {
            // Fill the file system, then free half the file's size: the old file stays,
            // the new one does not fit beside it.
            const int fd = ::open("filler", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            QVERIFY(fd >= 0);
            const QByteArray chunk(4096, 'f');
            off_t filled = 0;
            for (;;) {
                const ssize_t n = ::write(fd, chunk.constData(), size_t(chunk.size()));
                if (n <= 0)
                    break;
                filled += n;
            }
            const int writeErrno = errno;
            QCOMPARE(writeErrno, ENOSPC);
            QCOMPARE(::ftruncate(fd, std::max<off_t>(0, filled - before.size() / 2)), 0);
            ::close(fd);
            expectedEntries = QStringList {QStringLiteral("filler"), cfgName};
            undo.set([] { QFile::remove(QStringLiteral("filler")); });
        }

        m_launcher.clickOk();
        QCOMPARE(takeErrors(), QStringList {message(cfgName, QDir::toNativeSeparators(dir))});
        // Still open and modal, no result, the edit still shown; the disk as it was.
        QVERIFY(m_launcher.setup->isVisible());
        QVERIFY(m_launcher.setup->isModal());
        QCOMPARE(m_launcher.setup->result(), int(forms::mrNone));
        QCOMPARE(m_launcher.cellText(1), QStringLiteral("Q"));
        QCOMPARE(entriesOf(dir), expectedEntries);
        if (folderInPlace)
            QVERIFY(QFileInfo(cfgName).isDir());
        else
            QVERIFY(readBytes(cfgName) == before);

        // Once writing is possible again, the same Ok saves the edit.
        undo.run();
        m_launcher.clickOk();
        QVERIFY(takeErrors().isEmpty());
        QCOMPARE(m_launcher.setup->result(), int(forms::mrOk));
        driven = true;
    });
    QVERIFY(driven);
    QCOMPARE(result, int(forms::mrOk));
    QVERIFY2(readBytes(cfgName) == after, qPrintable(firstDifference(readBytes(cfgName), after)));
    QCOMPARE(entriesOf(dir), QStringList {cfgName});
    if (tinyFs)
        QFile::remove(cfgName);
}

void TestFaults::killedWhileSaving()
{
    // A big file, so the save takes a while; a child process saves it and is killed at a
    // random moment of the save, again and again. Whenever it dies, the file must be the
    // old bytes or the new bytes, whole.
    const QString dir = m_dir->path();
    QByteArray current = sampleBindings(killFileBytes);
    QVERIFY(writeBytes(cfgName, current));
    const QString keys = QStringLiteral("ABDEFHIJKLNOPQSTUVXY");
    int keyIndex = 0;

    struct Run
    {
        bool finished = false; // ended by itself, not by the kill
        int exitCode = -1;
        qint64 saveNs = -1; // from "saving" to "saved", when seen
    };
    auto runChild = [&](QChar key, std::optional<qint64> killAfterNs) -> Run {
        Run run;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(childFlag), dir, QString(key)});
        if (!child.waitForStarted(30000))
            return run;
        QByteArray out;
        QElapsedTimer sinceSaving;
        while (!out.contains("saving\n")) {
            if (!child.waitForReadyRead(60000))
                break;
            out += child.readAll();
        }
        sinceSaving.start();
        if (killAfterNs && out.contains("saving\n")) {
            while (sinceSaving.nsecsElapsed() < *killAfterNs && child.state() == QProcess::Running)
                QThread::usleep(50);
            child.kill();
        }
        while (!out.contains("saved\n") && child.waitForReadyRead(60000))
            out += child.readAll();
        if (out.contains("saved\n"))
            run.saveNs = sinceSaving.nsecsElapsed();
        child.waitForFinished(60000);
        out += child.readAll();
        run.finished = child.exitStatus() == QProcess::NormalExit;
        run.exitCode = child.exitCode();
        return run;
    };
    auto nextKey = [&] { return keys.at(keyIndex++ % keys.size()); };
    auto newBytes = [&](QChar key) {
        return withLine(current, 1, "bind " + QByteArray(1, key.toLatin1()) + " \"use Pistol\"");
    };
    int leftovers = 0;
    auto removeLeftovers = [&] {
        for (const QString &name : entriesOf(dir)) {
            if (name != cfgName) {
                ++leftovers;
                QFile::remove(dir + QLatin1Char('/') + name);
            }
        }
    };

    // Three saves that run to the end measure how long a save takes (the median: the
    // first one also warms the caches).
    QList<qint64> saveTimes;
    for (int i = 0; i < 3; ++i) {
        const QChar key = nextKey();
        const QByteArray expected = newBytes(key);
        const Run run = runChild(key, std::nullopt);
        QVERIFY2(run.finished && run.exitCode == 0, qPrintable(QString::number(run.exitCode)));
        QVERIFY(run.saveNs > 0);
        QVERIFY(readBytes(cfgName) == expected);
        current = expected;
        saveTimes.append(run.saveNs);
    }
    std::sort(saveTimes.begin(), saveTimes.end());
    const qint64 saveNs = saveTimes[1];
    removeLeftovers();
    QCOMPARE(leftovers, 0);

    // The kills are spread over the save and past its usual end: one at a random moment of
    // each of killCount equal slices of the window, the slices in random order.
    QRandomGenerator random(20240607);
    const qint64 window = 2 * saveNs;
    QList<qint64> delays;
    for (int i = 0; i < killCount; ++i)
        delays.append(qint64((i + random.generateDouble()) * double(window) / killCount));
    std::shuffle(delays.begin(), delays.end(), random);
    int killedOld = 0;
    int killedNew = 0;
    int finishedFirst = 0;
    for (int i = 0; i < killCount; ++i) {
        const QChar key = nextKey();
        const QByteArray expected = newBytes(key);
        const qint64 delay = delays[i];
        const Run run = runChild(key, delay);
        if (run.finished) {
            QVERIFY2(run.exitCode == 0, qPrintable(QString::number(run.exitCode)));
            ++finishedFirst;
        }
        const QFileInfo info(cfgName);
        QVERIFY2(info.isFile(), qPrintable(QStringLiteral("no file after kill %1").arg(i)));
        const QByteArray onDisk = readBytes(cfgName);
        if (onDisk == current) {
            QVERIFY2(!run.finished, "a save that ran to the end left the old bytes");
            ++killedOld;
        } else if (onDisk == expected) {
            if (!run.finished)
                ++killedNew;
            current = expected;
        } else {
            QFAIL(qPrintable(QStringLiteral("kill %1 after %2 ms left neither the old nor the "
                                            "new bytes: %3")
                                     .arg(i)
                                     .arg(double(delay) / 1e6)
                                     .arg(firstDifference(onDisk, expected))));
        }
        removeLeftovers();
    }
    qInfo("Killed while saving: %d runs: %d left the old file, %d the new one after the kill, "
          "%d finished before the kill; %d temporary files left behind",
          killCount, killedOld, killedNew, finishedFirst, leftovers);
    // Both outcomes were reached: the kills did land before and after the file was replaced.
    QVERIFY(killedOld > 0);
    QVERIFY(killedNew + finishedFirst > 0);
}

enum class Fixture {
    Missing,
    Empty,
    Folder,
    Unreadable,
    Huge,
    RandomBytes,
    NulBytes,
    TinyLines,
    FewLines,
    CrOnly,
    OneLongLine,
};

void TestFaults::badInput_data()
{
    QTest::addColumn<int>("fixture");
    QTest::addColumn<int>("slot"); // the slot re-bound, where its line exists
    QTest::addColumn<FolderMessage>("openFails"); // the error on opening; null: none

    auto row = [](const char *name, Fixture fixture, int slot, FolderMessage openFails = nullptr) {
        QTest::newRow(name) << int(fixture) << slot << openFails;
    };
    row("missing file", Fixture::Missing, 1, &Messages::readMissing);
    row("empty file", Fixture::Empty, 1);
    row("a folder named vantorix.cfg", Fixture::Folder, 1, &Messages::readFolderInPlace);
    // Root reads whatever the permission bits say: tst_faults_unprivileged runs this row as
    // nobody.
    if (geteuid() != 0)
        row("a file its user may not read", Fixture::Unreadable, 1,
            [](const QString &file, const QString &) { return Messages::readNoPermission(file); });
    row(VANTORIX_SANITIZED ? "10 MB file" : "100 MB file", Fixture::Huge, 7);
    row("random bytes", Fixture::RandomBytes, 2);
    row("NUL bytes in the slot lines", Fixture::NulBytes, 4);
    row("lines of 0 to 5 characters", Fixture::TinyLines, 5);
    row("fewer than sixteen lines", Fixture::FewLines, 3);
    row("only CR line ends", Fixture::CrOnly, 15);
    row("one line of 1 MB, no line end", Fixture::OneLongLine, 1);
}

void TestFaults::badInput()
{
    QFETCH(int, fixture);
    QFETCH(int, slot);
    QFETCH(FolderMessage, openFails);

    QByteArray input;
    switch (Fixture(fixture)) {
    case Fixture::Missing: break;
    case Fixture::Folder: QVERIFY(QDir().mkdir(cfgName)); break;
    case Fixture::Empty: break;
    case Fixture::Unreadable: input = sampleBindings(); break;
    case Fixture::Huge:
        // LF line ends, so the save converts every line of it.
        input = sampleBindings(bigFileBytes, "\n");
        break;
    case Fixture::RandomBytes: {
        QRandomGenerator random(424242);
        input.resize(256 * 1024);
        random.fillRange(reinterpret_cast<quint32 *>(input.data()), input.size() / 4);
        break;
    }
    case Fixture::NulBytes: {
        static const char lines[] = "\0// header\r\n"
                                    "bind \0 \"use Pistol\"\r\n"
                                    "\0\0\0\0\0\0\0\r\n"
                                    "bi\0d 3 \"use M26 Annihilator\"\n"
                                    "bind 4\0\"use Blazer\"\r\n"
                                    "\0\r\n"
                                    "bind 6 \"use Impulse\0Claw\"\r\n";
        input = QByteArray(lines, sizeof(lines) - 1);
        QCOMPARE(input.count('\0'), 13);
        input += sampleBindings().mid(sampleBindings().indexOf("bind 7"));
        break;
    }
    case Fixture::TinyLines:
        for (int n = 0; n < 24; ++n)
            input += QByteArray("bind ").left(n % 6) + "\r\n";
        break;
    case Fixture::FewLines:
        // The header and seven bind lines; the last with no line end.
        for (int n = 0; n < 8; ++n)
            input += QByteArray(sampleLines[n]) + (n < 7 ? "\n" : "");
        break;
    case Fixture::CrOnly: input = sampleBindings(0, "\r"); break;
    case Fixture::OneLongLine:
        input.reserve(1024 * 1024);
        for (int n = 0; input.size() < 1024 * 1024; ++n)
            input += char('!' + n % 90);
        break;
    }
    if (!input.isEmpty() || Fixture(fixture) == Fixture::Empty)
        QVERIFY(writeBytes(cfgName, input));
    if (Fixture(fixture) == Fixture::Unreadable)
        QCOMPARE(chmod(QFile::encodeName(cfgName).constData(), 0), 0);
    const QStringList entries = entriesOf(m_dir->path());

    testsupport::KeyCaptureDriver keys(m_launcher.keyCapture);
    m_launcher.setup->setResult(forms::mrNone);
    m_launcher.setup->show();
    QVERIFY(m_launcher.setup->isVisible());

    if (openFails) {
        const QStringList errors = takeErrors();
        QCOMPARE(errors,
                 QStringList {openFails(cfgName, QDir::toNativeSeparators(QDir::currentPath()))});
        for (int s = 1; s <= binding::slotCount; ++s)
            QVERIFY2(m_launcher.cellText(s).isEmpty(), qPrintable(QString::number(s)));
        // A key cell takes no click; OK, with nothing to save, closes the window unsaved.
        m_launcher.clickCell(slot);
        QCOMPARE(keys.shown, 0);
        QVERIFY(takeErrors().isEmpty());
        QVERIFY(m_launcher.setup->isVisible());
        m_launcher.clickOk();
        QVERIFY(takeErrors().isEmpty());
        QCOMPARE(m_launcher.setup->result(), int(forms::mrCancel));
        QCOMPARE(entriesOf(m_dir->path()), entries);
        QCOMPARE(QFileInfo(cfgName).isDir(), Fixture(fixture) == Fixture::Folder);
        QCOMPARE(entriesOf(m_dir->path()), entries);
        if (Fixture(fixture) == Fixture::Unreadable) {
            // Left exactly as it was, its mode included.
            const QByteArray path = QFile::encodeName(cfgName);
            struct stat st
            { };
            QCOMPARE(stat(path.constData(), &st), 0);
            QCOMPARE(st.st_mode & 07777, mode_t(0));
            QCOMPARE(chmod(path.constData(), 0644), 0);
            QVERIFY(readBytes(cfgName) == input);
        }
        return;
    }

    // A sound display: each cell shows the key word of its slot's line, or nothing; a key
    // word too long for its cell is shown whole in the tooltip.
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
    for (int s = 1; s <= binding::slotCount; ++s) {
        const QString word = QString::fromLatin1(findSlotBinding(input, s).key);
        const bool shown = word.size() > 1 ? m_launcher.cell(s)->toolTip().startsWith(word)
                                           : m_launcher.cellText(s) == word;
        QVERIFY2(shown, qPrintable(QStringLiteral("slot %1 shows \"%2\"").arg(s).arg(m_launcher.cellText(s))));
    }

    // The slot's own line takes the new binding; a slot that nothing binds gets a new last
    // line.
    const SlotBinding bound = findSlotBinding(input, slot);
    keys.answer(Qt::Key_K);
    m_launcher.clickCell(slot);
    QCOMPARE(keys.shown, 1);
    QCOMPARE(m_launcher.cellText(slot), QStringLiteral("K"));
    const QByteArray replacement = "bind K " + QByteArray(binding::slotTable[size_t(slot - 1)].command);
    const QByteArray expected = expectedSave(input, bound.line, replacement);

    m_launcher.clickOk();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
    QCOMPARE(m_launcher.setup->result(), int(forms::mrOk));
    const QByteArray written = readBytes(cfgName);
    QVERIFY2(written == expected, qPrintable(firstDifference(written, expected)));
    QCOMPARE(entriesOf(m_dir->path()), QStringList {cfgName});
}

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], childFlag) == 0)
        return saveChild(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faults.moc"
