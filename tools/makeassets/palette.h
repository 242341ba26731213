// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

#include <vector>

namespace art {

// The colour that marks a pixel as outside a shaped window.
inline constexpr QRgb maskYellow = 0xffffff00u;

// Reduces the art to at most 255 colours (median cut refined by a few k-means rounds) and
// returns it as Indexed8 with palette entry 0 = mask yellow. Pixels outside the outline
// (inside[i] == 0) get entry 0; inside pixels are only ever mapped to the other entries,
// none of which is yellow, so no inside pixel can come out yellow.
QImage quantiseMasked(const QImage &art, const std::vector<quint8> &inside);

} // namespace art
