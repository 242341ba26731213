// libFuzzer target for binding::BindingFile, the reader and writer of
// vantorix.cfg.
//
// Input layout (every byte optional; missing bytes read as 0):
//   byte 0            number of operations, taken modulo 32
//   operations        one code byte each (modulo 8, see enum Operation),
//                     some followed by argument bytes
//   the rest          the config file's bytes, handed to parse()
//
// Everything the unit answers is checked against a model kept here: the
// input split into lines by its own plain splitter (not the unit's code),
// plus the slots stored so far. Any disagreement prints what went wrong on
// stderr and aborts, which libFuzzer reports as a crash with the input saved.
//
// About one input in 64 also goes through save() and load() in a temporary
// directory of this process, and the bytes on disk must equal serialize().

#include "launcher/bindingfile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int slotCount = 15;
constexpr int headLines = 16; // line 0 and the fifteen slot lines

// Keys the launcher lets the player pick.
constexpr char acceptedKeys[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int acceptedKeyCount = int(sizeof(acceptedKeys) - 1);

// Printable form of some bytes for the failure report, cut after 200.
std::string shown(const std::string &bytes)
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

std::string toStd(const QByteArray &bytes)
{
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "fuzz_bindingfile: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// Names what a check compares: text, then the number (if any), then more text.
// Put together only when the check fails, so passing checks allocate nothing.
struct Label
{
    const char *text;
    std::optional<long long> number = std::nullopt;
    const char *more = "";
    const char *where = "";

    std::string toString() const
    {
        std::string out = text;
        if (number)
            out += std::to_string(*number);
        return out + more + where;
    }
};

void expectEqual(const std::string &actual, const std::string &expected, const Label &label)
{
    if (actual == expected)
        return;
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    fail(label.toString() + ": first difference at byte " + std::to_string(at) + "; got "
         + shown(actual.substr(at)) + ", expected " + shown(expected.substr(at)) + " from there");
}

// The text split into lines, byte by byte: CR LF, a lone CR and a lone LF
// each end a line; a text that ends without a line end has a last line all
// the same, a text that ends with one has no empty line after it.
struct Lines
{
    std::vector<std::string> lines;
    bool finalBreak = false;
};

Lines splitLines(const std::string &text)
{
    Lines result;
    std::size_t start = 0; // where the current line starts
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '\r' && text[i] != '\n') {
            ++i;
            continue;
        }
        result.lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        ++i;
        start = i;
    }
    // Bytes after the last line end make one more line, without a break.
    if (start < text.size())
        result.lines.push_back(text.substr(start));
    result.finalBreak = !text.empty() && start == text.size();
    return result;
}

// What the file should hold: the lines as read, with stored slot lines in
// place of theirs.
struct Model
{
    Lines input;
    std::array<std::optional<std::string>, headLines> stored;

    int lineCount() const { return int(input.lines.size()); }

    const std::string &line(int n) const
    {
        static const std::string none;
        if (n < 0 || n >= lineCount())
            return none;
        if (n < headLines && stored[std::size_t(n)])
            return *stored[std::size_t(n)];
        return input.lines[std::size_t(n)];
    }

    std::optional<char> key(int slot) const
    {
        if (slot < 1 || slot > slotCount)
            return std::nullopt;
        const std::string &text = line(slot);
        if (text.size() < 6)
            return std::nullopt;
        return text[5];
    }

    std::string keyName(int slot) const
    {
        if (slot < 1 || slot > slotCount)
            return {};
        const std::string &text = line(slot);
        std::string name;
        for (std::size_t i = 5; i < text.size() && text[i] != ' ' && text[i] != '\t'; ++i)
            name += text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] - 'A' + 'a') : text[i];
        return name;
    }
};

std::string bindLine(int slot, char key)
{
    return std::string("bind ") + key + ' ' + binding::slotTable[std::size_t(slot - 1)].command;
}

std::string keyText(std::optional<char> key)
{
    return key ? std::string(1, *key) : std::string("<none>");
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

void checkKeys(const binding::BindingFile &file, const Model &model)
{
    for (int slot = 0; slot <= slotCount + 1; ++slot) {
        const std::optional<char> actual = file.key(slot);
        const std::optional<char> expected = model.key(slot);
        if (actual != expected)
            fail("key(" + std::to_string(slot) + ") is " + keyText(actual) + ", expected "
                 + keyText(expected) + "; line " + shown(model.line(slot)));
    }
}

void checkKeyNames(const binding::BindingFile &file, const Model &model)
{
    std::array<std::string, slotCount> names;
    for (int slot = 0; slot <= slotCount + 1; ++slot) {
        const std::string name = model.keyName(slot);
        expectEqual(toStd(file.keyName(slot)), name, {"keyName(", slot, ")"});
        if (slot >= 1 && slot <= slotCount)
            names[std::size_t(slot - 1)] = name;
    }

    QList<int> expected;
    for (int i = 0; i < slotCount; ++i) {
        if (names[std::size_t(i)].empty())
            continue;
        for (int j = 0; j < slotCount; ++j) {
            if (j != i && names[std::size_t(j)] == names[std::size_t(i)]) {
                expected.append(i + 1);
                break;
            }
        }
    }
    const QList<int> actual = file.sharedSlots();
    if (actual != expected) {
        std::string got;
        std::string want;
        for (int slot : actual)
            got += std::to_string(slot) + ' ';
        for (int slot : expected)
            want += std::to_string(slot) + ' ';
        fail("sharedSlots() is [ " + got + "], expected [ " + want + "]");
    }
}

void checkLine(const binding::BindingFile &file, const Model &model, int n)
{
    if (file.lineCount() != model.lineCount())
        fail("lineCount() is " + std::to_string(file.lineCount()) + ", expected "
             + std::to_string(model.lineCount()));
    expectEqual(toStd(file.line(n)), model.line(n), {"line(", n, ")"});
}

void checkCanStore(const binding::BindingFile &file, const Model &model)
{
    for (int slot = 0; slot <= slotCount + 1; ++slot) {
        const bool expected = slot >= 1 && slot <= slotCount && slot < model.lineCount();
        if (file.canStore(slot) != expected)
            fail("canStore(" + std::to_string(slot) + ") is " + (expected ? "false" : "true"));
    }
}

// The written bytes against the model: line ends, line count, every line,
// the final line break.
void checkOutput(const std::string &out, const Model &model, const char *what)
{
    const std::string where = std::string(" in ") + what;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\r' && (i + 1 == out.size() || out[i + 1] != '\n'))
            fail("lone CR at byte " + std::to_string(i) + where);
        if (out[i] == '\n' && (i == 0 || out[i - 1] != '\r'))
            fail("lone LF at byte " + std::to_string(i) + where);
    }

    const Lines written = splitLines(out);
    if (written.lines.size() != model.input.lines.size())
        fail("line count changed from " + std::to_string(model.input.lines.size()) + " to "
             + std::to_string(written.lines.size()) + where);
    for (std::size_t n = 0; n < written.lines.size(); ++n) {
        const std::string &actual = written.lines[n];
        const long long number = static_cast<long long>(n);
        if (n == 0 || n >= std::size_t(headLines)) {
            expectEqual(actual, model.input.lines[n],
                        {"line ", number, " (kept byte for byte)", where.c_str()});
        } else if (model.stored[n]) {
            expectEqual(actual, *model.stored[n],
                        {"line ", number, " (stored bind line)", where.c_str()});
        } else {
            expectEqual(actual, model.input.lines[n],
                        {"line ", number, " (slot not stored)", where.c_str()});
        }
    }
    if (written.finalBreak != model.input.finalBreak)
        fail(std::string("final line break ") + (written.finalBreak ? "added" : "dropped") + where);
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
    const QString path = scratchDir().filePath(QString::fromLatin1(binding::fileName));
    const QByteArray expected = file.serialize();
    try {
        file.save(path);
    } catch (const std::exception &error) {
        fail(std::string("save() threw: ") + error.what());
    }

    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        fail("cannot read back the saved file");
    expectEqual(toStd(written.readAll()), toStd(expected), {"saved file against serialize()"});
    written.close();

    binding::BindingFile reloaded;
    try {
        reloaded.load(path);
    } catch (const std::exception &error) {
        fail(std::string("load() threw: ") + error.what());
    }
    expectEqual(toStd(reloaded.serialize()), toStd(expected),
                {"serialize() after save() and load()"});
    if (reloaded.lineCount() != model.lineCount())
        fail("lineCount() after load() is " + std::to_string(reloaded.lineCount()));
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (reloaded.key(slot) != model.key(slot))
            fail("key(" + std::to_string(slot) + ") after load() is " + keyText(reloaded.key(slot))
                 + ", expected " + keyText(model.key(slot)));
    }
}

// What an operation code byte (taken modulo 8) does.
enum Operation : std::uint8_t {
    ReadKeys, // key() of every slot, 0..16
    ReadKeyNames, // keyName() of every slot and sharedSlots()
    ReadLine, // 1 argument byte: lineCount() and line(n), n from -1 to lineCount() + 1
    Store, // 2 argument bytes: slot 0..16, key '0'..'9' or 'A'..'Z'
    StoreLineEnd, // 1 argument byte: slot 0..16, key CR or LF, always refused
    CanStore, // canStore() of every slot
    Serialize, // serialize() checked in full
    Reparse, // parse() of serialize(): the same lines again
    operationKinds
};

int argumentCount(std::uint8_t code)
{
    switch (code % operationKinds) {
    case ReadLine:
    case StoreLineEnd: return 1;
    case Store: return 2;
    default: return 0;
    }
}

// Runs one operation picked by code, reading its arguments from the input.
void runOperation(std::uint8_t code, Reader *reader, binding::BindingFile *file, Model *model)
{
    switch (code % operationKinds) {
    case ReadKeys: checkKeys(*file, *model); break;
    case ReadKeyNames: checkKeyNames(*file, *model); break;
    case ReadLine: {
        // From -1 to two past the last line, so the edges come up often.
        const int n = int(reader->next()) % (model->lineCount() + 3) - 1;
        checkLine(*file, *model, n);
        break;
    }
    case Store: {
        const int slot = reader->next() % (slotCount + 2); // 0..16, 0 and 16 out of range
        const char key = acceptedKeys[reader->next() % acceptedKeyCount];
        const bool canStore = slot >= 1 && slot <= slotCount && slot < model->lineCount();
        const bool stored = file->store(slot, key);
        if (stored != canStore)
            fail("store(" + std::to_string(slot) + ", '" + key + "') returned "
                 + (stored ? "true" : "false") + " with " + std::to_string(model->lineCount())
                 + " lines");
        if (stored)
            model->stored[std::size_t(slot)] = bindLine(slot, key);
        if (file->key(slot) != model->key(slot))
            fail("key(" + std::to_string(slot) + ") after store is " + keyText(file->key(slot)));
        break;
    }
    case StoreLineEnd: {
        // A CR or LF key would split the line: refused, nothing changes.
        const std::uint8_t arg = reader->next();
        const int slot = arg % (slotCount + 2);
        const char key = (arg & 0x80) ? '\r' : '\n';
        if (file->store(slot, key))
            fail("store(" + std::to_string(slot) + ") accepted a line end as key");
        expectEqual(toStd(file->line(slot)), model->line(slot),
                    {"line(", slot, ") after a refused store"});
        break;
    }
    case CanStore: checkCanStore(*file, *model); break;
    case Serialize: checkOutput(toStd(file->serialize()), *model, "serialize()"); break;
    case Reparse: {
        // What we write, read again, must read as the same lines.
        const std::string out = toStd(file->serialize());
        checkOutput(out, *model, "serialize() before parsing it again");
        file->parse(QByteArray(out.data(), qsizetype(out.size())));
        Model reread;
        reread.input = splitLines(out);
        *model = reread;
        checkKeys(*file, *model);
        expectEqual(toStd(file->serialize()), out, {"serialize() of its own output"});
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
        if (s.number != slot || s.line != slot)
            fail("slot table entry " + std::to_string(slot) + " is not slot " + std::to_string(slot)
                 + " on line " + std::to_string(slot));
    }
}

} // namespace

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
    const std::string input(reinterpret_cast<const char *>(data) + fileStart, size - fileStart);

    binding::BindingFile file;
    file.parse(QByteArray(input.data(), qsizetype(input.size())));
    Model model;
    model.input = splitLines(input);

    for (const Step &step : steps) {
        Reader args(step.args.data(), step.args.size());
        runOperation(step.code, &args, &file, &model);
    }

    checkKeys(file, model);
    checkLine(file, model, model.lineCount() - 1);
    checkOutput(toStd(file.serialize()), model, "serialize()");
    if (hashOf(data, size) % 64 == 0)
        checkSaveAndLoad(file, model);
    return 0;
}
