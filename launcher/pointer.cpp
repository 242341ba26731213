#include "launcher/pointer.h"

#include "forms/application.h"

#include <QPixmap>

namespace launcher {

void registerPointerCursor()
{
    // The arrow's tip is the picture's top-left pixel.
    const QCursor pointer(QPixmap(QStringLiteral(":/launcher/pointer.png")), 0, 0);
    forms::Application::instance()->setCursor(pointerCursor, pointer);
}

} // namespace launcher
