// SPDX-License-Identifier: MIT
#pragma once

#include "programfacts.h"

#include <memory>

class TSplashScreen;

namespace splash {

inline constexpr const char *applicationTitle = vantorix::splashTitle;

// The three screens in their order, each owning the next; the first is the main window and
// the other two start hidden.
std::unique_ptr<TSplashScreen> createScreens();

// The program: title, icon, screens, event loop. Returns when the first screen closes.
int run(int argc, char **argv);

} // namespace splash
