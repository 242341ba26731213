// SPDX-License-Identifier: MIT
#pragma once

// What the art of the launcher's two shaped windows shares: the irregular outline, the
// bevel along it, the words drawn under the click regions and the plain black under the
// other controls.

#include "tools/makeassets/uiform.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>

#include <vector>

namespace art {

// The outline of an irregular window: a union of polygons in pixel edge coordinates. A
// pixel belongs to the window when its centre does.
class Outline
{
public:
    Outline(int width, int height)
        : m_width(width)
        , m_height(height)
    { }

    void add(const QPolygonF &poly) { m_shapes.push_back(poly); }

    // One byte per pixel, row by row: 1 inside the window, 0 outside.
    std::vector<quint8> bits() const;

private:
    int m_width;
    int m_height;
    std::vector<QPolygonF> m_shapes;
};

// A 2 px bevel that follows the irregular edge above row belowY: a dark rim, then a
// highlight where the edge faces up/left and a shade where it faces down/right.
void bevelEdge(QImage &art, const std::vector<quint8> &inside, int belowY);

// A click region of a window: a transparent control over a word of the art.
struct ClickWord
{
    QString control;
    QString word;
};

// How a window's art meets the controls of its stored design.
struct WindowControls
{
    QString background; // the control that shows the art
    std::vector<ClickWord> clickWords;

    // The controls the art is drawn around.
    QStringList names() const;
};

// Draws each click region's word centred under it: bold amber with a dark edge and a faint
// ember glow, readable on black.
void drawClickWords(QPainter &p, const UiForm &form, const WindowControls &controls);

// Fills black under every control but the background and the click regions: labels and
// buttons draw on black, and nothing of the art may show around their text.
void fillBlackUnderControls(QPainter &p, const UiForm &form, const WindowControls &controls);

} // namespace art
