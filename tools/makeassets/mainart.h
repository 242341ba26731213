// SPDX-License-Identifier: MIT
#pragma once

// launcher/main.png: the art of the launcher's main window, a plate as large as the window
// cut to an irregular outline, with the window's controls laid over its bottom strip.

#include "tools/makeassets/uiform.h"

#include <QImage>
#include <QStringList>

namespace art {

// The controls of launcher/SetupMain.ui the art is drawn around.
QStringList mainArtControls();

// The art for the window of that form, paletted, yellow outside the outline.
QImage makeMainArt(const UiForm &form);

} // namespace art
