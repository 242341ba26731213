#include "launcher/bindingfile.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <stdexcept>

#include <unistd.h>

using binding::BindingFile;

using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

// The message of the std::runtime_error the call throws; empty when it does not throw.
template<typename Call> QString errorOf(Call call)
{
    try {
        call();
    } catch (const std::runtime_error &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// A header line followed by the given lines as lines 1, 2, ...
QByteArray withHeader(const QByteArrayList &lines)
{
    QByteArray out = "// header\r\n";
    for (const QByteArray &line : lines)
        out += line + "\r\n";
    return out;
}

QByteArray joinLines(const QByteArrayList &lines, const char *lineEnd, bool finalBreak)
{
    QByteArray out = lines.join(lineEnd);
    if (finalBreak)
        out += lineEnd;
    return out;
}

// "<prefix>0", "<prefix>1", ...: sixteen of them fill the header and slot lines.
QByteArrayList numbered(const char *prefix, int count = 16)
{
    QByteArrayList lines;
    for (int n = 0; n < count; ++n)
        lines.append(prefix + QByteArray::number(n));
    return lines;
}

QByteArray keyText(std::optional<char> key)
{
    return key ? QByteArray(1, *key) : QByteArray();
}

} // namespace

class TestBindingFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void lineEndAtEveryOffset();
    void key_data();
    void key();
    void slotTable_data();
    void slotTable();
    void store_data();
    void store();
    void storeOnMissingLineChangesNothing();
    void storeRejectsLineBreakKeys();
    void parseDropsEarlierStores();
    void fixtureKeepsGameLines();
    void loadFailureKeepsBuffer_data();
    void loadFailureKeepsBuffer();
    void saveReplacesFileWithoutLeftovers();
    void saveFailureKeepsOldFile_data();
    void saveFailureKeepsOldFile();
    void keyName_data();
    void keyName();
    void sharedSlots_data();
    void sharedSlots();
    void sharedSlotsFollowStores();
};

void TestBindingFile::roundTrip_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QByteArray>("saved");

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
    QTest::newRow("blank last line")
            << QByteArray("a\r\n\r\n") << QByteArrayList {"a", ""} << QByteArray("a\r\n\r\n");
    QTest::newRow("lone LF") << QByteArray("\n") << QByteArrayList {""} << QByteArray("\r\n");
    QTest::newRow("lone CR") << QByteArray("\r") << QByteArrayList {""} << QByteArray("\r\n");
    QTest::newRow("CR then CR LF")
            << QByteArray("\r\r\n") << QByteArrayList {"", ""} << QByteArray("\r\n\r\n");
    QTest::newRow("LF then CR is two breaks")
            << QByteArray("a\n\rb") << QByteArrayList {"a", "", "b"} << QByteArray("a\r\n\r\nb");
    QTest::newRow("CR LF split by a byte")
            << QByteArray("a\r \nb") << QByteArrayList {"a", " ", "b"} << QByteArray("a\r\n \r\nb");
    QTest::newRow("lines of 0 to 5 bytes") << QByteArray("\nb\nbi\rbin\r\nbind\nbind \n")
                                           << QByteArrayList {"", "b", "bi", "bin", "bind", "bind "}
                                           << QByteArray("\r\nb\r\nbi\r\nbin\r\nbind\r\nbind \r\n");
    QTest::newRow("bind MOUSE1") << QByteArray("//\nbind MOUSE1 \"use Pistol\"\n")
                                 << QByteArrayList {"//", "bind MOUSE1 \"use Pistol\""}
                                 << QByteArray("//\r\nbind MOUSE1 \"use Pistol\"\r\n");
    QTest::newRow("comment and spaces") << QByteArray("// keys  \n  bind P \"use Pistol\"\t\n")
                                        << QByteArrayList {"// keys  ", "  bind P \"use Pistol\"\t"}
                                        << QByteArray("// keys  \r\n  bind P \"use Pistol\"\t\r\n");
    QTest::newRow("bytes above 127")
            << QByteArray("name \"J\xf6rg\"\nbind \xe9 x\n\xff\xfe")
            << QByteArrayList {"name \"J\xf6rg\"", "bind \xe9 x", "\xff\xfe"}
            << QByteArray("name \"J\xf6rg\"\r\nbind \xe9 x\r\n\xff\xfe");
    QTest::newRow("NUL bytes") << QByteArray("a\0b\n\0\r\0", 7)
                               << QByteArrayList {QByteArray("a\0b", 3), QByteArray(1, '\0'),
                                                  QByteArray(1, '\0')}
                               << QByteArray("a\0b\r\n\0\r\n\0", 9);

    // Past the slot lines (from line 16 on) the file is kept as one block;
    // its line ends still have to come out as CR LF.
    const QByteArrayList head = numbered("line ");
    const QByteArray headCrLf = joinLines(head, "\r\n", true);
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
    QTest::newRow("long, mixed tail with NUL and high bytes")
            << QByteArray(headCrLf + QByteArray("\xe4\0\rb\n\r\n\xff\r\r\n", 11))
            << (head + QByteArrayList {QByteArray("\xe4\0", 2), "b", "", "\xff", ""})
            << QByteArray(headCrLf + QByteArray("\xe4\0\r\nb\r\n\r\n\xff\r\n\r\n", 14));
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
    QCOMPARE(parsed.lineCount(), int(lines.size()));
    for (int n = 0; n < lines.size(); ++n)
        QCOMPARE(parsed.line(n), lines.at(n));
    QCOMPARE(parsed.serialize(), saved);

    // The same through real files, and saving what was saved changes nothing.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(binding::fileName));
    QVERIFY(writeBytes(path, input));
    BindingFile file;
    file.load(path);
    file.save(path);
    QCOMPARE(readBytes(path), saved);
    file.load(path);
    file.save(path);
    QCOMPARE(readBytes(path), saved);
}

void TestBindingFile::lineEndAtEveryOffset()
{
    // Long stretches of the file are searched many bytes at a time; a line
    // end must be found wherever it falls in such a stretch, a CR LF split
    // across two of them included.
    QByteArrayList headLines = numbered("l");
    const QByteArray head = joinLines(headLines, "\r\n", true);
    headLines[2] = "bind x \"use Riot Shotgun\"";
    const QByteArray storedHead = joinLines(headLines, "\r\n", true);
    for (const QByteArray &lineEnd : {QByteArray("\r\n"), QByteArray("\r"), QByteArray("\n")}) {
        for (int offset = 0; offset < 48; ++offset) {
            const QByteArray first(offset, 'a');
            const QByteArray second(40, 'b');
            for (const bool finalBreak : {true, false}) {
                BindingFile file;
                file.parse(head + first + lineEnd + second + (finalBreak ? lineEnd : QByteArray()));
                const QByteArray tail = first + "\r\n" + second + (finalBreak ? "\r\n" : "");
                QCOMPARE(file.serialize(), head + tail);
                QCOMPARE(file.lineCount(), 18);
                QCOMPARE(file.line(16), first);
                QCOMPARE(file.line(17), second);
                QVERIFY(file.store(2, 'x'));
                QCOMPARE(file.serialize(), storedHead + tail);
            }
        }
    }
}

void TestBindingFile::key_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QByteArray>("expected"); // empty: no key

    QTest::newRow("bind line") << withHeader({"bind P \"use Pistol\""}) << 1 << QByteArray("P");
    QTest::newRow("header is not slot 1") << QByteArray("bind H x\r\n\r\n") << 1 << QByteArray();
    QTest::newRow("MOUSE1 reads as M")
            << withHeader({"bind MOUSE1 \"use Pistol\""}) << 1 << QByteArray("M");
    QTest::newRow("not a bind line") << withHeader({"", "echo hello"}) << 2 << QByteArray("h");
    QTest::newRow("six bytes") << withHeader({"bind Q"}) << 1 << QByteArray("Q");
    QTest::newRow("five bytes") << withHeader({"bind "}) << 1 << QByteArray();
    QTest::newRow("empty line") << withHeader({""}) << 1 << QByteArray();
    QTest::newRow("line end is not the key")
            << QByteArray("//\nbind \r\nbind \n") << 2 << QByteArray();
    QTest::newRow("key before a lone CR") << QByteArray("//\rbind K\r") << 1 << QByteArray("K");
    QTest::newRow("byte above 127") << withHeader({"bind \xe9 x"}) << 1 << QByteArray("\xe9");
    QTest::newRow("NUL key") << withHeader({QByteArray("bind \0 x", 8)}) << 1
                             << QByteArray(1, '\0');
    QTest::newRow("missing line") << withHeader({"bind A x", "bind B x"}) << 3 << QByteArray();
    QTest::newRow("last line, no final break")
            << QByteArray(withHeader(QByteArrayList(14, "bind A x")) + "bind Z \"Zoom\"") << 15
            << QByteArray("Z");
    QTest::newRow("slot 0") << QByteArray("bind A x\r\n") << 0 << QByteArray();
    QTest::newRow("slot 16") << withHeader(QByteArrayList(16, "bind A x")) << 16 << QByteArray();
}

void TestBindingFile::key()
{
    QFETCH(QByteArray, text);
    QFETCH(int, slot);
    QFETCH(QByteArray, expected);

    BindingFile file;
    file.parse(text);
    QCOMPARE(keyText(file.key(slot)), expected);
}

void TestBindingFile::slotTable_data()
{
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<QByteArray>("command");

    // The game's own texts, odd spellings included.
    QTest::newRow("1") << QByteArray("Weap1") << QByteArray("Pistol")
                       << QByteArray("\"use Pistol\"");
    QTest::newRow("2") << QByteArray("Weap2") << QByteArray("Riot Shotgun")
                       << QByteArray("\"use Riot Shotgun\"");
    QTest::newRow("3") << QByteArray("Weap3") << QByteArray("M26 Annihilator")
                       << QByteArray("\"use M26 Annihilator\"");
    QTest::newRow("4") << QByteArray("Weap4") << QByteArray("Blaze Cannon")
                       << QByteArray("\"use Blazer\"");
    QTest::newRow("5") << QByteArray("Weap5") << QByteArray("N-C4 Accelator")
                       << QByteArray("\"use N-C4 Accelarator\"");
    QTest::newRow("6") << QByteArray("Weap6") << QByteArray("Impulse Claw")
                       << QByteArray("\"use Impulse Claw\"");
    QTest::newRow("7") << QByteArray("Weap7") << QByteArray("Swarmer Missile")
                       << QByteArray("\"use Missile Launcher\"");
    QTest::newRow("8") << QByteArray("Weap8") << QByteArray("Mini Gun")
                       << QByteArray("\"use Mini Gun\"");
    QTest::newRow("9") << QByteArray("Weap9") << QByteArray("Big Gun")
                       << QByteArray("\"use Big Gun\"");
    QTest::newRow("10") << QByteArray("Weap10") << QByteArray("Tornado Gun")
                        << QByteArray("\"use Tornado Gun\"");
    QTest::newRow("11") << QByteArray("WeapG") << QByteArray("Cluster Grenade")
                        << QByteArray("\"use Cluster Grenades\"");
    QTest::newRow("12") << QByteArray("Item1") << QByteArray("External Camera")
                        << QByteArray("\"ExtView\"");
    QTest::newRow("13") << QByteArray("Item2") << QByteArray("Spider Mask")
                        << QByteArray("\"use Spider Mask\"");
    QTest::newRow("14") << QByteArray("Item3") << QByteArray("Radar")
                        << QByteArray("\"use Radar\"");
    QTest::newRow("15") << QByteArray("Item4") << QByteArray("Snipe Mode")
                        << QByteArray("\"Zoom\"");
}

void TestBindingFile::slotTable()
{
    QFETCH(QByteArray, cell);
    QFETCH(QByteArray, caption);
    QFETCH(QByteArray, command);

    const int number = QByteArray(QTest::currentDataTag()).toInt();
    const binding::Slot &slot = binding::slotTable.at(number - 1);
    QCOMPARE(slot.number, number);
    QCOMPARE(slot.line, number);
    QCOMPARE(QByteArray(slot.cell), cell);
    QCOMPARE(QByteArray(slot.caption), caption);
    QCOMPARE(QByteArray(slot.command), command);

    // What store() writes for this slot is the bind line the game reads.
    BindingFile file;
    file.parse(withHeader(QByteArrayList(15, "//")));
    QVERIFY(file.store(number, 'k'));
    QCOMPARE(file.line(number), "bind k " + command);
    QCOMPARE(binding::ConfigStr('k', command), "bind k " + command);
}

void TestBindingFile::store_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("slot");
    QTest::addColumn<char>("key");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("rebind") << QByteArray("//\r\nbind P \"use Pistol\"\r\n") << 1 << 'O'
                            << QByteArray("//\r\nbind O \"use Pistol\"\r\n");
    QTest::newRow("comment becomes a bind line")
            << QByteArray("//\r\n// no pistol key\r\n") << 1 << 'P'
            << QByteArray("//\r\nbind P \"use Pistol\"\r\n");
    QTest::newRow("whole line replaced")
            << QByteArray("//\r\nbind MOUSE1 \"use Pistol\" // left click\r\n") << 1 << 'X'
            << QByteArray("//\r\nbind X \"use Pistol\"\r\n");
    QTest::newRow("empty line, lone CR ends")
            << QByteArray("//\r\r") << 1 << 'P' << QByteArray("//\r\nbind P \"use Pistol\"\r\n");
    QTest::newRow("last line without final break")
            << QByteArray("//\nbind 1 x\nbind 2 x\nbind 3 x\nbind 4") << 4 << 'B'
            << QByteArray("//\r\nbind 1 x\r\nbind 2 x\r\nbind 3 x\r\nbind B \"use Blazer\"");
    QTest::newRow("neighbours untouched")
            << QByteArray("a\nb\nc\nd\ne\n") << 2 << 'S'
            << QByteArray("a\r\nb\r\nbind S \"use Riot Shotgun\"\r\nd\r\ne\r\n");
    QByteArrayList lines = numbered("line ");
    const QByteArray tail = "tail 1\r\ntail \xe4\r\n";
    QByteArrayList stored = lines;
    stored[3] = "bind C \"use M26 Annihilator\"";
    QTest::newRow("CR LF file, long") << QByteArray(joinLines(lines, "\r\n", true) + tail) << 3
                                      << 'C' << QByteArray(joinLines(stored, "\r\n", true) + tail);
    QTest::newRow("LF head, CR LF tail")
            << QByteArray(joinLines(lines, "\n", true) + tail) << 3 << 'C'
            << QByteArray(joinLines(stored, "\r\n", true) + tail);
    QTest::newRow("LF tail") << QByteArray(joinLines(lines, "\r\n", true) + "a\nb") << 3 << 'C'
                             << QByteArray(joinLines(stored, "\r\n", true) + "a\r\nb");
    QTest::newRow("slot 15") << QByteArray(withHeader(QByteArrayList(15, "x")) + "tail") << 15
                             << 'Z'
                             << QByteArray(withHeader(QByteArrayList(14, "x"))
                                           + "bind Z \"Zoom\"\r\ntail");
}

void TestBindingFile::store()
{
    QFETCH(QByteArray, text);
    QFETCH(int, slot);
    QFETCH(char, key);
    QFETCH(QByteArray, saved);

    BindingFile file;
    file.parse(text);
    const int lines = file.lineCount();
    QVERIFY(file.canStore(slot));
    QVERIFY(file.store(slot, key));
    QCOMPARE(file.lineCount(), lines);
    QCOMPARE(keyText(file.key(slot)), QByteArray(1, key));
    QCOMPARE(file.serialize(), saved);

    // Storing again replaces the first store rather than adding to it.
    QVERIFY(file.store(slot, char(key + 1)));
    QVERIFY(file.store(slot, key));
    QCOMPARE(file.serialize(), saved);

    BindingFile reloaded;
    reloaded.parse(saved);
    QCOMPARE(keyText(reloaded.key(slot)), QByteArray(1, key));
}

void TestBindingFile::storeOnMissingLineChangesNothing()
{
    const QByteArray text = "//\nbind P \"use Pistol\"\nbind S x";
    BindingFile file;
    file.parse(text);
    const QByteArray before = file.serialize();

    QVERIFY(file.canStore(2));
    QVERIFY(!file.canStore(3));
    QVERIFY(!file.store(3, 'M'));
    QVERIFY(!file.store(15, 'Z'));
    QVERIFY(!file.store(0, 'A'));
    QVERIFY(!file.store(16, 'A'));
    QCOMPARE(file.lineCount(), 3);
    QCOMPARE(file.serialize(), before);

    BindingFile empty;
    empty.parse({});
    QVERIFY(!empty.canStore(1));
    QVERIFY(!empty.store(1, 'P'));
    QCOMPARE(empty.lineCount(), 0);
    QCOMPARE(empty.serialize(), QByteArray());
}

void TestBindingFile::storeRejectsLineBreakKeys()
{
    // A CR or LF key would split the line and shift every binding after it.
    const QByteArray text = withHeader({"bind P \"use Pistol\"", "bind S x"});
    BindingFile file;
    file.parse(text);
    QVERIFY(!file.store(1, '\n'));
    QVERIFY(!file.store(1, '\r'));
    QCOMPARE(file.serialize(), text);
    QCOMPARE(keyText(file.key(1)), QByteArray("P"));
}

void TestBindingFile::parseDropsEarlierStores()
{
    BindingFile file;
    file.parse(withHeader({"bind P x", "bind S x"}));
    QVERIFY(file.store(1, 'Q'));
    const QByteArray other = "// other\nbind A x\nbind B x\n";
    file.parse(other);
    QCOMPARE(file.serialize(), QByteArray("// other\r\nbind A x\r\nbind B x\r\n"));
    QCOMPARE(keyText(file.key(1)), QByteArray("A"));
}

void TestBindingFile::fixtureKeepsGameLines()
{
    // Twenty lines with every kind of line end, a comment in a slot line, a
    // Latin-1 byte and a NUL in a game line, and no final break.
    const QString source = QStringLiteral(TESTDATA_DIR "/binding_twenty.cfg");
    const QByteArray original = readBytes(source);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(binding::fileName));
    QVERIFY(writeBytes(path, original));

    BindingFile before;
    before.load(source);
    QCOMPARE(before.lineCount(), 20);
    QCOMPARE(keyText(before.key(3)), QByteArray("M"));
    QCOMPARE(keyText(before.key(4)), QByteArray("B"));
    QCOMPARE(keyText(before.key(6)), QByteArray("p")); // "// impulse ..."

    BindingFile file;
    file.load(path);
    QVERIFY(file.store(1, 'Q'));
    QVERIFY(file.store(3, 'M'));
    QVERIFY(file.store(6, 'I'));
    QVERIFY(file.store(15, 'V'));
    file.save(path);

    QCOMPARE(readBytes(path), readBytes(QStringLiteral(TESTDATA_DIR "/binding_twenty_saved.cfg")));

    BindingFile after;
    after.load(path);
    QCOMPARE(after.lineCount(), 20);
    for (int n : {0, 2, 4, 5, 7, 14, 16, 17, 18, 19})
        QCOMPARE(after.line(n), before.line(n));
    QCOMPARE(after.line(16), QByteArray("name \"Pl\xe4yer\0\"", 14));
    QCOMPARE(keyText(after.key(6)), QByteArray("I"));
    QCOMPARE(after.line(6), QByteArray("bind I \"use Impulse Claw\""));
}

void TestBindingFile::loadFailureKeepsBuffer_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << QStringLiteral("missing");
    QTest::newRow("directory at the path") << QStringLiteral("directory");
    QTest::newRow("unreadable file") << QStringLiteral("unreadable");
}

void TestBindingFile::loadFailureKeepsBuffer()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(binding::fileName));
    if (kind == QLatin1String("directory")) {
        QVERIFY(QDir(dir.path()).mkdir(QString::fromLatin1(binding::fileName)));
    } else if (kind == QLatin1String("unreadable")) {
        if (geteuid() == 0)
            QSKIP("root reads files whatever their permission bits");
        QVERIFY(writeBytes(path, "bind X x\r\n"));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }

    const QByteArray text = withHeader({"bind P \"use Pistol\""});
    BindingFile file;
    file.parse(text);
    QVERIFY(file.store(1, 'Q'));
    const QByteArray before = file.serialize();

    QCOMPARE(errorOf([&] { file.load(path); }), QStringLiteral("Cannot open file vantorix.cfg"));
    QCOMPARE(file.serialize(), before);
    QCOMPARE(file.lineCount(), 2);
    QCOMPARE(keyText(file.key(1)), QByteArray("Q"));
}

void TestBindingFile::saveReplacesFileWithoutLeftovers()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(binding::fileName));
    QVERIFY(writeBytes(path, "//\nbind P \"use Pistol\"\nlonger old content that must go\n"));

    BindingFile file;
    file.load(path);
    QVERIFY(file.store(1, 'O'));
    file.save(path);

    QCOMPARE(readBytes(path),
             QByteArray("//\r\nbind O \"use Pistol\"\r\nlonger old content that must go\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList {QString::fromLatin1(binding::fileName)});
}

void TestBindingFile::saveFailureKeepsOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("directory at the path") << QStringLiteral("directory");
    QTest::newRow("missing folder") << QStringLiteral("missing folder");
    QTest::newRow("read-only file") << QStringLiteral("read-only file");
    QTest::newRow("read-only folder") << QStringLiteral("read-only folder");
}

void TestBindingFile::saveFailureKeepsOldFile()
{
    QFETCH(QString, kind);
    const bool permissionCase = kind.startsWith(QLatin1String("read-only"));
    if (permissionCase && geteuid() == 0)
        QSKIP("root writes whatever the permission bits say");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = QString::fromLatin1(binding::fileName);
    const QByteArray old = "bind P \"use Pistol\"\n";
    QString folder = dir.path();
    QString path = dir.filePath(name);
    if (kind == QLatin1String("directory")) {
        QVERIFY(QDir(folder).mkdir(name));
        QVERIFY(writeBytes(path + QStringLiteral("/inside.txt"), old));
    } else if (kind == QLatin1String("missing folder")) {
        path = dir.filePath(QStringLiteral("no such folder/") + name);
    } else {
        QVERIFY(writeBytes(path, old));
        const QString locked = kind == QLatin1String("read-only file") ? path : folder;
        const QFileDevice::Permissions writable = QFileDevice::WriteOwner | QFileDevice::WriteUser
                | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        QVERIFY(QFile::setPermissions(locked, QFile::permissions(locked) & ~writable));
    }
    const QStringList entriesBefore
            = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    BindingFile file;
    file.parse(withHeader({"bind P \"use Pistol\""}));
    QVERIFY(file.store(1, 'Q'));
    const QString error = errorOf([&] { file.save(path); });
    if (kind == QLatin1String("read-only folder"))
        QVERIFY(QFile::setPermissions(folder,
                                      QFile::permissions(folder) | QFileDevice::WriteOwner));
    QCOMPARE(error, QStringLiteral("Cannot create file vantorix.cfg"));

    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             entriesBefore);
    if (kind == QLatin1String("directory")) {
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(readBytes(path + QStringLiteral("/inside.txt")), old);
    } else if (kind == QLatin1String("missing folder")) {
        QVERIFY(!QFileInfo::exists(QFileInfo(path).path()));
    } else {
        QCOMPARE(readBytes(path), old);
    }
    // The buffer is still there to save somewhere else.
    QCOMPARE(keyText(file.key(1)), QByteArray("Q"));
}

void TestBindingFile::keyName_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("single key") << QByteArray("bind G \"use Mini Gun\"") << QByteArray("g");
    QTest::newRow("word") << QByteArray("bind MOUSE1 \"use Pistol\"") << QByteArray("mouse1");
    QTest::newRow("ends at tab") << QByteArray("bind KP_Enter\t\"Zoom\"") << QByteArray("kp_enter");
    QTest::newRow("ends at line end") << QByteArray("bind F12") << QByteArray("f12");
    QTest::newRow("not a bind line") << QByteArray("echo Hello there") << QByteArray("hello");
    QTest::newRow("ASCII only") << QByteArray("bind \xc9 x") << QByteArray("\xc9");
    QTest::newRow("space as key") << QByteArray("bind  \"use Pistol\"") << QByteArray();
    QTest::newRow("short line") << QByteArray("bind ") << QByteArray();
}

void TestBindingFile::keyName()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, expected);

    BindingFile file;
    file.parse(withHeader({line}));
    QCOMPARE(file.keyName(1), expected);
}

void TestBindingFile::sharedSlots_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("shared");

    QTest::newRow("g and G") << withHeader({"bind g x", "bind G y"}) << QList<int> {1, 2};
    QTest::newRow("MOUSE1 and M") << withHeader({"bind MOUSE1 x", "bind M y"}) << QList<int>();
    QTest::newRow("MOUSE1 and mouse1")
            << withHeader({"bind MOUSE1 x", "bind x", "bind mouse1\ty"}) << QList<int> {1, 3};
    QTest::newRow("all distinct") << withHeader({"bind A x", "bind B x", "bind C x"})
                                  << QList<int>();
    QTest::newRow("two groups, ascending")
            << withHeader({"bind A x", "bind B x", "bind a x", "bind C x", "bind b x", "bind A x"})
            << QList<int> {1, 2, 3, 5, 6};
    QTest::newRow("lines without keys")
            << withHeader({"", "bind ", "", "bind ", "bind  x", "bind  y"}) << QList<int>();
    // Read one line off in either direction, G or g would show up in other slots.
    QByteArrayList offByOne(17, "//");
    offByOne[0] = offByOne[1] = offByOne[16] = "bind G x";
    offByOne[14] = "bind g y";
    QTest::newRow("header and line 16 are no slots") << offByOne.join("\r\n") << QList<int> {1, 14};
    QTest::newRow("slot 1 and slot 15")
            << withHeader(QByteArrayList {"bind Z x"} + QByteArrayList(13, "//")
                          + QByteArrayList {"bind z \"Zoom\""})
            << QList<int> {1, 15};
    QTest::newRow("empty file") << QByteArray() << QList<int>();
}

void TestBindingFile::sharedSlots()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, shared);

    BindingFile file;
    file.parse(text);
    QCOMPARE(file.sharedSlots(), shared);
}

void TestBindingFile::sharedSlotsFollowStores()
{
    BindingFile file;
    file.parse(withHeader({"bind P x", "bind S x", "bind MOUSE1 x"}));
    QCOMPARE(file.sharedSlots(), QList<int>());
    QVERIFY(file.store(3, 's'));
    QCOMPARE(file.sharedSlots(), (QList<int> {2, 3}));
    QVERIFY(file.store(2, 'T'));
    QCOMPARE(file.sharedSlots(), QList<int>());
}

QTEST_GUILESS_MAIN(TestBindingFile)
#include "tst_bindingfile.moc"
