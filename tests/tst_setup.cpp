// SPDX-License-Identifier: MIT
// Clicks reach the window through the platform, as a player's would: a click at a point
// lands on whatever control is there.
#define QTEST_QPA_MOUSE_HANDLING

#include "core/bindingfile.h"
#include "forms/clickcontrols.h"
#include "launcher/GetKey.h"
#include "launcher/SetupSub.h"
#include "tests/launcherfixture.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QElapsedTimer>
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

using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

const QString cfgName = QString::fromLatin1(binding::fileName);
const QString sampleFile = QStringLiteral(TESTDATA_DIR "/../../examples/vantorix.cfg");
const QColor sharedColour(0xff, 0x5a, 0x28);

// The bytes with line `n` (from 0) of CR LF separated text replaced.
QByteArray withLine(const QByteArray &bytes, int n, const QByteArray &line)
{
    QByteArrayList lines = bytes.split('\n');
    lines[n] = line + (lines[n].endsWith('\r') ? "\r" : "");
    return lines.join('\n');
}

forms::ClickLabel *cell(int slot)
{
    return SetupSubForm->findChild<forms::ClickLabel *>(
            QString::fromLatin1(binding::slotTable[size_t(slot - 1)].cell));
}

QString cellText(int slot)
{
    return cell(slot)->text();
}

QList<int> flaggedSlots()
{
    QList<int> flagged;
    for (int slot = 1; slot <= 15; ++slot) {
        if (cell(slot)->property("shared").toBool())
            flagged.append(slot);
    }
    return flagged;
}

// Answers the key capture dialog each time it shows, with the next key of a list; an
// unexpected showing is answered with Escape so nothing hangs.
class KeyCaptureDriver : public QObject
{
public:
    KeyCaptureDriver() { GetKeyForm->installEventFilter(this); }
    ~KeyCaptureDriver() override { GetKeyForm->removeEventFilter(this); }

    void answer(Qt::Key key) { m_keys.append(key); }
    int shown = 0;
    int unanswered = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == GetKeyForm && event->type() == QEvent::Show) {
            ++shown;
            QTimer::singleShot(0, this, [this] {
                Qt::Key key = Qt::Key_Escape;
                if (m_keys.isEmpty())
                    ++unanswered;
                else
                    key = m_keys.takeFirst();
                if (GetKeyForm->isModal())
                    QTest::keyClick(GetKeyForm, key);
            });
        }
        return false;
    }

private:
    QList<Qt::Key> m_keys;
};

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
    void sharedKeysAreFlagged_data();
    void sharedKeysAreFlagged();
    void captionsAndCells_data();
    void captionsAndCells();
    void controlsDoNotOverlap();
    void measureOpeningTime();

private:
    void useFile(const QString &fixture);
    void open();
    void clickAt(QPoint windowPos);
    void clickCell(int slot);
    void clickOk() { clickAt(QPoint(456, 228)); }
    void clickCancel() { clickAt(QPoint(516, 228)); }
    // Shows the window modally, runs `drive` once it is up, and returns the result. A drive
    // that leaves the window open is ended with a close (result 2) so nothing hangs.
    int runModal(const std::function<void()> &drive);
    QStringList takeErrors() { return std::exchange(m_errors, {}); }

    std::unique_ptr<TVantorixSetupMain> m_app;
    QStringList m_errors;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_startDir;
};

void TestSetupSub::initTestCase()
{
    m_app = testsupport::createLauncher(&m_errors);
    QVERIFY(SetupSubForm);
    QVERIFY(GetKeyForm);
    m_startDir = QDir::currentPath();
}

void TestSetupSub::cleanupTestCase()
{
    m_app.reset();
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
    SetupSubForm->hide();
    GetKeyForm->hide();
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
    SetupSubForm->setResult(forms::mrNone);
    SetupSubForm->show();
    QVERIFY(SetupSubForm->isVisible());
}

void TestSetupSub::clickAt(QPoint windowPos)
{
    QTest::mouseClick(SetupSubForm, Qt::LeftButton, {}, windowPos);
}

void TestSetupSub::clickCell(int slot)
{
    // On the key letter, at the cell's left.
    clickAt(cell(slot)->pos() + QPoint(4, 7));
}

int TestSetupSub::runModal(const std::function<void()> &drive)
{
    QTimer::singleShot(0, SetupSubForm, [drive] {
        drive();
        if (SetupSubForm->isModal() && SetupSubForm->result() == forms::mrNone)
            SetupSubForm->close();
    });
    return SetupSubForm->exec();
}

void TestSetupSub::rebindAndOkWritesTheFile()
{
    useFile(sampleFile);
    const QByteArray before = readBytes(cfgName);
    KeyCaptureDriver keys;
    keys.answer(Qt::Key_E);
    QString shown;
    const int result = runModal([&] {
        QCOMPARE(cellText(12), QStringLiteral("C"));
        clickCell(12);
        shown = cellText(12);
        // Nothing reaches the disk before OK.
        QCOMPARE(readBytes(cfgName), before);
        clickOk();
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
    useFile(TESTDATA_DIR "/setup_lf.cfg");
    const QByteArray before = readBytes(cfgName);
    const QDateTime modified = QFileInfo(cfgName).lastModified();
    KeyCaptureDriver keys;
    keys.answer(Qt::Key_Q);
    const int result = runModal([&] {
        clickCell(1);
        QCOMPARE(cellText(1), QStringLiteral("Q"));
        if (escape)
            QTest::keyClick(SetupSubForm, Qt::Key_Escape);
        else
            clickCancel();
    });
    QCOMPARE(result, int(forms::mrCancel));
    QVERIFY(!SetupSubForm->isVisible());
    QCOMPARE(readBytes(cfgName), before);
    QCOMPARE(QFileInfo(cfgName).lastModified(), modified);

    // The next opening shows the file's key, not the dropped edit.
    open();
    QCOMPARE(cellText(1), QStringLiteral("1"));
}

void TestSetupSub::onlyTheLastRebindingIsWritten()
{
    useFile(sampleFile);
    const QByteArray before = readBytes(cfgName);
    KeyCaptureDriver keys;
    keys.answer(Qt::Key_A);
    keys.answer(Qt::Key_B);
    open();
    clickCell(1);
    QCOMPARE(cellText(1), QStringLiteral("A"));
    clickCell(1);
    QCOMPARE(cellText(1), QStringLiteral("B"));
    clickOk();
    QCOMPARE(SetupSubForm->result(), int(forms::mrOk));
    QCOMPARE(readBytes(cfgName), withLine(before, 1, "bind B \"use Pistol\""));
}

void TestSetupSub::cancelledKeyCaptureChangesNothing()
{
    useFile(sampleFile);
    const QByteArray before = readBytes(cfgName);
    KeyCaptureDriver keys;
    keys.answer(Qt::Key_F1);
    keys.answer(Qt::Key_Escape);
    open();
    clickCell(2);
    clickCell(10);
    QCOMPARE(keys.shown, 2);
    QCOMPARE(cellText(2), QStringLiteral("2"));
    QCOMPARE(cellText(10), QStringLiteral("0"));
    clickOk();
    QCOMPARE(SetupSubForm->result(), int(forms::mrOk));
    QCOMPARE(readBytes(cfgName), before);
}

void TestSetupSub::okRewritesLineEndsAsCrLf()
{
    useFile(TESTDATA_DIR "/setup_lf.cfg");
    QByteArray expected = readBytes(cfgName);
    expected.replace("\n", "\r\n");
    open();
    clickOk();
    QCOMPARE(SetupSubForm->result(), int(forms::mrOk));
    // Every other byte, the 8-bit ones included, is kept.
    QCOMPARE(readBytes(cfgName), expected);
}

void TestSetupSub::reopeningDropsUnsavedEdits()
{
    // A window closed without OK and opened again starts from the file: an edit made in
    // the first opening must not be written by an OK in the second.
    useFile(sampleFile);
    const QByteArray before = readBytes(cfgName);
    KeyCaptureDriver keys;
    keys.answer(Qt::Key_K);
    open();
    clickCell(5);
    QCOMPARE(cellText(5), QStringLiteral("K"));
    SetupSubForm->hide();
    open();
    QCOMPARE(cellText(5), QStringLiteral("5"));
    clickOk();
    QCOMPARE(readBytes(cfgName), before);
}

void TestSetupSub::failedLoad_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("reason"); // the start of the message's second line
    const QString missing = QStringLiteral("It is not in the game folder ");
    QTest::newRow("no file") << QString() << missing;
    QTest::newRow("a folder in its place")
            << QStringLiteral("folder") << QStringLiteral("There is a folder of that name");
    QTest::newRow("removed after an earlier opening") << QStringLiteral("removed") << missing;
}

void TestSetupSub::failedLoad()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, reason);
    KeyCaptureDriver keys;
    if (obstacle == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(cfgName));
    } else if (obstacle == QLatin1String("removed")) {
        // The buffer of the earlier opening must not be what a later OK writes.
        useFile(sampleFile);
        open();
        QCOMPARE(cellText(1), QStringLiteral("1"));
        SetupSubForm->hide();
        QVERIFY(QFile::remove(cfgName));
    }
    const QStringList entries = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    open();
    const QStringList errors = takeErrors();
    QCOMPARE(errors.size(), 1);
    const QStringList lines = errors.first().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("Cannot open file vantorix.cfg"));
    QVERIFY2(lines[1].startsWith(reason), qPrintable(lines[1]));
    QVERIFY2(lines[1].contains(QDir::toNativeSeparators(QDir::currentPath())), qPrintable(lines[1]));
    for (int slot = 1; slot <= 15; ++slot) {
        QVERIFY2(cellText(slot).isEmpty(), qPrintable(QString::number(slot)));
        QVERIFY(!cell(slot)->property("shared").toBool());
    }

    // Each click on a key cell or on OK tells why again, and nothing more.
    clickCell(1);
    clickCell(15);
    QCOMPARE(keys.shown, 0);
    clickOk();
    QCOMPARE(takeErrors(), QStringList(3, errors.first()));
    QCOMPARE(SetupSubForm->result(), int(forms::mrNone));
    QVERIFY(SetupSubForm->isVisible());
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entries);
    QVERIFY(!QFileInfo(cfgName).isFile());
    clickCancel();
    QCOMPARE(SetupSubForm->result(), int(forms::mrCancel));
    QVERIFY(takeErrors().isEmpty());

    // Once the file is there again, the next opening works as usual.
    SetupSubForm->hide();
    if (QFileInfo(cfgName).isDir())
        QVERIFY(QDir().rmdir(cfgName));
    useFile(sampleFile);
    keys.answer(Qt::Key_J);
    open();
    QCOMPARE(cellText(15), QStringLiteral("Z"));
    clickCell(15);
    clickOk();
    QCOMPARE(SetupSubForm->result(), int(forms::mrOk));
    QCOMPARE(readBytes(cfgName), withLine(readBytes(sampleFile), 15, "bind J \"Zoom\""));
}

void TestSetupSub::failedSave_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("a folder where the file was") << false;
    QTest::newRow("no room to write") << true;
}

void TestSetupSub::failedSave()
{
    QFETCH(bool, diskFull);
#ifndef Q_OS_UNIX
    if (diskFull)
        QSKIP("A full disk is made with a file size limit, which only POSIX systems have");
#endif
    useFile(sampleFile);
    const QByteArray before = readBytes(cfgName);
    KeyCaptureDriver keys;
    keys.answer(Qt::Key_Q);
    open();
    clickCell(1);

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
        clickOk();
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
#endif
    } else {
        QVERIFY(QFile::remove(cfgName));
        QVERIFY(QDir().mkdir(cfgName));
        clickOk();
    }

    // A folder in the file's place cannot be read again on OK; a full disk fails the write.
    // The system's reason follows (with a file size limit it is the system's own text).
    const QStringList errors = takeErrors();
    QCOMPARE(errors.size(), 1);
    const QStringList lines = errors.first().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0],
             diskFull ? QStringLiteral("Cannot create file vantorix.cfg")
                      : QStringLiteral("Cannot open file vantorix.cfg"));
    const QString reason = diskFull
            ? QStringLiteral("The system reports: %1. Then click OK again; the file has not "
                             "been changed.")
                      .arg(qt_error_string(EFBIG))
            : QStringLiteral("There is a folder of that name in the game folder %1, where the "
                             "file should be. Move the folder away and put the game's file "
                             "back, then open Setup again.")
                      .arg(QDir::toNativeSeparators(QDir::currentPath()));
    QCOMPARE(lines[1], reason);
    QCOMPARE(SetupSubForm->result(), int(forms::mrNone));
    QVERIFY(SetupSubForm->isVisible());
    QCOMPARE(cellText(1), QStringLiteral("Q"));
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
    clickOk();
    QCOMPARE(SetupSubForm->result(), int(forms::mrOk));
    QCOMPARE(readBytes(cfgName), withLine(before, 1, "bind Q \"use Pistol\""));
}

void TestSetupSub::bindingFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("cells"); // what the fifteen cells show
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
    KeyCaptureDriver keys;
    keys.answer(Qt::Key(key));
    open();
    QStringList shown;
    for (int n = 1; n <= 15; ++n) {
        shown << cellText(n);
        // A key word fits its cell, which ends before the next column.
        const QFontMetrics metrics = cell(n)->fontMetrics();
        QVERIFY(metrics.horizontalAdvance(cellText(n)) <= cell(n)->width());
    }
    QCOMPARE(shown, cells);
    QCOMPARE(flaggedSlots(), flagged);
    QCOMPARE(cell(slot)->toolTip(), tip);

    clickCell(slot);
    QCOMPARE(keys.shown, 1);
    QCOMPARE(cellText(slot), QString(QChar(key)));
    clickOk();
    QCOMPARE(SetupSubForm->result(), int(forms::mrOk));
    QCOMPARE(readBytes(cfgName), saved);
}

void TestSetupSub::keyWordsReadClearOfTheNextColumn()
{
    // Key words as long as the game has them, in a cell just before the next column (slot 1)
    // and in the one on the window's edge (slot 15): set no smaller than reads easily, clear
    // of what comes after the cell, and each unlike the others, the whole word in the tip.
    const QStringList words {"MOUSE2", "MOUSE3",  "MWHEELUP", "MWHEELDOWN",
                             "SPACE",  "UPARROW", "KP_ENTER", "F12"};
    for (const int slot : {1, 15}) {
        // Slot 1's column is followed by "Swarmer Missile" (Label11).
        const int limit = slot == 15 ? SetupSubForm->width()
                                     : SetupSubForm->findChild<QLabel *>("Label11")->x();
        QStringList shown;
        for (const QString &word : words) {
            const QByteArray line = "bind " + word.toLatin1() + ' '
                    + binding::slotTable[size_t(slot - 1)].command;
            QVERIFY(writeBytes(cfgName, withLine(readBytes(sampleFile), slot, line)));
            open();
            forms::ClickLabel *c = cell(slot);
            const QString text = c->text();
            QVERIFY2(c->font().pixelSize() >= 10, qPrintable(word));
            const int right = c->x() + c->fontMetrics().horizontalAdvance(text);
            QVERIFY2(right <= limit - 3, qPrintable(word + ": ends at " + QString::number(right)));
            QVERIFY2(text == word || (text.contains(QChar(0x2026)) && text.front() == word.front()
                                      && text.back() == word.back()),
                     qPrintable(word + " shown as " + text));
            QCOMPARE(c->toolTip().section(QLatin1Char('\n'), 0, 0), word);
            shown << text;
            SetupSubForm->hide();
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
    KeyCaptureDriver keys;
    keys.answer(Qt::Key_P);
    open();
    clickCell(1);

    QByteArrayList lines = readBytes(cfgName).chopped(2).split('\n');
    for (QByteArray &l : lines)
        l.replace('\r', "");
    lines[18] = "bind A \"+strafe\"";
    lines.append("bind H \"+hook\"");
    lines.insert(1, "unbindall");
    QVERIFY(writeBytes(cfgName, lines.join("\r\n") + "\r\n"));

    clickOk();
    QCOMPARE(SetupSubForm->result(), int(forms::mrOk));
    lines[2] = "bind P \"use Pistol\"";
    QCOMPARE(readBytes(cfgName), lines.join("\r\n") + "\r\n");
}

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

    auto checkFlags = [](const QList<int> &expected) {
        QCOMPARE(flaggedSlots(), expected);
        for (int slot = 1; slot <= 15; ++slot) {
            const bool shared = expected.contains(slot);
            const QColor colour = cell(slot)->palette().color(QPalette::WindowText);
            QCOMPARE(colour, shared ? sharedColour : QColor(Qt::white));
            QCOMPARE(cell(slot)->toolTip().startsWith(QLatin1String("Also bound to ")), shared);
        }
    };

    KeyCaptureDriver keys;
    open();
    checkFlags(flagged);
    if (QTest::currentTestFailed())
        return;
    if (rebindSlot != 0) {
        keys.answer(Qt::Key(rebindKey));
        clickCell(rebindSlot);
        QCOMPARE(keys.shown, 1);
    }
    checkFlags(flaggedAfter);
    if (QTest::currentTestFailed())
        return;

    // Nothing is blocked: a shared key is saved like any other.
    clickOk();
    QCOMPARE(SetupSubForm->result(), int(forms::mrOk));
}

void TestSetupSub::captionsAndCells_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("labelPos");
    QTest::addColumn<QString>("cellName");
    QTest::addColumn<QPoint>("cellPos");
    QTest::addColumn<int>("line"); // the line of the file the cell re-binds
    QTest::addColumn<QByteArray>("command");

    auto row = [](const char *label, const char *caption, QPoint labelPos, const char *cellName,
                  QPoint cellPos, int line, const QByteArray &command) {
        QTest::newRow(cellName) << QString::fromLatin1(label) << QString::fromLatin1(caption)
                                << labelPos << QString::fromLatin1(cellName) << cellPos << line
                                << command;
    };
    row("Label1", "Pistol", {8, 145}, "Weap1", {112, 143}, 1, "\"use Pistol\"");
    row("Label2", "Riot Shotgun", {8, 160}, "Weap2", {112, 158}, 2, "\"use Riot Shotgun\"");
    row("Label5", "M26 Annihilator", {8, 175}, "Weap3", {112, 173}, 3, "\"use M26 Annihilator\"");
    row("Label7", "Blaze Cannon", {8, 190}, "Weap4", {112, 188}, 4, "\"use Blazer\"");
    row("Label3", "N-C4 Accelator", {8, 205}, "Weap5", {112, 203}, 5, "\"use N-C4 Accelarator\"");
    row("Label10", "Impulse Claw", {8, 220}, "Weap6", {112, 218}, 6, "\"use Impulse Claw\"");
    row("Label11", "Swarmer Missile", {152, 144}, "Weap7", {256, 143}, 7,
        "\"use Missile Launcher\"");
    row("Label4", "Mini Gun", {152, 160}, "Weap8", {256, 158}, 8, "\"use Mini Gun\"");
    row("Label9", "Big Gun", {152, 175}, "Weap9", {256, 173}, 9, "\"use Big Gun\"");
    row("Label6", "Tornado Gun", {152, 190}, "Weap10", {256, 188}, 10, "\"use Tornado Gun\"");
    row("Label8", "Cluster Grenade", {152, 220}, "WeapG", {256, 218}, 11,
        "\"use Cluster Grenades\"");
    row("Label13", "External Camera", {296, 144}, "Item1", {400, 143}, 12, "\"ExtView\"");
    row("Label14", "Spider Mask", {296, 160}, "Item2", {400, 158}, 13, "\"use Spider Mask\"");
    row("Label12", "Radar", {296, 175}, "Item3", {400, 173}, 14, "\"use Radar\"");
    row("Label15", "Snipe Mode", {440, 144}, "Item4", {512, 143}, 15, "\"Zoom\"");
}

void TestSetupSub::captionsAndCells()
{
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QPoint, labelPos);
    QFETCH(QString, cellName);
    QFETCH(QPoint, cellPos);
    QFETCH(int, line);
    QFETCH(QByteArray, command);

    auto *captionLabel = SetupSubForm->findChild<QLabel *>(label);
    auto *keyCell = SetupSubForm->findChild<forms::ClickLabel *>(cellName);
    QVERIFY(captionLabel);
    QVERIFY(keyCell);
    QCOMPARE(captionLabel->text(), caption);
    QCOMPARE(captionLabel->pos(), labelPos);
    QCOMPARE(keyCell->pos(), cellPos);
    // The caption fits in its label, which ends before the cell; a one-letter cell is
    // still easy to hit.
    captionLabel->ensurePolished();
#ifndef Q_OS_WIN
    // (Windows' offscreen platform measures text unhinted, a pixel wider than its windows do.)
    const int textWidth = captionLabel->fontMetrics().horizontalAdvance(caption);
    QVERIFY2(captionLabel->width() >= textWidth, qPrintable(QString::number(textWidth)));
#endif
    QVERIFY(captionLabel->geometry().right() < keyCell->x());
    QVERIFY(keyCell->width() >= 20 && keyCell->height() >= 14);

    // Clicking the cell re-binds the command the caption names, on its own line.
    useFile(sampleFile);
    const QByteArray before = readBytes(cfgName);
    KeyCaptureDriver keys;
    keys.answer(Qt::Key_Y);
    open();
    clickAt(keyCell->pos() + QPoint(4, 7));
    QCOMPARE(keyCell->text(), QStringLiteral("Y"));
    clickOk();
    QCOMPARE(readBytes(cfgName), withLine(before, line, "bind Y " + command));
}

void TestSetupSub::controlsDoNotOverlap()
{
    QList<QWidget *> controls;
    for (auto *label : SetupSubForm->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        // The art, and the regions over its words (checked below), left out.
        if (!QStringList {"SetupBackground", "Ok", "Cancel"}.contains(label->objectName()))
            controls.append(label);
    }
    QCOMPARE(controls.size(), 3 + 15 + 15);
    for (QWidget *a : controls) {
        QVERIFY2(SetupSubForm->rect().contains(a->geometry()), qPrintable(a->objectName()));
        for (QWidget *b : controls) {
            if (a != b && a->geometry().intersects(b->geometry()))
                QFAIL(qPrintable(a->objectName() + " overlaps " + b->objectName()));
        }
    }
    // The regions lie over the words drawn in the art, clear of the key cells.
    for (const char *name : {"Ok", "Cancel"}) {
        auto *region = SetupSubForm->findChild<forms::ClickRegion *>(name);
        QVERIFY(region);
        for (QWidget *control : controls)
            QVERIFY(!region->geometry().intersects(control->geometry()));
    }
}

void TestSetupSub::measureOpeningTime()
{
    // A measurement, not a check: how long opening the window on the sample file takes,
    // from show() until FormShow() has filled the cells. Printed for the record.
    useFile(sampleFile);
    QList<qint64> times;
    for (int i = 0; i < 50; ++i) {
        QElapsedTimer timer;
        timer.start();
        SetupSubForm->show();
        times.append(timer.nsecsElapsed());
        QCOMPARE(cellText(15), QStringLiteral("Z"));
        SetupSubForm->hide();
    }
    std::sort(times.begin(), times.end());
    qInfo("Opening the setup window on the sample file: median %.3f ms, slowest %.3f ms "
          "(50 openings)",
          double(times[times.size() / 2]) / 1e6, double(times.last()) / 1e6);
}

QTEST_MAIN(TestSetupSub)
#include "tst_setup.moc"
