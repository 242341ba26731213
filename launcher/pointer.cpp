// SPDX-License-Identifier: MIT
#include "launcher/pointer.h"

#include <QCursor>
#include <QPixmap>

namespace launcher {

const QCursor &pointerCursor()
{
    // The arrow's tip is the picture's top-left pixel.
    static const QCursor pointer(QPixmap(QStringLiteral(":/launcher/pointer.png")), 0, 0);
    return pointer;
}

} // namespace launcher
