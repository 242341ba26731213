// SPDX-License-Identifier: MIT
#pragma once

class QCursor;

namespace launcher {

// The "Pointer" cursor of the program's resources, loaded when first asked for.
const QCursor &pointerCursor();

} // namespace launcher
