// SPDX-License-Identifier: MIT
#pragma once

// launcher/setup.png: the art of the key setup window, as large as the window: a header
// plate with the maker's emblem and the title, cut to an irregular top edge, over a black
// field for the key list with OK and Cancel at its lower right.

#include "tools/makeassets/uiform.h"

#include <QImage>
#include <QStringList>

namespace art {

// The controls of launcher/SetupSub.ui the art is drawn around.
QStringList setupArtControls();

// The art for the window of that form, paletted, yellow outside the outline.
QImage makeSetupArt(const UiForm &form);

} // namespace art
