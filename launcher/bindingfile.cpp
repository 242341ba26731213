#include "launcher/bindingfile.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#if defined(__SSE2__) || defined(_M_X64)
#define BINDINGFILE_SSE2
#include <emmintrin.h>
#endif

namespace binding {

const std::array<Slot, 15> slotTable = {{
        {1, 1, "Weap1", "Pistol", "\"use Pistol\""},
        {2, 2, "Weap2", "Riot Shotgun", "\"use Riot Shotgun\""},
        {3, 3, "Weap3", "M26 Annihilator", "\"use M26 Annihilator\""},
        {4, 4, "Weap4", "Blaze Cannon", "\"use Blazer\""},
        {5, 5, "Weap5", "N-C4 Accelator", "\"use N-C4 Accelarator\""},
        {6, 6, "Weap6", "Impulse Claw", "\"use Impulse Claw\""},
        {7, 7, "Weap7", "Swarmer Missile", "\"use Missile Launcher\""},
        {8, 8, "Weap8", "Mini Gun", "\"use Mini Gun\""},
        {9, 9, "Weap9", "Big Gun", "\"use Big Gun\""},
        {10, 10, "Weap10", "Tornado Gun", "\"use Tornado Gun\""},
        {11, 11, "WeapG", "Cluster Grenade", "\"use Cluster Grenades\""},
        {12, 12, "Item1", "External Camera", "\"ExtView\""},
        {13, 13, "Item2", "Spider Mask", "\"use Spider Mask\""},
        {14, 14, "Item3", "Radar", "\"use Radar\""},
        {15, 15, "Item4", "Snipe Mode", "\"Zoom\""},
}};

namespace {

constexpr qsizetype keyIndex = 5; // the key is the 6th byte of a bind line

const Slot *slotFor(int slot)
{
    if (slot < 1 || slot > int(slotTable.size()))
        return nullptr;
    return &slotTable[slot - 1];
}

std::runtime_error fileError(const char *what, const QString &path)
{
    const QString message = QString::fromLatin1(what) + QFileInfo(path).fileName();
    return std::runtime_error(message.toStdString());
}

// The first CR or LF at or after pos, or size when there is none. Config
// files can grow large, so where SSE2 is there (every x86-64) this looks at
// 16 bytes at a time.
qsizetype findLineEnd(const char *data, qsizetype pos, qsizetype size)
{
#ifdef BINDINGFILE_SSE2
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; pos + 16 <= size; pos += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + pos));
        const unsigned ends = unsigned(_mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf))));
        if (ends)
            return pos + std::countr_zero(ends);
    }
#endif
    for (; pos < size; ++pos) {
        if (data[pos] == '\r' || data[pos] == '\n')
            return pos;
    }
    return size;
}

// Start of the line after the line end at pos: past a CR LF, lone CR or lone LF.
qsizetype pastLineEnd(const char *data, qsizetype pos, qsizetype size)
{
    return data[pos] == '\r' && pos + 1 < size && data[pos + 1] == '\n' ? pos + 2 : pos + 1;
}

// Appends the starts of up to maxLines lines, the first starting at from, and
// then the start of the line after them (size when there is none).
void collectLineStarts(const QByteArray &bytes, qsizetype from, qsizetype maxLines,
                       std::vector<qsizetype> *starts)
{
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype pos = from;
    for (qsizetype n = 0; n < maxLines && pos < size; ++n) {
        starts->push_back(pos);
        const qsizetype end = findLineEnd(data, pos, size);
        pos = end < size ? pastLineEnd(data, end, size) : size;
    }
    starts->push_back(pos);
}

// The number of line ends in the bytes that are not CR LF (lone CRs and lone
// LFs), so the number of bytes converting them to CR LF adds. The bytes must
// start at the start of a line. Runs over the whole file on every save.
qsizetype countLoneLineEnds(const char *data, qsizetype size)
{
    qsizetype lone = 0;
    qsizetype i = 0;
    bool afterCr = false; // the byte before i is a CR
#ifdef BINDINGFILE_SSE2
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    unsigned carry = 0;
    for (; i + 16 <= size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const unsigned crs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, cr)));
        const unsigned lfs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, lf)));
        // Bit k of "follows a CR" must equal bit k of "is an LF": an LF after
        // no CR is a lone LF, a CR followed by anything else a lone CR.
        lone += std::popcount((((crs << 1) | carry) ^ lfs) & 0xffffu);
        carry = crs >> 15;
    }
    afterCr = carry != 0;
#endif
    for (; i < size; ++i) {
        const char c = data[i];
        if ((c == '\n') != afterCr)
            ++lone;
        afterCr = c == '\r';
    }
    return afterCr ? lone + 1 : lone;
}

} // namespace

QByteArray ConfigStr(char key, const QByteArray &command)
{
    QByteArray result;
    result.reserve(7 + command.size());
    result.append("bind ", 5).append(key).append(' ').append(command);
    return result;
}

void BindingFile::load(const QString &path)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        throw fileError("Cannot open file ", path);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw fileError("Cannot open file ", path);
    parse(bytes);
}

void BindingFile::parse(const QByteArray &bytes)
{
    std::vector<qsizetype> headStarts;
    headStarts.reserve(headLines + 1);
    collectLineStarts(bytes, 0, headLines, &headStarts);

    m_data = bytes;
    m_headStarts = std::move(headStarts);
    m_tailStarts.clear();
    m_tailIndexed = false;
    m_stored = {};
    m_finalBreak = !bytes.isEmpty() && (bytes.back() == '\n' || bytes.back() == '\r');
}

const std::vector<qsizetype> &BindingFile::tailStarts() const
{
    if (!m_tailIndexed) {
        m_tailStarts.clear();
        collectLineStarts(m_data, m_headStarts.back(), m_data.size(), &m_tailStarts);
        m_tailIndexed = true;
    }
    return m_tailStarts;
}

int BindingFile::lineCount() const
{
    const int head = int(m_headStarts.size() - 1);
    if (head < headLines)
        return head;
    return head + int(tailStarts().size() - 1);
}

bool BindingFile::lineSpan(int n, qsizetype *start, qsizetype *next) const
{
    if (n < 0)
        return false;
    const int head = int(m_headStarts.size() - 1);
    if (n < head) {
        *start = m_headStarts[n];
        *next = m_headStarts[n + 1];
        return true;
    }
    if (head < headLines)
        return false;
    const std::vector<qsizetype> &tail = tailStarts();
    const size_t k = size_t(n - headLines);
    if (k + 1 >= tail.size())
        return false;
    *start = tail[k];
    *next = tail[k + 1];
    return true;
}

qsizetype BindingFile::contentEnd(qsizetype start, qsizetype next) const
{
    if (next == m_data.size() && !m_finalBreak)
        return next; // last line, no line break after it
    // A line never contains CR or LF, so a CR just before the closing LF
    // inside this line's span is part of the line end.
    if (m_data[next - 1] == '\n' && next - 2 >= start && m_data[next - 2] == '\r')
        return next - 2;
    return next - 1;
}

QByteArrayView BindingFile::lineView(int n) const
{
    qsizetype start = 0;
    qsizetype next = 0;
    if (!lineSpan(n, &start, &next))
        return {};
    if (n < headLines && m_stored[n])
        return *m_stored[n];
    return QByteArrayView(m_data.constData() + start, contentEnd(start, next) - start);
}

QByteArray BindingFile::line(int n) const
{
    return lineView(n).toByteArray();
}

QByteArray BindingFile::headBytes() const
{
    const int head = int(m_headStarts.size() - 1);
    const bool hasTail = m_headStarts.back() < m_data.size();
    QByteArray out;
    out.reserve(m_headStarts.back() + head * 40);
    for (int n = 0; n < head; ++n) {
        out.append(lineView(n));
        if (n < head - 1 || hasTail || m_finalBreak)
            out.append("\r\n", 2);
    }
    return out;
}

QByteArrayView BindingFile::tailBytes(QByteArray *converted) const
{
    const char *data = m_data.constData();
    const qsizetype size = m_data.size();
    const qsizetype from = m_headStarts.back();
    const qsizetype lone = countLoneLineEnds(data + from, size - from);
    // A file last written by the launcher or the game already has CR LF
    // throughout; then the tail goes out as it came in.
    if (lone == 0)
        return QByteArrayView(data + from, size - from);

    converted->resize(size - from + lone);
    char *out = converted->data();
    for (qsizetype pos = from; pos < size;) {
        const qsizetype end = findLineEnd(data, pos, size);
        std::memcpy(out, data + pos, size_t(end - pos));
        out += end - pos;
        if (end == size)
            break;
        *out++ = '\r';
        *out++ = '\n';
        pos = pastLineEnd(data, end, size);
    }
    Q_ASSERT(out == converted->constData() + converted->size());
    return *converted;
}

QByteArray BindingFile::serialize() const
{
    const bool headUnchanged = std::none_of(m_stored.begin(), m_stored.end(),
                                            [](const auto &stored) { return stored.has_value(); });
    if (headUnchanged && countLoneLineEnds(m_data.constData(), m_data.size()) == 0)
        return m_data; // already what we write; shares the buffer

    QByteArray converted;
    const QByteArrayView tail = tailBytes(&converted);
    QByteArray out = headBytes();
    out.reserve(out.size() + tail.size());
    out.append(tail);
    return out;
}

void BindingFile::save(const QString &path) const
{
    // Written in two parts so the tail, usually most of the file, is not copied.
    const QByteArray head = headBytes();
    QByteArray converted;
    const QByteArrayView tail = tailBytes(&converted);

    QSaveFile file(path);
    // Never fall back to writing over the old file in place: a failure half
    // way would leave the player with a truncated config.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        throw fileError("Cannot create file ", path);
    // QSaveFile buffers what it is given; flush() here is what reports a full disk, since
    // commit() would rename a cut-off file over the player's one.
    if (file.write(head) != head.size() || file.write(tail.data(), tail.size()) != tail.size()
        || !file.flush()) {
        file.cancelWriting();
        throw fileError("Cannot create file ", path);
    }
    if (!file.commit())
        throw fileError("Cannot create file ", path);
}

std::optional<char> BindingFile::key(int slot) const
{
    const Slot *s = slotFor(slot);
    if (!s)
        return std::nullopt;
    const QByteArrayView text = lineView(s->line);
    if (text.size() <= keyIndex)
        return std::nullopt;
    return text[keyIndex];
}

bool BindingFile::canStore(int slot) const
{
    const Slot *s = slotFor(slot);
    return s && s->line < int(m_headStarts.size() - 1);
}

bool BindingFile::store(int slot, char key)
{
    if (!slotFor(slot))
        return false;
    return storeLine(slot, ConfigStr(key, QByteArray(slotTable[slot - 1].command)));
}

bool BindingFile::storeLine(int slot, const QByteArray &line)
{
    if (!canStore(slot) || line.contains('\r') || line.contains('\n'))
        return false;
    m_stored[slotTable[slot - 1].line] = line;
    return true;
}

QByteArray BindingFile::keyName(int slot) const
{
    const Slot *s = slotFor(slot);
    if (!s)
        return {};
    const QByteArrayView text = lineView(s->line);
    QByteArray name;
    for (qsizetype i = keyIndex; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t')
            break;
        name.append(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
    }
    return name;
}

QList<int> BindingFile::sharedSlots() const
{
    std::array<QByteArray, slotTable.size()> names;
    for (const Slot &s : slotTable)
        names[s.number - 1] = keyName(s.number);

    QList<int> shared;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].isEmpty())
            continue;
        for (size_t j = 0; j < names.size(); ++j) {
            if (j != i && names[j] == names[i]) {
                shared.append(int(i) + 1);
                break;
            }
        }
    }
    return shared;
}

} // namespace binding
