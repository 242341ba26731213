// SPDX-License-Identifier: MIT
#include "tools/makeassets/setupart.h"

#include "tools/makeassets/paint.h"
#include "tools/makeassets/palette.h"
#include "tools/makeassets/windowart.h"

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>

#include <array>

namespace art {

namespace {

// Paints the whole setup window picture: a metal header with emblem, maker's name and title tab
// above a black field for the key list. makeSetupArt takes the window size from the form, builds
// the outline mask for that size, then paints in layers from the metal plate up to the button
// words. The kestrel helpers return shapes around a centre at a given scale, and both the mask and
// the painting use them with the same centre and scale. The finished picture gets its bevel and is
// then reduced to a masked palette image. The control table here serves the painting and the name
// list alike.
const WindowControls setupControls {
        QStringLiteral("SetupBackground"),
        {{QStringLiteral("Ok"), QStringLiteral("OK")},
         {QStringLiteral("Cancel"), QStringLiteral("Cancel")}},
};

// The header plate's height: below it the window is a plain black field for the key list,
// down to the bottom edge.
const int headerHeight = 98;

// The Kestrel Forge emblem: a kestrel with raised wings over a hexagon, at the left of the
// header; it rises above the plate.
const QPointF emblemCentre(66, 50);

// The points describe the left wing around (0, 0) at scale 1, and the right wing is the same list
// with x negated. With c at (66, 50) and s = 1 the tip (-60, -33) lands at (6, 17) on the left and
// (126, 17) on the right.
QPolygonF kestrelWing(QPointF c, double s, bool left)
{
    // Shoulder, leading edge out to the wing tip, the spread primaries, then the
    // trailing edge back to the flank.
    const std::array<QPointF, 13> pts {QPointF(-7, -12),  QPointF(-18, -27), QPointF(-34, -39),
                                       QPointF(-56, -46), QPointF(-48, -35), QPointF(-60, -33),
                                       QPointF(-48, -25), QPointF(-57, -21), QPointF(-44, -15),
                                       QPointF(-50, -9),  QPointF(-35, -6),  QPointF(-21, -1),
                                       QPointF(-9, 5)};
    QPolygonF poly;
    // The array is declared with 13 elements: dropping a point without lowering that size would
    // leave a default (0, 0) at the end and pull the wing outline to the centre.
    for (const QPointF &pt : pts)
        poly << c + QPointF(left ? pt.x() * s : -pt.x() * s, pt.y() * s);
    return poly;
}

// The three pieces overlap on purpose: the head reaches down to y = -15.5 while the body starts at
// -18, and the tail starts at 13 while the body ends at 20. Uniting them leaves one silhouette, so
// the edge stroke draws no lines across the neck or the tail root.
QPainterPath kestrelBody(QPointF c, double s)
{
    auto poly = [&](std::initializer_list<QPointF> pts) {
        QPolygonF out;
        for (const QPointF &pt : pts)
            out << c + pt * s;
        return polygonPath(out);
    };
    QPainterPath head;
    head.addEllipse(c + QPointF(0, -23) * s, 7.0 * s, 7.5 * s);
    const QPainterPath body
            = poly({QPointF(0, -18), QPointF(9, -10), QPointF(11, 2), QPointF(7, 16),
                    QPointF(0, 20), QPointF(-7, 16), QPointF(-11, 2), QPointF(-9, -10)});
    const QPainterPath tail
            = poly({QPointF(-6, 13), QPointF(6, 13), QPointF(12, 34), QPointF(6, 31),
                    QPointF(0, 37), QPointF(-6, 31), QPointF(-12, 34)});
    return head.united(body).united(tail);
}

// The points lie on the left of the head and are not mirrored, so the bird looks left; the eye in
// drawKestrel is shifted the same way.
QPainterPath kestrelBeak(QPointF c, double s)
{
    QPolygonF beak;
    for (const QPointF &pt : {QPointF(-5, -26), QPointF(-13, -23), QPointF(-11, -18),
                              QPointF(-9, -20.5), QPointF(-4, -19)})
        beak << c + pt * s;
    return polygonPath(beak);
}

// Works from back to front: wings, body, breast, beak, eye. The body comes after the wings to hide
// their roots, whose flank points at x = 9 and y = 5 fall inside it.
void drawKestrel(QPainter &p, QPointF c, double s)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The box spans the whole bird, from just above the wing tops at y = -46 to just below the
    // tail at 37. Wings and body share this one gradient, so their bands line up; the dark stop at
    // 0.48 falls at -48 + 0.48 * 86, about 7 units above the centre.
    const QRectF box(c.x() - 60 * s, c.y() - 48 * s, 120 * s, 86 * s);
    QLinearGradient metal(box.topLeft(), box.bottomLeft());
    metal.setColorAt(0.0, QColor(255, 255, 255));
    metal.setColorAt(0.38, QColor(176, 188, 208));
    metal.setColorAt(0.48, QColor(74, 86, 112));
    metal.setColorAt(0.6, QColor(120, 134, 160));
    metal.setColorAt(1.0, QColor(210, 218, 232));
    const QPen edge(QColor(6, 8, 12), 2.0 * s, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    for (bool left : {true, false}) {
        const QPainterPath wing = polygonPath(kestrelWing(c, s, left));
        // Stroking before filling lets the fill cover the inner half of the line, so a pen 2 units
        // wide leaves a rim of 1 unit outside the shape.
        p.strokePath(wing, edge);
        p.fillPath(wing, metal);
        // Covert feathers: a line across the wing.
        const double m = left ? -1 : 1;
        QPainterPath covert;
        covert.moveTo(c + QPointF(m * 12, -8) * s);
        covert.quadTo(c + QPointF(m * 30, -20) * s, c + QPointF(m * 46, -30) * s);
        p.strokePath(covert, QPen(QColor(20, 24, 34, 200), 1.2 * s));
    }
    const QPainterPath body = kestrelBody(c, s);
    p.strokePath(body, edge);
    p.fillPath(body, metal);
    // Ember breast.
    QPainterPath breast;
    breast.moveTo(c + QPointF(0, -14) * s);
    breast.lineTo(c + QPointF(6, -4) * s);
    breast.lineTo(c + QPointF(0, 14) * s);
    breast.lineTo(c + QPointF(-6, -4) * s);
    breast.closeSubpath();
    QLinearGradient fire(c + QPointF(0, -14) * s, c + QPointF(0, 14) * s);
    fire.setColorAt(0.0, QColor(255, 220, 180));
    fire.setColorAt(0.5, QColor(255, 130, 40));
    fire.setColorAt(1.0, QColor(180, 50, 10));
    p.fillPath(breast, fire);
    const QPainterPath beak = kestrelBeak(c, s);
    p.strokePath(beak, QPen(QColor(6, 8, 12), 1.4 * s));
    p.fillPath(beak, QColor(255, 150, 50));
    // drawEllipse uses the painter's own pen, unlike strokePath and fillPath, so it is switched
    // off to keep a line from forming around the eye.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 14));
    p.drawEllipse(c + QPointF(-2.5, -24) * s, 2.2 * s, 2.2 * s);
    p.setBrush(QColor(255, 120, 30));
    p.drawEllipse(c + QPointF(-2.5, -24) * s, 1.2 * s, 1.2 * s);
    p.restore();
}

// The window's parts follow its size: the emblem and the maker's name keep to the left
// edge, the title tab and the raised plate under it to the right edge, and the key list
// field fills the rest down to the bottom.
Outline setupOutline(QSize size)
{
    const int w = size.width();
    const int h = size.height();
    Outline outline(w, h);
    // The header plate, full width from y = 34 down, raised under the title tab; below
    // the header the window is a plain rectangle for the key list.
    QPolygonF plate;
    // The right-hand points are measured from w, as are those of the tab panel in makeSetupArt,
    // and the two must move together: the plate's top at y = 8 leaves 6 pixels of metal above the
    // panel's top at 14.
    plate << QPointF(0, h) << QPointF(0, 46) << QPointF(12, 34) << QPointF(w - 254, 34)
          << QPointF(w - 234, 8) << QPointF(w - 20, 8) << QPointF(w, 28) << QPointF(w, h);
    outline.add(plate);
    // The emblem rises above the plate: hexagon plus the kestrel's wing tips.
    outline.add(hexagon(emblemCentre, 44));
    // Centre and scale must match the drawKestrel call in makeSetupArt, or the mask would no
    // longer follow the painted wings.
    outline.add(kestrelWing(emblemCentre, 1.0, true));
    outline.add(kestrelWing(emblemCentre, 1.0, false));
    return outline;
}

} // namespace

// Reads the same table that makeSetupArt draws from, so the names cannot drift from the painted
// controls.
QStringList setupArtControls()
{
    return setupControls.names();
}

// The left-hand parts have fixed positions and the tab hangs from the right edge. The maker's name
// ends at x = 288 and the tab starts at w - 246, so they stay apart only while w is above 534. The
// height must exceed headerHeight for the key list field to exist.
QImage makeSetupArt(const UiForm &form)
{
    const int w = form.size().width();
    const QRect lowerField(0, headerHeight, w, form.size().height() - headerHeight);
    // Sized like img, because quantiseMasked looks up pixel (x, y) at y * w + x in this list.
    const std::vector<quint8> inside = setupOutline(form.size()).bits();
    QImage img(form.size(), QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 0));
    // Writes pixels directly into the image, so it runs before the painter is opened on it.
    fillMetal(img, QRect(0, 0, w, headerHeight), rgb(68, 76, 90), 41u);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Title tab: a dark inset panel.
    QPolygonF tab;
    tab << QPointF(w - 236, 40) << QPointF(w - 224, 14) << QPointF(w - 24, 14)
        << QPointF(w - 10, 28) << QPointF(w - 10, 84) << QPointF(w - 20, 92) << QPointF(w - 246, 92)
        << QPointF(w - 246, 52);
    const QPainterPath tabPath = polygonPath(tab);
    {
        // The sky is painted into an image as large as the window, so window coordinates hold in
        // both and it can be drawn at (0, 0) through the tab's clip.
        QImage space(img.size(), QImage::Format_RGB32);
        fillVertical(space, space.rect(), rgb(8, 10, 26), rgb(2, 2, 8));
        addNebula(space, QRect(w - 250, 0, 250, headerHeight), rgb(130, 40, 160), rgb(30, 110, 170),
                  0.03, 7u, 0.6);
        drawStars(space, QRect(w - 250, 10, 250, 86), 160, 12u, 0.9);
        PlanetLook world;
        world.deep = rgb(40, 14, 10);
        world.mid = rgb(150, 60, 30);
        world.high = rgb(240, 170, 110);
        world.atmosphere = rgb(255, 120, 60);
        world.lx = -0.7;
        world.ly = -0.6;
        world.lz = 0.3;
        world.texScale = 3.0;
        world.haze = 0.07;
        world.seed = 17u;
        // The centre lies outside the tab's lower left corner at (w - 246, 92), so the clip leaves
        // just the upper right part of the disc.
        drawPlanet(space, w - 254, 100, 30, world);
        p.save();
        p.setClipPath(tabPath);
        p.drawImage(0, 0, space);
        p.restore();
    }
    p.strokePath(tabPath.translated(1, 1), QPen(QColor(200, 210, 226, 120), 1.2));
    p.strokePath(tabPath, QPen(QColor(6, 8, 12), 2.0));

    QPainterPath title = textPath(QStringLiteral("VANTORIX"), artFont(48, QFont::Black, 1.0));
    // The box decides the final size of the letters; the font's pixel size mostly affects their
    // proportions.
    title = fitPath(title, QRectF(w - 214, 22, 190, 36), -0.14);
    QPainterPath cut;
    // A slit 1.3 pixels high, wider than the title on both sides so it crosses every letter. The
    // glow is drawn first from the uncut title and shows through it.
    cut.addRect(QRectF(w - 230, 41.5, 220, 1.3));
    drawGlow(p, title, QColor(255, 110, 30, 200), 4.0, 4, 0.8);
    drawChrome(p, title.subtracted(cut), 1.2, QColor(255, 150, 70, 150), 1.5);
    {
        const QFont sub = artFont(11, QFont::Bold, 1.6);
        const QPainterPath subPath = centredText(QStringLiteral("THE SEL'VAR THREAT"), sub,
                                                 QRectF(w - 220, 64, 200, 14));
        drawGlow(p, subPath, QColor(255, 90, 20, 160), 1.5, 2, 0.9);
        p.fillPath(subPath.translated(1, 1), QColor(0, 0, 0, 200));
        QLinearGradient g(QPointF(0, 66), QPointF(0, 76));
        g.setColorAt(0, QColor(255, 214, 170));
        g.setColorAt(1, QColor(255, 130, 50));
        p.fillPath(subPath, g);
    }

    // Seams and rivets on the plate, from the maker's name to the title tab.
    QPainterPath seam;
    seam.moveTo(120, 88);
    seam.lineTo(w - 254, 88);
    drawSeam(p, seam);
    QPainterPath seam2;
    seam2.moveTo(120, 40);
    seam2.lineTo(w - 258, 40);
    drawSeam(p, seam2, 0.7);
    for (double x : {128.0, w - 264.0}) {
        drawRivet(p, QPointF(x, 46), 1.8);
        drawRivet(p, QPointF(x, 82), 1.8);
    }
    drawVents(p, QPointF(150, 76), 14, 3.0, 7, 8.0, -3.0);

    // Maker's emblem and name.
    const QPainterPath hex = polygonPath(hexagon(emblemCentre, 44));
    const QPainterPath hexInner = polygonPath(hexagon(emblemCentre, 37));
    {
        QLinearGradient rim(QPointF(0, 6), QPointF(0, 94));
        rim.setColorAt(0, QColor(210, 218, 232));
        rim.setColorAt(0.5, QColor(90, 100, 120));
        rim.setColorAt(1, QColor(40, 46, 58));
        // The inner hexagon is painted over this fill later, so what remains of the gradient is a
        // rim between radius 37 and 44.
        p.fillPath(hex, rim);
        p.strokePath(hex, QPen(QColor(6, 8, 12), 1.5));
        QRadialGradient core(emblemCentre + QPointF(0, 6), 40);
        core.setColorAt(0, QColor(120, 40, 12));
        core.setColorAt(0.6, QColor(40, 14, 8));
        core.setColorAt(1, QColor(12, 8, 8));
        p.fillPath(hexInner, core);
        p.strokePath(hexInner, QPen(QColor(6, 8, 12), 1.5));
        p.strokePath(hexInner.translated(0.8, 0.8), QPen(QColor(255, 140, 60, 90), 1.0));
    }
    // Must come before the bird, which covers the middle and leaves the halo around the body.
    drawGlow(p, kestrelBody(emblemCentre, 1.0), QColor(255, 110, 20, 200), 8.0, 6, 0.9);
    drawKestrel(p, emblemCentre, 1.0);

    {
        const QFont maker = artFont(22, QFont::Black, 2.5);
        const QPainterPath name = fitPath(textPath(QStringLiteral("KESTREL FORGE"), maker),
                                          QRectF(138, 50, 150, 16));
        p.fillPath(name.translated(1.2, 1.6), QColor(0, 0, 0, 190));
        QLinearGradient g(QPointF(0, 50), QPointF(0, 66));
        g.setColorAt(0, QColor(246, 248, 252));
        g.setColorAt(0.55, QColor(170, 182, 202));
        g.setColorAt(1, QColor(110, 122, 146));
        p.fillPath(name, g);
        const QFont small = artFont(9, QFont::Bold, 2.2);
        p.setFont(small);
        p.setPen(QColor(255, 150, 70));
        p.drawText(QRectF(138, 67, 150, 12), Qt::AlignCenter, QStringLiteral("PRESENTS"));
    }

    // Lip between the header and the key list.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(150, 160, 178));
    p.drawLine(0, headerHeight - 3, w - 1, headerHeight - 3);
    p.setPen(QColor(255, 120, 40));
    p.drawLine(0, headerHeight - 2, w - 1, headerHeight - 2);
    p.setPen(QColor(8, 9, 12));
    p.drawLine(0, headerHeight - 1, w - 1, headerHeight - 1);
    // Clears anything the header's painting let fall below row 97. The button words have to
    // follow, as this fill would erase them.
    p.fillRect(lowerField, Qt::black);
    p.setRenderHint(QPainter::Antialiasing);

    drawClickWords(p, form, setupControls);
    fillBlackUnderControls(p, form, setupControls);
    // The painter has to let go of the image before its pixels are worked on directly.
    p.end();

    bevelEdge(img, inside, lowerField.top());
    // Comes last so that the palette is chosen from the final colours, bevel included; pixels
    // outside the outline become mask yellow here.
    return quantiseMasked(img, inside);
}

} // namespace art
