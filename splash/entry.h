#pragma once

#include <QPixmap>
#include <QString>

namespace forms {
class Application;
}

namespace splash {

inline constexpr char applicationTitle[] = "Vantorix Splash";

// A picture of the program's resources; throws when it cannot be read (a broken build).
QPixmap picture(const QString &resource);

// Creates the three screens in their fixed order; the first is the main window and the
// other two start hidden.
void createForms(forms::Application &app);

// The program: title, icon, screens, event loop. Returns when the first screen closes.
int run(int argc, char **argv);

} // namespace splash
