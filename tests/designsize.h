// SPDX-License-Identifier: MIT
#pragma once

// The size a window's design gives it, read through the class uic generates from its .ui
// file: the suites compare what the programs show with this, never with a size typed again.

#include <QDialog>
#include <QSize>

namespace testsupport {

template<typename Design> QSize designedSize()
{
    QDialog window;
    Design design;
    design.setupUi(&window);
    return window.size();
}

} // namespace testsupport
