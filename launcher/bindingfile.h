#pragma once

// Reading and writing the game's key binding file, vantorix.cfg.
//
// The file is a list of console commands, one a line. Lines 1..15 hold the
// key bindings the launcher lets the player change, one per game action
// ("bind P \"use Pistol\""); every other line belongs to the game and is
// written back byte for byte. The text is handled as raw 8-bit bytes: it is
// never decoded, so bytes above 127 and NUL bytes survive a load and save.
//
// Line ends: CR LF, a lone CR and a lone LF all end a line when reading
// (mixed in one file is fine); every line is written back with CR LF, and the
// text ends with a line break exactly when the file that was read did.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace binding {

struct Slot
{
    int number; // 1..15, as the player sees it
    int line; // line of the file holding the slot's binding (from 0)
    const char *cell; // name of the key cell in the launcher's form
    const char *caption; // row caption shown to the player
    const char *command; // the game's command, with its double quotes
};

// slotTable[0] is slot 1. The commands are the game's own texts, spelling
// included; do not "fix" them or the game stops recognising the binding.
extern const std::array<Slot, 15> slotTable;

inline constexpr char fileName[] = "vantorix.cfg";

// The bind line for a key: "bind " + key + " " + command.
QByteArray ConfigStr(char key, const QByteArray &command);

class BindingFile
{
public:
    // Replaces the buffer with the file's contents. Throws
    // std::runtime_error("Cannot open file <name>") when the file is missing,
    // unreadable or a directory; the buffer is then left as it was.
    void load(const QString &path);
    // Replaces the buffer with the given bytes.
    void parse(const QByteArray &bytes);

    // The bytes save() writes.
    QByteArray serialize() const;
    // Writes the buffer through QSaveFile, all or nothing. Throws
    // std::runtime_error("Cannot create file <name>") on any failure, leaving
    // the file that was there untouched.
    void save(const QString &path) const;

    int lineCount() const;
    // Line n without its line end; empty when there is no such line.
    QByteArray line(int n) const;

    // The key of a slot (1..15): the byte at index 5 of the slot's line.
    // Empty when the slot is out of range, its line is missing, or the line is
    // shorter than six bytes.
    std::optional<char> key(int slot) const;
    // True when the slot's line exists, so store() can replace it.
    bool canStore(int slot) const;
    // Replaces the slot's line with its bind line for the key. Returns false
    // and changes nothing when the slot is out of range, its line is missing,
    // or the key is a CR or LF (that would split the line in two).
    bool store(int slot, char key);
    // Replaces the slot's line with the given line (without line end). Returns false and
    // changes nothing when the slot's line is missing or the text holds a CR or LF.
    bool storeLine(int slot, const QByteArray &line);

    // The whole key word of a slot, for finding keys bound twice: the bytes
    // from index 5 up to the next space or tab or the end of the line,
    // lower-cased (ASCII only). Empty when the slot has no key.
    QByteArray keyName(int slot) const;
    // Slots (ascending) whose non-empty keyName equals another slot's.
    QList<int> sharedSlots() const;

private:
    // Lines 0..15: the header line and the fifteen slot lines.
    static constexpr int headLines = 16;

    bool lineSpan(int n, qsizetype *start, qsizetype *next) const;
    qsizetype contentEnd(qsizetype start, qsizetype next) const;
    QByteArrayView lineView(int n) const;
    const std::vector<qsizetype> &tailStarts() const;
    QByteArray headBytes() const;
    QByteArrayView tailBytes(QByteArray *converted) const;

    // The bytes as read. The launcher only ever looks at the first sixteen
    // lines, so only those are indexed on load: m_headStarts holds where each
    // of them starts plus one more entry, the start of line 16 (the "tail",
    // everything after the slot lines), or m_data.size() when there is none.
    // The tail is written back as one block and indexed only when line() or
    // lineCount() asks about it, so even a config of many megabytes loads
    // and saves without being split into lines. Because of that
    // cache, a BindingFile must not be used from several threads at once.
    QByteArray m_data;
    std::vector<qsizetype> m_headStarts {0};
    mutable std::vector<qsizetype> m_tailStarts; // same layout, filled on demand
    mutable bool m_tailIndexed = false;
    // Stored slot lines, by line number; they take the place of the line read.
    std::array<std::optional<QByteArray>, headLines> m_stored;
    bool m_finalBreak = false;
};

} // namespace binding
