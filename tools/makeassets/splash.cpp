// SPDX-License-Identifier: MIT
#include "tools/makeassets/splash.h"

#include "tools/makeassets/paint.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <QStringList>
#include <QTransform>

#include <array>
#include <numbers>
#include <vector>

namespace art {

// Paints three independent 640 x 480 pictures, each built from back to front. Helpers that write
// straight into the QImage lay down sky, stars and planets first, then a QPainter puts shapes and
// lettering on top, and the finished 32-bit image is converted to 24-bit RGB. The order of calls
// is the stacking order, so moving a call changes what covers what. The screens share no state;
// the cannon, the raiders and the corner brackets are drawn by file-local helpers that save and
// restore the painter they are given.
QImage makeSplash1()
{
    // A new QImage has undefined pixels, so the fill over the whole rectangle has to come before
    // anything that blends with what is there.
    QImage img(640, 480, QImage::Format_RGB32);
    fillVertical(img, img.rect(), rgb(4, 6, 24), rgb(10, 4, 20));
    addNebula(img, img.rect(), rgb(110, 30, 170), rgb(20, 90, 190), 0.006, 101u, 0.9, 0.4, 0.85);
    addNebula(img, img.rect(), rgb(210, 60, 90), rgb(255, 120, 40), 0.012, 202u, 0.35, 0.55, 0.95);
    drawStars(img, img.rect(), 1600, 303u, 1.0);

    PlanetLook moon;
    moon.deep = rgb(30, 14, 40);
    moon.mid = rgb(110, 60, 120);
    moon.high = rgb(220, 180, 230);
    moon.atmosphere = rgb(210, 130, 255);
    moon.lx = 0.8;
    moon.ly = 0.5;
    moon.lz = 0.3;
    moon.bands = 11.0;
    moon.haze = 0.06;
    moon.rim = 0.8;
    moon.seed = 55u;
    // The ring is drawn in two passes with the planet between them, so that one part lies behind
    // the disc and the other in front. Both passes need the same centre and shape, and their last
    // argument repeats the size given to drawPlanet, 33.
    drawRing(img, 556, 82, 68, 0.26, rgb(200, 170, 210), false, 33);
    drawPlanet(img, 556, 82, 33, moon);
    drawRing(img, 556, 82, 68, 0.26, rgb(200, 170, 210), true, 33);

    PlanetLook small;
    small.deep = rgb(20, 20, 24);
    small.mid = rgb(90, 86, 90);
    small.high = rgb(200, 196, 190);
    small.atmosphere = rgb(140, 180, 255);
    small.lx = 0.5;
    small.ly = 0.7;
    small.lz = 0.4;
    small.texScale = 2.2;
    small.rim = 0.4;
    small.seed = 66u;
    drawPlanet(img, 70, 84, 14, small);

    // The Sel'var homeworld, rising, with the sun breaking over its rim.
    PlanetLook world;
    world.deep = rgb(10, 24, 30);
    world.mid = rgb(30, 86, 90);
    world.high = rgb(140, 180, 120);
    world.atmosphere = rgb(80, 220, 255);
    world.lx = 0.1;
    world.ly = -0.45;
    world.lz = -0.89;
    world.lights = rgb(255, 150, 60);
    world.texScale = 3.4;
    world.haze = 0.035;
    world.rim = 1.4;
    world.ambient = 0.05;
    world.seed = 404u;
    // The centre lies far below the picture: 980 - 700 = 280, so only a shallow cap of the disc
    // rises from y 280 downwards.
    drawPlanet(img, 300, 980, 700, world);
    // The flare sits on the planet's rim: from (300, 980) to (372, 284) is 72 across and 696 up, a
    // distance of about 699.7 against the radius of 700. Moving or resizing the planet means
    // working out this point again.
    addFlare(img, 372, 284, 10, rgb(200, 230, 255), 2.2);
    addFlare(img, 372, 284, 40, rgb(40, 80, 140), 0.0);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Vignette.
    QRadialGradient vig(QPointF(320, 240), 430);
    // Clear out to 0.6 * 430 = 258 pixels from the middle. A corner is 400 pixels away, at 0.93 of
    // the radius, where the black has an alpha of about 140. The lettering is drawn later and so
    // keeps its full brightness.
    vig.setColorAt(0.6, QColor(0, 0, 0, 0));
    vig.setColorAt(1.0, QColor(0, 0, 0, 170));
    p.fillRect(img.rect(), vig);

    {
        const QFont presents = artFont(14, QFont::Bold, 6.0);
        const QPainterPath path = centredText(QStringLiteral("KESTREL FORGE PRESENTS"), presents,
                                              QRectF(0, 40, 640, 20));
        drawGlow(p, path, QColor(120, 170, 255, 160), 2.0, 3, 0.8);
        p.fillPath(path, QColor(214, 224, 240));
        // The rules at both sides hang on the measured outline of the text, not on fixed
        // positions, so they keep their gap of 14 pixels and length of 46 when the wording or font
        // changes.
        const QRectF b = path.boundingRect();
        p.setPen(QPen(QColor(150, 180, 230, 160), 1.0));
        p.drawLine(QPointF(b.left() - 60, b.center().y()), QPointF(b.left() - 14, b.center().y()));
        p.drawLine(QPointF(b.right() + 14, b.center().y()),
                   QPointF(b.right() + 60, b.center().y()));
    }

    QPainterPath title = textPath(QStringLiteral("VANTORIX"), artFont(120, QFont::Black, 4.0));
    title = fitPath(title, QRectF(58, 128, 524, 96), -0.14);
    // Two slits through the lettering, at y 178 to 181 and 186 to 187.6. They run from x 40 to
    // 600, wider than the title's box, so they cut every letter they cross.
    QPainterPath cut;
    cut.addRect(QRectF(40, 178, 560, 3.0));
    QPainterPath cut2;
    cut2.addRect(QRectF(40, 186, 560, 1.6));
    // The glow is made from the uncut title while the chrome is drawn with the slits taken out, so
    // the glow shows through them.
    drawGlow(p, title, QColor(255, 110, 30, 220), 10.0, 10, 0.9);
    drawChrome(p, title.subtracted(cut).subtracted(cut2), 2.4, QColor(255, 150, 70, 170), 4.0);

    {
        const QFont sub = artFont(26, QFont::Bold, 5.0);
        const QPainterPath path
                = centredText(QStringLiteral("THE SEL'VAR THREAT"), sub, QRectF(0, 236, 640, 34));
        drawGlow(p, path, QColor(255, 80, 10, 200), 3.0, 4, 0.9);
        // The shadow goes between glow and fill: drawn earlier it would be under the glow, drawn
        // later it would darken the letters.
        p.fillPath(path.translated(2, 2), QColor(0, 0, 0, 200));
        // The gradient spans the height of the letters themselves. Taken over the taller text box,
        // the end colours would fall outside the glyphs.
        QLinearGradient g(path.boundingRect().topLeft(), path.boundingRect().bottomLeft());
        g.setColorAt(0, QColor(255, 226, 190));
        g.setColorAt(1, QColor(255, 120, 30));
        p.fillPath(path, g);
    }
    {
        const QFont small = artFont(11, QFont::Bold, 3.0);
        p.setFont(small);
        p.setPen(QColor(190, 220, 240));
        p.drawText(QRectF(0, 446, 640, 16), Qt::AlignCenter, QStringLiteral("(C) KESTREL FORGE"));
    }
    // Painting ends here explicitly, as p would otherwise still be active on img while the
    // conversion reads it.
    p.end();
    return img.convertToFormat(QImage::Format_RGB888);
}

namespace {

// The Blaze Cannon in profile, muzzle to the left, drawn in a 440 x 160 frame.
void drawBlazeCannon(QPainter &p, const QTransform &at)
{
    p.save();
    // The second argument multiplies the transform onto the one the painter already has instead of
    // replacing it. The restore at the end undoes it along with the pens and brushes set below.
    p.setTransform(at, true);
    p.setRenderHint(QPainter::Antialiasing);

    // Vertical metal shading, with tone as the base brightness. The stops use tone - 8 and tone +
    // 170, so tone has to stay within 8 to 85 for the channels to be valid; the parts below use 20
    // to 40.
    auto metalFill = [](double top, double bottom, int tone) {
        QLinearGradient g(QPointF(0, top), QPointF(0, bottom));
        g.setColorAt(0.0, QColor(tone + 150, tone + 170, tone + 168));
        g.setColorAt(0.10, QColor(tone + 90, tone + 104, tone + 108));
        g.setColorAt(0.35, QColor(tone + 26, tone + 34, tone + 38));
        g.setColorAt(0.75, QColor(tone - 8, tone - 2, tone));
        g.setColorAt(0.92, QColor(tone + 20, tone + 60, tone + 40));
        g.setColorAt(1.0, QColor(tone + 10, tone + 30, tone + 20));
        return g;
    };
    const QPen edge(QColor(2, 4, 4), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    // Fills and outlines one polygon. The shading is stretched over the polygon's own top and
    // bottom, so each part gets its own highlight and dark underside. Parts drawn later cover
    // earlier ones, which is what makes the weapon look assembled.
    auto part = [&](const QPolygonF &poly, int tone) {
        const QPainterPath path = polygonPath(poly);
        const QRectF b = path.boundingRect();
        p.fillPath(path, metalFill(b.top(), b.bottom(), tone));
        p.strokePath(path, edge);
        return path;
    };

    // Stock.
    part(QPolygonF({QPointF(360, 36), QPointF(424, 44), QPointF(440, 104), QPointF(404, 108),
                    QPointF(372, 84)}),
         26);
    // Barrel and muzzle brake.
    part(QPolygonF({QPointF(8, 44), QPointF(180, 44), QPointF(180, 66), QPointF(8, 66)}), 30);
    // Drawn after the barrel to cover its end: the brake spans x 0 to 34, the barrel starts at x
    // 8.
    part(QPolygonF({QPointF(0, 36), QPointF(30, 36), QPointF(34, 40), QPointF(34, 70),
                    QPointF(30, 74), QPointF(0, 74)}),
         34);
    // Coil housing with glowing rings.
    const QPainterPath coil
            = part(QPolygonF({QPointF(52, 32), QPointF(176, 32), QPointF(186, 40), QPointF(186, 70),
                              QPointF(176, 78), QPointF(52, 78), QPointF(44, 70), QPointF(44, 40)}),
                   22);
    // All six rings are gathered in one path so that their glow is laid down at once, before any
    // ring is painted. Glowing and painting ring by ring would spill each glow over the ring
    // before it.
    QPainterPath rings;
    for (int i = 0; i < 6; ++i)
        rings.addRect(QRectF(60 + i * 19, 34, 8, 42));
    drawGlow(p, rings, QColor(40, 255, 130, 200), 4.0, 6, 0.9);
    for (int i = 0; i < 6; ++i) {
        // Has to match the rectangles gathered for the glow above. Rings start every 19 units,
        // from 60 to 155; the last one, 155 to 163, goes partly under the top shroud, which starts
        // at x 150 and is drawn afterwards.
        const QRectF ring(60 + i * 19, 34, 8, 42);
        QLinearGradient g(ring.topLeft(), ring.bottomLeft());
        g.setColorAt(0, QColor(200, 255, 220));
        g.setColorAt(0.5, QColor(60, 255, 140));
        g.setColorAt(1, QColor(10, 120, 60));
        p.fillRect(ring, g);
        p.setPen(QPen(QColor(0, 30, 10), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(ring);
    }
    // Top shroud and body.
    part(QPolygonF({QPointF(150, 24), QPointF(318, 18), QPointF(340, 30), QPointF(346, 62),
                    QPointF(150, 62)}),
         40);
    // Overlaps the lower edge of the shroud, which ends at y 62, while the body starts at about y
    // 44 to 50, so no gap shows between the two.
    part(QPolygonF({QPointF(178, 48), QPointF(336, 44), QPointF(376, 50), QPointF(380, 92),
                    QPointF(312, 100), QPointF(246, 100), QPointF(210, 86), QPointF(178, 84)}),
         34);
    // Scope.
    part(QPolygonF({QPointF(206, 4), QPointF(296, 4), QPointF(304, 10), QPointF(304, 20),
                    QPointF(206, 20), QPointF(200, 14)}),
         28);
    // The parts are drawn with fillPath and strokePath, which leave the painter's own pen and
    // brush alone, so the outline pen of the rings is still set here and would edge the lens.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 255, 150));
    p.drawEllipse(QPointF(200, 12), 3, 5);
    // Grip and trigger guard.
    part(QPolygonF({QPointF(266, 96), QPointF(302, 96), QPointF(296, 154), QPointF(262, 154),
                    QPointF(256, 142)}),
         20);
    QPainterPath guard;
    guard.moveTo(236, 98);
    guard.cubicTo(236, 128, 262, 130, 264, 128);
    // Two strokes along the same curve: the dark one is 5 wide and the lighter one 2, which leaves
    // a dark border of 1.5 on each side.
    p.strokePath(guard, QPen(QColor(2, 4, 4), 5));
    p.strokePath(guard, QPen(QColor(70, 80, 84), 2));
    // Energy cell with a window.
    part(QPolygonF({QPointF(206, 90), QPointF(242, 92), QPointF(236, 136), QPointF(204, 132)}), 24);
    // The gradient runs a little past the window, which spans y 100 to 124, so its edges stay just
    // short of the two end colours.
    QLinearGradient cell(QPointF(0, 98), QPointF(0, 126));
    cell.setColorAt(0, QColor(190, 255, 210));
    cell.setColorAt(1, QColor(20, 160, 70));
    p.fillPath(polygonPath(QPolygonF({QPointF(214, 100), QPointF(232, 101), QPointF(229, 124),
                                      QPointF(212, 122)})),
               cell);
    // Amber warning band and maker's stencil on the body.
    drawHazard(p, QRectF(384, 58, 40, 7), 4.0);
    p.fillRect(QRectF(188, 68, 120, 3), QColor(255, 130, 30));
    p.setFont(artFont(9, QFont::Bold, 1.5));
    p.setPen(QColor(200, 210, 206));
    p.drawText(QPointF(318, 84), QStringLiteral("KF-07"));
    // Panel lines and vents.
    p.setPen(QPen(QColor(0, 0, 0, 200), 1.2));
    p.drawLine(QPointF(190, 62), QPointF(336, 58));
    p.drawLine(QPointF(250, 24), QPointF(250, 60));
    for (int i = 0; i < 7; ++i) {
        // Seven slanted slots, 9 units apart, each leaning 6 units to the left on its way down;
        // the last goes from x 322 to 316, still on the shroud.
        p.setPen(QPen(QColor(0, 0, 0, 230), 2.4));
        p.drawLine(QPointF(268 + i * 9, 28), QPointF(262 + i * 9, 44));
    }
    // Charge gathering at the muzzle.
    {
        QPainterPath charge;
        // Centred on the barrel's axis, y 55 being midway between 44 and 66, but at x -8, outside
        // the 440 x 160 frame. Callers need free room left of the muzzle: the arcs can reach about
        // 33 units further out.
        charge.addEllipse(QPointF(-8, 55), 10, 10);
        drawGlow(p, charge, QColor(60, 255, 150, 255), 14.0, 10, 1.0);
        QRadialGradient core(QPointF(-8, 55), 12);
        core.setColorAt(0.0, QColor(255, 255, 255));
        core.setColorAt(0.4, QColor(170, 255, 210));
        // Alpha falls to 0 at radius 12, the radius of the ellipse drawn with it, so the light has
        // no visible edge.
        core.setColorAt(1.0, QColor(40, 255, 140, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(core);
        p.drawEllipse(QPointF(-8, 55), 12, 12);
        // A constant seed repeats the same arcs on each run. Adding or removing a call to range
        // shifts the numbers for all arcs that follow.
        Rng rng(909u);
        QPainterPath arcs;
        for (int i = 0; i < 7; ++i) {
            const double a = rng.range(0, 2 * std::numbers::pi);
            const double len = rng.range(14, 30);
            QPointF pt(-8, 55);
            arcs.moveTo(pt);
            for (int k = 1; k <= 4; ++k) {
                // Each arc goes outwards in four steps. With a length of 20 the points lie at 5,
                // 10, 15 and 20 from the centre, each shifted by up to 3 in x and y. The shift is
                // applied to the straight line and does not add up, so an arc keeps its direction.
                const double rr = len * k / 4.0;
                pt = QPointF(-8 + std::cos(a) * rr + rng.range(-3, 3),
                             55 + std::sin(a) * rr + rng.range(-3, 3));
                arcs.lineTo(pt);
            }
        }
        p.strokePath(arcs, QPen(QColor(200, 255, 225, 220), 1.2));
    }
    // Green rim light along the top edges.
    p.setPen(QPen(QColor(120, 255, 170, 170), 1.4));
    // The light lines follow the top edges of shroud, coil housing and scope one unit further in,
    // for example y 33 under the housing's edge at 32. They have to be moved along with those
    // polygons.
    p.drawLine(QPointF(152, 25), QPointF(318, 19));
    p.drawLine(QPointF(52, 33), QPointF(176, 33));
    p.drawLine(QPointF(208, 5), QPointF(296, 5));
    p.restore();
}

// Marks the corners of r with an L each, its two strokes running len inwards along the sides. Keep
// len below half the shorter side, or the strokes of neighbouring corners join into a full frame.
void drawHudCorners(QPainter &p, const QRectF &r, const QColor &colour, double len = 14)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Square caps extend each stroke by half the pen's width, which closes the notch the two
    // strokes would leave at the corner.
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::SquareCap));
    const std::array<QPointF, 4> corners {r.topLeft(), r.topRight(), r.bottomRight(),
                                          r.bottomLeft()};
    // Goes by index with corners, so both lists need the same order. The top right corner, for
    // example, has (-1, 1): one stroke to the left and one down.
    const std::array<QPointF, 4> dirs {QPointF(1, 1), QPointF(-1, 1), QPointF(-1, -1),
                                       QPointF(1, -1)};
    for (size_t i = 0; i < 4; ++i) {
        p.drawLine(corners[i], corners[i] + QPointF(dirs[i].x() * len, 0));
        p.drawLine(corners[i], corners[i] + QPointF(0, dirs[i].y() * len));
    }
    p.restore();
}

} // namespace

// The layers go down as sky, grid, headline, radar, feature list, weapon and readouts. Positions
// are fixed numbers chosen to fit together, so a change to one block has to be checked against its
// neighbours.
QImage makeSplash2()
{
    QImage img(640, 480, QImage::Format_RGB32);
    fillVertical(img, img.rect(), rgb(4, 20, 16), rgb(1, 6, 6));
    addNebula(img, img.rect(), rgb(20, 120, 80), rgb(10, 70, 110), 0.008, 515u, 0.6, 0.45, 0.9);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Tactical grid.
    p.setPen(QPen(QColor(60, 255, 150, 22), 1));
    for (int x = 0; x < 640; x += 20)
        p.drawLine(x, 0, x, 480);
    for (int y = 0; y < 480; y += 20)
        p.drawLine(0, y, 640, y);

    // Headline.
    {
        const QFont head = artFont(34, QFont::Black, 1.5);
        const QPainterPath l1
                = centredText(QStringLiteral("ELEVEN WEAPONS."), head, QRectF(0, 22, 640, 40));
        const QPainterPath l2 = centredText(QStringLiteral("FOUR GADGETS. ONE WAR."), head,
                                            QRectF(0, 62, 640, 40));
        // Both lines are joined before fitting so that they go through one fitPath call and share
        // its scaling. Fitted one by one, the shorter line would be scaled differently from the
        // longer.
        QPainterPath both = l1;
        both.addPath(l2);
        both = fitPath(both, QRectF(48, 24, 544, 76), -0.1);
        drawGlow(p, both, QColor(40, 255, 140, 150), 3.0, 5, 0.8);
        drawChrome(p, both, 1.6, QColor(120, 255, 180, 150), 3.0);
    }
    p.setPen(QPen(QColor(90, 255, 170, 160), 1));
    // Runs from x 48 to 592, the width of the headline's box, and 12 pixels below its bottom edge
    // at y 100.
    p.drawLine(QPointF(48, 112), QPointF(592, 112));

    // Radar: the Spider Mask's sweep.
    {
        const QPointF c(566, 198);
        const double r = 50;
        QRadialGradient bg(c, r);
        bg.setColorAt(0, QColor(10, 60, 30, 220));
        bg.setColorAt(1, QColor(4, 24, 14, 230));
        p.setPen(Qt::NoPen);
        p.setBrush(bg);
        p.drawEllipse(c, r, r);
        // Conical gradients turn anticlockwise from the right, so the sweep is brightest at 40
        // degrees and fades out over 0.18 of a turn, about 65 degrees. The jump from the
        // transparent end back to the bright start gives the sharp leading edge.
        QConicalGradient sweep(c, 40);
        sweep.setColorAt(0.0, QColor(120, 255, 170, 200));
        sweep.setColorAt(0.18, QColor(60, 255, 140, 0));
        sweep.setColorAt(1.0, QColor(60, 255, 140, 0));
        p.setBrush(sweep);
        p.drawEllipse(c, r, r);
        // Without this the range rings would be filled with the sweep again, each on top of the
        // last.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(90, 255, 160, 150), 1));
        for (double rr : {r, r * 0.66, r * 0.33})
            p.drawEllipse(c, rr, rr);
        p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
        p.drawLine(c - QPointF(0, r), c + QPointF(0, r));
        p.setPen(QPen(QColor(160, 255, 200), 1.6));
        // The beam lies on the sweep's leading edge. With y growing downwards, -40 degrees here is
        // the gradient's 40 degrees: the end is about 38 right of the centre and 32 above it.
        // Change both angles together.
        p.drawLine(c,
                   c
                           + QPointF(std::cos(-40 * std::numbers::pi / 180) * r,
                                     std::sin(-40 * std::numbers::pi / 180) * r));
        Rng rng(77u);
        for (int i = 0; i < 6; ++i) {
            const double a = rng.range(0, 2 * std::numbers::pi);
            // Keeps the contacts between 12.5 and 45 pixels from the centre, clear of the crossing
            // lines' middle and inside the rim at 50.
            const double d = rng.range(0.25, 0.9) * r;
            const QPointF b = c + QPointF(std::cos(a) * d, std::sin(a) * d);
            drawLamp(p, b, i < 4 ? QColor(255, 70, 50) : QColor(120, 255, 160), 1.6);
        }
        p.setPen(QPen(QColor(90, 255, 160, 220), 2));
        p.drawEllipse(c, r + 3, r + 3);
        p.setFont(artFont(10, QFont::Bold, 2.0));
        p.setPen(QColor(140, 255, 190));
        p.drawText(QRectF(c.x() - 70, c.y() + r + 8, 140, 14), Qt::AlignCenter,
                   QStringLiteral("SPIDER MASK"));
    }

    // Feature list in a bracketed frame.
    const QRectF box(32, 130, 448, 138);
    {
        QLinearGradient g(box.topLeft(), box.topRight());
        g.setColorAt(0, QColor(0, 30, 16, 200));
        g.setColorAt(1, QColor(0, 30, 16, 40));
        p.fillRect(box, g);
        drawHudCorners(p, box, QColor(100, 255, 170, 220));
        const QStringList lines {QStringLiteral("Blaze Cannon, Impulse Claw, Swarmer Missiles"),
                                 QStringLiteral("Spider Mask and Radar"),
                                 QStringLiteral("3Dfx Glide and software rendering")};
        const QFont font = artFont(16, QFont::Bold, 0.3);
        for (int i = 0; i < lines.size(); ++i) {
            // Baselines at y 160, 200 and 240. The frame ends at 268, so a fourth line, at 280,
            // would need a taller box.
            const double y = box.top() + 30 + i * 40;
            QPolygonF bullet;
            bullet << QPointF(box.left() + 16, y - 12) << QPointF(box.left() + 26, y - 6)
                   << QPointF(box.left() + 16, y);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 140, 40));
            p.drawPolygon(bullet);
            QPainterPath line;
            line.addText(QPointF(box.left() + 36, y), font, lines.at(i));
            p.fillPath(line.translated(1.5, 1.5), QColor(0, 0, 0, 220));
            p.fillPath(line, QColor(220, 255, 232));
        }
    }

    // The weapon, with a HUD tag and readouts below.
    QTransform gun;
    // The call made last acts on the points first: the cannon is scaled, turned about its own
    // origin and then moved, so that origin lands exactly at (150, 296). Turning by -4 degrees
    // raises the stock, whose end comes to about x 598, within the 640 pixels.
    gun.translate(150, 296);
    gun.rotate(-4);
    gun.scale(1.02, 1.02);
    {
        // Light spill behind the weapon.
        QRadialGradient spill(QPointF(380, 380), 260);
        spill.setColorAt(0, QColor(40, 200, 110, 90));
        spill.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(100, 260, 540, 220), spill);
    }
    drawBlazeCannon(p, gun);
    {
        const QFont tag = artFont(11, QFont::Bold, 2.5);
        p.setFont(tag);
        p.setPen(QColor(150, 255, 200));
        p.drawText(QPointF(150, 292), QStringLiteral("BLAZE CANNON  //  MK IV"));
        p.setPen(QPen(QColor(100, 255, 170, 180), 1));
        p.drawLine(QPointF(150, 296), QPointF(330, 296));
    }
    {
        // Ammo and health readouts.
        const QFont digits = artFont(26, QFont::Black, 1.0);
        const QFont small = artFont(9, QFont::Bold, 2.0);
        // One panel: label at the top left, value at the bottom left. The value is made as a path,
        // because drawGlow works on paths, with its baseline 8 above the bottom edge. The label
        // font and digits come from the enclosing block.
        auto readout = [&](const QRectF &r, const QString &label, const QString &value,
                           const QColor &colour) {
            p.fillRect(r, QColor(0, 20, 10, 190));
            drawHudCorners(p, r, colour, 8);
            p.setFont(small);
            p.setPen(colour);
            p.drawText(r.adjusted(8, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, label);
            QPainterPath d;
            d.addText(QPointF(r.left() + 8, r.bottom() - 8), digits, value);
            drawGlow(p, d, colour, 1.0, 3, 0.8);
            p.fillPath(d, colour.lighter(130));
        };
        readout(QRectF(28, 404, 110, 56), QStringLiteral("HEALTH"), QStringLiteral("100"),
                QColor(90, 255, 150));
        readout(QRectF(148, 404, 110, 56), QStringLiteral("ARMOR"), QStringLiteral("075"),
                QColor(90, 200, 255));
    }
    {
        const QFont brand = artFont(13, QFont::Black, 3.0);
        QPainterPath b = textPath(QStringLiteral("VANTORIX"), brand);
        b = fitPath(b, QRectF(488, 430, 124, 16), -0.14);
        drawChrome(p, b, 0.8, QColor(255, 150, 70, 140), 1.0);
        p.setFont(artFont(8, QFont::Bold, 1.5));
        p.setPen(QColor(255, 150, 70));
        p.drawText(QRectF(470, 448, 160, 12), Qt::AlignCenter,
                   QStringLiteral("THE SEL'VAR THREAT"));
    }
    p.end();

    // Faint scanlines.
    forEachPixel(img, img.rect(), [](int, int y, QRgb &px) {
        if (y % 2)
            px = toQRgb(fromQRgb(px) * 0.86);
    });
    return img.convertToFormat(QImage::Format_RGB888);
}

namespace {

// An insect-like Sel'var raider, nose to the left.
void drawRaider(QPainter &p, QPointF at, double s, double angle)
{
    p.save();
    // Points are scaled, then turned, then moved, so at is where the raider's own (0, 0) lands,
    // between the nose at x -40 and the tail at 48. At a scale of 0.5 the hull is 44 pixels long.
    p.translate(at);
    p.rotate(angle);
    p.scale(s, s);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hull;
    // The hull is symmetric about y 0: the points of the lower half repeat the upper ones in
    // reverse with y negated. Change both halves together.
    hull.moveTo(-40, 0);
    hull.cubicTo(-20, -10, 10, -12, 30, -6);
    hull.lineTo(44, -22);
    hull.lineTo(38, -4);
    hull.lineTo(48, 0);
    hull.lineTo(38, 4);
    hull.lineTo(44, 22);
    hull.lineTo(30, 6);
    hull.cubicTo(10, 12, -20, 10, -40, 0);
    hull.closeSubpath();
    QPainterPath wings;
    wings.moveTo(-6, -6);
    wings.lineTo(16, -34);
    wings.lineTo(10, -8);
    wings.closeSubpath();
    wings.moveTo(-6, 6);
    wings.lineTo(16, 34);
    wings.lineTo(10, 8);
    wings.closeSubpath();
    p.fillPath(wings, QColor(8, 2, 4));
    p.fillPath(hull, QColor(10, 2, 4));
    // The painter's scale also multiplies pen widths, so dividing by s keeps the outline one pixel
    // wide at each size. It also means s must not be 0.
    p.strokePath(hull, QPen(QColor(255, 60, 30, 120), 1.0 / s));
    p.strokePath(wings, QPen(QColor(255, 60, 30, 90), 1.0 / s));
    p.setPen(Qt::NoPen);
    for (const QPointF &l : {QPointF(-30, 0), QPointF(20, -4), QPointF(20, 4)}) {
        // The lights are sized in the raider's own units and shrink with it, unlike the outlines.
        // Each fades to alpha 0 at radius 5, the edge of its ellipse.
        QRadialGradient g(l, 5);
        g.setColorAt(0, QColor(255, 220, 200));
        g.setColorAt(0.3, QColor(255, 50, 20));
        g.setColorAt(1, QColor(255, 0, 0, 0));
        p.setBrush(g);
        p.drawEllipse(l, 5, 5);
    }
    p.restore();
}

} // namespace

// Sky, corona, planet and ground are computed per pixel before the painter is opened; the ground
// goes last among them so that it covers whatever lies behind the horizon.
QImage makeSplash3()
{
    QImage img(640, 480, QImage::Format_RGB32);
    fillVertical(img, img.rect(), rgb(26, 2, 6), rgb(60, 8, 4));
    addNebula(img, img.rect(), rgb(170, 20, 20), rgb(255, 90, 20), 0.007, 606u, 0.8, 0.4, 0.9);
    drawStars(img, QRect(0, 0, 640, 330), 700, 707u, 0.8);

    // An eclipse: a dark world in front of a red sun.
    const QPointF ec(320, 176);
    const double er = 92;
    forEachPixel(img, QRect(0, 0, 640, 480), [&](int x, int y, QRgb &px) {
        // Adding 0.5 measures from the middle of the pixel. Below, d is the distance in planet
        // radii, so 1 is the rim of the disc, 92 pixels from the centre.
        const double dx = x + 0.5 - ec.x();
        const double dy = y + 0.5 - ec.y();
        const double d = std::sqrt(dx * dx + dy * dy) / er;
        // The corona starts at 0.98, almost 2 pixels inside the rim, so no dark gap opens between
        // it and the planet drawn over it later.
        if (d < 0.98)
            return;
        const double a = std::atan2(dy, dx);
        // The noise is sampled on a circle through cos and sin, not by the angle itself. The angle
        // jumps from pi to -pi on the left side, which would show as a seam there.
        const double streak = fbm(std::cos(a) * 3.0 + 9.0, std::sin(a) * 3.0 + d * 0.8, 808u, 5);
        // Cubing leaves only the peaks: 0.9 becomes 0.73 but 0.5 only 0.125. The small factor on d
        // changes the noise slowly outwards, which draws the peaks out into long rays.
        const double rays = std::pow(
                fbm(std::cos(a) * 16.0 + 3.0, std::sin(a) * 16.0 + d * 0.25, 818u, 3), 3.0);
        // Three layers with different reach: a streaky glow, long rays and a thin bright edge. At
        // d = 1.5 their falloffs are about 0.20, 0.50 and 0.00002, so far out the rays remain and
        // the edge is gone.
        const double corona = std::exp(-(d - 1.0) * 3.2) * (0.45 + 0.9 * streak)
                + std::exp(-(d - 1.0) * 1.4) * rays * 2.2 + std::exp(-(d - 1.0) * 22.0);
        const Col c = mix(rgb(255, 60, 20), rgb(255, 210, 160), smoothstep(1.15, 1.0, d));
        // Added to the sky instead of replacing it, so stars and nebula still show through.
        px = toQRgb(fromQRgb(px) + c * (corona * 0.95));
    });
    PlanetLook dark;
    dark.deep = rgb(2, 0, 0);
    dark.mid = rgb(10, 2, 2);
    dark.high = rgb(30, 8, 6);
    dark.atmosphere = rgb(255, 120, 60);
    dark.lx = 0;
    dark.ly = 0;
    dark.lz = -1;
    dark.haze = 0.02;
    dark.rim = 0.9;
    dark.ambient = 0.4;
    dark.seed = 909u;
    // Uses the same centre and radius as the corona above, whose inner edge it covers.
    drawPlanet(img, ec.x(), ec.y(), er, dark);

    // Jagged horizon with a red rim.
    {
        // One crest height per column of the picture, worked out ahead because it depends on x
        // alone; otherwise the noise would be evaluated again for each of the 230 rows. As y grows
        // downwards, the noise raises the crest and the sine term lowers it by up to 18.
        std::vector<double> ridge(640);
        for (int x = 0; x < 640; ++x)
            ridge[size_t(x)]
                    = 392 - 70 * fbm(x * 0.012, 3.5, 1010u, 6) + 18 * std::abs(std::sin(x * 0.013));
        forEachPixel(img, QRect(0, 250, 640, 230), [&](int x, int y, QRgb &px) {
            const double top = ridge[size_t(x)];
            if (y + 0.5 < top - 1.5)
                return;
            const double depth = (y + 0.5) - top;
            Col ground = rgb(10, 2, 2) * (0.8 + 0.4 * fbm(x * 0.05, y * 0.05, 1111u, 4));
            // Falls by a factor of e every 2 pixels, so 4 pixels down about 0.12 is left. The max
            // keeps the soft rows just above the crest at full brightness instead of letting the
            // exponential grow there.
            const Col rim = rgb(255, 90, 40) * std::exp(-std::max(0.0, depth) / 2.0) * 0.9;
            // Blends the ground in over one pixel: 0 at depth -1.5, 0.5 at -1 and 1 from -0.5 on.
            // The early return above uses the same 1.5 and has to change with it.
            const double cover = clamp01(depth + 1.5);
            px = toQRgb(mix(fromQRgb(px), ground + rim, cover));
        });
    }

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawRaider(p, QPointF(130, 92), 1.1, -8);
    drawRaider(p, QPointF(520, 260), 0.8, -14);
    drawRaider(p, QPointF(470, 80), 0.5, -10);
    drawRaider(p, QPointF(210, 270), 0.45, -6);

    // Laid over the raiders but under the lettering, so the raiders near the edges sink into the
    // dark and the text does not.
    QRadialGradient vig(QPointF(320, 240), 440);
    vig.setColorAt(0.55, QColor(0, 0, 0, 0));
    vig.setColorAt(1.0, QColor(0, 0, 0, 190));
    p.fillRect(img.rect(), vig);

    {
        QPainterPath t = textPath(QStringLiteral("VANTORIX"), artFont(40, QFont::Black, 2.0));
        t = fitPath(t, QRectF(244, 18, 152, 26), -0.14);
        drawGlow(p, t, QColor(255, 110, 30, 180), 2.0, 3, 0.7);
        drawChrome(p, t, 1.0, QColor(255, 150, 70, 150), 1.5);
        const QPainterPath sub = centredText(QStringLiteral("THE SEL'VAR THREAT"),
                                             artFont(10, QFont::Bold, 3.0), QRectF(0, 48, 640, 12));
        p.fillPath(sub, QColor(255, 170, 120));
    }
    {
        const QFont prep = artFont(20, QFont::Bold, 5.0);
        const QPainterPath path = centredText(QStringLiteral("PREPARE FOR THE SEL'VAR"), prep,
                                              QRectF(0, 300, 640, 28));
        drawGlow(p, path, QColor(255, 40, 10, 200), 2.0, 4, 0.9);
        p.fillPath(path.translated(2, 2), QColor(0, 0, 0, 220));
        p.fillPath(path, QColor(255, 206, 180));
    }
    {
        QPainterPath soon = textPath(QStringLiteral("COMING SOON"), artFont(80, QFont::Black, 4.0));
        soon = fitPath(soon, QRectF(70, 340, 500, 62), -0.12);
        drawGlow(p, soon, QColor(255, 50, 10, 230), 8.0, 9, 1.0);
        p.fillPath(soon.translated(3, 4), QColor(0, 0, 0, 200));
        // The stroke is 4 wide and centred on the outline. The fill that follows covers its inner
        // half, leaving a dark border of 2 pixels around the letters.
        p.strokePath(soon,
                     QPen(QColor(20, 0, 0), 4.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const QRectF b = soon.boundingRect();
        QLinearGradient g(b.topLeft(), b.bottomLeft());
        g.setColorAt(0.0, QColor(255, 240, 220));
        // The stops at 0.45 and 0.5 lie close together, so light turns to dark within a twentieth
        // of the letters' height, about 3 pixels, and reads as a reflected horizon.
        g.setColorAt(0.45, QColor(255, 150, 90));
        g.setColorAt(0.5, QColor(140, 20, 10));
        g.setColorAt(0.6, QColor(200, 50, 20));
        g.setColorAt(1.0, QColor(255, 150, 80));
        p.fillPath(soon, g);
    }
    {
        p.setFont(artFont(12, QFont::Bold, 3.0));
        p.setPen(QColor(255, 190, 160));
        p.drawText(QRectF(0, 420, 640, 18), Qt::AlignCenter,
                   QStringLiteral("A KESTREL FORGE PRODUCTION"));
        p.setFont(artFont(10, QFont::Normal, 1.0));
        p.setPen(QColor(200, 130, 110));
        p.drawText(QRectF(0, 444, 640, 16), Qt::AlignCenter,
                   QStringLiteral("(c) Kestrel Forge. All rights reserved."));
    }
    p.end();
    return img.convertToFormat(QImage::Format_RGB888);
}

} // namespace art
