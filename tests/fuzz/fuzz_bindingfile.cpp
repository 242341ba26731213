// SPDX-License-Identifier: MIT
// libFuzzer target for binding::BindingFile, the reader and writer of
// vantorix.cfg.
//
// Input layout (every byte optional; missing bytes read as 0):
//   byte 0            number of operations, taken modulo 32
//   operations        one code byte each (modulo 8, see enum Operation),
//                     some followed by argument bytes
//   the rest          the config file's bytes, handed to parse()
//
// Everything the unit answers is checked against a reference model kept
// here and written apart from the unit's code: the input split into lines by
// a plain splitter, bind lines read by a small tokenizer once the comment is
// cut off (found by splitting the line at its double quotes), each line read
// once when the model sets it, each slot's line found by looking at line N and
// then at every line in turn, and the lines that stores replaced or added, with
// the comment of a line replaced. Any disagreement prints what went wrong on
// stderr and aborts, which libFuzzer reports as a crash with the input saved.
//
// About one input in 64 also goes through save() and load() in a temporary
// directory of this process, under TMPDIR (run_fuzz.sh points it at a memory
// file system), and the bytes on disk must equal serialize().

#include "core/bindingfile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int slotCount = binding::slotCount;

// Keys the key capture dialog hands back: digits, upper- and lower-case letters.
constexpr char acceptedKeys[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int acceptedKeyCount = int(sizeof(acceptedKeys) - 1);
// Keys store() must refuse: a line break would split the line, a blank would
// leave a line that binds nothing.
constexpr char refusedKeys[] = {'\r', '\n', ' ', '\t'};

// Printable form of some bytes for the failure report, cut after 200.
std::string shown(std::string_view bytes)
{
    std::string out = "\"";
    const std::size_t limit = 200;
    for (std::size_t i = 0; i < bytes.size() && i < limit; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += char(c);
        } else if (c >= 0x20 && c < 0x7f) {
            out += char(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof(hex), "\\x%02x", c);
            out += hex;
        }
    }
    out += '"';
    if (bytes.size() > limit)
        out += "... (" + std::to_string(bytes.size()) + " bytes)";
    return out;
}

std::string_view view(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), std::size_t(bytes.size()));
}

QByteArray toQt(std::string_view bytes)
{
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "fuzz_bindingfile: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// The checks name what they compare through `what`, a function that builds the
// name: only a check that fails pays for it.
template <typename What>
void expectEqual(std::string_view actual, std::string_view expected, const What &what)
{
    if (actual == expected)
        return;
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    fail(what() + ": first difference at byte " + std::to_string(at) + "; got "
         + shown(actual.substr(at)) + ", expected " + shown(expected.substr(at)) + " from there");
}

template <typename What>
void expectEqual(long long actual, long long expected, const What &what)
{
    if (actual != expected)
        fail(what() + " is " + std::to_string(actual) + ", expected " + std::to_string(expected));
}

// Splits the text into lines and hands each to `line` as a view into the
// text: CR LF, a lone CR and a lone LF each end a line; a text that ends
// without a line end has a last line all the same, a text that ends with one
// has no empty line after it. Returns whether it ends with one. It goes from
// one CR or LF to the next, found by searching for each.
template <typename Line>
bool splitLines(std::string_view text, const Line &line)
{
    const auto next = [text](char c, std::size_t from) {
        return std::min(text.find(c, from), text.size());
    };
    std::size_t cr = next('\r', 0);
    std::size_t lf = next('\n', 0);
    std::size_t start = 0; // where the current line starts
    while (start < text.size()) {
        if (cr < start)
            cr = next('\r', start);
        if (lf < start)
            lf = next('\n', start);
        const std::size_t end = std::min(cr, lf);
        if (end == text.size()) {
            // Bytes after the last line end make one more line, without a break.
            line(text.substr(start));
            return false;
        }
        line(text.substr(start, end - start));
        start = end + (end == cr && lf == cr + 1 ? 2 : 1);
    }
    return !text.empty();
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

bool equalLowered(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    }
    return true;
}

// The line cut where the console's comment starts: at a "//" that stands
// between quoted parts, counting double quotes from the line's start. Found
// by splitting the line at its quotes: the even pieces are outside quotes.
std::size_t codeLength(std::string_view line)
{
    std::size_t pieceStart = 0;
    for (bool outside = true;; outside = !outside) {
        std::size_t pieceEnd = line.find('"', pieceStart);
        if (pieceEnd == std::string_view::npos)
            pieceEnd = line.size();
        if (outside) {
            const std::size_t slashes = line.find("//", pieceStart);
            if (slashes < pieceEnd)
                return slashes;
        }
        if (pieceEnd == line.size())
            return line.size();
        pieceStart = pieceEnd + 1;
    }
}

// The comment a store keeps: from the blanks before "//" to the end, when
// something other than blanks comes before it.
std::string_view keptComment(std::string_view line)
{
    const std::size_t code = codeLength(line);
    if (code == line.size() || code == 0)
        return {};
    const std::size_t lastCode = line.find_last_not_of(" \t", code - 1);
    return lastCode == std::string_view::npos ? std::string_view() : line.substr(lastCode + 1);
}

// A bind line taken apart as the console reads it: the word, the key word,
// and whatever follows with its surrounding blanks trimmed, comment left out;
// held as the places of the key word and the command in the line.
struct Binding
{
    std::size_t keyStart = 0;
    std::size_t keyEnd = 0;
    std::size_t commandStart = 0;
    std::size_t commandEnd = 0;
};

std::optional<Binding> readBinding(std::string_view wholeLine)
{
    constexpr std::string_view blanks = " \t";
    constexpr std::size_t none = std::string_view::npos;
    const std::string_view line = wholeLine.substr(0, codeLength(wholeLine));
    const std::size_t wordStart = line.find_first_not_of(blanks);
    if (wordStart == none)
        return std::nullopt;
    const std::size_t wordEnd = line.find_first_of(blanks, wordStart);
    if (wordEnd == none || !equalLowered(line.substr(wordStart, wordEnd - wordStart), "bind"))
        return std::nullopt;
    const std::size_t keyStart = line.find_first_not_of(blanks, wordEnd);
    if (keyStart == none)
        return std::nullopt; // no key word
    std::size_t keyEnd = line.find_first_of(blanks, keyStart);
    if (keyEnd == none)
        keyEnd = line.size();
    Binding binding {keyStart, keyEnd, keyEnd, keyEnd};
    const std::size_t commandStart = line.find_first_not_of(blanks, keyEnd);
    if (commandStart != none) {
        binding.commandStart = commandStart;
        binding.commandEnd = line.find_last_not_of(blanks) + 1;
    }
    return binding;
}

const char *commandOf(int slot)
{
    return binding::slotTable[std::size_t(slot - 1)].command;
}

bool validSlot(int slot)
{
    return slot >= 1 && slot <= slotCount;
}

static_assert(slotCount <= 32, "ModelLine keeps the slots a line binds in 32 bits");

// A line of the model: a span of Model::bytes, read as a bind line once, when
// it is set.
struct ModelLine
{
    std::size_t start = 0;
    std::size_t size = 0;
    std::optional<Binding> binding; // places in the line
    std::uint32_t boundSlots = 0; // bit slot - 1: the line binds the slot's command

    bool binds(int slot) const { return (boundSlots >> (slot - 1)) & 1u; }
};

// What the file should hold: its lines, with stored lines in place of the
// slot lines they replaced and after the lines read.
struct Model
{
    std::string bytes; // the text read, then each line stored after it, one after another
    std::vector<ModelLine> lines;
    bool finalBreak = false;
    std::array<int, slotCount> slotLines {};

    static Model of(std::string_view text)
    {
        Model model;
        model.bytes = text;
        const std::string_view all = model.bytes;
        model.finalBreak = splitLines(all, [&](std::string_view line) {
            model.lines.push_back(model.lineAt(std::size_t(line.data() - all.data()), line.size()));
        });
        for (int slot = 1; slot <= slotCount; ++slot) {
            // The slot's own line when it binds the slot, else the first line that does.
            const int own = binding::slotTable[std::size_t(slot - 1)].line;
            int found = -1;
            if (std::size_t(own) < model.lines.size() && model.lines[std::size_t(own)].binds(slot))
                found = own;
            for (std::size_t n = 0; found < 0 && n < model.lines.size(); ++n) {
                if (model.lines[n].binds(slot))
                    found = int(n);
            }
            model.slotLines[std::size_t(slot - 1)] = found;
        }
        return model;
    }

    // The bytes from `start` on, `size` of them, read as a line.
    ModelLine lineAt(std::size_t start, std::size_t size) const
    {
        ModelLine line {start, size, readBinding(std::string_view(bytes).substr(start, size)), 0};
        for (int slot = 1; line.binding && slot <= slotCount; ++slot) {
            if (equalLowered(command(line), commandOf(slot)))
                line.boundSlots |= 1u << (slot - 1);
        }
        return line;
    }

    std::string_view text(const ModelLine &line) const
    {
        return std::string_view(bytes).substr(line.start, line.size);
    }
    // Empty when the line is no bind line.
    std::string_view key(const ModelLine &line) const
    {
        return line.binding ? text(line).substr(line.binding->keyStart,
                                                line.binding->keyEnd - line.binding->keyStart)
                            : std::string_view();
    }
    std::string_view command(const ModelLine &line) const
    {
        return line.binding ? text(line).substr(line.binding->commandStart,
                                                line.binding->commandEnd
                                                        - line.binding->commandStart)
                            : std::string_view();
    }

    int lineCount() const { return int(lines.size()); }

    std::string_view line(int n) const
    {
        return n >= 0 && n < lineCount() ? text(lines[std::size_t(n)]) : std::string_view();
    }

    int slotLine(int slot) const { return validSlot(slot) ? slotLines[std::size_t(slot - 1)] : -1; }

    std::string_view keyWord(int slot) const
    {
        const int n = slotLine(slot);
        return n >= 0 ? key(lines[std::size_t(n)]) : std::string_view();
    }

    void storeLine(int slot, const std::string &stored)
    {
        int &n = slotLines[std::size_t(slot - 1)];
        if (n < 0) {
            n = lineCount();
            lines.emplace_back();
        }
        // A copy: appending to the bytes may move them.
        const std::string comment(codeLength(stored) == stored.size()
                                          ? keptComment(line(n))
                                          : std::string_view());
        const std::size_t start = bytes.size();
        bytes += stored;
        bytes += comment;
        lines[std::size_t(n)] = lineAt(start, bytes.size() - start);
    }

    // Views into the lines: good until the model changes.
    std::vector<std::string_view> alsoBoundTo(int slot) const
    {
        std::vector<std::string_view> found;
        const std::string_view slotKey = keyWord(slot);
        if (slotKey.empty())
            return found;
        for (int n = 0; n < lineCount(); ++n) {
            const ModelLine &line = lines[std::size_t(n)];
            if (n == slotLine(slot) || !line.binding || !equalLowered(key(line), slotKey)
                || line.binds(slot))
                continue;
            std::string_view other = command(line);
            if (other.size() >= 2 && other.front() == '"' && other.back() == '"')
                other = other.substr(1, other.size() - 2);
            bool seen = other.empty();
            for (std::string_view earlier : found)
                seen = seen || equalLowered(earlier, other);
            if (!seen)
                found.push_back(other);
        }
        return found;
    }

    std::vector<std::string_view> alsoOn(int slot) const
    {
        std::vector<std::string_view> found;
        if (!validSlot(slot))
            return found;
        const std::string_view own = keyWord(slot);
        for (int n = 0; n < lineCount(); ++n) {
            const ModelLine &line = lines[std::size_t(n)];
            if (n == slotLine(slot) || !line.binds(slot))
                continue;
            const std::string_view lineKey = key(line);
            bool seen = equalLowered(lineKey, own);
            for (std::string_view earlier : found)
                seen = seen || equalLowered(earlier, lineKey);
            if (!seen)
                found.push_back(lineKey);
        }
        return found;
    }
};

std::string bindLine(int slot, char key)
{
    return std::string("bind ") + key + ' ' + commandOf(slot);
}

// Reads the operation bytes at the front of the input; past the end it
// answers 0 so that every input is a valid one.
class Reader
{
public:
    Reader(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    { }

    std::uint8_t next() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    std::size_t position() const { return m_pos < m_size ? m_pos : m_size; }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// Slots -1..16, so the ones out of range come up too.
void checkSlots(const binding::BindingFile &file, const Model &model, const char *when)
{
    for (int slot = -1; slot <= slotCount + 1; ++slot) {
        const auto which = [&](const char *query) {
            return query + ("(" + std::to_string(slot) + ")") + when;
        };
        expectEqual(file.slotLine(slot), model.slotLine(slot), [&] { return which("slotLine"); });
        expectEqual(view(file.keyWord(slot)), model.keyWord(slot),
                    [&] { return which("keyWord"); });
    }
}

void checkList(const QList<QByteArray> &actual, const std::vector<std::string_view> &expected,
               const char *what, const Model &model, int slot)
{
    const bool same = std::equal(actual.cbegin(), actual.cend(), expected.cbegin(), expected.cend(),
                                 [](const QByteArray &a, std::string_view e) { return view(a) == e; });
    if (same)
        return;
    std::string got;
    std::string want;
    for (const QByteArray &text : actual)
        got += shown(view(text)) + ' ';
    for (std::string_view text : expected)
        want += shown(text) + ' ';
    fail(what + ("(" + std::to_string(slot) + ") is [ ") + got + "], expected [ " + want
         + "]; key word " + shown(model.keyWord(slot)));
}

// alsoBoundTo() and alsoOn() of the slot, and when given, what alsoBoundEach()
// answered for it.
void checkAlsoBoundTo(const binding::BindingFile &file, const Model &model, int slot,
                      const binding::BindingFile::AlsoBound *each = nullptr)
{
    const std::vector<std::string_view> commands = model.alsoBoundTo(slot);
    const std::vector<std::string_view> keys = model.alsoOn(slot);
    checkList(file.alsoBoundTo(slot), commands, "alsoBoundTo", model, slot);
    checkList(file.alsoOn(slot), keys, "alsoOn", model, slot);
    if (each) {
        checkList(each->commands, commands, "alsoBoundEach() commands", model, slot);
        checkList(each->keys, keys, "alsoBoundEach() keys", model, slot);
    }
}

void checkLine(const binding::BindingFile &file, const Model &model, int n)
{
    expectEqual(file.lineCount(), model.lineCount(), [] { return std::string("lineCount()"); });
    expectEqual(view(file.line(n)), model.line(n),
                [&] { return "line(" + std::to_string(n) + ")"; });
}

// The written bytes against the model: CR LF line ends only, the lines read
// byte for byte where nothing was stored, stored lines in their place or
// after the lines read, the final line break as read.
void checkOutput(std::string_view out, const Model &model, const char *what)
{
    const auto where = [what] { return std::string(" in ") + what; };
    for (std::size_t i = out.find('\r'); i != std::string_view::npos; i = out.find('\r', i + 1)) {
        if (i + 1 == out.size() || out[i + 1] != '\n')
            fail("lone CR at byte " + std::to_string(i) + where());
    }
    for (std::size_t i = out.find('\n'); i != std::string_view::npos; i = out.find('\n', i + 1)) {
        if (i == 0 || out[i - 1] != '\r')
            fail("lone LF at byte " + std::to_string(i) + where());
    }

    int n = 0;
    const bool finalBreak = splitLines(out, [&](std::string_view line) {
        if (n < model.lineCount())
            expectEqual(line, model.line(n), [&] { return "line " + std::to_string(n) + where(); });
        ++n;
    });
    expectEqual(n, model.lineCount(), [&] { return "line count" + where(); });
    if (finalBreak != model.finalBreak)
        fail(std::string("final line break ") + (finalBreak ? "added" : "dropped") + where());
}

// The temporary directory save() writes into, one for the whole process.
const QTemporaryDir &scratchDir()
{
    static const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/fuzz_bindingfile-XXXXXX"));
    if (!dir.isValid())
        fail("cannot create a temporary directory: " + dir.errorString().toStdString());
    return dir;
}

void checkSaveAndLoad(const binding::BindingFile &file, const Model &model)
{
    static const QString path = scratchDir().filePath(QString::fromLatin1(binding::fileName));
    const QByteArray expected = file.serialize();
    const core::Result saved = file.save(path);
    if (!saved.ok())
        fail("save() failed: " + saved.error.toStdString());

    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        fail("cannot read back the saved file");
    expectEqual(view(written.readAll()), view(expected),
                [] { return std::string("saved file against serialize()"); });
    written.close();

    binding::BindingFile reloaded;
    const core::Result loaded = reloaded.load(path);
    if (!loaded.ok())
        fail("load() failed: " + loaded.error.toStdString());
    expectEqual(view(reloaded.serialize()), view(expected),
                [] { return std::string("serialize() after save() and load()"); });
    checkSlots(reloaded, Model::of(view(expected)), " after save() and load()");
    expectEqual(reloaded.lineCount(), model.lineCount(),
                [] { return std::string("lineCount() after load()"); });
}

// What an operation code byte (taken modulo 8) does.
enum Operation : std::uint8_t {
    ReadSlots, // slotLine() and keyWord() of slots -1..16
    AlsoBoundTo, // 1 argument byte: alsoBoundTo() and alsoOn() of a slot 0..16
    ReadLine, // 1 argument byte: lineCount() and line(n), n from -1 to lineCount() + 1
    Store, // 2 argument bytes: slot 0..16, an accepted key
    StoreRefused, // 1 argument byte: slot 0..16, key CR, LF, space or tab: always refused
    StoreLine, // 2 argument bytes: slot 0..16, one of the lines below
    Serialize, // serialize() checked in full
    Reparse, // parse() of serialize(): the same lines and, where they bind, the same slot lines
    operationKinds
};

int argumentCount(std::uint8_t code)
{
    switch (code % operationKinds) {
    case AlsoBoundTo:
    case ReadLine:
    case StoreRefused: return 1;
    case Store:
    case StoreLine: return 2;
    default: return 0;
    }
}

// Lines for StoreLine: the slot's command under a long key word, in another
// case and among extra blanks, or with a comment of its own (all still
// binding it), a line binding nothing, or one whose comment hides the
// command.
std::string lineToStore(int slot, std::uint8_t pick)
{
    const std::string digit(1, char('0' + pick % 10));
    switch (pick % 5) {
    case 0: return "bind MOUSE" + digit + ' ' + commandOf(slot);
    case 1: {
        std::string upper = commandOf(slot);
        for (char &c : upper)
            c = c >= 'a' && c <= 'z' ? char(c - ('a' - 'A')) : c;
        return "\t BIND\tk" + digit + "  " + upper + " \t";
    }
    case 2: return "bind K" + digit + ' ' + commandOf(slot) + "//note " + digit;
    case 3: return "bind K" + digit + " // " + commandOf(slot);
    default: return "// slot " + std::to_string(slot) + " left unbound";
    }
}

void runOperation(std::uint8_t code, Reader *reader, binding::BindingFile *file, Model *model)
{
    switch (code % operationKinds) {
    case ReadSlots: checkSlots(*file, *model, ""); break;
    case AlsoBoundTo: checkAlsoBoundTo(*file, *model, reader->next() % (slotCount + 2)); break;
    case ReadLine: {
        // From -1 to two past the last line, so the edges come up often.
        const int n = int(reader->next()) % (model->lineCount() + 3) - 1;
        checkLine(*file, *model, n);
        break;
    }
    case Store: {
        const int slot = reader->next() % (slotCount + 2); // 0 and slotCount + 1: out of range
        const char key = acceptedKeys[reader->next() % acceptedKeyCount];
        const bool stored = file->store(slot, key);
        if (stored != validSlot(slot))
            fail("store(" + std::to_string(slot) + ", '" + key + "') returned "
                 + (stored ? "true" : "false"));
        if (stored)
            model->storeLine(slot, bindLine(slot, key));
        checkSlots(*file, *model, " after store()");
        break;
    }
    case StoreRefused: {
        const std::uint8_t arg = reader->next();
        const int slot = arg % (slotCount + 2);
        const char key = refusedKeys[(arg >> 5) % sizeof(refusedKeys)];
        const QByteArray before = file->serialize();
        if (file->store(slot, key))
            fail("store(" + std::to_string(slot) + ") accepted the key byte "
                 + std::to_string(int(key)));
        expectEqual(view(file->serialize()), view(before),
                    [] { return std::string("serialize() after a refused store"); });
        expectEqual(file->slotLine(slot), model->slotLine(slot),
                    [] { return std::string("slotLine() after a refused store"); });
        break;
    }
    case StoreLine: {
        const int slot = reader->next() % (slotCount + 2);
        const std::uint8_t pick = reader->next();
        const std::string text = validSlot(slot) ? lineToStore(slot, pick) : "bind K x";
        if (file->storeLine(slot, toQt(text)) != validSlot(slot))
            fail("storeLine(" + std::to_string(slot) + ") returned the wrong answer");
        if (validSlot(slot))
            model->storeLine(slot, text);
        checkSlots(*file, *model, " after storeLine()");
        break;
    }
    case Serialize: checkOutput(view(file->serialize()), *model, "serialize()"); break;
    case Reparse: {
        // What we write, read again, reads as the same lines, and every slot
        // whose line still binds its command is found on that line again.
        const QByteArray out = file->serialize();
        checkOutput(view(out), *model, "serialize() before parsing it again");
        file->parse(out);
        Model reread = Model::of(view(out));
        for (int slot = 1; slot <= slotCount; ++slot) {
            const int n = model->slotLine(slot);
            if (n >= 0 && model->lines[std::size_t(n)].binds(slot))
                expectEqual(reread.slotLine(slot), n, [&] {
                    return "slot line of slot " + std::to_string(slot) + " read again";
                });
        }
        *model = std::move(reread);
        checkSlots(*file, *model, " after parsing serialize()");
        expectEqual(view(file->serialize()), view(out),
                    [] { return std::string("serialize() of its own output"); });
        break;
    }
    }
}

std::uint32_t hashOf(const std::uint8_t *data, std::size_t size)
{
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

void checkSlotTable()
{
    for (int slot = 1; slot <= slotCount; ++slot) {
        const binding::Slot &s = binding::slotTable[std::size_t(slot - 1)];
        if (s.number != slot)
            fail("slot table entry " + std::to_string(slot) + " is not slot "
                 + std::to_string(slot));
        const Model model = Model::of(bindLine(slot, 'K'));
        if (model.lineCount() != 1 || !model.lines.front().binds(slot))
            fail("the bind line of slot " + std::to_string(slot) + " does not bind its command");
    }
}

} // namespace

// AddressSanitizer holds freed memory back before it reuses it, to catch a use after
// free: 256 MB by default. One input allocates some tens of kilobytes and frees them all
// before the next, so 16 MB still holds back all that an input frees while it runs, and
// the fuzzer reuses memory that is still cached instead of touching fresh pages all the
// time (close to a third of the time of a run). ASAN_OPTIONS still overrides it.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=16";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool slotTableChecked = (checkSlotTable(), true);
    (void)slotTableChecked;

    Reader reader(data, size);
    const int operationCount = reader.next() % 32;
    // The operations come first in the input, so read them all, each with
    // its argument bytes, before the file.
    struct Step
    {
        std::uint8_t code;
        std::array<std::uint8_t, 2> args;
    };
    std::vector<Step> steps;
    for (int i = 0; i < operationCount; ++i) {
        Step step {reader.next(), {0, 0}};
        for (int a = 0; a < argumentCount(step.code); ++a)
            step.args[std::size_t(a)] = reader.next();
        steps.push_back(step);
    }
    const std::size_t fileStart = reader.position();
    const std::string_view input(reinterpret_cast<const char *>(data) + fileStart, size - fileStart);

    binding::BindingFile file;
    file.parse(toQt(input));
    Model model = Model::of(input);
    checkSlots(file, model, " after parse()");

    for (const Step &step : steps) {
        Reader args(step.args.data(), step.args.size());
        runOperation(step.code, &args, &file, &model);
    }

    checkSlots(file, model, "");
    checkLine(file, model, model.lineCount() - 1);
    const std::array<binding::BindingFile::AlsoBound, slotCount> each = file.alsoBoundEach();
    for (int slot = 1; slot <= slotCount; ++slot)
        checkAlsoBoundTo(file, model, slot, &each[std::size_t(slot - 1)]);
    checkOutput(view(file.serialize()), model, "serialize()");
    if (hashOf(data, size) % 64 == 0)
        checkSaveAndLoad(file, model);
    return 0;
}
