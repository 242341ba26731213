// SPDX-License-Identifier: MIT
// Clicks reach the window through the platform, as a player's would: a click at a point
// lands on whatever control is there.
#define QTEST_QPA_MOUSE_HANDLING

#include "core/bindingfile.h"
#include "core/messages.h"
#include "forms/clicklabel.h"
#include "launcher/GetKey.h"
#include "launcher/SetupSub.h"
#include "tests/launcherfixture.h"
#include "tests/modaldriver.h"
#include "tests/sourcedir.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include <cerrno>
#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using core::Messages;
using testsupport::readBytes;
using testsupport::writeBytes;
using testsupport::FolderMessage;

namespace {

const QString cfgName = QString::fromLatin1(binding::fileName);
const QString sampleFile = sourcePath("examples/vantorix.cfg");
const QColor sharedColour(0xff, 0x5a, 0x28);

// The bytes with line `n` (from 0) of CR LF separated text replaced.
QByteArray withLine(const QByteArray &bytes, int n, const QByteArray &line)
{
    QByteArrayList lines = bytes.split('\n');
    lines[n] = line + (lines[n].endsWith('\r') ? "\r" : "");
    return lines.join('\n');
}

QList<int> flaggedSlots(const testsupport::Launcher &launcher)
{
    QList<int> flagged;
    for (int slot = 1; slot <= binding::slotCount; ++slot) {
        if (launcher.cell(slot)->property("shared").toBool())
            flagged.append(slot);
    }
    return flagged;
}

} // namespace

class TestSetupSub : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void rebindAndOkWritesTheFile();
    void cancelAndEscapeWriteNothing_data();
    void cancelAndEscapeWriteNothing();
    void onlyTheLastRebindingIsWritten();
    void cancelledKeyCaptureChangesNothing();
    void okRewritesLineEndsAsCrLf();
    void reopeningDropsUnsavedEdits();
    void failedLoad_data();
    void failedLoad();
    void failedSave_data();
    void failedSave();
    void bindingFiles_data();
    void bindingFiles();
    void keyWordsReadClearOfTheNextColumn();
    void okKeepsWhatChangedOnDisk();
#ifndef Q_OS_WIN
    // Windows finds the file whatever the case of its name itself, and holds no two names
    // that differ in case alone (tests/windows).
    void fileNamedInAnyCase_data();
    void fileNamedInAnyCase();
    void okSavesTheFileAsNamedThen();
    void twoNamesInOtherCasesWriteNothing();
#endif
    void sharedKeysAreFlagged_data();
    void sharedKeysAreFlagged();
    void captionsAndCells_data();
    void captionsAndCells();
    void controlsDoNotOverlap();

private:
    void useFile(const QString &fixture);
    void open();
    int runModal(std::function<void()> drive)
    {
        return testsupport::runModal(m_launcher.setup, std::move(drive));
    }
    QStringList takeErrors() { return std::exchange(m_errors, {}); }

    testsupport::Launcher m_launcher;
    QStringList m_errors;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_startDir;
};

void TestSetupSub::initTestCase()
{
    m_launcher = testsupport::createLauncher(&m_errors);
    QVERIFY(m_launcher.setup);
    QVERIFY(m_launcher.keyCapture);
    m_startDir = QDir::currentPath();
}

void TestSetupSub::cleanupTestCase()
{
    m_launcher = {};
}

void TestSetupSub::init()
{
    m_errors.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestSetupSub::cleanup()
{
    m_launcher.setup->hide();
    m_launcher.keyCapture->hide();
    QDir::setCurrent(m_startDir);
    m_dir.reset();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
}

void TestSetupSub::useFile(const QString &fixture)
{
    QVERIFY(writeBytes(cfgName, readBytes(fixture)));
}

void TestSetupSub::open()
{
    m_launcher.setup->setResult(forms::mrNone);
    m_launcher.setup->show();
    QVERIFY(m_launcher.setup->isVisible());
}

void TestSetupSub::rebindAndOkWritesTheFile()
{
    useFile(sampleFile);
    const QByteArray before = readBytes(cfgName);
    testsupport::KeyCaptureDriver keys(m_launcher.keyCapture);
    keys.answer(Qt::Key_E);
    QString shown;
    const int result = runModal([&] {
        QCOMPARE(m_launcher.cellText(12), QStringLiteral("C"));
        m_launcher.clickCell(12);
        shown = m_launcher.cellText(12);
        // Nothing reaches the disk before OK.
        QCOMPARE(readBytes(cfgName), before);
        m_launcher.clickOk();
    });
    QCOMPARE(result, int(forms::mrOk));
    QCOMPARE(keys.shown, 1);
    QCOMPARE(shown, QStringLiteral("E"));
    QCOMPARE(readBytes(cfgName), withLine(before, 12, "bind E \"ExtView\""));
    // Written in place of the old file: no stray temporary file is left beside it.
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList {cfgName});
}

void TestSetupSub::cancelAndEscapeWriteNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void TestSetupSub::cancelAndEscapeWriteNothing()
{
    QFETCH(bool, escape);
    // LF line ends: even a save with no edit would change the bytes.
    useFile(sourcePath("tests/data/setup_lf.cfg"));
    const QByteArray before = readBytes(cfgName);
    const QDateTime modified = QFileInfo(cfgName).lastModified();
    testsupport::KeyCaptureDriver keys(m_launcher.keyCapture);
    keys.answer(Qt::Key_Q);
    const int result = runModal([&] {
        m_launcher.clickCell(1);
        QCOMPARE(m_launcher.cellText(1), QStringLiteral("Q"));
        if (escape)
            QTest::keyClick(m_launcher.setup, Qt::Key_Escape);
        else
            m_launcher.clickCancel();
    });
    QCOMPARE(result, int(forms::mrCancel));
    QVERIFY(!m_launcher.setup->isVisible());
    QCOMPARE(readBytes(cfgName), before);
    QCOMPARE(QFileInfo(cfgName).lastModified(), modified);

    // The next opening shows the file's key, not the dropped edit.
    open();
    QCOMPARE(m_launcher.cellText(1), QStringLiteral("1"));
}

void TestSetupSub::onlyTheLastRebindingIsWritten()
{
    useFile(sampleFile);
    const QByteArray before = readBytes(cfgName);
    testsupport::KeyCaptureDriver keys(m_launcher.keyCapture);
    keys.answer(Qt::Key_A);
    keys.answer(Qt::Key_B);
    open();
    m_launcher.clickCell(1);
    QCOMPARE(m_launcher.cellText(1), QStringLiteral("A"));
    m_launcher.clickCell(1);
    QCOMPARE(m_launcher.cellText(1), QStringLiteral("B"));
    m_launcher.clickOk();
    QCOMPARE(m_launcher.setup->result(), int(forms::mrOk));
    QCOMPARE(readBytes(cfgName), withLine(before, 1, "bind B \"use Pistol\""));
}

void TestSetupSub::cancelledKeyCaptureChangesNothing()
{
    useFile(sampleFile);
    const QByteArray before = readBytes(cfgName);
    testsupport::KeyCaptureDriver keys(m_launcher.keyCapture);
    keys.answer(Qt::Key_F1);
    keys.answer(Qt::Key_Escape);
    open();
    m_launcher.clickCell(2);
    m_launcher.clickCell(10);
    QCOMPARE(keys.shown, 2);
    QCOMPARE(m_launcher.cellText(2), QStringLiteral("2"));
    QCOMPARE(m_launcher.cellText(10), QStringLiteral("0"));
    m_launcher.clickOk();
    QCOMPARE(m_launcher.setup->result(), int(forms::mrOk));
    QCOMPARE(readBytes(cfgName), before);
}

void TestSetupSub::okRewritesLineEndsAsCrLf()
{
    useFile(sourcePath("tests/data/setup_lf.cfg"));
    QByteArray expected = readBytes(cfgName);
    expected.replace("\n", "\r\n");
    open();
    m_launcher.clickOk();
    QCOMPARE(m_launcher.setup->result(), int(forms::mrOk));
    // Every other byte, the 8-bit ones included, is kept.
    QCOMPARE(readBytes(cfgName), expected);
}

void TestSetupSub::reopeningDropsUnsavedEdits()
{
    // A window closed without OK and opened again starts from the file: an edit made in
    // the first opening must not be written by an OK in the second.
    useFile(sampleFile);
    const QByteArray before = readBytes(cfgName);
    testsupport::KeyCaptureDriver keys(m_launcher.keyCapture);
    keys.answer(Qt::Key_K);
    open();
    m_launcher.clickCell(5);
    QCOMPARE(m_launcher.cellText(5), QStringLiteral("K"));
    m_launcher.setup->hide();
    open();
    QCOMPARE(m_launcher.cellText(5), QStringLiteral("5"));
    m_launcher.clickOk();
    QCOMPARE(readBytes(cfgName), before);
}

void TestSetupSub::failedLoad_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<FolderMessage>("message");
    QTest::addColumn<QString>("name"); // the file as the message names it
    const FolderMessage missing = &Messages::readMissing;
    const FolderMessage missingInGame = &Messages::readMissingInGameFolder;
    const FolderMessage folder = &Messages::readFolderInPlace;
    QTest::newRow("no file, nor any of the game's") << QString() << missing << cfgName;
    // The game's batch file is there: this is the game folder, and its binding file is gone.
    QTest::newRow("no file in the game folder")
            << QStringLiteral("game folder") << missingInGame << cfgName;
    QTest::newRow("a folder in its place") << QStringLiteral("folder") << folder << cfgName;
    QTest::newRow("removed after an earlier opening")
            << QStringLiteral("removed") << missing << cfgName;
#ifndef Q_OS_WIN
    // Found as Windows finds it, and named as it is in the folder.
    QTest::newRow("a folder in capitals in its place")
            << QStringLiteral("folder in capitals") << folder << QStringLiteral("VANTORIX.CFG");
#endif
}

void TestSetupSub::failedLoad()
{
    QFETCH(QString, obstacle);
    QFETCH(FolderMessage, message);
    QFETCH(QString, name);
    testsupport::KeyCaptureDriver keys(m_launcher.keyCapture);
    if (obstacle.startsWith(QLatin1String("folder"))) {
        QVERIFY(QDir().mkdir(name));
    } else if (obstacle == QLatin1String("game folder")) {
        QVERIFY(writeBytes(QStringLiteral("3DFXRUN.BAT"), "@echo off\r\n"));
    } else if (obstacle == QLatin1String("removed")) {
        // The buffer of the earlier opening must not be what a later OK writes.
        useFile(sampleFile);
        open();
        QCOMPARE(m_launcher.cellText(1), QStringLiteral("1"));
        m_launcher.setup->hide();
        QVERIFY(QFile::remove(cfgName));
    }
    const QStringList entries = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    open();
    const QStringList errors = takeErrors();
    QCOMPARE(errors, QStringList {message(name, QDir::toNativeSeparators(QDir::currentPath()))});
    for (int slot = 1; slot <= binding::slotCount; ++slot) {
        QVERIFY2(m_launcher.cellText(slot).isEmpty(), qPrintable(QString::number(slot)));
        QVERIFY(!m_launcher.cell(slot)->property("shared").toBool());
    }

    // With nothing to show, the window invites no edits: the key cells lose the pointer and
    // take no clicks, and OK, with nothing to save, closes the window as Cancel does.
    for (int slot = 1; slot <= binding::slotCount; ++slot)
        QVERIFY(m_launcher.cell(slot)->cursor().shape() != Qt::BitmapCursor);
    m_launcher.clickCell(1);
    m_launcher.clickCell(15);
    QCOMPARE(keys.shown, 0);
    QVERIFY(takeErrors().isEmpty());
    QVERIFY(m_launcher.setup->isVisible());
    m_launcher.clickOk();
    QCOMPARE(m_launcher.setup->result(), int(forms::mrCancel));
    QVERIFY(takeErrors().isEmpty());
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entries);
    QVERIFY(!QFileInfo(cfgName).isFile());

    // Once the file is there again, the next opening works as usual.
    m_launcher.setup->hide();
    if (QFileInfo(name).isDir())
        QVERIFY(QDir().rmdir(name));
    useFile(sampleFile);
    keys.answer(Qt::Key_J);
    open();
    QCOMPARE(m_launcher.cellText(15), QStringLiteral("Z"));
    m_launcher.clickCell(15);
    m_launcher.clickOk();
    QCOMPARE(m_launcher.setup->result(), int(forms::mrOk));
    QCOMPARE(readBytes(cfgName), withLine(readBytes(sampleFile), 15, "bind J \"Zoom\""));
}

void TestSetupSub::failedSave_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("a folder where the file was") << false;
#ifdef Q_OS_UNIX
    // A full disk is made with a file size limit, which only POSIX systems have.
    QTest::newRow("no room to write") << true;
#endif
}

void TestSetupSub::failedSave()
{
    QFETCH(bool, diskFull);
    useFile(sampleFile);
    const QByteArray before = readBytes(cfgName);
    testsupport::KeyCaptureDriver keys(m_launcher.keyCapture);
    keys.answer(Qt::Key_Q);
    open();
    m_launcher.clickCell(1);

    if (diskFull) {
#ifdef Q_OS_UNIX
        // The process may not grow any file past a few bytes (root included), as when
        // the disk fills up while writing.
        rlimit old {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = old;
        tight.rlim_cur = 64;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
        m_launcher.clickOk();
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
#endif
    } else {
        QVERIFY(QFile::remove(cfgName));
        QVERIFY(QDir().mkdir(cfgName));
        m_launcher.clickOk();
    }

    // A folder in the file's place cannot be read again on OK; a full disk fails the write,
    // with the system's own words for a file size limit.
    const QString message = diskFull
            ? Messages::saveFailed(cfgName, qt_error_string(EFBIG))
            : Messages::readFolderInPlace(cfgName, QDir::toNativeSeparators(QDir::currentPath()));
    QCOMPARE(takeErrors(), QStringList {message});
    QCOMPARE(m_launcher.setup->result(), int(forms::mrNone));
    QVERIFY(m_launcher.setup->isVisible());
    QCOMPARE(m_launcher.cellText(1), QStringLiteral("Q"));
    if (diskFull)
        QCOMPARE(readBytes(cfgName), before);
    else
        QVERIFY(QFileInfo(cfgName).isDir());
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList {cfgName});

    // The edit is still there: once the file is back, OK saves it.
    if (!diskFull) {
        QVERIFY(QDir().rmdir(cfgName));
        QVERIFY(writeBytes(cfgName, before));
    }
    m_launcher.clickOk();
    QCOMPARE(m_launcher.setup->result(), int(forms::mrOk));
    QCOMPARE(readBytes(cfgName), withLine(before, 1, "bind Q \"use Pistol\""));
}

void TestSetupSub::bindingFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("cells"); // what the cells show, slot 1 first
    QTest::addColumn<QList<int>>("flagged");
    QTest::addColumn<QString>("tip"); // the tooltip of the re-bound slot's cell before
    QTest::addColumn<int>("slot"); // re-bound to the key below, then OK
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("saved");

    const QByteArray sample = readBytes(sampleFile);
    const QByteArrayList lines = sample.chopped(2).split('\n');
    auto join = [](QByteArrayList ls) {
        for (QByteArray &l : ls)
            l.replace('\r', "");
        return ls.join("\r\n") + "\r\n";
    };
    auto edited = [&](const std::function<void(QByteArrayList &)> &edit) {
        QByteArrayList ls = lines;
        for (QByteArray &l : ls)
            l.replace('\r', "");
        edit(ls);
        return join(ls);
    };
    const QStringList standard {"1", "2", "3", "4", "5", "6", "7", "8",
                                "9", "0", "G", "C", "M", "R", "Z"};
    auto with = [&](int slot, const QString &shown) {
        QStringList cells = standard;
        cells[slot - 1] = shown;
        return cells;
    };

    QTest::newRow("standard layout")
            << sample << standard << QList<int> {} << QString() << 1 << int(Qt::Key_P)
            << edited([](QByteArrayList &l) { l[1] = "bind P \"use Pistol\""; });
    // Every slot's line moves down one; Snipe Mode's own line is re-bound, Radar's stays.
    QTest::newRow("unbindall inserted")
            << edited([](QByteArrayList &l) { l.insert(1, "unbindall"); }) << standard
            << QList<int> {} << QString() << 15 << int(Qt::Key_Q) << edited([](QByteArrayList &l) {
                   l.insert(1, "unbindall");
                   l[16] = "bind Q \"Zoom\"";
               });
    QTest::newRow("slots shuffled")
            << edited([](QByteArrayList &l) { std::reverse(l.begin() + 1, l.begin() + 16); })
            << standard << QList<int> {} << QString() << 1 << int(Qt::Key_P)
            << edited([](QByteArrayList &l) {
                   std::reverse(l.begin() + 1, l.begin() + 16);
                   l[15] = "bind P \"use Pistol\"";
               });
    // A slot that nothing binds gets a new last line; no other line is touched.
    QTest::newRow("a command missing")
            << edited([](QByteArrayList &l) { l.removeAt(15); }) << with(15, QString())
            << QList<int> {} << QString() << 15 << int(Qt::Key_Q) << edited([](QByteArrayList &l) {
                   l.removeAt(15);
                   l.append("bind Q \"Zoom\"");
               });
    // Line 1 binds something else; of the two lines that bind the command, the first is
    // the slot's, and the tip names the other's key.
    QTest::newRow("a command bound on two lines")
            << edited([](QByteArrayList &l) {
                   l[1] = "// no pistol here";
                   l.append("bind X \"use Pistol\"");
                   l.append("bind Y \"use Pistol\"");
               })
            << with(1, "X") << QList<int> {} << QStringLiteral("Also on Y") << 1 << int(Qt::Key_P)
            << edited([](QByteArrayList &l) {
                   l[1] = "// no pistol here";
                   l.append("bind P \"use Pistol\"");
                   l.append("bind Y \"use Pistol\"");
               });
    // A short line N binds nothing and is no longer overwritten.
    QTest::newRow("a short line N")
            << edited([](QByteArrayList &l) { l[4] = "bind"; }) << with(4, QString())
            << QList<int> {} << QString() << 4 << int(Qt::Key_B) << edited([](QByteArrayList &l) {
                   l[4] = "bind";
                   l.append("bind B \"use Blazer\"");
               });
    // The whole key word is shown, and the whole line is replaced.
    QTest::newRow("bind MOUSE1")
            << edited([](QByteArrayList &l) { l[1] = "bind MOUSE1 \"use Pistol\""; })
            << with(1, "MOUSE1") << QList<int> {1} << QStringLiteral("MOUSE1\nAlso bound to +attack")
            << 1 << int(Qt::Key_K)
            << edited([](QByteArrayList &l) { l[1] = "bind K \"use Pistol\""; });
    // A comment after the command: the line binds it, is re-bound in place and keeps the
    // comment.
    QTest::newRow("a comment after the command")
            << edited([](QByteArrayList &l) { l[4] = "bind 4 \"use Blazer\" // my favourite"; })
            << standard << QList<int> {} << QString() << 4 << int(Qt::Key_B)
            << edited([](QByteArrayList &l) { l[4] = "bind B \"use Blazer\" // my favourite"; });
    // A second key on the command: the tip names it, and it keeps the command.
    QTest::newRow("a command on a second key")
            << edited([](QByteArrayList &l) { l.append("bind MWHEELUP \"use Blazer\""); })
            << standard << QList<int> {} << QStringLiteral("Also on MWHEELUP") << 4
            << int(Qt::Key_B) << edited([](QByteArrayList &l) {
                   l[4] = "bind B \"use Blazer\"";
                   l.append("bind MWHEELUP \"use Blazer\"");
               });
    QTest::newRow("a key word, shared, and a second key")
            << edited([](QByteArrayList &l) {
                   l[1] = "bind MOUSE1 \"use Pistol\"";
                   l.append("bind P \"use Pistol\" // old habit");
               })
            << with(1, "MOUSE1") << QList<int> {1}
            << QStringLiteral("MOUSE1\nAlso bound to +attack\nAlso on P") << 1 << int(Qt::Key_K)
            << edited([](QByteArrayList &l) {
                   l[1] = "bind K \"use Pistol\"";
                   l.append("bind P \"use Pistol\" // old habit");
               });
    QTest::newRow("a slot key that +forward also has")
            << edited([](QByteArrayList &l) { l[1] = "bind w \"use Pistol\""; }) << with(1, "w")
            << QList<int> {1} << QStringLiteral("Also bound to +forward") << 1 << int(Qt::Key_P)
            << edited([](QByteArrayList &l) { l[1] = "bind P \"use Pistol\""; });
    // Another action of the window on the same key: named as the window shows it (Blaze
    // Cannon binds "use Blazer"), not by its command.
    QTest::newRow("a slot key that another slot has")
            << edited([](QByteArrayList &l) { l[1] = "bind 4 \"use Pistol\""; }) << with(1, "4")
            << QList<int> {1, 4} << QStringLiteral("Also bound to Blaze Cannon") << 1
            << int(Qt::Key_P) << edited([](QByteArrayList &l) { l[1] = "bind P \"use Pistol\""; });
}

void TestSetupSub::bindingFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, cells);
    QFETCH(QList<int>, flagged);
    QFETCH(QString, tip);
    QFETCH(int, slot);
    QFETCH(int, key);
    QFETCH(QByteArray, saved);

    QVERIFY(writeBytes(cfgName, file));
    testsupport::KeyCaptureDriver keys(m_launcher.keyCapture);
    keys.answer(Qt::Key(key));
    open();
    QStringList shown;
    for (int n = 1; n <= binding::slotCount; ++n) {
        shown << m_launcher.cellText(n);
        // A key word fits its cell, which ends before the next column.
        const QFontMetrics metrics = m_launcher.cell(n)->fontMetrics();
        QVERIFY(metrics.horizontalAdvance(m_launcher.cellText(n)) <= m_launcher.cell(n)->width());
    }
    QCOMPARE(shown, cells);
    QCOMPARE(flaggedSlots(m_launcher), flagged);
    QCOMPARE(m_launcher.cell(slot)->toolTip(), tip);

    m_launcher.clickCell(slot);
    QCOMPARE(keys.shown, 1);
    QCOMPARE(m_launcher.cellText(slot), QString(QChar(key)));
    m_launcher.clickOk();
    QCOMPARE(m_launcher.setup->result(), int(forms::mrOk));
    QCOMPARE(readBytes(cfgName), saved);
}

void TestSetupSub::keyWordsReadClearOfTheNextColumn()
{
    // Key words as long as the game has them, in every cell, whether the next column follows
    // it or the window's edge: set no smaller than reads easily, clear of what comes after
    // the cell, and each unlike the others, the whole word in the tip.
    const QStringList words {"MOUSE2", "MOUSE3",  "MWHEELUP", "MWHEELDOWN",
                             "SPACE",  "UPARROW", "KP_ENTER", "F12"};
    for (int slot = 1; slot <= binding::slotCount; ++slot) {
        // The first label to the right on the cell's row, else the window's edge.
        const QRect cell = m_launcher.cell(slot)->geometry();
        int limit = m_launcher.setup->width();
        for (auto *label : m_launcher.setup->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
            const QRect r = label->geometry();
            if (r.x() > cell.x() && r.top() <= cell.bottom() && r.bottom() >= cell.top()
                && label->objectName() != QLatin1String("SetupBackground"))
                limit = std::min(limit, r.x());
        }
        QStringList shown;
        for (const QString &word : words) {
            const QByteArray line = "bind " + word.toLatin1() + ' '
                    + binding::slotTable[size_t(slot - 1)].command;
            QVERIFY(writeBytes(cfgName, withLine(readBytes(sampleFile), slot, line)));
            open();
            forms::ClickLabel *c = m_launcher.cell(slot);
            const QString text = c->text();
            QVERIFY2(c->font().pixelSize() >= 10, qPrintable(word));
            const int right = c->x() + c->fontMetrics().horizontalAdvance(text);
            QVERIFY2(right <= limit - 3, qPrintable(word + ": ends at " + QString::number(right)));
            QVERIFY2(text == word || (text.contains(QChar(0x2026)) && text.front() == word.front()
                                      && text.back() == word.back()),
                     qPrintable(word + " shown as " + text));
            QCOMPARE(c->toolTip().section(QLatin1Char('\n'), 0, 0), word);
            shown << text;
            m_launcher.setup->hide();
        }
        QCOMPARE(QSet<QString>(shown.cbegin(), shown.cend()).size(), shown.size());
    }
}

void TestSetupSub::okKeepsWhatChangedOnDisk()
{
    // The game or an editor changes the file while the window is open: a line changed, a
    // line added, and every line moved down by one. OK puts the re-binding on the slot's
    // line as the file is now and keeps the rest of it as it is now.
    useFile(sampleFile);
    testsupport::KeyCaptureDriver keys(m_launcher.keyCapture);
    keys.answer(Qt::Key_P);
    open();
    m_launcher.clickCell(1);

    QByteArrayList lines = readBytes(cfgName).chopped(2).split('\n');
    for (QByteArray &l : lines)
        l.replace('\r', "");
    lines[18] = "bind A \"+strafe\"";
    lines.append("bind H \"+hook\"");
    lines.insert(1, "unbindall");
    QVERIFY(writeBytes(cfgName, lines.join("\r\n") + "\r\n"));

    m_launcher.clickOk();
    QCOMPARE(m_launcher.setup->result(), int(forms::mrOk));
    lines[2] = "bind P \"use Pistol\"";
    QCOMPARE(readBytes(cfgName), lines.join("\r\n") + "\r\n");
}

#ifndef Q_OS_WIN
void TestSetupSub::fileNamedInAnyCase_data()
{
    QTest::addColumn<QString>("name"); // the binding file's name in the game folder
    QTest::addColumn<bool>("link"); // a link to the file, which lies in another folder
    QTest::newRow("capitals, from the CD") << QStringLiteral("VANTORIX.CFG") << false;
    QTest::newRow("mixed case, from a Windows disk") << QStringLiteral("Vantorix.cfg") << false;
    QTest::newRow("capitals, a link") << QStringLiteral("VANTORIX.CFG") << true;
}

void TestSetupSub::fileNamedInAnyCase()
{
    QFETCH(QString, name);
    QFETCH(bool, link);
    // The file as Windows finds it: its keys show, and OK writes it under its own name,
    // mode and link kept; no vantorix.cfg appears beside it.
    const QString file = link ? QStringLiteral("store/game.cfg") : name;
    QVERIFY(QDir().mkpath(QStringLiteral("store")));
    QVERIFY(writeBytes(file, readBytes(sampleFile)));
    // rw-r-----, which a new file does not get.
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QFile::Permissions mode = QFile::permissions(file);
    if (link)
        QVERIFY(QFile::link(file, name));
    const QStringList entries = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QByteArray before = readBytes(file);
    testsupport::KeyCaptureDriver keys(m_launcher.keyCapture);
    keys.answer(Qt::Key_P);

    open();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
    QCOMPARE(m_launcher.cellText(1), QStringLiteral("1"));
    QCOMPARE(m_launcher.cellText(15), QStringLiteral("Z"));
    m_launcher.clickCell(1);
    m_launcher.clickOk();
    QCOMPARE(m_launcher.setup->result(), int(forms::mrOk));
    QCOMPARE(readBytes(file), withLine(before, 1, "bind P \"use Pistol\""));
    QCOMPARE(QFile::permissions(file), mode);
    QCOMPARE(QFileInfo(name).isSymLink(), link);
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entries);
    QCOMPARE(QDir(QStringLiteral("store")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             link ? QStringList {"game.cfg"} : QStringList {});
}

void TestSetupSub::okSavesTheFileAsNamedThen()
{
    // The file is renamed while the window is open: OK saves into it under its new name, and
    // leaves none under the old one.
    useFile(sampleFile);
    const QByteArray before = readBytes(cfgName);
    testsupport::KeyCaptureDriver keys(m_launcher.keyCapture);
    keys.answer(Qt::Key_P);
    open();
    m_launcher.clickCell(1);
    QVERIFY(QFile::rename(cfgName, QStringLiteral("VANTORIX.CFG")));
    m_launcher.clickOk();
    QCOMPARE(m_launcher.setup->result(), int(forms::mrOk));
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList {"VANTORIX.CFG"});
    QCOMPARE(readBytes(QStringLiteral("VANTORIX.CFG")),
             withLine(before, 1, "bind P \"use Pistol\""));
}

void TestSetupSub::twoNamesInOtherCasesWriteNothing()
{
    // Vantorix.cfg and VANTORIX.CFG, but no vantorix.cfg: the launcher does not guess which
    // one the game reads. Opening and OK tell so; nothing is written.
    const QString mixed = QStringLiteral("Vantorix.cfg");
    const QString capitals = QStringLiteral("VANTORIX.CFG");
    const QByteArray sample = readBytes(sampleFile);
    QVERIFY(writeBytes(mixed, withLine(sample, 1, "bind X \"use Pistol\"")));
    QVERIFY(writeBytes(capitals, sample));
    const QString error = Messages::sameFileNames(
            cfgName, QDir::toNativeSeparators(QDir::currentPath()), {capitals, mixed});
    testsupport::KeyCaptureDriver keys(m_launcher.keyCapture);
    keys.answer(Qt::Key_P);

    open();
    QCOMPARE(takeErrors(), QStringList {error});
    QCOMPARE(m_launcher.cellText(1), QString());
    m_launcher.clickCell(1);
    m_launcher.clickOk();
    QCOMPARE(keys.shown, 0);
    QVERIFY(takeErrors().isEmpty());
    QCOMPARE(m_launcher.setup->result(), int(forms::mrCancel));
    m_launcher.setup->hide();

    // One file when the window opens, a second name by OK: the same error, and the edit waits
    // until one of them is gone.
    QVERIFY(QFile::remove(mixed));
    open();
    QVERIFY(m_errors.isEmpty());
    m_launcher.clickCell(1);
    QVERIFY(writeBytes(mixed, sample));
    m_launcher.clickOk();
    QCOMPARE(takeErrors(), QStringList {error});
    QCOMPARE(m_launcher.setup->result(), int(forms::mrNone));
    QCOMPARE(readBytes(capitals), sample);
    QCOMPARE(readBytes(mixed), sample);
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList {capitals, mixed}));
    QVERIFY(QFile::remove(mixed));
    m_launcher.clickOk();
    QCOMPARE(m_launcher.setup->result(), int(forms::mrOk));
    QCOMPARE(readBytes(capitals), withLine(sample, 1, "bind P \"use Pistol\""));
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList {capitals});
}

#endif

void TestSetupSub::sharedKeysAreFlagged_data()
{
    QTest::addColumn<QByteArrayList>("lines"); // "<slot line number>:<new text>" edits
    QTest::addColumn<QList<int>>("flagged");
    QTest::addColumn<int>("rebindSlot"); // 0: none
    QTest::addColumn<int>("rebindKey");
    QTest::addColumn<QList<int>>("flaggedAfter");

    QTest::newRow("every key once")
            << QByteArrayList {} << QList<int> {} << 0 << 0 << QList<int> {};
    QTest::newRow("two slots on G, one moved away")
            << QByteArrayList {"1:bind G \"use Pistol\""} << QList<int> {1, 11} << 1
            << int(Qt::Key_P) << QList<int> {};
    QTest::newRow("re-bound onto a key in use")
            << QByteArrayList {} << QList<int> {} << 15 << int(Qt::Key_R) << QList<int> {14, 15};
    QTest::newRow("g and G are one key") << QByteArrayList {"1:bind g \"use Pistol\""}
                                         << QList<int> {1, 11} << 0 << 0 << QList<int> {1, 11};
    QTest::newRow("MOUSE1 and M are two keys")
            << QByteArrayList {"12:bind MOUSE1 \"ExtView\"", "21:bind MOUSE2 \"+attack\""}
            << QList<int> {} << 0 << 0 << QList<int> {};
    QTest::newRow("three slots on one key, one moved away")
            << QByteArrayList {"2:bind 8 \"use Riot Shotgun\"", "3:bind 8 \"use M26 Annihilator\""}
            << QList<int> {2, 3, 8} << 3 << int(Qt::Key_3) << QList<int> {2, 8};
    QTest::newRow("a game line on the same key counts")
            << QByteArrayList {"16:bind Z \"+forward\""} << QList<int> {15} << 0 << 0
            << QList<int> {15};
    QTest::newRow("re-bound onto a game line's key")
            << QByteArrayList {} << QList<int> {} << 1 << int(Qt::Key_W) << QList<int> {1};
}

void TestSetupSub::sharedKeysAreFlagged()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QList<int>, flagged);
    QFETCH(int, rebindSlot);
    QFETCH(int, rebindKey);
    QFETCH(QList<int>, flaggedAfter);

    QByteArray bytes = readBytes(sampleFile);
    for (const QByteArray &edit : lines) {
        const qsizetype colon = edit.indexOf(':');
        bytes = withLine(bytes, edit.left(colon).toInt(), edit.mid(colon + 1));
    }
    QVERIFY(writeBytes(cfgName, bytes));

    auto checkFlags = [this](const QList<int> &expected) {
        QCOMPARE(flaggedSlots(m_launcher), expected);
        for (int slot = 1; slot <= binding::slotCount; ++slot) {
            const bool shared = expected.contains(slot);
            const QColor colour = m_launcher.cell(slot)->palette().color(QPalette::WindowText);
            QCOMPARE(colour, shared ? sharedColour : QColor(Qt::white));
            QCOMPARE(m_launcher.cell(slot)->toolTip().startsWith(QLatin1String("Also bound to ")), shared);
        }
    };

    testsupport::KeyCaptureDriver keys(m_launcher.keyCapture);
    open();
    checkFlags(flagged);
    if (QTest::currentTestFailed())
        return;
    if (rebindSlot != 0) {
        keys.answer(Qt::Key(rebindKey));
        m_launcher.clickCell(rebindSlot);
        QCOMPARE(keys.shown, 1);
    }
    checkFlags(flaggedAfter);
    if (QTest::currentTestFailed())
        return;

    // Nothing is blocked: a shared key is saved like any other.
    m_launcher.clickOk();
    QCOMPARE(m_launcher.setup->result(), int(forms::mrOk));
}

void TestSetupSub::captionsAndCells_data()
{
    // Each slot's row caption as the player reads it, and the command that the key cell
    // beside it re-binds, on the slot's line of the game folder's sample file.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("command");
    for (const binding::Slot &slot : binding::slotTable)
        QTest::newRow(slot.caption) << QString::fromLatin1(slot.caption) << slot.line
                                    << QByteArray(slot.command);
}

void TestSetupSub::captionsAndCells()
{
    QFETCH(QString, caption);
    QFETCH(int, line);
    QFETCH(QByteArray, command);

    // The caption is on the window, whole, and the key cell is the first cell to its right
    // on the same row, clear of it.
    QLabel *captionLabel = nullptr;
    for (QLabel *label : m_launcher.setup->findChildren<QLabel *>()) {
        if (label->text() == caption && !qobject_cast<forms::ClickLabel *>(label))
            captionLabel = label;
    }
    QVERIFY(captionLabel);
    useFile(sampleFile);
    open();
    QVERIFY(captionLabel->isVisible());
    QVERIFY(m_launcher.setup->rect().contains(captionLabel->geometry()));
    captionLabel->ensurePolished();
#ifndef Q_OS_WIN
    // (Windows' offscreen platform measures text unhinted, a pixel wider than its windows do.)
    const int textWidth = captionLabel->fontMetrics().horizontalAdvance(caption);
    QVERIFY2(captionLabel->width() >= textWidth, qPrintable(QString::number(textWidth)));
    QVERIFY(captionLabel->height() >= captionLabel->fontMetrics().height());
#endif
    forms::ClickLabel *keyCell = nullptr;
    for (int slot = 1; slot <= binding::slotCount; ++slot) {
        forms::ClickLabel *c = m_launcher.cell(slot);
        QVERIFY2(c, slotControls[size_t(slot - 1)].cell);
        if (qAbs(c->geometry().center().y() - captionLabel->geometry().center().y()) <= 3
            && c->x() > captionLabel->geometry().right() && (!keyCell || c->x() < keyCell->x()))
            keyCell = c;
    }
    QVERIFY2(keyCell, "no key cell right of the caption");
    QVERIFY(keyCell->isVisible());
    // A one-letter cell is still easy to hit.
    QVERIFY(keyCell->width() >= 20 && keyCell->height() >= 14);
    m_launcher.setup->hide();

    // Clicking the cell re-binds the command the caption names, on its own line.
    const QByteArray before = readBytes(cfgName);
    testsupport::KeyCaptureDriver keys(m_launcher.keyCapture);
    keys.answer(Qt::Key_Y);
    open();
    m_launcher.clickSetupAt(keyCell->pos() + QPoint(4, 7));
    QCOMPARE(keyCell->text(), QStringLiteral("Y"));
    m_launcher.clickOk();
    QCOMPARE(readBytes(cfgName), withLine(before, line, "bind Y " + command));
}

void TestSetupSub::controlsDoNotOverlap()
{
    QList<QWidget *> controls;
    for (auto *label : m_launcher.setup->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        // The art, and the regions over its words (checked below), left out.
        if (!QStringList {"SetupBackground", "Ok", "Cancel"}.contains(label->objectName()))
            controls.append(label);
    }
    // The fixed texts, and a caption and a key cell for each slot, and nothing else.
    QCOMPARE(controls.size(), 3 + 2 * binding::slotCount);
    for (QWidget *a : controls) {
        QVERIFY2(m_launcher.setup->rect().contains(a->geometry()), qPrintable(a->objectName()));
        for (QWidget *b : controls) {
            if (a != b && a->geometry().intersects(b->geometry()))
                QFAIL(qPrintable(a->objectName() + " overlaps " + b->objectName()));
        }
    }
    // The regions lie over the words drawn in the art, clear of the key cells.
    for (const char *name : {"Ok", "Cancel"}) {
        auto *region = m_launcher.setup->findChild<forms::ClickLabel *>(name);
        QVERIFY(region);
        for (QWidget *control : controls)
            QVERIFY(!region->geometry().intersects(control->geometry()));
    }
}

QTEST_MAIN(TestSetupSub)
#include "tst_setup.moc"
