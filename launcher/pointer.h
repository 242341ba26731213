#pragma once

namespace launcher {

// The number under which the "Pointer" cursor is registered in the application's table.
inline constexpr int pointerCursor = 8;

// Loads the "Pointer" cursor from the program's resources and registers it as cursor 8.
void registerPointerCursor();

} // namespace launcher
