// SPDX-License-Identifier: MIT
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace core {

// The game's batch files, which start it: for a 3Dfx card, and for any other card.
inline constexpr const char *batchFile3dfx = "3dfxrun.bat";
inline constexpr const char *batchFileOther = "decafrun.bat";

// A file of the game's (vantorix.cfg, 3dfxrun.bat, decafrun.bat) as Windows, and Wine running
// the game, find it in the game folder: names compare without regard to letter case there.
// A game folder copied from the game's CD holds VANTORIX.CFG, one copied from a Windows disk
// may hold Vantorix.cfg.
struct GameFile
{
    // The name to open the file by: the entry's own name as it is in the folder when one
    // entry matches, else the name looked for (the open then finds nothing, and says so).
    QString name;
    // When no entry has the name itself but two or more have it but for letter case: their
    // names, in order of name. The file is then not to be opened: which one Windows would take
    // is not known.
    QStringList ambiguous;

    bool isAmbiguous() const { return !ambiguous.isEmpty(); }
    // The error box's message for an ambiguous name in the game folder `folder`
    // (Messages::sameFileNames): the folder holds these names, which Windows takes for one
    // file; keep one of them.
    QString ambiguity(const QDir &folder) const;
};

// Looks up the file `name` in `folder`: the entry of that very name first (a file, a folder,
// a link, even one that leads nowhere), else the one entry whose name equals it when ASCII
// letters are compared without case; every other character must be equal as it is (the
// Kelvin sign is not a k). On Windows the file system ignores case itself: nothing is looked
// up there, and the name comes back as it was given.
GameFile findGameFile(const QDir &folder, const QString &name);

// Whether `folder` holds a batch file of the game's, as Windows finds it: the game folder, even
// when its binding file is missing.
bool isGameFolder(const QDir &folder);

} // namespace core
