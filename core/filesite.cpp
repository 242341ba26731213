// SPDX-License-Identifier: MIT
#include "core/filesite.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#ifdef Q_OS_WIN
// The other headers need the types of <windows.h>, which comes first.
// clang-format off
#include <windows.h>
#include <knownfolders.h>
#include <restartmanager.h>
#include <shlobj.h>
// clang-format on

#include <string>
#include <vector>
#else
#include <unistd.h>
#endif

namespace core {

namespace {

// How long a retry waits between attempts on a file another program holds.
constexpr int retryIntervalMs = 100;

#ifdef Q_OS_WIN
// Gives back an owning string. Callers keep it in a local variable, because the pointer from
// c_str() lasts only as long as that string.
std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// An empty result means that Windows could not name the folder; callers test for that instead of
// an error code.
QString knownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    QString folder;
    // KF_FLAG_DONT_VERIFY returns the path without checking that the folder exists.
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &path)))
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    // The caller owns the buffer and must free it whether the call succeeded or not; CoTaskMemFree
    // accepts a null pointer.
    CoTaskMemFree(path);
    return folder;
}

// The path with its folders' long names: C:\PROGRA~2\… is C:\Program Files (x86)\….
QString longPath(const QString &path)
{
    const std::wstring native = nativePath(path);
    // With no buffer the call returns the size needed, counting the closing null character. Zero
    // means failure, for instance when the folder does not exist, and the path is then used
    // unchanged.
    const DWORD size = GetLongPathNameW(native.c_str(), nullptr, 0);
    if (size == 0)
        return path;
    std::wstring buffer(size, L'\0');
    const DWORD written = GetLongPathNameW(native.c_str(), buffer.data(), size);
    // On success the count leaves out the closing null, so it is smaller than size. A count of
    // size or more means that the name grew between the two calls and the buffer was not filled.
    if (written == 0 || written >= size)
        return path;
    buffer.resize(written);
    return QDir::fromNativeSeparators(QString::fromStdWString(buffer));
}
#endif

// Whether `path` is `folder` or lies below it, letter case ignored.
bool isBelow(const QString &path, QString folder)
{
    if (folder.isEmpty())
        return false;
    // The closing slash makes the match end at a whole folder name: without it C:/Program Files
    // would also match C:/Program Files (x86)/Game.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return path.startsWith(folder, Qt::CaseInsensitive);
}

} // namespace

VirtualStore VirtualStore::system()
{
    VirtualStore store;
#ifdef Q_OS_WIN
    for (REFKNOWNFOLDERID id : {FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86,
                                FOLDERID_ProgramData, FOLDERID_Windows}) {
        const QString folder = knownFolder(id);
        // Two ids can name the same folder, as both Program Files ids do on 32-bit Windows; it is
        // listed once.
        if (!folder.isEmpty() && !store.protectedFolders.contains(folder, Qt::CaseInsensitive))
            store.protectedFolders.append(folder);
    }
    const QString local = knownFolder(FOLDERID_LocalAppData);
    if (local.isEmpty())
        store.protectedFolders.clear(); // nowhere to keep copies: nothing is virtualized
    else
        store.root = local + QLatin1String("/VirtualStore");
#endif
    return store;
}

// For example, C:\Program Files\Game\a.cfg is cleaned to C:/Program Files/Game/a.cfg. mid(2) drops
// "C:" and keeps the slash, so the result is root + /Program Files/Game/a.cfg.
QString VirtualStore::copyOf(const QString &path) const
{
    // A Windows path, whatever system reads it: a backslash separates.
    const QString clean
            = QDir::cleanPath(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
    // Only paths on a drive: C:/Program Files/…
    if (clean.size() < 3 || clean[1] != QLatin1Char(':') || clean[2] != QLatin1Char('/'))
        return {};
    for (const QString &folder : protectedFolders) {
        if (isBelow(clean, QDir::cleanPath(folder)))
            return root + clean.mid(2);
    }
    return {};
}

FileSite FileSite::choose(const QString &original, const QString &copy, bool mayWrite,
                          bool copyExists)
{
    if (copy.isEmpty() || mayWrite)
        return {original, original};
    // Before the first save the original is read and the copy written; once the copy exists, both
    // names are the copy.
    return {copyExists ? copy : original, copy};
}

FileSite siteOf(const QString &path)
{
    const VirtualStore store = VirtualStore::system();
    // Leaving here also spares the file system the write test below.
    if (store.protectedFolders.isEmpty())
        return {path, path};
    QString original = path;
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    // Only the folder is lengthened, because GetLongPathNameW fails for a file that does not exist
    // yet. Without this step C:/PROGRA~2/Game would match no protected folder.
    original = longPath(info.absolutePath()) + QLatin1Char('/') + info.fileName();
#endif
    const QString copy = store.copyOf(original);
    if (copy.isEmpty())
        return {path, path};
    // The long name serves only to find the copy; the site keeps the path as the caller gave it.
    // mayWrite may create a probe file, so it is asked only once the path is known to lie in a
    // protected folder.
    return FileSite::choose(path, copy, mayWrite(path), QFileInfo(copy).isFile());
}

bool mayWrite(const QString &path)
{
#ifdef Q_OS_WIN
    const std::wstring native = nativePath(path);
    constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    // OPEN_EXISTING neither creates nor truncates, so the test leaves the file's contents alone.
    HANDLE file = CreateFileW(native.c_str(), GENERIC_WRITE, shareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return true;
    }
    // Read at once, before another Windows call can replace the error code.
    const DWORD error = GetLastError();
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
        return true;
    // Access denied ends here, and so does a missing folder, which gives ERROR_PATH_NOT_FOUND.
    if (error != ERROR_FILE_NOT_FOUND)
        return false;
    // No file yet: the game would make one in the folder. A probe made and gone at once.
    const QString probe = QFileInfo(path).absolutePath()
            + QStringLiteral("/vantorix-probe-%1.tmp").arg(GetCurrentProcessId());
    const std::wstring probeName = nativePath(probe);
    // CREATE_NEW fails rather than open a file that is already there, and the process id in the
    // name keeps two running launchers apart. FILE_FLAG_DELETE_ON_CLOSE makes the CloseHandle
    // below remove the probe.
    file = CreateFileW(probeName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
#else
    const QFileInfo info(path);
    // A missing file is judged by its folder, where it would have to be created.
    const QByteArray name
            = QFile::encodeName(info.exists() ? info.absoluteFilePath() : info.absolutePath());
    return ::access(name.constData(), W_OK) == 0;
#endif
}

bool heldByAnotherProgram(const QString &path)
{
#ifdef Q_OS_WIN
    // What reading and replacing the file need, asked with every kind of sharing: only
    // another program's open without it is refused with a sharing violation.
    const std::wstring native = nativePath(path);
    HANDLE file = CreateFileW(native.c_str(), GENERIC_READ | DELETE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    const DWORD error = GetLastError();
    // Any other error, such as a missing file or denied access, is not a hold, so retryWhileHeld
    // gives up on it at once.
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
#else
    Q_UNUSED(path);
    return false;
#endif
}

QStringList programsHolding(const QString &path)
{
    QStringList names;
#ifdef Q_OS_WIN
    DWORD session = 0;
    WCHAR key[CCH_RM_SESSION_KEY + 1] = {};
    if (RmStartSession(&session, 0, key) != ERROR_SUCCESS)
        return names;
    const std::wstring native = nativePath(path);
    LPCWSTR files[] = {native.c_str()};
    if (RmRegisterResources(session, 1, files, 0, nullptr, 0, nullptr) == ERROR_SUCCESS) {
        UINT needed = 0;
        UINT count = 0;
        DWORD reasons = 0;
        std::vector<RM_PROCESS_INFO> processes;
        // The first call offers no room and only asks how many entries are needed; ERROR_MORE_DATA
        // is its normal answer when programs hold the file.
        DWORD status = RmGetList(session, &needed, &count, nullptr, &reasons);
        if (status == ERROR_MORE_DATA && needed > 0) {
            processes.resize(needed);
            count = needed;
            // If more programs have opened the file since, this call fails too and the list stays
            // empty.
            status = RmGetList(session, &needed, &count, processes.data(), &reasons);
        }
        if (status == ERROR_SUCCESS) {
            for (UINT i = 0; i < count && i < processes.size(); ++i) {
                // The launcher itself may have the file open and is not to be named to the player.
                if (processes[i].Process.dwProcessId == GetCurrentProcessId())
                    continue;
                const QString name = QString::fromWCharArray(processes[i].strAppName).trimmed();
                if (!name.isEmpty() && !names.contains(name))
                    names.append(name);
            }
        }
    }
    // Reached on each path after a successful start, so the session does not leak.
    RmEndSession(session);
#else
    Q_UNUSED(path);
#endif
    return names;
}

// The attempt runs at least once, even with a patience of 0. With 2000 ms and quick attempts there
// are about 21, at 0, 100, up to 2000 ms. The wait blocks the calling thread.
bool retryWhileHeld(const QString &path, const std::function<bool()> &attempt, int patienceMs)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (attempt())
            return true;
        // Asked only after a failure. A failure with another cause than a hold returns
        // immediately, since waiting would not cure it.
        if (waited.elapsed() >= patienceMs || !heldByAnotherProgram(path))
            return false;
        QThread::msleep(retryIntervalMs);
    }
}

} // namespace core
