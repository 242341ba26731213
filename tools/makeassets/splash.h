// SPDX-License-Identifier: MIT
#pragma once

// splash/splash1.bmp .. splash3.bmp: the splash program's three 640 x 480 screens, opaque
// 24-bit RGB.

#include <QImage>

namespace art {

// The title over the Sel'var homeworld at sunrise.
QImage makeSplash1();
// The arsenal: weapons, gadgets and the Blaze Cannon on a tactical display.
QImage makeSplash2();
// "Coming soon": raiders over an eclipsed world.
QImage makeSplash3();

} // namespace art
