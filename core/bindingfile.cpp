// SPDX-License-Identifier: MIT
#include "core/bindingfile.h"

#include "core/filesite.h"
#include "core/gamefiles.h"
#include "core/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <span>
#include <string_view>

namespace binding {

namespace {

bool validSlot(int slot)
{
    return slot >= 1 && slot <= slotCount;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Equal when ASCII case is ignored; bytes above 127 compare as they are.
bool sameIgnoringCase(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QByteArrayView trimmedBlanks(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// Where the line's comment starts: at the first "//" outside double quotes, or at the
// line's end when it has none. Only quotes and slashes matter, so it goes from one to the
// next of them: most lines hold few, and the search for a byte is fast.
qsizetype commentStart(QByteArrayView line)
{
    const auto next = [line](char c, qsizetype from) {
        const qsizetype at = line.indexOf(c, from);
        return at < 0 ? line.size() : at;
    };
    bool quoted = false;
    qsizetype quote = next('"', 0);
    qsizetype slash = next('/', 0);
    while (slash < line.size()) {
        if (quote < slash) {
            quoted = !quoted;
            quote = next('"', quote + 1);
        } else if (!quoted && slash + 1 < line.size() && line[slash + 1] == '/') {
            return slash;
        } else {
            slash = next('/', slash + 1);
        }
    }
    return line.size();
}

// The comment that ends a line after a command, with the blanks before it; empty when the
// line has no comment or nothing but blanks before it.
QByteArrayView trailingComment(QByteArrayView line)
{
    const qsizetype comment = commentStart(line);
    if (comment == line.size())
        return {};
    qsizetype start = comment;
    while (start > 0 && isBlank(line[start - 1]))
        --start;
    return start > 0 ? line.sliced(start) : QByteArrayView();
}

// A line of the form "bind", blanks, key word, blanks, rest, once its comment is left out.
struct BindLine
{
    QByteArrayView key;
    QByteArrayView rest; // surrounding blanks trimmed; may be empty
};

std::optional<BindLine> readBindLine(QByteArrayView line)
{
    line = trimmedBlanks(line.first(commentStart(line)));
    constexpr QByteArrayView bind("bind");
    if (line.size() <= bind.size() || !sameIgnoringCase(line.first(bind.size()), bind)
        || !isBlank(line[bind.size()]))
        return std::nullopt;
    line = trimmedBlanks(line.sliced(bind.size()));
    qsizetype keyEnd = 0;
    while (keyEnd < line.size() && !isBlank(line[keyEnd]))
        ++keyEnd;
    return BindLine {line.first(keyEnd), trimmedBlanks(line.sliced(keyEnd))};
}

// A bind line binds the command of one slot at most: no two commands are equal when
// ASCII case is ignored.
static_assert(
        [] {
            const auto lower
                    = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
            for (size_t i = 0; i < slotTable.size(); ++i) {
                for (size_t j = i + 1; j < slotTable.size(); ++j) {
                    const std::string_view a = slotTable[i].command;
                    const std::string_view b = slotTable[j].command;
                    if (std::equal(a.begin(), a.end(), b.begin(), b.end(),
                                   [&](char x, char y) { return lower(x) == lower(y); }))
                        return false;
                }
            }
            return true;
        }(),
        "two slots of slotTable have the same command");

// The slot (1..slotCount) whose command a bind line with this rest binds, or 0.
int boundSlot(QByteArrayView rest)
{
    for (const Slot &slot : slotTable) {
        if (sameIgnoringCase(rest, slot.command))
            return slot.number;
    }
    return 0;
}

// A command as the player reads it: one pair of surrounding double quotes removed.
QByteArrayView unquoted(QByteArrayView command)
{
    if (command.size() >= 2 && command.front() == '"' && command.back() == '"')
        return command.sliced(1, command.size() - 2);
    return command;
}

// The system's words for an error, to stand inside a sentence: Windows ends them with a full
// stop, POSIX systems do not.
QString systemWords(QString text)
{
    while (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// Whether a file operation failed with the system's error `code`: Qt gives the system's own
// text for it.
bool failedWith(const QFileDevice &file, int code)
{
    return file.errorString() == qt_error_string(code);
}

// The game folder a path lies in, as the player's system writes it.
QString folderOf(const QFileInfo &info)
{
    return QDir::toNativeSeparators(info.absolutePath());
}

core::Result loadError(const QFile &file, const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (info.isDir())
        return core::Result::failure(core::Messages::readFolderInPlace(name, folderOf(info)));
    if (!info.exists()) {
        const QString folder = folderOf(info);
        return core::Result::failure(core::isGameFolder(QDir(info.absolutePath()))
                                             ? core::Messages::readMissingInGameFolder(name, folder)
                                             : core::Messages::readMissing(name, folder));
    }
    if (core::heldByAnotherProgram(path))
        return core::Result::failure(core::Messages::readHeld(name));
    if (failedWith(file, EACCES) || !info.isReadable())
        return core::Result::failure(core::Messages::readNoPermission(name));
    return core::Result::failure(core::Messages::readFailed(name, systemWords(file.errorString())));
}

// `bytes`: what the save had to write; `systemError`: errno right after the failure (Qt
// reports a write that stopped part way without the system's error).
QString saveError(const QSaveFile &file, const QString &path, qint64 bytes, int systemError)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (info.isDir())
        return core::Messages::saveFolderInPlace(name, folderOf(info));
    if (core::heldByAnotherProgram(path))
        return core::Messages::saveHeld(name, core::programsHolding(path));
    // Qt tells a full disk apart when a write fails at once, but not when it stops part way;
    // creating the new file can hit it too. A disk without room for the file is full anyway.
    const QStorageInfo disk(info.absolutePath());
    if (file.error() == QFileDevice::ResourceError || failedWith(file, ENOSPC)
        || systemError == ENOSPC || (disk.isValid() && disk.bytesAvailable() < bytes))
        return core::Messages::saveDiskFull(name);
    // A safe save writes a new file beside the old one and then puts it in the old one's
    // place: the folder must take new files, and the file itself must be writable.
    const bool fileReadOnly = info.exists() && !info.isWritable();
    const QFileInfo folderInfo(info.absolutePath());
    const bool folderLocked = folderInfo.isDir() && !folderInfo.isWritable();
    if (fileReadOnly && folderLocked)
        return core::Messages::saveFileAndFolderReadOnly(name, folderOf(info));
    if (fileReadOnly)
        return core::Messages::saveFileReadOnly(name);
    if (folderLocked)
        return core::Messages::saveFolderReadOnly(name, folderOf(info));
    // Refused by the system's access rights, which the file's own flags do not show (Windows).
    if (folderInfo.isDir() && !core::mayWrite(path))
        return core::Messages::saveRefused(name, folderOf(info));
    // Qt's own text when it has none of the system's.
    const bool systemText = file.errorString() != QFile().errorString();
    return core::Messages::saveFailed(name,
                                      systemWords(systemText || systemError == 0
                                                          ? file.errorString()
                                                          : qt_error_string(systemError)));
}

} // namespace

int slotOfCommand(QByteArrayView command)
{
    for (const Slot &slot : slotTable) {
        if (sameIgnoringCase(unquoted(slot.command), command))
            return slot.number;
    }
    return 0;
}

QByteArray ConfigStr(char key, const QByteArray &command)
{
    QByteArray result;
    result.reserve(7 + command.size());
    result.append("bind ", 5).append(key).append(' ').append(command);
    return result;
}

core::Result findFile(const QDir &folder, QString *path)
{
    const core::GameFile found = core::findGameFile(folder, QString::fromLatin1(fileName));
    if (found.isAmbiguous())
        return core::Result::failure(found.ambiguity(folder));
    *path = folder.filePath(found.name);
    return {};
}

core::Result BindingFile::load(const QString &path)
{
    // A file another program holds for a moment (a backup tool, a virus scanner) is read
    // once it lets go.
    QFile file(path);
    QByteArray bytes;
    const bool read = core::retryWhileHeld(path, [&] {
        file.close();
        // QFile refuses to open a directory, so a folder named vantorix.cfg fails here too.
        if (!file.open(QIODevice::ReadOnly))
            return false;
        bytes = file.readAll();
        return file.error() == QFileDevice::NoError;
    });
    if (!read)
        return loadError(file, path);
    parse(bytes);
    return {};
}

void BindingFile::parse(const QByteArray &bytes)
{
    m_data = bytes;
    m_lines.clear();
    m_stored.clear();
    m_slotLines.fill(-1);

    const qsizetype size = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        addLine(start, i - start);
        if (bytes[i] == '\r' && i + 1 < size && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        addLine(start, size - start); // the last line, without a line break
    m_finalBreak = size > 0 && start == size;
}

void BindingFile::addLine(qsizetype start, qsizetype size)
{
    const int n = int(m_lines.size());
    m_lines.push_back({start, size});
    readBind(n);
    const int slot = m_lines[size_t(n)].slot;
    if (slot == 0)
        return;
    int &slotLine = m_slotLines[slot - 1];
    if (slotLine < 0 || n == slotTable[slot - 1].line)
        slotLine = n;
}

void BindingFile::readBind(int n)
{
    const QByteArrayView text = lineView(n);
    const std::optional<BindLine> bind = readBindLine(text);
    Line &entry = m_lines[size_t(n)];
    entry.keySize = bind ? bind->key.size() : 0;
    entry.slot = bind ? boundSlot(bind->rest) : 0;
    if (bind) {
        entry.keyStart = bind->key.data() - text.data();
        entry.restStart = bind->rest.data() - text.data();
        entry.restSize = bind->rest.size();
    }
}

QByteArrayView BindingFile::keyOf(int n) const
{
    const Line &entry = m_lines[size_t(n)];
    return lineView(n).sliced(entry.keyStart, entry.keySize);
}

QByteArrayView BindingFile::restOf(int n) const
{
    const Line &entry = m_lines[size_t(n)];
    return entry.keySize > 0 ? lineView(n).sliced(entry.restStart, entry.restSize)
                             : QByteArrayView();
}

QByteArrayView BindingFile::lineView(int n) const
{
    if (n < 0 || n >= lineCount())
        return {};
    const Line &entry = m_lines[size_t(n)];
    if (entry.stored >= 0)
        return m_stored[entry.stored];
    return QByteArrayView(m_data.constData() + entry.start, entry.size);
}

int BindingFile::lineCount() const
{
    return int(m_lines.size());
}

QByteArray BindingFile::line(int n) const
{
    return lineView(n).toByteArray();
}

QByteArray BindingFile::serialize() const
{
    qsizetype storedBytes = 0;
    for (const QByteArray &stored : m_stored)
        storedBytes += stored.size();
    QByteArray out;
    out.reserve(m_data.size() + storedBytes + 2 * lineCount());
    for (int n = 0; n < lineCount(); ++n) {
        out.append(lineView(n));
        if (n + 1 < lineCount() || m_finalBreak)
            out.append("\r\n", 2);
    }
    return out;
}

core::Result BindingFile::save(const QString &path) const
{
    const QByteArray bytes = serialize();
    // A file another program holds for a moment (a backup tool, a virus scanner, a sync
    // client) is replaced once it lets go.
    // The reason is worked out once, for the last attempt.
    std::optional<QSaveFile> file;
    int systemError = 0;
    const bool saved = core::retryWhileHeld(path, [&] {
        file.emplace(path);
        // Never fall back to writing over the old file in place: a failure half
        // way would leave the player with a truncated config.
        file->setDirectWriteFallback(false);
        // QSaveFile buffers what it is given; flush() here is what reports a full
        // disk, since commit() would rename a cut-off file over the player's one.
        errno = 0;
        const bool written = file->open(QIODevice::WriteOnly) && file->write(bytes) == bytes.size()
                && file->flush() && file->commit();
        systemError = errno;
        return written;
    });
    if (!saved)
        return core::Result::failure(saveError(*file, path, bytes.size(), systemError));
    return {};
}

int BindingFile::slotLine(int slot) const
{
    return validSlot(slot) ? m_slotLines[size_t(slot - 1)] : -1;
}

QByteArray BindingFile::keyWord(int slot) const
{
    return keyView(slot).toByteArray();
}

QByteArrayView BindingFile::keyView(int slot) const
{
    const int n = slotLine(slot);
    return n >= 0 ? keyOf(n) : QByteArrayView();
}

bool BindingFile::storeLine(int slot, const QByteArray &line)
{
    if (!validSlot(slot) || line.contains('\r') || line.contains('\n'))
        return false;
    int &n = m_slotLines[size_t(slot - 1)];
    if (n < 0) {
        n = lineCount();
        m_lines.push_back({});
    }
    // The player's note on the line goes on with the new binding.
    QByteArray text = line;
    if (commentStart(line) == line.size())
        text.append(trailingComment(lineView(n)));
    Line &entry = m_lines[size_t(n)];
    if (entry.stored < 0) {
        entry.stored = m_stored.size();
        m_stored.append(text);
    } else {
        m_stored[entry.stored] = text;
    }
    readBind(n);
    return true;
}

bool BindingFile::store(int slot, char key)
{
    if (!validSlot(slot) || isBlank(key))
        return false;
    return storeLine(slot, ConfigStr(key, QByteArray(slotTable[size_t(slot - 1)].command)));
}

QList<QByteArray> BindingFile::alsoBoundTo(int slot) const
{
    AlsoBound also;
    if (validSlot(slot))
        collectAlsoBound(slot, slot, &also);
    return also.commands;
}

QList<QByteArray> BindingFile::alsoOn(int slot) const
{
    AlsoBound also;
    if (validSlot(slot))
        collectAlsoBound(slot, slot, &also);
    return also.keys;
}

std::array<BindingFile::AlsoBound, slotCount> BindingFile::alsoBoundEach() const
{
    std::array<AlsoBound, slotCount> others;
    collectAlsoBound(1, slotCount, others.data());
    return others;
}

void BindingFile::collectAlsoBound(int first, int last, AlsoBound *others) const
{
    const auto range = std::span(slotTable).subspan(size_t(first - 1), size_t(last - first + 1));
    std::array<QByteArrayView, slotCount> keys;
    for (size_t i = 0; i < range.size(); ++i)
        keys[i] = keyView(range[i].number);

    // Appends the text unless the list has it already, ASCII case ignored.
    auto addOnce = [](QList<QByteArray> &list, QByteArrayView text) {
        const bool listed = std::any_of(list.cbegin(), list.cend(), [&](const QByteArray &t) {
            return sameIgnoringCase(t, text);
        });
        if (!listed)
            list.append(text.toByteArray());
    };

    for (int n = 0; n < lineCount(); ++n) {
        const Line &entry = m_lines[size_t(n)];
        if (entry.keySize == 0)
            continue; // not a bind line
        const QByteArrayView text = lineView(n);
        const QByteArrayView key = text.sliced(entry.keyStart, entry.keySize);
        for (size_t i = 0; i < range.size(); ++i) {
            const Slot &slot = range[i];
            if (n == m_slotLines[size_t(slot.number - 1)])
                continue;
            // Words of other lengths differ whatever their case.
            const bool sameKey = key.size() == keys[i].size() && sameIgnoringCase(key, keys[i]);
            if (entry.slot == slot.number) {
                if (!sameKey)
                    addOnce(others[i].keys, key);
            } else if (sameKey) {
                const QByteArrayView other = unquoted(text.sliced(entry.restStart, entry.restSize));
                if (!other.isEmpty()) // bind K "" binds nothing
                    addOnce(others[i].commands, other);
            }
        }
    }
}

} // namespace binding
