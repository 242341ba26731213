// SPDX-License-Identifier: MIT
#include "core/filesite.h"

#include <QTest>

// Where the binding file is read and written: Windows' rule for an old program's files in a
// protected folder, as data; the Windows build's real-window tests run it on real folders.
class TestFileSite : public QObject
{
    Q_OBJECT

private slots:
    void copyOf_data();
    void copyOf();
    void choose_data();
    void choose();
    void systemStore();
};

namespace {
const core::VirtualStore store {
        {"C:/Program Files", "C:/Program Files (x86)", "C:/ProgramData", "C:/Windows"},
        "C:/Users/Player/AppData/Local/VirtualStore"};
const QString copies = store.root;
} // namespace

void TestFileSite::copyOf_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("copy"); // empty: not virtualized

    const QString none;
    QTest::newRow("Program Files (x86)")
            << "C:/Program Files (x86)/Vantorix/vantorix.cfg"
            << copies + "/Program Files (x86)/Vantorix/vantorix.cfg";
    QTest::newRow("Program Files") << "C:/Program Files/Vantorix Gold/VANTORIX.CFG"
                                   << copies + "/Program Files/Vantorix Gold/VANTORIX.CFG";
    QTest::newRow("ProgramData") << "C:/ProgramData/Vantorix/vantorix.cfg"
                                 << copies + "/ProgramData/Vantorix/vantorix.cfg";
    QTest::newRow("the Windows folder itself")
            << "C:/Windows/vantorix.cfg" << copies + "/Windows/vantorix.cfg";
    // Windows compares paths without regard to case, and keeps the path as it was given.
    QTest::newRow("other letter case") << "c:/program files (X86)/Vantorix/vantorix.cfg"
                                       << copies + "/program files (X86)/Vantorix/vantorix.cfg";
    QTest::newRow("native separators")
            << "C:\\Program Files (x86)\\Vantorix\\vantorix.cfg"
            << copies + "/Program Files (x86)/Vantorix/vantorix.cfg";
    QTest::newRow("out of it through ..")
            << "C:/Program Files/../Games/Vantorix/vantorix.cfg" << none;
    QTest::newRow("a folder that only begins alike")
            << "C:/Program Files Mine/Vantorix/vantorix.cfg" << none;
    QTest::newRow("a folder of the player's") << "C:/Games/Vantorix/vantorix.cfg" << none;
    QTest::newRow("another drive") << "D:/Program Files/Vantorix/vantorix.cfg" << none;
    QTest::newRow("a network share") << "//server/Program Files/Vantorix/vantorix.cfg" << none;
    QTest::newRow("a Linux folder") << "/home/player/Program Files/vantorix.cfg" << none;
}

void TestFileSite::copyOf()
{
    QFETCH(QString, path);
    QFETCH(QString, copy);
    QCOMPARE(store.copyOf(path), copy);
}

void TestFileSite::choose_data()
{
    QTest::addColumn<bool>("protectedFolder");
    QTest::addColumn<bool>("mayWrite");
    QTest::addColumn<bool>("copyExists");
    QTest::addColumn<QString>("read"); // "original" or "copy"
    QTest::addColumn<QString>("write");

    const QString original = QStringLiteral("original");
    const QString copy = QStringLiteral("copy");
    // Where the program may not write, the game's own copy: read once it exists, always
    // written; the original is never written.
    QTest::newRow("protected, not writable, the game's copy there")
            << true << false << true << copy << copy;
    QTest::newRow("protected, not writable, no copy yet")
            << true << false << false << original << copy;
    // An elevated program, or a folder whose rights the player opened: the game writes the
    // file in place too.
    QTest::newRow("protected, writable, a copy there") << true << true << true << original
                                                       << original;
    QTest::newRow("protected, writable") << true << true << false << original << original;
    // Elsewhere nothing is virtualized: a folder that refuses writing refuses the game too.
    QTest::newRow("elsewhere, not writable") << false << false << false << original << original;
    QTest::newRow("elsewhere, writable") << false << true << false << original << original;
}

void TestFileSite::choose()
{
    QFETCH(bool, protectedFolder);
    QFETCH(bool, mayWrite);
    QFETCH(bool, copyExists);
    QFETCH(QString, read);
    QFETCH(QString, write);

    const QString originalPath = QStringLiteral("C:/Program Files (x86)/Vantorix/vantorix.cfg");
    const QString copyPath = store.copyOf(originalPath);
    const auto name = [&](const QString &path) {
        return path == originalPath ? QStringLiteral("original")
                : path == copyPath  ? QStringLiteral("copy")
                                    : path;
    };
    const core::FileSite site = core::FileSite::choose(
            originalPath, protectedFolder ? copyPath : QString(), mayWrite, copyExists);
    QCOMPARE(name(site.read), read);
    QCOMPARE(name(site.write), write);
}

void TestFileSite::systemStore()
{
    const core::VirtualStore system = core::VirtualStore::system();
#ifdef Q_OS_WIN
    // The known folders of this Windows (or Wine prefix), each below a drive.
    QVERIFY2(system.protectedFolders.size() >= 3, qPrintable(system.protectedFolders.join(',')));
    for (const QString &folder : system.protectedFolders)
        QVERIFY2(folder.size() > 3 && folder[1] == QLatin1Char(':'), qPrintable(folder));
    QVERIFY2(system.root.endsWith(QLatin1String("/VirtualStore")), qPrintable(system.root));
#else
    // Nothing else virtualizes: the file in the game folder is the one.
    QVERIFY(system.protectedFolders.isEmpty());
    const QString path = QStringLiteral("/srv/games/Program Files/vantorix.cfg");
    QCOMPARE(core::siteOf(path).read, path);
    QCOMPARE(core::siteOf(path).write, path);
#endif
}

QTEST_GUILESS_MAIN(TestFileSite)
#include "tst_filesite.moc"
