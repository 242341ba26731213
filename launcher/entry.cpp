// SPDX-License-Identifier: MIT
#include "launcher/entry.h"

#include "launcher/SetupMain.h"

namespace launcher {

int run(int argc, char **argv)
{
    // The main window builds the windows it opens when they are first needed.
    return forms::runProgram(argc, argv, QString::fromUtf8(applicationTitle),
                             [] { return std::make_unique<TVantorixSetupMain>(); });
}

} // namespace launcher
