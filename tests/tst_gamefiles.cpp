// SPDX-License-Identifier: MIT
#include "core/gamefiles.h"
#include "core/messages.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The lookup of the game's files in a folder of the case-sensitive file systems it is made
// on; Windows makes none.
class TestGameFiles : public QObject
{
    Q_OBJECT

private slots:
#ifndef Q_OS_WIN
    // Windows finds files whatever their case itself.
    void findGameFile_data();
    // Built only where the test can make names that differ in case alone; ambiguity() below needs
    // no disk and stays in the class on every platform.
    void findGameFile();
#endif
    void ambiguity();
};

#ifndef Q_OS_WIN
void TestGameFiles::findGameFile_data()
{
    // An entry "NAME/" is a folder, "NAME@" a link that leads nowhere, any other a file.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("name");
    // With no match this is the name asked for, unchanged. A missing file and an exact match
    // therefore expect the same values, as the rows "none" and "the name itself" show.
    QTest::addColumn<QString>("found");
    // Filled only when two or more entries match and none of them is the very name asked for. The
    // order goes by character code, capitals before small letters: VANTORIX.CFG, Vantorix.cfg,
    // vantorix.CFG, whatever order the entries were made in.
    QTest::addColumn<QStringList>("ambiguous");

    const QString cfg = QStringLiteral("vantorix.cfg");
    const QStringList none;
    QTest::newRow("the name itself") << QStringList {cfg, "3dfxrun.bat"} << cfg << cfg << none;
    QTest::newRow("the name itself, others in other cases")
            << QStringList {"Vantorix.cfg", cfg, "VANTORIX.CFG"} << cfg << cfg << none;
    QTest::newRow("capitals, from the CD")
            << QStringList {"VANTORIX.CFG", "3DFXRUN.BAT", "DECAFRUN.BAT"} << cfg << "VANTORIX.CFG"
            << none;
    QTest::newRow("capitals, a batch file")
            << QStringList {"VANTORIX.CFG", "3DFXRUN.BAT", "DECAFRUN.BAT"} << "decafrun.bat"
            << "DECAFRUN.BAT" << none;
    QTest::newRow("mixed case, from a Windows disk")
            << QStringList {"Vantorix.cfg", "3DfxRun.bat"} << "3dfxrun.bat"
            << "3DfxRun.bat" << none;
    QTest::newRow("looked for in capitals") << QStringList {cfg} << "VANTORIX.CFG" << cfg << none;
    // The lookup doesn't pick one of the two: the name falls back to the one asked for, and both
    // candidates go into the list.
    QTest::newRow("two, none the name itself")
            << QStringList {"Vantorix.cfg", "VANTORIX.CFG"} << cfg << cfg
            << QStringList {"VANTORIX.CFG", "Vantorix.cfg"};
    QTest::newRow("three, none the name itself")
            << QStringList {"vantorix.CFG", "Vantorix.cfg", "VANTORIX.CFG", "other.cfg"} << cfg
            << cfg << QStringList {"VANTORIX.CFG", "Vantorix.cfg", "vantorix.CFG"};
    // Near misses: a letter short, text added behind, text added in front, a leading dot, a
    // trailing tilde. The whole name has to match, not a part of it.
    QTest::newRow("none") << QStringList {"vantorix.cf", "vantorix.cfg.bak", "xvantorix.cfg",
                                          ".vantorix.cfg", "VANTORIX.CFG~"}
                          << cfg << cfg << none;
    QTest::newRow("an empty folder") << QStringList {} << cfg << cfg << none;
    // Matching goes by the name alone, so a folder counts as found, and in the next row it makes a
    // single file of that name ambiguous.
    QTest::newRow("a folder of that name")
            << QStringList {"VANTORIX.CFG/"} << cfg << "VANTORIX.CFG" << none;
    QTest::newRow("a folder and a file of that name")
            << QStringList {"VANTORIX.CFG/", "Vantorix.cfg"} << cfg << cfg
            << QStringList {"VANTORIX.CFG", "Vantorix.cfg"};
    // An exact name wins before other cases are considered, even when the exact one is a folder
    // and the other a real file.
    QTest::newRow("the name itself a folder, a file in capitals")
            << QStringList {"vantorix.cfg/", "VANTORIX.CFG"} << cfg << cfg << none;
    // The link counts although its target doesn't exist, so a lookup that tested entries by
    // following them would fail here.
    QTest::newRow("a link that leads nowhere")
            << QStringList {"VANTORIX.CFG@"} << cfg << "VANTORIX.CFG" << none;
    QTest::newRow("the name itself a link that leads nowhere")
            << QStringList {"vantorix.cfg@", "VANTORIX.CFG"} << cfg << cfg << none;
    // Only ASCII letters compare without case: the dotted capital I, the dotless i, the
    // Kelvin sign and a long s are other letters, though Unicode folds some of them to ASCII.
    QTest::newRow("dotted capital I")
            << QStringList {QStringLiteral("VANTOR\u0130X.CFG")} << cfg << cfg << none;
    QTest::newRow("dotless i") << QStringList {QStringLiteral("vantor\u0131x.cfg")} << cfg << cfg
                               << none;
    QTest::newRow("Kelvin sign") << QStringList {QStringLiteral("\u212AIT.BAT")} << "kit.bat"
                                 << "kit.bat" << none;
    QTest::newRow("long s") << QStringList {QStringLiteral("\u017FAVE.CFG")} << "save.cfg"
                            << "save.cfg" << none;
    // The small ä is the same on both sides, so only the ASCII letters differ and the file is
    // found; the next row differs in ä against Ä as well and isn't.
    QTest::newRow("non-ASCII letters equal, ASCII ones in capitals")
            << QStringList {QStringLiteral("SPIEL-\u00e4.CFG")}
            << QStringLiteral("spiel-\u00e4.cfg") << QStringLiteral("SPIEL-\u00e4.CFG") << none;
    QTest::newRow("a non-ASCII letter in capitals")
            << QStringList {QStringLiteral("SPIEL-\u00c4.CFG")}
            << QStringLiteral("spiel-\u00e4.cfg") << QStringLiteral("spiel-\u00e4.cfg") << none;
}

// Makes the row's entries in a new folder, looks the name up there and compares the three things a
// GameFile tells. The folder goes away with the function, so no row sees another's entries.
void TestGameFiles::findGameFile()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, name);
    QFETCH(QString, found);
    QFETCH(QStringList, ambiguous);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir folder(dir.path());
    for (const QString &entry : entries) {
        // The marker at the end decides what is made and is chopped off the name: "VANTORIX.CFG/"
        // becomes the folder VANTORIX.CFG. The text written into files plays no part in the
        // comparisons.
        if (entry.endsWith(QLatin1Char('/')))
            QVERIFY(folder.mkdir(entry.chopped(1)));
        else if (entry.endsWith(QLatin1Char('@')))
            QVERIFY(QFile::link(folder.filePath(QStringLiteral("nowhere")),
                                folder.filePath(entry.chopped(1))));
        else
            QVERIFY(testsupport::writeBytes(folder.filePath(entry), "bind 1 \"use Pistol\"\r\n"));
    }
    // Each entry made is there under its own name: the file system tells case apart.
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
                     .size(),
             entries.size());

    const core::GameFile file = core::findGameFile(folder, name);
    QCOMPARE(file.name, found);
    QCOMPARE(file.ambiguous, ambiguous);
    // The flag has to agree with the list in each row: true exactly when names are listed.
    QCOMPARE(file.isAmbiguous(), !ambiguous.isEmpty());
}

#endif

// The GameFile values are built by hand and QDir only holds a path, so the folder need not exist.
void TestGameFiles::ambiguity()
{
    // The message names the file looked for, the folder and every name found, in order.
    const QDir folder(QStringLiteral("/games/Vantorix Gold"));
    // Worked out rather than written down, because Windows would add a drive letter and turn the
    // slashes round.
    const QString path = QDir::toNativeSeparators(folder.absolutePath());
    const QList<core::GameFile> files {
            {QStringLiteral("vantorix.cfg"), {"VANTORIX.CFG", "Vantorix.cfg"}},
            {QStringLiteral("3dfxrun.bat"), {"3DFXRUN.BAT", "3DfxRun.bat", "3dfxrun.BAT"}},
    };
    for (const core::GameFile &file : files) {
        const QString message = file.ambiguity(folder);
        QCOMPARE(message, core::Messages::sameFileNames(file.name, path, file.ambiguous));
        // The search begins at the folder's path and goes on from each hit, so a name that comes
        // too early isn't found and gives -1. Names in one list have the same length and differ in
        // case, and the search minds case, so two of them can't match at the same place.
        qsizetype at = message.indexOf(path);
        for (const QString &name : file.ambiguous) {
            at = message.indexOf(name, at);
            QVERIFY2(at > 0, qPrintable(name + QStringLiteral(" in order in ") + message));
        }
    }
    // With nothing ambiguous there is no message: the text is empty.
    QCOMPARE(core::GameFile {QStringLiteral("vantorix.cfg")}.ambiguity(folder), QString());
}

// No window is needed, so the test runs without a display.
QTEST_GUILESS_MAIN(TestGameFiles)
#include "tst_gamefiles.moc"
