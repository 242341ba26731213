// SPDX-License-Identifier: MIT
#pragma once

// The launcher's mouse pointer and the programs' icons, on transparent backgrounds.

#include <QImage>

namespace art {

// launcher/pointer.png: a 32 x 32 arrow whose tip, the hotspot, is pixel (0, 0).
QImage makePointer();

// icon32.png and icon256.png: the game's V in a hexagon; the small one is drawn at its own
// size so its edges land on whole pixels.
QImage makeIcon32();
QImage makeIcon256();

} // namespace art
