// SPDX-License-Identifier: MIT
#include "tools/makeassets/mainart.h"

#include "tools/makeassets/paint.h"
#include "tools/makeassets/palette.h"
#include "tools/makeassets/windowart.h"

#include <QLinearGradient>
#include <QPen>

namespace art {

namespace {

const WindowControls mainControls {
        QStringLiteral("Background"),
        {{QStringLiteral("Setup"), QStringLiteral("Setup")},
         {QStringLiteral("Go"), QStringLiteral("Start")},
         {QStringLiteral("CloseSetup"), QStringLiteral("Exit")}},
};

// Where the parts of the art sit in a window of a given size. The plate is symmetric: the
// wings keep to the side edges, the title crest and what is drawn around it to the middle,
// the control deck and the viewport's lower edge to the bottom edge.
struct Frame
{
    explicit Frame(QSize size)
        : width(size.width())
        , height(size.height())
        , centre((width - 1) / 2.0)
    { }

    // x in from the left edge, mirrored to the right edge; the edges are 0 and width - 1.
    double fromRight(double x) const { return width - 1 - x; }
    // x from the middle of the window.
    double mid(double dx) const { return centre + dx; }
    // y up from the bottom edge.
    double fromBottom(double y) const { return height - y; }

    int width;
    int height;
    double centre;
};

Outline mainOutline(const Frame &f)
{
    // Chamfered top corners, a wing on each side, a notch, and the raised title crest in
    // the middle. The control strip along the bottom starts 8 px in on the left.
    Outline outline(f.width, f.height);
    QPolygonF plate;
    plate << QPointF(0, f.fromBottom(62)) << QPointF(0, 38) << QPointF(26, 12) << QPointF(54, 12)
          << QPointF(64, 40) << QPointF(f.mid(-114.5), 40) << QPointF(f.mid(-98.5), 4)
          << QPointF(f.mid(-94.5), 0) << QPointF(f.mid(94.5), 0) << QPointF(f.mid(98.5), 4)
          << QPointF(f.mid(114.5), 40) << QPointF(f.fromRight(64), 40)
          << QPointF(f.fromRight(54), 12) << QPointF(f.fromRight(26), 12)
          << QPointF(f.fromRight(0), 38) << QPointF(f.fromRight(0), f.fromBottom(3))
          << QPointF(8, f.fromBottom(3)) << QPointF(8, f.fromBottom(54));
    outline.add(plate);
    return outline;
}

} // namespace

QStringList mainArtControls()
{
    return mainControls.names() << QStringLiteral("Choice3dfx");
}

QImage makeMainArt(const UiForm &form)
{
    const Frame f(form.size());
    const std::vector<quint8> inside = mainOutline(f).bits();
    QImage img(form.size(), QImage::Format_RGB32);
    img.fill(qRgb(40, 44, 52));
    fillMetal(img, img.rect(), rgb(70, 78, 92), 11u);

    // The viewport: deep space with a rising alien world.
    QPolygonF view;
    view << QPointF(12, 56) << QPointF(20, 48) << QPointF(f.mid(-106.5), 48)
         << QPointF(f.mid(-102.5), 52) << QPointF(f.mid(102.5), 52) << QPointF(f.mid(106.5), 48)
         << QPointF(f.fromRight(20), 48) << QPointF(f.fromRight(12), 56)
         << QPointF(f.fromRight(12), f.fromBottom(82)) << QPointF(f.fromRight(18), f.fromBottom(78))
         << QPointF(f.fromRight(79), f.fromBottom(78)) << QPointF(f.fromRight(85), f.fromBottom(72))
         << QPointF(f.fromRight(85), f.fromBottom(50)) << QPointF(f.fromRight(89), f.fromBottom(46))
         << QPointF(20, f.fromBottom(46)) << QPointF(12, f.fromBottom(54));
    const QPainterPath viewPath = polygonPath(view);
    {
        QImage space(img.size(), QImage::Format_RGB32);
        fillVertical(space, space.rect(), rgb(6, 8, 22), rgb(2, 3, 8));
        addNebula(space, space.rect(), rgb(120, 40, 160), rgb(30, 120, 170), 0.018, 5u, 0.55);
        addNebula(space, space.rect(), rgb(200, 70, 40), rgb(120, 30, 110), 0.03, 21u, 0.25, 0.55,
                  0.9);
        drawStars(space, space.rect(), 420, 99u, 1.0);
        PlanetLook world;
        world.deep = rgb(18, 30, 52);
        world.mid = rgb(40, 96, 118);
        world.high = rgb(150, 176, 150);
        world.atmosphere = rgb(90, 200, 255);
        world.lx = 0.9;
        world.ly = -0.6;
        world.lz = 0.25;
        world.texScale = 2.6;
        world.haze = 0.06;
        world.seed = 4u;
        drawPlanet(space, 60, f.fromBottom(-16), 118, world);
        PlanetLook moon;
        moon.deep = rgb(40, 20, 30);
        moon.mid = rgb(130, 70, 60);
        moon.high = rgb(220, 170, 140);
        moon.atmosphere = rgb(255, 140, 90);
        moon.lx = 0.9;
        moon.ly = -0.5;
        moon.lz = 0.3;
        moon.texScale = 4.0;
        moon.haze = 0.12;
        moon.rim = 0.6;
        moon.seed = 8u;
        drawPlanet(space, f.mid(-22.5), 84, 9, moon);
        PlanetLook giant;
        giant.deep = rgb(40, 18, 54);
        giant.mid = rgb(130, 80, 150);
        giant.high = rgb(230, 190, 220);
        giant.atmosphere = rgb(200, 120, 255);
        giant.lx = -0.5;
        giant.ly = -0.4;
        giant.lz = 0.5;
        giant.bands = 9.0;
        giant.haze = 0.08;
        giant.rim = 0.7;
        giant.seed = 31u;
        const double giantX = f.fromRight(53);
        drawRing(space, giantX, 76, 30, 0.28, rgb(190, 160, 200), false, 15);
        drawPlanet(space, giantX, 76, 15, giant);
        drawRing(space, giantX, 76, 30, 0.28, rgb(190, 160, 200), true, 15);
        addFlare(space, f.mid(33.5), 66, 5, rgb(120, 160, 255), 1.4);
        QPainter p(&img);
        p.setClipPath(viewPath);
        p.drawImage(0, 0, space);
        p.end();
    }

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Bezel around the viewport.
    p.strokePath(viewPath.translated(1, 1), QPen(QColor(200, 210, 226, 120), 1.2));
    p.strokePath(viewPath, QPen(QColor(6, 8, 12), 2.2));
    // Scanline glass sheen over the viewport.
    p.save();
    p.setClipPath(viewPath);
    QLinearGradient sheen(QPointF(0, 48), QPointF(0, f.fromBottom(46)));
    sheen.setColorAt(0, QColor(140, 180, 255, 34));
    sheen.setColorAt(0.3, QColor(140, 180, 255, 0));
    p.fillRect(QRectF(0, 48, f.width, f.fromBottom(42) - 48), sheen);
    p.restore();

    // Wings: vents, warning stripes, rivets, lamps.
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        auto mx = [left, &f](double x) { return left ? x : f.fromRight(x); };
        QPainterPath seam;
        seam.moveTo(mx(6), 40);
        seam.lineTo(mx(30), 16);
        seam.lineTo(mx(50), 16);
        seam.lineTo(mx(58), 40);
        drawSeam(p, seam);
        drawHazard(p, QRectF(std::min(mx(10), mx(58)), 41, 48, 5), 4.0);
        if (left)
            drawVents(p, QPointF(22, 23), 5, 3.0, 12, 6.0, -3.0);
        else
            drawVents(p, QPointF(f.fromRight(46), 23), 5, 3.0, 12, 6.0, 3.0);
        drawRivet(p, QPointF(mx(5), 52), 1.8);
        drawRivet(p, QPointF(mx(5), f.fromBottom(68)), 1.8);
        drawRivet(p, QPointF(mx(31), 19), 1.6);
        drawLamp(p, QPointF(mx(72), 46), left ? QColor(255, 70, 40) : QColor(60, 220, 120), 1.4);
    }

    // The crest plate carrying the title.
    QPolygonF crest;
    crest << QPointF(f.mid(-110.5), 46) << QPointF(f.mid(-94.5), 8) << QPointF(f.mid(-90.5), 4)
          << QPointF(f.mid(90.5), 4) << QPointF(f.mid(94.5), 8) << QPointF(f.mid(110.5), 46)
          << QPointF(f.mid(87.5), 50) << QPointF(f.mid(-87.5), 50);
    const QPainterPath crestPath = polygonPath(crest);
    {
        QLinearGradient g(QPointF(0, 4), QPointF(0, 50));
        g.setColorAt(0, QColor(36, 42, 56));
        g.setColorAt(1, QColor(14, 16, 24));
        p.fillPath(crestPath, g);
        p.strokePath(crestPath.translated(0.7, 0.8), QPen(QColor(200, 210, 226, 110), 1.0));
        p.strokePath(crestPath, QPen(QColor(4, 5, 8), 1.4));
        drawRivet(p, QPointF(f.mid(-88.5), 9), 1.5);
        drawRivet(p, QPointF(f.mid(88.5), 9), 1.5);
    }

    // Title.
    QPainterPath title = textPath(QStringLiteral("VANTORIX"), artFont(48, QFont::Black, 1.0));
    title = fitPath(title, QRectF(f.mid(-92.5), 9, 186, 34), -0.14);
    QPainterPath cut;
    cut.addRect(QRectF(f.mid(-102.5), 27.2, 210, 1.3));
    const QPainterPath titleCut = title.subtracted(cut);
    drawGlow(p, title, QColor(255, 110, 30, 200), 4.0, 4, 0.8);
    drawChrome(p, titleCut, 1.2, QColor(255, 150, 70, 150), 1.5);

    // Subtitle with rules on both sides.
    {
        const QFont sub = artFont(11, QFont::Bold, 1.6);
        const QPainterPath subPath = centredText(QStringLiteral("THE SEL'VAR THREAT"), sub,
                                                 QRectF(f.mid(-102.5), 53, 206, 14));
        drawGlow(p, subPath, QColor(255, 90, 20, 160), 1.5, 2, 0.9);
        p.fillPath(subPath.translated(1, 1), QColor(0, 0, 0, 200));
        QLinearGradient g(QPointF(0, 55), QPointF(0, 65));
        g.setColorAt(0, QColor(255, 214, 170));
        g.setColorAt(1, QColor(255, 130, 50));
        p.fillPath(subPath, g);
        const QRectF sb = subPath.boundingRect();
        p.setPen(QPen(QColor(255, 140, 60, 200), 1.0));
        p.drawLine(QPointF(sb.left() - 30, sb.center().y()),
                   QPointF(sb.left() - 6, sb.center().y()));
        p.drawLine(QPointF(sb.right() + 6, sb.center().y()),
                   QPointF(sb.right() + 30, sb.center().y()));
    }

    // HUD ticks along the bottom of the viewport.
    p.setPen(QPen(QColor(120, 200, 255, 110), 1.0));
    for (int i = 0; i < 12; ++i) {
        const double x = f.mid(-82.5) + i * 14;
        p.drawLine(QPointF(x, f.fromBottom(52)), QPointF(x, f.fromBottom(i % 4 == 0 ? 58 : 55)));
    }
    {
        const QFont hud = artFont(8, QFont::Bold, 0.8);
        p.setFont(hud);
        p.setPen(QColor(120, 200, 255, 170));
        p.drawText(QPointF(24, 66), QStringLiteral("SECTOR 7"));
        p.drawText(QPointF(24, 76), QStringLiteral("KESTREL FORGE"));
    }

    // The control deck: the strip along the bottom and the status box above its
    // right end, black with a bevelled rim.
    QPolygonF deck;
    // Its top edge and the box's left and top edges, in whole pixels.
    const int deckTop = f.height - 41;
    const int boxTop = f.height - 72;
    const int boxLeft = f.width - 80;
    const int right = f.width - 1;
    deck << QPointF(8, deckTop) << QPointF(boxLeft, deckTop) << QPointF(boxLeft, boxTop)
         << QPointF(right, boxTop) << QPointF(right, f.fromBottom(3))
         << QPointF(8, f.fromBottom(3));
    const QPainterPath deckPath = polygonPath(deck);
    p.fillPath(deckPath, Qt::black);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(150, 160, 178));
    p.drawLine(8, deckTop - 1, boxLeft - 1, deckTop - 1);
    p.drawLine(boxLeft - 1, boxTop - 1, boxLeft - 1, deckTop - 1);
    p.drawLine(boxLeft - 1, boxTop - 1, right - 1, boxTop - 1);
    p.setPen(QColor(8, 9, 12));
    p.drawLine(8, deckTop - 2, boxLeft - 2, deckTop - 2);
    p.drawLine(boxLeft - 2, boxTop - 2, boxLeft - 2, deckTop - 2);
    p.drawLine(boxLeft - 2, boxTop - 2, right - 1, boxTop - 2);
    // Dividers just outside the Setup and Start regions, between the control groups.
    const QRect setup = form.rect(QStringLiteral("Setup"));
    const QRect go = form.rect(QStringLiteral("Go"));
    p.setPen(QColor(58, 64, 78));
    p.drawLine(setup.right() + 3, deckTop + 9, setup.right() + 3, deckTop + 33);
    p.drawLine(go.left() - 4, deckTop + 9, go.left() - 4, deckTop + 33);
    p.setRenderHint(QPainter::Antialiasing);

    drawClickWords(p, form, mainControls);
    // The label of the mode choice, ending just left of its first button.
    const QRect choice3dfx = form.rect(QStringLiteral("Choice3dfx"));
    const double labelY = QRectF(choice3dfx).center().y();
    const QPainterPath label
            = rightAlignedText(QStringLiteral("3D Card :"), artFont(12, QFont::Bold, 0.3),
                               choice3dfx.left() - 4, labelY);
    QLinearGradient g(QPointF(0, labelY - 6.5), QPointF(0, labelY + 5.5));
    g.setColorAt(0, QColor(226, 234, 246));
    g.setColorAt(1, QColor(140, 156, 182));
    p.fillPath(label, g);

    fillBlackUnderControls(p, form, mainControls);
    p.end();

    bevelEdge(img, inside, img.height());
    return quantiseMasked(img, inside);
}

} // namespace art
