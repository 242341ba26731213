// SPDX-License-Identifier: MIT
#pragma once

// Where the tree is that the tests and benchmarks were built from (under Wine, as its drive
// Z: sees it), for the files they read from it: the sample game folder, fixtures, the art.
// The folder is written into one generated file of its own, never into what is compiled
// from the tree, so that a clone in another folder finds the rest in the compiler cache.

#include <QLatin1String>
#include <QString>

extern const char *const vantorixSourceDir;

// The path of `relative` (from the top of the tree, with '/').
inline QString sourcePath(const char *relative)
{
    return QString::fromUtf8(vantorixSourceDir) + QLatin1Char('/') + QLatin1String(relative);
}
