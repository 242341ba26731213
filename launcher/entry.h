// SPDX-License-Identifier: MIT
#pragma once

namespace launcher {

inline constexpr char applicationTitle[] = "Vantorix : The Sel'var Threat Launcher";

// The program: title, main window, event loop. Returns when the main window closes.
int run(int argc, char **argv);

} // namespace launcher
