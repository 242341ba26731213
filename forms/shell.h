#pragma once

#include "forms/result.h"

#include <QString>

#include <functional>

namespace forms::Shell {

// Opens a file by name with its default action, the name resolved against the current
// directory. Fails with "Cannot open file <name>" when the file is not there or the shell
// refuses to open it.
Result open(const QString &fileName);

// Tests replace the shell's own open (called only for a file that is there) with a recorder; an
// empty opener restores the real one.
using Opener = std::function<bool(const QString &fileName)>;
void setOpener(Opener opener);

} // namespace forms::Shell
