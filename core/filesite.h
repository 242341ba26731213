// SPDX-License-Identifier: MIT
#pragma once

// Where the game's binding file is read and written, and how the system lets it be written.
//
// The game is an old 32-bit Windows program without a manifest. Windows virtualizes such a
// program's files where a standard user may not write (below Program Files, ProgramData and
// the Windows folder): a write it would refuse goes to the user's VirtualStore copy
// (%LOCALAPPDATA%\VirtualStore\ + the path without its drive), and once that copy exists the
// game reads it from there. The launcher is a 64-bit program, which Windows never
// virtualizes, so it applies the same rule to its one file itself. Wine does not virtualize
// (it runs every program elevated), and neither does any other system: there the rule finds
// no protected folder and the file in the game folder is used.

#include <QString>
#include <QStringList>

#include <functional>

namespace core {

// The protected folders and the VirtualStore of the user running the program.
struct VirtualStore
{
    // Absolute, with '/' separators: %ProgramFiles%, %ProgramFiles(x86)%, %ProgramData%,
    // %SystemRoot%. Empty where the system virtualizes nothing.
    QStringList protectedFolders;
    // %LOCALAPPDATA%/VirtualStore.
    QString root;

    // The system's: on Windows from its known folders, elsewhere none.
    static VirtualStore system();

    // Where Windows keeps an old program's copy of the file at the absolute path `path`: the
    // VirtualStore + the path without its drive, when the path lies in a protected folder
    // (letter case ignored, as Windows does); empty otherwise.
    QString copyOf(const QString &path) const;
};

// The file read and the file written.
struct FileSite
{
    QString read;
    QString write;

    // In a protected folder that the program may not write (`mayWrite` false): the copy when
    // it exists, else the original, is read, and the copy is written; the original is never
    // touched. Everywhere else (the program may write there, or the folder is not protected,
    // `copy` empty) the original is read and written.
    static FileSite choose(const QString &original, const QString &copy, bool mayWrite,
                           bool copyExists);
};

// The site of the file at `path` (absolute) on this system, as the game sees it there.
FileSite siteOf(const QString &path);

// Whether this program may write the file at `path` as the game writes it: an existing file
// opened for writing, a missing one created in its folder. A file another program holds
// open still counts as writable: that is not a refusal of the system's.
bool mayWrite(const QString &path);

// Whether another program holds the file at `path` open so that it cannot be read or
// replaced now (Windows' sharing violation). Never on systems without mandatory sharing.
bool heldByAnotherProgram(const QString &path);

// The names of the programs that hold the file at `path` open, as Windows' Restart Manager
// tells them; empty where it cannot.
QStringList programsHolding(const QString &path);

// Runs `attempt` until it succeeds, or until the file at `path` is no longer held by another
// program, or until `patienceMs` have passed, waiting a little between attempts. Returns
// whether the last attempt succeeded.
bool retryWhileHeld(const QString &path, const std::function<bool()> &attempt,
                    int patienceMs = 2000);

} // namespace core
