// SPDX-License-Identifier: MIT
#include "tools/makeassets/cursoricons.h"

#include "tools/makeassets/paint.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QPen>
#include <QRadialGradient>

namespace art {

QImage makePointer()
{
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF arrow;
    // The tip sits at (0, 0). The arrow reaches 20 across and 29.5 down, so its shadow, moved by
    // 1.5, ends at 21.5 and 31, still inside the 32 pixels.
    arrow << QPointF(0, 0) << QPointF(0, 25) << QPointF(6.5, 19.5) << QPointF(11, 29.5)
          << QPointF(16.5, 27) << QPointF(12, 17.5) << QPointF(20, 17.5);
    const QPainterPath outline = polygonPath(arrow);
    // Each layer is the previous one shrunk, so the dark rim stays inside the image
    // right up to the tip.
    auto shrink = [](const QPainterPath &path, double by) {
        // A stroke lies half on each side of the path, so a width of twice "by" takes exactly "by"
        // off the inside when subtracted.
        QPainterPathStroker stroker;
        stroker.setWidth(by * 2.0);
        stroker.setJoinStyle(Qt::MiterJoin);
        return path.subtracted(stroker.createStroke(path)).simplified();
    };
    const QPainterPath edge = shrink(outline, 1.2);
    // Both shapes are cut from outline itself: the dark rim is 1.2 wide, the orange band 2.3 - 1.2
    // = 1.1, and the body is the rest.
    const QPainterPath body = shrink(outline, 2.3);
    // Painted from back to front: each fill covers the middle of the one before and leaves only
    // its border showing.
    p.fillPath(outline.translated(1.5, 1.5), QColor(0, 0, 0, 100));
    p.fillPath(outline, QColor(4, 5, 8));
    p.fillPath(edge, QColor(255, 128, 30));
    // Most of the change from light to dark falls between 0.42 and 0.5, about 2.4 pixels along
    // this diagonal, which gives the hard break of polished metal.
    QLinearGradient g(QPointF(0, 0), QPointF(14, 26));
    g.setColorAt(0.0, QColor(255, 255, 255));
    g.setColorAt(0.42, QColor(184, 196, 216));
    g.setColorAt(0.5, QColor(84, 96, 124));
    g.setColorAt(0.62, QColor(130, 144, 170));
    g.setColorAt(1.0, QColor(200, 210, 226));
    p.fillPath(body, g);
    // The painter has to be finished before the pixel is written directly. Antialiasing leaves
    // that pixel only a little over half covered, as the tip is a wedge.
    p.end();
    // The hotspot pixel is solid so the tip reads as the point.
    img.setPixel(0, 0, qRgba(4, 5, 8, 255));
    return img;
}

QImage makeIcon256()
{
    QImage img(256, 256, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before anything is blended onto it.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(128, 128);
    const QPainterPath outer = polygonPath(hexagon(c, 124));
    const QPainterPath inner = polygonPath(hexagon(c, 104));
    p.fillPath(outer.translated(0, 2), QColor(0, 0, 0, 90));
    QLinearGradient rim(QPointF(0, 4), QPointF(0, 252));
    rim.setColorAt(0.0, QColor(244, 248, 255));
    rim.setColorAt(0.45, QColor(120, 134, 160));
    rim.setColorAt(0.5, QColor(40, 48, 68));
    rim.setColorAt(1.0, QColor(160, 172, 196));
    p.fillPath(outer, rim);
    p.strokePath(outer, QPen(QColor(8, 10, 16), 3.0));
    QRadialGradient core(c + QPointF(0, 20), 120);
    core.setColorAt(0, QColor(70, 24, 10));
    core.setColorAt(0.55, QColor(22, 16, 30));
    core.setColorAt(1, QColor(6, 8, 16));
    p.fillPath(inner, core);
    p.strokePath(inner, QPen(QColor(8, 10, 16), 4.0));
    p.strokePath(inner.translated(1.5, 1.5), QPen(QColor(255, 140, 60, 80), 2.0));
    // 114 is midway between the 124 and 104 of the two hexagons, which puts the rivets in the
    // middle of the rim.
    for (const QPointF &v : hexagon(c, 114))
        drawRivet(p, v, 4.0);
    // An image takes one painter at a time, so p is closed before sp opens on it.
    p.end();
    {
        // Stars in the core.
        QImage stars(img.size(), QImage::Format_RGB32);
        // Black adds nothing in the Plus mode used below, so only the stars brighten the core.
        stars.fill(qRgb(0, 0, 0));
        drawStars(stars, stars.rect(), 90, 7u, 0.8);
        QPainter sp(&img);
        sp.setRenderHint(QPainter::Antialiasing);
        sp.setClipPath(polygonPath(hexagon(c, 100)));
        sp.setCompositionMode(QPainter::CompositionMode_Plus);
        sp.drawImage(0, 0, stars);
    }
    // sp has ended with its block. begin() resets the painter's settings, so antialiasing has to
    // be turned on again.
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF v;
    v << QPointF(52, 66) << QPointF(100, 66) << QPointF(128, 150) << QPointF(156, 66)
      << QPointF(204, 66) << QPointF(144, 206) << QPointF(112, 206);
    const QPainterPath vPath = polygonPath(v);
    // Drawn from the uncut letter and before the chrome, so the glow also lies behind the slot cut
    // next.
    drawGlow(p, vPath, QColor(255, 100, 20, 230), 10.0, 8, 1.0);
    QPainterPath cut;
    // A slot from y = 118 to 122, wider than the letter. It lies above the notch at y = 150, so it
    // crosses both arms separately.
    cut.addRect(QRectF(40, 118, 180, 4));
    drawChrome(p, vPath.subtracted(cut), 3.0, QColor(255, 150, 70, 180), 4.0);
    p.end();
    return img;
}

QImage makeIcon32()
{
    // Drawn at its own size so its edges land on whole pixels.
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(16, 16);
    const QPainterPath outer = polygonPath(hexagon(c, 15.6));
    // The rim is 15.6 - 12.6 = 3 here; the large icon's 20, divided by 8, would leave only 2.5.
    const QPainterPath inner = polygonPath(hexagon(c, 12.6));
    QLinearGradient rim(QPointF(0, 1), QPointF(0, 31));
    rim.setColorAt(0.0, QColor(236, 242, 252));
    rim.setColorAt(0.5, QColor(100, 114, 140));
    rim.setColorAt(1.0, QColor(150, 162, 186));
    p.fillPath(outer, rim);
    p.strokePath(outer, QPen(QColor(8, 10, 16), 1.0));
    QRadialGradient core(c + QPointF(0, 3), 15);
    core.setColorAt(0, QColor(90, 30, 10));
    core.setColorAt(1, QColor(8, 8, 16));
    p.fillPath(inner, core);
    p.strokePath(inner, QPen(QColor(8, 10, 16), 1.0));
    QPolygonF v;
    v << QPointF(6.5, 8) << QPointF(12, 8) << QPointF(16, 19) << QPointF(20, 8) << QPointF(25.5, 8)
      << QPointF(18, 26) << QPointF(14, 26);
    const QPainterPath vPath = polygonPath(v);
    // Stroked before the fill, which then covers the inner half and leaves a dark edge of 0.8
    // pixels around the letter.
    p.strokePath(vPath, QPen(QColor(20, 6, 0), 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Runs over the letter's own height, 8 to 26, so the letter shows the whole range of colours.
    QLinearGradient g(QPointF(0, 8), QPointF(0, 26));
    g.setColorAt(0.0, QColor(255, 240, 220));
    g.setColorAt(0.5, QColor(255, 150, 50));
    g.setColorAt(1.0, QColor(220, 80, 14));
    p.fillPath(vPath, g);
    p.end();
    return img;
}

} // namespace art
