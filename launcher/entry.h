// SPDX-License-Identifier: MIT
#pragma once

#include "programfacts.h"

namespace launcher {

inline constexpr const char *applicationTitle = vantorix::launcherTitle;

// The program: title, main window, event loop. Returns when the main window closes.
int run(int argc, char **argv);

} // namespace launcher
