// SPDX-License-Identifier: MIT
#pragma once

// Reading and writing the game's key binding file, vantorix.cfg.
//
// The file is a list of console commands, one a line. The launcher edits the
// bindings of the game actions in slotTable ("slots"); every other line belongs to the
// game and is written back byte for byte. The text is handled as raw 8-bit
// bytes: it is never decoded, so bytes above 127 and NUL bytes survive a load
// and save.
//
// Line ends: CR LF, a lone CR and a lone LF all end a line when reading
// (mixed in one file is fine); every line is written back with CR LF, and the
// text ends with a line break exactly when the file that was read did.
//
// Comments: as in the game's console, "//" outside double quotes starts a
// comment that runs to the end of the line; the console ignores it. Quotes
// pair up from the start of the line, so `say "a//b"` holds no comment.
//
// Bind lines: a line binds command C when, its comment left out, it is the
// word "bind", blanks (spaces or tabs), a key word (a run of non-blank
// bytes), blanks, and then the rest, which with its surrounding blanks
// trimmed equals C. Leading blanks are allowed; the word "bind" and the
// command compare without regard to ASCII case, as the game's console
// compares them. So `  BIND  p   "USE PISTOL"  // fire` binds "use Pistol" to
// the key word p.
//
// A slot's line is the line that binds the slot's command: line N (the slot
// table's line) when that line binds it, otherwise the first line of the file
// that does. A slot that nothing binds has no line until it is stored; then
// its bind line is added as a new last line.

#include "core/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QList>
#include <QString>

#include <array>
#include <vector>

namespace binding {

struct Slot
{
    int number; // 1, 2, ... as the player sees it: the row's place in slotTable
    int line; // the line that binds the slot's command in a file laid out as the game writes it
    const char *caption; // the action's name as the game's menus give it: not translated
    const char *command; // the game's command, with its double quotes
};

// slotTable[0] is slot 1. The commands and captions are the game's own texts, spelling
// included; do not "fix" the commands or the game stops recognising the binding. A row added
// here fails the setup window's and the art's tests until the window has a key cell and a
// caption for it, and room in its art.
inline constexpr auto slotTable = std::to_array<Slot>({
        {1, 1, "Pistol", "\"use Pistol\""},
        {2, 2, "Riot Shotgun", "\"use Riot Shotgun\""},
        {3, 3, "M26 Annihilator", "\"use M26 Annihilator\""},
        {4, 4, "Blaze Cannon", "\"use Blazer\""},
        {5, 5, "N-C4 Accelator", "\"use N-C4 Accelarator\""},
        {6, 6, "Impulse Claw", "\"use Impulse Claw\""},
        {7, 7, "Swarmer Missile", "\"use Missile Launcher\""},
        {8, 8, "Mini Gun", "\"use Mini Gun\""},
        {9, 9, "Big Gun", "\"use Big Gun\""},
        {10, 10, "Tornado Gun", "\"use Tornado Gun\""},
        {11, 11, "Cluster Grenade", "\"use Cluster Grenades\""},
        {12, 12, "External Camera", "\"ExtView\""},
        {13, 13, "Spider Mask", "\"use Spider Mask\""},
        {14, 14, "Radar", "\"use Radar\""},
        {15, 15, "Snipe Mode", "\"Zoom\""},
});

// How many slots there are: everything sized by the slots is sized by this.
inline constexpr int slotCount = int(slotTable.size());

// Slot n is row n - 1 of the table.
static_assert(
        [] {
            for (int i = 0; i < slotCount; ++i) {
                if (slotTable[size_t(i)].number != i + 1)
                    return false;
            }
            return true;
        }(),
        "slotTable's numbers must count 1, 2, ... in order");

inline constexpr char fileName[] = "vantorix.cfg";

// The binding file of the game folder `folder` as Windows finds it (core::findGameFile): sets
// `path` to the file in `folder` by its name as it is there (VANTORIX.CFG in a folder copied
// from the game's CD), or by fileName when there is none, which load() then reports. Fails
// with core::Messages::sameFileNames() when two or more names there equal fileName but for
// letter case, and none is fileName itself; `path` is then left as it was.
core::Result findFile(const QDir &folder, QString *path);

// The slot whose command is `command` as the player reads it, without its double quotes (as
// alsoBoundTo() gives it), ASCII case ignored; 0 when it is no slot's.
int slotOfCommand(QByteArrayView command);

// The bind line for a key: "bind " + key + " " + command.
QByteArray ConfigStr(char key, const QByteArray &command);

class BindingFile
{
public:
    BindingFile() { m_slotLines.fill(-1); }

    // Replaces the buffer with the file's contents. Fails when the file is
    // missing, unreadable or a directory, with the core::Messages::read...()
    // message for the cause; the buffer is then left as it was.
    core::Result load(const QString &path);
    // Replaces the buffer with the given bytes; earlier stores are dropped.
    void parse(const QByteArray &bytes);

    // The bytes save() writes.
    QByteArray serialize() const;
    // Writes serialize() through QSaveFile, all or nothing. Fails with the
    // core::Messages::save...() message for the cause (a full disk, a
    // read-only file, a folder that takes no new files, ...), leaving the
    // file that was there untouched.
    core::Result save(const QString &path) const;

    int lineCount() const;
    // Line n without its line end; empty when there is no such line.
    QByteArray line(int n) const;

    // The slot's line (see above), or -1 when the slot (1..slotCount) has none or is
    // out of range.
    int slotLine(int slot) const;
    // The key word of the slot's line as written (P, MOUSE1, SPACE); empty
    // when the slot has no line or storeLine() put a line there that is not a
    // bind line.
    QByteArray keyWord(int slot) const;

    // Replaces the slot's line with the given line (without line end), or,
    // when the slot has no line, adds it as a new last line, which is the
    // slot's line from then on. A comment that ends the line replaced, after
    // a command, stays: when the given line has no comment of its own, the
    // comment follows it as it stood, with the blanks before it. Returns
    // false and changes nothing when the slot is out of range or the line
    // holds a CR or LF.
    bool storeLine(int slot, const QByteArray &line);
    // storeLine() with the slot's bind line for the key. A blank key (space or
    // tab) is refused too: the line would no longer bind the slot's command.
    bool store(int slot, char key);

    // What else the file binds to the slot's key word: the commands of every
    // other bind line whose key word equals it (ASCII case ignored), lines that
    // bind the slot's own command left out, and lines with nothing or "" after
    // the key word too (they bind nothing). Each command as the player reads
    // it (the rest of the line without its comment, one pair of surrounding
    // double quotes removed), in file order, each once (ASCII case ignored).
    // Empty when the slot has no key word.
    QList<QByteArray> alsoBoundTo(int slot) const;
    // The other keys that fire the slot's command: the key words of the
    // other lines that bind it, as written, in file order, each once and
    // none equal to the slot's own key word (ASCII case ignored).
    QList<QByteArray> alsoOn(int slot) const;

    struct AlsoBound
    {
        QList<QByteArray> commands; // alsoBoundTo()
        QList<QByteArray> keys; // alsoOn()
    };
    // Both of every slot, slot 1 first, from one pass over the file.
    std::array<AlsoBound, slotCount> alsoBoundEach() const;

private:
    // A line as read is a span of m_data; a stored line is an entry of
    // m_stored (lines added by a store have no span). A bind line's key word and
    // the rest after it are spans of the line, read once when the line is set, with
    // the slot whose command it binds.
    struct Line
    {
        qsizetype start = 0;
        qsizetype size = 0;
        qsizetype stored = -1;
        qsizetype keyStart = 0;
        qsizetype keySize = 0; // 0: not a bind line
        qsizetype restStart = 0;
        qsizetype restSize = 0;
        int slot = 0; // 0: none
    };

    void addLine(qsizetype start, qsizetype size);
    // Reads line n as a bind line: sets its key word's and rest's spans and its slot.
    void readBind(int n);
    // Line n's key word and rest (0 <= n < lineCount()); empty when it is not a bind line.
    QByteArrayView keyOf(int n) const;
    QByteArrayView restOf(int n) const;
    // keyWord() as a view into the buffer.
    QByteArrayView keyView(int slot) const;
    // alsoBoundTo() and alsoOn() of slots first..last into others[0..last - first],
    // from one pass over the file.
    void collectAlsoBound(int first, int last, AlsoBound *others) const;
    QByteArrayView lineView(int n) const;

    QByteArray m_data; // the bytes as read
    std::vector<Line> m_lines;
    QList<QByteArray> m_stored;
    std::array<int, slotCount> m_slotLines; // slot 1 first; -1: no line
    bool m_finalBreak = false;
};

} // namespace binding
