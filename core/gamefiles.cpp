// SPDX-License-Identifier: MIT
#include "core/gamefiles.h"

#include "core/messages.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace core {

namespace {

#ifndef Q_OS_WIN
char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

// Equal when ASCII letters are compared without case; every other character as it is.
bool sameIgnoringAsciiCase(QStringView a, QStringView b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](QChar x, QChar y) {
        return asciiLower(x.unicode()) == asciiLower(y.unicode());
    });
}
#endif

} // namespace

QString GameFile::ambiguity(const QDir &folder) const
{
    if (ambiguous.size() < 2)
        return {};
    return Messages::sameFileNames(name, QDir::toNativeSeparators(folder.absolutePath()),
                                   ambiguous);
}

GameFile findGameFile(const QDir &folder, const QString &name)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return {name, {}};
#else
    // The name itself first, as Windows and Wine take it: a folder or a link that leads
    // nowhere counts too. Only when there is none is the folder read.
    const QFileInfo exact(folder, name);
    if (exact.exists() || exact.isSymLink())
        return {name, {}};
    QStringList matches;
    QDirIterator entries(folder.path(),
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QString entry = entries.fileName();
        if (sameIgnoringAsciiCase(entry, name))
            matches.append(entry);
    }
    if (matches.isEmpty())
        return {name, {}};
    if (matches.size() == 1)
        return {matches.first(), {}};
    matches.sort();
    return {name, matches};
#endif
}

bool isGameFolder(const QDir &folder)
{
    for (const char *batch : {batchFile3dfx, batchFileOther}) {
        const GameFile found = findGameFile(folder, QString::fromLatin1(batch));
        if (found.isAmbiguous() || QFileInfo(folder, found.name).isFile())
            return true;
    }
    return false;
}

} // namespace core
