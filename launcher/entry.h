#pragma once

namespace forms {
class Application;
}

namespace launcher {

inline constexpr char applicationTitle[] = "Vantorix : The Sel'var Threat Launcher";

// Creates the launcher's four windows in their fixed order; the first is the main window.
void createForms(forms::Application &app);

// The program: title, windows, event loop. Returns when the main window closes.
int run(int argc, char **argv);

} // namespace launcher
