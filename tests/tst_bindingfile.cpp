// SPDX-License-Identifier: MIT
#include "core/bindingfile.h"
#include "core/messages.h"
#include "tests/sourcedir.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>

using binding::BindingFile;
using core::Messages;

using testsupport::readBytes;
using testsupport::writeBytes;

// The message a row expects, from the folder the test made (native separators).
using Expected = QString (*)(const QString &folder);
// Makes the function pointer type known to Qt's metatype system, which addColumn<Expected>() and
// QFETCH need to store and fetch it. The macro has to stand at global scope, so it comes before
// the unnamed namespace.
Q_DECLARE_METATYPE(Expected)

namespace {

// The message lambdas in the _data functions use this without a capture, which works because it
// has static storage. A capture would stop them converting to the plain function pointer Expected.
const QString cfgName = QString::fromLatin1(binding::fileName);

// The system's words for an error as a message quotes them: without a closing full stop.
QString systemWords(int code)
{
    // The loop takes off as many full stops as there are, so "Not found." becomes "Not found" and
    // a text without one stays as it is. It also ends on an empty string, which no longer ends
    // with a full stop.
    QString text = qt_error_string(code);
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// The system's error for a path whose folder is not there.
#ifdef Q_OS_WIN
constexpr int missingPath = 3; // ERROR_PATH_NOT_FOUND
#else
// POSIX reports a missing folder in the path with the same code as a missing file, while Windows
// has a code of its own for the path. The "missing folder" row of the save failures builds its
// expected text from this.
constexpr int missingPath = ENOENT;
#endif

// The line end goes between lines, and finalBreak decides whether the last one gets it too: "a",
// "b" with "\n" gives "a\nb" or "a\nb\n". An empty list with finalBreak set gives a lone line end,
// which parses as one blank line.
QByteArray joinLines(const QByteArrayList &lines, const char *lineEnd, bool finalBreak)
{
    QByteArray out = lines.join(lineEnd);
    if (finalBreak)
        out += lineEnd;
    return out;
}

// The lines as the launcher writes them: CR LF after each.
QByteArray crLf(const QByteArrayList &lines)
{
    return joinLines(lines, "\r\n", true);
}

// A header line followed by the given lines as lines 1, 2, ...
QByteArray withHeader(const QByteArrayList &lines)
{
    return crLf(QByteArrayList {"// header"} + lines);
}

// "<prefix>0", "<prefix>1", ...
QByteArrayList numbered(const char *prefix, int count = 16)
{
    QByteArrayList lines;
    for (int n = 0; n < count; ++n)
        lines.append(prefix + QByteArray::number(n));
    return lines;
}

// Slots count from 1 and the table from 0, hence slot - 1. The table's command already carries its
// quotes, so none are added here: slot 1 with key P gives bind P "use Pistol".
QByteArray bindLine(int slot, const QByteArray &key)
{
    return "bind " + key + ' ' + binding::slotTable.at(slot - 1).command;
}

// Key words given as one text, slot 1 first, "-" for a slot without a line.
QByteArrayList words(const QByteArray &spaced)
{
    // An empty key is how slotRules() writes "this slot has no line", so "K - Z" becomes "K", ""
    // and "Z". The dash is taken by this use and cannot stand for a real key here.
    QByteArrayList keys = spaced.split(' ');
    for (QByteArray &key : keys) {
        if (key == "-")
            key.clear();
    }
    return keys;
}

// The keys of the sample file in the game folder, slot 1 first.
const QByteArray sampleKeys = "1 2 3 4 5 6 7 8 9 0 G C M R Z";

// The slots' bind lines with the given keys, slot 1 first.
QByteArrayList slotLines(const QByteArray &spacedKeys = sampleKeys)
{
    // A wrong number of keys is a slip in the test data, so it ends the whole run instead of
    // indexing past the list below. "-" is of no use here: it would give a bind line with an empty
    // key, not a slot without a line.
    const QByteArrayList keys = words(spacedKeys);
    if (keys.size() != binding::slotCount)
        qFatal("%d keys given for %d slots", int(keys.size()), binding::slotCount);
    QByteArrayList lines;
    for (int slot = 1; slot <= binding::slotCount; ++slot)
        lines.append(bindLine(slot, keys.at(slot - 1)));
    return lines;
}

// The list comes in by value, so the caller's copy is unchanged and can serve for both input and
// expected output. n is a line index, not a slot: slot 14 is at 13 in plain slotLines(), but at 14
// once a header is in front.
QByteArrayList replaced(QByteArrayList lines, int n, const QByteArray &line)
{
    lines[n] = line;
    return lines;
}

} // namespace

// Checks BindingFile through parsing, storing, loading and saving. QTest runs the private slots in
// the order declared; a function ending in _data runs before its namesake and supplies the rows,
// and the namesake then runs once for each row. The class has no fields, so a test passes nothing
// on to the next: it builds its own BindingFile and, where files are involved, its own temporary
// folder.
class TestBindingFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void lineEndAtEveryOffset();
    void slotTable_data();
    void slotTable();
    void slotRules_data();
    void slotRules();
    void storeLineKeepsTheSlotsLine();
    void storesKeepTheComment_data();
    void storesKeepTheComment();
    void refusedStoresChangeNothing();
    void parseDropsEarlierStores();
    void alsoBound_data();
    void alsoBound();
    void alsoBoundToFollowsStores();
    void fixtureKeepsGameLines();
    void loadFailureKeepsBuffer_data();
    void loadFailureKeepsBuffer();
    void saveReplacesFileWithoutLeftovers();
    void saveFailureKeepsOldFile_data();
    void saveFailureKeepsOldFile();
};

// Three views of one text: the raw bytes, the lines they split into, and the bytes written back.
// CR, LF and CR LF each end a line on input and come out as CR LF, while a missing final break
// stays missing.
void TestBindingFile::roundTrip_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QByteArray>("saved");

    // No bytes means no lines at all, not one blank line. The rows "lone LF" and "lone CR" mark
    // the other side of that border: a single break makes one blank line.
    QTest::newRow("empty file") << QByteArray() << QByteArrayList() << QByteArray();
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QByteArrayList {"a", "b"}
                           << QByteArray("a\r\nb\r\n");
    QTest::newRow("CR") << QByteArray("a\rb\r") << QByteArrayList {"a", "b"}
                        << QByteArray("a\r\nb\r\n");
    QTest::newRow("LF") << QByteArray("a\nb\n") << QByteArrayList {"a", "b"}
                        << QByteArray("a\r\nb\r\n");
    QTest::newRow("mixed, no final break")
            << QByteArray("a\r\nb\rc\nd") << QByteArrayList {"a", "b", "c", "d"}
            << QByteArray("a\r\nb\r\nc\r\nd");
    QTest::newRow("one line, no final break")
            << QByteArray("a") << QByteArrayList {"a"} << QByteArray("a");
    QTest::newRow("one line, final break")
            << QByteArray("a\r\n") << QByteArrayList {"a"} << QByteArray("a\r\n");
    // A final break closes the last line and does not open another. The second CR LF therefore
    // closes a blank line, which makes two lines, not three.
    QTest::newRow("blank last line")
            << QByteArray("a\r\n\r\n") << QByteArrayList {"a", ""} << QByteArray("a\r\n\r\n");
    QTest::newRow("lone LF") << QByteArray("\n") << QByteArrayList {""} << QByteArray("\r\n");
    QTest::newRow("lone CR") << QByteArray("\r") << QByteArrayList {""} << QByteArray("\r\n");
    // The first CR is not followed by LF and so is a break by itself; the second forms one break
    // with the LF after it. Pairing wrongly would give one or three lines here instead of two.
    QTest::newRow("CR then CR LF")
            << QByteArray("\r\r\n") << QByteArrayList {"", ""} << QByteArray("\r\n\r\n");
    // Only CR followed by LF counts as a pair. In the opposite order they are two breaks with a
    // blank line between them.
    QTest::newRow("LF then CR is two breaks")
            << QByteArray("a\n\rb") << QByteArrayList {"a", "", "b"} << QByteArray("a\r\n\r\nb");
    QTest::newRow("CR LF split by a byte")
            << QByteArray("a\r \nb") << QByteArrayList {"a", " ", "b"} << QByteArray("a\r\n \r\nb");
    // The lines grow through the beginnings of "bind " up to the full five bytes, so text that
    // stops partway through the word is covered, as is a bind line with nothing after it.
    QTest::newRow("lines of 0 to 5 bytes") << QByteArray("\nb\nbi\rbin\r\nbind\nbind \n")
                                           << QByteArrayList {"", "b", "bi", "bin", "bind", "bind "}
                                           << QByteArray("\r\nb\r\nbi\r\nbin\r\nbind\r\nbind \r\n");
    QTest::newRow("bind MOUSE1") << QByteArray("//\nbind MOUSE1 \"use Pistol\"\n")
                                 << QByteArrayList {"//", "bind MOUSE1 \"use Pistol\""}
                                 << QByteArray("//\r\nbind MOUSE1 \"use Pistol\"\r\n");
    QTest::newRow("comment and spaces") << QByteArray("// keys  \n  bind P \"use Pistol\"\t\n")
                                        << QByteArrayList {"// keys  ", "  bind P \"use Pistol\"\t"}
                                        << QByteArray("// keys  \r\n  bind P \"use Pistol\"\t\r\n");
    // These bytes are not valid UTF-8, so a detour through decoded text could change them. The row
    // holds the file to being handled as plain bytes.
    QTest::newRow("bytes above 127")
            << QByteArray("name \"J\xf6rg\"\nbind \xe9 x\n\xff\xfe")
            << QByteArrayList {"name \"J\xf6rg\"", "bind \xe9 x", "\xff\xfe"}
            << QByteArray("name \"J\xf6rg\"\r\nbind \xe9 x\r\n\xff\xfe");
    // The lengths are passed because a QByteArray made from a bare literal stops at the first NUL.
    // The input is 7 bytes; its two breaks each become CR LF, adding 2, so 9 are saved.
    QTest::newRow("NUL bytes") << QByteArray("a\0b\n\0\r\0", 7)
                               << QByteArrayList {QByteArray("a\0b", 3), QByteArray(1, '\0'),
                                                  QByteArray(1, '\0')}
                               << QByteArray("a\0b\r\n\0\r\n\0", 9);

    // Past the slot lines of a file laid out as the game writes it.
    const QByteArrayList head = numbered("line ");
    const QByteArray headCrLf = joinLines(head, "\r\n", true);
    // The explicit QByteArray gives the value the exact type of its column. QTest checks the type
    // of what is streamed into a row, and a concatenation may be a different type when Qt's string
    // builder is switched on.
    QTest::newRow("long, CR LF throughout")
            << QByteArray(headCrLf + "x\r\ny\r\n") << (head + QByteArrayList {"x", "y"})
            << QByteArray(headCrLf + "x\r\ny\r\n");
    QTest::newRow("long, LF head, CR LF tail")
            << QByteArray(joinLines(head, "\n", true) + "x\r\ny")
            << (head + QByteArrayList {"x", "y"}) << QByteArray(headCrLf + "x\r\ny");
    QTest::newRow("long, LF tail")
            << QByteArray(headCrLf + "x\ny\n") << (head + QByteArrayList {"x", "y"})
            << QByteArray(headCrLf + "x\r\ny\r\n");
    QTest::newRow("long, tail starts with a blank line")
            << QByteArray(joinLines(head, "\n", true) + "\nx\r\n")
            << (head + QByteArrayList {"", "x"}) << QByteArray(headCrLf + "\r\nx\r\n");
    QTest::newRow("long, tail ends with a lone CR")
            << QByteArray(headCrLf + "x\r\ny\r") << (head + QByteArrayList {"x", "y"})
            << QByteArray(headCrLf + "x\r\ny\r\n");
    // The 11 tail bytes hold five lines: E4 and NUL ended by CR, "b" by LF, a blank one by CR LF,
    // FF by CR, and a blank one by CR LF. Three single-byte breaks become two bytes each, hence 14
    // in the saved tail.
    QTest::newRow("long, mixed tail with NUL and high bytes")
            << QByteArray(headCrLf + QByteArray("\xe4\0\rb\n\r\n\xff\r\r\n", 11))
            << (head + QByteArrayList {QByteArray("\xe4\0", 2), "b", "", "\xff", ""})
            << QByteArray(headCrLf + QByteArray("\xe4\0\r\nb\r\n\r\n\xff\r\n\r\n", 14));
    // The text ends exactly with the last head line. The next row adds one break after a closed
    // head, which has to count as a seventeenth, blank line.
    QTest::newRow("sixteen lines, no final break")
            << joinLines(head, "\n", false) << head << joinLines(head, "\r\n", false);
    QTest::newRow("seventeenth line empty")
            << QByteArray(headCrLf + "\n") << (head + QByteArrayList {""})
            << QByteArray(headCrLf + "\r\n");
    const QByteArrayList many = numbered("", 40);
    QTest::newRow("forty lines, LF")
            << joinLines(many, "\n", true) << many << joinLines(many, "\r\n", true);
}

void TestBindingFile::roundTrip()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArrayList, lines);
    QFETCH(QByteArray, saved);

    BindingFile parsed;
    parsed.parse(input);
    // The count is compared first because a failed check leaves the function, so the loop below
    // asks for lines that exist in both lists.
    QCOMPARE(parsed.lineCount(), int(lines.size()));
    for (int n = 0; n < lines.size(); ++n)
        QCOMPARE(parsed.line(n), lines.at(n));
    // An index outside the file gives an empty line. Both borders are tried: one before the first
    // line and one after the last, which for an empty file are -1 and 0.
    QCOMPARE(parsed.line(-1), QByteArray());
    QCOMPARE(parsed.line(int(lines.size())), QByteArray());
    QCOMPARE(parsed.serialize(), saved);

    // The same through real files, and saving what was saved changes nothing.
    QTemporaryDir dir;
    // QVERIFY returns from the test function when it fails, so nothing below runs without a usable
    // folder. The folder and what is in it are removed when dir goes out of scope.
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(binding::fileName));
    QVERIFY(writeBytes(path, input));
    BindingFile file;
    QVERIFY(file.load(path).ok());
    QVERIFY(file.save(path).ok());
    QCOMPARE(readBytes(path), saved);
    // The file now has CR LF throughout, whatever the row started with, so this pass checks that
    // normalised text is a fixed point: no doubled CR and no final break gained.
    QVERIFY(file.load(path).ok());
    QVERIFY(file.save(path).ok());
    QCOMPARE(readBytes(path), saved);
}

void TestBindingFile::lineEndAtEveryOffset()
{
    // A line end is found wherever it falls, a CR LF included, and a store
    // leaves the lines after the stored one as they were.
    const QByteArrayList headLines = QByteArrayList {"l0"} + slotLines();
    const QByteArray head = crLf(headLines);
    const QByteArray storedHead = crLf(replaced(headLines, 2, bindLine(2, "x")));
    for (const QByteArray &lineEnd : {QByteArray("\r\n"), QByteArray("\r"), QByteArray("\n")}) {
        for (int offset = 0; offset < 48; ++offset) {
            const QByteArray first(offset, 'a');
            const QByteArray second(40, 'b');
            for (const bool finalBreak : {true, false}) {
                BindingFile file;
                file.parse(head + first + lineEnd + second + (finalBreak ? lineEnd : QByteArray()));
                // The expected tail is the same for all three line ends, since saving writes CR
                // LF. Only the presence of the final break carries over from the input.
                const QByteArray tail = first + "\r\n" + second + (finalBreak ? "\r\n" : "");
                QCOMPARE(file.serialize(), head + tail);
                QCOMPARE(file.lineCount(), 18);
                QCOMPARE(file.line(16), first);
                QCOMPARE(file.line(17), second);
                // The store comes after the unchanged text was compared, so a difference below is
                // due to the store. It replaces a line in the head, and the tail must come out
                // with the same bytes.
                QVERIFY(file.store(2, 'x'));
                QCOMPARE(file.serialize(), storedHead + tail);
            }
        }
    }
}

void TestBindingFile::slotTable_data()
{
    // The commands are the game's own texts, odd spellings included ("use Blazer", "use
    // N-C4 Accelarator"): the sample file of the game folder binds each on the slot's line.
    QTest::addColumn<QByteArray>("sampleLine");
    BindingFile sample;
    QVERIFY(sample.load(sourcePath("examples/vantorix.cfg")).ok());
    // The slot number doubles as the row name, and slotTable() turns the name back into the
    // number. Taking line n for slot n relies on the sample having one line in front of its
    // bindings.
    for (int n = 1; n <= binding::slotCount; ++n)
        QTest::newRow(QByteArray::number(n).constData()) << sample.line(n);
}

void TestBindingFile::slotTable()
{
    QFETCH(QByteArray, sampleLine);

    // The name of the row is the slot number, so no separate column is needed.
    const int number = QByteArray(QTest::currentDataTag()).toInt();
    const binding::Slot &slot = binding::slotTable.at(number - 1);
    QCOMPARE(slot.number, number);
    QCOMPARE(slot.line, number);
    // "bind <key> <command>"
    QVERIFY2(sampleLine.startsWith("bind ") && sampleLine.indexOf(' ', 5) > 5, sampleLine.constData());
    // The search starts at 5, just behind "bind ", so the blank it finds is the one ending the key
    // word. In bind 1 "use Pistol" that is index 6, and the command runs from 7 with its quotes,
    // as the table holds it.
    const QByteArray command = sampleLine.mid(sampleLine.indexOf(' ', 5) + 1);
    QCOMPARE(QByteArray(slot.command), command);
    // Every slot has a caption and a command of its own.
    for (const binding::Slot &other : binding::slotTable) {
        // The slot is left out of the comparison with itself by its number. qstrcmp compares the
        // texts; comparing the pointers would say nothing about equal captions stored twice.
        if (other.number != number) {
            QVERIFY(qstrcmp(other.caption, slot.caption) != 0);
            QVERIFY(qstrcmp(other.command, slot.command) != 0);
        }
    }

    // What store() writes for this slot is the bind line the game reads, and
    // read again it is the slot's line.
    QCOMPARE(binding::ConfigStr('k', command), "bind k " + command);
    BindingFile file;
    file.parse("//\r\n");
    QVERIFY(file.store(number, 'k'));
    QCOMPARE(file.line(1), "bind k " + command);
    QCOMPARE(file.slotLine(number), 1);
    file.parse(file.serialize());
    QCOMPARE(file.slotLine(number), 1);
    QCOMPARE(file.keyWord(number), QByteArray("k"));
}

// Each row gives a file, the key word every slot should have after parsing, one store, and the
// bytes expected after it. The rows cover how a slot finds its line: its own line N if that binds
// the command, otherwise the first line that does, otherwise none, in which case a store adds a
// line at the end.
void TestBindingFile::slotRules_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArrayList>("keys"); // key word of each slot, empty: no line
    QTest::addColumn<int>("slot");
    QTest::addColumn<char>("key");
    QTest::addColumn<QByteArray>("saved"); // after storing the key in the slot

    // Header first, so slot N is at index N, the place where the slot is looked for first.
    const QByteArrayList standard = QByteArrayList {"// keys"} + slotLines();
    const QByteArray forward = "bind W \"+forward\"";
    QTest::newRow("standard layout")
            << crLf(standard + QByteArrayList {forward}) << words(sampleKeys) << 4 << 'B'
            << crLf(replaced(standard, 4, bindLine(4, "B")) + QByteArrayList {forward});
    // The expected text is the sample with one binding changed, and the other bytes must match as
    // they are. The row therefore needs a sample that already has CR LF line ends and holds the
    // replaced text once.
    const QByteArray sample
            = readBytes(sourcePath("examples/vantorix.cfg"));
    QTest::newRow("sample game folder")
            << sample << words(sampleKeys) << 12 << 'E'
            << QByteArray(sample).replace("bind C \"ExtView\"", "bind E \"ExtView\"");
    const QByteArrayList unbindall = QByteArrayList {"// keys", "unbindall"}
            + replaced(slotLines(), 13, bindLine(14, "r"));
    QTest::newRow("unbindall after line 0")
            << crLf(unbindall) << words("1 2 3 4 5 6 7 8 9 0 G C M r Z") << 15 << 'V'
            << crLf(replaced(unbindall, 16, bindLine(15, "V")));
    QByteArrayList shuffled = slotLines();
    std::reverse(shuffled.begin(), shuffled.end());
    shuffled.prepend("// keys");
    QTest::newRow("slots shuffled") << crLf(shuffled) << words(sampleKeys) << 1 << 'P'
                                    << crLf(replaced(shuffled, binding::slotCount, bindLine(1, "P")));

    // Nothing binds the command: a new last line, the rest untouched.
    QByteArrayList noPistol = standard;
    noPistol.removeAt(1);
    const QByteArrayList noPistolKeys = words("- 2 3 4 5 6 7 8 9 0 G C M R Z");
    QTest::newRow("command missing, final break")
            << crLf(noPistol) << noPistolKeys << 1 << 'P'
            << crLf(noPistol + QByteArrayList {bindLine(1, "P")});
    // The added line takes over the state of the file's end: the former last line gets a CR LF to
    // separate it, and the new last line has none.
    QTest::newRow("command missing, no final break")
            << joinLines(noPistol, "\n", false) << noPistolKeys << 1 << 'P'
            << joinLines(noPistol + QByteArrayList {bindLine(1, "P")}, "\r\n", false);
    const QByteArrayList noKeys = words("- - - - - - - - - - - - - - -");
    // Without any line there is nothing to separate from, and an empty file has no final break, so
    // the result is the bind line by itself.
    QTest::newRow("empty file") << QByteArray() << noKeys << 1 << 'P' << bindLine(1, "P");
    QTest::newRow("one line break") << QByteArray("\n") << noKeys << 6 << 'I'
                                    << QByteArray("\r\n" + bindLine(6, "I") + "\r\n");
    QTest::newRow("blank line N, lone CRs") << QByteArray("//\r\r") << noKeys << 1 << 'P'
                                            << QByteArray("//\r\n\r\n" + bindLine(1, "P") + "\r\n");
    QTest::newRow("short line N, no final break")
            << QByteArray("//\nbind 1 x\nbind 2 x\nbind 3 x\nbind 4") << noKeys << 4 << 'B'
            << QByteArray("//\r\nbind 1 x\r\nbind 2 x\r\nbind 3 x\r\nbind 4\r\n"
                          + bindLine(4, "B"));
    const QByteArrayList nearMisses = {"// keys",
                                       "bindP \"use Pistol\"",
                                       "bind \"use Pistol\"",
                                       "bind P use Pistol",
                                       "unbind P \"use Pistol\"",
                                       "// bind P \"use Pistol\"",
                                       "bind P \"use  Pistol\"",
                                       "bind P // \"use Pistol\"",
                                       "bind P//x \"use Pistol\"",
                                       "bind P \"use Pistol // left click\"",
                                       "bind P \"use Pistol\" \"// left click\""};
    QTest::newRow("near misses") << crLf(nearMisses) << noKeys << 1 << 'P'
                                 << crLf(nearMisses + QByteArrayList {bindLine(1, "P")});

    // A comment after the command: the line binds it, and the comment stays on it.
    const QByteArrayList favourite = replaced(standard, 4, bindLine(4, "4") + " // my favourite");
    QTest::newRow("comment after the command")
            << crLf(favourite) << words(sampleKeys) << 4 << 'B'
            << crLf(replaced(standard, 4, bindLine(4, "B") + " // my favourite"));
    // Comments may touch the closing quote, be set off by tabs, contain quotes or more slashes, or
    // be empty. The store in slot 2 rewrites the part up to the command, so the leading tab goes,
    // but keeps everything after it, including the blanks before the slashes and the tab at the
    // end.
    const QByteArrayList comments = {"// keys",
                                     "bind 1 \"use Pistol\"// no blank",
                                     "\tbind 2 \"use Riot Shotgun\"\t \t//\ttabs\t",
                                     "bind 3 \"use M26 Annihilator\" // say \"hi\" // twice",
                                     "bind 4 \"use Blazer\" //",
                                     "BIND 5 \"USE N-C4 ACCELARATOR\"////"};
    QTest::newRow("comments as players write them")
            << crLf(comments) << words("1 2 3 4 5 - - - - - - - - - -") << 2 << 'S'
            << crLf(replaced(comments, 2, bindLine(2, "S") + "\t \t//\ttabs\t"));

    // The line that binds the command, wherever it is.
    const QByteArrayList twice
            = {"// keys", "echo no pistol here", bindLine(1, "A"), bindLine(1, "B")};
    QTest::newRow("bound twice, the first wins")
            << crLf(twice) << words("A - - - - - - - - - - - - - -") << 1 << 'P'
            << crLf(replaced(twice, 2, bindLine(1, "P")));
    const QByteArrayList lineNWins = {bindLine(1, "A"), bindLine(1, "B"), bindLine(1, "C")};
    QTest::newRow("bound twice, line N wins")
            << crLf(lineNWins) << words("B - - - - - - - - - - - - - -") << 1 << 'P'
            << crLf(replaced(lineNWins, 1, bindLine(1, "P")));
    const QByteArrayList onLine0 = {bindLine(1, "A"), "// pistol on line 0"};
    QTest::newRow("found on line 0") << crLf(onLine0) << words("A - - - - - - - - - - - - - -") << 1
                                     << 'P' << crLf(replaced(onLine0, 0, bindLine(1, "P")));
    const QByteArrayList shortLineN = {"// keys", "bind", bindLine(1, "Q")};
    QTest::newRow("short line N is not overwritten")
            << crLf(shortLineN) << words("Q - - - - - - - - - - - - - -") << 1 << 'P'
            << crLf(replaced(shortLineN, 2, bindLine(1, "P")));
    QTest::newRow("MOUSE1") << withHeader({"bind MOUSE1 \"use Pistol\""})
                            << words("MOUSE1 - - - - - - - - - - - - - -") << 1 << 'X'
                            << withHeader({bindLine(1, "X")});
    // The bind word and the command compare without case, and blanks or tabs in any number
    // separate the parts. The key word keeps its own spelling, so slot 1 reports p. A store writes
    // the line afresh, which drops the extra blanks.
    const QByteArrayList caseAndBlanks
            = {"// keys", "BIND  p   \"USE PISTOL\"  ", "\tbind\tS\t\"use riot shotgun\"\t",
               "  bind SPACE \"ZOOM\""};
    QTest::newRow("case and blanks")
            << crLf(caseAndBlanks) << words("p S - - - - - - - - - - - - SPACE") << 1 << 'O'
            << crLf(replaced(caseAndBlanks, 1, bindLine(1, "O")));
    // The keys are set by index because a NUL cannot be written into the text given to words(). A
    // key word of one NUL byte has length 1 and so counts as a key, not as a missing line.
    QByteArrayList oddKeys = words("- - - - - - - - - - - - - - -");
    oddKeys[0] = "\xe9";
    oddKeys[1] = QByteArray(1, '\0');
    QTest::newRow("key words above 127 and NUL")
            << withHeader({bindLine(1, "\xe9"), bindLine(2, QByteArray(1, '\0'))}) << oddKeys << 2
            << 'S' << withHeader({bindLine(1, "\xe9"), bindLine(2, "S")});
    QTest::newRow("lone CR and LF ends, no final break")
            << QByteArray("//\r" + bindLine(1, "K") + "\n" + bindLine(2, "S"))
            << words("K S - - - - - - - - - - - - -") << 2 << 'T'
            << QByteArray("//\r\n" + bindLine(1, "K") + "\r\n" + bindLine(2, "T"));
}

void TestBindingFile::slotRules()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArrayList, keys);
    QFETCH(int, slot);
    QFETCH(char, key);
    QFETCH(QByteArray, saved);
    // The loops index keys by slot, so a row with a miscounted key list has to stop here.
    QCOMPARE(keys.size(), binding::slotCount);

    BindingFile file;
    file.parse(text);
    for (int s = 1; s <= binding::slotCount; ++s) {
        QCOMPARE(file.keyWord(s), keys.at(s - 1));
        // Ties the two answers together: a slot has a line exactly when it has a key word. This
        // holds for parsed text; after storeLine() a slot can have a line without a key.
        QCOMPARE(file.slotLine(s) >= 0, !keys.at(s - 1).isEmpty());
    }
    // Both values are taken before the store, because the store changes them: a slot without a
    // line gets one, and the line count goes up by one.
    const int lines = file.lineCount();
    const bool appends = file.slotLine(slot) < 0;

    QVERIFY(file.store(slot, key));
    QCOMPARE(file.serialize(), saved);
    QCOMPARE(file.keyWord(slot), QByteArray(1, key));
    QCOMPARE(file.lineCount(), appends ? lines + 1 : lines);
    if (appends)
        QCOMPARE(file.slotLine(slot), lines);

    // Storing again replaces the stored line, wherever it stands.
    QVERIFY(file.store(slot, char(key + 1)));
    // A different key was stored in between, so this call has to write to the line again. If
    // either store had added a line of its own, the bytes below would no longer match.
    QVERIFY(file.store(slot, key));
    QCOMPARE(file.serialize(), saved);

    // Read back, the slot has the new key and every other slot its old one.
    keys[slot - 1] = QByteArray(1, key);
    // The edited buffer and a fresh parse of the saved bytes must agree on every slot. A slot that
    // pointed to the wrong line after a store would show up as a difference between the two.
    BindingFile reloaded;
    reloaded.parse(saved);
    for (int s = 1; s <= binding::slotCount; ++s) {
        QCOMPARE(file.keyWord(s), keys.at(s - 1));
        QCOMPARE(reloaded.keyWord(s), keys.at(s - 1));
    }
}

void TestBindingFile::storeLineKeepsTheSlotsLine()
{
    BindingFile file;
    file.parse(withHeader({bindLine(1, "P")}));
    QVERIFY(file.storeLine(1, "// pistol left unbound"));
    QCOMPARE(file.slotLine(1), 1);
    QCOMPARE(file.keyWord(1), QByteArray());
    QVERIFY(file.storeLine(1, bindLine(1, "MOUSE1")));
    QCOMPARE(file.keyWord(1), QByteArray("MOUSE1"));
    QVERIFY(file.storeLine(2, bindLine(2, "MOUSE2")));
    QCOMPARE(file.serialize(), withHeader({bindLine(1, "MOUSE1"), bindLine(2, "MOUSE2")}));
}

// What follows the command on the slot's old line is carried over when it is a comment and the new
// line brings none. Blanks without a comment are not kept.
void TestBindingFile::storesKeepTheComment_data()
{
    QTest::addColumn<QByteArray>("line"); // slot 4's line in the file
    QTest::addColumn<QByteArray>("stored"); // given to storeLine(); empty: store() of B
    QTest::addColumn<QByteArray>("expected"); // slot 4's line after the store

    const QByteArray blazerB = bindLine(4, "B");
    QTest::newRow("store") << bindLine(4, "4") + " // my favourite" << QByteArray()
                           << blazerB + " // my favourite";
    QTest::newRow("storeLine") << bindLine(4, "4") + " // my favourite" << bindLine(4, "MOUSE3")
                               << bindLine(4, "MOUSE3") + " // my favourite";
    // The comment is carried over byte for byte: no blank is put before the slashes, and the two
    // at the end stay.
    QTest::newRow("as written, no blank") << bindLine(4, "4") + "//wheel \"up\"  " << QByteArray()
                                          << blazerB + "//wheel \"up\"  ";
    QTest::newRow("a comment of its own replaces it")
            << bindLine(4, "4") + " // old" << blazerB + " // new" << blazerB + " // new";
    QTest::newRow("a line that is all comment replaces it")
            << bindLine(4, "4") + " // old" << QByteArray("// left unbound")
            << QByteArray("// left unbound");
    QTest::newRow("no comment, trailing blanks")
            << bindLine(4, "4") + " \t" << QByteArray() << blazerB;
    // The slashes in the new line are inside quotes, so it counts as having no comment and the old
    // one is attached. Taking them for a comment would lose " // fav".
    QTest::newRow("slashes inside quotes are no comment of its own")
            << bindLine(4, "4") + " // fav" << QByteArray("bind B \"say a//b\"")
            << QByteArray("bind B \"say a//b\" // fav");
}

void TestBindingFile::storesKeepTheComment()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, expected);

    QByteArrayList lines = QByteArrayList {"// keys"} + slotLines();
    lines[4] = line;
    BindingFile file;
    file.parse(crLf(lines));
    // Makes sure the row's line is recognised as slot 4's at the start. Otherwise the store would
    // add a line and the checks below would test something else.
    QCOMPARE(file.slotLine(4), 4);
    QVERIFY(stored.isEmpty() ? file.store(4, 'B') : file.storeLine(4, stored));
    QCOMPARE(file.line(4), expected);
    QCOMPARE(file.lineCount(), 1 + binding::slotCount);
    // Stored again, the line keeps what it has.
    if (stored.isEmpty()) {
        // The comment has to survive two more stores, neither lost nor attached twice. Going
        // through C makes the second B a real change.
        QVERIFY(file.store(4, 'C'));
        QVERIFY(file.store(4, 'B'));
        QCOMPARE(file.line(4), expected);
    }
    // With the expected line put in, the list describes the whole file, so the comparison also
    // shows that the other slots' lines did not change.
    lines[4] = expected;
    QCOMPARE(file.serialize(), crLf(lines));
}

void TestBindingFile::refusedStoresChangeNothing()
{
    // A CR or LF would split the line and shift every line after it; a blank
    // key would leave a line that binds nothing.
    const QByteArray text = withHeader({bindLine(1, "P"), "bind S x"});
    BindingFile file;
    file.parse(text);
    for (const char key : {'\n', '\r', ' ', '\t'}) {
        QVERIFY(!file.store(1, key));
        QVERIFY(!file.store(3, key)); // a slot without a line: nothing added either
    }
    QVERIFY(!file.storeLine(1, "bind P\r\"use Pistol\""));
    QVERIFY(!file.storeLine(3, "bind M\n\"use M26 Annihilator\""));
    // Slots run from 1 to slotCount, and these are the numbers just outside plus a negative one.
    // Stores refuse them, and the queries answer -1 or empty.
    for (const int slot : {0, binding::slotCount + 1, -1}) {
        QVERIFY(!file.store(slot, 'A'));
        QVERIFY(!file.storeLine(slot, "bind A x"));
        QCOMPARE(file.slotLine(slot), -1);
        QCOMPARE(file.keyWord(slot), QByteArray());
        QCOMPARE(file.alsoBoundTo(slot), QByteArrayList());
    }
    // One comparison after all the refused calls is enough: a change made by any of them would
    // still be in the buffer.
    QCOMPARE(file.serialize(), text);
    QCOMPARE(file.lineCount(), 3);
    QCOMPARE(file.keyWord(1), QByteArray("P"));
    QCOMPARE(file.slotLine(3), -1);
}

void TestBindingFile::parseDropsEarlierStores()
{
    BindingFile file;
    file.parse(withHeader({bindLine(1, "P"), bindLine(2, "S")}));
    QVERIFY(file.store(1, 'Q'));
    QVERIFY(file.store(3, 'M')); // added as line 3
    const QByteArray other = "// other\nbind A \"use Pistol\"\n";
    // The buffer holds a replaced line and an added one at this point. Parsing must forget both,
    // and also which lines slots 2 and 3 had, since the new text has no line for either.
    file.parse(other);
    QCOMPARE(file.serialize(), QByteArray("// other\r\nbind A \"use Pistol\"\r\n"));
    QCOMPARE(file.keyWord(1), QByteArray("A"));
    QCOMPARE(file.slotLine(2), -1);
    QCOMPARE(file.slotLine(3), -1);
}

// The two expected lists look in opposite directions: commands are the other commands on the
// slot's key, keys are the other keys on the slot's command. Commands are listed without their
// enclosing quotes, unlike in the slot table.
void TestBindingFile::alsoBound_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QByteArrayList>("commands"); // alsoBoundTo()
    QTest::addColumn<QByteArrayList>("keys"); // alsoOn()

    QTest::newRow("nothing else on the key") << (QByteArrayList {"// keys"} + slotLines()) << 1
                                             << QByteArrayList() << QByteArrayList();
    QTest::newRow("slot without a line") << QByteArrayList {"// keys", "bind P \"+forward\""} << 1
                                         << QByteArrayList() << QByteArrayList();
    QTest::newRow("a game line on the key")
            << QByteArrayList {"// keys", bindLine(1, "W"), "bind W \"+forward\""} << 1
            << QByteArrayList {"+forward"} << QByteArrayList();
    // The whole key word has to match: mouse1 equals MOUSE1, but M and MOUSE2, which share its
    // beginning, do not.
    QTest::newRow("key words compare without case")
            << QByteArrayList {"// keys", bindLine(1, "MOUSE1"), "bind mouse1 \"+attack\"",
                               "bind M \"+back\"", "bind MOUSE2 \"+zoom\""}
            << 1 << QByteArrayList {"+attack"} << QByteArrayList();
    // C9 and E9 are the same letter in two cases in Latin-1, but just A to Z are compared without
    // case. The line with E9 is therefore on another key, and +jump is not listed.
    QTest::newRow("ASCII case only")
            << QByteArrayList {"// keys", bindLine(1, "\xc9"), "bind \xe9 \"+jump\"",
                               "bind \xc9 \"+duck\""}
            << 1 << QByteArrayList {"+duck"} << QByteArrayList();
    QTest::newRow("file order, each once")
            << QByteArrayList {"bind P \"use Riot Shotgun\"", bindLine(1, "P"),
                               "  bind\tp \"say hello\" ", "BIND P \"USE RIOT SHOTGUN\"",
                               "bind P use Riot Shotgun"}
            << 1 << QByteArrayList {"use Riot Shotgun", "say hello"} << QByteArrayList();
    QTest::newRow("the slot's own command elsewhere")
            << QByteArrayList {"// keys", bindLine(1, "P"), "bind p \"USE PISTOL\"",
                               "bind P \"+use\""}
            << 1 << QByteArrayList {"+use"} << QByteArrayList();
    QTest::newRow("lines that bind nothing")
            << QByteArrayList {"// keys",       bindLine(1, "P"),      "bind P", "bind P \"\"",
                               "echo bind P x", "// bind P \"+jump\"", "bindP x"}
            << 1 << QByteArrayList() << QByteArrayList();
    // Quotes are removed as an enclosing pair: the inner ones around hi stay, and so does the
    // opening one of "+jump, which has no partner. The blank and tab after +duck are cut off.
    QTest::newRow("quotes as the player reads them")
            << QByteArrayList {"// keys", bindLine(1, "P"), "bind P \"say \"hi\"\"",
                               "bind P \"+jump", "bind P +duck \t"}
            << 1 << QByteArrayList {"say \"hi\"", "\"+jump", "+duck"} << QByteArrayList();
    QTest::newRow("an item slot found away from its line")
            << QByteArrayList {"bind Z \"Zoom\"", "bind z \"+zoomin\"", "bind Z \"ExtView\""} << 15
            << QByteArrayList {"+zoomin", "ExtView"} << QByteArrayList();

    // Other keys on the slot's command.
    QTest::newRow("other keys on the command")
            << QByteArrayList {"// keys",
                               bindLine(4, "4") + " // my favourite",
                               "bind MWHEELUP \"use Blazer\"",
                               "bind mwheelup \"USE BLAZER\" // again",
                               bindLine(4, "4"),
                               "bind F4 \"use Blazer\"//f4",
                               "bind F5 \"use Blazer // not\"",
                               "bind F6 // \"use Blazer\""}
            << 4 << QByteArrayList() << QByteArrayList {"MWHEELUP", "F4"};
    QTest::newRow("both ways") << QByteArrayList {"bind MOUSE1 \"+attack\"", bindLine(1, "MOUSE1"),
                                                  bindLine(1, "1"), bindLine(2, "1")}
                               << 1 << QByteArrayList {"+attack"} << QByteArrayList {"1"};
    // The comment is removed before the command is read, but slashes inside quotes belong to the
    // command. On the last line the comment begins right after the key, so nothing is bound.
    QTest::newRow("comments left out of commands")
            << QByteArrayList {"// keys", bindLine(1, "P"), "bind P \"+attack\" // fire",
                               "bind P \"say a//b\"//c", "bind P // \"+jump\""}
            << 1 << QByteArrayList {"+attack", "say a//b"} << QByteArrayList();
}

void TestBindingFile::alsoBound()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(int, slot);
    QFETCH(QByteArrayList, commands);
    QFETCH(QByteArrayList, keys);

    BindingFile file;
    file.parse(crLf(lines));
    QCOMPARE(file.alsoBoundTo(slot), commands);
    QCOMPARE(file.alsoOn(slot), keys);
    // The call for all slots has to give the same lists as the two calls for one slot. Its result
    // is indexed from 0, and the entry is copied because the container is a temporary.
    const BindingFile::AlsoBound each = file.alsoBoundEach()[size_t(slot - 1)];
    QCOMPARE(each.commands, commands);
    QCOMPARE(each.keys, keys);
}

void TestBindingFile::alsoBoundToFollowsStores()
{
    BindingFile file;
    file.parse(crLf({"// keys", bindLine(1, "1"), bindLine(2, "2"), "bind w \"+forward\""}));
    QCOMPARE(file.alsoBoundTo(1), QByteArrayList());
    // The stored W and the file's w are the same key, so the answer changes with the store,
    // without parsing again.
    QVERIFY(file.store(1, 'W'));
    QCOMPARE(file.alsoBoundTo(1), QByteArrayList {"+forward"});
    QCOMPARE(file.alsoBoundTo(2), QByteArrayList());
    QVERIFY(file.store(2, 'W'));
    QCOMPARE(file.alsoBoundTo(1), (QByteArrayList {"use Riot Shotgun", "+forward"}));
    QCOMPARE(file.alsoBoundTo(2), (QByteArrayList {"use Pistol", "+forward"}));
    QVERIFY(file.store(3, 'w')); // no line yet: added last
    QCOMPARE(file.alsoBoundTo(1),
             (QByteArrayList {"use Riot Shotgun", "+forward", "use M26 Annihilator"}));
    // Slot 1 leaves the key, so its list becomes empty and "use Pistol" disappears from slot 2's
    // list.
    QVERIFY(file.store(1, 'Q'));
    QCOMPARE(file.alsoBoundTo(1), QByteArrayList());
    QCOMPARE(file.alsoBoundTo(2), (QByteArrayList {"+forward", "use M26 Annihilator"}));

    // The other keys of a command: the slot's own key is never among them.
    file.parse(crLf({"// keys", bindLine(1, "1"), "bind MOUSE1 \"use Pistol\""}));
    QCOMPARE(file.alsoOn(1), QByteArrayList {"MOUSE1"});
    QVERIFY(file.storeLine(1, bindLine(1, "mouse1")));
    QCOMPARE(file.alsoOn(1), QByteArrayList());
    QVERIFY(file.storeLine(1, "// pistol left unbound"));
    QCOMPARE(file.alsoOn(1), QByteArrayList {"MOUSE1"});
}

void TestBindingFile::fixtureKeepsGameLines()
{
    // Twenty lines with every kind of line end, a comment in place of the
    // Impulse Claw binding, a Latin-1 byte and a NUL in a game line, and no
    // final break.
    const QString source = sourcePath("tests/data/binding_twenty.cfg");
    const QByteArray original = readBytes(source);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(binding::fileName));
    QVERIFY(writeBytes(path, original));

    BindingFile before;
    // Loaded from the source tree and never saved, so it keeps the original lines for the
    // comparisons below. The edits go to the copy in the temporary folder, which leaves the
    // fixture unchanged.
    QVERIFY(before.load(source).ok());
    QCOMPARE(before.lineCount(), 20);
    QCOMPARE(before.keyWord(3), QByteArray("MOUSE2"));
    QCOMPARE(before.keyWord(4), QByteArray("B"));
    QCOMPARE(before.slotLine(6), -1); // "// impulse claw left unbound"
    // Slot N is on line N apart from slot 6, so the stores in 1, 3 and 15 replace lines in place
    // while the one in 6 adds a line.
    for (int slot = 1; slot <= binding::slotCount; ++slot) {
        if (slot != 6)
            QCOMPARE(before.slotLine(slot), slot);
    }

    BindingFile file;
    QVERIFY(file.load(path).ok());
    QVERIFY(file.store(1, 'Q'));
    QVERIFY(file.store(3, 'M'));
    QVERIFY(file.store(6, 'I'));
    QVERIFY(file.store(15, 'V'));
    QVERIFY(file.save(path).ok());

    QCOMPARE(readBytes(path), readBytes(sourcePath("tests/data/binding_twenty_saved.cfg")));

    BindingFile after;
    QVERIFY(after.load(path).ok());
    QCOMPARE(after.lineCount(), 21);
    for (int n : {0, 2, 4, 5, 6, 7, 14, 16, 17, 18, 19})
        QCOMPARE(after.line(n), before.line(n));
    // The length is given because of the NUL before the closing quote; without it the expected
    // value would end there, after 12 bytes.
    QCOMPARE(after.line(16), QByteArray("name \"Pl\xe4yer\0\"", 14));
    QCOMPARE(after.slotLine(6), 20);
    QCOMPARE(after.keyWord(6), QByteArray("I"));
    QCOMPARE(after.line(20), QByteArray("bind I \"use Impulse Claw\""));
}

void TestBindingFile::loadFailureKeepsBuffer_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Expected>("message");
    // The text contains the folder, which does not exist until the test has made it, so the row
    // carries a function and not a finished message. The cast to Expected turns the lambda into
    // the type of the column.
    QTest::newRow("missing file") << QStringLiteral("missing") << Expected([](const QString &dir) {
        return Messages::readMissing(cfgName, dir);
    });
    QTest::newRow("directory at the path")
            << QStringLiteral("directory")
            << Expected([](const QString &dir) { return Messages::readFolderInPlace(cfgName, dir); });
    // Root reads whatever the permission bits say: tst_bindingfile_unprivileged runs the row
    // as another user.
    if (!testsupport::permissionBitsUntestable())
        QTest::newRow("unreadable file") << QStringLiteral("unreadable") << Expected([](const QString &) {
            return Messages::readNoPermission(cfgName);
        });
}

void TestBindingFile::loadFailureKeepsBuffer()
{
    QFETCH(QString, kind);
    QFETCH(Expected, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(cfgName);
    // The "missing" kind needs no preparation: the folder is new and empty, so nothing is at the
    // path.
    if (kind == QLatin1String("directory")) {
        QVERIFY(QDir(dir.path()).mkdir(cfgName));
    } else if (kind == QLatin1String("unreadable")) {
        QVERIFY(writeBytes(path, "bind X x\r\n"));
        // The file exists but nobody may read it, which tells this case apart from a missing file.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }

    BindingFile file;
    file.parse(withHeader({bindLine(1, "P")}));
    // One store replaces a line and one adds a line, so the buffer differs from anything parsed. A
    // failed load has to keep these unsaved changes, not just the text read earlier.
    QVERIFY(file.store(1, 'Q'));
    QVERIFY(file.store(2, 'S'));
    const QByteArray before = file.serialize();

    const core::Result result = file.load(path);
    QVERIFY(!result.ok());
    QCOMPARE(result.error, message(QDir::toNativeSeparators(dir.path())));
    QCOMPARE(file.serialize(), before);
    QCOMPARE(file.lineCount(), 3);
    QCOMPARE(file.keyWord(1), QByteArray("Q"));
    QCOMPARE(file.slotLine(2), 2);
}

void TestBindingFile::saveReplacesFileWithoutLeftovers()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(binding::fileName));
    QVERIFY(writeBytes(path, "//\nbind P \"use Pistol\"\nlonger old content that must go\n"));

    BindingFile file;
    QVERIFY(file.load(path).ok());
    QVERIFY(file.store(1, 'O'));
    const core::Result result = file.save(path);
    QVERIFY(result.ok());
    QCOMPARE(result.error, QString());

    QCOMPARE(readBytes(path),
             QByteArray("//\r\nbind O \"use Pistol\"\r\nlonger old content that must go\r\n"));
    // Hidden entries are listed too, so a temporary file left beside the target by the save would
    // be found whatever its name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList {QString::fromLatin1(binding::fileName)});
}

void TestBindingFile::saveFailureKeepsOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Expected>("message");
    QTest::newRow("directory at the path")
            << QStringLiteral("directory")
            << Expected([](const QString &dir) { return Messages::saveFolderInPlace(cfgName, dir); });
    QTest::newRow("missing folder") << QStringLiteral("missing folder") << Expected([](const QString &) {
        return Messages::saveFailed(cfgName, systemWords(missingPath));
    });
    // Root writes whatever the permission bits say: tst_bindingfile_unprivileged runs these
    // rows as another user.
    if (testsupport::permissionBitsUntestable())
        return;
    // From here on the rows depend on write permissions. Their kinds all begin with "read-only",
    // by which the test recognises them.
    QTest::newRow("read-only file") << QStringLiteral("read-only file") << Expected([](const QString &) {
        return Messages::saveFileReadOnly(cfgName);
    });
    // A writable file in a folder that takes no new files: a safe save cannot replace it.
    QTest::newRow("read-only folder")
            << QStringLiteral("read-only folder")
            << Expected([](const QString &dir) { return Messages::saveFolderReadOnly(cfgName, dir); });
    QTest::newRow("read-only file in a read-only folder")
            << QStringLiteral("read-only file and folder") << Expected([](const QString &dir) {
                   return Messages::saveFileAndFolderReadOnly(cfgName, dir);
               });
}

void TestBindingFile::saveFailureKeepsOldFile()
{
    QFETCH(QString, kind);
    QFETCH(Expected, message);
    const bool permissionCase = kind.startsWith(QLatin1String("read-only"));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = QString::fromLatin1(binding::fileName);
    const QByteArray old = "bind P \"use Pistol\"\n";
    // folder stays the temporary folder even when path is moved below a missing one. The entry
    // lists and the expected message use folder; the save uses path.
    QString folder = dir.path();
    QString path = dir.filePath(name);
    if (kind == QLatin1String("directory")) {
        QVERIFY(QDir(folder).mkdir(name));
        // The file inside shows afterwards that the directory was left alone, contents included,
        // and not replaced by the saved file.
        QVERIFY(writeBytes(path + QStringLiteral("/inside.txt"), old));
    } else if (kind == QLatin1String("missing folder")) {
        path = dir.filePath(QStringLiteral("no such folder/") + name);
    } else {
        QVERIFY(writeBytes(path, old));
        const QFileDevice::Permissions writable = QFileDevice::WriteOwner | QFileDevice::WriteUser
                | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        // Both entries are locked unless the kind names just one, so "read-only file and folder"
        // passes through the two conditions unchanged.
        QStringList locked {path, folder};
        if (kind == QLatin1String("read-only file"))
            locked = QStringList {path};
        else if (kind == QLatin1String("read-only folder"))
            locked = QStringList {folder};
        // Just the write bits are cleared. Read and search permission stay, so the folder can
        // still be listed and the old file read back.
        for (const QString &entry : locked)
            QVERIFY(QFile::setPermissions(entry, QFile::permissions(entry) & ~writable));
    }
    // Taken after the preparation and before the save, so the difference can come from the save
    // alone. In the missing folder case it also shows that no such folder was created.
    const QStringList entriesBefore
            = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    BindingFile file;
    file.parse(withHeader({bindLine(1, "P")}));
    QVERIFY(file.store(1, 'Q'));
    const core::Result result = file.save(path);
    // The write bit is restored before any result is checked, because a failed check leaves the
    // function and QTemporaryDir could then not remove the file. "missing folder" also ends in
    // "folder", hence the test for permissionCase.
    if (permissionCase && kind.endsWith(QLatin1String("folder")))
        QVERIFY(QFile::setPermissions(folder,
                                      QFile::permissions(folder) | QFileDevice::WriteOwner));
    QVERIFY(!result.ok());
    QCOMPARE(result.error, message(QDir::toNativeSeparators(folder)));

    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             entriesBefore);
    if (kind == QLatin1String("directory")) {
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(readBytes(path + QStringLiteral("/inside.txt")), old);
    } else if (kind == QLatin1String("missing folder")) {
        // A failed save must not create the folder it was missing.
        QVERIFY(!QFileInfo::exists(QFileInfo(path).path()));
    } else {
        QCOMPARE(readBytes(path), old);
    }
    // The buffer is still there to save somewhere else.
    QCOMPARE(file.keyWord(1), QByteArray("Q"));
}

// Supplies main() with a core application and no GUI, so the test needs no display. The class is
// declared in this .cpp, so its generated moc code has to be included after it.
QTEST_GUILESS_MAIN(TestBindingFile)
#include "tst_bindingfile.moc"
